#include "gui/controls/kelFileBrowser.h"

#include <algorithm>

#include "core/kelFile.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelWindow.h"

namespace {

kelString lastFolder;

const kelColor green(0, 155, 0);
const kelColor grey(128, 128, 128);
const kelColor black(0, 0, 0);

bool isSeparator(char16_t c) {
    return c == u'/' || c == u'\\';
}

// A raised 20 x 20 button with an arrow and a shaft.
void drawPageArrow(kelDrawable* g, const kelRect& r, bool forward) {
    g->drawButton(r, kelString(), 1, 0, 0, 0, kelString(), 0, kelColor(), kelColor(), 0);
    g->draw3DButton(r, 1, kelString(), kelAlignment::left);
    kelRect arrow(r.x + 3, r.y + 3, r.width - 6, r.height - 6);
    if (forward)
        g->drawRightArrow(arrow, black, 1);
    else
        g->drawLeftArrow(arrow, black, 1);
}

} // namespace

kelString kelFileBrowser::getLastFolder() {
    return lastFolder;
}

void kelFileBrowser::setLastFolder(const kelString& folder) {
    lastFolder = folder;
}

kelFileBrowser::kelFileBrowser() {
    componentClassName = className();
    setFolder(lastFolder);
}

void kelFileBrowser::setFolder(const kelString& folder) {
    currentFolder = folder;
    std::vector<kelFileEntry> listing;
    if (currentFolder.isEmpty()) {
        kelFile::listDrives(listing);
    } else {
        lastFolder = currentFolder;
        kelFile::listFolder(listing, currentFolder, u"*");
        // The platform lists a folder in no particular order; names are shown alphabetically, as a
        // user expects to find them.
        std::stable_sort(listing.begin(), listing.end(), [](const kelFileEntry& a, const kelFileEntry& b) {
            return a.name.compareToIgnoreCase(b.name) < 0;
        });
    }
    entries.clear();
    if (!currentFolder.isEmpty()) {
        kelFileBrowserItem parentEntry;
        parentEntry.name = parentEntryText();
        parentEntry.path = parentEntryText();
        parentEntry.folder = 1;
        entries.push_back(parentEntry);
    }
    for (int pass = 0; pass < 2; ++pass) {
        const int32_t wantFolder = pass == 0 ? 1 : 0;
        if (wantFolder == 0 && folderMode != 0) break;
        for (const kelFileEntry& e : listing) {
            if ((e.folder != 0 ? 1 : 0) != wantFolder) continue;
            kelFileBrowserItem item;
            item.name = e.name.isEmpty() ? e.path : e.name;
            item.path = e.path;
            item.folder = wantFolder;
            entries.push_back(item);
        }
    }
    firstShown = 0;
    cursor = 0;
    lastShown = -1;
    rowsPerColumn = 0;
}

// Paths here are POSIX paths: the root "/" stands where a drive root would, so going up from it
// shows the drives, and going up from a top-level folder reaches the root.
void kelFileBrowser::goToParentFolder() {
    if (currentFolder.isEmpty()) return;
    kelString folder = currentFolder;
    folder.trim();
    int32_t end = folder.length();
    while (end > 0 && isSeparator(folder.charAt(end - 1)))
        --end;
    if (end == 0) {
        folder = kelString();
    } else {
        int32_t cut = -1;
        for (int32_t i = end - 1; i >= 0; --i) {
            if (isSeparator(folder.charAt(i))) {
                cut = i;
                break;
            }
        }
        if (cut == 0)
            folder = u"/";
        else if (cut > 0)
            folder = folder.left(cut);
    }
    setFolder(folder);
    repaint();
}

void kelFileBrowser::getSelection(std::vector<kelString>& out) const {
    out.clear();
    if (folderMode != 0) {
        if (!currentFolder.isEmpty()) out.push_back(currentFolder);
        return;
    }
    if (multiSelect != 0) {
        for (int32_t i = 0; i < static_cast<int32_t>(entries.size()); ++i) {
            if (entries[i].selected != 0 && entries[i].folder == 0 && !isParentEntry(i))
                out.push_back(entries[i].path);
        }
        return;
    }
    if (cursor >= 0 && cursor < static_cast<int32_t>(entries.size()) && entries[cursor].folder == 0 &&
        !isParentEntry(cursor)) {
        out.push_back(entries[cursor].path);
    }
}

int32_t kelFileBrowser::createFolder(const kelString& name) {
    if (currentFolder.isEmpty() || name.isEmpty()) return 0;
    // One new folder inside the current one: no separators, and not the current or parent folder.
    for (int32_t i = 0; i < name.length(); ++i) {
        if (isSeparator(name.charAt(i))) return 0;
    }
    if (name.compareTo(u".") == 0 || name.compareTo(u"..") == 0) return 0;
    kelString path = currentFolder;
    if (!isSeparator(path.charAt(path.length() - 1))) path.append(u'/');
    path.append(name);
    // The closing separator makes the last element a folder even when its name holds a dot.
    const int32_t made = kelFile::createFolders(path + u"/");
    setFolder(currentFolder);
    repaint();
    return made;
}

void kelFileBrowser::runMenuCommand(int32_t command) {
    if (command == refreshCommand) {
        repaint();
    } else if (command == newFolderCommand) {
        kelString name;
        int32_t noMask = 0;
        if (askString(getWindow(), u"New Folder Name:", name, noMask, kelString()) == 1) createFolder(name);
    }
}

bool kelFileBrowser::isParentEntry(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(entries.size()) &&
           entries[index].path.compareTo(parentEntryText()) == 0 && entries[index].folder != 0 &&
           !currentFolder.isEmpty() && index == 0;
}

void kelFileBrowser::clearSelection() {
    for (kelFileBrowserItem& e : entries)
        e.selected = 0;
}

int32_t kelFileBrowser::entryAt(int32_t px, int32_t py) const {
    const int32_t last = std::min(lastShown, static_cast<int32_t>(entries.size()) - 1);
    for (int32_t i = std::max(firstShown, 0); i <= last; ++i) {
        if (entries[i].bounds.contains(px, py)) return i;
    }
    return -1;
}

void kelFileBrowser::paint(kelDrawable* g, const kelRect& b) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(b);
    if (!isShowing() || b.width == 0 || b.height == 0) return;
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 1, 0, 0);
    const kelColor oldText = g->getTextColor();
    const kelColor fore = kelDrawable::getComponentForegroundColor();
    const kelRect inner(b.x + 4, b.y + 4, b.width - 4, b.height - 4);
    g->fillComponentBackground(inner);

    header = kelRect(inner.x, inner.y, inner.width, 32);
    const kelString previousText(u" << Previous Directory");
    previousButton =
        kelRect(header.x + 3, header.y + 3, g->getTextWidth(u" << Previous Directory:") + 30, 26);
    g->drawButton(previousButton, kelString(), 1, 0, 0, 0, kelString(), 0, kelColor(), kelColor(), 0);
    g->setTextColor(green);
    g->drawText(previousText, previousButton, kelAlignment::left, 1, 1);
    const kelRect currentCaption(previousButton.getRight() + 15, header.y,
                                 g->getTextWidth(u" | Current Directory: "), header.height);
    g->setTextColor(fore);
    g->drawText(u" | Current Directory:", currentCaption, kelAlignment::left, 1, 1);
    if (!currentFolder.isEmpty()) {
        const int32_t fx = currentCaption.getRight() + 5;
        const kelRect folderBox(fx, header.y, header.getRight() - fx + 1, header.height);
        if (folderBox.width > 0) g->drawText(currentFolder, folderBox, kelAlignment::left, 1, 1);
    }

    footer = kelRect(inner.x + 3, inner.getBottom() - 3 - 20 + 1, inner.width - 6, 20);
    pageBack = kelRect();
    pageForward = kelRect();

    const kelRect list(footer.x, header.getBottom() + 3, footer.width,
                       footer.y - 1 - (header.getBottom() + 3));
    const int32_t rowHeight = std::max(1, g->getLineHeight());
    const int32_t usable = list.width - 6;
    columnWidth = std::max(1, std::min(std::max(usable / 3, 150), usable));
    columnCount = usable > 0 ? usable / columnWidth : 0;

    for (kelFileBrowserItem& e : entries)
        e.bounds = kelRect();
    lastShown = firstShown - 1;
    rowsPerColumn = 0;
    const int32_t count = static_cast<int32_t>(entries.size());
    int32_t column = 0;
    int32_t y = list.y + 3;
    for (int32_t i = std::max(firstShown, 0); i < count && column < columnCount;) {
        if (y + rowHeight - 1 > list.getBottom()) {
            ++column;
            y = list.y + 3;
            if (column >= columnCount || list.y + 3 + rowHeight - 1 > list.getBottom()) break;
            continue;
        }
        kelFileBrowserItem& e = entries[i];
        e.bounds = kelRect(list.x + 3 + column * columnWidth, y, columnWidth, rowHeight);
        ++lastShown;
        if (column == 0) ++rowsPerColumn;

        const kelRect icon(e.bounds.x, e.bounds.y, rowHeight, rowHeight);
        if (isParentEntry(i))
            g->drawLeftArrow(icon, green, 1);
        else if (e.folder != 0)
            g->drawFolderIcon(icon);
        else
            g->drawFileIcon(icon);
        const int32_t nameX = icon.getRight() + 3;
        const kelRect nameBox(nameX, e.bounds.y, e.bounds.getRight() - nameX + 1, rowHeight);
        const bool highlighted = (i == cursor && hasFocus()) || (multiSelect != 0 && e.selected != 0);
        if (highlighted) {
            const int32_t w = std::min(g->getTextWidth(e.name), nameBox.width);
            g->fillHighlight(kelRect(nameBox.x, nameBox.y, w, nameBox.height));
            g->setTextColor(kelDrawable::getHighlightTextColor());
        } else {
            g->setTextColor(fore);
        }
        if (nameBox.width > 0) g->drawText(e.name, nameBox, kelAlignment::left, 1, 1);
        y += rowHeight;
        ++i;
    }

    if (firstShown > 0) {
        pageBack = kelRect(footer.x, footer.y, 20, 20);
        drawPageArrow(g, pageBack, false);
    }
    if (lastShown < count - 1) {
        pageForward = kelRect(footer.getRight() - 19, footer.y, 20, 20);
        drawPageArrow(g, pageForward, true);
    }
    g->drawLineWithColor(inner.x, list.y - 2, inner.getRight() + 1, list.y - 2, grey);
    g->drawLineWithColor(inner.x, list.getBottom(), inner.getRight() + 1, list.getBottom(), grey);
    g->setTextColor(oldText);
    g->drawGrayBorder(b);
}

void kelFileBrowser::mousePressed(const MouseEvent& event) {
    setFocus(this);
    const int32_t px = event.x, py = event.y;
    if (previousButton.contains(px, py)) {
        goToParentFolder();
        return;
    }
    if (pageBack.contains(px, py)) {
        leftKeyPressed(KeyEvent());
        return;
    }
    if (pageForward.contains(px, py)) {
        rightKeyPressed(KeyEvent());
        return;
    }
    const int32_t hit = entryAt(px, py);
    if (hit < 0) {
        repaint();
        return;
    }
    kelFileBrowserItem& entry = entries[hit];
    if (event.clickCount < 2) {
        const bool selectable = folderMode != 0 || entry.folder == 0;
        if (multiSelect != 0 && event.ctrlDown != 0) {
            if (selectable) entry.selected = entry.selected != 0 ? 0 : 1;
        } else if (multiSelect != 0 && event.shiftDown != 0) {
            const int32_t from = std::clamp(cursor, 0, static_cast<int32_t>(entries.size()) - 1);
            for (int32_t i = std::min(from, hit); i <= std::max(from, hit); ++i) {
                if (folderMode != 0 || entries[i].folder == 0) entries[i].selected = 1;
            }
        } else {
            clearSelection();
            if (selectable) entry.selected = 1;
        }
        cursor = hit;
        repaint();
        return;
    }
    if (isParentEntry(hit)) {
        goToParentFolder();
    } else if (entry.folder == 0) {
        clearSelection();
        entry.selected = 1;
        cursor = hit;
        ActionEvent action;
        action.setCommandId(getId());
        action.setSourceId(getId());
        action.commandText = entry.path;
        action.firstText = entry.path;
        fireActionEvent(action);
    } else {
        const kelString path = entry.path;
        setFolder(path);
        repaint();
    }
}

void kelFileBrowser::mouseDoubleClicked(const MouseEvent& event) {
    MouseEvent twice = event;
    twice.clickCount = std::max(event.clickCount, 2);
    mousePressed(twice);
}

void kelFileBrowser::rightMousePressed(const MouseEvent& event) {
    kelContextMenu menu;
    menu.addItem(u"New Folder", newFolderCommand);
    menu.addSeparator();
    menu.addItem(u"Refresh", refreshCommand);
    runMenuCommand(menu.show(event.screenX, event.screenY, getWindow()));
}

void kelFileBrowser::upKeyPressed(const KeyEvent&) {
    if (cursor <= 0) return;
    --cursor;
    if (cursor < firstShown) firstShown = std::max(0, firstShown - rowsPerColumn);
    repaint();
}

void kelFileBrowser::downKeyPressed(const KeyEvent&) {
    if (cursor >= static_cast<int32_t>(entries.size()) - 1) return;
    ++cursor;
    if (cursor > lastShown) firstShown = std::max(0, firstShown + rowsPerColumn);
    repaint();
}

void kelFileBrowser::leftKeyPressed(const KeyEvent&) {
    if (firstShown <= 0) return;
    firstShown = std::max(0, firstShown - rowsPerColumn);
    repaint();
}

void kelFileBrowser::rightKeyPressed(const KeyEvent&) {
    if (lastShown >= static_cast<int32_t>(entries.size()) - 1) return;
    firstShown += rowsPerColumn;
    repaint();
}
