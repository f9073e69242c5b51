// The appointment book on the salon fixture's main frame, with a listener that answers as a test sets
// it and writes down every call, and presses at the rectangles of the last paint.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/restaurant_salon/SalonTest.h"
#include "app/restaurant_salon/components/kelCalendarScheduler.h"
#include "gui/controls/ControlTestEvents.h"

namespace salontest {

// Answers every permission with its flag and every store with `stores`; "name:key:HHMM-HHMM:status" per
// call in `calls`.
class RecordingListener : public kelCalendarSchedulerListener {
public:
    // The defaults allow everything, have no move pending and let stores succeed, so a test sets
    // only the flag it is about.
    int32_t mayCreate = 1, mayEdit = 1, mayCancel = 1, mayDelete = 1, mayMove = 1, moving = 0, stores = 1;
    std::vector<kelString> commands;
    std::vector<std::string> calls;

    // The permission questions are answered without a note, so a press that is refused for lack of
    // rights leaves `calls` empty.
    int32_t canCreateAppointment() override { return mayCreate; }
    int32_t canEditAppointment() override { return mayEdit; }
    int32_t canCancelAppointment() override { return mayCancel; }
    int32_t canDeleteAppointment() override { return mayDelete; }
    int32_t canMoveAppointment() override { return mayMove; }
    int32_t selectCustomer(kelString& key, kelString& name) override {
        // The empty key and the missing times leave just "selectCustomer:" in the list.
        note("selectCustomer", u"");
        key = u"C-7";
        name = u"Cy Chosen";
        return 1;
    }
    int32_t createAppointment(const kelString& schedulee, const kelString&, const kelString&, const kelString&,
                              int32_t sh, int32_t sm, int32_t eh, int32_t em, const kelString& status,
                              kelString& newKey) override {
        // A new appointment has no key yet, so the schedulee's key stands in the key's place:
        // "create:S1:1445-1615:ACTIVE".
        note("create", schedulee, sh, sm, eh, em, status);
        // The key is handed out even when `stores` refuses, and it is the same for each creation,
        // so a test that creates twice gets one key for both.
        newKey = u"NEW-1";
        return stores;
    }
// The parameter list that six of the overrides share. Only the parameters that go into the note
// have names; the macro is undefined after the last use so that the short name does not reach
// files that include this header.
#define FIELDS                                                                                                      \
    const kelString &key, const kelString &, const kelString &, const kelString &, const kelString &, int32_t sh,   \
        int32_t sm, int32_t eh, int32_t em, const kelString &status
    // note returns nothing; the comma operator runs it first and then yields `stores` as the
    // answer, so a refused store is still written down.
    int32_t updateAppointment(FIELDS) override { return note("update", key, sh, sm, eh, em, status), stores; }
    int32_t saveAppointment(FIELDS) override { return note("save", key, sh, sm, eh, em, status), stores; }
    int32_t deleteAppointment(FIELDS) override { return note("delete", key, sh, sm, eh, em, status), stores; }
    // Answers 1 whatever `stores` says, as do the chosen command and the selected schedulee.
    int32_t moveAppointmentStarted(FIELDS) override { return note("moveStarted", key, sh, sm, eh, em, status), 1; }
    // Asking for the commands is not noted; only choosing one is.
    std::vector<kelString> getAppointmentCommands(FIELDS) override { return commands; }
    int32_t appointmentCommandChosen(const kelString& command, FIELDS) override {
        // The command's text becomes part of the name, as in "command
        // Checkout:A:1000-1130:CANCELLED".
        return note("command " + command.toUtf8(), key, sh, sm, eh, em, status), 1;
    }
#undef FIELDS
    int32_t scheduleeSelected(const kelString& key) override { return note("selected", key), 1; }
    int32_t isMovingAppointment() override { return moving; }
    int32_t moveAppointmentTo(const kelString& key, int32_t hour, int32_t minute) override {
        // A move has only a target time, so it is given as both start and end: 12:00 on S1 reads
        // "moveTo:S1:1200-1200". The answer is 0, unlike that of the other notifications.
        return note("moveTo", key, hour, minute, hour, minute, kelString()), 0;
    }

    void note(const std::string& what, const kelString& key, int32_t sh = -1, int32_t sm = 0, int32_t eh = 0,
              int32_t em = 0, const kelString& status = kelString()) {
        std::string line = what + ":" + key.toUtf8();
        // A negative start hour means the call has no times, and the part is left out. Midnight,
        // hour 0, would still be written.
        if (sh >= 0) line += ":" + makeTextTime(sh, sm).toUtf8() + "-" + makeTextTime(eh, em).toUtf8();
        if (!status.isEmpty()) line += ":" + status.toUtf8();
        calls.push_back(line);
    }
};

// Puts the book and its recording listener on the salon fixture. A test usually calls place, then
// adds columns and entries, then presses; the press helpers take their points from rectangles that
// paint has laid out, so they need a painted book.
class SchedulerTest : public SalonTest {
protected:
    void prepare() override {
        SalonTest::prepare();
        // The scheduler gets the address of the member, so a test changes the listener's answers
        // directly and the next press sees them.
        scheduler.setListener(&listener);
    }
    // On the frame, at 0,0, painted once, with the day 08:00-20:00.
    void place(int32_t w = 900, int32_t h = 700) {
        kelContainer* pane = frame->getContentContainer();
        pane->add(&scheduler);
        scheduler.setParent(pane);
        scheduler.setParentId(pane->getId());
        scheduler.setBounds(0, 0, w, h);
        // The rows must exist before the paint below, since that paint gives them their
        // rectangles.
        scheduler.setDayRange(8, 0, 20, 0);
        scheduler.repaint();
    }
    // Keys run from S0 and names from "Stylist 0". The count restarts with each call, so a second
    // call would repeat the same keys.
    void addColumns(int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            scheduler.addSchedulee(kelString(u"S") + kelString(i), kelString(u"Stylist ") + kelString(i));
    }
    // Finds the row that starts at exactly this time. With the day from 08:00, 9:00 is row 4,
    // while 10:05 has no row and gives -1.
    int32_t rowOf(int32_t hour, int32_t minute) const {
        const auto& rows = scheduler.getTimeRows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].hour == hour && rows[i].minute == minute) return static_cast<int32_t>(i);
        return -1;
    }
    // The middle of the cell of the time and column, as last painted.
    MouseEvent atCell(int32_t hour, int32_t minute, int32_t column, int32_t clicks = 1) const {
        // findCell gives null for a cell that the last paint did not show, for instance one
        // scrolled out of view. The test then fails here, and an empty event is returned so that
        // the null cell is not read.
        const kelCalendarScheduler::Cell* cell = scheduler.findCell(rowOf(hour, minute), column);
        EXPECT_NE(cell, nullptr) << hour << ":" << minute << " column " << column;
        return cell ? controltest::pressAt(cell->rect, clicks) : MouseEvent();
    }
    MouseEvent atEntry(int32_t index, int32_t clicks = 1) const {
        return controltest::pressAt(scheduler.getEntries().at(index).rect, clicks);
    }
    // Customer, name, description and colours are the same for all entries, so tests tell them
    // apart by key, schedulee, times and status.
    void addEntry(const char16_t* key, const char16_t* schedulee, int32_t sh, int32_t sm, int32_t eh, int32_t em,
                  const char16_t* status = u"ACTIVE") {
        EXPECT_EQ(scheduler.addAppointment(key, schedulee, u"C-1", u"Ann", u"Cut", sh, sm, eh, em, status,
                                           kelColor(52, 102, 153), kelColor(255, 255, 255)),
                  1);
    }
    // The notes in the order they were made, joined by " | "; the empty string means that the
    // listener was told nothing it writes down.
    std::string calls() const {
        std::string out;
        for (const auto& c : listener.calls) out += (out.empty() ? "" : " | ") + c;
        return out;
    }

    // Declared before the scheduler, so it is destroyed after it and the scheduler's pointer stays
    // valid for the scheduler's whole life.
    RecordingListener listener;
    kelCalendarScheduler scheduler;
};

} // namespace salontest
