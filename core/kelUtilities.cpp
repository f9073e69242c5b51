#include "core/kelUtilities.h"

#include <string>

#include "compat/win32/Shell.h"

bool isInputCharacter(char16_t c) {
    if (c == u' ' || kelString::isLetterOrDigit(c)) return true;
    for (const char16_t* s = u"~!@#$%^&*()-_=+{}[]\\|:;?/,.<>'\""; *s; ++s)
        if (*s == c) return true;
    return false;
}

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
