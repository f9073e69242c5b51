// A shop set up the way its administrator does it, on the real program under a test's X server: the
// first login on fresh data, then the administration card's setup screens (tax rate, payment method,
// printers, the import of products and customers) opened, typed into, saved and closed with xdotool.
// Each step waits for the window or the mark on the screen that it needs and says what did not come:
// every operation returns an empty text on success, else what failed. Points are those of each
// window's own top-left corner, so that a window manager's frames move nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/ScreenWindows.h"

namespace corvanta::test {

class ShopSetupOnScreen {
public:
    // The program's frame title (its edition, "VelRetail") and a folder for the files to import.
    ShopSetupOnScreen(ScreenWindows& screen, std::string frameTitle, std::filesystem::path files);

    // On the login card of fresh data: the built-in administrator's password, and the warning that
    // nothing is set up yet taken away, until the main card shows.
    std::string logInOnFreshData();
    // "System Administration" in the toolbar, until the card's grid of buttons shows.
    std::string openAdministration();
    // "Exit Administration", until the main card shows again.
    std::string exitAdministration();

    // "Tax Rate(s) Setup": the first rate.
    std::string taxRate(const std::string& rate);
    // The same button: the dialog it opens, once it has the keyboard (an empty id when none does).
    ScreenWindow openTaxRateSetup();
    // The frame as found at the login.
    const ScreenWindow& frameWindow() const { return frame; }
    // "Payment Methods": one method of the type "Cash" by the name.
    std::string cashMethod(const std::string& name);
    // "Printer Settings": the built-in "PDF" printer for the receipts (and the kitchen tickets, in an
    // edition with a kitchen).
    std::string pdfPrinters(bool kitchen = false);

    // "Employees" > "Setup": an employee by the name, a service staff member (a stylist) or not; the
    // screen proposes the user name and the default schedule.
    std::string employee(const std::string& firstName, const std::string& lastName, bool serviceStaff);
    // "Floor Layout" (a restaurant's card): tables by their names, each two cells wide and high with its
    // left edge at the column of the designer's first row; OK closes the designer.
    std::string floorTables(const std::vector<std::pair<std::string, int>>& tables);
    // "Fuel Type Setup" > "Add": a grade of the category UNLEADED by the name (a gas station's card).
    std::string unleadedFuelType(const std::string& name);
    // "Fuel Tank Setup" > "Add": a tank by its number for the first fuel type.
    std::string fuelTank(const std::string& tankNo);

    struct Product {
        std::string importedId, sku, name, category, price;
        // Sold by its units' serial numbers (importProductParts).
        bool serialized = false;
    };
    // A unit of a serial-numbered product, by the PRODUCT ID its product was imported with; in stock.
    struct ProductPart {
        std::string importedProductId, serialNumber;
    };
    struct Customer {
        std::string firstName, lastName, telephone;
    };
    // "Inventory" > "Product Setup" of the menu bar ("Item Setup" in a restaurant): a category of stock
    // by the name, then the editor closed again.
    std::string category(const std::string& name);
    // "Import Data": the rows written to a pipe file and imported; every row must be taken. A product
    // names its category by its name: the categories not made yet are made first (category).
    std::string importProducts(const std::vector<Product>& products);
    std::string importCustomers(const std::vector<Customer>& customers);
    std::string importProductParts(const std::vector<ProductPart>& parts);
    // Suppliers by their names alone.
    std::string importSuppliers(const std::vector<std::string>& names);

private:
    struct Box {
        int left, top, width, height;
        int x() const { return left + width / 2; }
        int y() const { return top + height / 2; }
    };
    // The card's button in grid column 1, 3, ..., 9 and row 1, 3, ..., 19.
    Box button(int column, int row) const;
    std::string press(int column, int row);
    bool administrationShown();
    std::vector<XScreenshot::Rgb> cardMarks();
    bool loginCardShown();
    // The list of a fuel setup (its button on the card), its "Add" and the record's dialog; fill types
    // into the dialog and presses OK (empty, else what failed), and the list's first row shows it.
    std::string addFuelRecord(int row, const std::string& listTitle, const std::string& dialogTitle,
                              const std::function<std::string(const ScreenWindow&)>& fill);
    // ScreenWindows::choose: empty once the list has closed again, else what failed.
    std::string choose(const ScreenWindow& w, const int (&list)[2], const int (&item)[2]);
    // The type item of the "Data Import" list, the file and its mapping (grid row, source column).
    std::string importFile(const std::pair<int, int>& typeItem, const std::string& fileName,
                           const std::string& content, const std::vector<std::pair<int, int>>& mapping);

    ScreenWindows& screen;
    std::string frameTitle;
    std::filesystem::path files;
    ScreenWindow frame;
    std::vector<XScreenshot::Rgb> mainCard;
    // The categories made so far.
    std::vector<std::string> categories;
};

} // namespace corvanta::test
