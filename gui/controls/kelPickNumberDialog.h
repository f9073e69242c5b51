// The number chooser of askPickNumber: one touch button per number from the minimum to the maximum
// (at most 100), in a grid no larger than it needs; a press picks, OK accepts the picked number.
#pragma once

#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelStandardDialog.h"

class kelPickNumberDialog : public kelStandardDialog {
public:
    static constexpr int32_t largestNumber = 100;

    // The maximum is limited to 100; a minimum below 0 or above that maximum becomes 0; an empty
    // noun becomes "number".
    kelPickNumberDialog(int32_t minimum, int32_t maximum, const kelString& noun);
    ~kelPickNumberDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;

    // The grid's columns and rows for that many numbers: 10 by 10 from 100 on, else shrunk from
    // 10 by 10 one column or row at a time while the cells still hold them all.
    static void gridSize(int32_t count, int32_t& columns, int32_t& rows);

    kelButtonGrid numberButtons;
    int32_t minimum = 0;
    int32_t maximum = 0;
    kelString noun;
    int32_t picked = -1;
    int32_t columns = 1;
    int32_t rows = 1;

protected:
    void otherAction(const ActionEvent& event) override;

private:
    void buildButtons();
};
