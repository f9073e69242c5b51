// The customer history queries: one customer's sales, returns, payments, refunds, fulfilments,
// layaways, rentals still out and repairs not yet returned, for the customer history report, the
// dashboards and the balance rebuild. Each gives its query with the customer key bound to its one
// marker, for a ReadOnlyCursor or a grid to run; the queries see every row, deactivated ones too.
//
// The four money queries have a sum form (one row of figures, no order) and a list form (the rows,
// newest or oldest first).
#pragma once

#include "core/kelString.h"
#include "db/SqlStatement.h"

// The lines of the customer's orders that are not voided, joined to their order headers. Sum form:
// SalesAmount (quantity times unit price and options price), DiscountAmount, Tax1Amount, Tax2Amount,
// Tax3Amount (the lines' stored shares of their orders' discount and taxes, OrderDetail::DiscountTerm).
// The list form puts the order's NativeID (its document number) first, as OrderNumber. Listed by
// updatedatetime.
SqlStatement CustomerSalesHistory(const kelString& customerKey, bool sumForm, bool newestFirst);
// Sum form: ReturnAmount (quantity times unit price). Listed by updatedatetime.
SqlStatement CustomerReturnsHistory(const kelString& customerKey, bool sumForm, bool newestFirst);
// Every payment, of layaways and of voided orders too. Sum form: Payments. The list form puts the
// paid order's keluid first, as OrderNumber, and its NativeID as OrderNativeID. Listed by PaymentDate.
SqlStatement CustomerPaymentsHistory(const kelString& customerKey, bool sumForm, bool newestFirst);
// Sum form: Refunds. Listed by RefundDate.
SqlStatement CustomerRefundsHistory(const kelString& customerKey, bool sumForm, bool newestFirst);
// Listed by lastupdatedate.
SqlStatement CustomerFulfilmentHistory(const kelString& customerKey, bool newestFirst);
SqlStatement CustomerLayawayHistory(const kelString& customerKey, bool newestFirst);
// The serial-numbered units rented by the customer and still out. Listed by RentalStartDateTime.
SqlStatement CustomerRentalsOut(const kelString& customerKey, bool newestFirst);
// The customer's repairs not yet returned to their owner. Listed by EntryDate.
SqlStatement CustomerOpenRepairs(const kelString& customerKey, bool newestFirst);
