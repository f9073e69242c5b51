#include "app/reports/fixed/CatalogueReports.h"

#include "app/reports/viewer/FixedReport.h"

void ShowProductCostingReport(kelComponent* parent) {
    FixedReport report = UndatedReport(u"PRODUCT COSTING REPORT");
    // A removed costing row counts nowhere.
    report.query = SqlStatement(kelString(
        u"SELECT p.Name AS productname, p.Price AS productprice, SUM(c.Cost) AS cost FROM ProductCosting c "
        u"INNER JOIN Product p ON p.keluid = c.ProductID WHERE COALESCE(c.isactive, '') <> 'N' "
        u"GROUP BY p.Name, p.Price ORDER BY p.Name, p.Price"));
    AddColumns(report, {{u"Product Name", u"productname", 4, 0, 1},
                        {u"Price", u"productprice", 1, 2, 18},
                        {u"Cost", u"cost", 1, 2, 18}});
    ShowFixedReport(parent, report);
}

void ShowProductInventoryReport(kelComponent* parent) {
    FixedReport report = UndatedReport(u"PRODUCT INVENTORY REPORT");
    report.query = SqlStatement(kelString(
        u"SELECT Name, InitialInventory, MinimumInventory, MaximumInventory, CurrentInventory FROM Product "
        u"ORDER BY CurrentInventory, Name"));
    AddColumns(report, {{u"Name", u"Name", 2, 0, 1},
                        {u"InitialInventory", u"InitialInventory", 1, 2, 1},
                        {u"MinimumInventory", u"MinimumInventory", 1, 2, 1},
                        {u"MaximumInventory", u"MaximumInventory", 1, 2, 1},
                        {u"CurrentInventory", u"CurrentInventory", 1, 2, 1}});
    ShowFixedReport(parent, report);
}
