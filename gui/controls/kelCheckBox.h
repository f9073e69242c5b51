// The two-state control with a caption: a mark that the user toggles with the mouse or the space
// bar. Screens read it as a yes/no value; each toggle fires an ActionEvent and marks the window's
// data as modified, and so does setting the state by program.
#pragma once

#include "gui/platform/kelComponent.h"

class kelCheckBox : public kelComponent {
public:
    kelCheckBox();
    ~kelCheckBox() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    int32_t tabKeyPressed(const KeyEvent& event) override { return 0; }

    void setText(const kelString& value);
    kelString getText() const { return caption; }
    void setChecked(int32_t flag);
    int32_t isChecked() const { return checked; }
    // Only while the box is enabled and showing: the state flips and the action fires.
    void toggle();

    static kelString className() { return kelString(u"kelCheckBox"); }

private:
    void pressAndToggle();

    kelString caption;
    int32_t checked = 0;
    int32_t pressed = 0;
    int32_t commandId = 0;
};
