/*
 * Shows a picture file in a box and replaces that file on a double click. setImage only keeps the
 * path, and the file is drawn in paint. A double click arrives in mousePressed with a click count
 * of 2, asks for a file and passes it to replaceImage; the action event is fired only when the
 * replacement succeeded. The path stays the same throughout, only the file behind it changes.
 */
#include "gui/controls/kelPicture.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "compat/win32/Files.h"
#include "core/kelFile.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

namespace {

const char16_t* const pictureExtensions[] = {u".gif", u".jpg", u".png", u".bmp"};

std::filesystem::path toPath(const kelString& path) {
    return std::filesystem::path(compat::PathToUtf8(path.getBuffer()));
}

bool hasPictureExtension(const kelString& path) {
    for (const char16_t* extension : pictureExtensions) {
        if (path.endsWith(kelString(extension), false)) return true;
    }
    return false;
}

bool isSameFile(const kelString& a, const kelString& b) {
    std::error_code error;
    // This compares the files themselves, so two spellings of one path count as the same. An
    // error, such as a picture file that does not exist yet, counts as different.
    return std::filesystem::equivalent(toPath(a), toPath(b), error) && !error;
}

} // namespace

kelPicture::kelPicture() {
    componentClassName = className();
    setFocusable(0);
    setBorder(1);
    alignment = 4;
}

int32_t kelPicture::setImage(const kelString& path, int32_t fit) {
    imagePath = path;
    fitFlag = fit;
    fileName = kelFile::getFileName(path);
    folder = kelFile::getFolder(path);
    repaint();
    return 1;
}

void kelPicture::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(area);
    if (!isShowing() || width == 0 || height == 0) return;
    g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize(), 0, 0, 0);
    // The box follows the theme until a background colour is set on it.
    g->fillRectWithColor(area, transparent != 0 ? getThemeBackgroundColor() : background);
    if (!imagePath.isEmpty()) {
        kelRect drawn;
        // When the picture cannot be drawn, its file name takes its place.
        if (g->drawImage(imagePath, area, fitFlag, drawn, alignment) == 0) {
            g->setTextColor(kelDrawable::getThemeTextColor());
            g->drawText(fileName, area, 4, 1, 1);
        }
    }
    if (border != 0) g->drawGrayBorder(area);
}

void kelPicture::mouseDoubleClicked(const MouseEvent& event) {
    // The event is copied because the count must be 2 for mousePressed to act on it.
    MouseEvent second = event;
    second.clickCount = 2;
    mousePressed(second);
}

void kelPicture::mousePressed(const MouseEvent& event) {
    if (event.clickCount < 2 || editable == 0 || isEnabled() == 0 || !isShowing()) return;
    std::vector<kelString> chosen;
    if (kelFile::browseForFile(this, chosen, 1, kelString(u"Picture File..."), kelString(),
                               kelString(u"gif")) == 0 ||
        chosen.empty())
        return;
    if (replaceImage(chosen.front()) == 0) return;
    if (actionHandler != nullptr) {
        ActionEvent changed;
        changed.setCommandId(getId());
        changed.setSourceId(getId());
        changed.commandText = kelString(u"Picture Changed");
        changed.firstText = imagePath;
        fireActionEvent(changed);
    }
}

int32_t kelPicture::replaceImage(const kelString& chosen) {
    // Without a path there is nothing to replace, and the extension test keeps a file of another
    // kind from being overwritten.
    if (imagePath.isEmpty() || !hasPictureExtension(imagePath)) return 0;
    // Copying the picture over itself would first destroy it.
    if (isSameFile(chosen, imagePath)) return 0;
    const kelString temporary = imagePath + u".new";
    // Clears what an interrupted earlier attempt may have left under this name, such as
    // "photo.jpg.new" for "photo.jpg".
    kelFile::deleteFile(temporary);
    bool saved = copyFileIfAbsent(chosen, temporary) != 0;
    if (saved) {
        std::error_code error;
        // The old picture is touched only here, after the copy is complete. The temporary file
        // lies in the same folder, so this is a rename and not a second copy.
        std::filesystem::rename(toPath(temporary), toPath(imagePath), error);
        saved = !error;
    }
    if (!saved) {
        // Removes a partial or unused copy before the error is reported.
        kelFile::deleteFile(temporary);
        showError(kelString(u"The selected picture could not be saved as ") + imagePath,
                  kelString(u"Error saving the selected picture"));
        return 0;
    }
    repaint();
    return 1;
}
