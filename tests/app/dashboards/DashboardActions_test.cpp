// The customer dashboard's actions: the customer screen's buttons and the toolbar's commands, each
// opening its screen (the real one, recorded as it opens) with the selected customer,
// the refusals with their texts, administration for administrators only, the order lookup, the
// e-mail to one address through the SMTP test server, and the rental return's five tries.
#include "DashboardTest.h"

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/CustomerChangeListener.h"
#include "app/shell/AdminPanelListener.h"
#include "app/shell/App_PunchCardDialog.h"
#include "app/shell/IAppController.h"
#include "app/shell/messaging/EmailProfile.h"
#include "app/shell/setup/CustomerDialog.h"
#include "gui/controls/kelGetNoteDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelMultipleInputDialog.h"
#include "support/MailReader.h"
#include "support/SmtpTestServer.h"

using namespace dashboardtest;
using corvanta::test::SmtpTestServer;

namespace {

// Stands in for the frame around the dashboard. All three interfaces write into one list, so a
// test can compare the order of calls across them, not just whether each came.
class FrameSide : public AdminPanelListener, public IAppController, public CustomerChangeListener {
public:
    void ShowAdministration(int64_t sourceId) override { calls.push_back("admin:" + std::to_string(sourceId)); }
    void Logout() override { calls.push_back("logout"); }
    void Refresh() override { calls.push_back("refresh"); }
    // Only the key and the walk-in flag are kept, as in "changed:99999999:1". The text is dropped,
    // so no expectation here covers it.
    void CustomerChanged(const kelString key, const kelString text, int32_t walkIn) override {
        calls.push_back("changed:" + u8(key) + ":" + std::to_string(walkIn));
    }
    std::vector<std::string> calls;
};

// Tests queue their steps with step() and nothing in them happens until runHosted, which runs them
// in order and closes the host after the last. Code written between step() calls therefore runs
// before the steps queued above it.
class DashboardActionsTest : public DashboardTest {
protected:
    void prepare() override {
        DashboardTest::prepare();
        // Edition and login are in place before the dashboard is constructed. A test for another
        // edition sets it and then builds a new dashboard, which starts without the listeners set
        // below.
        GetSoftware()->SetEdition(u"");
        logInAsAdministrator();
        dashboard = std::make_unique<App_CustomerDashboard>();
        dashboard->SetAdminPanelListener(&side);
        dashboard->SetAppController(&side);
        dashboard->SetCustomerChangeListener(&side);
    }
    void release() override {
        // The dashboard goes first, while the edition, the theme, the user's rights and the shop's
        // tables are still those it was built with; the base release resets them.
        dashboard.reset();
        DashboardTest::release();
    }
    // Calls the handler directly, without a mouse click, so the command has been handled when this
    // returns. A click made in a step is taken only after that step ends.
    void command(int32_t id) {
        ActionEvent event;
        event.setCommandId(id);
        event.setSourceId(dashboard->toolbar.getId());
        dashboard->actionPerformed(event);
    }
    // A click on the toolbar's entry as last painted; a modal screen it opens runs after the step.
    void clickToolbar(int32_t commandId) {
        // The rectangles come from the last painting, so this belongs in a step, when the
        // dashboard is on show. The first entry with the command is clicked at its centre; a
        // missing one is recorded as a failure and the step goes on.
        for (const auto& entry : dashboard->toolbar.getEntries()) {
            if (entry.commandId != commandId) continue;
            clickAt(entry.entryRect.x + entry.entryRect.width / 2, entry.entryRect.y + entry.entryRect.height / 2);
            return;
        }
        ADD_FAILURE() << "no toolbar entry " << commandId;
    }
    // Answers the two-value question that is open with the texts, OK.
    static void answerTwoValues(const std::u16string& first, const std::u16string& second) {
        // A failed assertion returns from this helper only, not from the calling step. The boxes
        // in the message show what the dashboard said instead of asking.
        auto* ask = open<kelMultipleInputDialog>();
        ASSERT_NE(ask, nullptr) << boxes();
        typeInto(ask->getRow(0).field, first);
        typeInto(ask->getRow(1).field, second);
        press(VK_RETURN);
    }
    // The order number goes into NativeID and is distinct from the row's key: number "17" belongs
    // to the row "ORDER-17". The lookup test relies on the two being separate.
    void storeOrder(const char16_t* number, const char16_t* key, const kelString& customer) {
        row(u"OrderHeader", {{u"NativeID", number}, {u"CustomerID", str(customer)}}, key);
    }

    // The shop's account at the test server, without a login.
    static void writeProfile(const SmtpTestServer& smtp) {
        EmailProfile profile;
        profile.fromAddress = u"shop@example.com";
        profile.host = u"127.0.0.1";
        // The port is the running server's own, so the server must be constructed before the
        // profile is written.
        profile.port = kelString(smtp.port());
        profile.useMapi = u"N";
        profile.useSsl = u"N";
        ASSERT_EQ(WriteEmailSettings(profile), 1);
    }

    // Declared before the dashboard, which holds pointers to it, so that it is destroyed after it.
    FrameSide side;
    std::unique_ptr<App_CustomerDashboard> dashboard;
};

} // namespace

TEST_F(DashboardActionsTest, TheCustomerButtonsOpenTheirScreensForTheSelectedCustomerOrRefuse) {
    const kelString ada = saveCustomer(u"Ada", u"Lovelace");
    // Nobody is selected yet, so both clicks are refused and give the first two boxes expected
    // below. No screen opens, which is why two clicks can share a step.
    step([&] {
        click(dashboard->newOrderButton);
        click(dashboard->editCustomerButton);
    });
    // Each screen a button opens is closed before the next click.
    step([&] { click(dashboard->returnsReceiptButton); });
    step([&] { click(dashboard->returnsNoReceiptButton); });
    step([&] { click(dashboard->giftCardButton); });
    // The key 99999999 is the walk-in customer. Editing it is refused with the third box, while a
    // new order is allowed and is recorded as "newOrder:Pickup:99999999".
    step([&] {
        dashboard->SelectCustomer(u"99999999");
        click(dashboard->editCustomerButton);
        click(dashboard->newOrderButton);
    });
    step([&] {
        dashboard->SelectCustomer(u"99999999");
        click(dashboard->giftCardButton);
    });
    step([&] {
        dashboard->SelectCustomer(ada);
        click(dashboard->newOrderButton);
    });
    // Nothing is selected in this step: "giftCard:Ada Lovelace" shows that Ada stays selected
    // after her order screen has closed.
    step([&] { click(dashboard->giftCardButton); });
    runHosted(*dashboard);
    EXPECT_EQ(boxes(),
              "No customer selected: Please select a customer, click New Customer, or click Walk-in customer first in "
              "order to create a new order | No selected customer: Please select a customer first, and then click "
              "Edit Customer again to update the customer information | No valid customer is selected: You cannot "
              "update the Walk-in customer information");
    // A gift certificate goes to the selected customer, to nobody without one or for the walk-in customer.
    EXPECT_EQ(opened, (std::vector<std::string>{"returnsWithReceipt", "returnsNoReceipt", "giftCard:",
                                                "newOrder:Pickup:99999999", "giftCard:", "newOrder:Pickup:" + u8(ada),
                                                "giftCard:Ada Lovelace"}));
    // Three selections and two orders leave four entries, so not each of the five is reported. The
    // flag is 1 for the walk-in customer and 0 for Ada.
    EXPECT_EQ(side.calls, (std::vector<std::string>{"changed:99999999:1", "changed:99999999:1", "changed:" + u8(ada) + ":0",
                                                    "changed:" + u8(ada) + ":0"}))
        << "each selection, then each order";
}

TEST_F(DashboardActionsTest, EditOrderFindsTheOrderByNumberFirstAndSelectsItsCustomer) {
    const kelString ada = saveCustomer(u"Ada", u"Lovelace");
    storeOrder(u"17", u"ORDER-17", ada);
    storeOrder(u"18", u"ORDER-18", u"99999999");
    // The first two fields are typed into the question's rows in this order; the last two are what
    // must follow. An empty opened also means that the refusal box is expected.
    struct Case {
        std::u16string number, key;
        std::string opened; // "" for the refusal
        std::string selected;
    };
    // The third case gives the number of one order and the key of another: "17" wins over
    // "ORDER-18", so ORDER-17 opens and Ada is selected. The fourth leaves the number empty, and
    // the key alone finds ORDER-18. Nothing filled in and an unknown number are both refused.
    const Case cases[] = {
        {u"", u"", "", ""},
        {u"99", u"", "", ""},
        {u"17", u"ORDER-18", "showOrder:ORDER-17", u8(ada)},
        {u"", u"ORDER-18", "showOrder:ORDER-18", "99999999"},
    };
    for (const Case& c : cases) {
        // Both records grow for the whole test, so they are emptied to compare each case by
        // itself.
        opened.clear();
        hl::ClearMessageBoxRecords();
        step([&] { command(0); }); // a command that matches nothing is ignored
        // The click is taken when this step ends; the next step then runs inside the question's
        // own modal loop and finds it open.
        step([&] { click(dashboard->editOrderButton); });
        step([&] {
            auto* ask = open<kelMultipleInputDialog>();
            ASSERT_NE(ask, nullptr);
            EXPECT_EQ(u8(ask->getTitle()), "Enter the order number or order ID and click OK");
            answerTwoValues(c.number, c.key);
        });
        // Runs inside the loop body because the queued steps refer to c, which must still be the
        // current case.
        runHosted(*dashboard);
        EXPECT_EQ(opened, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
        EXPECT_EQ(boxes(), c.opened.empty() ? "Order not found: The order number you have specified is invalid" : "");
        if (!c.selected.empty()) {
            EXPECT_EQ(u8(dashboard->GetSelectedKey()), c.selected);
        }
    }
    // Left over from the last case, whose order belongs to the walk-in customer.
    EXPECT_EQ(u8(dashboard->GetSelectedName()), "Walk-in Customer");

    // Without the right to see orders nothing is asked.
    logIn(u"EMP-1", u"clerk", {u"IssueRefunds"});
    hl::ClearMessageBoxRecords();
    // The clerk's login replaced the administrator's rights with IssueRefunds alone. The click
    // must end in the refusal, so no step is queued to answer a question.
    step([&] { click(dashboard->editOrderButton); });
    runHosted(*dashboard);
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to view orders.");
}

TEST_F(DashboardActionsTest, TheToolbarCommandsReachTheirScreensAndAdministrationIsTheAdministratorsOnly) {
    // Direct commands matter here: each is handled before the next line, so the first
    // administration command runs as administrator and the last as the clerk. The main menu
    // command leaves no trace in any of the three records checked below.
    step([&] {
        command(App_CustomerDashboard::administrationCommand);
        command(App_CustomerDashboard::logoutCommand);
        command(App_CustomerDashboard::mainMenuCommand);
        logIn(u"EMP-1", u"clerk", {u"ViewOrders"});
        command(App_CustomerDashboard::administrationCommand);
    });
    // This runs before the step queued above, so that step's commands already reach the new
    // dashboard. That is why the expected "admin:" entry carries the new dashboard's id, and why
    // these two listeners are set again.
    GetSoftware()->SetEdition(u"VelJewelry");
    dashboard = std::make_unique<App_CustomerDashboard>();
    dashboard->SetAdminPanelListener(&side);
    dashboard->SetAppController(&side);
    // Supplies the choices for the three drop-downs in the order of the clicks below: punch in,
    // start shift, close shift. It must stay alive until runHosted returns.
    corvanta::test::ScriptedMenus menus;
    menus.answers = {App_CustomerDashboard::punchInCommand, App_CustomerDashboard::startShiftCommand,
                     App_CustomerDashboard::closeShiftCommand};
    step([&] { clickToolbar(App_CustomerDashboard::punchCommand); });
    // The punch card dialog is not among the screens that OpenedScreens answers, so the test
    // closes it itself and it does not appear in opened.
    step([&] {
        auto* punch = open<App_PunchCardDialog>();
        ASSERT_NE(punch, nullptr);
        EXPECT_EQ(u8(punch->getTitle()), "Punching In...");
        closeBox();
    });
    // The shift drop-down's two items open the two shift dialogs (the second click away from the first,
    // which would make a double click).
    step([&] { clickToolbar(App_CustomerDashboard::shiftCommand); });
    step([&] {
        for (const auto& entry : dashboard->toolbar.getEntries())
            if (entry.commandId == App_CustomerDashboard::shiftCommand)
                clickAt(entry.entryRect.x + 8, entry.entryRect.y + entry.entryRect.height / 2);
    });
    runHosted(*dashboard);
    EXPECT_EQ(side.calls, (std::vector<std::string>{"admin:" + std::to_string(dashboard->getId()), "logout"}));
    // The shift commands open the shift dialogs.
    EXPECT_EQ(opened, (std::vector<std::string>{"Start Cashier Shift", "Shift Closing"}));
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to open the system administration.");
}

// The steps pass the checks one at a time: a customer selected, a profile stored, an address
// present, and a single address. Five clicks send one mail.
TEST_F(DashboardActionsTest, SendEmailGoesToOneAddressOnlyAndSaysWhatStoppedIt) {
    SmtpTestServer smtp(SmtpTestServer::Options{});
    const kelString noMail = saveCustomer(u"Alan", u"Turing");
    const kelString twoMails = saveCustomer(u"Eve", u"Two", u"", u"", u"", u"eve@example.com, mallory@example.com");
    const kelString ada = saveCustomer(u"Ada", u"Lovelace", u"", u"", u"", u"ada@example.com");
    // A click is taken once its step is done, so each step selects, then clicks once.
    step([&] { click(dashboard->sendEmailButton); }); // nobody selected
    step([&] {
        dashboard->SelectCustomer(noMail);
        click(dashboard->sendEmailButton); // no e-mail profile yet: nothing at all
    });
    // The customer without an address is still selected. With the profile now stored, the same
    // click gets as far as the missing address and says so.
    step([&] {
        writeProfile(smtp);
        click(dashboard->sendEmailButton);
    });
    // The stored address holds two separated by a comma, so it is refused as a whole rather than
    // sent to the first.
    step([&] {
        dashboard->SelectCustomer(twoMails);
        click(dashboard->sendEmailButton);
    });
    step([&] {
        dashboard->SelectCustomer(ada);
        click(dashboard->sendEmailButton);
    });
    step([&] {
        auto* note = open<kelGetNoteDialog>();
        ASSERT_NE(note, nullptr) << boxes();
        EXPECT_EQ(u8(note->promptLabel.getText()), "Send Email To: ada@example.com");
        // Replaces the prompt text that the note starts with, so the mail's text is exactly this
        // sentence.
        typeInto(note->textArea, u"Your ring is ready.");
        click(note->getOkButton());
    });
    runHosted(*dashboard);
    EXPECT_EQ(boxes(), "No customer selected: There is no customer currently selected | Email address not configured: "
                       "Selected customer does not have an email address setup | Email address not valid: Please "
                       "enter one email address, without \",\", \";\", \"<\" or \">\" | Email sent...: Email sent to "
                       "ada@example.com");
    const auto sessions = smtp.sessions(1);
    // Asserted rather than expected, because the lines below read the first session.
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].rcptTo, std::vector<std::string>{"ada@example.com"});
    const corvanta::test::ReadMail mail = corvanta::test::ParseMail(sessions[0].data);
    EXPECT_EQ(mail.subject, "Email");
    EXPECT_EQ(mail.text.data, "Your ring is ready.");
}

TEST_F(DashboardActionsTest, SendEmailAsksTheWalkInCustomerForTheAddress) {
    SmtpTestServer smtp(SmtpTestServer::Options{});
    writeProfile(smtp);
    step([&] {
        dashboard->SelectCustomer(u"99999999");
        click(dashboard->sendEmailButton);
    });
    // The semicolon makes the answer two addresses, which ends the attempt with a box. The walk-in
    // customer remains selected, so the next step only clicks the button again.
    step([&] {
        auto* ask = open<kelGetStringDialog>();
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(u8(ask->getTitle()), "Please enter the email address");
        typeInto(ask->entryField, u"pat@example.com; mallory@example.com");
        press(VK_RETURN);
    });
    step([&] { click(dashboard->sendEmailButton); });
    step([&] {
        typeInto(open<kelGetStringDialog>()->entryField, u"pat@example.com");
        press(VK_RETURN);
    });
    // The note is confirmed untouched, so its initial text is what gets sent.
    step([&] { click(open<kelGetNoteDialog>()->getOkButton()); });
    runHosted(*dashboard);
    const auto sessions = smtp.sessions(1);
    ASSERT_EQ(sessions.size(), 1u) << boxes();
    EXPECT_EQ(sessions[0].rcptTo, std::vector<std::string>{"pat@example.com"});
    EXPECT_EQ(corvanta::test::ParseMail(sessions[0].data).text.data, "Type the email message here...");
    EXPECT_EQ(boxes(), "Email address not valid: Please enter one email address, without \",\", \";\", \"<\" or "
                       "\">\" | Email sent...: Email sent to pat@example.com");
}

TEST_F(DashboardActionsTest, ReturnRentalGivesUpAfterFiveUnknownSkus) {
    // The toolbar entry for returning a rental is looked up on a dashboard built under this
    // edition.
    GetSoftware()->SetEdition(u"VelRental");
    dashboard = std::make_unique<App_CustomerDashboard>();
    step([&] { clickToolbar(App_CustomerDashboard::returnRentalCommand); });
    // The steps run after this loop has ended, so i is captured by value. It turns 0 to 4 into the
    // SKUs NOSUCH-1 to NOSUCH-5. One toolbar click serves all five: after each refusal the
    // question comes back by itself.
    for (int i = 0; i < 5; ++i)
        step([&, i] { answerTwoValues(u"NOSUCH-" + std::u16string(1, char16_t(u'1' + i)), u"SN-1"); });
    step([&] { EXPECT_EQ(open<kelMultipleInputDialog>(), nullptr) << "no sixth question"; });
    runHosted(*dashboard);
    // The box has an empty title, hence the leading colon in each record.
    EXPECT_EQ(boxes(), ": Invalid Sku | : Invalid Sku | : Invalid Sku | : Invalid Sku | : Invalid Sku");
}

TEST_F(DashboardActionsTest, NewAndEditCustomerSelectTheSavedCustomerAndShowItsData) {
    step([&] { click(dashboard->newCustomerButton); });
    step([&] {
        auto* dialog = open<CustomerDialog>();
        ASSERT_NE(dialog, nullptr);
        typeInto(dialog->firstNameField, u"Grace");
        typeInto(dialog->lastNameField, u"Hopper");
        typeInto(dialog->addressLine1Field, u"1 Navy Yard");
        click(dialog->saveButton);
    });
    // The test never selects Grace: the dashboard does so itself once the dialog has saved her,
    // and the edit button then works on her.
    step([&] {
        EXPECT_EQ(u8(dashboard->GetSelectedName()), "Grace Hopper") << boxes();
        click(dashboard->editCustomerButton);
    });
    step([&] {
        auto* dialog = open<CustomerDialog>();
        ASSERT_NE(dialog, nullptr);
        // The edit dialog opens filled with the stored data, so only the address is changed and
        // the names are saved as they were.
        EXPECT_EQ(u8(dialog->firstNameField.getText()), "Grace");
        typeInto(dialog->addressLine1Field, u"2 Harbor Road");
        click(dialog->saveButton);
    });
    step([&] {
        const kelTextGridCell* address = dashboard->customerBox.getCell(2, 0);
        ASSERT_NE(address, nullptr);
        EXPECT_EQ(u8(address->text), "2 Harbor Road") << "the box shows the saved data";
    });
    runHosted(*dashboard);
    // The customer was saved by the dialog, not by saveCustomer, so her key is read back from the
    // dashboard.
    const std::string key = u8(dashboard->GetSelectedKey());
    EXPECT_EQ(side.calls, (std::vector<std::string>{"changed:" + key + ":0", "changed:" + key + ":0",
                                                    "changed:" + key + ":0"}))
        << "selected when new, selected again and told after the edit";
}
