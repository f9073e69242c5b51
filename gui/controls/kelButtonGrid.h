// A raster of large touch buttons shown one page at a time, with an optional title band above and a
// strip of page buttons below: the category and product buttons of the sale screen, the dashboards'
// task buttons, the on-screen keyboard's keys. A pressed button fires an ActionEvent whose command
// text is the button's key.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelProperty.h"
#include "gui/platform/kelRect.h"

// One button: a plain value copied in and out of the grid.
class kelButtonGridItem {
public:
    // The caption is kept as its one line; paint and the events use the first line only.
    std::vector<kelString> captionLines;
    // The button's identity, compared ignoring case; not required to be unique (the first wins).
    kelString key;
    kelString imagePath;
    kelColor backgroundColor;
    kelColor textColor;
    std::vector<kelProperty> properties;
    // Where the button was last painted; the mouse is tested against it.
    kelRect bounds;
};

class kelButtonGrid : public kelComponent {
public:
    static constexpr int32_t pageStripHeight = 30;
    static constexpr int32_t pageButtonWidth = 30;
    static constexpr int32_t maxPictureSize = 96;

    kelButtonGrid();
    ~kelButtonGrid() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    // Offers the label menu for the caption of the button under the pointer.
    void rightMousePressed(const MouseEvent& event) override;
    void mouseMoved(const MouseEvent& event) override { repaint(); }
    void mouseWheelMoved(const MouseEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override { rowUp(); }
    void downKeyPressed(const KeyEvent& event) override { rowDown(); }
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void homeKeyPressed(const KeyEvent& event) override;
    void endKeyPressed(const KeyEvent& event) override;

    // ---- Configuration; each repaints unless said otherwise.
    void setTitle(const kelString& text);
    void setFont(int32_t size, int32_t isBold);
    void setActionOnPress(int32_t flag) { actionOnPress = flag; } // no repaint
    void setClickOnPress(int32_t flag) { clickOnPress = flag; }   // no repaint
    void setShowImageSizeHint(int32_t flag);
    // Captions written with mnemonic marks ("&&" for one "&"); off, a caption is drawn as it stands.
    void setMnemonicCaptions(int32_t flag);
    // Kept with the grid; captions are drawn centred whatever it says.
    void setCaptionAlignment(int32_t code);
    // 0 picture left, 1 picture above the caption, 2 picture right, 3 caption above the picture.
    void setButtonStyle(int32_t style);
    void setColumns(int32_t n);
    void setRows(int32_t n);
    void setMaxButtonWidth(int32_t pixels);
    void setMaxButtonHeight(int32_t pixels);
    void setHorizontalGap(int32_t pixels);
    void setVerticalGap(int32_t pixels);
    // Each value above 100 becomes 100; a negative one leaves that margin as it is.
    void setMargins(int32_t horizontal, int32_t vertical);

    // ---- Items. Keys compare ignoring case; every lookup takes the first match.
    // The picture is kept only when the file exists; similar colours take the theme's menu-button ones.
    void addItem(const kelString& caption, const kelString& key, const kelString& imagePath,
                 const kelColor& background, const kelColor& text);
    // Similar colours take the component colours here.
    void setItem(const kelString& key, const kelString& caption, const kelString& imagePath,
                 const kelColor& background, const kelColor& text);
    int32_t getItem(const kelString& key, kelString& caption, kelString& imagePath, kelColor& background,
                    kelColor& text) const;
    // Both keep the first shown button within the items, so that a refilled grid starts on a page
    // that has buttons.
    void removeItem(const kelString& key);
    void removeAllItems();
    void setItemProperty(const kelString& key, const kelString& name, const kelString& value);
    kelString getItemProperty(const kelString& key, const kelString& name) const;
    int32_t getItemCount() const { return static_cast<int32_t>(items.size()); }
    // The index of the first button with the key, -1 when none has it.
    int32_t indexOfKey(const kelString& key) const { return findItem(key); }

    // ---- Paging: one row (the row buttons, Up and Down) or one page at a time.
    void rowUp();
    void rowDown();

    int32_t getFirstVisible() const { return firstVisible; }
    int32_t getLastVisible() const { return lastVisible; }
    int32_t getPressedIndex() const { return pressedIndex; }
    int32_t getPageSize() const { return rows * columns; }
    // The buttons as last painted (empty before the first paint), in display order.
    kelRect getItemBounds(int32_t index) const;
    kelRect getRowUpRect() const { return rowUpRect; }
    kelRect getRowDownRect() const { return rowDownRect; }
    kelRect getPageUpRect() const { return pageUpRect; }
    kelRect getPageDownRect() const { return pageDownRect; }
    kelRect getFirstPageRect() const { return firstPageRect; }
    kelRect getLastPageRect() const { return lastPageRect; }

    static kelString className() { return kelString(u"kelButtonGrid"); }

private:
    int32_t findItem(const kelString& key) const;
    void fireItem(int32_t index);
    void pageUp();
    void pageDown();
    void firstPage();
    void lastPage();
    // The first shown button back within the items after a removal.
    void keepFirstVisibleInItems();

    std::vector<kelButtonGridItem> items;
    kelString title;
    int32_t bold = 0;
    int32_t actionOnPress = 0;
    int32_t fontSize = 10;
    int32_t captionAlignment = 3;
    kelRect rowUpRect;
    kelRect rowDownRect;
    kelRect pageUpRect;
    kelRect pageDownRect;
    kelRect firstPageRect;
    kelRect lastPageRect;
    int32_t clickOnPress = 0;
    int32_t showImageSizeHint = 1;
    int32_t mnemonicCaptions = 0;
    int32_t rows = 4;
    int32_t columns = 4;
    int32_t maxButtonHeight = -1;
    int32_t maxButtonWidth = -1;
    int32_t verticalGap = 10;
    int32_t horizontalGap = 10;
    int32_t verticalMargin = 10;
    int32_t horizontalMargin = 10;
    int32_t buttonStyle = 0;
    int32_t wheelRemainder = 0;
    int32_t firstVisible = 0;
    int32_t lastVisible = -1;
    int32_t pressedIndex = -1;
};
