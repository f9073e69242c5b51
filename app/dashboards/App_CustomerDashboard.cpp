#include "app/dashboards/App_CustomerDashboard.h"

#include "app/dashboards/CustomerChangeListener.h"
#include "app/shell/UserRights.h"
#include "core/App_Software.h"
#include "core/kelIniFile.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelContainerWalkers.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"
#include "gui/platform/kelWindow.h"
#include "records/Customer.h"
#include "records/PaymentMethod.h"
#include "records/RecordRecordset.h"
#include "records/TaxRate.h"

namespace {

// The editions with a time clock and cashier shifts on the toolbar.
bool hasStaffEntries(const App_Software& s) {
    return s.IsCellular() || s.IsJewelry() || s.IsRetail() || s.IsRestaurant() || s.IsSalon() || s.IsRental();
}

kelString walkInKey() {
    kelString key;
    kelApplication::getWalkInCustomerKey(key);
    return key;
}

} // namespace

App_CustomerDashboard::App_CustomerDashboard() { BuildContents(); }

void App_CustomerDashboard::BuildContents() {
    FillToolbar(false);
    toolbar.setActionHandler(this);
    toolbar.setSpinnerListener(this, 1);
    for (const char16_t* colour : {u"silver", u"white", u"taupe", u"green", u"blue"}) toolbar.addSpinnerItem(colour);

    addRow(50, -1);
    addRow(10, -1);
    addRow(kelTablePanel::stretch, -1);
    addColumn(kelTablePanel::stretch, -1);
    add(&toolbar, 0, 0, 1, 1);
    add(&homeArea, 0, 2, 1, 1);
    LayoutHomeArea();
}

// The standard entries in their order, then, when asked, the kitchen entries of the restaurant. The
// bar is filled afresh each time, so a login never adds to what an earlier one left.
void App_CustomerDashboard::FillToolbar(bool kitchenEntries) {
    for (int32_t id : {administrationCommand, changePasswordCommand, returnRentalCommand, logoutCommand, punchCommand,
                       shiftCommand, kitchenMonitorCommand, mainMenuCommand, 0})
        toolbar.removeButton(id);
    const App_Software& software = *GetSoftware();
    auto image = [](const char16_t* file) { return kelStandardDialog::imagePath(file); };
    toolbar.addButton(u"System Administration", administrationCommand, image(u"administration.gif"), 1, 2, 0);
    toolbar.addSeparator();
    toolbar.addButton(u"Change Password", changePasswordCommand, image(u"changepassword.gif"), 1, 2, 0);
    if (software.IsRental()) {
        toolbar.addSpace(10);
        toolbar.addSeparator();
        toolbar.addButton(u"Return Rental", returnRentalCommand, image(u"returnrental.gif"), 1, 2, 0);
    }
    toolbar.addSpace(10);
    toolbar.addSeparator();
    toolbar.addButton(u"Logout", logoutCommand, image(u"logout.gif"), 1, 2, 0);
    if (hasStaffEntries(software)) {
        toolbar.addSpace(10);
        toolbar.addSeparator();
        toolbar.addDropDownButton(u"Punch In/Out", punchCommand, image(u"punchin.gif"), 1, 2);
        toolbar.addPopupMenuItem(punchCommand, u"Punch In", punchInCommand);
        toolbar.addPopupMenuItem(punchCommand, u"Punch Out", punchOutCommand);
        toolbar.addSeparator();
        toolbar.addSpace(10);
        toolbar.addDropDownButton(u"Shift Opening/Closing", shiftCommand, image(u"cashier_inout.gif"), 1, 2);
        toolbar.addPopupMenuItem(shiftCommand, u"Start Cashier Shift", startShiftCommand);
        toolbar.addPopupMenuItem(shiftCommand, u"Close Cashier Shift", closeShiftCommand);
        toolbar.addSeparator();
    }
    if (kitchenEntries) {
        toolbar.addSpace(20);
        toolbar.addButton(u"Kitchen Monitor", kitchenMonitorCommand, image(u"kitchenmonitor.gif"), 1, 2, 0);
        toolbar.addSpace(10);
        toolbar.addButton(u"Main Menu", mainMenuCommand, image(u"home.gif"), 1, 2, 0);
    }
}

void App_CustomerDashboard::LayoutHomeArea() {
    // Each panel knows its host from its start; the running edition's listener hears the selection
    // (only the panel on screen: a hidden one would be told in its place).
    auto host = [this](auto& panel) {
        panel.built = [this](auto& made) {
            made.SetCustomerDashboard(this);
            if (CustomerChangeListener* listener = RunningListenerIfBuilt()) SetCustomerChangeListener(listener);
        };
    };
    host(salonPanel);
    host(restaurantPanel);
    host(retailPanel);
    host(jewelryPanel);
    host(wholesalePanel);
    host(titleRentalPanel);
    host(gasPanel);
    host(cellphonePanel);
    if (HasRunningPanel()) {
        homeArea.addRow(kelTablePanel::stretch, -1);
        homeArea.addColumn(kelTablePanel::stretch, -1);
    } else {
        BuildCustomerScreen();
    }
}

void App_CustomerDashboard::panelShown() { PlaceHomePanel(); }

void App_CustomerDashboard::paint(kelDrawable* g, const kelRect& area) {
    // Shown without being told (a host that paints it at once): placed before its first paint.
    PlaceHomePanel();
    kelTablePanel::paint(g, area);
}

void App_CustomerDashboard::PlaceHomePanel() {
    if (homePanelPlaced || !HasRunningPanel()) return;
    homePanelPlaced = true;
    kelComponent* panel = RunningPanel();
    homeArea.add(panel, 0, 0, 1, 1);
    applyShownFlag(panel, 1);
    homeArea.repaint();
}

bool App_CustomerDashboard::HasRunningPanel() const {
    const App_Software& s = *GetSoftware();
    return s.IsRestaurant() || s.IsGasStation() || s.IsCellular() || s.IsRetail() || s.IsJewelry() || s.IsSalon() ||
           s.IsRental() || s.IsWholesale();
}

CustomerChangeListener* App_CustomerDashboard::RunningListenerIfBuilt() {
    const App_Software& s = *GetSoftware();
    if (s.IsRestaurant() || s.IsGasStation() || s.IsCellular() || s.IsRetail() || s.IsSalon()) return nullptr;
    if (s.IsJewelry()) return jewelryPanel.isBuilt() ? &jewelryPanel.get() : nullptr;
    if (s.IsRental()) return titleRentalPanel.isBuilt() ? &titleRentalPanel.get() : nullptr;
    if (s.IsWholesale()) return wholesalePanel.isBuilt() ? &wholesalePanel.get() : nullptr;
    return nullptr;
}

kelComponent* App_CustomerDashboard::RunningPanel() {
    const App_Software& s = *GetSoftware();
    if (s.IsRestaurant()) return &restaurantPanel.get();
    if (s.IsGasStation()) return &gasPanel.get();
    if (s.IsCellular()) return &cellphonePanel.get();
    if (s.IsRetail()) return &retailPanel.get();
    if (s.IsJewelry()) return &jewelryPanel.get();
    if (s.IsSalon()) return &salonPanel.get();
    if (s.IsRental()) return &titleRentalPanel.get();
    if (s.IsWholesale()) return &wholesalePanel.get();
    return nullptr;
}

CustomerChangeListener* App_CustomerDashboard::RunningListener() {
    const App_Software& s = *GetSoftware();
    if (s.IsRestaurant() || s.IsGasStation() || s.IsCellular() || s.IsRetail()) return nullptr;
    if (s.IsJewelry()) return &jewelryPanel.get();
    if (s.IsSalon()) return nullptr;
    if (s.IsRental()) return &titleRentalPanel.get();
    if (s.IsWholesale()) return &wholesalePanel.get();
    return nullptr;
}

IDashboard* App_CustomerDashboard::RunningDashboard() {
    const App_Software& s = *GetSoftware();
    if (s.IsSalon()) return &salonPanel.get();
    if (s.IsRestaurant()) return &restaurantPanel.get();
    if (s.IsRetail()) return &retailPanel.get();
    if (s.IsJewelry()) return &jewelryPanel.get();
    if (s.IsWholesale()) return &wholesalePanel.get();
    if (s.IsRental()) return &titleRentalPanel.get();
    if (s.IsGasStation()) return &gasPanel.get();
    if (s.IsCellular()) return &cellphonePanel.get();
    return nullptr;
}

void App_CustomerDashboard::BuildCustomerScreen() {
    for (int32_t h : {20, 50, 50, 20, 15, kelTablePanel::stretch, 35, kelTablePanel::stretch, 50}) homeArea.addRow(h, -1);
    for (int32_t w : {120, 120, 210, 10}) homeArea.addColumn(w, -1);
    for (int32_t i = 0; i < 5; ++i) homeArea.addColumn(kelTablePanel::stretch, -1);
    homeArea.add(&searchPanel, 0, 0, 3, 4);
    homeArea.add(&separator, 0, 4, 9, 1);
    homeArea.add(&resultTable, 0, 5, 3, 2);
    homeArea.add(&selectedCustomerPanel, 0, 7, 3, 2);
    homeArea.add(&newCustomerButton, 5, 0, 1, 2);
    homeArea.add(&editCustomerButton, 6, 0, 1, 2);
    homeArea.add(&sendEmailButton, 7, 0, 1, 2);
    homeArea.add(&newOrderButton, 4, 2, 1, 2);
    homeArea.add(&editOrderButton, 5, 2, 1, 2);
    homeArea.add(&returnsReceiptButton, 6, 2, 1, 2);
    homeArea.add(&returnsNoReceiptButton, 7, 2, 1, 2);
    homeArea.add(&giftCardButton, 8, 2, 1, 2);
    separator.setHorizontal(1);

    searchPanel.setBorderTitle(u"CUSTOMER SEARCH");
    for (int32_t i = 0; i < 3; ++i) searchPanel.addRow(25, -1);
    searchPanel.addColumn(120, -1);
    searchPanel.addColumn(kelTablePanel::stretch, -1);
    searchPanel.addColumn(kelTablePanel::stretch, -1);
    const char16_t* const captions[3] = {u"Last Name:", u"First Name:", u"Telephone:"};
    kelTextField* const fields[3] = {&lastNameField, &firstNameField, &telephoneField};
    for (int32_t i = 0; i < 3; ++i) {
        searchLabels[i].setText(captions[i]);
        searchPanel.add(&searchLabels[i], 0, i, 1, 1);
        searchPanel.add(fields[i], 1, i, i < 2 ? 2 : 1, 1);
        fields[i]->setDataChangeHandler(this);
    }
    selectedCustomerPanel.setBorderTitle(u"SELECTED CUSTOMER");
    selectedCustomerPanel.addRow(kelTablePanel::stretch, -1);
    selectedCustomerPanel.addColumn(kelTablePanel::stretch, -1);
    selectedCustomerPanel.add(&customerBox, 0, 0, 1, 1);

    struct ButtonSetup {
        kelButton& button;
        const char16_t* caption;
        const char16_t* image;
        bool themed;
        kelColor background;
        kelColor text;
    };
    const kelColor black(0, 0, 0), white(255, 255, 255);
    for (const ButtonSetup& b : {
             ButtonSetup{newCustomerButton, u"New Customer", u"add.gif", false, kelColor(255, 204, 255), black},
             ButtonSetup{editCustomerButton, u"Edit Customer", u"edit.gif", false, kelColor(204, 255, 204), black},
             ButtonSetup{sendEmailButton, u"Send Email", u"sendemail.gif", true, black, black},
             ButtonSetup{newOrderButton, u"New Order", u"neworder.gif", false, kelColor(255, 255, 0), black},
             ButtonSetup{editOrderButton, u"Edit Order", u"editorder.gif", false, kelColor(0, 128, 192), white},
             ButtonSetup{returnsReceiptButton, u"Returns/Receipt", u"returns.gif", false, kelColor(158, 226, 226), black},
             ButtonSetup{returnsNoReceiptButton, u"Returns/No Receipt", u"returnsnoreceipt.gif", false,
                         kelColor(158, 226, 226), black},
             ButtonSetup{giftCardButton, u"Gift Card", u"giftcard.gif", false, kelColor(226, 213, 158), black}}) {
        b.button.setText(b.caption);
        b.button.setActionHandler(this);
        b.button.setImage(kelStandardDialog::imagePath(b.image), 0);
        if (!b.themed) {
            b.button.setBackground(b.background);
            b.button.setForeground(b.text);
        }
    }

    resultTable.setTitle(u"SEARCH RESULTS");
    resultTable.setListener(this);
    resultTable.addColumn(u"FirstName", u"First Name", 30, 0, 0, kelGridColumn::typeText, kelString());
    resultTable.addColumn(u"LastName", u"Last Name", 30, 0, 0, kelGridColumn::typeText, kelString());
    resultTable.addColumn(u"Telephone", u"Telephone", 20, 0, 0, kelGridColumn::typeText, kelString());
    resultTable.addColumn(u"Select", u"Select", 10, kelAlignment::centre, 0, kelGridColumn::typeButton,
                          kelString());
    ShowNoCustomer();
}

void App_CustomerDashboard::ShowNoCustomer() {
    customerBox.clear();
    customerBox.addColumn(100);
    customerBox.addRow(15);
    const int32_t row = customerBox.addRow(15);
    customerBox.setCell(row, 0, u"No Customer Is Selected", kelAlignment::centre, 1, 0,
                        kelApplication::getDefaultFontName(), 12, 0, getThemeBackgroundColor(),
                        kelDrawable::getThemeTextColor());
}

void App_CustomerDashboard::ShowCustomerLines(const kelString& name, const std::vector<kelString>& lines) {
    customerBox.setPaintEnabled(0);
    customerBox.clear();
    customerBox.addColumn(100);
    customerBox.addRow(15);
    const kelColor background = getThemeBackgroundColor(), text = kelDrawable::getThemeTextColor();
    const int32_t nameRow = customerBox.addRow(15);
    customerBox.setCell(nameRow, 0, name, kelAlignment::centre, 1, 0, kelApplication::getDefaultFontName(),
                        12, 0, background, text);
    for (const kelString& line : lines) {
        const int32_t row = customerBox.addRow(15);
        customerBox.setCell(row, 0, line, kelAlignment::centre, 0, 0, kelApplication::getDefaultFontName(), 0,
                            0, background, text);
    }
    customerBox.setPaintEnabled(1);
}

int32_t App_CustomerDashboard::GetSelectedCustomer(kelString& customerKey, kelString& name, int32_t& walkIn) {
    if (selectedCustomerKey.isEmpty()) return 0;
    customerKey = selectedCustomerKey;
    name = selectedCustomerName;
    walkIn = selectedCustomerKey.equalsIgnoreCase(walkInKey()) ? 1 : 0;
    return 1;
}

void App_CustomerDashboard::SelectCustomer(const kelString& customerKey) {
    if (customerKey.isEmpty() || customerKey.equalsIgnoreCase(selectedCustomerKey)) return;
    if (customerKey.equalsIgnoreCase(walkInKey())) {
        selectedCustomerKey = customerKey;
        selectedCustomerName = u"Walk-in Customer";
        ShowCustomerLines(selectedCustomerName, {kelString(u"Address Unknown"), kelString(u"Telephone Unknown")});
        if (customerChangeListener != nullptr) customerChangeListener->CustomerChanged(selectedCustomerKey, kelString(), 1);
        return;
    }
    Customer customer;
    if (!customer.FindByKeluid(customerKey)) return;
    selectedCustomerKey = customerKey;
    selectedCustomerName = customer.FirstName + u" " + customer.LastName;
    std::vector<kelString> lines;
    for (const kelString* line : {&customer.AddressLine1, &customer.AddressLine2, &customer.Telephone})
        if (!line->isEmpty()) lines.push_back(*line);
    ShowCustomerLines(selectedCustomerName, lines);
    if (customerChangeListener != nullptr)
        customerChangeListener->CustomerChanged(selectedCustomerKey, selectedCustomerName, 0);
}

void App_CustomerDashboard::NotifyCustomerChanged() {
    if (customerChangeListener == nullptr) return;
    customerChangeListener->CustomerChanged(selectedCustomerKey, kelString(),
                                            selectedCustomerKey.equalsIgnoreCase(walkInKey()) ? 1 : 0);
}

void App_CustomerDashboard::dataChanged(const ChangeEvent& event) {
    struct Search {
        kelTextField& field;
        const char16_t* column;
        const char16_t* op;
    };
    Search lastName{lastNameField, u"LastName", u"StartsWith"};
    Search firstName{firstNameField, u"FirstName", u"StartsWith"};
    Search telephone{telephoneField, u"Telephone", u"Contains"};
    std::vector<Search*> order;
    if (event.getSourceId() == lastNameField.getId())
        order = {&lastName, &firstName, &telephone};
    else if (event.getSourceId() == firstNameField.getId())
        order = {&firstName, &lastName, &telephone};
    else if (event.getSourceId() == telephoneField.getId())
        order = {&telephone, &firstName, &lastName};
    else
        return;
    if (order.front()->field.getText().isEmpty()) return;
    // The typed texts reach the database as bound values; "%" and "_" match themselves.
    for (Search* search : order) {
        const kelString text = search->field.getText();
        if (!text.isEmpty()) resultTable.addFilter(search->column, search->op, text, 0, 0);
    }
    resultTable.open(u"Customer", 1);
}

void App_CustomerDashboard::buttonColumnClicked(kelTable* table, int64_t row, const kelString&) {
    if (table != &resultTable) return;
    kelString key;
    resultTable.getCellValue(row, u"keluid", key);
    SelectCustomer(key);
}

void App_CustomerDashboard::spinnerChanged(int32_t toolbarId, const kelString& value) {
    if (toolbarId != toolbar.getId()) return;
    kelIniFile theme;
    theme.setValue(u"Theme", u"AvailableColors", u"silver|gold|244,250,210|197,188,142|214,225,199|60,98,143");
    theme.setValue(u"Theme", u"DefaultColor", value);
    theme.saveAs(getApplication().getDataFolder() + getPathSeparator() + u"AppTheme.ini", true);
    applyTheme(value);
    setThemeRepaint(true);
    if (kelWindow* window = getWindow()) window->repaint();
    setThemeRepaint(false);
}

int32_t App_CustomerDashboard::CanClose() {
    const App_Software& s = *GetSoftware();
    if (s.IsSalon()) return salonPanel->CanClose();
    if (s.IsRestaurant()) return restaurantPanel->CanClose();
    if (s.IsRetail()) return retailPanel->CanClose();
    if (s.IsJewelry()) return jewelryPanel->CanClose();
    if (s.IsWholesale()) return wholesalePanel->CanClose();
    if (s.IsRental()) return titleRentalPanel->CanClose();
    if (s.IsGasStation()) return gasPanel->CanClose();
    if (s.IsCellular()) return cellphonePanel->CanClose();
    return 1;
}

void App_CustomerDashboard::ResetDashboard() {
    const App_Software& s = *GetSoftware();
    if (s.IsSalon()) {
        salonPanel->ShowToday();
    } else if (s.IsRestaurant()) {
        restaurantPanel->panelShown();
    } else if (s.IsGasStation()) {
        gasPanel->ResetTypeRows();
        gasPanel->RefreshDay();
    }
}

bool App_CustomerDashboard::KitchenAllowed() const {
    // The administrator's login, or a login whose rights (read from its permission row) allow it.
    return CurrentEmployeeKey().equalsIgnoreCase(u"0") || HasRight(&EmployeePermissions::IsAdministrator) ||
           HasRight(&EmployeePermissions::ViewOrdersInKitchen);
}

kelString App_CustomerDashboard::MissingSetupText(std::vector<kelString>* whereMade) {
    kelString list;
    int32_t n = 1;
    auto missing = [&](const char16_t* what, const char16_t* caption) {
        list.append(kelString(n++) + u") " + what + u"\n");
        if (whereMade != nullptr) whereMade->emplace_back(caption);
    };
    TaxRate tax;
    tax.LoadCurrent();
    if (tax.Tax1Rate.toDouble() < 0.01 && tax.Tax2Rate.toDouble() < 0.01 && tax.Tax3Rate.toDouble() < 0.01)
        missing(u"Tax rates", u"Tax Rate(s) Setup");
    std::vector<PaymentMethod> methods;
    PaymentMethod::LoadActiveList(methods);
    if (methods.empty()) missing(u"Payment methods", u"Payment Methods");
    RecordRecordset products;
    if (products.Open(u"Product", kelString(), 1) && !products.MoveFirst()) missing(u"Products", u"Product Setup");
    return list;
}

void App_CustomerDashboard::CheckSetupAfterLogin() {
    const App_Software& s = *GetSoftware();
    if (s.IsRestaurant()) {
        restaurantPanel->ShowHome();
        FillToolbar(KitchenAllowed());
    }
    std::vector<kelString> captions;
    const kelString missing = MissingSetupText(&captions);
    if (missing.isEmpty()) return;
    // Where each is made, so that a new shop's administrator finds the buttons.
    kelString where = captions.size() == 1 ? kelString(u"\nIt is set up under System Administration, ")
                                           : kelString(u"\nThey are set up under System Administration: ");
    for (size_t i = 0; i < captions.size(); ++i) {
        if (i > 0) where += i + 1 == captions.size() ? u" and " : u", ";
        where = where + u"\"" + captions[i] + u"\"";
    }
    showWarning(kelString(u"The system has detected you have not setup the following:\n\n") + missing + where + u".",
                u"Warning");
}
