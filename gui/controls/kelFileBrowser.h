// The folder walker behind the program's own file and folder choices: the drives of the machine or
// the contents of one folder as names in columns, walked up and down with the mouse and the keys,
// with files (or, in folder mode, the current folder) to pick and a folder to create. The file
// dialog is built around it.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/platform/kelComponent.h"

class kelFileBrowserItem {
public:
    kelString name;
    // The full path; the parent entry's is the text "[Parent Directory]".
    kelString path;
    // 1 for a folder, a drive and the parent entry.
    int32_t folder = 0;
    int32_t selected = 0;
    // Where the entry was last painted.
    kelRect bounds;
};

class kelFileBrowser : public kelComponent {
public:
    static constexpr int32_t newFolderCommand = 1;
    static constexpr int32_t refreshCommand = 2;

    kelFileBrowser();
    ~kelFileBrowser() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;

    void setMultiSelect(int32_t flag) { multiSelect = flag; }
    void setFolderMode(int32_t flag) { folderMode = flag; }
    // Lists a folder, or the drives for an empty text.
    void setFolder(const kelString& folder);
    void goToParentFolder();
    void getSelection(std::vector<kelString>& out) const;
    // What "New Folder" does with the name the user gave: creates it in the current folder and lists
    // that folder again. Nothing at the drive list or for an empty name; 1 when the folder exists.
    int32_t createFolder(const kelString& name);
    // The right-button menu's command (New Folder asks for the name first).
    void runMenuCommand(int32_t command);

    kelString getCurrentFolder() const { return currentFolder; }
    const std::vector<kelFileBrowserItem>& getEntries() const { return entries; }
    int32_t getCursor() const { return cursor; }
    int32_t getFirstShown() const { return firstShown; }
    int32_t getLastShown() const { return lastShown; }
    int32_t getRowsPerColumn() const { return rowsPerColumn; }
    int32_t getColumnWidth() const { return columnWidth; }
    int32_t getColumnCount() const { return columnCount; }
    kelRect getPreviousDirectoryButton() const { return previousButton; }
    kelRect getPageBackArrow() const { return pageBack; }
    kelRect getPageForwardArrow() const { return pageForward; }

    // The folder that every new browser opens on: the last one listed in this run of the program.
    static kelString getLastFolder();
    static void setLastFolder(const kelString& folder);

    static kelString parentEntryText() { return kelString(u"[Parent Directory]"); }
    static kelString className() { return kelString(u"kelFileBrowser"); }

private:
    void clearSelection();
    bool isParentEntry(int32_t index) const;
    // The shown entry whose bounds hold the point; -1 when none does.
    int32_t entryAt(int32_t px, int32_t py) const;

    std::vector<kelFileBrowserItem> entries;
    kelString currentFolder;
    int32_t multiSelect = 0;
    int32_t folderMode = 0;
    int32_t firstShown = 0;
    int32_t lastShown = -1;
    int32_t rowsPerColumn = 0;
    int32_t cursor = 0;
    kelRect header;
    kelRect previousButton;
    kelRect footer;
    kelRect pageBack;
    kelRect pageForward;
    int32_t columnWidth = 0;
    int32_t columnCount = 0;
};
