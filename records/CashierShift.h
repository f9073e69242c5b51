// One cashier shift of one employee: when it was opened and closed, the cash put into the drawer at
// the start (the In block) and the money counted out at the end (the Out block), each by twelve
// denominations (face value and count, as text), the totals and summary that the closing screen
// showed, and a closing note. The record stores what the shift screens hand it; the one thing it
// works out is what a side of it counts (CountedMoney), for the shift screens, their receipt and the
// cashiers' income alike.
//
// States of a shift, and what moves it:
//   open    IsCheckedOut "N", OutDateTime empty: the start screen saved it for the logged-in employee
//           (SaveOpen: an insert the first time, updates of the same row while it stays open; one
//           open shift per employee, whichever station starts it, kept by a unique index on the open
//           shift of each user);
//   closed  IsCheckedOut "Y", OutDateTime set: the closing screen saved the Out block (SaveClosed,
//           once). No screen changes it again, and the cashiers' income query counts it from then on.
// A record fresh from Reset holds IsCheckedOut "Y": saved as it is, it is a closed shift.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;
class SqlStatement;

class CashierShift {
public:
    kelString keluid;
    kelString NativeID;
    kelString EntryDate;
    kelString InDateTime;
    kelString OutDateTime;
    kelString EmployeeID;
    bool IsCheckedOut = true;
    kelString InDenomination1;
    kelString InDenomination2;
    kelString InDenomination3;
    kelString InDenomination4;
    kelString InDenomination5;
    kelString InDenomination6;
    kelString InDenomination7;
    kelString InDenomination8;
    kelString InDenomination9;
    kelString InDenomination10;
    kelString InDenomination11;
    kelString InDenomination12;
    kelString InDenomination1Count;
    kelString InDenomination2Count;
    kelString InDenomination3Count;
    kelString InDenomination4Count;
    kelString InDenomination5Count;
    kelString InDenomination6Count;
    kelString InDenomination7Count;
    kelString InDenomination8Count;
    kelString InDenomination9Count;
    kelString InDenomination10Count;
    kelString InDenomination11Count;
    kelString InDenomination12Count;
    double InAdditionalAmount = 0.0;
    kelString OutDenomination1;
    kelString OutDenomination2;
    kelString OutDenomination3;
    kelString OutDenomination4;
    kelString OutDenomination5;
    kelString OutDenomination6;
    kelString OutDenomination7;
    kelString OutDenomination8;
    kelString OutDenomination9;
    kelString OutDenomination10;
    kelString OutDenomination11;
    kelString OutDenomination12;
    kelString OutDenomination1Count;
    kelString OutDenomination2Count;
    kelString OutDenomination3Count;
    kelString OutDenomination4Count;
    kelString OutDenomination5Count;
    kelString OutDenomination6Count;
    kelString OutDenomination7Count;
    kelString OutDenomination8Count;
    kelString OutDenomination9Count;
    kelString OutDenomination10Count;
    kelString OutDenomination11Count;
    kelString OutDenomination12Count;
    double OutAmountOther = 0.0;
    double OutAmountCreditCards = 0.0;
    double OutAmountChecks = 0.0;
    double OutAmountNonCash = 0.0;
    double OutCreditCardPayments = 0.0;
    double OutOtherNonCashPayments = 0.0;
    double OutCashPayments = 0.0;
    double OutCashRefunds = 0.0;
    double OutCashPaidouts = 0.0;
    double OutTips = 0.0;
    kelString OutNote;

    CashierShift();
    static kelString TableName() { return kelString(u"CashierShift"); }
    // The open shifts, as FindOpenShift takes them (a flag not "Y", a row not deactivated), for the
    // unique index of one per user: in SQLite's words and in a server's.
    static constexpr const char16_t* openCondition =
        u"(IsCheckedOut IS NULL OR UPPER(IsCheckedOut) <> 'Y') AND (isactive IS NULL OR UPPER(isactive) <> 'N')";
    static constexpr const char16_t* serverOpenCondition =
        u"(IsCheckedOut IS NULL OR IsCheckedOut <> 'Y') AND (isactive IS NULL OR isactive <> 'N')";
    static const RecordTable<CashierShift>& ColumnTable();

    // EntryDate today, InDateTime now (fourteen digits), a closed shift, the twelve default face
    // values in both blocks (the currency denominations' defaults), empty counts, every amount 0.
    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // No validation: the screens check what they hand over.
    int32_t Save(kelString& error);
    // The start screen's save of the logged-in employee's open shift, in one transaction with the
    // employee's row claimed first (a stored shift's own row too): a new one only while the user has
    // none open, also a user without an employee row, a stored one only while it is still open. 0 with
    // the reason and nothing stored when another station started or closed the shift meanwhile.
    int32_t SaveOpen(kelString& error);
    // The closing screen's save: the shift is claimed by marking it closed, so that of two stations
    // closing it at once one writes its counts and totals; the other gets 0 with a text that says so.
    int32_t SaveClosed(kelString& error);
    // The logged-in employee's open shift (IsCheckedOut not "Y"), the most recently written first by
    // date and time of day together. 1 when there is one; else 0 and the Reset values.
    int32_t FindOpenShift();
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // ---- What a shift counted.
    // The start (the In block) and the close (the Out block).
    enum class Side { in, out };
    static constexpr int32_t countRows = 12;
    // The face value and the count members of a side's row, in the order the screens show them.
    static kelString CashierShift::*FaceMember(Side side, int32_t row);
    static kelString CashierShift::*CountMember(Side side, int32_t row);
    // A row's money: its face value times its count, as typed (a text that is no number counts 0).
    static double RowMoney(const kelString& face, const kelString& count);
    // The money a side counts: its twelve rows and the loose money counted beside them
    // (InAdditionalAmount at the start, OutAmountOther at the close).
    double CountedMoney(Side side) const;
    // What the cashier took in over the shift: the money counted at the close less the money the
    // shift started with.
    double Income() const { return CountedMoney(Side::out) - CountedMoney(Side::in); }
    // The income of the shifts that a query of every column of CashierShift gives, added up. 1 when
    // the query ran; total 0 without rows.
    static int32_t SumIncome(const SqlStatement& rows, double& total);
};
