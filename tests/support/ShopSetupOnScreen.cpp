#include "support/ShopSetupOnScreen.h"

#include <algorithm>
#include <fstream>

#include "support/Wait.h"

namespace corvanta::test {

namespace {

using Rgb = XScreenshot::Rgb;

constexpr Rgb white{255, 255, 255};
constexpr Rgb buttonFace{240, 240, 240};
constexpr Rgb highlight{0, 162, 232};
// The typing speed of a field's text.
constexpr int quickTyping = 30;

// Points of the windows, relative to each window's own top-left corner.
namespace at {
// The frame: the toolbar's first entry; a point of the login card's white background.
constexpr int systemAdministration[] = {110, 50};
constexpr int loginCard[] = {6, 384};
// "Tax Rate Setup": its first rate has the focus.
constexpr int saveTaxRates[] = {353, 34};
// "Payment Method Setup": its name has the focus; the first method's button once it is added.
constexpr int paymentTypeList[] = {561, 66};
constexpr int cashType[] = {246, 93};
constexpr int addPaymentMethod[] = {678, 65};
constexpr int firstMethod[] = {119, 143};
constexpr int closePaymentMethods[] = {729, 511};
// "Printer Setup": the printer list of the shown tab and its second item ("PDF"), the kitchen tab.
constexpr int printerList[] = {290, 95};
constexpr int pdfItem[] = {173, 141};
constexpr int kitchenTab[] = {335, 36};
constexpr int savePrinters[] = {308, 422};
// The employees menu, from the button's lower-left corner; "Employee Setup".
constexpr int setupEntry[] = {45, 12};
constexpr int firstName[] = {370, 75};
constexpr int lastName[] = {370, 127};
constexpr int serviceStaffBox[] = {210, 490};
constexpr int saveAndCloseEmployee[] = {370, 632};
// "Restaurant Floor Layout Designer": the centre of its first cell, the step to the next column, OK;
// the untitled table dialog (450 x 320): its action name, the spans' "more" arrows, OK.
constexpr int firstCell[] = {82, 63};
constexpr int cellStep = 115;
constexpr int closeDesigner[] = {1009, 682};
constexpr int actionName[] = {265, 48};
constexpr int moreColumns[] = {271, 178};
constexpr int moreRows[] = {271, 204};
constexpr int tableOk[] = {217, 239};
// The fuel setups' lists ("Add", "Close", the first row) and their dialogs: the fuel category list and
// its item UNLEADED, OK; the tank's fuel type list and its first item, OK.
constexpr int addFuelRecord[] = {81, 361};
constexpr int closeFuelList[] = {540, 361};
constexpr int firstFuelRow[] = {160, 83};
constexpr int fuelCategoryList[] = {242, 66};
constexpr int unleadedItem[] = {204, 159};
constexpr int fuelTypeOk[] = {202, 208};
constexpr int tankFuelTypeList[] = {287, 111};
constexpr int firstTankFuelType[] = {245, 135};
constexpr int fuelTankOk[] = {347, 470};
// "Data Import": the type list's button and two of its items, the file button, the mapping grid's
// "Source Column#" cells (row 1 and the step to the next), the preview, the commit and a point of its
// face where the mapping panel has the dialog's background.
constexpr std::pair<int, int> customersType{290, 84};
constexpr std::pair<int, int> suppliersType{286, 128};
constexpr std::pair<int, int> productsType{286, 150};
constexpr std::pair<int, int> productPartsType{286, 172};
constexpr int typeList[] = {665, 35};
constexpr int selectTextFile[] = {826, 33};
constexpr int sourceColumn = 538;
constexpr int firstMappingRow = 155;
constexpr int mappingRowStep = 20;
constexpr int preview[] = {750, 610};
constexpr int importNow[] = {676, 610};
constexpr int importNowFace[] = {600, 610};
// The frame's menu bar: "Inventory" and its "Product Setup"; the product editor's "Add category" (the
// editor's foot keeps its place from the editor's bottom edge, which stops where the screen does) and
// the "Category Setup" dialog's save.
constexpr int inventoryMenu[] = {30, 9};
constexpr int productSetupEntry[] = {66, 31};
constexpr int addCategoryFromBottom[] = {105, 178};
constexpr int saveCategory[] = {356, 106};
// "Browse".
constexpr int fileName[] = {346, 484};
constexpr int browseOk[] = {622, 482};
} // namespace at

} // namespace

ShopSetupOnScreen::ShopSetupOnScreen(ScreenWindows& screen, std::string frameTitle, std::filesystem::path files)
    : screen(screen), frameTitle(std::move(frameTitle)), files(std::move(files)) {}

// The card stands below the menu bar's 20-pixel strip; 25-pixel margins and 10-pixel gaps between
// five shared columns, an 80-pixel title row, 5-pixel gaps between eleven shared rows (the last one
// empty), a pixel between every two cells. Its buttons stretch with the frame.
ShopSetupOnScreen::Box ShopSetupOnScreen::button(int column, int row) const {
    const double width = (frame.width - 50 - 40 - 12) / 5.0;
    const double height = (frame.height - 20 - 80 - 45 - 20) / 11.0;
    const int k = (column - 1) / 2, r = (row - 1) / 2;
    return Box{static_cast<int>(27 + k * (width + 12)), static_cast<int>(20 + 82 + r * (height + 7)),
               static_cast<int>(width), static_cast<int>(height)};
}

std::string ShopSetupOnScreen::press(int column, int row) {
    const Box b = button(column, row);
    return ScreenWindows::click(frame, b.x(), b.y()) ? std::string() : "the card's button did not take the click";
}

// "Exit Administration" has its face where the main card has none.
bool ShopSetupOnScreen::administrationShown() {
    const Box exit = button(9, 19);
    return screen.pixel(frame, exit.x() - 70, exit.y() - 15) == buttonFace;
}

bool ShopSetupOnScreen::loginCardShown() {
    return screen.pixel(frame, at::loginCard[0], at::loginCard[1]) == white;
}

std::string ShopSetupOnScreen::logInOnFreshData() {
    frame = ScreenWindows::named(frameTitle, 60);
    if (frame.id.empty()) return "no window " + frameTitle;
    if (!waitFor([&] { return loginCardShown(); })) return "no login card";
    if (!ScreenWindows::focused(frame)) return "the login card has no keyboard";
    const ScreenWindow warning = ScreenWindows::opens([] {
        ScreenWindows::type("QWOLT");
        ScreenWindows::key("Return");
    });
    if (warning.id.empty()) return "no warning that the shop is not set up";
    ScreenWindows::key("Return");
    if (!waitFor([&] { return !loginCardShown(); })) return "no main card after the login";
    // A window manager may have placed the frame anew by now.
    frame = ScreenWindows::named(frameTitle);
    return {};
}

std::string ShopSetupOnScreen::openAdministration() {
    mainCard = cardMarks();
    ScreenWindows::click(frame, at::systemAdministration[0], at::systemAdministration[1]);
    return waitFor([&] { return administrationShown() && cardMarks() != mainCard; }) ? std::string()
                                                                                      : "no administration card";
}

std::string ShopSetupOnScreen::exitAdministration() {
    if (std::string failed = press(9, 19); !failed.empty()) return failed;
    // Some main cards have a face of their own where the administration card has its exit button.
    return waitFor([&] { return !administrationShown() || cardMarks() == mainCard; })
               ? std::string()
               : "the main card does not come back";
}

// The centres of the card's first and last buttons: the main card has what it has there.
std::vector<XScreenshot::Rgb> ShopSetupOnScreen::cardMarks() {
    std::vector<XScreenshot::Rgb> marks;
    for (const auto& [column, row] : {std::pair{1, 1}, std::pair{9, 19}, std::pair{5, 11}}) {
        const Box b = button(column, row);
        marks.push_back(screen.pixel(frame, b.left + 4, b.top + 4));
    }
    return marks;
}

std::string ShopSetupOnScreen::choose(const ScreenWindow& w, const int (&list)[2], const int (&item)[2]) {
    return ScreenWindows::choose(w, list[0], list[1], item[0], item[1]) ? std::string()
                                                                         : "the drop-down list of " + w.name;
}

ScreenWindow ShopSetupOnScreen::openTaxRateSetup() {
    return ScreenWindows::opens([&] { press(1, 5); });
}

std::string ShopSetupOnScreen::taxRate(const std::string& rate) {
    const ScreenWindow taxes = openTaxRateSetup();
    if (taxes.name != "Tax Rate Setup") return "no Tax Rate Setup";
    ScreenWindows::type(rate);
    ScreenWindows::click(taxes, at::saveTaxRates[0], at::saveTaxRates[1]);
    return ScreenWindows::gone("Tax Rate Setup") ? std::string() : "Tax Rate Setup stays open";
}

std::string ShopSetupOnScreen::cashMethod(const std::string& name) {
    const ScreenWindow methods = ScreenWindows::opens([&] { press(1, 13); });
    if (methods.name != "Payment Method Setup") return "no Payment Method Setup";
    ScreenWindows::type(name);
    if (std::string failed = choose(methods, at::paymentTypeList, at::cashType); !failed.empty()) return failed;
    ScreenWindows::click(methods, at::addPaymentMethod[0], at::addPaymentMethod[1]);
    if (!waitFor([&] { return screen.pixel(methods, at::firstMethod[0], at::firstMethod[1]) == buttonFace; }, 20))
        return "the method's button does not show";
    ScreenWindows::click(methods, at::closePaymentMethods[0], at::closePaymentMethods[1]);
    return ScreenWindows::gone("Payment Method Setup") ? std::string() : "Payment Method Setup stays open";
}

std::string ShopSetupOnScreen::pdfPrinters(bool kitchen) {
    press(1, 15);
    const ScreenWindow printers = ScreenWindows::named("Printer Setup");
    if (printers.id.empty()) return "no Printer Setup";
    if (std::string failed = choose(printers, at::printerList, at::pdfItem); !failed.empty()) return failed;
    if (kitchen) {
        ScreenWindows::click(printers, at::kitchenTab[0], at::kitchenTab[1]);
        if (std::string failed = choose(printers, at::printerList, at::pdfItem); !failed.empty()) return failed;
    }
    ScreenWindows::click(printers, at::savePrinters[0], at::savePrinters[1]);
    return ScreenWindows::gone("Printer Setup") ? std::string() : "Printer Setup stays open";
}

std::string ShopSetupOnScreen::employee(const std::string& first, const std::string& last, bool serviceStaff) {
    const Box employees = button(3, 7);
    if (!ScreenWindows::choose(frame, employees.x(), employees.y(), employees.left + at::setupEntry[0],
                               employees.top + employees.height + at::setupEntry[1]))
        return "the employees menu's Setup";
    const ScreenWindow setup = ScreenWindows::named("Employee Setup");
    if (setup.id.empty()) return "no Employee Setup from the employees menu";
    // The names are typed: the dialog must have the keyboard first, which it may take a moment
    // after it shows on a busy machine.
    if (!ScreenWindows::focused(setup)) return "Employee Setup does not take the keyboard";
    for (const auto& [field, text] : {std::pair{at::firstName, first}, std::pair{at::lastName, last}}) {
        ScreenWindows::click(setup, field[0], field[1]);
        ScreenWindows::type(text);
    }
    if (serviceStaff) ScreenWindows::click(setup, at::serviceStaffBox[0], at::serviceStaffBox[1]);
    ScreenWindows::click(setup, at::saveAndCloseEmployee[0], at::saveAndCloseEmployee[1]);
    return ScreenWindows::gone("Employee Setup") ? std::string() : "Employee Setup stays open";
}

std::string ShopSetupOnScreen::floorTables(const std::vector<std::pair<std::string, int>>& tables) {
    press(7, 1);
    const ScreenWindow designer = ScreenWindows::named("Restaurant Floor Layout Designer");
    if (designer.id.empty()) return "no Restaurant Floor Layout Designer";
    for (const auto& [name, column] : tables) {
        // A press on an empty cell asks for the table to put there.
        ScreenWindows::click(designer, at::firstCell[0] + column * at::cellStep, at::firstCell[1]);
        const ScreenWindow table = ScreenWindows::named("Floor Layout Item");
        if (table.id.empty() || !ScreenWindows::focused(table)) return "no table dialog for " + name;
        // The name has the focus.
        ScreenWindows::type(name);
        ScreenWindows::click(table, at::actionName[0], at::actionName[1]);
        ScreenWindows::type("Table");
        ScreenWindows::click(table, at::moreColumns[0], at::moreColumns[1]);
        ScreenWindows::click(table, at::moreRows[0], at::moreRows[1]);
        ScreenWindows::click(table, at::tableOk[0], at::tableOk[1]);
        if (!ScreenWindows::closed(table)) return "the dialog of table " + name + " stays open";
    }
    ScreenWindows::click(designer, at::closeDesigner[0], at::closeDesigner[1]);
    return ScreenWindows::gone("Restaurant Floor Layout Designer") ? std::string() : "the designer stays open";
}

std::string ShopSetupOnScreen::addFuelRecord(int row, const std::string& listTitle, const std::string& dialogTitle,
                                             const std::function<std::string(const ScreenWindow&)>& fill) {
    press(7, row);
    const ScreenWindow list = ScreenWindows::named(listTitle);
    if (list.id.empty()) return "no " + listTitle;
    const ScreenWindow dialog = ScreenWindows::opens([&] { ScreenWindows::click(list, at::addFuelRecord[0], at::addFuelRecord[1]); });
    if (dialog.name != dialogTitle) return "no " + dialogTitle;
    if (std::string failed = fill(dialog); !failed.empty()) return failed;
    if (!ScreenWindows::gone(dialogTitle)) return dialogTitle + " stays open";
    if (!waitFor([&] { return screen.pixel(list, at::firstFuelRow[0], at::firstFuelRow[1]) == highlight; }, 20))
        return listTitle + " does not list the new row";
    ScreenWindows::click(list, at::closeFuelList[0], at::closeFuelList[1]);
    return ScreenWindows::gone(listTitle) ? std::string() : listTitle + " stays open";
}

std::string ShopSetupOnScreen::unleadedFuelType(const std::string& name) {
    return addFuelRecord(1, "Fuel Types Setup", "Fuel Type", [&](const ScreenWindow& grade) {
        // The name has the focus.
        ScreenWindows::type(name);
        if (std::string failed = choose(grade, at::fuelCategoryList, at::unleadedItem); !failed.empty()) return failed;
        ScreenWindows::click(grade, at::fuelTypeOk[0], at::fuelTypeOk[1]);
        return std::string();
    });
}

std::string ShopSetupOnScreen::fuelTank(const std::string& tankNo) {
    return addFuelRecord(3, "Fuel Tanks Setup", "Fuel Tank", [&](const ScreenWindow& tank) {
        // The tank number has the focus.
        ScreenWindows::type(tankNo);
        if (std::string failed = choose(tank, at::tankFuelTypeList, at::firstTankFuelType); !failed.empty())
            return failed;
        ScreenWindows::click(tank, at::fuelTankOk[0], at::fuelTankOk[1]);
        return std::string();
    });
}

std::string ShopSetupOnScreen::importFile(const std::pair<int, int>& typeItem, const std::string& name,
                                          const std::string& content,
                                          const std::vector<std::pair<int, int>>& mapping) {
    std::filesystem::create_directories(files);
    const std::filesystem::path file = files / name;
    std::ofstream(file) << content;
    press(7, 17);
    const ScreenWindow import = ScreenWindows::named("Data Import");
    if (import.id.empty()) return "no Data Import";
    const int item[] = {typeItem.first, typeItem.second};
    if (std::string failed = choose(import, at::typeList, item); !failed.empty()) return failed;
    ScreenWindows::click(import, at::selectTextFile[0], at::selectTextFile[1]);
    const ScreenWindow browse = ScreenWindows::named("Browse");
    if (browse.id.empty()) return "no Browse";
    if (!ScreenWindows::focused(browse)) return "Browse does not take the keyboard";
    ScreenWindows::click(browse, at::fileName[0], at::fileName[1]);
    ScreenWindows::type(file.string(), quickTyping);
    ScreenWindows::click(browse, at::browseOk[0], at::browseOk[1]);
    if (!ScreenWindows::gone("Browse")) return "Browse stays open";
    for (const auto& [row, column] : mapping) {
        ScreenWindows::click(import, at::sourceColumn, at::firstMappingRow + (row - 1) * at::mappingRowStep);
        ScreenWindows::type(std::to_string(column), quickTyping);
    }
    // The products' preview asks first whether to go on; the others show at once. "Import Now" asks
    // again and sums up.
    ScreenWindows::click(import, at::preview[0], at::preview[1]);
    auto previewShown = [&] { return screen.pixel(import, at::importNowFace[0], at::importNowFace[1]) == buttonFace; };
    ScreenWindow asked;
    if (!waitFor([&] { return !(asked = ScreenWindows::named("Confirm Import", 0)).id.empty() || previewShown(); }))
        return "no preview of " + name;
    if (!asked.id.empty()) {
        if (!ScreenWindows::focused(asked)) return "the question before the preview of " + name + " has no keyboard";
        ScreenWindows::key("Return");
    }
    if (!waitFor(previewShown)) return "no preview of " + name;
    const ScreenWindow confirm = ScreenWindows::opens([&] { ScreenWindows::click(import, at::importNow[0], at::importNow[1]); });
    if (confirm.name != "Confirm Import") return "no question before the import";
    const ScreenWindow summary = ScreenWindows::opens([] { ScreenWindows::key("Return"); });
    if (summary.name != "Import Finished") return "no summary of the import";
    ScreenWindows::key("Return");
    // A row left out would keep the dialog open with it.
    return ScreenWindows::gone("Data Import") ? std::string() : "a row of " + name + " was not imported";
}

std::string ShopSetupOnScreen::category(const std::string& name) {
    ScreenWindows::click(frame, at::inventoryMenu[0], at::inventoryMenu[1]);
    ScreenWindows::click(frame, at::productSetupEntry[0], at::productSetupEntry[1]);
    // A restaurant's products are its menu's items.
    const std::string title = frameTitle == "VelRestaurant" ? "Item Setup" : "Product Setup";
    const ScreenWindow editor = ScreenWindows::named(title);
    if (editor.id.empty()) return "no " + title + " from the Inventory menu";
    ScreenWindows::click(editor, at::addCategoryFromBottom[0], editor.height - at::addCategoryFromBottom[1]);
    const ScreenWindow categories = ScreenWindows::named("Category Setup");
    if (categories.id.empty()) return "no Category Setup";
    if (!ScreenWindows::focused(categories)) return "Category Setup does not take the keyboard";
    // The name has the focus.
    ScreenWindows::type(name);
    // A restaurant's categories have their button colours too: two rows of 25 pixels more.
    const int colours = frameTitle == "VelRestaurant" ? 50 : 0;
    ScreenWindows::click(categories, at::saveCategory[0], at::saveCategory[1] + colours);
    if (!ScreenWindows::gone("Category Setup")) return "Category Setup stays open";
    ScreenWindows::key("Escape");
    return ScreenWindows::gone(title) ? std::string() : title + " stays open";
}

std::string ShopSetupOnScreen::importProducts(const std::vector<Product>& products) {
    for (const Product& p : products) {
        if (std::find(categories.begin(), categories.end(), p.category) != categories.end()) continue;
        if (std::string failed = category(p.category); !failed.empty()) return failed;
        categories.push_back(p.category);
    }
    std::string content;
    bool serialized = false;
    for (const Product& p : products) {
        content += p.importedId + "|" + p.sku + "|" + p.name + "|" + p.category + "|" + p.price + "|" +
                   (p.serialized ? "Y" : "N") + "\n";
        serialized = serialized || p.serialized;
    }
    // PRODUCT ID, SKU, CATEGORY, PRODUCT NAME and PRICE are the mapping's rows 1, 2, 6, 9 and 15, IS
    // SERIALIZED its row 3.
    std::vector<std::pair<int, int>> mapping{{1, 1}, {2, 2}, {6, 4}, {9, 3}, {15, 5}};
    if (serialized) mapping.push_back({3, 6});
    return importFile(at::productsType, "products.txt", content, mapping);
}

std::string ShopSetupOnScreen::importCustomers(const std::vector<Customer>& customers) {
    std::string content;
    for (const Customer& c : customers) content += c.firstName + "|" + c.lastName + "||||" + c.telephone + "\n";
    // FIRST NAME, LAST NAME, MIDDLE NAME, ADDRESS LINE 1 and 2 (each one must be mapped, the last three
    // to empty columns here) and TELEPHONE are the mapping's rows 2 to 6 and 9.
    return importFile(at::customersType, "customers.txt", content, {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {9, 6}});
}

std::string ShopSetupOnScreen::importProductParts(const std::vector<ProductPart>& parts) {
    std::string content;
    for (const ProductPart& p : parts) content += p.importedProductId + "|" + p.serialNumber + "|Y\n";
    // PRODUCT ID, SERIAL NUMBER and AVAILABLE are the mapping's rows 1 to 3.
    return importFile(at::productPartsType, "parts.txt", content, {{1, 1}, {2, 2}, {3, 3}});
}

std::string ShopSetupOnScreen::importSuppliers(const std::vector<std::string>& names) {
    std::string content;
    for (const std::string& name : names) content += name + "||\n";
    // SUPPLIER NAME and ADDRESS LINE 1 and 2 (each one must be mapped, the addresses to empty columns
    // here) are the mapping's rows 1, 3 and 4.
    return importFile(at::suppliersType, "suppliers.txt", content, {{1, 1}, {3, 2}, {4, 3}});
}

} // namespace corvanta::test
