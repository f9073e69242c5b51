// A title bar drawn by the toolkit: a blue gradient band with the title and up to three buttons
// (minimise, maximise or restore, close) at its right end, each off until its owner switches it on.
// A click on a button that is on goes to the listener. The rectangles of the buttons are those of
// the last paint, so before the first paint no click reaches the listener.
#pragma once

#include "gui/platform/kelComponent.h"

class kelCaptionBarListener {
public:
    virtual ~kelCaptionBarListener() = default;
    virtual void minimizeClicked() = 0;
    virtual void maximizeClicked() = 0;
    virtual void closeClicked() = 0;
};

class kelCaptionBar : public kelComponent {
public:
    kelCaptionBar();
    ~kelCaptionBar() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    // The second click of a double click reaches the listener again.
    void mouseDoubleClicked(const MouseEvent& event) override { mousePressed(event); }

    // The title is translated when it is set; no repaint.
    void setTitle(const kelString& title);
    kelString getTitle() const { return captionTitle; }
    void setMinimizeButton(int32_t flag) { minimizeFlag = flag; }
    void setMaximizeButton(int32_t flag) { maximizeFlag = flag; }
    void setCloseButton(int32_t flag) { closeFlag = flag; }
    void setListener(kelCaptionBarListener* value) { listener = value; }

    // Window coordinates of the last paint; 0, 0, 0, 0 for a button that is off.
    kelRect getMinimizeRect() const { return minimizeRect; }
    kelRect getMaximizeRect() const { return maximizeRect; }
    kelRect getCloseRect() const { return closeRect; }

    static kelString className() { return kelString(u"kelCaptionBar"); }

private:
    kelCaptionBarListener* listener = nullptr;
    kelRect minimizeRect;
    kelRect maximizeRect;
    kelRect closeRect;
    kelString captionTitle;
    int32_t minimizeFlag = 0;
    int32_t maximizeFlag = 0;
    int32_t closeFlag = 0;
};
