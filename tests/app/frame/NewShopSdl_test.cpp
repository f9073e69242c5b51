// A new shop sets itself up from the administration card and sells, on the real program: corvanta in
// the retail edition on fresh data under an X server of the test's own (Xvfb), with and without a
// window manager, driven by xdotool. QWOLT logs in and opens "System Administration": the card shows
// its grid of buttons. "Tax Rate(s) Setup" gets a rate of 8.25, "Payment Methods" a cash method,
// "Employees" > "Setup" the employee Nora with a user name and a password; "Inventory" > "Product
// Setup" of the menu bar two categories; "Import Data" brings in three products from a pipe file that
// names their categories in capitals (one repeats a SKU: the summary keeps the dialog open with that
// row) and then two customers, mapped by typing the source column numbers into the mapping grid.
// "Exit Administration" shows the main card again. Nora logs in after a logout; "System
// Administration" tells her she is not authorized; she sells an imported product to an imported
// customer for cash. Nothing is written into the database but through the screens; the database then
// holds the rate, the method, the employee, the imported rows, the settled order with its line and its
// payment, and the stock less the unit sold.
//
// The same script runs on both engines: the SQLite file of the first start, and a fresh database on
// the MariaDB server of the run that the station's settings file names, whose tables the first start
// builds.
//
// Points are clicked relative to the window they belong to. The administration card's buttons stretch
// with the frame; their centres come from the frame's client size as the card's grid divides it.
#include "ProgramWindows.h"

namespace {

using namespace frametest;

constexpr Rgb buttonFace{240, 240, 240};

// Points of the windows, relative to each window's own top-left corner.
namespace at {
// The frame: the toolbar's first entry and the retail home panel (below the menu bar's strip).
constexpr int systemAdministration[] = {110, 50};
constexpr int logout[] = {440, 50};
constexpr int checkout[] = {185, 350};
// "Tax Rate Setup": its first rate has the focus.
constexpr int saveTaxRates[] = {353, 34};
// "Payment Method Setup": its name has the focus.
constexpr int paymentTypeList[] = {561, 66};
constexpr int cashType[] = {246, 93};
constexpr int addPaymentMethod[] = {678, 65};
constexpr int closePaymentMethods[] = {729, 511};
// The employees menu, from the button's lower-left corner.
constexpr int setupEntry[] = {45, 12};
// "Employee Setup".
constexpr int firstName[] = {370, 75};
constexpr int lastName[] = {370, 127};
constexpr int userName[] = {287, 413};
constexpr int password[] = {287, 439};
constexpr int saveAndCloseEmployee[] = {370, 632};
// "Data Import": the type list's button and two of its items, the file button, the mapping grid's
// "Source Column#" cells (row 1 and the step to the next), the preview, the commit.
constexpr int typeList[] = {665, 35};
constexpr int customersType[] = {290, 84};
constexpr int productsType[] = {286, 150};
constexpr int selectTextFile[] = {826, 33};
constexpr int sourceColumn = 538;
constexpr int firstMappingRow = 155;
constexpr int mappingRowStep = 20;
constexpr int preview[] = {750, 610};
constexpr int importNow[] = {676, 610};
constexpr int cancelCommit[] = {877, 610};
// The menu bar's "Inventory" > "Product Setup"; the product editor's "Add category" (from the editor's
// bottom edge, which stops where the screen does) and the save of "Category Setup".
constexpr int inventoryMenu[] = {30, 9};
constexpr int productSetupEntry[] = {66, 31};
constexpr int addCategoryFromBottom[] = {105, 178};
constexpr int saveCategory[] = {356, 106};
// "Browse".
constexpr int fileName[] = {346, 484};
constexpr int browseOk[] = {622, 482};
// The sale screen (its lower part from its bottom edge, which stops where the screen does), the
// customer picker and the payment dialog.
constexpr int existingCustomerFromBottom[] = {137, 114};
constexpr int selectCustomer[] = {825, 362};
constexpr int skuField[] = {136, 96};
constexpr int addPayment[] = {1226, 33};
constexpr int paymentAmount[] = {278, 85};
constexpr int savePayment[] = {278, 251};
constexpr int saveAndCloseOrderFromBottom[] = {1048, 38};
} // namespace at

class NewShopOnXTest : public StationOnXTest {
protected:
    // The centre of the administration card's button in grid column 1, 3, ..., 9 and row 1, 3, ...,
    // 19: the card stands below the menu bar's 20-pixel strip; 25-pixel margins and 10-pixel gaps
    // between five shared columns, an 80-pixel title row, 5-pixel gaps between eleven shared rows (the
    // last one empty), a pixel between every two cells.
    struct Box {
        int left, top, width, height;
        int x() const { return left + width / 2; }
        int y() const { return top + height / 2; }
    };
    static Box button(const Window& frame, int column, int row) {
        const double width = (frame.width - 50 - 40 - 12) / 5.0;
        const double height = (frame.height - 20 - 80 - 45 - 20) / 11.0;
        const int k = (column - 1) / 2, r = (row - 1) / 2;
        return Box{static_cast<int>(27 + k * (width + 12)), static_cast<int>(20 + 82 + r * (height + 7)),
                   static_cast<int>(width), static_cast<int>(height)};
    }
    void press(const Window& frame, int column, int row) {
        const Box b = button(frame, column, row);
        click(frame, b.x(), b.y());
    }
    // The card shows: "Exit Administration" has its face where the dashboard has none.
    bool administrationShown(const Window& frame) {
        const Box exit = button(frame, 9, 19);
        return pixel(frame, exit.x() - 70, exit.y() - 15) == buttonFace;
    }

    // In the open "Data Import": the type, the file typed into "Browse", and the source columns
    // typed into the mapping rows (row of the grid's first page, 1 for the first, and the number).
    void importFile(const Window& import, const int (&typeItem)[2], const std::filesystem::path& file,
                    std::initializer_list<std::pair<int, int>> mapping) {
        choose(import, at::typeList[0], at::typeList[1], typeItem[0], typeItem[1]);
        click(import, at::selectTextFile[0], at::selectTextFile[1]);
        const Window browse = ready("Browse");
        ASSERT_FALSE(browse.id.empty());
        click(browse, at::fileName[0], at::fileName[1]);
        type(file.string());
        click(browse, at::browseOk[0], at::browseOk[1]);
        ASSERT_TRUE(gone("Browse"));
        for (const auto& [row, column] : mapping) {
            click(import, at::sourceColumn, at::firstMappingRow + (row - 1) * at::mappingRowStep);
            type(std::to_string(column));
        }
        click(import, at::preview[0], at::preview[1]);
    }
    // "Inventory" > "Product Setup": the categories of stock by their names, then the editor closed.
    void addCategories(const Window& frame, std::initializer_list<const char*> names) {
        choose(frame, at::inventoryMenu[0], at::inventoryMenu[1], at::productSetupEntry[0], at::productSetupEntry[1]);
        const Window editor = ready("Product Setup");
        ASSERT_FALSE(editor.id.empty()) << "Product Setup from the Inventory menu";
        for (const char* name : names) {
            const Window categories = opens([&] {
                click(editor, at::addCategoryFromBottom[0], editor.height - at::addCategoryFromBottom[1]);
            });
            ASSERT_EQ(categories.name, "Category Setup");
            type(name);
            click(categories, at::saveCategory[0], at::saveCategory[1]);
            ASSERT_TRUE(gone("Category Setup"));
        }
        key("Escape");
        ASSERT_TRUE(gone("Product Setup"));
    }
    // "Import Now", confirmed; the summary box once it has the keyboard.
    Window commit(const Window& import) {
        if (opens([&] { click(import, at::importNow[0], at::importNow[1]); }).name != "Confirm Import") return Window{};
        const Window summary = opens([] { key("Return"); });
        return summary.name == "Import Finished" ? summary : Window{};
    }

    // The login card's user name and password, typed over what they hold; Enter logs in. The form
    // stands in the middle of the card below the strip.
    void logIn(const Window& frame, const std::string& user, const std::string& secret) {
        const int middle = (20 + frame.height) / 2;
        click(frame, frame.width / 2, middle - 220);
        key("End");
        key("shift+Home");
        key("Delete");
        type(user);
        click(frame, frame.width / 2, middle - 158);
        type(secret);
        key("Return");
    }
};

TEST_P(NewShopOnXTest, ANewShopSetsItselfUpFromTheAdministrationCardAndSells) {
    const auto files = home.root() / "files";
    std::filesystem::create_directories(files);
    std::ofstream(files / "products.txt") << "P100|TEA-1|Green Tea|TEA|3.50\n"
                                             "P101|MUG-1|Coffee Mug|KITCHEN|7.25\n"
                                             "P102|TEA-1|Black Tea|TEA|3.75\n";
    std::ofstream(files / "customers.txt") << "Ada|Lovelace|M|1 Main St|Town|555-0101\n"
                                              "Grace|Hopper|B|2 Side St|City|555-0102\n";

    corvanta::test::CorvantaProgram corvanta(CORVANTA_PROGRAM, xvfb.display, home.root(),
                                             {"CORVANTA_EDITION=VelRetail", "CUPS_SERVER=127.0.0.1:9"});
    ASSERT_TRUE(corvanta.started());
    Window frame = named("VelRetail", 60);
    ASSERT_FALSE(frame.id.empty()) << output();
    ASSERT_TRUE(waitFor([&] { return pixel(frame, 6, 384) == Rgb{255, 255, 255}; })) << output();
    ASSERT_TRUE(focused(frame));
    // The warning that nothing is set up yet; Enter takes it away.
    ASSERT_FALSE(opens([] {
                     type("QWOLT");
                     key("Return");
                 }).id.empty())
        << output();
    key("Return");
    ASSERT_TRUE(waitFor([&] { return pixel(frame, 6, 384) != Rgb{255, 255, 255}; })) << "the main card";
    frame = named("VelRetail");
    EXPECT_FALSE(administrationShown(frame));

    click(frame, at::systemAdministration[0], at::systemAdministration[1]);
    ASSERT_TRUE(waitFor([&] { return administrationShown(frame); })) << "the administration card";

    // A tax rate.
    const Window taxes = opens([&] { press(frame, 1, 5); });
    ASSERT_EQ(taxes.name, "Tax Rate Setup");
    type("8.25");
    click(taxes, at::saveTaxRates[0], at::saveTaxRates[1]);
    ASSERT_TRUE(gone("Tax Rate Setup"));

    // A cash payment method.
    const Window methods = opens([&] { press(frame, 1, 13); });
    ASSERT_EQ(methods.name, "Payment Method Setup");
    type("Cash");
    choose(methods, at::paymentTypeList[0], at::paymentTypeList[1], at::cashType[0], at::cashType[1]);
    click(methods, at::addPaymentMethod[0], at::addPaymentMethod[1]);
    EXPECT_TRUE(waitFor([&] { return rows(u"SELECT Name, PaymentType FROM PaymentMethod") ==
                                     std::vector<std::string>{"Cash|Cash"}; }));
    click(methods, at::closePaymentMethods[0], at::closePaymentMethods[1]);
    ASSERT_TRUE(gone("Payment Method Setup"));

    // An employee with a user name and a password, from the employees menu.
    const Box employees = button(frame, 3, 7);
    choose(frame, employees.x(), employees.y(), employees.left + at::setupEntry[0],
           employees.top + employees.height + at::setupEntry[1]);
    const Window employee = ready("Employee Setup");
    ASSERT_FALSE(employee.id.empty()) << "the employees menu's Setup";
    for (const auto& [field, text] : {std::pair{at::firstName, "Nora"}, std::pair{at::lastName, "Quinn"},
                                      std::pair{at::userName, "nora"}, std::pair{at::password, "Tulip7"}}) {
        click(employee, field[0], field[1]);
        type(text);
    }
    click(employee, at::saveAndCloseEmployee[0], at::saveAndCloseEmployee[1]);
    ASSERT_TRUE(gone("Employee Setup")) << output();

    // The products' categories, which the file names by their names in capitals.
    addCategories(frame, {"Tea", "Kitchen"});
    // The products: the third repeats the first one's SKU and stays behind in the preview.
    press(frame, 7, 17);
    const Window import = ready("Data Import");
    ASSERT_FALSE(import.id.empty());
    importFile(import, at::productsType, files / "products.txt", {{1, 1}, {2, 2}, {6, 4}, {9, 3}, {15, 5}});
    const Window question = named("Confirm Import");
    ASSERT_FALSE(question.id.empty()) << "Are you sure you want to import the selected file?";
    ASSERT_TRUE(focused(question));
    key("Return");
    const Window skipped = commit(import);
    ASSERT_FALSE(skipped.id.empty()) << "the summary";
    key("Return");
    EXPECT_EQ(rows(u"SELECT p.ImportedProductID, p.Sku, p.Name, c.Name, p.Price FROM Product p JOIN Category c ON "
                   u"c.keluid = p.CategoryID ORDER BY p.NativeID"),
              (std::vector<std::string>{"P100|TEA-1|Green Tea|Tea|3.5", "P101|MUG-1|Coffee Mug|Kitchen|7.25"}));
    EXPECT_FALSE(named("Data Import", 5).id.empty()) << "a skipped row keeps the dialog open";

    // Back to the file panel for the customers; every row is saved and the dialog closes.
    click(import, at::cancelCommit[0], at::cancelCommit[1]);
    importFile(import, at::customersType, files / "customers.txt", {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {9, 6}});
    const Window saved = commit(import);
    ASSERT_FALSE(saved.id.empty()) << "the summary";
    EXPECT_LT(saved.width, skipped.width) << "no skipped row to name";
    key("Return");
    ASSERT_TRUE(gone("Data Import"));
    EXPECT_EQ(rows(u"SELECT FirstName, LastName, MiddleName, AddressLine1, Telephone FROM Customer ORDER BY NativeID"),
              (std::vector<std::string>{"Ada|Lovelace|M|1 Main St|555-0101", "Grace|Hopper|B|2 Side St|555-0102"}));

    // "Exit Administration" leads back to the main card.
    press(frame, 9, 19);
    ASSERT_TRUE(waitFor([&] { return !administrationShown(frame); })) << "the main card";
    EXPECT_EQ(rows(u"SELECT Tax1Rate FROM TaxRate"), std::vector<std::string>{"8.25"});

    // Nora logs in: no administration for her, but a sale of a product and to a customer imported.
    click(frame, at::logout[0], at::logout[1]);
    ASSERT_TRUE(waitFor([&] { return pixel(frame, 6, 384) == Rgb{255, 255, 255}; })) << "the login card";
    logIn(frame, "nora", "Tulip7");
    ASSERT_TRUE(waitFor([&] { return pixel(frame, 6, 384) != Rgb{255, 255, 255}; })) << "Nora's main card";
    ASSERT_EQ(opens([&] { click(frame, at::systemAdministration[0], at::systemAdministration[1]); }).name,
              "Not Authorized");
    key("Return");
    EXPECT_FALSE(administrationShown(frame));

    click(frame, at::checkout[0], at::checkout[1]);
    const Window sale = ready("New Order");
    ASSERT_FALSE(sale.id.empty()) << output();
    click(sale, at::existingCustomerFromBottom[0], sale.height - at::existingCustomerFromBottom[1]);
    const Window customers = ready("Customer Selection");
    ASSERT_FALSE(customers.id.empty());
    click(customers, at::selectCustomer[0], at::selectCustomer[1]);
    ASSERT_TRUE(gone("Customer Selection"));
    click(sale, at::skuField[0], at::skuField[1]);
    type("TEA-1");
    key("Return");
    key("Return");
    const Window payment = opens([&] { click(sale, at::addPayment[0], at::addPayment[1]); });
    ASSERT_EQ(payment.name, "Payment");
    key("Down"); // the first method: Cash
    click(payment, at::paymentAmount[0], at::paymentAmount[1]);
    type("3.79"); // 3.50 and 8.25 % tax
    click(payment, at::savePayment[0], at::savePayment[1]);
    ASSERT_TRUE(gone("Payment"));
    // "Print receipt now?": No.
    ASSERT_FALSE(opens([&] {
                     click(sale, at::saveAndCloseOrderFromBottom[0], sale.height - at::saveAndCloseOrderFromBottom[1]);
                 }).id.empty());
    key("Tab");
    key("Return");
    ASSERT_TRUE(gone("New Order"));
    EXPECT_TRUE(waitFor([&] {
        return rows(u"SELECT o.NativeID, o.OrderStatus, c.FirstName, e.UserName, o.OrderTotal FROM OrderHeader o "
                    u"JOIN Customer c ON c.keluid = o.CustomerID JOIN Employee e ON e.keluid = o.EmployeeID") ==
               std::vector<std::string>{"1|Settled|Ada|nora|3.79"};
    })) << output();
    EXPECT_EQ(rows(u"SELECT p.ImportedProductID, d.OrderQuantity FROM OrderDetail d JOIN Product p ON p.keluid = "
                   u"d.ProductID"),
              std::vector<std::string>{"P100|1"});
    EXPECT_EQ(rows(u"SELECT o.NativeID, p.PaymentMethodName, p.PaymentAmount FROM OrderPayment p JOIN OrderHeader o "
                   u"ON o.keluid = p.OrderID"),
              std::vector<std::string>{"1|Cash|3.79"});
    EXPECT_EQ(rows(u"SELECT ImportedProductID, CurrentInventory FROM Product ORDER BY NativeID"),
              (std::vector<std::string>{"P100|-1", "P101|0"}));
    corvanta.stop();
}

INSTANTIATE_TEST_SUITE_P(SQLite, NewShopOnXTest, stations(Engine::sqlite), stationName);
INSTANTIATE_TEST_SUITE_P(MariaDB, NewShopOnXTest, stations(Engine::mariaDb), stationName);

} // namespace
