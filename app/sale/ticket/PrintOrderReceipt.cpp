#include "app/sale/ticket/PrintOrderReceipt.h"

#include <vector>

#include "app/sale/ticket/SaleTicketDocument.h"
#include "app/sale/ticket/kelRestaurantSalesReceipt.h"
#include "app/shell/CompanyProfile.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelMessageBox.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"

namespace {

// The ticket takes its totals as text: 12.5 becomes "12.50".
kelString twoDecimals(double value) {
    return kelString(value, 2);
}

} // namespace

int32_t PrintOrderReceipt(kelComponent* owner, const kelString& orderKey) {
    OrderHeader order;
    if (!order.FindByKeluid(orderKey)) {
        showErrorMessage(owner, kelString(u"Error loading the order ") + orderKey + u" from the database",
                         kelString(u"Unable to load specified order"));
        return 0;
    }
    // They start at 0, the figure for an order without such entries.
    double payments = 0, refunds = 0, returns = 0;
    OrderHeader::GetPaymentsTotal(orderKey, payments);
    OrderHeader::GetRefundsTotal(orderKey, refunds);
    OrderHeader::GetReturnsTotal(orderKey, returns);
    if (order.GetLineCount() == 0) {
        showErrorMessage(owner, kelString(u"Selected order does not contain any items"),
                         kelString(u"Cannot print empty orders"));
        return 0;
    }
    // The receipt counts whole units: an order stored with a fraction of one is not cut to fit it.
    kelString fraction;
    // Must pass before LoadTicketFromOrder, which casts quantities to whole numbers: 1.5 would be
    // printed as 1. The text it fills in becomes the message of the box.
    if (!order.CheckWholeQuantities(fraction)) {
        showErrorMessage(owner, fraction, kelString(u"Cannot print the receipt of order ") + order.NativeID);
        return 0;
    }

    // Used when the order names no employee or the one it names is not found. Number and name are
    // replaced together, so they do not mix.
    kelString employeeNumber(u"0"), employeeName(u"Administrator");
    Employee employee;
    if (!order.EmployeeID.isEmpty() && employee.FindByKeluid(order.EmployeeID)) {
        employeeNumber = employee.NativeID;
        employeeName = employee.FirstName + u" " + employee.LastName;
    }

    kelRestaurantSalesReceipt ticket;
    ticket.setPaymentsTotal(twoDecimals(payments));
    ticket.setRefundsTotal(twoDecimals(refunds));
    ticket.setReturnsTotal(twoDecimals(returns));
    ticket.setEmployee(employeeNumber, employeeName);
    // Must run before the loop below, because it copies the employee of each order line onto the
    // ticket.
    LoadTicketFromOrder(order, ticket);
    // The receipt names no seller per line.
    for (int32_t i = 0; i < ticket.getLineCount(); ++i)
        ticket.setLineEmployee(i, kelString(), kelString());

    std::vector<OrderPayment> tenders;
    OrderPayment::LoadForOrder(orderKey, tenders);
    for (const OrderPayment& tender : tenders) {
        if (!OrderPayment::Counts(tender)) continue;
        // A tender stored without a method name is listed by its type.
        const kelString method = tender.PaymentMethodName.isEmpty() ? tender.PaymentType : tender.PaymentMethodName;
        // The reference number is passed on for card payments alone, and the ticket's payment line
        // keeps its last four digits. For other types the text is empty, so their reference does
        // not reach the receipt.
        const bool card = tender.PaymentType.equalsIgnoreCase(u"CreditCard");
        ticket.addPaymentLine(method, card ? tender.PaymentReferenceNo : kelString(), tender.PaymentAmount);
    }

    CompanyProfile profile;
    LoadCompanyProfile(GetDatabase(), profile);
    // The shop's name as its owner typed it, as every other printout shows it.
    const kelString company = CompanyProfileText(profile.companyName);
    // The receipt shows the order's NativeID, not the key it was looked up by.
    ticket.setOrderNumber(order.NativeID);
    ticket.addHeaderLine(company, kelAlignment::centre);
    ticket.addHeaderLine(CompanyProfileText(profile.addressLine1), kelAlignment::centre);
    ticket.addHeaderLine(CompanyProfileText(profile.addressLine2), kelAlignment::centre);
    ticket.addFooterLine(kelString(u"Thank you for shopping at ") + company, kelAlignment::centre);
    ticket.addFooterLine(kelString(u"Please Keep Your Receipt"), kelAlignment::centre);

    Customer customer;
    // The else branch serves an order without a customer as well as one whose customer record is
    // not found.
    if (customer.FindByKeluid(order.CustomerID)) {
        ticket.setCustomer(customer.keluid, customer.Name, customer.FirstName, customer.LastName, customer.Telephone,
                           customer.AddressLine1, customer.AddressLine2, kelString(), kelString(), customer.Email);
    } else {
        // The walk-in customer has a key of its own, which the ticket gets together with the fixed
        // names; the contact fields stay empty.
        kelString walkIn;
        kelApplication::getWalkInCustomerKey(walkIn);
        ticket.setCustomer(walkIn, kelString(u"Walk-in Customer"), kelString(u"Walk-in"), kelString(u"Customer"),
                           kelString(), kelString(), kelString(), kelString(), kelString(), kelString());
    }
    // The ticket's own result is passed on, so a cancelled print gives 0 without a box from here.
    return ticket.printReceipt();
}
