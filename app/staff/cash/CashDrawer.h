// Opening the till's cash drawer, as "kelDrawer.dat" says it is connected: on the receipt printer (a
// one-line page, which that printer's own setting turns into the kick that opens the drawer), or on a
// port, where the drawer's opening codes are written as bytes. Every opening that reached the drawer
// is appended to "kelDrawerLog.txt" in the data folder with the time, the user and the reason.
// Failures are error boxes without an owner window.
#pragma once

#include <string>

#include "core/kelString.h"

class kelComponent;

// Opens the drawer for the user (empty: the logged-in user, as "Test Connection" does) and the reason.
void OpenCashDrawer(const kelString& userName, const kelString& reason);
// "CashDrawer" of the restaurant's home panel: asks the logged-in user for a reason over the owner and
// opens the drawer for them; an empty reason is refused with a warning and nothing opens.
void OpenCashDrawerForReason(kelComponent* owner);

// Appends one line: the time ("MM/DD/YYYY-HH:MM:SS"), ": Cash Drawer opened by User  ", the trimmed user
// name (for an empty one: the login name, "   (User#  ", the employee key and ")"), and, when there is
// a reason, "   REASON: " and the reason; then CR LF. One byte per character: line breaks and other
// control characters become blanks, so that no text can start a line of its own, and a character
// without a single-byte form is written as "?". Silent when the log cannot be opened.
void LogCashDrawerOpening(const kelString& userName, const kelString& reason);

// The bytes the codes go out as: split at commas and blanks (a run counts as one, a leading one gives
// a first code 0), each code's leading whole number (0 for none) in its low eight bits, a 10 as the two
// bytes 13 and 10 (the port is written in text mode).
std::string CashDrawerCodeBytes(const kelString& codes);
