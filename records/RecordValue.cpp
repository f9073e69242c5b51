#include "records/RecordValue.h"

#include "core/kelCipher.h"

namespace RecordValue {

kelString Stored(const kelString& member, ColumnForm form) {
    if (form != ColumnForm::Enciphered) return member;
    kelString copy = member;
    return EncryptField(copy);
}

kelString Stored(bool member, ColumnForm) {
    return kelString(member ? u"Y" : u"N");
}

kelString Stored(double member, ColumnForm form) {
    return kelString(member, form == ColumnForm::SixDecimals ? 6 : 2);
}

kelString Stored(int32_t member, ColumnForm) {
    return kelString(static_cast<long>(member));
}

kelString Stored(const kelColor& member, ColumnForm) {
    return member.toString();
}

void Read(kelString& member, const kelString& text, ColumnForm form) {
    member = text;
    if (form == ColumnForm::Enciphered && !member.isEmpty()) DecryptField(member);
}

void Read(bool& member, const kelString& text, ColumnForm) {
    member = text.equalsIgnoreCase(u"Y");
}

void Read(double& member, const kelString& text, ColumnForm) {
    member = text.toDouble();
}

void Read(int32_t& member, const kelString& text, ColumnForm) {
    member = text.toLong();
}

void Read(kelColor& member, const kelString& text, ColumnForm) {
    kelColor colour; // stays black when the text is not three channels of 0 to 255
    kelColor::parse(text, colour);
    member = colour;
}

kelString TypeText(ColumnType type) {
    return kelString(type == ColumnType::Decimal ? u"decimal" : u"varchar");
}

} // namespace RecordValue
