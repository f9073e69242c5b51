// The rental reports over units and history rows saved by their records: the items out on rental now,
// and the history by customer and by date with the SKU of the rented item's product.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/fixed/RentalReports.h"
#include "records/ProductPart.h"
#include "records/ProductRentalHistory.h"

using namespace reporttest;

namespace {

// Saves customers, products, units and history rows through their records, runs a report over the
// test frame and compares the title and rows it showed. Whether an item is out follows from the
// start and last return times kept on the unit itself. The history report lists rows of their own,
// which share only the serial number with the unit and reach the product's SKU through it.
class RentalReports : public ReportTest {
protected:
    static void unit(const kelString& product, const char16_t* serial, const char16_t* start, const char16_t* back,
                     const kelString& customer) {
        ProductPart p;
        p.ProductID = product;
        p.SerialNumber = serial;
        p.RentalStartDateTime = start;
        p.RentalLastReturnDateTime = back;
        p.RentedByCustomerID = customer;
        kelString error;
        EXPECT_EQ(p.Save(error), 1) << u8(error);
    }
    // The return time is set equal to the time out, so a row stands for a finished rental; the
    // tests read back only the time out.
    static void rental(const char16_t* serial, const char16_t* out, const kelString& customer) {
        ProductRentalHistory h;
        h.SerialNumber = serial;
        h.RentalDateTime = out;
        h.RentalReturnDateTime = out;
        h.RentedByCustomerID = customer;
        kelString error;
        EXPECT_EQ(h.Save(error), 1) << u8(error);
    }
};

TEST_F(RentalReports, AnItemReturnedAfterItsRentalIsNotOut) {
    const kelString ann = addCustomer(u"Ann");
    const kelString film = addProduct(u"FILM", u"Film", 3);
    unit(film, u"S-BACK", u"20250101100000", u"20250102100000", ann);
    // Out again: the start on January 10 is later than the last return on January 2, so that
    // return closed an earlier rental. S-BACK has the same return after a start on January 1 and
    // is not listed.
    unit(film, u"S-OUT", u"20250110100000", u"20250102100000", ann);
    unit(film, u"S-NEW", u"20250111100000", u"", ann);
    const Shown shown = run([&] { ShowProductsRentedOutReport(frame.get()); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], std::vector<std::string>{"RENTED OUT PRODUCTS REPORT"});
    EXPECT_EQ(shown.column("SerialNumber"), (std::vector<std::string>{"S-OUT", "S-NEW"}));
    EXPECT_EQ(shown.column("CustomerName"), (std::vector<std::string>{"Ann", "Ann"}));
}

TEST_F(RentalReports, TheHistoryByCustomerOrByDateWithTheRentedItemsSku) {
    const kelString ann = addCustomer(u"Ann");
    const kelString bob = addCustomer(u"Bob");
    const kelString film = addProduct(u"FILM-SKU", u"Film", 3);
    // Without times or a customer, this unit only ties the serial S-1 to the product, which gives
    // the history rows below their SKU.
    unit(film, u"S-1", u"", u"", kelString());
    // The last second before January 2024, its first and last seconds, and the first second of
    // February: a range that ended at midnight on the 31st would lose the third row.
    rental(u"S-1", u"20231231235959", ann);
    rental(u"S-1", u"20240101000000", bob);
    rental(u"S-1", u"20240131235959", ann);
    rental(u"S-1", u"20240201000000", ann);
    struct Case {
        kelString customer;
        const char16_t* from;
        const char16_t* to;
        std::string title;
        std::vector<std::string> rented;
    } cases[] = {
        {ann, u"", u"", "RENTAL HISTORY REPORT ( Customer: " + u8(ann) + " )",
         {"20231231235959", "20240131235959", "20240201000000"}},
        {kelString(), u"20240101", u"20240131", "RENTAL HISTORY REPORT ( From Date: 20240101 To Date: 20240131 )",
         {"20240101000000", "20240131235959"}},
        {kelString(), u"", u"", "RENTAL HISTORY REPORT",
         {"20231231235959", "20240101000000", "20240131235959", "20240201000000"}},
    };
    for (const Case& c : cases) {
        const Shown shown = run([&] { ShowRentalHistoryReport(frame.get(), c.customer, c.from, c.to); });
        ASSERT_TRUE(shown.opened);
        EXPECT_EQ(shown.header[0], std::vector<std::string>{c.title});
        std::vector<std::string> rented;
        for (const auto& row : shown.rows) rented.push_back(row.at("RentalDateTime"));
        EXPECT_EQ(rented.size(), c.rented.size()) << c.title;
        for (const auto& row : shown.rows) EXPECT_EQ(row.at("Sku"), "FILM-SKU");
    }
}

} // namespace
