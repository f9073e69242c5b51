#include "gui/controls/kelNumberEntry.h"

#include "gui/platform/kelComponent.h"
#include "gui/platform/kelWindow.h"

kelNumberEntry::Refusal kelNumberEntry::check(const kelString& text, int32_t caret, char16_t c,
                                              const Rules& rules) {
    const bool signedText = !text.isEmpty() && text.charAt(0) == u'-';
    if (c == u'-') return rules.negative && caret == 0 && !signedText ? Refusal::None : Refusal::NotANumber;
    const int32_t point = text.indexOf(u".", 0, true);
    if (c == u'.') {
        if (rules.whole) return Refusal::NotANumber;
        return point >= 0 ? Refusal::SecondPoint : Refusal::None;
    }
    if (!kelString::isDigit(c)) return Refusal::NotANumber;
    // Nothing goes in front of the sign.
    if (caret == 0 && signedText) return Refusal::NotANumber;
    if (rules.decimalPlaces >= 0 && point >= 0 && point < caret) {
        const int32_t decimals = text.length() - point - 1;
        if (decimals >= 1 && decimals >= rules.decimalPlaces) return Refusal::TooManyDecimals;
    }
    return Refusal::None;
}

kelString kelNumberEntry::refusalText(Refusal refusal, const Rules& rules) {
    switch (refusal) {
    case Refusal::None: return kelString();
    case Refusal::NotANumber:
        if (rules.whole) return kelString(u"Only digits can be typed here: a whole number.");
        return kelString(u"Only digits and one decimal point can be typed here.");
    case Refusal::SecondPoint: return kelString(u"The number already has its decimal point.");
    case Refusal::TooManyDecimals:
        if (rules.decimalPlaces <= 1) return kelString(u"Only 1 decimal can be typed here.");
        return kelString(u"Only ") + kelString(rules.decimalPlaces) + u" decimals can be typed here.";
    }
    return kelString();
}

bool kelNumberEntry::isZeroDefault(const kelString& text) {
    bool zero = false;
    int32_t points = 0;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'0')
            zero = true;
        else if (c != u'.' || ++points > 1)
            return false;
    }
    return zero;
}

void kelNumberEntry::tell(kelComponent& field, Refusal refusal, const Rules& rules) {
    if (refusal == Refusal::None) return;
    if (kelWindow* window = field.getWindow()) {
        const kelRect bounds = field.getBounds();
        window->showHint(bounds.x, bounds.y + bounds.height, refusalText(refusal, rules));
    }
}
