/*
 * Lists one folder when the object is built and answers name lookups from that listing, so a file
 * added later is found only by a new object.
 */
#include "app/inventory/product/ProductImages.h"

#include "core/kelFile.h"
#include "gui/platform/kelApplication.h"

ProductImages::ProductImages() : folder(getApplication().getImagesFolder()) {
    kelFile::listFolder(files, folder, kelString());
}

bool ProductImages::IsSafeName(const kelString& fileName) {
    // A ".." anywhere refuses the name, so "a..b.gif" is turned down as well as "../b.gif".
    if (fileName.isEmpty() || fileName.indexOf(u"..", 0, true) >= 0) return false;
    for (int32_t i = 0; i < fileName.length(); ++i) {
        const char16_t c = fileName.charAt(i);
        if (c == u'/' || c == u'\\' || c == u'\0') return false;
    }
    return true;
}

kelString ProductImages::Find(const kelString& fileName) const {
    if (!IsSafeName(fileName)) return kelString();
    for (const kelFileEntry& entry : files) {
        if (!entry.folder && entry.name.equalsIgnoreCase(fileName)) return entry.path;
    }
    return kelString();
}

kelString ProductImages::FindOrPlace(const kelString& fileName) const {
    if (!IsSafeName(fileName)) return kelString();
    const kelString found = Find(fileName);
    // On a miss the path is only composed, in the letter case given; no file is made.
    return found.isEmpty() ? folder + getPathSeparator() + fileName : found;
}
