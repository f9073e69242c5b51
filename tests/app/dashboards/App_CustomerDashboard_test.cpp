// The customer dashboard: the toolbar of each edition and the restaurant's kitchen entries after each
// login, the home panel placed and the one listener that hears the selection, the setup check after
// login, the theme chooser's file, and the customer screen of no edition (its search over a real
// Customer table, the selection and the customer box).
#include "DashboardTest.h"

#include <fstream>
#include <sstream>

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/CustomerChangeListener.h"
#include "compat/win32/SurfaceDC.h"
#include "support/StatementTrace.h"

using namespace dashboardtest;

namespace {

// The toolbar as "id" for buttons and "id[item,item]" for drop-downs, in order.
std::vector<std::string> toolbarEntries(const kelToolBar& toolbar) {
    std::vector<std::string> out;
    for (const auto& entry : toolbar.getEntries()) {
        // Entries of other kinds, such as the gaps and separators, are passed over. A test that
        // has to see those too counts getEntries() itself.
        if (entry.kind != kelToolBar::KindButton && entry.kind != kelToolBar::KindDropDown) continue;
        std::string text = std::to_string(entry.commandId);
        if (entry.kind == kelToolBar::KindDropDown) {
            text += "[";
            // The comma goes before each item but the first, so a drop-down 880 with the items
            // 1004 and 1005 becomes "880[1004,1005]" and one without items would become "880[]".
            for (size_t i = 0; i < entry.items.size(); ++i)
                text += (i ? "," : "") + std::to_string(entry.items[i].itemId);
            text += "]";
        }
        out.push_back(text);
    }
    return out;
}

// Whole strings are compared: "1001" does not count an item inside a drop-down, and a drop-down is
// found only with its item list written out, as "880[1004,1005]". The cast gives the int that the
// tests compare with.
int countOf(const std::vector<std::string>& entries, const std::string& id) {
    return static_cast<int>(std::count(entries.begin(), entries.end(), id));
}

// Keeps each call as "key|text|walkIn", so that one comparison of the vector checks the number of
// calls, their order and their arguments. The walk-in customer, told with an empty text, reads
// "99999999||1".
class RecordingListener : public CustomerChangeListener {
public:
    void CustomerChanged(const kelString key, const kelString text, int32_t walkIn) override {
        calls.push_back(u8(key) + "|" + u8(text) + "|" + std::to_string(walkIn));
    }
    std::vector<std::string> calls;
};

class CustomerDashboardTest : public DashboardTest {
protected:
    // The lines of the customer box, empty lines left out.
    static std::vector<std::string> boxLines(const kelTextGrid& box) {
        std::vector<std::string> lines;
        for (int32_t row = 0; row < box.getRowCount(); ++row) {
            const kelTextGridCell* cell = box.getCell(row, 0);
            // A cell that was never set comes as null and counts as an empty line, so a customer
            // without address and telephone yields the name line alone.
            if (cell != nullptr && !cell->text.isEmpty()) lines.push_back(u8(cell->text));
        }
        return lines;
    }
    // The last names the search table shows, sorted.
    static std::vector<std::string> resultNames(kelTable& table) {
        std::vector<std::string> names;
        for (int64_t row = 0; row < table.getRowCount(); ++row) {
            kelString name;
            table.getCellValue(row, u"LastName", name);
            names.push_back(u8(name));
        }
        // Sorted here, so that the tests state which customers are shown and not in which order
        // the table lists them. Expected lists must be written in this order, as {"Byron",
        // "Lovelace"}.
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

// Walks through the editions, the empty one standing for the plain customer screen. For each it
// checks the toolbar straight after construction, then the home area once the dashboard is shown,
// and last the listener. The rental edition alone has 9001 between its buttons, and the last three
// cases have no drop-downs.
TEST_F(CustomerDashboardTest, EachEditionHasItsToolbarAndOnlyItsPanelHearsTheSelection) {
    struct Case {
        const char16_t* edition;
        std::vector<std::string> entries;
        const char* panel; // the home area's one child, "" for the customer screen
    };
    const std::vector<std::string> staffed = {"1001", "1002", "1003", "880[1004,1005]", "890[1006,1007]"};
    const Case cases[] = {
        {u"VelJewelry", staffed, "jewelry"},
        {u"VelRetail", staffed, "retail"},
        {u"VelCellular", staffed, "cellphone"},
        {u"VelSalon", staffed, "salon"},
        {u"VelRestaurant", staffed, "restaurant"},
        {u"VelRental", {"1001", "1002", "9001", "1003", "880[1004,1005]", "890[1006,1007]"}, "titleRental"},
        {u"VelGasStation", {"1001", "1002", "1003"}, "gas"},
        {u"VelWholesale", {"1001", "1002", "1003"}, "wholesale"},
        {u"", {"1001", "1002", "1003"}, ""},
    };
    for (const Case& c : cases) {
        // The edition has to be set before the dashboard is constructed, since the toolbar is
        // compared without any further call. Each pass therefore makes a dashboard of its own.
        GetSoftware()->SetEdition(c.edition);
        App_CustomerDashboard dashboard;
        EXPECT_EQ(toolbarEntries(dashboard.toolbar), c.entries) << u8(c.edition);
        // No home panel is built before the dashboard is shown; then the edition's alone, placed.
        auto built = [&dashboard] {
            const std::pair<const char*, bool> panels[] = {
                {"jewelry", dashboard.jewelryPanel.isBuilt()},         {"retail", dashboard.retailPanel.isBuilt()},
                {"cellphone", dashboard.cellphonePanel.isBuilt()},     {"salon", dashboard.salonPanel.isBuilt()},
                {"restaurant", dashboard.restaurantPanel.isBuilt()},   {"titleRental", dashboard.titleRentalPanel.isBuilt()},
                {"gas", dashboard.gasPanel.isBuilt()},                 {"wholesale", dashboard.wholesalePanel.isBuilt()}};
            std::string names;
            // The names of all built panels are joined, so a second panel built by mistake shows
            // up too: "jewelryretail" is not equal to "jewelry".
            for (const auto& [name, made] : panels) names += made ? name : "";
            return names;
        };
        EXPECT_EQ(built(), "") << u8(c.edition);
        // Shown twice on purpose: the second call must neither build another panel nor place the
        // first one again, which would make the text collected below "jewelryjewelry".
        dashboard.setShown(1);
        dashboard.setShown(1);
        EXPECT_EQ(built(), c.panel) << u8(c.edition);
        const auto& children = dashboard.GetHomeArea().getChildren();
        std::string placed;
        for (kelComponent* child : children) {
            // The name is tested before get() is called, so get() is reached only for the
            // edition's own panel, which the check above has found built. The other panels are
            // left untouched.
            if (std::string(c.panel) == "jewelry" && child == &dashboard.jewelryPanel.get()) placed += "jewelry";
            if (std::string(c.panel) == "retail" && child == &dashboard.retailPanel.get()) placed += "retail";
            if (std::string(c.panel) == "cellphone" && child == &dashboard.cellphonePanel.get()) placed += "cellphone";
            if (std::string(c.panel) == "salon" && child == &dashboard.salonPanel.get()) placed += "salon";
            if (std::string(c.panel) == "restaurant" && child == &dashboard.restaurantPanel.get()) placed += "restaurant";
            if (std::string(c.panel) == "titleRental" && child == &dashboard.titleRentalPanel.get()) placed += "titleRental";
            if (std::string(c.panel) == "gas" && child == &dashboard.gasPanel.get()) placed += "gas";
            if (std::string(c.panel) == "wholesale" && child == &dashboard.wholesalePanel.get()) placed += "wholesale";
        }
        EXPECT_EQ(placed, c.panel) << u8(c.edition) << ", placed once";
        // The search table belongs to the home area only where no panel takes its place, that is
        // in the last case with its empty panel name.
        const bool searchShown =
            std::find(children.begin(), children.end(), &dashboard.resultTable) != children.end();
        EXPECT_EQ(searchShown, std::string(c.panel).empty()) << u8(c.edition);

        // Three panels listen to the selection. For the other editions, and for the customer
        // screen, the expected pointer stays null: the dashboard must then have no listener at
        // all.
        CustomerChangeListener* expected = nullptr;
        if (std::string(c.panel) == "jewelry") expected = &dashboard.jewelryPanel.get();
        if (std::string(c.panel) == "titleRental") expected = &dashboard.titleRentalPanel.get();
        if (std::string(c.panel) == "wholesale") expected = &dashboard.wholesalePanel.get();
        EXPECT_EQ(dashboard.GetCustomerChangeListener(), expected) << u8(c.edition);
    }
}

// One dashboard goes through all the logins, so each check also depends on what the login before
// left in the toolbar. The cook logs in twice to show that the entries are not added again, and
// the clerk follows to show that they are taken away.
TEST_F(CustomerDashboardTest, TheKitchenEntriesFollowTheRightsOfEachLoginAndComeOnce) {
    GetSoftware()->SetEdition(u"VelRestaurant");
    App_CustomerDashboard dashboard;
    struct Login {
        kelString key;
        kelString userName;
        std::vector<kelString> rights;
        // How often each kitchen entry, 1008 and 1009, must be in the toolbar after this login.
        // The last row is let in by its key "0" alone, with no rights listed.
        int expected;
    };
    const Login logins[] = {
        {u"EMP-1", u"cook", {u"ViewOrdersInKitchen"}, 1},
        {u"EMP-1", u"cook", {u"ViewOrdersInKitchen"}, 1},
        {u"EMP-2", u"clerk", {u"ViewOrders"}, 0},
        // The login name says nothing: an employee called as the administrator is not the administrator.
        {u"EMP-3", u"QWOLT", {}, 0},
        {u"EMP-4", u"manager", {u"IsAdministrator"}, 1},
        {u"0", u"QWOLT", {}, 1},
    };
    for (const Login& login : logins) {
        logIn(login.key, login.userName, login.rights);
        dashboard.CheckSetupAfterLogin();
        const std::vector<std::string> entries = toolbarEntries(dashboard.toolbar);
        EXPECT_EQ(countOf(entries, "1008"), login.expected) << u8(login.key);
        EXPECT_EQ(countOf(entries, "1009"), login.expected) << u8(login.key);
        EXPECT_EQ(countOf(entries, "1001"), 1);
        EXPECT_EQ(countOf(entries, "880[1004,1005]"), 1);
        // The raw count includes the entries that toolbarEntries() leaves out. With the kitchen
        // there are four more, 17 against 13: the two buttons and two further entries. Were any of
        // them added again at the second login or left behind for the clerk, this number would be
        // off.
        EXPECT_EQ(dashboard.toolbar.getEntries().size(), login.expected ? 17u : 13u)
            << "the gaps and separators come once too";
    }
}

// Starts with nothing set up, then saves one thing after the other and looks at the text again.
// MissingSetupText() is asked directly for the bare list, while CheckSetupAfterLogin() is judged
// by the message box that wraps it.
TEST_F(CustomerDashboardTest, TheSetupCheckListsWhatIsMissingInOrder) {
    GetSoftware()->SetEdition(u"VelJewelry");
    App_CustomerDashboard dashboard;
    dashboard.CheckSetupAfterLogin();
    EXPECT_EQ(u8(App_CustomerDashboard::MissingSetupText()), "1) Tax rates\n2) Payment methods\n3) Products\n");
    ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
    EXPECT_EQ(u8(kelString(hl::MessageBoxRecords()[0].title)), "Warning");
    EXPECT_EQ(u8(kelString(hl::MessageBoxRecords()[0].text)),
              "The system has detected you have not setup the following:\n\n1) Tax rates\n2) Payment methods\n3) "
              "Products\n\nThey are set up under System Administration: \"Tax Rate(s) Setup\", \"Payment Methods\" and "
              "\"Product Setup\".");

    kelString error;
    TaxRate tax;
    // One rate above zero is enough for the tax line to go, here the second, with the first zero
    // and the third empty.
    tax.Tax1Rate = u"0";
    tax.Tax2Rate = u"0.01";
    tax.Tax3Rate = u"";
    ASSERT_EQ(tax.Save(error), 1) << u8(error);
    PaymentMethod cash;
    cash.Name = u"Cash";
    cash.PaymentType = u"Cash";
    ASSERT_EQ(cash.Save(error), 1) << u8(error);
    // The numbers count what is missing and are not fixed to an item: products were "3)" in the
    // first list and are "1)" now that the two before them are set up.
    EXPECT_EQ(u8(App_CustomerDashboard::MissingSetupText()), "1) Products\n");

    Product ring;
    ring.Name = u"Gold Ring";
    ring.Sku = u"RING-1";
    ring.CategoryID = u"RINGS";
    ASSERT_EQ(ring.Save(error), 1) << u8(error);
    // The box of the first check is still recorded. Without clearing it, the empty result expected
    // below could not tell an old box from a new one.
    hl::ClearMessageBoxRecords();
    dashboard.CheckSetupAfterLogin();
    EXPECT_EQ(boxes(), "") << "nothing missing, no box";
}

TEST_F(CustomerDashboardTest, ChoosingAThemeRewritesTheThemeFileWholeAndAppliesIt) {
    GetSoftware()->SetEdition(u"VelJewelry");
    const std::string path = (dataFolder / "AppTheme.ini").string();
    // The file begins with a key that the dashboard does not write and without the list of
    // colours. The comparison of the whole text below thus shows that the file is replaced, not
    // edited: "Extra" is gone and "AvailableColors" is there.
    std::ofstream(path) << "[Theme]\r\nDefaultColor=blue\r\nExtra=kept?\r\n";
    App_CustomerDashboard dashboard;
    // The toolbar tells its own spinner by the id passed in. The colour sent under the foreign id
    // differs from the one chosen next, so a missing id check would show at once as taupe.
    dashboard.spinnerChanged(dashboard.toolbar.getId() + 1, u"taupe");
    EXPECT_NE(currentThemeKind(), kelThemeKind::taupe) << "another toolbar's spinner is not ours";
    dashboard.spinnerChanged(dashboard.toolbar.getId(), u"green");
    // Read in binary mode, so that the "\r\n" line ends are compared as they are stored.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "[Theme]\r\nAvailableColors=silver|gold|244,250,210|197,188,142|214,225,199|60,98,143\r\n"
              "DefaultColor=green\r\n");
    EXPECT_EQ(currentThemeKind(), kelThemeKind::green);
    // The repaint mark is up only while a new theme is being painted and must be down again when
    // spinnerChanged() has returned.
    EXPECT_FALSE(isThemeRepaint());
}

// Pixels of the window's surface in the colour.
int pixelsOf(HWND window, uint8_t red, uint8_t green, uint8_t blue) {
    cairo_surface_t* surface = compat::WindowSurface(window);
    // A window without a surface gives -1 and not 0, so it cannot pass for one in which the colour
    // was not found.
    if (surface == nullptr) return -1;
    // Cairo may hold back drawing, and its image data may be read directly only after a flush.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int n = 0;
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            // Rows are stride bytes apart, which can be more than width * 4. A pixel is one 32-bit
            // value with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the top byte
            // is ignored. The colour 179, 216, 216 is found as 0xB3D8D8.
            const auto pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            n += ((pixel >> 16) & 0xff) == red && ((pixel >> 8) & 0xff) == green && (pixel & 0xff) == blue;
        }
    return n;
}

TEST_F(CustomerDashboardTest, AChosenThemeShowsAtOnceInTheOpenWindow) {
    GetSoftware()->SetEdition(u"VelJewelry");
    App_CustomerDashboard dashboard;
    // With -1 as the start value, a step that never ran fails the checks after runHosted().
    int before = -1, after = -1;
    step([&] {
        // The green theme's background, nowhere before it is chosen.
        before = pixelsOf(dashboard.getWindow()->getHandle(), 179, 216, 216);
        dashboard.spinnerChanged(dashboard.toolbar.getId(), u"green");
        // Counted in the same step, right after the call: the window must have been painted by the
        // time spinnerChanged() returns, not at some later turn of the message loop.
        after = pixelsOf(dashboard.getWindow()->getHandle(), 179, 216, 216);
    });
    runHosted(dashboard);
    EXPECT_EQ(before, 0);
    EXPECT_GT(after, 10000) << "the window is painted again in the new theme";
}

TEST_F(CustomerDashboardTest, TheCustomerSearchFiltersOnWhatIsTypedAndWildcardsMatchThemselves) {
    GetSoftware()->SetEdition(u"");
    saveCustomer(u"Ada", u"Lovelace", u"555-0101");
    saveCustomer(u"Ada", u"Byron", u"555-0303");
    saveCustomer(u"Alan", u"Turing", u"555-0202");
    // This customer holds both LIKE wildcards as plain characters. The telephone has "_" where the
    // others have "-", so an unescaped "_" would find all four customers and not just this one.
    saveCustomer(u"Percy", u"100%Gold", u"555_0404");
    App_CustomerDashboard dashboard;
    struct Typing {
        kelTextField* field;
        std::u16string text;
        std::vector<std::string> shown;
    };
    // Each row gives the names shown after its typing, with the earlier fields still filled. A
    // telephone is found by a part inside it ("0202" in "555-0202"), a last name only by its
    // beginning, which is why "%" finds nothing although "100%Gold" contains it.
    const Typing typings[] = {
        {&dashboard.telephoneField, u"0202", {"Turing"}},
        {&dashboard.telephoneField, u"", {"Turing"}},   // emptied: the table keeps its rows
        {&dashboard.firstNameField, u"ad", {"Byron", "Lovelace"}},
        {&dashboard.lastNameField, u"By", {"Byron"}},  // with the first name still typed
        {&dashboard.firstNameField, u"", {"Byron"}},
        {&dashboard.lastNameField, u"L", {"Lovelace"}},
        {&dashboard.lastNameField, u"%", {}},          // no last name begins with "%"
        {&dashboard.lastNameField, u"100%", {"100%Gold"}},
        {&dashboard.lastNameField, u"", {"100%Gold"}},
        {&dashboard.telephoneField, u"_", {"100%Gold"}}, // alone, "_" is no wildcard: only the one that has it
    };
    // Typed keys arrive once the step is done: each step looks at what the one before typed.
    std::vector<std::vector<std::string>> seen;
    for (const Typing& t : typings)
        step([&] {
            // The first step has nothing to look at yet, so the ten typings give nine readings
            // here and the tenth comes from the extra step after the loop. That way seen[i]
            // belongs to typings[i].
            if (&t != &typings[0]) seen.push_back(resultNames(dashboard.resultTable));
            typeInto(*t.field, t.text);
        });
    step([&] { seen.push_back(resultNames(dashboard.resultTable)); });
    runHosted(dashboard);
    // Has to stop the test on a mismatch, because the loop below uses the index of seen for
    // typings as well.
    ASSERT_EQ(seen.size(), std::size(typings));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], typings[i].shown) << "after typing " << i;
}

TEST_F(CustomerDashboardTest, TheSearchShowsItsFirstRowsBeforeItCountsThemAll) {
    GetSoftware()->SetEdition(u"");
    // 200 customers whose last name starts with "Smi", more than the open reads (a page of 50 and one
    // more), among others.
    constexpr int matching = 200;
    // The rows run from i = 1 to 300; those not divisible by 3 become "Smith1", "Smith2", "Smith4"
    // and so on, 200 in all, and the other 100 become "Jones3", "Jones6" and so on. The 1 expected
    // from Execute is its success value, not a number of rows.
    ASSERT_EQ(db().Execute(kelString::fromUtf8(
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO "
                  "Customer(keluid, isactive, FirstName, LastName) SELECT 'c' || i, 'Y', 'F' || i, CASE WHEN i % 3 "
                  "THEN 'Smith' ELSE 'Jones' END || i FROM n")),
              1);
    App_CustomerDashboard dashboard;
    kelTable& table = dashboard.resultTable;
    // What the table showed when each count of its rows started: the last row on its page.
    std::vector<int64_t> shownAtCount;
    corvanta::test::StatementTrace trace(db().GetNativeHandle());
    trace.onEach([&](const std::string& sql) {
        if (sql.find("count(") != std::string::npos) shownAtCount.push_back(table.getLastVisibleRow());
    });
    step([&] {
        // Drops what was traced before the search, so that the counts below cover its statements
        // alone.
        trace.clear();
        // The text is set and the change reported by hand, since typed keys would arrive only
        // after this step. So the search runs inside dataChanged(), and the checks that follow see
        // the table before the later count can start.
        dashboard.lastNameField.setText(u"Smi");
        ChangeEvent typed;
        typed.setSourceId(dashboard.lastNameField.getId());
        dashboard.dataChanged(typed);
        ASSERT_GT(table.getPageSize(), 0) << "the table was painted";
        EXPECT_EQ(table.getLastVisibleRow(), table.getPageSize() - 1) << "a full page of rows";
        EXPECT_EQ(trace.countHolding("count("), 0u) << "nothing counted before the first page showed";
        // The first read fetched 51 rows, a page of 50 and one more. Until the count has run, that
        // is the number of rows the table knows of, not the 200 that match.
        EXPECT_EQ(table.getRowsFound(), 51);
        EXPECT_EQ(trace.countHolding("LIMIT 51 OFFSET 0"), 1u) << "one read of the first page and one more";
        kelString name;
        table.getCellValue(0, u"LastName", name);
        EXPECT_EQ(u8(name).rfind("Smith", 0), 0u) << u8(name);
    });
    thenWhen([&] { return !shownAtCount.empty(); },
             [&] {
                 // Rows are numbered from 0, so a full page ends at the page size less one.
                 // Exactly one element means one count, started when the page was already on the
                 // screen.
                 EXPECT_EQ(shownAtCount, std::vector<int64_t>{table.getPageSize() - 1})
                     << "counted once, a moment later";
                 EXPECT_EQ(table.getRowsFound(), matching);
                 EXPECT_EQ(table.getRowCount(), matching);
                 EXPECT_EQ(trace.countHolding("count("), 1u) << "the count is kept";
             });
    runHosted(dashboard);
    // The block above runs only once a count has been seen. If none ever started, its checks would
    // be skipped, and this line makes the test fail.
    EXPECT_FALSE(shownAtCount.empty());
}

TEST_F(CustomerDashboardTest, SelectingShowsTheCustomerOnceAndTellsTheListener) {
    GetSoftware()->SetEdition(u"");
    const kelString ada = saveCustomer(u"Ada", u"Lovelace", u"555-0101", u"12 Main Street", u"Springfield");
    const kelString bare = saveCustomer(u"Alan", u"Turing");
    App_CustomerDashboard dashboard;
    RecordingListener listener;
    dashboard.SetCustomerChangeListener(&listener);
    EXPECT_EQ(boxLines(dashboard.customerBox), std::vector<std::string>{"No Customer Is Selected"});
    kelString key, name;
    int32_t walkIn = -1;
    // With nobody selected the return value is 0; after a selection it is 1 and the three
    // arguments are filled.
    EXPECT_EQ(dashboard.GetSelectedCustomer(key, name, walkIn), 0);

    step([&] { typeInto(dashboard.lastNameField, u"Love"); });
    step([&] {
        // The "Select" button of the only row.
        dashboard.buttonColumnClicked(&dashboard.resultTable, 0, u"Select");
    });
    step([&] {
        EXPECT_EQ(boxLines(dashboard.customerBox),
                  (std::vector<std::string>{"Ada Lovelace", "12 Main Street", "Springfield", "555-0101"}));
        // Three calls in a row that must all be without effect: the customer already selected, a
        // key that no row has, and an empty key. The next step still expects the one call made by
        // the "Select" button.
        dashboard.SelectCustomer(ada);
        dashboard.SelectCustomer(u"NO-SUCH-CUSTOMER");
        dashboard.SelectCustomer(u"");
    });
    step([&] {
        EXPECT_EQ(listener.calls, std::vector<std::string>{u8(ada) + "|Ada Lovelace|0"})
            << "the same customer again, an unknown one or none change nothing";
        ASSERT_EQ(dashboard.GetSelectedCustomer(key, name, walkIn), 1);
        EXPECT_EQ(u8(key), u8(ada));
        EXPECT_EQ(walkIn, 0);

        // This key stands for the walk-in customer and needs no row in the table. The listener
        // hears it with an empty text and the flag 1, whereas GetSelectedCustomer() gives the name
        // "Walk-in Customer".
        dashboard.SelectCustomer(u"99999999");
        EXPECT_EQ(boxLines(dashboard.customerBox),
                  (std::vector<std::string>{"Walk-in Customer", "Address Unknown", "Telephone Unknown"}));
        EXPECT_EQ(listener.calls.back(), "99999999||1");
        ASSERT_EQ(dashboard.GetSelectedCustomer(key, name, walkIn), 1);
        EXPECT_EQ(u8(name), "Walk-in Customer");
        EXPECT_EQ(walkIn, 1);

        dashboard.SelectCustomer(bare);
        // Saved without address and telephone, this customer gets no "Unknown" lines; those are
        // for the walk-in customer only.
        EXPECT_EQ(boxLines(dashboard.customerBox), std::vector<std::string>{"Alan Turing"}) << "the name line only";
    });
    runHosted(dashboard);
}
