// "Daily Income": the station's other income of one day by income type: one row per active income type
// (labelled with its description), then one per income type of the day's stored income that is no
// longer active (labelled with its key), each with the day's total. A save stores one row per type
// with an amount above 0 (0.75 is stored), so several stored rows of a type come back as one. Without
// any row the dialog says so as it opens and closes. The day-entry pattern of App_GasDayEntryDialog,
// laid out as a narrow window.
#pragma once

#include "app/gas_repair/day/App_GasDayEntryDialog.h"

class App_IncomeDialog : public App_GasDayEntryDialog {
public:
    explicit App_IncomeDialog(const kelString& day);
    ~App_IncomeDialog() override = default;

    int32_t BuildContents();
    int32_t SaveIncome() { return SaveDay(); }

protected:
    const DaySheet& Sheet() const override;
    int32_t ShowStoredDay() override;
    int32_t StoredRow(int32_t rowId, ColumnValueList& values) override;
    kelString NothingToEnterText() override;
    void LayOut(kelTablePanel& pane) override;
};
