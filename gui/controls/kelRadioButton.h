// A group of mutually exclusive options, each a radio mark with its caption, stacked or side by
// side; the user picks one. Each option carries a value that is reported with the choice. Options
// that do not fit are scrolled into view with the arrow keys.
#pragma once

#include <vector>

#include "gui/platform/kelComponent.h"

struct kelRadioOption {
    kelString text;
    int32_t value = 0;
    // Mark and caption as last painted.
    kelRect bounds{0, 0, 0, 0};
};

class kelRadioButton : public kelComponent {
public:
    static constexpr int32_t stacked = 5;
    static constexpr int32_t sideBySide = 6;

    kelRadioButton();
    ~kelRadioButton() override = default;

    int32_t validate() override;
    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;

    void addOption(const kelString& text, int32_t value);
    void setHorizontal(int32_t flag);
    // Selects the first option with that text (ignoring case) and marks the window modified; no
    // event. A text that no option has changes nothing.
    void selectText(const kelString& text);
    kelString getSelectedText() const;
    int32_t getSelectedIndex() const { return selectedIndex; }
    int32_t getFirstVisible() const { return firstVisible; }
    int32_t getLastVisible() const { return lastVisible; }
    const std::vector<kelRadioOption>& getOptions() const { return options; }
    int32_t isValidated() const { return validated; }

    static kelString className() { return kelString(u"kelRadioButton"); }

private:
    // The option under a point among the drawn ones, -1 when none.
    int32_t optionAt(int32_t px, int32_t py);
    void scroll(int32_t step);

    std::vector<kelRadioOption> options;
    int32_t selectedIndex = -1;
    int32_t firstVisible = 0;
    int32_t lastVisible = -1;
    int32_t validated = 0;
};
