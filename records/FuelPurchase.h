// One tank's line of a fuel delivery invoice, with the price and the taxes per gallon. The fuel
// purchase screen rewrites an invoice's rows itself; the record only reads them. The cost of a line is
// TotalCostPerGallon times Volume (net gallons).
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class FuelPurchase {
public:
    kelString keluid;
    kelString NativeID;
    kelString SupplierID;
    kelString InvoiceNo;
    kelString InvoiceDate;
    kelString TankID;
    kelString FuelTypeID;
    double GrossVolume = 0.0;
    double Volume = 0.0;
    double CostPerGallon = 0.0;
    double FederalExciseTax = 0.0;
    double StateExciseTax = 0.0;
    double OtherStateTax = 0.0;
    double SalesTax = 0.0;
    double TaxAmount = 0.0;
    double TotalCostPerGallon = 0.0;

    FuelPurchase();
    static kelString TableName() { return kelString(u"FuelPurchase"); }
    static const RecordTable<FuelPurchase>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
