// What a screen implements when its combo box offers the "+" list button: the user asks to edit the
// list behind the box (add a category, a supplier ...), and the screen refills the box afterwards.
#pragma once

class kelComboBox;

class kelListHandler {
public:
    virtual ~kelListHandler() = default;
    virtual void editListRequested(kelComboBox* comboBox) = 0;
};
