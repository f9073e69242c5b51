// The pictures of the catalogue in the images folder: the category buttons' "cat_<name>.gif", a
// product's picture file and the file its Picture column names. Names made from data are refused when
// they could leave the folder ("/", "\", "..", a NUL), and file names are matched without regard to
// letter case, as the screens ask for them in whatever case the data has ("Product_12.gif" of the
// sale screen and "product_12.gif" of the editor are one file).
#pragma once

#include <vector>

#include "core/kelFileEntry.h"
#include "core/kelString.h"

class ProductImages {
public:
    // Lists the images folder once; the finds of one screen load use that listing.
    ProductImages();

    // The path of the folder's file whose name equals the name ignoring case; empty when the name is
    // not safe or no file has it.
    kelString Find(const kelString& fileName) const;
    // The found file, or else the path the name would have in the folder (where a picture box puts a
    // chosen picture); empty when the name is not safe.
    kelString FindOrPlace(const kelString& fileName) const;

    // A name of one file of the folder: not empty, no separator, no "..", no NUL.
    static bool IsSafeName(const kelString& fileName);
    static kelString CategoryImageName(const kelString& categoryName) {
        return kelString(u"cat_") + categoryName + u".gif";
    }
    static kelString ProductPictureName(const kelString& nativeId) {
        return kelString(u"product_") + nativeId + u".gif";
    }

private:
    kelString folder;
    std::vector<kelFileEntry> files;
};
