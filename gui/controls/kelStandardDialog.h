// The shape every standard input and chooser dialog shares: OK and Cancel buttons with the images
// "ok.gif" and "cancel.gif" from the images folder, an accepted flag that is 1 only after an
// accepted OK, Enter meaning OK and Escape meaning Cancel, and the buttons told apart by source id.
//
// Life of a standard dialog (its ask function holds it on the stack):
//   constructed -> filled by the ask function -> doModal: windowOpening builds the contents and
//   sets accepted to 0 -> OK: a failed check shows a box and stays open, else accepted = 1 and
//   close | Cancel or Escape: accepted = 0 and close -> the ask function reads the answer only
//   when accepted is 1.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/platform/kelDialog.h"

class kelTablePanel;

class kelStandardDialog : public kelDialog {
public:
    kelStandardDialog();
    ~kelStandardDialog() override = default;

    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;

    int32_t isAccepted() const { return accepted; }
    kelButton& getOkButton() { return okButton; }
    kelButton& getCancelButton() { return cancelButton; }

    // The path of a picture of the images folder.
    static kelString imagePath(const kelString& fileName);
    // Every CR and every LF becomes a blank, so that a prompt takes one line.
    static kelString flatten(const kelString& text);

protected:
    // The first steps of building the contents: size, centred, accepted 0, the two buttons; answers
    // the content pane with the margins set.
    kelTablePanel* beginContents(int32_t width, int32_t height, int32_t left, int32_t top, int32_t right,
                                 int32_t bottom);
    // An accepted OK: accepted = 1 and close.
    void accept();
    // Events of sources other than the two buttons.
    virtual void otherAction(const ActionEvent& event) {}

    kelButton okButton;
    kelButton cancelButton;
    int32_t accepted = 0;
};
