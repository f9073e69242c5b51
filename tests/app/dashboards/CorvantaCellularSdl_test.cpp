// The phone shop's counter on the real program: corvanta in the cell-phone edition under Xvfb with
// xdotool, on the shop of the real-program fixture (CorvantaOnXTest) whose administrator also imports
// the carrier as a supplier. QWOLT logs in, takes a new airtime payment from the home panel with a carrier and a
// customer picked in their pickers, saves it and prints its receipt on the "PDF" printer: the receipt
// has the amount, the database the payment still to be processed, and the panel lists it under
// "Airtime Payments Requiring Processing With the Carrier".
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CorvantaOnXTest.h"
#include "db/ReadOnlyCursor.h"

namespace {

using namespace dashboardtest;

// Where the 1280 x 800 screen has what the steps click.
namespace at {
// The home panel: "Airtime Payment", and its list's first row.
constexpr Point airtimePayment{1160, 184};
constexpr Point firstPayment{76, 242};
// "Airtime Payment Entry", centred: a point of its face over the list, its buttons and fields.
constexpr Point entryFace{380, 300};
constexpr Point selectCarrier{838, 221};
constexpr Point selectCustomer{838, 252};
constexpr Point imei{650, 286};
constexpr Point telephone{600, 314};
constexpr Point amount{600, 366};
constexpr Point save{798, 537};
// A picker: a point of its face beside the entry, its first row and "Select".
constexpr Point pickerFace{200, 300};
constexpr Point pickerFirstRow{400, 282};
constexpr Point pickerSelect{965, 544};
// The print dialog: its "PDF" row, chosen, and OK.
constexpr Point pdfPrinter{640, 392};
constexpr Point printOk{668, 430};
} // namespace at

const Rgb chosenPrinter{0, 120, 215};

class CellularOnXTest : public CorvantaOnXTest {
protected:
    // Picks the first row of the picker that the button opens.
    void pickFirst(Point button) {
        click(button);
        ASSERT_TRUE(waitForPixel(at::pickerFirstRow, highlight)) << "the picker lists its row";
        click(at::pickerSelect);
        ASSERT_TRUE(waitForPixel(at::pickerFace, white)) << "the picker closes";
    }
    // The stored payments as "IMEI|telephone|amount|reference" lines.
    std::vector<std::string> payments() {
        kelDatabase database;
        std::vector<std::string> rows;
        if (!database.OpenConnectionString(kelString::fromUtf8((data() / "VelCellular.db").string()))) return rows;
        ReadOnlyCursor cursor;
        if (!cursor.Open(database.GetNativeConnection(), connectionTypeSqlite,
                         kelString(u"SELECT IMEI, Telephone, PaymentAmount, COALESCE(ReferenceNumber, '') "
                                   u"FROM AirtimePayment")))
            return rows;
        while (cursor.FetchNext())
            rows.push_back(cursor.GetValueAt(0).toUtf8() + "|" + cursor.GetValueAt(1).toUtf8() + "|" +
                           cursor.GetValueAt(2).toUtf8() + "|" + cursor.GetValueAt(3).toUtf8());
        return rows;
    }
};

TEST_F(CellularOnXTest, AnAirtimePaymentTakenAtTheCounterIsPrintedAndWaitsForProcessing) {
    // The carrier is one of the shop's suppliers.
    prepare("VelCellular", nullptr, true, [](corvanta::test::ShopSetupOnScreen& shop) {
        ASSERT_EQ("", shop.importSuppliers({"Northwind Mobile"}));
    });
    auto corvanta = start("VelCellular");
    logIn();
    EXPECT_EQ(pixel(at::firstPayment), white) << "no payment is listed yet";
    click(at::airtimePayment);
    ASSERT_TRUE(waitForPixel(at::entryFace, white, true)) << "the entry opens";
    pickFirst(at::selectCarrier);
    pickFirst(at::selectCustomer);
    click(at::imei);
    type("490154203237518");
    click(at::telephone);
    type("555-0199");
    click(at::amount);
    type("25");
    ASSERT_TRUE(opens([] { click(at::save); })) << "Would you like to print a receipt?";
    key("Return"); // Yes
    ASSERT_TRUE(waitForPixel(at::pdfPrinter, chosenPrinter)) << "the print dialog offers the PDF printer";
    click(at::printOk);
    const std::string text = receipt();
    EXPECT_NE(text.find("Airtime Payment Receipt"), std::string::npos) << text << output();
    EXPECT_NE(text.find("25.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Northwind Mobile"), std::string::npos) << text;
    EXPECT_NE(text.find("Ada Lovelace"), std::string::npos) << text;
    EXPECT_TRUE(waitForPixel(at::entryFace, white)) << "the entry has closed";
    EXPECT_TRUE(waitForPixel(at::firstPayment, highlight)) << "the payment is listed, waiting for processing";
    EXPECT_EQ(payments(), std::vector<std::string>{"490154203237518|555-0199|25|"});
    corvanta->stop();
}

} // namespace
