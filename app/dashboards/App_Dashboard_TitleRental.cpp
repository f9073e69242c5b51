/*
 * Lists the titles a customer has out, marks the late ones and takes them back one at a time. The
 * constructor sets up the grid, and LoadList fills it for a customer key, with LateFlag judging
 * each row. A press on a row's Return button reaches EditionAction, then ReturnSelectedTitle,
 * which reads the product key and serial number back from the cells LoadList stored. The grid is
 * thus the only link between loading and returning, so the column names must agree in all three
 * places.
 */
#include "app/dashboards/App_Dashboard_TitleRental.h"

#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelAlignment.h"
#include "records/Product.h"
#include "records/RecordOperations.h"
#include "records/Rentals.h"

App_Dashboard_TitleRental::App_Dashboard_TitleRental()
    : App_CustomerHomePanel({u"Rental Management Software", u"Details", 50, 20, 20, 25, true},
                            {{u"Select Customer", u"SelectCustomer", u"select.gif"},
                             {u"Order", u"ViewCreateOrder", u"order.gif"},
                             {u"Customer Returns / Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
                             {u"Customer Returns / No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
                             {u"Issue Refund", u"CustomerRefund", u"refund.gif"},
                             {u"Layaway", u"Layaway", u"layaway.gif"}}) {
    constexpr int32_t centre = kelAlignment::centre;
    titlesGrid.setTitle(u"TITLES RENTED BY CUSTOMER");
    titlesGrid.setShowRowNumbers(0);
    // Makes this panel the receiver of the grid's Return button.
    titlesGrid.setActionHandler(this);
    titlesGrid.addColumn(u"Name", u"Title Name", 40, kelAlignment::left, 0, kelGridColumn::typeText, kelString());
    titlesGrid.addColumn(u"RentalDate", u"Rental<br>Date", 20, centre, 0, kelGridColumn::typeDate, kelString());
    titlesGrid.addColumn(u"Late", u"Late", 20, centre, 0, kelGridColumn::typeText, kelString());
    titlesGrid.addColumn(u"Return", u"Return", 15, centre, 0, kelGridColumn::typeButton, kelString());
    // Narrow columns that carry each row's keys rather than text for the clerk;
    // ReturnSelectedTitle depends on two of them.
    for (const char16_t* key : {u"itemid", u"ProductID", u"SerialNumber"})
        titlesGrid.addColumn(key, key, 1, centre, 0, kelGridColumn::typeText, kelString(), 9, 2,
                             kelColor(255, 255, 255), kelColor(0, 0, 0), 0);
    PlaceList(titlesGrid);
}

// Compares the time since the rental began, in the product's own unit, with the allowed length.
// Periods other than hours and weeks count as days. Three days out on a 48 HOURS rental gives 72,
// so "Yes"; 15 days on a 1 WEEKS rental gives 15 / 7 = 2, also "Yes". An exactly used-up length is
// still "No".
kelString App_Dashboard_TitleRental::LateFlag(const kelString& rentalStart, const kelString& durationPeriod,
                                              double durationLength) {
    // The first eight characters are the date; the time of day plays no part.
    const int32_t days = daysBetweenTextDates(rentalStart.left(8), textDateToday());
    int32_t elapsed = days;
    if (durationPeriod.equalsIgnoreCase(u"HOURS"))
        elapsed = days * 24;
    else if (durationPeriod.equalsIgnoreCase(u"WEEKS"))
        elapsed = days / 7;
    return kelString(durationLength < elapsed ? u"Yes" : u"No");
}

void App_Dashboard_TitleRental::LoadList(const kelString& customerKey) {
    // Painting stays off while rows are replaced and is switched on again at the end, even when
    // the query cannot be opened; the grid is then left empty.
    titlesGrid.setPaintEnabled(0);
    titlesGrid.removeAllRows();
    // Out: gone after its last return (a unit never returned has no return time).
    SqlStatement query(u"SELECT NativeID, ProductID, RentalStartDateTime, SerialNumber FROM ProductPart "
                       u"WHERE COALESCE(isactive, '') <> 'N' AND RentedByCustomerID = ");
    query.appendText(customerKey);
    // COALESCE matters here: a comparison with NULL is never true, so a unit without a return time
    // would drop out of the list. The isactive test uses it likewise to keep units whose flag is
    // NULL.
    query.append(u" AND RentalStartDateTime > COALESCE(RentalLastReturnDateTime, '') ORDER BY RentalStartDateTime");
    ReadOnlyCursor cursor;
    if (OpenRecordCursor(cursor, query)) {
        int32_t listed = 0;
        while (listed <= titleListLimit && cursor.FetchNext()) {
            const int64_t row = titlesGrid.storeAddRow();
            // A row the grid did not add is skipped and not counted.
            if (row < 0) continue;
            ++listed;
            const kelString productKey = cursor.GetValue(u"ProductID");
            const kelString start = cursor.GetValue(u"RentalStartDateTime");
            Product product;
            // Without a product record the row still shows, with the product key as its name and
            // "Yes" under Late, as there are no rental terms to measure against.
            const bool found = product.FindByKeluid(productKey);
            titlesGrid.setCellValue(row, u"itemid", cursor.GetValue(u"NativeID"));
            titlesGrid.setCellValue(row, u"ProductID", productKey);
            titlesGrid.setCellValue(row, u"Name", found ? product.Name : productKey);
            titlesGrid.setCellValue(row, u"SerialNumber", cursor.GetValue(u"SerialNumber"));
            titlesGrid.setCellValue(row, u"RentalDate", start);
            titlesGrid.setCellValue(
                row, u"Late",
                found ? LateFlag(start, product.RentalDurationPeriod, product.RentalDurationLength) : kelString(u"Yes"));
        }
        cursor.Close();
    }
    titlesGrid.setPaintEnabled(1);
}

// Returns the unit of the selected row after a confirmation. The list is refreshed only when
// ReturnRental reports success, so a refused return leaves the rows as they are.
void App_Dashboard_TitleRental::ReturnSelectedTitle() {
    kelString productKey, serialNumber;
    titlesGrid.getSelectedCellValue(u"ProductID", productKey);
    titlesGrid.getSelectedCellValue(u"SerialNumber", serialNumber);
    // The serial number identifies the unit, so without one the method ends before asking.
    if (serialNumber.isEmpty()) return;
    if (askQuestion(u"Are your sure you want to return the select title?", u"Confirm title return", askYesNo) !=
        answeredYes)
        return;
    if (ReturnRental(this, productKey, serialNumber, kelString())) Refresh();
}

void App_Dashboard_TitleRental::EditionAction(const ActionEvent& event) {
    // Both the source and the command are checked, so a "Return" from another control does not act
    // on the grid's selection.
    if (event.getSourceId() == titlesGrid.getId() && event.commandText.equalsIgnoreCase(u"Return"))
        ReturnSelectedTitle();
}
