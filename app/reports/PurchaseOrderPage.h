// The printed purchase order: one self-contained HTML page (the logo embedded) that the purchase-order
// screen opens in the desktop's browser to print and attaches to the e-mail to the supplier.
#pragma once

#include "core/kelString.h"

class PurchaseOrderHeader;

// The page of the order with its lines: the logo "logo.gif" of the images folder (or, without it, the
// company's name and address), "PURCHASE ORDER" with the date, number and supplier, the company as
// bill-to and ship-to, and one row per line with quantity, price and total; "" for an order without
// lines. Every text from the database stands HTML-escaped, and the page declares UTF-8, in which
// the caller writes it.
kelString BuildPurchaseOrderHtml(const PurchaseOrderHeader& order);
