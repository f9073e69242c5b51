// Several texts asked at once: one row per value, a caption over a text field. Rows may be marked
// required; OK is refused, naming the missing captions, while a required field is blank. The rows
// are added before the dialog runs and read back with getValue after it.
#pragma once

#include <memory>
#include <vector>

#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"

class kelMultipleInputDialog : public kelStandardDialog {
public:
    struct Row {
        kelLabel caption;
        kelTextField field;
        int32_t fieldSize = -1;
        int32_t required = 0;
    };

    kelMultipleInputDialog() = default;
    ~kelMultipleInputDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;

    void addField(const kelString& caption, const kelString& initialText, int32_t required,
                  int32_t fieldSize);
    // The row's text as typed; empty for an index out of range.
    void getValue(kelString& out, int32_t rowIndex) const;
    int32_t getRowCount() const { return static_cast<int32_t>(rows.size()); }
    Row& getRow(int32_t index) { return *rows[index]; }
    // The columns (of six) that a field of this size spans.
    static int32_t columnsForSize(int32_t fieldSize);

private:
    // Held by pointer: the layout keeps the controls' addresses.
    std::vector<std::unique_ptr<Row>> rows;
};
