// The modal dialog in which a list is put in a new order: a rearranger over OK and Cancel. The
// category setup fills it (caption, then one item per row with its key), runs it, and writes the
// positions of getItems only when the dialog was accepted.
//
// Life: constructed -> setCaption, addItem ... -> doModal: windowOpening lays it out and sets
// accepted to 0 -> OK or Enter: accepted = 1, close | Cancel, Escape or the close box: accepted
// stays 0, close -> the screen reads isAccepted and getItems.
#pragma once

#include <vector>

#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelRearranger.h"

class kelRearrangerDialog : public kelStandardDialog {
public:
    kelRearrangerDialog() = default;
    ~kelRearrangerDialog() override = default;

    void windowOpening(const WindowEvent& event) override;

    // The caption is the rearranger's, and the dialog shows it as its title.
    void setCaption(const kelString& text);
    void addItem(const kelString& text, const kelString& key) { rearranger.addItem(text, key); }
    void getItems(std::vector<kelProperty>& out) const { rearranger.getItems(out); }

    kelRearranger& getRearranger() { return rearranger; }

private:
    kelRearranger rearranger;
};
