// The modal "Browse" dialog around the file browser: the program's own choice of files or, in
// folder mode, of a folder (the exports ask where to write with it). It also stands in for the
// platform's open-file dialog once installed, so kelFile::browseForFile shows it.
#pragma once

#include <vector>

#include "compat/win32/Shell.h"
#include "gui/controls/kelFileBrowser.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"

class kelFileDialog : public kelStandardDialog {
public:
    kelFileDialog() = default;
    ~kelFileDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;

    // Before the dialog runs; the browser lists in that mode from its next listing on.
    void setFolderMode(int32_t flag);
    void setMultiSelect(int32_t flag);
    // The files picked in the list, else the existing file whose name (or whole path) was typed.
    void getSelection(std::vector<kelString>& out) const;
    // 1 after an accepted OK.
    int32_t getResult() const { return accepted; }

    kelFileBrowser& getBrowser() { return browser; }
    kelTextField& getFileNameField() { return fileName; }

    // The platform's open-file dialog shown as this dialog (installControlsLayer makes it the one
    // GetOpenFileNameW shows): TRUE when the user chose a file that fits the caller's buffer.
    static BOOL runAsOpenFileDialog(OPENFILENAMEW* request);

protected:
    void otherAction(const ActionEvent& event) override;

private:
    kelFileBrowser browser;
    kelLabel caption;
    kelTextField fileName;
    // The file named in "File Name:" when OK took it.
    kelString typedPath;
    int32_t folderMode = 0;
};
