// A horizontal bar of image-and-text buttons drawn by the toolkit: buttons, drop-down buttons,
// separators and gaps, each button with a command id that a click fires to the bar's action
// handler. Entries that do not fit page: arrow buttons at the ends move the first visible entry.
// The bar may carry a title at its right end and a small spinner of values whose changes go to a
// kelToolBarSpinnerListener.
//
// Every paint lays the entries out anew and keeps their rectangles; presses are tested against the
// rectangles of the last paint, so before the first paint no press reaches an entry. A press marks
// a button, its action fires on the release over the same button; a drop-down button opens its
// menu on the press and fires the choice (id 0 and the button's text when dismissed).
#pragma once

#include <vector>

#include "gui/platform/kelComponent.h"
#include "gui/platform/kelToolBarSpinnerListener.h"
#include "gui/platform/kelToolbarPopupMenuItem.h"

class kelToolBar : public kelComponent {
public:
    enum Kind : int32_t { KindButton = 1, KindDropDown = 2, KindSeparator = 4, KindGap = 5 };

    class kelToolbarButton {
    public:
        virtual ~kelToolbarButton() = default;

        int32_t pressed = 0;
        int32_t enabled = 1;
        kelString text; // shown unchanged
        kelString imagePath;
        int32_t commandId = 0;
        int32_t kind = KindButton;
        int32_t gapWidth = 0;
        // 0 text then image, 1 text above image, 2 image then text, 3 image above text.
        int32_t textPosition = 0;
        int32_t showText = 0;
        int32_t frameStyle = 0;
        kelRect entryRect;
        kelRect imageRect;
        kelRect textRect;
        std::vector<kelToolbarPopupMenuItem> items;
    };

    kelToolBar();
    ~kelToolBar() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override { mousePressed(event); }
    // The hover highlight follows the pointer.
    void mouseMoved(const MouseEvent& event) override { repaint(); }

    // Entries are appended at the end; every change repaints. A picture whose file does not exist
    // is dropped.
    void addButton(const kelString& text, int32_t commandId, const kelString& imagePath, int32_t showText,
                   int32_t textPosition, int32_t frameStyle);
    void addDropDownButton(const kelString& text, int32_t commandId, const kelString& imagePath,
                           int32_t showText, int32_t textPosition);
    // Adds a choice to the first entry with that command id; nothing when there is none.
    void addPopupMenuItem(int32_t commandId, const kelString& text, int32_t itemId);
    void addSeparator();
    void addSpace(int32_t width);
    void removeButton(int32_t commandId);
    void setTitle(const kelString& title);

    // The spinner shows once a listener is set; the integer is not used.
    void setSpinnerListener(kelToolBarSpinnerListener* listener, int32_t unused = 1);
    void addSpinnerItem(const kelString& value);
    // The value every toolbar's spinner starts on (the current theme's name); shared by all bars.
    static void setDefaultSpinnerValue(const kelString& value);
    static kelString getDefaultSpinnerValue();

    // The etched mark of separators and of the grip, at most 16 pixels tall, centred in y1..y2.
    static void drawSeparatorMark(kelDrawable* g, int32_t x, int32_t y1, int32_t y2);

    const std::vector<kelToolbarButton>& getEntries() const { return entries; }
    int32_t getFirstVisible() const { return firstVisible; }
    int32_t getLastVisible() const { return lastVisible; }
    kelRect getPageLeftRect() const { return pageLeftRect; }
    kelRect getPageRightRect() const { return pageRightRect; }
    kelRect getSpinnerUpRect() const { return spinnerUpRect; }
    kelRect getSpinnerDownRect() const { return spinnerDownRect; }
    // Where the spinner shows its value, left of its arrows: the widest value fits it, so the box
    // keeps its size while the arrows step.
    kelRect getSpinnerValueRect() const { return spinnerValueRect; }
    int32_t getSpinnerIndex() const { return spinnerIndex; }
    // The value the spinner shows; empty before the first paint or without values.
    kelString getSpinnerValue() const;

    static kelString className() { return kelString(u"kelToolBar"); }

private:
    void layOutEntries(kelDrawable* g, const kelRect& r);
    void placeEntry(kelDrawable* g, kelToolbarButton& entry, int32_t x, int32_t y, int32_t h);
    void drawEntry(kelDrawable* g, kelToolbarButton& entry);
    void drawSpinnerValue(kelDrawable* g);
    void pressButton(const MouseEvent& event);
    void fireEntry(const kelToolbarButton& entry, const MouseEvent& event);
    bool spinnerShown() const { return spinnerPresent != 0 && spinnerListener != nullptr; }

    std::vector<kelToolbarButton> entries;
    kelString title;
    kelToolBarSpinnerListener* spinnerListener = nullptr;
    std::vector<kelString> spinnerValues;
    int32_t spinnerPresent = 0;
    int32_t spinnerIndex = -1;
    kelRect spinnerUpRect;
    kelRect spinnerDownRect;
    kelRect spinnerValueRect;
    int32_t firstVisible = 0;
    int32_t lastVisible = -1;
    kelRect pageLeftRect;
    kelRect pageRightRect;
};
