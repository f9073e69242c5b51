/*
 * Runs the file browser inside a modal window and turns a picked or typed name into an accepted
 * answer. The modes have to be set before the window opens, because windowOpening decides from
 * folderMode whether to add the name field. okPressed settles the choice and keeps a typed file in
 * typedPath, which getSelection falls back on when the list has no pick. The open-file request
 * runs this same dialog and hands only the first chosen path to its caller.
 */
#include "gui/controls/kelFileDialog.h"

#include <cstring>
#include <filesystem>

#include "compat/win32/Shell.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"

namespace {

// The open-file dialog of the platform layer: the chosen path goes into the caller's buffer, and a
// path that does not fit is no answer rather than a cut one.
BOOL openFileDialog(OPENFILENAMEW* request) {
    if (request == nullptr || request->lpstrFile == nullptr || request->nMaxFile == 0) return FALSE;
    kelFileDialog dialog;
    if (request->lpstrInitialDir != nullptr && request->lpstrInitialDir[0] != 0) {
        dialog.getBrowser().setFolder(kelString(request->lpstrInitialDir));
    }
    // The dialog needs a window to be modal to; when the handle maps to no window object, the main
    // window takes that part.
    kelComponent* owner = windowObjectOf(request->hwndOwner);
    if (owner == nullptr) owner = getApplication().getMainWindow();
    dialog.doModal(owner);
    if (dialog.getResult() != 1) return FALSE;
    std::vector<kelString> chosen;
    dialog.getSelection(chosen);
    // The length leaves out the closing zero, which the copy below adds. With nMaxFile at 260, a
    // path of 259 characters fits and one of 260 is refused.
    if (chosen.empty() || static_cast<DWORD>(chosen.front().length()) >= request->nMaxFile) return FALSE;
    std::memcpy(request->lpstrFile, chosen.front().getBuffer(),
                sizeof(char16_t) * (chosen.front().length() + 1));
    return TRUE;
}

} // namespace

BOOL kelFileDialog::runAsOpenFileDialog(OPENFILENAMEW* request) {
    return openFileDialog(request);
}

void kelFileDialog::setFolderMode(int32_t flag) {
    folderMode = flag;
    browser.setFolderMode(flag);
}

void kelFileDialog::setMultiSelect(int32_t flag) {
    browser.setMultiSelect(flag);
}

void kelFileDialog::getSelection(std::vector<kelString>& out) const {
    browser.getSelection(out);
    if (out.empty() && !typedPath.isEmpty()) out.push_back(typedPath);
}

void kelFileDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Browse");
    kelTablePanel* pane = beginContents(800, 520, 20, 20, 20, 20);
    caption.setText(u"File Name:");
    for (int32_t w : {120, kelTablePanel::stretch, 20, 100, 5, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    browser.setActionHandler(this);
    pane->add(&browser, 0, 0, 6, 1);
    if (folderMode == 0) {
        pane->add(&caption, 0, 2, 1, 1);
        pane->add(&fileName, 1, 2, 1, 1);
    }
    pane->add(&okButton, 3, 2, 1, 1);
    pane->add(&cancelButton, 5, 2, 1, 1);
    kelComponent::setFocus(&browser);
}

void kelFileDialog::okPressed() {
    // Cleared on each press, or a file found by an earlier press could let this one through.
    typedPath = kelString();
    std::vector<kelString> chosen;
    browser.getSelection(chosen);
    if (chosen.empty() && folderMode == 0) {
        // A name typed into "File Name:", in the folder shown unless it is a whole path, stands for a
        // file picked in the list when that file is there.
        kelString typed = fileName.getText();
        typed.trim();
        const kelString folder = browser.getCurrentFolder();
        // With the folder /data and the typed name a.txt this becomes /data/a.txt. Without a
        // current folder a relative name gives an empty path, which is never looked up.
        kelString path = typed;
        if (!typed.startsWith(u"/", true))
            path = folder.isEmpty() ? kelString() : folder + (folder.endsWith(u"/", true) ? u"" : u"/") + typed;
        // With an error code passed in, a failed lookup counts as no file instead of throwing.
        std::error_code failure;
        if (!typed.isEmpty() && !path.isEmpty() && std::filesystem::is_regular_file(path.toUtf8(), failure))
            typedPath = path;
    }
    if (!chosen.empty() || !typedPath.isEmpty()) {
        accept();
        return;
    }
    showWarning(u"No file(s) selected.", u"No selected file(s)");
}

// An action coming from the browser is treated as a press of OK and goes through the same checks.
void kelFileDialog::otherAction(const ActionEvent& event) {
    if (event.getSourceId() == browser.getId()) okPressed();
}
