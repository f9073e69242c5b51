// The appointment book component: its rows and columns as the host sets them, what paint lays out
// and colours, and what presses, double clicks and right presses ask of the listener and change.
#include "app/restaurant_salon/components/kelCalendarScheduler.h"

#include <gtest/gtest.h>

#include "app/restaurant_salon/AppointmentDialog.h"
#include "app/restaurant_salon/SchedulerTest.h"
#include "gui/platform/MemorySurface.h"
#include "support/ScreenTest.h"
#include "gui/controls/ControlHost.h"

using namespace salontest;

namespace {

// Adds pixel checks to the scheduler fixture. Painting onto a memory surface also lays the book
// out, so a test may skip place, paint here and then ask for cells, arrows and entries. Colours
// are compared as text so that a failure prints both values.
class Scheduler : public SchedulerTest {
protected:
    // Paints onto a surface of its own, for the colours.
    void paintOn(MemorySurface& surface) { scheduler.paint(&*surface, kelRect(0, 0, surface.width(), surface.height())); }
    // Halves are rounded down: a 3 by 3 rectangle at a corner is sampled one pixel in from that
    // corner, a trick used below to look near an entry's edge.
    static kelColor middle(const MemorySurface& surface, const kelRect& r) {
        return surface.pixel(r.x + r.width / 2, r.y + r.height / 2);
    }
    static std::string rgb(const kelColor& c) {
        return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    }
};

TEST_F(Scheduler, TheDayRangeMakesOneRowPerQuarterHourAndABadRangeChangesNothing) {
    scheduler.setDayRange(8, 0, 20, 0);
    // Twelve hours of four quarters make 48 rows. The end is exclusive, so the last row starts at
    // 19:45 and not at 20:00.
    ASSERT_EQ(scheduler.getTimeRows().size(), 48u);
    EXPECT_EQ(u8(scheduler.getTimeRows().front().text), "08:00");
    EXPECT_EQ(u8(scheduler.getTimeRows().back().text), "19:45");
    // The refused ranges are an end before its start, a start and an end whose minute 50 is no
    // quarter hour, and the hours -1 and 24, which lie outside the day.
    struct Case {
        int32_t sh, sm, eh, em;
    } refused[] = {{9, 0, 8, 0}, {8, 50, 20, 0}, {8, 0, 20, 50}, {-1, 0, 8, 0}, {8, 0, 24, 0}};
    for (const Case& c : refused) {
        scheduler.setDayRange(c.sh, c.sm, c.eh, c.em);
        // The valid range set above must survive each refusal, so the count stays at 48
        // throughout.
        EXPECT_EQ(scheduler.getTimeRows().size(), 48u) << c.sh << ":" << c.sm << "-" << c.eh << ":" << c.em;
    }
}

TEST_F(Scheduler, AnAppointmentCoversTheRowsThatStartWithinIt) {
    place();
    addColumns(1);
    // A null first row means that the appointment covers no row. From 10:05 to 10:20 only the
    // 10:15 row starts inside: 10:00 is too early and 10:30 too late. From 10:05 to 10:10 none
    // does.
    struct Case {
        const char* what;
        int32_t sh, sm, eh, em;
        const char* first;
        const char* last;
    } cases[] = {
        {"10:05-10:20", 10, 5, 10, 20, "10:15", "10:15"},
        {"10:00-10:10", 10, 0, 10, 10, "10:00", "10:00"},
        {"zero length", 11, 0, 11, 0, nullptr, nullptr},
        {"10:05-10:10, no row between", 10, 5, 10, 10, nullptr, nullptr},
        {"to the end of the day", 19, 0, 20, 0, "19:00", "19:45"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that entry 0 is the one just added.
        scheduler.clearAppointments();
        addEntry(u"A", u"S0", c.sh, c.sm, c.eh, c.em);
        // A step of 48 rows reaches the end of the day, which brings the 19:00 case into view; the
        // morning cases scroll back up from there.
        scheduler.scrollRowsDown(48);
        if (c.sh >= 19) scheduler.repaint();
        // Rows from 10:00 shown first for the morning cases.
        while (c.sh < 19 && scheduler.getFirstRow() > 0) scheduler.upKeyPressed(KeyEvent());
        // Entry and row rectangles belong to the last paint, so the book is painted again after
        // scrolling and before they are read.
        scheduler.repaint();
        const kelCalendarScheduler::Entry& e = scheduler.getEntries().at(0);
        if (c.first == nullptr) {
            // The entry stays in the list although it covers no row; only its shown flag says that
            // it was not laid out.
            EXPECT_EQ(e.shown, 0) << c.what;
            continue;
        }
        // Stops here if the entry is not shown, because firstRow and lastRow are used as indexes
        // below.
        ASSERT_EQ(e.shown, 1) << c.what;
        EXPECT_EQ(u8(scheduler.getTimeRows().at(e.firstRow).text), c.first) << c.what;
        EXPECT_EQ(u8(scheduler.getTimeRows().at(e.lastRow).text), c.last) << c.what;
        const kelRect& top = scheduler.getTimeRows().at(e.firstRow).rect;
        const kelRect& bottom = scheduler.getTimeRows().at(e.lastRow).rect;
        // The entry begins one pixel below the top of its first row and ends flush with the bottom
        // of its last one.
        EXPECT_EQ(e.rect.y, top.y + 1) << c.what;
        EXPECT_EQ(e.rect.getBottom(), bottom.getBottom()) << c.what;
    }
}

TEST_F(Scheduler, WorkingHoursShowWhiteAndIncludeTheirLastRow) {
    addColumns(1);
    scheduler.setDayRange(8, 0, 20, 0);
    // The key is given in lower case on purpose: the hours must still reach S0.
    scheduler.setScheduleeHours(u"s0", u"0900", u"1700");
    // A text that is not HHMM changes nothing.
    scheduler.setScheduleeHours(u"S0", u"900", u"1700");
    // Tall enough to show 17:15, which is row 37 of the day; a cell that was not painted could not
    // be found.
    MemorySurface surface(900, 1400);
    paintOn(surface);
    const kelColor shade = kelDrawable::getPanelShadeColor();
    // The end time names the last working row: with hours to 17:00 the 17:00 row is still white,
    // and shading begins again at 17:15.
    struct Case {
        int32_t hour, minute;
        bool white;
    } cases[] = {{8, 45, false}, {9, 0, true}, {17, 0, true}, {17, 15, false}};
    for (const Case& c : cases) {
        const kelCalendarScheduler::Cell* cell = scheduler.findCell(rowOf(c.hour, c.minute), 0);
        ASSERT_NE(cell, nullptr) << c.hour << ":" << c.minute;
        EXPECT_EQ(rgb(middle(surface, cell->rect)), c.white ? "255,255,255" : rgb(shade)) << c.hour << ":" << c.minute;
    }
}

// The host's words stand in the empty column, on white below its first row, and go with the first
// schedulee (whose column is shaded there before its hours).
TEST_F(Scheduler, AnEmptyBookShowsItsHostsHintInTheEmptyColumn) {
    scheduler.setDayRange(8, 0, 20, 0);
    scheduler.setEmptyHint(u"Stylists are made elsewhere.");
    MemorySurface surface(900, 500);
    const kelColor white(255, 255, 255);
    // Paints afresh and samples row 1, the 08:15 row, 25 pixels in from the left edge of the
    // column. A missing cell gives a default colour instead of a read through null.
    auto besideTheHint = [&] {
        paintOn(surface);
        const kelCalendarScheduler::Cell* cell = scheduler.findCell(1, 0);
        return cell == nullptr ? kelColor() : surface.pixel(cell->rect.x + 25, cell->rect.y + cell->rect.height / 2);
    };
    EXPECT_EQ(rgb(besideTheHint()), rgb(white));
    addColumns(1);
    // Hours from 12:00 put the sampled 08:15 row before working time. With earlier hours it would
    // be white again and the change could not be seen.
    scheduler.setScheduleeHours(u"S0", u"1200", u"1700");
    EXPECT_NE(rgb(besideTheHint()), rgb(white)) << "the schedulee's column is shaded before its hours";
}

TEST_F(Scheduler, ColumnsFollowTheSchedulees) {
    scheduler.setDayRange(8, 0, 20, 0);
    MemorySurface surface(900, 500);
    paintOn(surface);
    EXPECT_EQ(u8(scheduler.getHeaderText()), "No Schedulees Added");
    // With no schedulee there is still one column, number 0, for cells to stand in.
    EXPECT_NE(scheduler.findCell(0, 0), nullptr);
    EXPECT_EQ(scheduler.findCell(0, 1), nullptr);
    // A width of 0 is how the book marks an arrow that is not shown.
    EXPECT_EQ(scheduler.getRightArrow().width, 0);

    // Six schedulees are one more than this width holds: columns 0 to 4 are laid out and the sixth
    // waits behind the right arrow.
    addColumns(6);
    paintOn(surface);
    EXPECT_EQ(u8(scheduler.getHeaderText()), "");
    EXPECT_NE(scheduler.findCell(0, 4), nullptr);
    EXPECT_EQ(scheduler.findCell(0, 5), nullptr);
    EXPECT_EQ(scheduler.getLastColumn(), 4);
    EXPECT_GT(scheduler.getRightArrow().width, 0);
    EXPECT_EQ(scheduler.isRightArrowEnabled(), 1);
    EXPECT_EQ(scheduler.isLeftArrowEnabled(), 0);
    // A schedulee outside the visible columns keeps a header of width 0, so it cannot be pressed
    // by mistake.
    EXPECT_EQ(scheduler.getSchedulees().at(5).header.width, 0);
}

TEST_F(Scheduler, ACancelledAppointmentShowsInRedOnlyWithShowCancelledOn) {
    place();
    addColumns(1);
    // The status is in lower case to show that it is recognised whatever its letter case.
    addEntry(u"A", u"S0", 8, 0, 9, 0, u"cancelled");
    addEntry(u"B", u"S0", 9, 0, 10, 0, u"COMPLETED");
    MemorySurface surface(900, 700);
    paintOn(surface);
    // Copied, because the same spot is looked at again after the next paint. The hidden entry
    // still has a rectangle here; it is only not drawn.
    const kelRect cancelled = scheduler.getEntries().at(0).rect;
    EXPECT_EQ(rgb(middle(surface, scheduler.getEntries().at(1).rect)), "0,128,0");
    EXPECT_EQ(rgb(middle(surface, kelRect(cancelled.x, cancelled.y, 3, 3))), "255,255,255");
    // Five labels while cancelled entries are hidden; the sixth appears together with them.
    EXPECT_EQ(scheduler.getLegendLabels().size(), 5u);

    // A press on the cancelled one selects nothing; the legend's button turns show cancelled on.
    scheduler.mousePressed(atEntry(0));
    EXPECT_EQ(scheduler.getSelectedEntry(), -1);
    scheduler.mousePressed(controltest::pressAt(scheduler.getCancelledButton()));
    EXPECT_EQ(scheduler.getShowCancelled(), 1);
    paintOn(surface);
    EXPECT_EQ(rgb(middle(surface, kelRect(cancelled.x, cancelled.y, 3, 3))), "199,31,34");
    ASSERT_EQ(scheduler.getLegendLabels().size(), 6u);
    EXPECT_EQ(u8(scheduler.getLegendLabels().back()), "Cancelled");
    // Being visible does not make a cancelled entry selectable, while the completed one below can
    // be selected.
    scheduler.mousePressed(atEntry(0));
    EXPECT_EQ(scheduler.getSelectedEntry(), -1);
    scheduler.mousePressed(atEntry(1));
    EXPECT_EQ(scheduler.getSelectedEntry(), 1);
    paintOn(surface);
    // The selection colour takes the place of the green that the completed entry had before.
    EXPECT_EQ(rgb(middle(surface, scheduler.getEntries().at(1).rect)), "0,162,232");
}

TEST_F(Scheduler, WithoutEditRightsAPressSelectsNothingAndAPendingMoveWaits) {
    place();
    addColumns(2);
    addEntry(u"A", u"S0", 10, 0, 11, 0);
    // A move is pending throughout this test, so a press on a free cell would normally ask for the
    // move.
    listener.moving = 1;
    listener.mayEdit = 0;
    scheduler.mousePressed(atEntry(0));
    scheduler.mousePressed(atCell(12, 0, 1));
    EXPECT_EQ(scheduler.getSelectedEntry(), -1);
    EXPECT_EQ(calls(), "");
    // The right is asked for at each press, so the same press that did nothing before now passes
    // the move on, with the schedulee and start time of the pressed cell.
    listener.mayEdit = 1;
    scheduler.mousePressed(atCell(12, 0, 1));
    EXPECT_EQ(calls(), "moveTo:S1:1200-1200");
    // A header press selects its schedulee once.
    listener.calls.clear();
    // The second press on the same header reports nothing, since S1 is already selected. The
    // pending move does not get in the way of header presses.
    scheduler.mousePressed(controltest::pressAt(scheduler.getSchedulees().at(1).header));
    scheduler.mousePressed(controltest::pressAt(scheduler.getSchedulees().at(1).header));
    EXPECT_EQ(calls(), "selected:S1");
}

TEST_F(Scheduler, OutsideWorkingHoursNeitherDoubleClickNorRightPressOffersAnything) {
    // The extra height brings the 17:15 row into view, which the right press below needs.
    place(900, 1200);
    addColumns(1);
    scheduler.setScheduleeHours(u"S0", u"0900", u"1700");
    scheduler.repaint();
    corvanta::test::ScriptedMenus menus;
    // 08:30 lies before the hours and 17:15 is the first row after the last working one, so both
    // ends are tried.
    scheduler.mouseDoubleClicked(atCell(8, 30, 0, 2));
    scheduler.rightMousePressed(atCell(17, 15, 0));
    EXPECT_TRUE(menus.shown.empty());
    EXPECT_EQ(calls(), "");
    // A working cell offers "New Appointment"; dismissed, nothing is created.
    scheduler.rightMousePressed(atCell(9, 0, 0));
    // Also proves that the two presses outside the hours added no menu of their own.
    ASSERT_EQ(menus.shown.size(), 1u);
    EXPECT_EQ(menus.shown[0], (std::vector<std::u16string>{u"New Appointment"}));
}

TEST_F(Scheduler, TheMenuOfAnAppointmentCancelsItThroughTheListener) {
    place();
    addColumns(1);
    addEntry(u"A", u"S0", 10, 0, 11, 30);
    // Commands of the host come last in the menu, after a separator.
    listener.commands = {u"Checkout"};
    corvanta::test::ScriptedMenus menus;
    // The answers count the book's own entries without the separators: 3 is "Cancel Appointment"
    // and 4, used further down, is "Delete Permanently". 1000 picks the first host command and
    // serves the second menu.
    menus.answers = {3, 1000};
    // Scripted before the press, because the menu and the confirmation both run inside it.
    hl::ScriptMessageBoxAnswer(IDYES);
    scheduler.rightMousePressed(atEntry(0));
    ASSERT_EQ(menus.shown.size(), 1u);
    EXPECT_EQ(menus.shown[0], (std::vector<std::u16string>{u"Edit Appointment", u"Move Appointment", u"-",
                                                           u"Cancel Appointment", u"-", u"Delete Permanently", u"-",
                                                           u"Checkout"}));
    // Cancelling changes the status of the entry in place; the entry stays in the book.
    EXPECT_EQ(u8(scheduler.getEntries().at(0).status), "CANCELLED");
    EXPECT_EQ(scheduler.getSelectedEntry(), -1);
    EXPECT_EQ(boxes(), "Confirm Appointment Cancellation: Are you sure you want to cancel the selected appointment?");

    // Cancelled and hidden: no menu; shown: only the delete entry and the host's commands.
    scheduler.rightMousePressed(atEntry(0));
    EXPECT_EQ(menus.shown.size(), 1u);
    // The legend button shows cancelled entries, and only then does a right press on one open a
    // menu.
    scheduler.mousePressed(controltest::pressAt(scheduler.getCancelledButton()));
    scheduler.rightMousePressed(atEntry(0));
    ASSERT_EQ(menus.shown.size(), 2u);
    EXPECT_EQ(menus.shown[1], (std::vector<std::u16string>{u"Delete Permanently", u"-", u"Checkout"}));
    // Cancelling is stored through saveAppointment with the new status, not through update or
    // delete. Checkout then sees the entry as already CANCELLED.
    EXPECT_EQ(calls(), "save:A:1000-1130:CANCELLED | command Checkout:A:1000-1130:CANCELLED");

    // A store that fails changes nothing.
    listener.stores = 0;
    // Chooses the delete entry and confirms it. As the listener answers 0, the entry must still be
    // in the book afterwards.
    menus.answers = {4};
    hl::ScriptMessageBoxAnswer(IDYES);
    scheduler.rightMousePressed(atEntry(0));
    EXPECT_EQ(scheduler.getEntries().size(), 1u);
}

TEST_F(Scheduler, ADoubleClickOnAWorkingCellCreatesThroughTheDialog) {
    place();
    addColumns(2);
    // The steps are set up before the double click, since that opens a modal dialog and they act
    // while it is open. They run in order, and each fetches the open dialog anew.
    step([] {
        auto* d = open<AppointmentDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(u8(d->getTitle()), "New Appointment");
        // The dialog starts from the pressed cell: column 1 preselects S1, and the row gives
        // 14:45.
        EXPECT_EQ(u8(d->scheduleeList.getSelectedValue()), "S1");
        EXPECT_EQ(u8(d->timeLabel.getText()), "14:45");
        click(d->customerButton);
    });
    step([] {
        auto* d = open<AppointmentDialog>();
        // The customer that the listener chose is read in a step of its own, after the click of
        // the step before has taken effect.
        EXPECT_EQ(u8(d->customerField.getText()), "Cy Chosen");
        typeInto(d->descriptionField, u"Colour");
        d->lengthSpinner.setValue(u"90");
        click(d->getOkButton());
    });
    scheduler.mouseDoubleClicked(atCell(14, 45, 1, 2));
    // 90 minutes from 14:45 end at 16:15, which is what the listener is told.
    EXPECT_EQ(calls(), "selectCustomer: | create:S1:1445-1615:ACTIVE");
    ASSERT_EQ(scheduler.getEntries().size(), 1u);
    // The book takes the new entry's key from the listener and does not make one itself.
    EXPECT_EQ(u8(scheduler.getEntries()[0].keluid), "NEW-1");
    EXPECT_EQ(scheduler.getEntries()[0].length, 90);
}

TEST_F(Scheduler, KeysAndTheWheelScrollTheRowsWithinTheDay) {
    place(900, 500);
    addColumns(6);
    scheduler.repaint();
    // Both ends are visible rows, hence the 1.
    const int32_t shown = scheduler.getLastRow() - scheduler.getFirstRow() + 1;
    // The expected values below need room to scroll: if all 48 rows fitted, no key could move the
    // first row.
    ASSERT_GT(shown, 5);
    ASSERT_LT(shown, 48);
    KeyEvent k;
    // The steps form one sequence, and each first row builds on the step before: Down gives 1, the
    // wheel 2, Up 1 again, and Page Down adds the number of rows shown. End stops at 48 less that
    // number, so the last page is full.
    struct Step {
        const char* what;
        std::function<void()> act;
        int32_t first;
    } steps[] = {
        {"Down", [&] { scheduler.downKeyPressed(k); }, 1},
        {"the wheel toward the user", [&] { scheduler.mouseWheelMoved(controlhost::wheelAt(kelRect(), -120)); }, 2},
        {"Up", [&] { scheduler.upKeyPressed(k); }, 1},
        {"Page Down", [&] { scheduler.pageDownKeyPressed(k); }, 1 + shown},
        {"End", [&] { scheduler.endKeyPressed(k); }, 48 - shown},
        {"Down at the end", [&] { scheduler.downKeyPressed(k); }, 48 - shown},
        {"Home", [&] { scheduler.homeKeyPressed(k); }, 0},
        {"Up at the top", [&] { scheduler.upKeyPressed(k); }, 0},
        {"Right", [&] { scheduler.rightKeyPressed(k); }, 0},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(scheduler.getFirstRow(), s.first) << s.what;
        // Scrolling must not change how many rows are shown, also at either end of the day.
        EXPECT_EQ(scheduler.getLastRow() - scheduler.getFirstRow() + 1, shown) << s.what;
    }
    // The Right key in the last step moved the columns and left the rows alone. Columns 1 to 5 are
    // now shown, the sixth schedulee is the last, and so the right arrow is off.
    EXPECT_EQ(scheduler.getFirstColumn(), 1);
    EXPECT_EQ(scheduler.isRightArrowEnabled(), 0);
    scheduler.mousePressed(controltest::pressAt(scheduler.getLeftArrow()));
    EXPECT_EQ(scheduler.getFirstColumn(), 0);
}

// The dialog is tried alone here, without a book or a listener, so its fields and results are set
// and read directly.
class AppointmentDialogTest : public SalonTest {};

TEST_F(AppointmentDialogTest, TheFormChecksTheAppointeeAndTakesTheWalkInKey) {
    AppointmentDialog dialog(nullptr);
    dialog.addSchedulee(u"Ann Stylist", u"S0");
    // Matches the key of the schedulee added above, so the list has an entry for it.
    dialog.scheduleeKeluid = u"S0";
    dialog.startHour = 14;
    dialog.startMinute = 45;
    step([] {
        auto* d = open<AppointmentDialog>();
        std::vector<std::string> statuses;
        // Reads the texts in list order, so the comparison below fixes the order of the statuses
        // as well as their names.
        for (int32_t i = 0; i < d->statusList.getItemCount(); ++i) {
            kelString text, value;
            d->statusList.getItem(i, text, value);
            statuses.push_back(u8(text));
        }
        EXPECT_EQ(statuses, (std::vector<std::string>{"ACTIVE", "CANCELLED", "COMPLETED", "INPROGRESS", "NOSHOW",
                                                      "WAITING"}));
        EXPECT_EQ(u8(d->statusList.getSelectedValue()), "ACTIVE");
        typeInto(d->descriptionField, u"Cut");
        // OK without an appointee brings up the message and leaves the dialog open, which is why
        // the next step still finds it.
        click(d->getOkButton());
    });
    step([] {
        auto* d = open<AppointmentDialog>();
        ASSERT_NE(d, nullptr);
        // The walk-in button fills in both the name and a fixed customer key, so the second OK
        // passes the check that stopped the first.
        click(d->walkInButton);
        d->lengthSpinner.setValue(u"90");
        click(d->getOkButton());
    });
    // Runs the two steps above and returns once the second OK closes the dialog; the results are
    // read only after that.
    dialog.doModal(frame.get());
    // The message box has an empty title, so the text starts with the colon.
    EXPECT_EQ(boxes(), ": Please enter the appointee name");
    EXPECT_EQ(dialog.result, 1);
    EXPECT_EQ(u8(dialog.customerKeluid), "99999999");
    EXPECT_EQ(u8(dialog.name), "Walk-in Customer");
    // 14:45 is minute 885 of the day; 90 more make 975, which is 16:15, with the hour carried
    // over.
    EXPECT_EQ(dialog.endHour, 16);
    EXPECT_EQ(dialog.endMinute, 15);
}

} // namespace
