// A fixed grid of equal cells with items laid over blocks of them: the restaurant's floor with its
// tables. Outside design mode (the restaurant home panel) a press on an item fires an ActionEvent
// with the item's action name as command text, its name as first and its key as second text, and
// the host writes text lines onto items (guests, status). In design mode (the floor-layout designer)
// the grid adds, edits, deletes, moves and resizes items, each only after its design listener has
// stored the change and answered nonzero.
//
// Invariants:
//   1. Items are drawn in list order, so a later one lies over an earlier one; hit tests take the
//      first item in list order whose rectangle of the last paint holds the point.
//   2. An item outside the grid is not drawn and cannot be hit (its rectangle is empty); a span that
//      reaches past the grid's edge is cut at the next paint, and the cut value is kept.
//   3. The selected and the clicked item are -1 or an index within the items.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelRect.h"

class kelIconGridDesignListener;

class kelIconGrid : public kelComponent {
public:
    class Cell {
    public:
        int32_t row = 0;
        int32_t column = 0;
        kelRect rect;
    };
    class Item {
    public:
        // The host's identifier (for the floor, the keluid of the FloorLayoutItem row).
        kelString key;
        kelString name;
        // The command text of the item's action event.
        kelString actionName;
        // Held for the design listener; the grid draws no pictures.
        kelString imagePath;
        kelColor background;
        kelColor foreground;
        int32_t column = 0;
        int32_t row = 0;
        int32_t columnSpan = 1;
        int32_t rowSpan = 1;
        std::vector<kelString> textLines;
        // Laid out by paint; empty while the item is not drawn.
        kelRect rect;
        // Set by paint when a line of the item's text did not fit its rectangle.
        int32_t textCut = 0;
    };

    // The width of the strips in which a selected item's arrows are drawn.
    static constexpr int32_t arrowStrip = 20;

    kelIconGrid();
    ~kelIconGrid() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    // Over an item whose text the last paint had to cut, its whole text (the name, then each line):
    // the tip that shows it while the pointer rests there.
    kelString getWholeTextAt(int32_t x, int32_t y) override;
    void mousePressed(const MouseEvent& event) override;
    // A second press: the click count of the event is 2.
    void mouseDoubleClicked(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;
    void deleteKeyPressed(const KeyEvent& event) override;
    void enterKeyPressed(const KeyEvent& event) override;
    void escapeKeyPressed(const KeyEvent& event) override;
    // While an item is selected in design mode, Escape clears the selection before the dialog sees it.
    int32_t takesEscapeKey() const override { return design != 0 && selectedItem >= 0 ? 1 : 0; }

    // ---- The host's operations.
    // Ignored unless above 0; no repaint.
    void setColumnCount(int32_t n);
    void setRowCount(int32_t n);
    // Values below 3 become 3; no repaint.
    void setHorizontalGap(int32_t n);
    void setVerticalGap(int32_t n);
    // Design mode and its listener together (not owned, null allowed); no repaint.
    void setDesignListener(int32_t designFlag, kelIconGridDesignListener* designListener);
    void setDesignMode(int32_t flag) { design = flag; }
    void setShowCellFrames(int32_t flag);
    void setHighlightClickedItem(int32_t flag) { highlightClicked = flag; }
    void setButtonFaceItems(int32_t flag) { buttonFace = flag; }
    // The picture path is kept only when the file exists.
    void addItem(const kelString& key, const kelString& name, const kelString& actionName, int32_t column, int32_t row,
                 int32_t columnSpan, int32_t rowSpan, const kelString& imagePath, const kelColor& background,
                 const kelColor& foreground);
    void clearItems();
    // Keys compare ignoring case; every item with the key is meant.
    void addItemText(const kelString& key, const kelString& text);
    void clearItemText(const kelString& key);

    // ---- State, for the hosts and the tests.
    int32_t getItemCount() const { return static_cast<int32_t>(items.size()); }
    const Item& getItem(int32_t index) const { return items[static_cast<size_t>(index)]; }
    const std::vector<Cell>& getCells() const { return cells; }
    int32_t getSelectedItem() const { return selectedItem; }
    int32_t getClickedItem() const { return clickedItem; }
    int32_t getRowCount() const { return rows; }
    int32_t getColumnCount() const { return columns; }
    int32_t isDesignMode() const { return design; }
    // The first item in list order whose rectangle of the last paint holds the point; -1 for none.
    int32_t itemAt(int32_t x, int32_t y) const;
    // The index of the cell of the last paint that holds the point; -1 for none (a gap).
    int32_t cellAt(int32_t x, int32_t y) const;

    static kelString className() { return kelString(u"kelIconGrid"); }

private:
    void layoutCells(const kelRect& area, int32_t& cellWidth, int32_t& cellHeight, int32_t& left, int32_t& top);
    void paintItem(kelDrawable* g, Item& item, bool highlighted);
    void paintArrows(kelDrawable* g, const Item& item);
    void fireItemAction(const MouseEvent& event);
    void requestAddItem(int32_t row, int32_t column);
    void requestEditItem(int32_t index);
    void requestDeleteItem(int32_t index);
    // The item's proposed place and size through the listener; made only when it answers nonzero.
    void proposeMove(int32_t row, int32_t column, int32_t columnSpan, int32_t rowSpan);
    // Whether an arrow key may act: design mode, a selected item and a listener.
    bool canMoveSelected() const;
    // After an item left the list: the selected and clicked indexes follow the items after it.
    void itemRemoved(int32_t index);

    std::vector<Cell> cells;
    std::vector<Item> items;
    int32_t design = 0;
    kelIconGridDesignListener* listener = nullptr;
    int32_t cellFrames = 0;
    int32_t highlightClicked = 1;
    int32_t buttonFace = 0;
    int32_t rows = 4;
    int32_t columns = 3;
    int32_t verticalGap = 0;
    int32_t horizontalGap = 0;
    int32_t selectedItem = -1;
    int32_t clickedItem = -1;
};
