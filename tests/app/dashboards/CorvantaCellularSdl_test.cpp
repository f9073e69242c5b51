// The phone shop's counter on the real program: corvanta in the cell-phone edition under Xvfb with
// xdotool, on the shop of the real-program fixture (CorvantaOnXTest) whose administrator also imports
// the carrier as a supplier. QWOLT logs in, takes a new airtime payment from the home panel with a carrier and a
// customer picked in their pickers, saves it and prints its receipt on the "PDF" printer: the receipt
// has the amount, the database the payment still to be processed, and the panel lists it under
// "Airtime Payments Requiring Processing With the Carrier". A new shop without a carrier is told on the
// repair order where one is made, and its Close asks before it drops what was typed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CorvantaOnXTest.h"
#include "db/ReadOnlyCursor.h"
#include "support/ScreenWindows.h"
#include "support/StoredValues.h"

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
// The home panel's "Repair", and the "Repair Order Entry" it opens, centred.
constexpr Point repair{1160, 337};
constexpr Point repairSelectCarrier{838, 171};
constexpr Point repairImei{650, 236};
constexpr Point repairTelephone{600, 264};
constexpr Point repairSave{798, 585};
constexpr Point repairClose{880, 585};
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
    // Whether the screen shows dark letters in the box of the points (a field's typed text).
    bool lettersIn(Point from, Point to) {
        if (!shot()) return false;
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x)
                if (const Rgb p = screen.pixel(x, y); p.r >= 0 && p.r < 100 && p.g < 100 && p.b < 100) return true;
        return false;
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

// A new phone shop has no supplier, so no carrier yet: "Select Carrier" says where a carrier is made (no
// empty list), the save refused for the carrier says it again in a box under the program's name, and
// Close asks before it drops the IMEI and telephone typed; No drops them.
TEST_F(CellularOnXTest, ANewShopsRepairOrderSaysWhereTheCarrierIsMadeAndCloseAsksFirst) {
    using corvanta::test::ScreenWindows;
    prepare("VelCellular");
    auto corvanta = start("VelCellular");
    logIn();
    click(at::repair);
    ASSERT_TRUE(waitForPixel(at::entryFace, white, true)) << "the repair order opens";
    const corvanta::test::ScreenWindow noCarrier = ScreenWindows::opens([] { click(at::repairSelectCarrier); });
    EXPECT_EQ(noCarrier.name, "No Carrier") << "in place of an empty list\n" << output();
    key("Return");
    ASSERT_TRUE(ScreenWindows::closed(noCarrier));
    click(at::repairImei);
    type("490154203237518");
    click(at::repairTelephone);
    type("555-0199");
    const corvanta::test::ScreenWindow refusal = ScreenWindows::opens([] { click(at::repairSave); });
    EXPECT_EQ(refusal.name, "Corvanta") << "the refusal passes no title of its own";
    key("Return");
    ASSERT_TRUE(ScreenWindows::closed(refusal));
    EXPECT_TRUE(lettersIn({560, 228}, {740, 244})) << "the IMEI typed stays";

    const corvanta::test::ScreenWindow question = ScreenWindows::opens([] { click(at::repairClose); });
    EXPECT_EQ(question.name, "Confirm Save?");
    EXPECT_NE(pixel(at::entryFace), white) << "the entry stays open while it asks";
    key("n");
    EXPECT_TRUE(waitForPixel(at::entryFace, white)) << "No drops the entry";
    kelDatabase database;
    ASSERT_TRUE(database.OpenConnectionString(kelString::fromUtf8((data() / "VelCellular.db").string())));
    EXPECT_EQ(corvanta::test::count(database, u"RepairOrder"), 0);
    corvanta->stop();
}

} // namespace
