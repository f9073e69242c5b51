// The salon's home panel as the appointment book's listener on a real database: what it loads into the
// scheduler (columns, hours, appointments of the day or of one stylist's week), what it stores for each
// change, and what it allows on a past day.
#include "app/dashboards/App_Dashboard_Salon.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/reports/history/App_CustomerHistoryReport.h"
#include "app/restaurant_salon/AppointmentRequestDialog.h"
#include "app/restaurant_salon/SalonTest.h"
#include "app/shell/messaging/EmailProfile.h"
#include "app/shell/messaging/SendEmailDialog.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "records/Customer.h"
#include "records/GenericType.h"
#include "records/SMSCarrier.h"
#include "support/MailReader.h"
#include "support/SmtpTestServer.h"

using namespace salontest;

namespace {

// Fixture that holds the salon panel and calls its listener methods directly, as the scheduler
// would. Results are read from two sides: book() gives the columns and entries loaded into the
// scheduler, the database what was stored. The day the tests treat as today is 20250115.
class SalonPanel : public SalonTest {
protected:
    // On the main frame, as the dashboard's card holds it.
    void makePanel() {
        // Tests save their stylists and appointments before calling this, since the panel loads
        // the current day without a further call.
        panel = std::make_unique<App_Dashboard_Salon>();
        kelContainer* pane = frame->getContentContainer();
        pane->add(panel.get());
        panel->setParent(pane);
        panel->setParentId(pane->getId());
        panel->setBounds(0, 0, 1200, 800);
    }

    const kelCalendarScheduler& book() const { return panel->scheduler; }
    std::string columns() const {
        std::string out;
        for (const auto& s : book().getSchedulees()) out += (out.empty() ? "" : ", ") + u8(s.name);
        return out;
    }
    // First and last slot of a column, joined by "-". A slot is a quarter of an hour, so 09:00 is
    // 9 * 4 = 36. An index outside the columns throws, because at() checks it.
    std::string hours(int32_t column) const {
        const auto& s = book().getSchedulees().at(column);
        return std::to_string(s.firstSlot) + "-" + std::to_string(s.lastSlot);
    }
    std::unique_ptr<App_Dashboard_Salon> panel;
};

TEST_F(SalonPanel, TheDayViewLoadsTheServiceStylistsTheirHoursAndTheDaysAppointments) {
    const kelString ann = addStylist(u"Ann", u"Stylist", u"0900", u"1700");
    const kelString ben = addStylist(u"Ben", u"Barber");
    const kelString short_ = addAppointment(ann, u"20250115", u"0930", 30, u"ACTIVE", u"Three digits");
    // A time of three characters, as an older station may have written it.
    SqlStatement shorten(u"UPDATE Appointment SET AppointmentTime = '930' WHERE keluid = ");
    // Written by SQL to get past the record class, which is how a malformed time can be in the
    // table at all.
    ASSERT_EQ(db->Execute(shorten.appendText(short_)), 1);
    // Starts at 23:00 and lasts 90 minutes, so it runs past midnight.
    addAppointment(ben, u"20250115", u"2300", 90, u"ACTIVE", u"Late");
    addAppointment(ben, u"20250116", u"1000", 30, u"ACTIVE", u"Tomorrow");
    makePanel();
    EXPECT_EQ(u8(book().getTitle()), u8(kelString(u"Appointments for the day of ") + formatTextDate(u"20250115")));
    ASSERT_EQ(book().getSchedulees().size(), 2u);
    // Ann 09:00-17:00; Ben has no schedule row and works "0000" to "2359".
    const int32_t annColumn = book().getSchedulees()[0].keluid.equalsIgnoreCase(ann) ? 0 : 1;
    // 17:00 is slot 17 * 4 = 68. Ben's 23:59 falls in slot 95, the last of the day's 96. The
    // columns are found by key, so the test does not depend on their order.
    EXPECT_EQ(hours(annColumn), "36-68");
    EXPECT_EQ(hours(1 - annColumn), "0-95");
    ASSERT_EQ(book().getEntries().size(), 2u);
    // Entries are told apart by name, because their order is not fixed here.
    for (const auto& e : book().getEntries()) {
        if (e.name.equalsIgnoreCase(u"Three digits")) {
            // The time of three characters is not read as 9:30: the entry is kept and placed at
            // midnight.
            EXPECT_EQ(e.startHour * 100 + e.startMinute, 0);
        } else {
            // The end is counted on as 24:30. Wrapped to 0:30 it would lie before the start.
            EXPECT_EQ(e.endHour, 24);
            EXPECT_EQ(e.endMinute, 30);
        }
    }
}

TEST_F(SalonPanel, ABookWithoutAStylistSaysWhereOneIsMade) {
    makePanel();
    EXPECT_TRUE(book().getSchedulees().empty());
    EXPECT_EQ(u8(book().getEmptyHint()), "A stylist is an employee with \"Is Stylist (Service Staff)\" checked, set up "
                                         "under System Administration, \"Employees\", \"Setup\".");
}

TEST_F(SalonPanel, ANewAppointmentIsStoredWithItsStartAndLengthAndAPastDayAllowsNothing) {
    const kelString ann = addStylist(u"Ann", u"Stylist");
    makePanel();
    kelString key;
    ASSERT_EQ(panel->createAppointment(ann, u"C-1", u"Ann Client", u"Cut", 10, 15, 11, 0, u"ACTIVE", key), 1);
    // The length is derived from the two times: 10:15 to 11:00 is stored as 45 minutes.
    EXPECT_EQ(storedAppointments(), "20250115 1015 45 ACTIVE " + u8(ann));
    // Without a customer the record refuses, and the panel says why.
    EXPECT_EQ(panel->createAppointment(ann, u"", u"Nobody", u"Cut", 12, 0, 12, 30, u"ACTIVE", key), 0);
    // The text comes from the record's refusal; the panel passes it on in a box and returns 0.
    EXPECT_EQ(boxes(), ": Customer ID is not set");

    struct Case {
        const char16_t* date;
        int32_t allowed;
    } cases[] = {{u"20250114", 0}, {u"20250115", 1}, {u"20250116", 1}};
    // The day before, today and the day after. Today still counts as open, so only the first date
    // refuses.
    for (const Case& c : cases) {
        panel->ShowDate(c.date);
        const int32_t answers[] = {panel->canCreateAppointment(), panel->canEditAppointment(),
                                   panel->canCancelAppointment(), panel->canDeleteAppointment()};
        for (int32_t a : answers) EXPECT_EQ(a, c.allowed) << u8(c.date);
        // Moving stays allowed on a past day, so that a missed appointment can be taken to a new
        // date.
        EXPECT_EQ(panel->canMoveAppointment(), 1);
        // An open day offers one command and a past day none, so the allowed flag doubles as the
        // expected count.
        EXPECT_EQ(panel->getAppointmentCommands(key, ann, u"C-1", u"", u"", 10, 15, 11, 0, u"ACTIVE").size(),
                  static_cast<size_t>(c.allowed))
            << u8(c.date);
    }
    // The date shown last is 20250116, which allows changes; the empty list is therefore due to
    // the cancelled status alone.
    EXPECT_TRUE(panel->getAppointmentCommands(key, ann, u"C-1", u"", u"", 10, 15, 11, 0, u"Cancelled").empty());
}

TEST_F(SalonPanel, TheWeekViewPutsEachAppointmentInItsOwnDaysColumnAndAMoveTakesTheColumnsDate) {
    const kelString ann = addStylist(u"Ann", u"Stylist", u"0900", u"1700");
    const kelString ben = addStylist(u"Ben", u"Barber");
    // Monday 20 January to Sunday 26 January; the Monday after is outside the week.
    const kelString tuesday = addAppointment(ann, u"20250121", u"1000", 60);
    addAppointment(ann, u"20250127", u"1000", 60);
    addAppointment(ben, u"20250122", u"1000", 60);
    makePanel();
    // The date is chosen first, because the week opened by the next call is the one that holds it.
    panel->ShowDate(u"20250120");
    // Selecting a stylist changes the meaning of the columns: they are now the seven days of Ann's
    // week, no longer stylists.
    panel->scheduleeSelected(ann);
    EXPECT_EQ(u8(book().getTitle()), "Ann Stylist");
    ASSERT_EQ(book().getSchedulees().size(), 7u);
    EXPECT_EQ(u8(book().getSchedulees()[1].name), u8(formatTextDate(u"20250121")));
    // Of three appointments one is left: the 27th is outside the week and the 22nd belongs to Ben.
    ASSERT_EQ(book().getEntries().size(), 1u);
    // An entry refers to its column by index: Monday is 0, so Tuesday is 1.
    EXPECT_EQ(book().getEntries()[0].schedulee, 1);

    // "Move Appointment", then a press on Thursday's 14:00, then Yes.
    EXPECT_EQ(panel->moveAppointmentStarted(tuesday, book().getSchedulees()[1].keluid, u"C-1", u"Ann Client", u"Cut",
                                            10, 0, 11, 0, u"ACTIVE"),
              1);
    EXPECT_EQ(panel->isMovingAppointment(), 1);
    // The answer is scripted before the call, because moveAppointmentTo asks its question and
    // returns only when it is answered.
    hl::ScriptMessageBoxAnswer(IDNO);
    panel->moveAppointmentTo(book().getSchedulees()[3].keluid, 14, 0);
    // No refuses this target but does not end the move, so another press can follow without
    // starting again.
    EXPECT_EQ(panel->isMovingAppointment(), 1);
    hl::ScriptMessageBoxAnswer(IDYES);
    panel->moveAppointmentTo(book().getSchedulees()[3].keluid, 14, 0);
    EXPECT_EQ(panel->isMovingAppointment(), 0);
    Appointment moved;
    ASSERT_EQ(moved.FindByKeluid(tuesday), 1);
    // The date comes from the column pressed: index 3 is Thursday, 23 January. The time comes from
    // the slot.
    EXPECT_EQ(u8(moved.AppointmentDate + u" " + moved.AppointmentTime), "20250123 1400");
    EXPECT_EQ(moved.AppointmentLengthInMinutes, 60);
    // In the week view the column's key stands for a day, so it must not be stored as the stylist;
    // Ann stays.
    EXPECT_EQ(u8(moved.ScheduleeID), u8(ann));
    ASSERT_EQ(book().getEntries().size(), 1u);
    EXPECT_EQ(book().getEntries()[0].schedulee, 3);

    // A new appointment in Friday's column is stored on Friday; "Show All Stylists" goes back to the day.
    kelString key;
    // Column 4 is Friday, 24 January. As with the move, the date comes from the column and the
    // stylist from the view.
    ASSERT_EQ(panel->createAppointment(book().getSchedulees()[4].keluid, u"C-1", u"Ann Client", u"Cut", 9, 0, 9, 30,
                                       u"ACTIVE", key),
              1);
    Appointment created;
    created.FindByKeluid(key);
    EXPECT_EQ(u8(created.AppointmentDate + u" " + created.ScheduleeID), "20250124 " + u8(ann));
    // An empty key returns to the day view, where the two columns are Ann and Ben again.
    panel->scheduleeSelected(kelString());
    EXPECT_EQ(book().getSchedulees().size(), 2u);
}

TEST_F(SalonPanel, AWaitingListRequestNeedsACustomerAndANoteOrAServiceAndIsStored) {
    // The service must be in the table before the dialog opens, so that its list has "Haircut" to
    // select.
    GenericType service;
    service.TypeName = u"ServiceType";
    service.TypeText = u"Haircut";
    kelString error;
    ASSERT_EQ(service.Save(error), 1) << u8(error);
    makePanel();
    // The first of three presses of OK on the same dialog. With nothing entered, the missing
    // customer is reported first and the dialog stays open.
    step([] {
        auto* d = open<AppointmentRequestDialog>();
        ASSERT_NE(d, nullptr);
        click(d->getOkButton());
    });
    step([] {
        // Now the customer is set, and a note of blanks counts as none.
        auto* d = open<AppointmentRequestDialog>();
        d->customerKey = u"C-9";
        d->customerName = u"Dee Request";
        typeInto(d->noteField, u"   ");
        click(d->getOkButton());
    });
    step([] {
        // The customer is not entered again, so the stored name shows that a refusal keeps what
        // was entered.
        auto* d = open<AppointmentRequestDialog>();
        d->serviceList.selectValue(u"Haircut");
        typeInto(d->telephoneField, u"  555-0199 ");
        // The time selectors stay at 12:00 AM: the window 0000-0000 offers nothing, the request is kept.
        click(d->getOkButton());
    });
    ActionEvent command;
    command.setSourceId(panel->commandGrid.getId());
    command.commandText = u"requestappointment";
    // Runs the dialog and returns only when the third step has closed it, which is why the steps
    // are queued first.
    panel->actionPerformed(command);
    EXPECT_EQ(boxes(), ": Please select/enter a customer | : Please enter a note, or select a service");
    // The service fills the empty note as well, the telephone is trimmed, and no chosen stylist is
    // stored as 0. In SQL a NULL would make the whole joined text NULL, so every column must hold
    // a value.
    EXPECT_EQ(u8(scalar(u"SELECT CustomerName || '/' || Note || '/' || RequestedService || '/' || Telephone || '/' "
                        u"|| FromTime || '/' || EmployeeID FROM AppointmentRequest")),
              "Dee Request/Haircut/Haircut/555-0199/0000/0");
}

TEST_F(SalonPanel, TheLookedUpCustomerFillsTheEmailAndTheSmsGoesOutWithTheOneBox) {
    // A mail server within the test; the profile takes its port from it, so it must be started
    // before the settings are written.
    corvanta::test::SmtpTestServer smtp(corvanta::test::SmtpTestServer::Options{});
    EmailProfile profile;
    profile.fromAddress = u"shop@example.com";
    profile.host = u"127.0.0.1";
    profile.port = kelString(smtp.port());
    profile.useMapi = u"N";
    profile.useSsl = u"N";
    ASSERT_EQ(WriteEmailSettings(profile), 1);
    SMSCarrier carrier;
    carrier.CarrierName = u"Carrier";
    carrier.EmailDomain = u"sms.example.com";
    kelString error;
    ASSERT_EQ(carrier.Save(error), 1) << u8(error);
    Customer val;
    val.FirstName = u"Val";
    val.LastName = u"Kent";
    val.Name = u"Val Kent";
    val.Email = u"val@example.com";
    val.SMSNumber = u"5550101";
    // The carrier is saved first, because the customer refers to it by the key.
    val.SMSCarrierID = carrier.keluid;
    ASSERT_EQ(val.Save(error), 1) << u8(error);
    makePanel();
    // Takes the first row of the customer search. It is queued before each command that opens the
    // search.
    auto pickFirst = [] {
        auto* search = open<CustomerSearchDialog>();
        ASSERT_NE(search, nullptr);
        search->GetGrid().setSelectedRow(0);
        click(search->GetSelectButton());
    };
    // The panel tells its commands apart by the source's id and, for the command grid, by the
    // text.
    auto command = [&](const kelComponent& source, const char16_t* text) {
        ActionEvent e;
        e.setSourceId(source.getId());
        e.commandText = text;
        panel->actionPerformed(e);
    };
    // Without a looked-up customer the history says so.
    command(panel->appointmentHistoryButton, u"");
    step(pickFirst);
    command(panel->lookupButton, u"");
    EXPECT_EQ(u8(panel->customerLabel.getText()), "VAL KENT");
    // The history button is visible once a customer has been looked up.
    EXPECT_EQ(panel->appointmentHistoryButton.getVisibleFlag(), 1);
    step([] {
        auto* mail = open<SendEmailDialog>();
        ASSERT_NE(mail, nullptr);
        EXPECT_EQ(u8(mail->addressField.getText()), "val@example.com");
        // Cancelled, so this mail never reaches the server and the session counted below is that
        // of the SMS.
        mail->Cancel();
    });
    command(panel->commandGrid, u"SendEmail");
    // The SMS command asks for the customer again, although one has been looked up.
    step(pickFirst);
    step([] {
        auto* ask = open<kelGetStringDialog>();
        ASSERT_NE(ask, nullptr);
        typeInto(ask->entryField, u"Your appointment is at 10:00");
        click(ask->getOkButton());
    });
    command(panel->commandGrid, u"SendSMS");
    EXPECT_EQ(boxes(), ": Please lookup a customer first | SMS Message successfully delivered to the carrier: "
                       "Message Delivered");
    const auto sessions = smtp.sessions(1);
    ASSERT_EQ(sessions.size(), 1u);
    // The SMS goes out as mail: the customer's number becomes the mailbox at the carrier's domain.
    EXPECT_EQ(sessions[0].rcptTo, std::vector<std::string>{"5550101@sms.example.com"});
    EXPECT_EQ(corvanta::test::ParseMail(sessions[0].data).text.data, "Your appointment is at 10:00");
}

} // namespace

TEST_F(SalonPanel, TheCustomerHistoryOpensForTheLookedUpCustomer) {
    Customer val;
    val.FirstName = u"Val";
    val.LastName = u"Kent";
    kelString error;
    // The save gives the record its key, which the report is checked against at the end.
    ASSERT_EQ(val.Save(error), 1) << u8(error);
    makePanel();
    step([] {
        auto* search = open<CustomerSearchDialog>();
        ASSERT_NE(search, nullptr);
        search->GetGrid().setSelectedRow(0);
        click(search->GetSelectButton());
    });
    ActionEvent lookup;
    lookup.setSourceId(panel->lookupButton.getId());
    // The look-up must come first: the history is opened for the customer it leaves in the panel.
    panel->actionPerformed(lookup);
    // Kept outside the step because the report is closed by the time the key is compared.
    kelString shownFor;
    step([&shownFor] {
        auto* history = open<App_CustomerHistoryReport>();
        ASSERT_NE(history, nullptr) << "the customer history is open";
        shownFor = history->GetCustomerKey();
        // Closes the report, so that the actionPerformed call that opened it can return.
        history->cancelPressed();
    });
    ActionEvent show;
    show.setSourceId(panel->customerHistoryButton.getId());
    panel->actionPerformed(show);
    EXPECT_EQ(u8(shownFor), u8(val.keluid));
}
