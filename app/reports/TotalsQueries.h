// The money of stored sales records added up over a range of days, for the reports and the cashier
// shift's close: sales with their returns, discounts, taxes, VAT, cost and commission; payments,
// refunds and paid-outs; the gas station's store and fuel figures, price adjustments and daily
// income; the cash counted in cashier shifts; airtime payments and repair deposits; payments by
// method. Each runs one read-only query (two for the sales totals) and gives plain numbers; the
// listings (per line, per product, per employee, per day) are handed to the query viewer and the report
// viewer as statements instead, so that a listing and its totals always count the same rows.
//
// Rules every query keeps:
//   1. Days are eight-digit texts compared as text, both ends included; a longer stamp counts by its
//      day. A sale counts on its order's OrderDate, whatever day its line was last written; a payment
//      on its PaymentDate, a refund on its RefundDate, a paid-out on its PaymentDate, a return on the
//      day it was taken.
//   2. Rows whose isactive is "N" count nowhere; lines of orders whose status is "Voided" (or missing)
//      count in no sales or tax figure. Payments do not look at their order.
//   3. A line's money is the order document's, as stored: sales = quantity x (unit price + options per
//      unit); discount and taxes the line's shares of its order's, to the cent (core/kelLineAmounts),
//      so that the lines of an order add up to what it charged (a line stored without its discount
//      share counts what its rate gives); VAT = the stored tax 1 of a VAT-included line, inside the
//      price; a line worth 0 or less counts no money. With taxes, the lines are worth sales - discount
//      + taxes - VAT (the VAT is a tax 1 and inside the price: counted once); without taxes, sales -
//      discount - VAT; their profit is that less cost.
//   4. A return's money is what it credited its customer, to the cent (ReturnCredit): against an order
//      line, its units' share of what the line charged (options, discount, taxes and VAT included),
//      so that a line returned whole counts exactly what it sold for; without a receipt, its record
//      priced on its own. Never its list price; before taxes it counts its base less its discount, as
//      the sales before taxes count their lines.
//   5. Every date and id reaches the database as a bound value. A customer, product or paid-to id
//      filters when it is not empty; an employee or paid-by id unless it is empty or "0" (the
//      administrator), which mean everyone.
//   6. A query that cannot run, or finds no row, gives 0 (an empty list); no message is shown.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "db/SqlStatement.h"
#include "gui/platform/kelProperty.h"

// One row per counted order line: ProductID, Name, SalesTotal, DiscountTotal, TaxTotal, LineTotal
// (sales - discount + taxes - the VAT inside the price), CostTotal, CommissionsTotal.
void QueryProductSalesLines(SqlStatement& query, const kelString& from, const kelString& to,
                            const kelString& productId, const kelString& customerId, const kelString& employeeId);
// The same columns summed per product (ProductID, Name).
void QueryProductSalesByProduct(SqlStatement& query, const kelString& from, const kelString& to,
                                const kelString& productId, const kelString& customerId,
                                const kelString& employeeId);

// The columns of QueryProductSalesByProduct summed per employee of the line (EmployeeID), and
// SalesWithoutTaxes (rule 3).
void QuerySalesByEmployee(SqlStatement& query, const kelString& from, const kelString& to);
// One row per counted order line with the money of QueryTaxTotals: OrderDate, Tax1, Tax2, Tax3, VAT;
// by the order's day, then as written.
void QueryTaxLines(SqlStatement& query, const kelString& from, const kelString& to);
// The same summed per day of the order (OrderDate), earliest first.
void QueryTaxByDay(SqlStatement& query, const kelString& from, const kelString& to);

// Sales, discount, tax, cost and commission of the counted lines; returns: what their customers were
// credited (rule 4), filtered by product and customer (the employee of a return is who took it back,
// not who sold it). 1 when both queries ran.
int32_t QuerySalesTotals(const kelString& from, const kelString& to, double& sales, double& returns,
                         double& discount, double& tax, double& cost, double& commissions,
                         const kelString& productId, const kelString& customerId, const kelString& employeeId);

// The money of the counted lines and the returns of a range, with the figures the reports show made
// from them by rules 3 and 4, so that no report works one out by itself.
struct SalesFigures {
    double sales = 0, discount = 0, tax = 0, cost = 0, commissions = 0;
    // The VAT inside the prices of VAT-included lines (also in tax, as their tax 1).
    double vat = 0;
    // What the returns' customers were credited; and the returns before taxes.
    double returns = 0, returnsBeforeTaxes = 0;

    double withTaxes() const { return sales - discount + tax - vat; }
    double withoutTaxes() const { return sales - discount - vat; }
    double profit() const { return withoutTaxes() - cost; }
    // Sales less their discount less the returns, all before taxes.
    double netRevenue() const { return sales - discount - returnsBeforeTaxes; }
};
// The figures with the filters of QuerySalesTotals (the returns by product and customer only).
SalesFigures QuerySalesFigures(const kelString& from, const kelString& to, const kelString& productId,
                               const kelString& customerId, const kelString& employeeId);
// Every column of the returns that the returns total of QuerySalesTotals counts over the range (no
// filter), as taken.
void QueryReturnLines(SqlStatement& query, const kelString& from, const kelString& to);
// Tax 1 to 3 as stored with the lines (a VAT-included line's VAT is its tax 1) and the VAT.
int32_t QueryTaxTotals(const kelString& from, const kelString& to, double& tax1, double& tax2, double& tax3,
                       double& vat);

double QueryPaymentsTotal(const kelString& from, const kelString& to, const kelString& customerId,
                          const kelString& employeeId);
double QueryRefundsTotal(const kelString& from, const kelString& to, const kelString& customerId,
                         const kelString& employeeId);
double QueryExpensesTotal(const kelString& from, const kelString& to, const kelString& paidToId,
                          const kelString& paidById);
double QueryIncomeTotal(const kelString& from, const kelString& to);
// The income of closed shifts (CashierShift::Income): the money counted at the check-out, loose money
// included, less their starting money. An open shift counts nothing.
double QueryCashierIncomeTotal(const kelString& from, const kelString& to, const kelString& employeeId);

int32_t QueryGasStoreSalesTotal(const kelString& from, const kelString& to, double& total);
int32_t QueryGasStorePurchasesTotal(const kelString& from, const kelString& to, double& total);
int32_t QueryFuelSalesTotal(const kelString& from, const kelString& to, double& total);
// TotalCostPerGallon x Volume.
int32_t QueryFuelPurchasesTotal(const kelString& from, const kelString& to, double& total);
int32_t QueryPriceAdjustmentsTotal(const kelString& from, const kelString& to, double& total);
int32_t QueryAirtimePaymentsTotal(const kelString& from, const kelString& to, double& total,
                                  const kelString& employeeId);
int32_t QueryRepairDepositsTotal(const kelString& from, const kelString& to, double& total,
                                 const kelString& employeeId);

// One entry per payment method name (name; number = its total), in the order the database groups
// them; payments without a method name form one entry with an empty name.
int32_t QueryPaymentsByMethod(std::vector<kelProperty>& out, const kelString& from, const kelString& to,
                              const kelString& customerId, const kelString& employeeId);
