// Turn what the clerk typed or chose into one product or one serial-numbered unit, opening a picker
// only when several rows match: the sale screen's Sku and name entry and its serial numbers, and the
// return without a receipt. A failed look-up counts as no match; the caller tells the user.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class Product;
class ProductPart;
class kelComponent;

// Products whose Sku contains the Sku text (when one is given; the name text is then not used), else
// whose name contains the name text. 1 when the record holds the one product found or chosen; a
// picker closed without a choice sets cancelled.
int32_t FindProductBySkuOrName(kelComponent* parent, const kelString& sku, const kelString& name,
                               Product& product, int32_t& cancelled);

// The unit of a product to sell: only units in stock are offered. 1 with an empty part when the
// product has no units (it is not serial-numbered); 1 with the part when one unit is in stock or one
// of several was chosen. 0 when none is in stock (after a box saying so), or when the picker closed
// without a choice (cancelled set).
int32_t FindProductPartBySerial(kelComponent* parent, const kelString& productKey, ProductPart& part,
                                int32_t& cancelled);
// The same for a return: only units out of stock (sold) are offered.
int32_t FindProductPartBySerialForReturn(kelComponent* parent, const kelString& productKey, ProductPart& part,
                                         int32_t& cancelled);
