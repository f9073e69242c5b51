#include "gui/controls/kelLanguageLabelValuesDialog.h"

#include "core/kelFile.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

namespace {

const std::array<const char16_t*, kelLanguageLabelValuesDialog::languageCount> captions = {
    u"English Translation:", u"Spanish Translation:", u"French Translation:",  u"Italian Translation:",
    u"German Translation:",  u"Arabic Translation:",  u"Persian Translation:", u"Turkish Translation:",
    u"Chinese Translation:", u"Russian Translation:", u"Other Translation:"};

kelString imagePath(const char16_t* file) {
    kelString path = getApplication().getImagesFolder();
    path.append(getPathSeparator());
    path.append(file);
    return path;
}

} // namespace

const std::array<const char16_t*, kelLanguageLabelValuesDialog::languageCount>&
kelLanguageLabelValuesDialog::columnNames() {
    static const std::array<const char16_t*, languageCount> names = {
        u"english", u"spanish", u"french",  u"italian", u"german", u"arabic",
        u"persian", u"turkish", u"chinese", u"russian", u"other"};
    return names;
}

kelLanguageLabelValuesDialog::kelLanguageLabelValuesDialog() {
    buildLayout();
}

int32_t kelLanguageLabelValuesDialog::buildLayout() {
    setTitle(kelString(u"Label Translations"));
    setSize(550, 450);
    setCentered(1);
    setOkOnEnter(1);
    accepted = 0;

    okButton.setText(kelString(u"OK"));
    okButton.setActionHandler(this);
    okButton.setImage(imagePath(u"ok.gif"), 0);
    cancelButton.setText(kelString(u"Cancel"));
    cancelButton.setActionHandler(this);
    cancelButton.setImage(imagePath(u"cancel.gif"), 0);
    labelField.setEnabled(0);

    kelTablePanel* pane = getContentPane();
    if (pane == nullptr) return 1;
    pane->setMargins(20, 20, 20, 20);
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addColumn(150, -1);
    pane->addColumn(150, -1);
    pane->addColumn(150, -1);
    pane->addColumn(kelTablePanel::stretch, -1);
    for (int32_t row = 0; row < 12; ++row)
        pane->addRow(25, -1);
    pane->addRow(15, -1);
    pane->addRow(30, -1);

    labelCaption.setText(kelString(u"Label:"));
    labelCaption.setAlignment(kelAlignment::right);
    pane->add(&labelCaption, 1, 0, 1, 1);
    pane->add(&labelField, 2, 0, 2, 1);
    for (int32_t i = 0; i < languageCount; ++i) {
        kelLabel& caption = languageCaptions[static_cast<size_t>(i)];
        caption.setText(kelString(captions[static_cast<size_t>(i)]));
        caption.setAlignment(kelAlignment::right);
        pane->add(&caption, 1, i + 1, 1, 1);
        pane->add(&languageFields[static_cast<size_t>(i)], 2, i + 1, 2, 1);
    }
    pane->add(&okButton, 2, 13, 1, 1);
    pane->add(&cancelButton, 3, 13, 1, 1);
    return 1;
}

kelString& kelLanguageLabelValuesDialog::getLabelText(kelString& out) const {
    out = labelField.getText();
    return out;
}

void kelLanguageLabelValuesDialog::okPressed() {
    accepted = 1;
    close();
}

void kelLanguageLabelValuesDialog::cancelPressed() {
    accepted = 0;
    close();
}

void kelLanguageLabelValuesDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == okButton.getId()) {
        okPressed();
    } else if (event.getSourceId() == cancelButton.getId()) {
        cancelPressed();
    }
}
