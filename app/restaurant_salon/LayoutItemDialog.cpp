#include "app/restaurant_salon/LayoutItemDialog.h"

#include <algorithm>

#include "gui/controls/kelTablePanel.h"

LayoutItemDialog::LayoutItemDialog() {
    setOkOnEnter(0);
    setCancelOnEscape(0);
    const struct {
        kelLabel* label;
        const char16_t* text;
    } labels[] = {{&nameLabel, u"Name:"},
                  {&actionNameLabel, u"Action Name:"},
                  {&imagePathLabel, u"Image Path:"},
                  {&backgroundLabel, u"Background Color:"},
                  {&foregroundLabel, u"Foreground Color:"},
                  {&columnSpanLabel, u"Column Span:"},
                  {&rowSpanLabel, u"Row Span:"}};
    for (const auto& l : labels) l.label->setText(l.text);
}

void LayoutItemDialog::windowOpening(const WindowEvent&) {
    // A title of its own: its callers set none, and the window would stand without one.
    setTitle(u"Floor Layout Item");
    kelTablePanel* pane = beginContents(450, 320, 10, 10, 10, 10);
    for (int32_t i = 0; i < 8; ++i) pane->addRow(25, -1);
    for (int32_t h : {10, 25, kelTablePanel::stretch}) pane->addRow(h, -1);
    for (int32_t w : {140, 130, 100}) pane->addColumn(w, -1);
    pane->add(&nameLabel, 0, 0, 1, 1);
    pane->add(&nameField, 1, 0, 2, 1);
    pane->add(&actionNameLabel, 0, 1, 1, 1);
    pane->add(&actionNameField, 1, 1, 2, 1);
    pane->add(&imagePathLabel, 0, 3, 1, 1);
    pane->add(&imagePathField, 1, 3, 2, 1);
    pane->add(&backgroundLabel, 0, 4, 1, 1);
    pane->add(&backgroundField, 1, 4, 1, 1);
    pane->add(&foregroundLabel, 0, 5, 1, 1);
    pane->add(&foregroundField, 1, 5, 1, 1);
    pane->add(&columnSpanLabel, 0, 6, 1, 1);
    pane->add(&columnSpanSpinner, 1, 6, 1, 1);
    pane->add(&rowSpanLabel, 0, 7, 1, 1);
    pane->add(&rowSpanSpinner, 1, 7, 1, 1);
    pane->add(&okButton, 1, 9, 1, 1);
    pane->add(&cancelButton, 2, 9, 1, 1);

    for (kelSpinner* spinner : {&columnSpanSpinner, &rowSpanSpinner}) spinner->setRange(1, maximumSpan, 1);
    nameField.setText(name);
    actionNameField.setText(actionName);
    imagePathField.setText(imagePath);
    backgroundField.setColor(background);
    foregroundField.setColor(foreground);
    columnSpanSpinner.setValue(kelString(columnSpan));
    rowSpanSpinner.setValue(kelString(rowSpan));
}

void LayoutItemDialog::okPressed() {
    kelString typedName = nameField.getText();
    typedName.trim();
    if (typedName.isEmpty()) {
        showError(u"Please enter a name", kelString());
        return;
    }
    kelString typedAction = actionNameField.getText();
    typedAction.trim();
    if (typedAction.isEmpty()) {
        showError(u"Please enter the action name", kelString());
        return;
    }
    name = typedName;
    actionName = typedAction;
    imagePath = imagePathField.getText();
    columnSpan = std::max(1, columnSpanSpinner.getValue().toInt());
    rowSpan = std::max(1, rowSpanSpinner.getValue().toInt());
    background = backgroundField.getColor();
    foreground = foregroundField.getColor();
    accept();
}
