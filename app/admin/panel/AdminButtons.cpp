#include "app/admin/panel/AdminButtons.h"

#include "app/admin/import/DataImportDialog.h"
#include "app/admin/panel/AdminMenus.h"
#include "app/admin/panel/App_AdminPanel.h"
#include "app/admin/marketing/App_MarketingDialog.h"
#include "app/admin/setup/App_SalesCostDialog.h"
#include "app/admin/setup/BusinessSettingsDialog.h"
#include "app/admin/setup/CompanyProfileDialog.h"
#include "app/admin/setup/CurrencyDenominationsSetupDialog.h"
#include "app/admin/setup/CurrencyTypeSetupDialog.h"
#include "app/admin/setup/PrintersSetupDialog.h"
#include "app/gas_repair/setup/FuelPumpsDialog.h"
#include "app/gas_repair/setup/FuelTanksDialog.h"
#include "app/gas_repair/setup/FuelTypesDialog.h"
#include "app/inventory/adjustments/App_InventoryAdjustmentsDialog.h"
#include "app/inventory/options/ProductOptionSetupDialog.h"
#include "app/inventory/product/ProductDialog.h"
#include "app/inventory/purchasing/App_PurchaseOrderDialog.h"
#include "app/inventory/purchasing/App_ReceivedInventoryDialog.h"
#include "app/inventory/purchasing/App_ReceivedInventoryHistoryDialog.h"
#include "app/restaurant_salon/App_ModifierSetupDialog.h"
#include "app/restaurant_salon/App_RestaurantLayoutDialog.h"
#include "app/returns/App_RefundsDialog.h"
#include "app/returns/history/App_ReturnsHistoryDialog.h"
#include "app/returns/paidouts/App_ExpensesDialog.h"
#include "app/sale/App_OrderFullfilmentDialog.h"
#include "app/sale/payments/App_GiftCertificate.h"
#include "app/sale/payments/App_PaymentGatewaySetupDialog.h"
#include "app/sale/payments/App_PaymentHistoryDialog.h"
#include "app/shell/messaging/App_SMSCarrierSetupDialog.h"
#include "app/shell/messaging/EmailSettingsDialog.h"
#include "app/shell/setup/CategoryDialog.h"
#include "app/shell/setup/CustomerDialog.h"
#include "app/shell/setup/DepartmentDialog.h"
#include "app/shell/setup/GenericTypesDialog.h"
#include "app/shell/setup/PaymentMethodDialog.h"
#include "app/shell/setup/SupplierDialog.h"
#include "app/shell/setup/TaxRateDialog.h"
#include "app/staff/PayrollDialog.h"
#include "app/staff/PunchInOutDialog.h"
#include "app/staff/cash/App_CashDrawerSetupDialog.h"
#include "app/staff/cash/App_CashTipsDialog.h"
#include "core/App_Software.h"

namespace {

template <class Dialog> void Run(App_AdminPanel& panel, kelButton&) {
    Dialog dialog;
    dialog.doModal(&panel);
}

// The administration's own screens have one entry point each, a modal run over the owner.
template <void (*Screen)(kelComponent*)> void Run(App_AdminPanel& panel, kelButton&) { Screen(&panel); }

void RunLookupList(App_AdminPanel& panel, const char16_t* typeName, const char16_t* title, const char16_t* heading,
                   int32_t width) {
    GenericTypesDialog dialog(typeName, title, heading);
    dialog.setSize(width, 400);
    dialog.doModal(&panel);
}

// The edition tests of the placed buttons; the top of column 7 is the first of order fulfilment,
// the gas station's fuel setup and the restaurant's floor layout that applies.
bool Fulfilment() { return GetSoftware()->IsOrderFulfillment() != 0; }
bool FuelSetup() { return !Fulfilment() && GetSoftware()->IsGasStation(); }
bool FloorLayout() { return !Fulfilment() && !GetSoftware()->IsGasStation() && GetSoftware()->IsRestaurant(); }
bool NotGasStation() { return !GetSoftware()->IsGasStation(); }
bool SellsOptions() { return !GetSoftware()->IsGasStation() && !GetSoftware()->IsSalon(); }

using Opener = void (*)(App_AdminPanel&, kelButton&);

const std::array<AdminButton, AdminButtonCount> table = {{
    {u"Company Information", u"companyprofile.gif", 1, 1, nullptr, Run<RunCompanyProfileDialog>},
    {u"Business Settings", u"businesssettings.gif", 1, 3, nullptr, Run<RunBusinessSettingsDialog>},
    {u"Tax Rate(s) Setup", u"taxsetup.gif", 1, 5, nullptr, Run<TaxRateDialog>},
    {u"Email Account Settings", u"emailsetup.gif", 1, 7, nullptr, Run<EmailSettingsDialog>},
    {u"Currency Denominations Setup", u"currencydenominations.gif", 1, 9, nullptr, Run<RunCurrencyDenominationsSetupDialog>},
    {u"Income Types", u"currencytypes.gif", 1, 11, nullptr, Run<RunCurrencyTypeSetupDialog>},
    {u"Payment Methods", u"paymentmethods.gif", 1, 13, nullptr, Run<PaymentMethodDialog>},
    {u"Printer Settings", u"printersetup.gif", 1, 15, nullptr, Run<RunPrintersSetupDialog>},
    {u"Cash Drawer Setup", u"cashdrawersetup.gif", 1, 17, nullptr, Run<App_CashDrawerSetupDialog>},
    {u"SMS Carriers Setup", u"smssetup.gif", 1, 19, nullptr, Run<App_SMSCarrierSetupDialog>},
    {u"Customer Consent Terms", u"consenttermssetup.gif", 3, 1, nullptr,
     [](App_AdminPanel& panel, kelButton&) {
         RunLookupList(panel, u"CustomerConsentTermType", u"Customer Consent Terms", u"Term", 900);
     }},
    {u"Customers", u"customersetup.gif", 3, 3, nullptr,
     [](App_AdminPanel& panel, kelButton&) {
         CustomerDialog dialog(1, 0, 0);
         dialog.doModal(&panel);
     }},
    {u"Job Titles", u"jobtitlesetup.gif", 3, 5, nullptr,
     [](App_AdminPanel& panel, kelButton&) { RunLookupList(panel, u"JobTitleType", u"Job Titles", u"Title", 600); }},
    {u"Employees", u"employeesetup.gif", 3, 7, nullptr, ShowEmployeesMenu},
    {u"Labor Hours", u"laborhours.gif", 3, 9, nullptr, Run<PunchInOutDialog>},
    {u"Payroll Entries", u"payrollentries.gif", 3, 11, nullptr, Run<PayrollDialog>},
    {u"Suppliers", u"suppliersetup.gif", 3, 15, nullptr,
     [](App_AdminPanel& panel, kelButton&) {
         SupplierDialog dialog(0);
         dialog.doModal(&panel);
     }},
    {u"Email and SMS Marketing", u"marketing.gif", 3, 19, nullptr, Run<RunMarketingDialog>},
    {u"Payment Gateway", u"paymentgateway.gif", 5, 1, nullptr, Run<App_PaymentGatewaySetupDialog>},
    {u"Gift Cards", u"giftcards.gif", 5, 3, nullptr,
     [](App_AdminPanel& panel, kelButton&) {
         App_GiftCertificate dialog{kelString(), kelString()};
         dialog.doModal(&panel);
     }},
    {u"Cash Tips", u"cashtips.gif", 5, 7, nullptr, Run<App_CashTipsDialog>},
    {u"Expense History", u"expenseshistory.gif", 5, 9, NotGasStation, Run<App_ExpensesDialog>},
    {u"Refund History", u"refundhistory.gif", 5, 11, nullptr, Run<App_RefundsDialog>},
    {u"Payment History", u"paymenthistory.gif", 5, 13, nullptr, Run<App_PaymentHistoryDialog>},
    {u"Returns History", u"returnshistory.gif", 5, 15, nullptr, Run<App_ReturnsHistoryDialog>},
    {u"Sales Cost Base", u"edit.gif", 5, 17, nullptr, Run<RunSalesCostDialog>},
    {u"Reports", u"reports.gif", 5, 19, nullptr, ShowReportsMenu},
    {u"Ship Order", u"shiporder.gif", 7, 1, Fulfilment, Run<App_OrderFullfilmentDialog>},
    {u"Fuel Type Setup", u"fueltypesetup.gif", 7, 1, FuelSetup, Run<RunFuelTypesDialog>},
    {u"Fuel Tank Setup", u"fueltanksetup.gif", 7, 3, FuelSetup, Run<RunFuelTanksDialog>},
    {u"Fuel Pump Setup", u"fuelpumpsetup.gif", 7, 5, FuelSetup, Run<RunFuelPumpsDialog>},
    {u"Floor Layout", u"floorlayout.gif", 7, 1, FloorLayout, Run<App_RestaurantLayoutDialog>},
    {u"Import Data", u"importdata.gif", 7, 17, nullptr, Run<DataImportDialog>},
    {u"Utilities", u"utilities.gif", 7, 19, nullptr, ShowUtilitiesMenu},
    {u"Department Setup", u"departmentsetup.gif", 9, 1, nullptr,
     [](App_AdminPanel& panel, kelButton&) {
         DepartmentDialog dialog(1);
         dialog.doModal(&panel);
     }},
    {u"Category Setup", u"categorysetup.gif", 9, 3, nullptr,
     [](App_AdminPanel& panel, kelButton&) {
         CategoryDialog dialog(u"STOCK", 1);
         dialog.doModal(&panel);
     }},
    {u"Product Setup", u"productsetup.gif", 9, 5, nullptr,
     [](App_AdminPanel& panel, kelButton&) {
         ProductDialog dialog(0);
         dialog.doModal(&panel);
     }},
    {u"Product Options Setup", u"productoptionssetup.gif", 9, 7, SellsOptions, Run<ProductOptionSetupDialog>},
    {u"Product Modifiers", u"productmodifiers.gif", 9, 9, SellsOptions, Run<App_ModifierSetupDialog>},
    {u"Inventory Adjustment(s)", u"inventoryadjustments.gif", 9, 11, nullptr, Run<App_InventoryAdjustmentsDialog>},
    {u"Purchase Orders", u"purchaseorders.gif", 9, 13, nullptr, Run<App_PurchaseOrderDialog>},
    {u"Receive Inventory", u"receiveinventory.gif", 9, 15, nullptr, Run<App_ReceivedInventoryDialog>},
    {u"Received Inventory History", u"receivedinventoryhistory.gif", 9, 17, nullptr,
     Run<App_ReceivedInventoryHistoryDialog>},
    {u"Exit Administration", u"exit.gif", 9, 19, nullptr,
     [](App_AdminPanel& panel, kelButton&) { panel.ExitAdministration(); }},
}};

} // namespace

const std::array<AdminButton, AdminButtonCount>& AdminButtonTable() { return table; }
