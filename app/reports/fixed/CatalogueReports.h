// The catalogue without a date range: the summed costing of each product and the stock levels of
// every product. Listings without footer or edition guard.
#pragma once

class kelComponent;

// One row per product name and price with costing rows: the sum of their costs.
void ShowProductCostingReport(kelComponent* parent);
// Every product, deactivated ones too, lowest current stock first; the figures as stored.
void ShowProductInventoryReport(kelComponent* parent);
