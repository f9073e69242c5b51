#include "app/reports/filtered/FilteredReportTypes.h"

#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/OrderPayment.h"

namespace {

constexpr int32_t left = kelAlignment::left;
constexpr int32_t right = kelAlignment::right;
constexpr int32_t centre = kelAlignment::centre;
constexpr int32_t text = kelGridColumn::typeText;
constexpr int32_t date = kelGridColumn::typeDate;
constexpr int32_t amount = kelGridColumn::typeAmount;
constexpr int32_t computed = kelGridColumn::typeComputed;

} // namespace

bool FilteredReportType::filtersBy(const kelString& column) const {
    for (const FilterColumn& filter : filterColumns)
        if (column.equalsIgnoreCase(filter.column)) return true;
    return false;
}

const std::vector<FilteredReportType>& FilteredReportTypes() {
    static const std::vector<FilteredReportType> types{
        {u"Customers",
         u"Customer",
         {{u"FirstName", u"First Name", 100, left, text},
          {u"LastName", u"Last Name", 100, left, text},
          {u"AddressLine1", u"Address", 200, left, text},
          {u"Telephone", u"Telephone", 100, centre, text}},
         // The last name too: a customer is looked for by name first.
         {{u"Date Of Birth", u"DateOfBirth"},
          {u"Telephone", u"Telephone"},
          {u"Balance", u"Balance"},
          {u"Last Name", u"LastName"}}},
        {u"Suppliers",
         u"Supplier",
         {{u"Name", u"Name", 100, left, text},
          {u"ContactName", u"Contact Name", 100, left, text},
          {u"ContactTelephone", u"Contact Telephone", 100, centre, text},
          {u"ContactEmail", u"Contact Email", 200, left, text}},
         {{u"Name", u"Name"}, {u"ContactTelephone", u"ContactTelephone"}, {u"ContactName", u"ContactName"}}},
        {u"Employees",
         u"Employee",
         {{u"FirstName", u"First Name", 100, left, text},
          {u"LastName", u"Last Name", 100, left, text},
          {u"AddressLine1", u"Address", 200, left, text},
          {u"Telephone", u"Telephone", 100, centre, text}},
         {{u"Date Of Birth", u"DateOfBirth"},
          {u"Telephone", u"Telephone"},
          {u"Manager ID", u"ManagerID"},
          {u"Hire Date", u"HireDate"},
          {u"Termination Date", u"TerminationDate"}}},
        {u"Products",
         u"Product",
         {{u"Name", u"Name", 200, left, text},
          {u"Sku", u"Sku", 100, left, text},
          {u"CategoryID", u"Category ID", 100, left, text},
          {u"CurrentInventory", u"Current Inventory", 100, right, text}},
         {{u"Name", u"Name"}, {u"Sku", u"Sku"}, {u"Category ID", u"CategoryID"}, {u"Current Inventory", u"CurrentInventory"}}},
        {u"Product Parts",
         u"ProductPart",
         {{u"ProductID", u"Product ID", 200, left, text},
          {u"SerialNumber", u"Serial Number", 200, left, text},
          {u"IsInStock", u"In Stock", 100, centre, text}},
         {{u"ProductID", u"ProductID"}, {u"SerialNumber", u"SerialNumber"}, {u"In Stock", u"IsInStock"}}},
        {u"Sales",
         u"OrderDetail",
         {{u"LastUpdateDate", u"Date", 100, centre, date},
          {u"ProductID", u"Product ID", 100, left, text},
          {u"Name", u"Name", 200, left, text},
          {u"OrderQuantity", u"Quantity", 100, centre, text},
          {u"UnitPrice", u"Unit Price", 100, right, amount}},
         {{u"ProductID", u"ProductID"}, {u"Date", u"LastUpdateDate"}, {u"Name", u"Name"}}},
        {u"Returns",
         u"Returns",
         {{u"LastUpdateDate", u"Date", 100, left, text},
          {u"ProductID", u"Product ID", 100, left, text},
          {u"SerialNumber", u"Serial Number", 200, left, text},
          {u"Quantity", u"Quantity", 100, centre, text},
          {u"UnitPrice", u"Unit Price", 100, right, amount}},
         {{u"ProductID", u"ProductID"}, {u"Serial Number", u"SerialNumber"}, {u"Date", u"LastUpdateDate"}}},
        // The reference goes out as it is shown: the export writes the cells' texts.
        {u"Payments",
         u"OrderPayment",
         {{u"LastUpdateDate", u"Date", 100, centre, date},
          {u"CustomerID", u"Customer ID", 100, left, text},
          {u"PaymentType", u"Payment Method", 100, centre, text},
          {u"PaymentAmount", u"Payment Amount", 100, right, amount},
          {shownReferenceColumn, u"Reference", 100, left, computed}},
         {{u"Customer ID", u"CustomerID"}, {u"Payment Method", u"PaymentType"}, {u"Date", u"LastUpdateDate"}},
         // A payment voided at the card gateway paid nothing.
         {OrderPayment::CountedMatch()}},
        {u"Refunds",
         u"Refund",
         {{u"LastUpdateDate", u"Date", 100, centre, date},
          {u"CustomerID", u"Customer ID", 100, left, text},
          {u"PaymentType", u"Refund Method", 100, centre, text},
          {u"RefundAmount", u"Refund Amount", 100, right, amount}},
         {{u"Customer ID", u"CustomerID"}, {u"Refund Method", u"PaymentType"}, {u"Date", u"LastUpdateDate"}}},
    };
    return types;
}

const FilteredReportType* FindFilteredReportType(const kelString& text) {
    for (const FilteredReportType& type : FilteredReportTypes())
        if (text.equalsIgnoreCase(type.text)) return &type;
    return nullptr;
}
