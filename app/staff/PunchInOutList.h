// The labor records: the punches (PunchInOutRecord rows) whose punch-in date lies in a date range, as
// a dated list (DatedListPanel) with the worked time of each, and the add, correction and delete of a
// punch through the entry form (PunchInOutEntryDialog). Every punch added or corrected here takes the
// logged-in user's key (the administrator's "0") as the one who punched it out.
#pragma once

#include "app/shell/DatedListPanel.h"
#include "gui/grids/kelGridComputedColumnListener.h"

class PunchInOutList : public DatedListPanel, public kelGridComputedColumnListener {
public:
    PunchInOutList();
    ~PunchInOutList() override = default;

    void LoadLaborRecords() { LoadList(); }
    void EditSelectedRecord() { EditSelected(); }

    // The worked time of a row ("8h-30m"), and the punch-out of a row as it is shown: empty while
    // the punch is open.
    kelString computeColumnValue(int gridId, int64_t row, const kelString& columnName) override;

    // The worked time from the punch-in to the punch-out, cut to whole hours and minutes: "8h-0m";
    // "0h-0m" for an open punch; negative parts for a punch-out before the punch-in.
    static kelString WorkedTime(const kelString& inDate, const kelString& inTime, const kelString& outDate,
                                const kelString& outTime);

private:
    void BuildLayout();
    void AddRecord() override;
    void EditRecord(const kelString& key) override;
    int32_t RemoveRecord(const kelString& key) override;
};
