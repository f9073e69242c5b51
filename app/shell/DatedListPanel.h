// The list screen of dated records that refunds, paid-outs and cash tips share: a start and an end
// date with their choosers and "Filter" (DatedRange), a button menu of add (1001), edit (1002) and
// delete (1003), and a database grid of the family's table whose date column lies between the two
// dates. A family's panel derives from it, adds its grid columns and its layout in its constructor,
// then loads the list; it says what its add, edit and remove do, and the panel runs them the same way
// for every family, the selection as the list engine takes it (app/shell/setup/ListScreen.h).
//
// Life of the panel:
//   constructed (dates at their defaults, controls made) -> the family's columns, layout, LoadList
//   -> a date button changes its date and field only | "Filter" reloads | add, edit (also a double
//   click on a row) and delete work through the family's operations and reload as each says.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelMouseHandler.h"

class ActionEvent;

// The date range of a dated list, which the panel and the dated screens that lay themselves out
// (the employees' time off) share: the first and the last day ("YYYYMMDD"), each with its caption,
// its field (disabled, centred, the day in display form) and its calendar button, and "Filter".
struct DatedRange {
    DatedRange();

    // The two days, shown in their fields.
    void SetRange(const kelString& start, const kelString& end);
    // "Start Date", "End Date" and "Filter" with their pictures, reporting to the handler.
    void PrepareRangeButtons(kelActionHandler* handler);
    // A date button's event: the calendar over the owner changes its day and field (the list is not
    // read again). 1 when the event came from one of the two.
    int32_t ChooseRangeDate(kelComponent* owner, const ActionEvent& event);
    // 1 when the date, read as a whole number, lies between the two dates (both included).
    int32_t IsInRange(const kelString& date) const;
    // The calendar over the owner (empty title) from the date; a chosen date goes into the date and,
    // in display form, into the field. 1 when one was chosen.
    static int32_t ChooseDate(kelComponent* owner, kelString& date, kelTextField& field);

    kelString startDate;
    kelString endDate;

    kelLabel startLabel;
    kelTextField startField;
    kelButton startButton;
    kelLabel endLabel;
    kelTextField endField;
    kelButton endButton;
    kelButton filterButton;
};

class DatedListPanel : public kelTablePanel, public kelActionHandler, public kelMouseHandler, public DatedRange {
public:
    // What tells one family from another.
    struct Family {
        kelString table;
        kelString dateColumn;
        // 1: oldest date first.
        int32_t ascending = 1;
        // The grid's caption, in spaced capitals ("R E F U N D S").
        kelString title;
        kelString addCaption;
        kelString editCaption;
        kelString deleteCaption;
        kelString selectToEditMessage;
        kelString selectToDeleteMessage;
        kelString deleteQuestion;
        // 1: the list starts at the first of January of this year; 0: at the first of this month.
        int32_t startsAtYear = 0;
    };

    static constexpr int32_t addCommand = 1001;
    static constexpr int32_t editCommand = 1002;
    static constexpr int32_t deleteCommand = 1003;

    explicit DatedListPanel(const Family& family);
    ~DatedListPanel() override = default;

    void actionPerformed(const ActionEvent& event) override;
    // A double click on a row edits it.
    void mouseClicked(const MouseEvent& event) override;

    // Fills the grid with the rows between the two dates (both included) and the family's own
    // conditions, and shows the range in the caption.
    void LoadList();
    // The pattern's edit and delete of the selected row: a box when none is selected, nothing for a
    // row without key.
    void EditSelected();
    void DeleteSelected();

    kelButtonMenu menu;
    kelGridDatabase grid;

protected:
    // The family's conditions besides the dates, added before the grid opens.
    virtual void AddFamilyFilters() {}
    virtual void AddRecord() = 0;
    // The record of the key, which is not empty: load it, edit it, save it, reload.
    virtual void EditRecord(const kelString& key) = 0;
    // Deletes the record for good; 1 when it is gone (the list is then reloaded).
    virtual int32_t RemoveRecord(const kelString& key) = 0;
    // Events of the family's own controls.
    virtual void OtherAction(const ActionEvent& event) {}
    // Whether the logged-in user may add, change and delete the family's records; a refusal has
    // told them why.
    virtual int32_t MayChangeRecords() { return 1; }

    // The paid-outs' and cash tips' layout: six columns of 120, one of free width, 120, 10, 140; row 0
    // with the dates and "Filter", the menu at the right, the grid below.
    void PlaceStandardLayout();

    Family family;
};
