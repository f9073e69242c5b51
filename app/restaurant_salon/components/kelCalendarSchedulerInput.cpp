// The appointment book's mouse and keys: scrolling, choosing a schedulee or an appointment, the
// appointment dialog on a double click and the popup menus of a right press. Every permission and
// every store is the listener's; a result of 0 leaves the lists as they were.
#include <algorithm>

#include "app/restaurant_salon/AppointmentDialog.h"
#include "app/restaurant_salon/components/kelCalendarScheduler.h"
#include "gui/platform/kelPopupMenu.h"

namespace {

// newCommand may equal editCommand because the two never stand in the same menu: one belongs to a
// press on an empty cell, the other to a press on an entry. The host's commands count up from
// 1000, so its third has id 1002.
enum MenuCommand : int32_t {
    editCommand = 1,
    moveCommand = 2,
    cancelCommand = 3,
    deleteCommand = 4,
    newCommand = 1,
    firstHostCommand = 1000,
};

const kelColor newBackground(52, 102, 153);
const kelColor newText(255, 255, 255);

bool isCancelled(const kelCalendarScheduler::Entry& e) {
    return e.status.equalsIgnoreCase(u"CANCELLED");
}

} // namespace

// The appointment fields of an entry, in the listener's order.
#define ENTRY_FIELDS(e)                                                                                                \
    (e).keluid, schedulees[(e).schedulee].keluid, (e).customerKeluid, (e).name, (e).description, (e).startHour,       \
        (e).startMinute, (e).endHour, (e).endMinute, (e).status

// Searches from the end, so where rectangles overlap the entry later in the list wins. With
// takeCancelled 0 a cancelled entry is passed over and the search goes on to whatever lies under
// it. The index holds only until entries changes; -1 means nothing was hit.
int32_t kelCalendarScheduler::entryAt(int32_t x, int32_t y, int32_t takeCancelled) const {
    for (int32_t i = static_cast<int32_t>(entries.size()) - 1; i >= 0; --i) {
        const Entry& e = entries[i];
        if (!e.shown || !e.rect.contains(x, y)) continue;
        if (isCancelled(e) && !takeCancelled) continue;
        return i;
    }
    return -1;
}

// The edges are left out, so a point on a cell's border belongs to no cell: with x 100 and
// getRight() 150, only 101 to 149 count. The pointer leads into cells, so callers copy the cell
// before opening a menu or dialog.
const kelCalendarScheduler::Cell* kelCalendarScheduler::cellAt(int32_t x, int32_t y) const {
    for (const Cell& c : cells) {
        if (x > c.rect.x && x < c.rect.getRight() && y > c.rect.y && y < c.rect.getBottom()) return &c;
    }
    return nullptr;
}

// True only when the view really moved. With no further column on that side the press counts as
// unhandled, and mousePressed goes on with its other tests.
bool kelCalendarScheduler::pressOnArrow(int32_t x, int32_t y) {
    if (leftArrow.contains(x, y) && firstColumn > 0) {
        --firstColumn;
        repaint();
        return true;
    }
    if (rightArrow.contains(x, y) && lastColumn < static_cast<int32_t>(schedulees.size()) - 1) {
        ++firstColumn;
        repaint();
        return true;
    }
    return false;
}

// The order of the tests decides who gets the press: arrows, the cancelled switch, the show-all
// button, column headers, entries, then empty cells. The first two work without a listener; the
// last two need edit permission, so a pending move cannot be dropped without it. The old selection
// is cleared first, whatever is hit.
void kelCalendarScheduler::mousePressed(const MouseEvent& event) {
    const int32_t x = event.getX(), y = event.getY();
    setFocus(this);
    selectedEntry = -1;
    pressX = x;
    pressY = y;
    if (pressOnArrow(x, y)) return;
    if (cancelledButton.contains(x, y)) {
        showCancelled = showCancelled ? 0 : 1;
        repaint();
        return;
    }
    if (listener == nullptr) return;
    if (!selectedSchedulee.isEmpty() && showAllButton.contains(x, y)) {
        selectedSchedulee = kelString();
        listener->scheduleeSelected(kelString());
        return;
    }
    for (int32_t c = firstColumn; c <= lastColumn && c < static_cast<int32_t>(schedulees.size()); ++c) {
        if (!schedulees[c].header.contains(x, y)) continue;
        if (schedulees[c].keluid.equalsIgnoreCase(selectedSchedulee)) return;
        selectedSchedulee = schedulees[c].keluid;
        // The host reloads the columns; the key is copied first.
        const kelString key = selectedSchedulee;
        listener->scheduleeSelected(key);
        return;
    }
    if (!listener->canEditAppointment()) return;
    const int32_t hit = entryAt(x, y, 0);
    if (hit >= 0) {
        selectedEntry = hit;
        repaint();
        return;
    }
    // Reached only when no live entry was hit: during a pending move, a press on an occupied spot
    // selects that entry instead of dropping onto it. The entries are not changed here; placing
    // the appointment is left to the listener.
    if (!listener->isMovingAppointment()) return;
    const Cell* cell = cellAt(x, y);
    if (cell != nullptr && isWorkingCell(*cell)) {
        const kelString key = schedulees[cell->schedulee].keluid;
        listener->moveAppointmentTo(key, cell->hour, cell->minute);
    }
}

void kelCalendarScheduler::mouseReleased(const MouseEvent&) {
    pressX = -1;
    pressY = -1;
    repaint();
}

void kelCalendarScheduler::mouseDoubleClicked(const MouseEvent& event) {
    const int32_t x = event.getX(), y = event.getY();
    setFocus(this);
    pressX = x;
    pressY = y;
    if (leftArrow.contains(x, y) || rightArrow.contains(x, y)) {
        mousePressed(event);
        return;
    }
    // Edit permission is tested first for both cases, so a double click on an empty cell needs
    // edit and create permission, while the popup menu for a cell asks for create permission only.
    if (listener == nullptr || !listener->canEditAppointment()) return;
    const int32_t hit = entryAt(x, y, 0);
    if (hit >= 0) {
        showUpdateAppointmentDialog(hit);
        return;
    }
    if (!listener->canCreateAppointment()) return;
    const Cell* cell = cellAt(x, y);
    if (cell != nullptr && isWorkingCell(*cell)) {
        // The cells may be rebuilt while the modal dialog is open, which would leave the pointer
        // dangling; the dialog works from this copy.
        const Cell copy = *cell;
        showNewAppointmentDialog(copy);
    }
}

void kelCalendarScheduler::rightMousePressed(const MouseEvent& event) {
    if (listener == nullptr) return;
    const int32_t x = event.getX(), y = event.getY();
    pressX = x;
    pressY = y;
    selectedEntry = -1;
    // Cancelled entries can be hit only while they are switched on, which keeps Delete reachable
    // for them; with showCancelled 0 the press goes through to the cell.
    const int32_t hit = entryAt(x, y, showCancelled);
    kelPoint screen(x, y);
    clientToScreen(screen);
    if (hit < 0) {
        if (!listener->canCreateAppointment()) return;
        const Cell* cell = cellAt(x, y);
        if (cell == nullptr || !isWorkingCell(*cell)) return;
        const Cell copy = *cell;
        kelPopupMenu menu;
        menu.addItem(u"New Appointment", newCommand);
        if (menu.show(screen.x, screen.y, getWindow()) == newCommand) showNewAppointmentDialog(copy);
        return;
    }
    const bool c = isCancelled(entries[hit]);
    const int32_t mayEdit = listener->canEditAppointment();
    // A menu opens with edit permission, or with cancel permission on a live entry. The right to
    // move or delete alone opens none.
    if (!(mayEdit || (listener->canCancelAppointment() && !c))) return;
    selectedEntry = hit;
    repaint();
    kelPopupMenu menu;
    if (mayEdit && !c) menu.addItem(u"Edit Appointment", editCommand);
    if (listener->canMoveAppointment() && !c) menu.addItem(u"Move Appointment", moveCommand);
    if (listener->canCancelAppointment() && !c) {
        menu.addSeparator();
        menu.addItem(u"Cancel Appointment", cancelCommand);
    }
    if (listener->canDeleteAppointment()) {
        if (!c) menu.addSeparator();
        menu.addItem(u"Delete Permanently", deleteCommand);
    }
    const std::vector<kelString> commands = listener->getAppointmentCommands(ENTRY_FIELDS(entries[hit]));
    if (!commands.empty()) {
        menu.addSeparator();
        for (size_t k = 0; k < commands.size(); ++k)
            menu.addItem(commands[k], firstHostCommand + static_cast<int32_t>(k));
    }
    const int32_t chosen = menu.show(screen.x, screen.y, getWindow());
    // The listener's answers may reload the lists: the entry is copied before each call.
    const Entry entry = entries[hit];
    if (chosen == editCommand) {
        showUpdateAppointmentDialog(hit);
        selectedEntry = -1;
        repaint();
    } else if (chosen == moveCommand) {
        // Only announces the move. The drop comes later, when a left press on a working cell finds
        // isMovingAppointment nonzero and calls moveAppointmentTo.
        listener->moveAppointmentStarted(ENTRY_FIELDS(entry));
    } else if (chosen == cancelCommand) {
        if (askQuestion(u"Are you sure you want to cancel the selected appointment?",
                        u"Confirm Appointment Cancellation", askYesNo) != answeredYes) {
            return;
        }
        const kelString scheduleeKey = schedulees[entry.schedulee].keluid;
        // Stores the old fields with just the status replaced; on a 0 the entry stays live in the
        // list.
        if (!listener->saveAppointment(entry.keluid, scheduleeKey, entry.customerKeluid, entry.name,
                                       entry.description, entry.startHour, entry.startMinute, entry.endHour,
                                       entry.endMinute, u"CANCELLED")) {
            return;
        }
        // Found by key, not by hit, since the index may point to another entry once the listener
        // has reloaded the list. The entry stays in the list, now as a cancelled one.
        for (Entry& e : entries) {
            if (e.keluid.equalsIgnoreCase(entry.keluid)) e.status = u"CANCELLED";
        }
        selectedEntry = -1;
        repaint();
    } else if (chosen == deleteCommand) {
        if (askQuestion(u"The appointment will be permanently deleted, are you sure you want to delete it?",
                        u"Confirm Deletion", askYesNo) != answeredYes) {
            return;
        }
        if (!listener->deleteAppointment(ENTRY_FIELDS(entry))) return;
        std::erase_if(entries, [&](const Entry& e) { return e.keluid.equalsIgnoreCase(entry.keluid); });
        selectedEntry = -1;
        repaint();
    } else if (chosen >= firstHostCommand && chosen - firstHostCommand < static_cast<int32_t>(commands.size())) {
        // Id 1002 gives commands[2]. The host carries out the command itself; its answer decides
        // only the repaint.
        if (listener->appointmentCommandChosen(commands[chosen - firstHostCommand], ENTRY_FIELDS(entry))) repaint();
    }
}

void kelCalendarScheduler::mouseWheelMoved(const MouseEvent& event) {
    if (event.wheelDelta < 0) {
        if (scrollRowsDown(1)) repaint();
    } else if (event.wheelDelta > 0 && firstRow > 0) {
        --firstRow;
        repaint();
    }
}

void kelCalendarScheduler::upKeyPressed(const KeyEvent&) {
    if (firstRow <= 0) return;
    --firstRow;
    repaint();
}

void kelCalendarScheduler::downKeyPressed(const KeyEvent&) {
    if (scrollRowsDown(1)) repaint();
}

void kelCalendarScheduler::pageUpKeyPressed(const KeyEvent&) {
    if (firstRow <= 0) return;
    // A page is the number of rows now visible: rows 10 to 17 make 8, so firstRow becomes 2, and
    // from rows 5 to 12 it stops at 0 instead of -3.
    firstRow = std::max(0, firstRow - (lastRow - firstRow + 1));
    repaint();
}

void kelCalendarScheduler::pageDownKeyPressed(const KeyEvent&) {
    if (scrollRowsDown(lastRow - firstRow + 1)) repaint();
}

void kelCalendarScheduler::homeKeyPressed(const KeyEvent&) {
    if (firstRow <= 0) return;
    firstRow = 0;
    repaint();
}

void kelCalendarScheduler::endKeyPressed(const KeyEvent&) {
    const int32_t rows = static_cast<int32_t>(timeRows.size());
    if (lastRow >= rows - 1) return;
    // Counted before lastRow changes. With 48 rows and 10 to 17 visible, 8 are shown and the view
    // becomes 40 to 47. lastRow is set at once, so a second End before the next paint returns at
    // the test above.
    const int32_t shown = lastRow - firstRow + 1;
    lastRow = rows - 1;
    firstRow = std::max(0, rows - shown);
    repaint();
}

void kelCalendarScheduler::leftKeyPressed(const KeyEvent&) {
    if (selectedEntry >= 0) {
        Entry& e = entries[selectedEntry];
        if (e.schedulee < 1) return;
        --e.schedulee;
        // The view follows an entry that steps out on the left: with firstColumn 3 and the entry
        // now in 2, the view starts at 2.
        if (e.schedulee < firstColumn) firstColumn = e.schedulee;
        repaint();
        return;
    }
    if (firstColumn <= 0) return;
    --firstColumn;
    repaint();
}

void kelCalendarScheduler::rightKeyPressed(const KeyEvent&) {
    const int32_t n = static_cast<int32_t>(schedulees.size());
    if (selectedEntry >= 0) {
        Entry& e = entries[selectedEntry];
        if (e.schedulee >= n - 1) return;
        ++e.schedulee;
        if (e.schedulee > lastColumn) ++firstColumn;
        repaint();
        return;
    }
    if (lastColumn >= n - 1) return;
    ++firstColumn;
    repaint();
}

void kelCalendarScheduler::escapeKeyPressed(const KeyEvent&) {
    selectedEntry = -1;
    repaint();
}

void kelCalendarScheduler::fillDialogSchedulees(AppointmentDialog& dialog) const {
    for (const Schedulee& s : schedulees) dialog.addSchedulee(s.name, s.keluid);
}

// Answers 0 only when the dialog was not accepted; 1 says nothing about the store, which may have
// refused. The cell gives the column and the start, the dialog the rest.
int32_t kelCalendarScheduler::showNewAppointmentDialog(const Cell& cell) {
    AppointmentDialog dialog(listener);
    dialog.setTitle(u"New Appointment");
    fillDialogSchedulees(dialog);
    if (cell.schedulee >= 0 && cell.schedulee < static_cast<int32_t>(schedulees.size()))
        dialog.scheduleeKeluid = schedulees[cell.schedulee].keluid;
    dialog.startHour = cell.hour;
    dialog.startMinute = cell.minute;
    dialog.doModal(this);
    if (dialog.result != 1) return 0;
    if (listener == nullptr) return 1;
    kelString newKey;
    if (listener->createAppointment(dialog.scheduleeKeluid, dialog.customerKeluid, dialog.name, dialog.description,
                                    dialog.startHour, dialog.startMinute, dialog.endHour, dialog.endMinute,
                                    dialog.status, newKey)) {
        addAppointment(newKey, dialog.scheduleeKeluid, dialog.customerKeluid, dialog.name, dialog.description,
                       dialog.startHour, dialog.startMinute, dialog.endHour, dialog.endMinute, dialog.status,
                       newBackground, newText);
        repaint();
    }
    return 1;
}

// Answers 0 only for an index outside the list, and 1 even when the dialog is dismissed or the
// store refuses. The entry is copied because the list may be replaced while its key is still
// needed.
int32_t kelCalendarScheduler::showUpdateAppointmentDialog(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(entries.size())) return 0;
    const Entry entry = entries[index];
    AppointmentDialog dialog(listener);
    dialog.setTitle(u"Update Appointment");
    fillDialogSchedulees(dialog);
    dialog.customerKeluid = entry.customerKeluid;
    dialog.name = entry.name;
    dialog.description = entry.description;
    dialog.startHour = entry.startHour;
    dialog.startMinute = entry.startMinute;
    dialog.length = entry.length;
    dialog.status = entry.status;
    dialog.scheduleeKeluid = schedulees[entry.schedulee].keluid;
    dialog.doModal(this);
    if (dialog.result != 1 || listener == nullptr) return 1;
    if (!listener->updateAppointment(entry.keluid, dialog.scheduleeKeluid, dialog.customerKeluid, dialog.name,
                                     dialog.description, dialog.startHour, dialog.startMinute, dialog.endHour,
                                     dialog.endMinute, dialog.status)) {
        return 1;
    }
    // The listener may have reloaded the day: the entry is found again by its key.
    for (Entry& e : entries) {
        if (!e.keluid.equalsIgnoreCase(entry.keluid)) continue;
        e.startHour = dialog.startHour;
        e.startMinute = dialog.startMinute;
        e.endHour = dialog.endHour;
        e.endMinute = dialog.endMinute;
        e.status = dialog.status;
        e.customerKeluid = dialog.customerKeluid;
        e.name = dialog.name;
        e.description = dialog.description;
        e.length = dialog.length;
        // An entry holds its column as an index, so the chosen key is turned back into a position,
        // which a reload may have changed. If no key matches, the entry keeps its column.
        for (size_t s = 0; s < schedulees.size(); ++s) {
            if (schedulees[s].keluid.equalsIgnoreCase(dialog.scheduleeKeluid)) {
                e.schedulee = static_cast<int32_t>(s);
                break;
            }
        }
    }
    repaint();
    return 1;
}
