// A framed box that shows one picture file and lets the user replace it with a double click: the
// photo of a customer, employee or product record, kept in the images folder under a name made from
// the record. The box writes the chosen picture over its file and tells its screen "Picture Changed".
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/platform/kelComponent.h"

class kelPicture : public kelComponent {
public:
    kelPicture();
    ~kelPicture() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    // Only the second press of a double click acts: it picks a new picture.
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;

    // fit 1 scales the picture into the box keeping its proportions. Returns 1.
    int32_t setImage(const kelString& path, int32_t fit);
    kelString getImage() const { return imagePath; }
    kelString getFileName() const { return fileName; }
    kelString getFolder() const { return folder; }

    // Puts a copy of the chosen file in place of the picture file: the copy goes to a temporary file
    // beside it and is renamed over it, so a failed copy leaves the old picture as it was. 1 when the
    // picture file was replaced; 0 for the picture file itself, a path without a picture extension, or
    // a failed copy (reported in an error box).
    int32_t replaceImage(const kelString& chosen);

    static kelString className() { return kelString(u"kelPicture"); }

private:
    kelString imagePath;
    kelString fileName;
    kelString folder;
    int32_t fitFlag = 0;
    int32_t editable = 1;
};
