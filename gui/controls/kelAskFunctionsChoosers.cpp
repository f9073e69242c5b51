// The ask functions of the chooser dialogs (dates, months, date ranges, numbers, drives, colours and
// fonts).
#include "gui/controls/kelAskDialogRun.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelCalendarDialog.h"
#include "gui/controls/kelGetColorDialog.h"
#include "gui/controls/kelGetDateRangeDialog.h"
#include "gui/controls/kelGetDriveDialog.h"
#include "gui/controls/kelGetFontDialog.h"
#include "gui/controls/kelMonthlyCalendarDialog.h"
#include "gui/controls/kelPickNumberDialog.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"

namespace {

// The window of the parent, or the main window.
kelComponent* windowOf(kelComponent* parent) {
    // A null parent stands for the main window, so askDate and askMonth can be called from code
    // that has no component of its own.
    if (parent == nullptr) return getApplication().getMainWindow();
    // A component that sits in no window yet answers null here; the component itself is then the
    // parent, so the dialog still gets one.
    kelWindow* window = parent->getWindow();
    return window != nullptr ? static_cast<kelComponent*>(window) : parent;
}

} // namespace

// The caller's values are copied into the dialog before it runs and copied back as a set after the
// accept test. An early return added between the copies back would leave the text and the numbers
// out of step.
int32_t askDate(kelComponent* parent, kelString& date, int32_t& day, int32_t& month, int32_t& year,
                const kelString& title) {
    kelCalendarDialog dialog;
    dialog.dateText = date;
    dialog.day = day;
    dialog.month = month;
    dialog.year = year;
    dialog.setTitle(title);
    dialog.doModal(windowOf(parent));
    if (dialog.isAccepted() != 1) return 0;
    date = dialog.dateText;
    day = dialog.day;
    month = dialog.month;
    year = dialog.year;
    return 1;
}

// Works as askDate does, with the month text and two numbers. The window around the parent, not
// the parent itself, is what the dialog runs over.
int32_t askMonth(kelComponent* parent, kelString& monthText, int32_t& month, int32_t& year,
                 const kelString& title) {
    kelMonthlyCalendarDialog dialog;
    dialog.monthText = monthText;
    dialog.month = month;
    dialog.year = year;
    dialog.setTitle(title);
    dialog.doModal(windowOf(parent));
    if (dialog.isAccepted() != 1) return 0;
    monthText = dialog.monthText;
    month = dialog.month;
    year = dialog.year;
    return 1;
}

// The two texts are output only: what they hold on entry is not handed to the dialog.
int32_t askDateRange(kelComponent* parent, kelString& startDate, kelString& endDate, const kelString& title) {
    kelGetDateRangeDialog dialog;
    if (runAskDialog(dialog, parent, title) != 1) return 0;
    startDate = dialog.startDate;
    endDate = dialog.endDate;
    return 1;
}

int32_t askPickNumber(kelComponent* parent, int32_t minimum, int32_t maximum, int32_t& number,
                      const kelString& title) {
    kelPickNumberDialog dialog(minimum, maximum, title);
    // Acceptance alone is not enough: with a range of 1 to 31, an accepted run whose picked value
    // is 0 still answers 0 and leaves number alone. A maximum below the minimum lets no value
    // through.
    if (runAskDialog(dialog, parent, title) != 1 || dialog.picked < minimum || dialog.picked > maximum)
        return 0;
    number = dialog.picked;
    return 1;
}

int32_t askDrive(kelComponent* parent, kelString& drive, const kelString& title) {
    kelGetDriveDialog dialog;
    if (runAskDialog(dialog, parent, title) != 1) return 0;
    drive = dialog.drive;
    return 1;
}

// The parent goes to the dialog unchanged, null included, without the detour over windowOf.
int32_t askColor(kelComponent* parent, kelColor& colour) {
    kelGetColorDialog dialog;
    dialog.doModal(parent);
    if (dialog.isAccepted() != 1) return 0;
    colour = dialog.selectedColor;
    return 1;
}

// The size loses its fraction on the way in: 10.75 is handed over as 10. The range test also keeps
// the cast to an integer defined, since not-a-number fails both comparisons and becomes -1.
int32_t askFont(kelComponent* parent, kelString& fontName, double& size, int32_t& bold, int32_t& italic,
                int32_t& underlined) {
    kelGetFontDialog dialog;
    dialog.fontName = fontName;
    // Truncated; a size no font has (or no number at all) shows as the default.
    dialog.size = size >= 0 && size < 10000 ? static_cast<int32_t>(size) : -1;
    dialog.bold = bold;
    dialog.italic = italic;
    dialog.underlined = underlined;
    dialog.doModal(parent);
    if (dialog.isAccepted() != 1) return 0;
    fontName = dialog.fontName;
    size = dialog.size;
    bold = dialog.bold;
    italic = dialog.italic;
    underlined = dialog.underlined;
    return 1;
}
