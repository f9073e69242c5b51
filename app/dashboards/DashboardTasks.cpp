/*
 * Holds the work that the home panels share behind their task buttons: filling the button grid,
 * opening the return and layaway screens, showing a customer's history and saving a customer's
 * note. Each function gets the owning component and the customer key from its caller and keeps no
 * state between calls. Dialogs are local objects run modally, so each has closed before its
 * function returns.
 */
#include "app/dashboards/DashboardTasks.h"

#include "app/returns/layaway/App_LayawayDialog.h"
#include "app/returns/noreceipt/App_ReturnsNoReceiptDialog.h"
#include "app/returns/withreceipt/App_ReturnsWithReceiptDialog.h"
#include "app/shell/search/QueryViewerDialog.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "records/Customer.h"
#include "records/CustomerHistory.h"

#include <vector>

void addDashboardTasks(kelButtonGrid& buttons, std::initializer_list<DashboardTask> tasks) {
    for (const DashboardTask& task : tasks)
        buttons.addItem(task.caption, task.command, kelStandardDialog::imagePath(task.image),
                        kelDrawable::getMenuButtonColor(), kelDrawable::getMenuButtonTextColor());
}

// Compares the command without regard to case and returns 1 once the dialog has closed, whatever
// the clerk did in it. The 0 for an unknown command lets the caller try its own commands next.
int32_t runReturnsTask(kelComponent* owner, const kelString& command) {
    if (command.equalsIgnoreCase(u"CustomerReturnsWithReceipt")) {
        App_ReturnsWithReceiptDialog returns;
        returns.doModal(owner);
    } else if (command.equalsIgnoreCase(u"CustomerReturnsNoReceipt")) {
        App_ReturnsNoReceiptDialog returns;
        returns.doModal(owner);
    } else if (command.equalsIgnoreCase(u"Layaway")) {
        App_LayawayDialog layaway;
        layaway.doModal(owner);
    } else {
        return 0;
    }
    return 1;
}

void showCustomerHistory(kelComponent* owner, const kelString& type, const kelString& customerKey) {
    constexpr int32_t textKind = kelGridColumn::typeText;
    constexpr int32_t dateKind = kelGridColumn::typeDate;
    constexpr int32_t numberKind = kelGridColumn::typeDecimal;
    struct Column {
        const char16_t* title;
        const char16_t* field;
        int32_t width;
        int32_t kind;
    };
    // One kind of history: the type text it answers to, the function that builds its query, the
    // viewer's title and the columns to show. A new kind needs only another row in the table
    // below.
    struct History {
        const char16_t* type;
        SqlStatement (*query)(const kelString&, bool, bool);
        const char16_t* title;
        std::vector<Column> columns;
    };
    const History histories[] = {
        {u"Sales", &CustomerSalesHistory, u"Customer Sales History",
         {{u"Product", u"Name", 2, textKind}, {u"Date", u"UpdateDateTime", 1, dateKind},
          {u"Quantity", u"OrderQuantity", 1, numberKind}, {u"Unit Price", u"UnitPrice", 1, numberKind}}},
        {u"Returns", &CustomerReturnsHistory, u"Customer Returns History",
         {{u"Date", u"UpdateDateTime", 1, dateKind}, {u"Product", u"SerialNumber", 2, textKind},
          {u"Quantity", u"Quantity", 1, numberKind}, {u"Unit Price", u"UnitPrice", 1, numberKind}}},
        {u"Payments", &CustomerPaymentsHistory, u"Customer Payment History",
         {{u"Date", u"PaymentDate", 1, textKind}, {u"Payment Method", u"PaymentMethodName", 2, textKind},
          {u"Amount", u"PaymentAmount", 1, numberKind}}},
        {u"Refunds", &CustomerRefundsHistory, u"Customer Refund History",
         {{u"Date", u"RefundDate", 1, dateKind}, {u"Amount", u"RefundAmount", 1, numberKind}}},
    };
    for (const History& history : histories) {
        // The first matching row opens the viewer and ends the function; "returns" finds
        // "Returns", since case is ignored.
        if (type.isEmpty() || !type.equalsIgnoreCase(history.type)) continue;
        // The customer's key reaches the query as a bound value.
        QueryViewerDialog viewer(history.query(customerKey, false, true));
        viewer.setTitle(history.title);
        // The table holds each column's title before its field, while AddColumn takes the field
        // first.
        for (const Column& column : history.columns)
            viewer.AddColumn(column.field, column.title, column.width, column.kind);
        viewer.doModal(owner);
        return;
    }
}

bool isWalkInCustomer(const kelString& customerKey) {
    kelString walkIn;
    kelApplication::getWalkInCustomerKey(walkIn);
    return customerKey.equalsIgnoreCase(walkIn);
}

// Each refusal shows its own message and returns before anything is written. The empty key is
// tested first, so that the walk-in comparison works on a real key.
void saveCustomerNote(kelComponent& owner, const kelString& customerKey, const kelString& note) {
    if (customerKey.isEmpty()) {
        owner.showError(u"No customer is currently selected", u"");
        return;
    }
    if (isWalkInCustomer(customerKey)) {
        owner.showWarning(u"You cannot save a note for a walk-in customer", u"");
        return;
    }
    // The stored record is read first, so that saving changes the note and leaves the customer's
    // other fields as they were loaded.
    Customer customer;
    if (!customer.FindByKeluid(customerKey)) {
        owner.showError(u"The selected customer could not be found in the database; the note was not saved",
                        u"Error saving the customer note");
        return;
    }
    customer.Note = note;
    kelString error;
    // Save fills error when it fails, and that text is shown as the reason.
    if (customer.Save(error))
        owner.showInformation(u"Note Saved!", u"");
    else
        owner.showError(error, u"Error saving the customer note");
}
