// Small helpers that several screens share: the typed-character filter of text entry, clipboard copy
// and paste, the magnetic card track parser, the monthly payment of a loan, and the desktop calculator.
#pragma once

#include <cstdint>

#include "core/kelString.h"

// Letters and digits, the space and ~ ! @ # $ % ^ & * ( ) - _ = + { } [ ] \ | : ; ? / , . < > ' "
bool isInputCharacter(char16_t character);

// False for an empty text or when the clipboard cannot be opened or refuses the data.
bool copyToClipboard(const kelString& text);
// False when the clipboard holds no text or cannot be opened; the text is unchanged then.
bool pasteFromClipboard(kelString& text);

// Track 1: "%B" number "^" name "^" expiry (YYMM) and more. True only for a complete track; the name's
// '/' (surname/first name) becomes a space.
bool ParseCardTrack(const kelString& track, kelString& number, kelString& expiry, kelString& name);

// A plain decimal number as a user types one: blanks around it, an optional sign, digits with at most
// one "." and at least one digit, nothing else ("5", "-0.5", ".25"; not "", "abc", "5x", "1e3").
bool IsDecimalNumberText(const kelString& text);

// Annual rate in percent; no interest at or below 0.009 %; the whole amount for fewer than 1 month.
// Not rounded. The payment is also returned.
double LoanMonthlyPayment(double amount, double annualRatePercent, int32_t months, double& payment);

// Starts the first of gnome-calculator, galculator, kcalc and xcalc found in an absolute folder of PATH,
// without a shell; nothing when there is none.
void LaunchCalculator();
