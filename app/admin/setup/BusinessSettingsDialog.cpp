/*
 * Shows the one settings record in a tabbed window, lets the user edit it, and stores it after a
 * chain of checks. The constructor captions the controls; opening the window lays them out, loads
 * the record and fills the controls, in that order. The form's fields travel between controls and
 * record through the table from ScreenTable, while the opening hours go through the grid, driven
 * by the weekdays array. Saving works on a copy of settings, which replaces the loaded record once
 * the store has succeeded.
 */
#include "app/admin/setup/BusinessSettingsDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "core/App_Software.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

namespace {

// A weekday's row of the hours grid and its four columns.
struct Weekday {
    // Shown in the DayName cell and compared with it again in ReadHours, so it is both the label
    // and the key of the row.
    const char16_t* name;
    // Pointers to members, not values: settings.*day.startHour picks the field in whichever record
    // is at hand, so loading and reading share one table.
    kelString BusinessSettings::*startHour;
    kelString BusinessSettings::*startMinute;
    kelString BusinessSettings::*endHour;
    kelString BusinessSettings::*endMinute;
};

using B = BusinessSettings;
// The order here is the order of the grid's rows. A name paired with another day's members would
// show and store hours under the wrong day.
const Weekday weekdays[] = {
    {u"Sunday", &B::SundayStartHour, &B::SundayStartMinute, &B::SundayEndHour, &B::SundayEndMinute},
    {u"Monday", &B::MondayStartHour, &B::MondayStartMinute, &B::MondayEndHour, &B::MondayEndMinute},
    {u"Tuesday", &B::TuesdayStartHour, &B::TuesdayStartMinute, &B::TuesdayEndHour, &B::TuesdayEndMinute},
    {u"Wednesday", &B::WednesdayStartHour, &B::WednesdayStartMinute, &B::WednesdayEndHour, &B::WednesdayEndMinute},
    {u"Thursday", &B::ThursdayStartHour, &B::ThursdayStartMinute, &B::ThursdayEndHour, &B::ThursdayEndMinute},
    {u"Friday", &B::FridayStartHour, &B::FridayStartMinute, &B::FridayEndHour, &B::FridayEndMinute},
    {u"Saturday", &B::SaturdayStartHour, &B::SaturdayStartMinute, &B::SaturdayEndHour, &B::SaturdayEndMinute},
};

// Goes through a number first, so stored parts with or without a leading zero look the same: "9"
// and "5" give "09:05".
kelString shownTime(const kelString& hour, const kelString& minute) {
    kelString h(hour.toInt()), m(minute.toInt());
    return h.padLeft(2, u'0') + u":" + m.padLeft(2, u'0');
}

// Prepares one half of a time cell for SplitTimeCell. Blank text counts as 0; a sign, a letter or
// an inner space gives -1, which the range checks in ReadHours refuse. " 07 " passes as "07", "-5"
// does not.
kelString partAsNumber(const kelString& text) {
    kelString part = text;
    part.trim();
    if (part.isEmpty()) return kelString(u"0");
    for (int32_t i = 0; i < part.length(); ++i)
        if (part.charAt(i) < u'0' || part.charAt(i) > u'9') return kelString(u"-1");
    // Leading zeros and a number too long for any range alike end up out of range or as the value.
    return part.length() > 4 ? kelString(u"-1") : part;
}

// Emptying the list first keeps a repeated fill at three items instead of six.
void fillDateParts(kelComboBox& list) {
    list.removeAllItems();
    list.addItem(u"Month", u"MONTH", 0);
    list.addItem(u"Day", u"DAY", 0);
    list.addItem(u"Year", u"YEAR", 0);
}

} // namespace

const RecordScreenTable<BusinessSettingsDialog, BusinessSettings>& BusinessSettingsDialog::ScreenTable() {
    using D = BusinessSettingsDialog;
    using enum FieldKind;
    // Built once, on the first call, and shared from then on. The order of the entries matters,
    // because SetupControls hands over its labels in the same order; the two Flag entries stand
    // last because they have no label in that list.
    static const RecordScreenTable<D, B> table{
        .fields = {{.caption = u"Date Format:", .control = &D::datePartOne, .member = &B::DateFormatPartOne,
                    .required = true, .missing = {u"Invalid Date Format", u"Part 1"}},
                   {.caption = u"/", .control = &D::datePartTwo, .member = &B::DateFormatPartTwo, .required = true,
                    .missing = {u"Invalid Date Format", u"Part 2"}},
                   {.caption = u"/", .control = &D::datePartThree, .member = &B::DateFormatPartThree,
                    .required = true, .missing = {u"Invalid Date Format", u"Part 3"}},
                   {.caption = u"Left Margin:", .control = &D::leftMargin, .member = &B::PrinterMarginLeft},
                   {.caption = u"Top Margin:", .control = &D::topMargin, .member = &B::PrinterMarginTop},
                   {.caption = u"Right Margin:", .control = &D::rightMargin, .member = &B::PrinterMarginRight},
                   {.caption = u"Bottom Margin:", .control = &D::bottomMargin, .member = &B::PrinterMarginBottom},
                   {.caption = u"Weight Unit:", .control = &D::weightUnitField, .member = &B::WeightUnit,
                    .kind = KeptWhenEmpty},
                   {.caption = u"Size Unit:", .control = &D::sizeUnitField, .member = &B::SizeUnit,
                    .kind = KeptWhenEmpty},
                   {.caption = u"Volume Unit:", .control = &D::volumeUnitField, .member = &B::VolumeUnit,
                    .kind = KeptWhenEmpty},
                   {.caption = u"Telephone Format:", .control = &D::telephoneMaskField, .member = &B::TelephoneMask},
                   {.caption = u"Currency Name:", .control = &D::currencyNameField, .member = &B::CurrencyName},
                   {.caption = u"Currency Symbol:", .control = &D::currencySymbolField, .member = &B::CurrencySymbol},
                   {.caption = u"Invoice Note", .control = &D::invoiceNote, .member = &B::InvoiceNote},
                   {.caption = u"Show Reservation System", .control = &D::reservationSystemBox,
                    .member = &B::IsReservationSystemEnabled, .kind = Flag},
                   {.caption = u"Show Waiting List", .control = &D::waitingListBox,
                    .member = &B::IsWaitingListEnabled, .kind = Flag}},
        .saveErrorTitle = u"Error saving the settings",
    };
    return table;
}

BusinessSettingsDialog::BusinessSettingsDialog() {
    SetupControls();
}

int32_t BusinessSettingsDialog::SetupControls() {
    PrepareSetupButtons(this, {{&saveButton, u"Save", u"ok.gif"},
                               {&saveAndCloseButton, u"Save and Close", u"ok.gif"},
                               {&cancelButton, u"Cancel", u"cancel.gif"}});
    int32_t id = 1;
    for (auto [title, panel] : {std::pair{u"Business Hours", &hoursPanel}, std::pair{u"Printer Margins", &marginsPanel},
                                std::pair{u"Formats", &formatsPanel}, std::pair{u"Invoice Settings", &invoicePanel},
                                std::pair{u"Other", &otherPanel}})
        tabs.addTab(title, id++, panel, 0, kelString());

    hoursGrid.setTitle(u"Business Hours");
    // DayName, StartTime and EndTime are the keys by which LoadSettings writes the cells and
    // ReadHours reads them back, so a column can be renamed only in all three places together.
    hoursGrid.addColumn(u"DayName", u"Day", 3, kelAlignment::centre, 0, 1, kelString());
    hoursGrid.addColumn(u"StartTime", u"Start Time", 2, kelAlignment::centre, 1, 1, kelString());
    hoursGrid.addColumn(u"EndTime", u"End Time", 2, kelAlignment::centre, 1, 1, kelString());

    // Captions come from the field table by position, so these fourteen labels must follow its
    // first fourteen entries. The check boxes get their texts separately below.
    CaptionFieldLabels<BusinessSettingsDialog>({&dateFormatLabel, &firstSlash, &secondSlash, &leftMarginLabel,
                                                &topMarginLabel, &rightMarginLabel, &bottomMarginLabel,
                                                &weightUnitLabel, &sizeUnitLabel, &volumeUnitLabel,
                                                &telephoneMaskLabel, &currencyNameLabel, &currencySymbolLabel,
                                                &invoiceNoteLabel});
    reservationSystemBox.setText(u"Show Reservation System");
    waitingListBox.setText(u"Show Waiting List");
    marginsHeading.setText(u"Printer Margins");
    marginsHeading.setAlignment(kelAlignment::left);
    marginsHeading.setUnderline(1);
    marginsHeading.setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize() + 1, 1, 0);
    for (kelSpinner* spinner : {&leftMargin, &topMargin, &rightMargin, &bottomMargin}) spinner->setRange(0, 50, 1);
    firstSlash.setAlignment(kelAlignment::centre);
    secondSlash.setAlignment(kelAlignment::centre);
    telephoneHint.setText(u" (###) ###-####");
    telephoneHint.setAlignment(kelAlignment::left);
    invoiceNoteLabel.setAlignment(kelAlignment::centre);
    telephoneMaskField.setMaxLength(30);
    currencyNameField.setMaxLength(40);
    currencySymbolField.setMaxLength(10);
    for (kelTextField* unit : {&weightUnitField, &sizeUnitField, &volumeUnitField}) unit->setMaxLength(30);
    // The note takes any length, as its column does.
    invoiceNote.setMaxLength(0);
    return 1;
}

void BusinessSettingsDialog::LayOut() {
    auto grid = [](kelTablePanel& panel, std::initializer_list<int32_t> columns, std::initializer_list<int32_t> rows) {
        for (int32_t width : columns) panel.addColumn(width, -1);
        for (int32_t height : rows) panel.addRow(height, -1);
    };
    constexpr int32_t fill = kelTablePanel::stretch;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The tabs span all four columns of row 0, row 1 is a gap of 10, and the buttons stand in row
    // 2.
    grid(*pane, {fill, 140, 120, 120}, {fill, 10, 30});
    pane->add(&tabs, 0, 0, 4, 1);
    pane->add(&saveAndCloseButton, 1, 2, 1, 1);
    pane->add(&saveButton, 2, 2, 1, 1);
    pane->add(&cancelButton, 3, 2, 1, 1);

    grid(hoursPanel, {fill}, {fill});
    hoursPanel.add(&hoursGrid, 0, 0, 1, 1);

    grid(marginsPanel, {fill, 140, 100, 140, 100, fill}, {40, 30, 25, 25, fill});
    marginsPanel.add(&marginsHeading, 2, 1, 3, 1);
    marginsPanel.add(&leftMarginLabel, 1, 2, 1, 1);
    marginsPanel.add(&leftMargin, 2, 2, 1, 1);
    marginsPanel.add(&topMarginLabel, 3, 2, 1, 1);
    marginsPanel.add(&topMargin, 4, 2, 1, 1);
    marginsPanel.add(&rightMarginLabel, 1, 3, 1, 1);
    marginsPanel.add(&rightMargin, 2, 3, 1, 1);
    marginsPanel.add(&bottomMarginLabel, 3, 3, 1, 1);
    marginsPanel.add(&bottomMargin, 4, 3, 1, 1);

    // The narrow columns 3 and 5 hold the slashes between the date lists, and fields in other rows
    // span them: the telephone mask covers columns 2 to 5, 70 + 20 + 70 + 20 = 180 wide.
    grid(formatsPanel, {fill, 140, 70, 20, 70, 20, 70, fill}, {40, 25, 25, 25, 25, fill});
    formatsPanel.add(&dateFormatLabel, 1, 1, 1, 1);
    formatsPanel.add(&datePartOne, 2, 1, 1, 1);
    formatsPanel.add(&firstSlash, 3, 1, 1, 1);
    formatsPanel.add(&datePartTwo, 4, 1, 1, 1);
    formatsPanel.add(&secondSlash, 5, 1, 1, 1);
    formatsPanel.add(&datePartThree, 6, 1, 1, 1);
    formatsPanel.add(&telephoneMaskLabel, 1, 2, 1, 1);
    formatsPanel.add(&telephoneMaskField, 2, 2, 4, 1);
    formatsPanel.add(&telephoneHint, 6, 2, 2, 1);
    formatsPanel.add(&currencyNameLabel, 1, 3, 1, 1);
    formatsPanel.add(&currencyNameField, 2, 3, 4, 1);
    formatsPanel.add(&currencySymbolLabel, 1, 4, 1, 1);
    formatsPanel.add(&currencySymbolField, 2, 4, 2, 1);

    grid(invoicePanel, {fill, 400, fill}, {fill, 30, 200, fill});
    invoicePanel.add(&invoiceNoteLabel, 1, 1, 1, 1);
    invoicePanel.add(&invoiceNote, 1, 2, 1, 1);

    grid(otherPanel, {40, fill, fill, 40}, {40, 25, 25, 25, 25, fill});
    otherPanel.add(&weightUnitLabel, 1, 1, 1, 1);
    otherPanel.add(&weightUnitField, 2, 1, 1, 1);
    otherPanel.add(&sizeUnitLabel, 1, 2, 1, 1);
    otherPanel.add(&sizeUnitField, 2, 2, 1, 1);
    otherPanel.add(&volumeUnitLabel, 1, 3, 1, 1);
    otherPanel.add(&volumeUnitField, 2, 3, 1, 1);
    // Both boxes use column 2, row 4, which relies on at most one of these editions being active.
    // A box left out of the panel is still filled and read through the field table, so its stored
    // value survives a save.
    if (GetSoftware()->IsRestaurant()) otherPanel.add(&reservationSystemBox, 2, 4, 1, 1);
    if (GetSoftware()->IsSalon()) otherPanel.add(&waitingListBox, 2, 4, 1, 1);
}

void BusinessSettingsDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Business Settings");
    setSize(700, 430);
    setCentered(1);
    result = 0;
    LayOut();
    // Must come before LoadSettings, which copies settings into the controls and does not load the
    // record itself.
    settings.LoadActive();
    LoadSettings();
}

void BusinessSettingsDialog::LoadSettings() {
    hoursGrid.removeAllRows();
    for (const Weekday& day : weekdays) {
        const int64_t row = hoursGrid.storeAddRow();
        // A row that could not be added leaves its day out of the grid; ReadHours then does not
        // meet that name, and the day keeps the hours of the copied record.
        if (row < 0) continue;
        hoursGrid.setCellValue(row, u"DayName", day.name);
        hoursGrid.setCellValue(row, u"StartTime", shownTime(settings.*day.startHour, settings.*day.startMinute));
        hoursGrid.setCellValue(row, u"EndTime", shownTime(settings.*day.endHour, settings.*day.endMinute));
    }
    // The lists need their items before ShowRecordFields can show the stored parts in them.
    for (kelComboBox* list : {&datePartOne, &datePartTwo, &datePartThree}) fillDateParts(*list);
    ShowRecordFields(*this, settings);
}

void BusinessSettingsDialog::SplitTimeCell(const kelString& text, int32_t& hour, int32_t& minute) {
    // "9:30" has its colon at 1, so the hour is "9" and the minute text starts at 2 with length 4
    // - 1 - 1 = 2, "30". "9" alone means 9:00. In "9:30:00" the minute text is "30:00", which
    // partAsNumber turns into -1.
    const int32_t colon = text.indexOf(u":", 0, true);
    const kelString hourText = colon < 0 ? text : text.left(colon);
    const kelString minuteText = colon < 0 ? kelString() : text.substring(colon + 1, text.length() - colon - 1);
    hour = partAsNumber(hourText).toInt();
    minute = partAsNumber(minuteText).toInt();
}

// Stops at the first row refused. Earlier rows have by then been written into entered, so the
// caller must discard that record when 0 comes back, as SaveSettings does with its copy.
int32_t BusinessSettingsDialog::ReadHours(BusinessSettings& entered) {
    for (int64_t row = 0; row < hoursGrid.storeRowCount(); ++row) {
        kelString dayName, start, end;
        hoursGrid.getCellValue(row, u"DayName", dayName);
        hoursGrid.getCellValue(row, u"StartTime", start);
        hoursGrid.getCellValue(row, u"EndTime", end);
        int32_t startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
        SplitTimeCell(start, startHour, startMinute);
        SplitTimeCell(end, endHour, endMinute);
        const kelString forDay = kelString(u" for ") + dayName + u" - ";
        struct Check {
            bool fails;
            const char16_t* which;
            const char16_t* rule;
            const char16_t* title;
        };
        // The order decides which message appears when several parts are wrong: start before end,
        // hour before minute. A start of "25:70" is reported for its hour first.
        const Check checks[] = {
            {startHour < 0 || startHour > 23, u"Invalid start time", u"hour must be between 0 and 23", u"Invalid Start time"},
            {startMinute < 0 || startMinute > 59, u"Invalid start time", u"minutes must be between 0 and 59",
             u"Invalid Start time"},
            {endHour < 0 || endHour > 23, u"Invalid end time", u"hour must be between 0 and 23", u"Invalid End time"},
            {endMinute < 0 || endMinute > 59, u"Invalid end time", u"minutes must be between 0 and 59",
             u"Invalid End time"},
        };
        for (const Check& check : checks) {
            if (!check.fails) continue;
            showError(kelString(check.which) + forDay + check.rule, check.title);
            return 0;
        }
        // Compared as minutes since midnight: 09:00 to 17:30 is 540 and 1050 and passes. Equal
        // times pass too, while hours running past midnight, such as 18:00 to 02:00 (1080 and
        // 120), are refused.
        if (endHour * 60 + endMinute < startHour * 60 + startMinute) {
            showError(u"End Time cannot be earlier than the Start Time", u"Invalid End time");
            return 0;
        }
        for (const Weekday& day : weekdays) {
            if (!dayName.equalsIgnoreCase(day.name)) continue;
            // Stored without padding: "09:05" is kept as "9" and "5", and shownTime puts the zeros
            // back.
            entered.*day.startHour = kelString(startHour);
            entered.*day.startMinute = kelString(startMinute);
            entered.*day.endHour = kelString(endHour);
            entered.*day.endMinute = kelString(endMinute);
        }
    }
    return 1;
}

int32_t BusinessSettingsDialog::ReadAndValidate(BusinessSettings& entered) {
    ReadRecordFields(*this, entered);
    // The && stops at the first failing step, so a missing date part and a bad hour do not give
    // two boxes in a row.
    return CheckRequiredFields(*this, entered) && ReadHours(entered) ? 1 : 0;
}

int32_t BusinessSettingsDialog::SaveSettings(int32_t closing) {
    // Entered into a copy: a refused save leaves the row as it was loaded.
    BusinessSettings entered = settings;
    if (!ReadAndValidate(entered)) return 0;
    // One '#' anywhere is enough to pass; an empty mask is refused because it contains none.
    if (!entered.TelephoneMask.contains(kelString(u"#"), true)) {
        showError(u"The telephone mask you have entered does not contain any '#' characters, which results in "
                  u"disabling entry into all telephone fields throughout the program. Please modify the mask so it "
                  u"will contain # in every position where you would expect the user to enter a telephone digit. For "
                  u"example, the telephone mask for US phone numbers is (###) ###-####.",
                  u"Invalid telephone mask");
        return 0;
    }
    const kelString& one = entered.DateFormatPartOne;
    const kelString& two = entered.DateFormatPartTwo;
    const kelString& three = entered.DateFormatPartThree;
    // All three pairs are compared, since Month, Day, Month would pass a test of neighbours only.
    // With three choices and no repeats, each part occurs exactly once.
    if (one.equalsIgnoreCase(two) || one.equalsIgnoreCase(three) || two.equalsIgnoreCase(three)) {
        showError(u"The date format you have selected is invalid, each component of the date must be unique", u"");
        return 0;
    }
    if (!SaveScreenRecord(*this, entered)) return 0;
    // The stored copy becomes the base of the next save, so after a plain "Save" the open window
    // continues from what was just written.
    settings = entered;
    if (closing) {
        result = 1;
        close();
    } else {
        showInformation(u"Saved Successfully!", u"");
    }
    return 1;
}

// Nothing in settings needs undoing, because edits stay in the controls or in a copy until a save
// succeeds.
void BusinessSettingsDialog::Cancel() {
    result = 0;
    close();
}

// The argument of SaveSettings decides whether the window closes after a successful save; events
// from other controls fall through without effect.
void BusinessSettingsDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId())
        SaveSettings(0);
    else if (source == saveAndCloseButton.getId())
        SaveSettings(1);
    else if (source == cancelButton.getId())
        Cancel();
}

void RunBusinessSettingsDialog(kelComponent* owner) {
    BusinessSettingsDialog dialog;
    dialog.doModal(owner);
}
