#include "gui/controls/kelStandardDialog.h"

#include "core/kelFile.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelApplication.h"

kelStandardDialog::kelStandardDialog() {
    setOkOnEnter(1);
}

kelString kelStandardDialog::imagePath(const kelString& fileName) {
    return getApplication().getImagesFolder() + getPathSeparator() + fileName;
}

kelString kelStandardDialog::flatten(const kelString& text) {
    kelString out = text;
    for (int32_t i = 0; i < out.length(); ++i) {
        if (out.charAt(i) == u'\r' || out.charAt(i) == u'\n') out.setCharAt(i, u' ');
    }
    return out;
}

kelTablePanel* kelStandardDialog::beginContents(int32_t w, int32_t h, int32_t left, int32_t top,
                                                int32_t right, int32_t bottom) {
    setSize(w, h);
    setCentered(1);
    accepted = 0;
    okButton.setText(u"OK");
    okButton.setImage(imagePath(u"ok.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(imagePath(u"cancel.gif"), 0);
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(left, top, right, bottom);
    return pane;
}

void kelStandardDialog::accept() {
    accepted = 1;
    close();
}

void kelStandardDialog::okPressed() {
    accept();
}

void kelStandardDialog::cancelPressed() {
    accepted = 0;
    close();
}

void kelStandardDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == okButton.getId())
        okPressed();
    else if (event.getSourceId() == cancelButton.getId())
        cancelPressed();
    else
        otherAction(event);
}
