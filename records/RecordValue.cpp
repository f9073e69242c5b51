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

namespace {

bool isBase64Character(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' ||
           c == u'/';
}

} // namespace

bool IsCipherText(const kelString& stored) {
    // The cipher writes the base64 text of whole 16-byte blocks: a length of a multiple of four, padded
    // as such a byte count is. A value typed in the clear is seldom of that form, and never deciphers to
    // a text that enciphers back to it.
    const int32_t length = stored.length();
    if (length == 0 || length % 4 != 0) return false;
    int32_t padding = 0;
    while (padding < 2 && stored.charAt(length - 1 - padding) == u'=')
        ++padding;
    for (int32_t i = 0; i < length - padding; ++i) {
        if (!isBase64Character(stored.charAt(i))) return false;
    }
    if ((length / 4 * 3 - padding) % 16 != 0) return false;
    kelString plain = stored;
    DecryptField(plain);
    kelString again = plain;
    EncryptField(again);
    return again.compareTo(stored) == 0;
}

kelString TypeText(ColumnType type) {
    return kelString(type == ColumnType::Decimal ? u"decimal" : u"varchar");
}

} // namespace RecordValue
