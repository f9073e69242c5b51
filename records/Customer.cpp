/*
 * Stores customers through the shared record templates, with extra handling around names and the
 * card number. Save completes the display name or its parts from each other before it validates
 * them. Load puts back a card number that was stored unenciphered, and FindByName goes through
 * Load, so it gets the same treatment. MaskedCreditCardNumber works on the plain number those
 * steps leave in the object.
 */
#include "records/Customer.h"

#include <vector>

#include "records/RecordOperations.h"

const RecordTable<Customer>& Customer::ColumnTable() {
    using enum ColumnType;
    // The width of CreditCardNumber follows from the longest input: 90 bytes round up to six
    // blocks, 96 bytes, and base64 makes four characters of every three bytes, which gives 128.
    // Widen the column along with the screen's limit.
    static const RecordTable<Customer> table{
        {
            {u"Name", &Customer::Name, Varchar, 80},
            {u"FirstName", &Customer::FirstName, Varchar, 40},
            {u"LastName", &Customer::LastName, Varchar, 40},
            {u"MiddleName", &Customer::MiddleName, Varchar, 30},
            {u"DateOfBirth", &Customer::DateOfBirth, Varchar, 10},
            {u"AnniversaryDate", &Customer::AnniversaryDate, Varchar, 10},
            {u"AddressLine1", &Customer::AddressLine1, Varchar, 70},
            {u"AddressLine2", &Customer::AddressLine2, Varchar, 70},
            {u"ShipToAddressLine1", &Customer::ShipToAddressLine1, Varchar, 70},
            {u"ShipToAddressLine2", &Customer::ShipToAddressLine2, Varchar, 70},
            {u"Telephone", &Customer::Telephone, Varchar, 20},
            {u"MobilePhone", &Customer::MobilePhone, Varchar, 20},
            {u"SMSNumber", &Customer::SMSNumber, Varchar, 20},
            {u"SMSCarrierID", &Customer::SMSCarrierID, Varchar, 40},
            {u"Email", &Customer::Email, Varchar, 60},
            {u"Website", &Customer::Website, Varchar, 100},
            // Sales, payments, refunds and returns move it through AdjustCustomerBalance.
            {u"Balance", &Customer::Balance, Decimal, 0, u"", ColumnForm::Plain, ColumnWrite::OnInsert},
            {u"CreditLimit", &Customer::CreditLimit, Decimal, 0},
            // The customer screen takes up to 30 characters; their stored form (up to 90 UTF-8 bytes in
            // whole 16-byte blocks, as base64) takes up to 128.
            {u"CreditCardNumber", &Customer::CreditCardNumber, Varchar, 128, u"", ColumnForm::Enciphered},
            {u"CreditCardType", &Customer::CreditCardType, Varchar, 20},
            {u"CreditCardExpiration", &Customer::CreditCardExpiration, Varchar, 10},
            {u"CreditCardOwnerName", &Customer::CreditCardOwnerName, Varchar, 40},
            {u"Note", &Customer::Note, Varchar, 255},
            {u"IncludeInMarketing", &Customer::IncludeInMarketing, Varchar, 1},
            {u"ChargeWholesalePrices", &Customer::ChargeWholesalePrices, Varchar, 1},
            {u"MarketingMethod", &Customer::MarketingMethod, Varchar, 20},
            {u"EstablishedDate", &Customer::EstablishedDate, Varchar, 10},
            {u"LastActivityDate", &Customer::LastActivityDate, Varchar, 10},
            {u"Picture", &Customer::Picture, Varchar, 40},
            {u"Active", &Customer::Active, Varchar, 1},
        },
        {u"Name", u"FirstName", u"LastName", u"DateOfBirth", u"Telephone", u"Email"},
        // The customer search finds names by their first letters as they are typed; the pickers list
        // customers by Name, which its plain index answers.
        {u"FirstName", u"LastName"}};
    return table;
}

Customer::Customer() { Reset(); }

int32_t Customer::Reset() { return ResetRecord(*this); }

int32_t Customer::Load(int32_t recordsetId) {
    LoadRecord(*this, recordsetId);
    // A row written in the clear (by an import, or by hand) holds the number itself.
    IDatabase* database = GetDatabase();
    // Reads the raw column a second time, because LoadRecord treats it as enciphered. This has to
    // come after LoadRecord, which would otherwise overwrite the field. If there is no database or
    // the value cannot be read, the field stays as LoadRecord left it.
    kelString stored;
    if (database != nullptr && database->RecordsetGetValue(recordsetId, kelString(u"CreditCardNumber"), stored) &&
        !RecordValue::IsCipherText(stored)) {
        CreditCardNumber = stored;
    }
    return 1;
}

int32_t Customer::Save(kelString& error) {
    // Trimming first makes a name of nothing but spaces count as empty, so it is built from the
    // first and last names instead.
    Name.trim();
    if (Name.isEmpty()) {
        // With both parts empty this gives a single space, but the checks below then refuse the
        // save.
        Name = FirstName + u" " + LastName;
    } else if (FirstName.isEmpty() || LastName.isEmpty()) {
        std::vector<kelString> words;
        Name.tokenize(words, kelString(u" "));
        if (words.empty()) {
            error = u"Name and/or First and Last Name must be populated";
            return 0;
        }
        // Only missing parts are filled: "Ana Maria Lopez" gives first name "Ana" and last name
        // "Maria Lopez", while a first name already entered is kept. The last name starts at the
        // second word in either case.
        if (FirstName.isEmpty()) FirstName = words[0];
        if (LastName.isEmpty()) {
            for (size_t i = 1; i < words.size(); ++i) {
                if (i > 1) LastName.append(u" ");
                LastName.append(words[i]);
            }
        }
    }
    // These checks follow the filling so that they judge its result: the display name "Ana" alone
    // yields a first name but no last name, and is refused below.
    if (FirstName.isEmpty()) {
        error = u"First name is not set";
        return 0;
    }
    if (LastName.isEmpty()) {
        error = u"Last name is not set";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t Customer::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t Customer::FindByName(const kelString& name, int64_t& count) {
    // Clearing the record first means that a failed search leaves an empty customer, not the
    // previous one.
    Reset();
    kelString trimmed = name;
    // Save stores names trimmed, so the search text is trimmed to match.
    trimmed.trim();
    RecordRecordset recordset;
    if (!recordset.AddFilter(kelString(u"Name"), kelString(u"="), trimmed)) return 0;
    if (!recordset.Open(TableName()) || !recordset.MoveFirst()) return 0;
    // Load reads the recordset's current row, hence the MoveFirst before it. If the row count
    // cannot be read, the customer is still returned as found and count keeps the caller's value.
    Load(recordset.Id());
    int64_t matched = 0;
    if (recordset.GetRowCount(matched)) count = matched;
    return 1;
}

int32_t Customer::CreateTable(IDatabase& database) { return CreateRecordTable<Customer>(database); }

kelString Customer::MaskedCreditCardNumber() const {
    if (CreditCardNumber.isEmpty()) return kelString();
    kelString digits;
    // Separators are dropped before the last four are taken: "12-345" gives "****2345". Exactly
    // four digits give "****" alone, because showing them would reveal the whole number.
    for (int32_t i = 0; i < CreditCardNumber.length(); ++i) {
        if (CreditCardNumber.isDigitAt(i)) digits.append(CreditCardNumber.charAt(i));
    }
    kelString masked(u"****");
    if (digits.length() > 4) masked.append(digits.right(4));
    return masked;
}
