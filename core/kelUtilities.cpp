/*
 * Independent helpers that keep no state between calls: checks and parsing on kelString, loan
 * arithmetic, and desktop services reached through the compat layer. The clipboard pair follows
 * one order: open, lock the block, copy, unlock, close. Once the clipboard has been opened, each
 * path through them reaches CloseClipboard, whether or not the transfer worked.
 */
#include "core/kelUtilities.h"

#include <cstring>
#include <string>

#include "compat/win32/Clipboard.h"
#include "compat/win32/Shell.h"

bool isInputCharacter(char16_t c) {
    if (c == u' ' || kelString::isLetterOrDigit(c)) return true;
    for (const char16_t* s = u"~!@#$%^&*()-_=+{}[]\\|:;?/,.<>'\""; *s; ++s)
        if (*s == c) return true;
    return false;
}

bool copyToClipboard(const kelString& text) {
    if (text.isEmpty() || !OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    // One more unit, so that the zero at the end is copied too.
    const size_t bytes = (static_cast<size_t>(text.length()) + 1) * sizeof(char16_t);
    bool ok = false;
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* target = GlobalLock(block)) {
            std::memcpy(target, text.getBuffer(), bytes);
            GlobalUnlock(block);
            ok = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        }
        if (!ok) GlobalFree(block);  // the clipboard owns the block only once it took it
    }
    CloseClipboard();
    return ok;
}

bool pasteFromClipboard(kelString& text) {
    if (!OpenClipboard(nullptr)) return false;
    bool ok = false;
    // The UTF-16 form is preferred; CF_TEXT bytes are read as UTF-8.
    const bool wide = IsClipboardFormatAvailable(CF_UNICODETEXT);
    if (wide || IsClipboardFormatAvailable(CF_TEXT)) {
        HANDLE block = GetClipboardData(wide ? CF_UNICODETEXT : CF_TEXT);
        if (const void* data = block ? GlobalLock(block) : nullptr) {
            // The block's size bounds the text, whether or not it carries its zero.
            const size_t size = GlobalSize(block);
            if (wide) {
                const auto* units = static_cast<const char16_t*>(data);
                size_t n = 0;
                while (n < size / sizeof(char16_t) && units[n]) ++n;
                text = kelString(units, static_cast<int32_t>(n));
            } else {
                const auto* bytes = static_cast<const char*>(data);
                text = kelString::fromUtf8(std::string_view(bytes, strnlen(bytes, size)));
            }
            GlobalUnlock(block);
            ok = true;
        }
    }
    CloseClipboard();
    return ok;
}

// The three results are emptied before the track is read, so none of them may be the same object
// as track. When the answer is false they can hold partial pieces. Example:
// "%B123^SUR/FIRST^3012101" gives "123", "SUR FIRST" and "3012"; the loop stops at the fourth
// expiry character and leaves the rest unread.
bool ParseCardTrack(const kelString& track, kelString& number, kelString& expiry, kelString& name) {
    number = kelString();
    expiry = kelString();
    name = kelString();
    if (track.isEmpty() || track.charAt(0) != u'%' || track.charAt(1) != u'B') return false;
    int part = 0;  // 0 number, 1 name, 2 expiry
    for (int i = 2; i < track.length() && expiry.length() < 4; ++i) {
        char16_t c = track.charAt(i);
        if (c == u'^' && part < 2) {
            ++part;
            continue;
        }
        (part == 0 ? number : part == 1 ? name : expiry).append(c);
    }
    number.trim();
    name.trim();
    expiry.trim();
    if (expiry.length() != 4 || number.isEmpty() || name.isEmpty()) return false;
    for (int i = 0; i < name.length(); ++i)
        if (name.charAt(i) == u'/') name.setCharAt(i, u' ');
    return true;
}

double LoanMonthlyPayment(double amount, double annualRatePercent, int32_t months, double& payment) {
    if (months < 1) {
        payment = amount;
    } else if (annualRatePercent <= 0.009) {
        payment = amount / months;
    } else {
        // Level payment: 1200 at 12 percent over 12 months has r = 0.01 and f about 1.1268, which
        // gives about 106.62. The branch above keeps a zero rate away from here, where f - 1 would
        // be 0.
        const double r = annualRatePercent / 100 / 12;
        double f = 1;
        for (int32_t i = 0; i < months; ++i) f *= 1 + r;
        payment = r * (amount * f) / (f - 1);
    }
    return payment;
}

void LaunchCalculator() {
    for (const char* program : {"gnome-calculator", "galculator", "kcalc", "xcalc"}) {
        const std::string path = compat::FindProgramOnPath(program);
        if (path.empty()) continue;
        compat::StartProgram(path, {path});
        return;
    }
}

bool IsDecimalNumberText(const kelString& text) {
    // A copy, since trim edits in place and the caller's text is const.
    kelString value = text;
    value.trim();
    int32_t i = 0, digits = 0, points = 0;
    if (i < value.length() && (value.charAt(i) == u'+' || value.charAt(i) == u'-')) ++i;
    for (; i < value.length(); ++i) {
        // A second point raises the count to 2 and falls through to the refusal, so "1.2.3" is
        // false.
        const char16_t c = value.charAt(i);
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && ++points == 1)
            continue;
        else
            return false;
    }
    // Refuses "", "+" and ".", which pass the loop without a digit.
    return digits > 0;
}
