// Where the purchase-order page goes before the browser shows it or the mail carries it: "PORDER.html"
// in a folder made for it alone inside the private temporary folder. The folder is new each time
// (mode 0700, a name nobody can guess beforehand) and the file is created there exclusively with
// mode 0600, so no other user reads the order or puts a link in its place; the page is written as
// UTF-8, as it declares.
#pragma once

#include "core/kelString.h"

// The path of the written file; empty when the page is empty or the folder or file could not be made
// or written whole.
kelString WritePurchaseOrderPage(const kelString& page);
