// The push button of every screen: a translated caption, usually an image from the images folder,
// and an ActionEvent to its action handler when it is clicked (press and release over it) or when
// Space is typed while it has the focus. Screens tell their buttons apart by the source id.
#pragma once

#include "gui/platform/kelComponent.h"

class kelButton : public kelComponent {
public:
    kelButton();
    ~kelButton() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void mouseMoved(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    void focusGained(const FocusEvent& event) override;
    void focusLost(const FocusEvent& event) override;

    // The caption is the translation of the (English) text.
    void setText(const kelString& value);
    kelString getText() const { return caption; }
    // An empty path means no image; the second argument has no effect.
    void setImage(const kelString& path, int32_t unused = 0);
    // Placement codes 1, 2 and 3; 2 with an empty caption and an image makes an image-only button.
    void setCaptionAlignment(int32_t code);
    int32_t isPressed() const { return pressed; }
    // Fires only while the button is enabled and showing.
    void fireAction();

    // Where the last mouse press on any button was, in client and screen coordinates; every
    // ActionEvent of a button carries it.
    static int32_t lastPressX;
    static int32_t lastPressY;
    static int32_t lastPressScreenX;
    static int32_t lastPressScreenY;

    static kelString className() { return kelString(u"kelButton"); }

private:
    kelString caption;
    kelString imagePath;
    int32_t captionAlignment = 3;
    int32_t pressed = 0;
};
