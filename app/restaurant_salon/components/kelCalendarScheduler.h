// The salon's appointment book: one day (or one stylist's week) of quarter-hour rows, one column per
// schedulee, the appointments as coloured blocks over the cells, a status legend at the bottom and a
// heading at the top. It knows nothing of the database: the host fills it and every change a user asks
// for goes to the host through kelCalendarSchedulerListener; the lists change only after the listener
// stored the change.
//
// Rules of the grid:
//   1. The slot of a time is hour * 4 + minute / 15; a day has the slots 0 to 95, 96 is midnight at its
//      end. A schedulee works the slots first..last, both included (0900 to 1700 makes 17:00 white).
//   2. An appointment covers the rows from the first one that starts at or after its start to the last
//      one that starts before its end; with no such row (a zero length, 10:05-10:10) it is not shown.
//   3. Paint lays out every rectangle (rows, cells, headers, entries, arrows, legend, buttons); every hit
//      test uses the rectangles of the last paint, so a column scrolled out of view cannot be hit.
//   4. A cancelled appointment is drawn, chosen and offered a menu only while show cancelled is on.
#pragma once

#include <cstdint>
#include <vector>

#include "app/restaurant_salon/components/kelCalendarSchedulerListener.h"
#include "core/kelColor.h"
#include "gui/platform/kelComponent.h"

class kelDrawable;

class kelCalendarScheduler : public kelComponent {
public:
    struct TimeRow {
        kelRect rect;
        kelString text;
        int32_t hour = 0;
        int32_t minute = 0;
    };
    struct Cell {
        kelRect rect;
        int32_t timeRow = -1;
        int32_t schedulee = -1;
        // -1 and -1 below the last time row.
        int32_t hour = -1;
        int32_t minute = -1;
    };
    struct Schedulee {
        kelRect header;
        kelString keluid;
        kelString name;
        int32_t firstSlot = 0;
        int32_t lastSlot = 96;
    };
    struct Entry {
        kelRect rect;
        kelString keluid;
        kelString customerKeluid;
        kelString name;
        kelString description;
        kelString status;
        int32_t shown = 0;
        int32_t firstRow = -1;
        int32_t lastRow = -1;
        int32_t length = 0;
        int32_t schedulee = 0;
        int32_t startHour = 0;
        int32_t startMinute = 0;
        int32_t endHour = 0;
        int32_t endMinute = 0;
        kelColor background;
        kelColor text;
    };

    static constexpr int32_t maximumColumns = 5;

    kelCalendarScheduler();
    ~kelCalendarScheduler() override = default;

    // ---- The host's operations (kelCalendarScheduler.cpp); all repaint but setListener.
    void setListener(kelCalendarSchedulerListener* l) { listener = l; }
    void setTitle(const kelString& text);
    // The words an empty book shows under "No Schedulees Added": where its host's schedulees are made.
    void setEmptyHint(const kelString& text);
    // Nothing unless 0 <= start hour <= end hour <= 23 and both minutes are 0 to 45.
    void setDayRange(int32_t startHour, int32_t startMinute, int32_t endHour, int32_t endMinute);
    void addSchedulee(const kelString& keluid, const kelString& name);
    // Two "HHMM" texts, else nothing.
    void setScheduleeHours(const kelString& keluid, const kelString& start, const kelString& end);
    // 0 and nothing added when no schedulee has the key.
    int32_t addAppointment(const kelString& keluid, const kelString& scheduleeKeluid, const kelString& customerKeluid,
                           const kelString& name, const kelString& description, int32_t startHour,
                           int32_t startMinute, int32_t endHour, int32_t endMinute, const kelString& status,
                           const kelColor& background, const kelColor& text);
    void clearAppointments();
    void clearAll();
    // 0 when the last shown row is already the last time row.
    int32_t scrollRowsDown(int32_t n);

    void paint(kelDrawable* g, const kelRect& area) override;
    int32_t paintFillsArea() const override { return 1; }

    // ---- Mouse and keys (kelCalendarSchedulerInput.cpp).
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void mouseMoved(const MouseEvent& event) override {}
    void mouseWheelMoved(const MouseEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;
    void homeKeyPressed(const KeyEvent& event) override;
    void endKeyPressed(const KeyEvent& event) override;
    void escapeKeyPressed(const KeyEvent& event) override;
    int32_t takesEscapeKey() const override { return selectedEntry >= 0 ? 1 : 0; }

    // The dialogs of a cell and of an appointment; see kelCalendarSchedulerInput.cpp.
    int32_t showNewAppointmentDialog(const Cell& cell);
    int32_t showUpdateAppointmentDialog(int32_t entryIndex);

    // ---- What the last paint laid out, for the host and the tests.
    const std::vector<TimeRow>& getTimeRows() const { return timeRows; }
    const std::vector<Cell>& getCells() const { return cells; }
    const std::vector<Schedulee>& getSchedulees() const { return schedulees; }
    const std::vector<Entry>& getEntries() const { return entries; }
    kelString getTitle() const { return title; }
    kelString getEmptyHint() const { return emptyHint; }
    kelString getHeaderText() const { return headerText; }
    const std::vector<kelString>& getLegendLabels() const { return legendLabels; }
    kelRect getLeftArrow() const { return leftArrow; }
    kelRect getRightArrow() const { return rightArrow; }
    int32_t isLeftArrowEnabled() const { return firstColumn > 0 ? 1 : 0; }
    int32_t isRightArrowEnabled() const { return lastColumn < static_cast<int32_t>(schedulees.size()) - 1 ? 1 : 0; }
    kelRect getLegend() const { return legend; }
    kelRect getCancelledButton() const { return cancelledButton; }
    kelRect getShowAllButton() const { return showAllButton; }
    int32_t getShowCancelled() const { return showCancelled; }
    int32_t getSelectedEntry() const { return selectedEntry; }
    int32_t getFirstColumn() const { return firstColumn; }
    int32_t getLastColumn() const { return lastColumn; }
    int32_t getFirstRow() const { return firstRow; }
    int32_t getLastRow() const { return lastRow; }
    kelString getSelectedSchedulee() const { return selectedSchedulee; }
    // The first cell of the last paint with the time row and the schedulee; null when none.
    const Cell* findCell(int32_t timeRow, int32_t schedulee) const;

    // The colours of a status (background, text), as paint and the legend use them.
    static void statusColours(const kelString& status, kelColor& background, kelColor& text);
    static kelString className() { return kelString(u"kelCalendarScheduler"); }

private:
    void drawLegendItem(kelDrawable* g, int32_t& runningX, const kelString& label, const kelColor& colour);
    void layoutEntry(Entry& entry);
    // Hit tests against the last paint.
    int32_t entryAt(int32_t x, int32_t y, int32_t takeCancelled) const;
    const Cell* cellAt(int32_t x, int32_t y) const;
    bool isWorkingCell(const Cell& cell) const;
    void fillDialogSchedulees(class AppointmentDialog& dialog) const;
    bool pressOnArrow(int32_t x, int32_t y);

    std::vector<TimeRow> timeRows;
    std::vector<Cell> cells;
    std::vector<Schedulee> schedulees;
    std::vector<Entry> entries;
    kelCalendarSchedulerListener* listener = nullptr;
    kelString title;
    kelString emptyHint;
    kelRect leftArrow;
    kelRect rightArrow;
    kelRect legend;
    int32_t showCancelled = 0;
    kelRect cancelledButton;
    int32_t pressX = -1;
    int32_t pressY = -1;
    int32_t selectedEntry = -1;
    int32_t firstRow = 0;
    int32_t lastRow = -1;
    int32_t firstColumn = 0;
    int32_t lastColumn = -1;
    kelString selectedSchedulee;
    kelRect showAllButton;
    // What the last paint wrote in the header row and the legend (for the tests).
    kelString headerText;
    std::vector<kelString> legendLabels;
};
