/*
 * Decides key by key what a number field accepts, words the refusals, and checks whole entries
 * before a screen uses them. A typed character goes through check; a refusal can then be passed to
 * tell, which shows its text as a hint under the field. checkFields is the later step: it walks
 * the window's showing fields, tests each number entry with holdsNumber and stops at the first bad
 * one, naming it by the caption found in the table layout. Nothing is stored here; the limits come
 * in through Rules.
 */
#include "gui/controls/kelNumberEntry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/kelUtilities.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelWindow.h"

namespace {

// The caption of a field in a table panel: the label just left of it in its row (no other control
// between them), else the label just above it in its column.
kelString captionOf(const kelComponent& field) {
    const auto* panel = dynamic_cast<const kelContainer*>(field.getParent());
    // Outside a container there is no layout to search, and the empty caption makes the message
    // speak of "This field".
    if (panel == nullptr) return kelString();
    const kelTablePlacement& at = field.getPlacement();
    const kelComponent* beside = nullptr;
    const kelLabel* above = nullptr;
    for (const kelComponent* child : panel->getChildren()) {
        if (child == &field) continue;
        const kelTablePlacement& where = child->getPlacement();
        // Any kind of control counts here, not just labels: if the nearest one to the left is
        // another entry field, its own label further left must not be taken for this field's
        // caption.
        if (where.row == at.row && where.column < at.column &&
            (beside == nullptr || where.column > beside->getPlacement().column))
            beside = child;
        // The label's last row must end right where the field's row begins: row 0 with a span of 1
        // fits a field in row 1.
        if (const auto* label = dynamic_cast<const kelLabel*>(child);
            label != nullptr && where.column == at.column && where.row + where.rowSpan == at.row)
            above = label;
    }
    if (const auto* label = dynamic_cast<const kelLabel*>(beside); label != nullptr && !label->getText().isEmpty())
        return label->getText();
    return above != nullptr ? above->getText() : kelString();
}

// The number with a comma between each three digits of its whole part ("9,999,999.99").
kelString grouped(double value, int32_t decimals) {
    const kelString plain(value, decimals);
    const int32_t point = plain.indexOf(u".", 0, true);
    const int32_t whole = point < 0 ? plain.length() : point;
    kelString text;
    for (int32_t i = 0; i < plain.length(); ++i) {
        // Counts the digits left before the point: for "1234567.50" whole is 7, so commas go in
        // before positions 1 and 4, giving "1,234,567.50".
        if (i > 0 && i < whole && (whole - i) % 3 == 0) text.append(u',');
        text.append(plain.charAt(i));
    }
    return text;
}

} // namespace

kelNumberEntry::Refusal kelNumberEntry::check(const kelString& text, int32_t caret, char16_t c,
                                              const Rules& rules) {
    const bool signedText = !text.isEmpty() && text.charAt(0) == u'-';
    // A minus is accepted only at the very front, only once, and only where the rules allow
    // negative numbers.
    if (c == u'-') return rules.negative && caret == 0 && !signedText ? Refusal::None : Refusal::NotANumber;
    // Nothing goes in front of the sign, a point no more than a digit ("-", Home, "." is no number).
    if (caret == 0 && signedText) return Refusal::NotANumber;
    const int32_t point = text.indexOf(u".", 0, true);
    // The decimals a point may have behind it (the first one always).
    const int32_t keeps = rules.decimalPlaces < 0 ? text.length() + 1 : std::max(rules.decimalPlaces, 1);
    // The digits behind the caret would become decimals. With two places kept, a point typed into
    // "12345" is accepted at caret 3, leaving "45" behind it, but refused at caret 2.
    if (c == u'.') {
        if (rules.whole) return Refusal::NotANumber;
        if (point >= 0) return Refusal::SecondPoint;
        // A point put in front of digits makes them all decimals ("12345", Home, ".").
        return text.length() - caret > keeps ? Refusal::TooManyDecimals : Refusal::None;
    }
    if (!kelString::isDigit(c)) return Refusal::NotANumber;
    // Only digits typed behind the point are limited. With two places, "1.25" refuses a digit at
    // its end but still takes one before the point. The test for at least one decimal lets the
    // first one in even when decimalPlaces is 0.
    if (rules.decimalPlaces >= 0 && point >= 0 && point < caret) {
        const int32_t decimals = text.length() - point - 1;
        if (decimals >= 1 && decimals >= rules.decimalPlaces) return Refusal::TooManyDecimals;
    }
    // The key is tried on a copy and the resulting number is measured, without its sign. In a
    // whole field with the default bound, "9999" takes another 9, while "99999" takes no further
    // digit at its end. A point returned earlier needs no such test, since it cannot make the
    // number larger.
    kelString after = text;
    after.insert(std::clamp(caret, 0, text.length()), c);
    if (std::fabs(after.toDouble()) > bound(rules)) return Refusal::TooLarge;
    return Refusal::None;
}

double kelNumberEntry::bound(const Rules& rules) {
    if (rules.maximum > 0) return rules.maximum;
    return rules.whole ? largestCount : largestAmount;
}

double kelNumberEntry::boundForRange(double minimum, double maximum, int32_t decimals) {
    const double ownBound = decimals == 0 ? largestCount : largestAmount;
    // The range's sign does not matter, only its distance from zero: 0 to 500 without decimals
    // keeps 99,999, while -200,000 to 100 raises the bound to 200,000.
    return std::max({std::fabs(minimum), std::fabs(maximum), ownBound});
}

kelString kelNumberEntry::refusalText(Refusal refusal, const Rules& rules) {
    switch (refusal) {
    case Refusal::None: return kelString();
    case Refusal::NotANumber:
        if (rules.whole) return kelString(u"Only digits can be typed here: a whole number.");
        return kelString(u"Only digits and one decimal point can be typed here.");
    case Refusal::SecondPoint: return kelString(u"The number already has its decimal point.");
    case Refusal::TooManyDecimals:
        // A setting of 0 shares this wording, because check still takes one decimal then.
        if (rules.decimalPlaces <= 1) return kelString(u"Only 1 decimal can be typed here.");
        return kelString(u"Only ") + kelString(rules.decimalPlaces) + u" decimals can be typed here.";
    case Refusal::TooLarge: {
        const double largest = bound(rules);
        // A bound without a fraction is shown without decimals: "99,999", but "9,999,999.99".
        const bool whole = largest == std::floor(largest);
        return kelString(u"At most ") + grouped(largest, whole ? 0 : 2) + u" can be typed here.";
    }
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
        // The hint starts at the field's lower left corner. A field that is not in a window shows
        // nothing.
        const kelRect bounds = field.getBounds();
        window->showHint(bounds.x, bounds.y + bounds.height, refusalText(refusal, rules));
    }
}

bool kelNumberEntry::holdsNumber(const kelString& entry, bool whole) {
    kelString text = entry;
    text.trim();
    if (text.isEmpty()) return true;
    if (!IsDecimalNumberText(text)) return false;
    // A whole number may not contain a point at all, so "5.0" is refused here too.
    return !whole || text.indexOf(u".", 0, true) < 0;
}

kelString kelNumberEntry::notANumberText(const kelString& caption, const kelString& entry, bool whole) {
    kelString name = caption;
    name.trim();
    if (!name.isEmpty() && name.charAt(name.length() - 1) == u':') name = name.left(name.length() - 1);
    // The second trim removes a blank that stood before the colon, as in "Price :".
    name.trim();
    const kelString what = whole ? kelString(u"a whole number") : kelString(u"a number");
    kelString text = name.isEmpty() ? kelString(u"This field must hold ") + what : name + u" must be " + what;
    return text + u": \"" + entry + u"\" is not one. Please correct it and try again.";
}

int32_t kelNumberEntry::checkFields(kelComponent& owner) {
    kelWindow* window = owner.getWindow();
    // Without a window there are no showing fields to check, so the caller may go on.
    if (window == nullptr) return 1;
    std::vector<kelComponent*> shown;
    if (kelContainer* content = window->getContentContainer()) content->collectShowingComponents(shown);
    for (kelComponent* component : shown) {
        if (component->isEnabled() == 0) continue;
        kelString entry;
        bool whole = false;
        // The two field classes keep their rules in different places, so each is asked in its own
        // way; other components are skipped.
        if (auto* field = dynamic_cast<kelTextField*>(component); field != nullptr && field->isNumberEntry() != 0) {
            entry = field->getText();
            whole = field->getNumberRules().whole;
        } else if (auto* masked = dynamic_cast<kelMaskedField*>(component);
                   masked != nullptr && masked->getEngine().isNumberEntry() != 0) {
            entry = masked->getText();
            whole = masked->getEngine().numberRules().whole;
        } else {
            continue;
        }
        if (holdsNumber(entry, whole)) continue;
        // Only the local copy is trimmed, for the message; the field keeps the text as typed.
        entry.trim();
        window->showError(notANumberText(captionOf(*component), entry, whole), window->getTitle());
        kelComponent::setFocus(component);
        return 0;
    }
    return 1;
}
