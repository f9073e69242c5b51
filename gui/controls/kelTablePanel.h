// The layout container of the whole user interface: a grid of fixed or stretching columns and
// rows into whose cells (or rectangles of cells) a screen places its controls. Every screen and the
// content pane of every window is one. The layout is computed anew on every paint.
#pragma once

#include <vector>

#include "gui/platform/kelContainer.h"
#include "gui/platform/kelContainerWalkers.h"

class kelTablePanel : public kelContainer, public IShownPanel {
public:
    // The requested size that marks a stretching column or row.
    static constexpr int32_t stretch = 2258;

    // One column (or row): its position and size as last laid out, the size asked for (or the
    // stretch marker) and a bound on a stretching share (above 0 bounds it).
    class kelTablePanelColumn {
    public:
        kelTablePanelColumn(int32_t requested, int32_t max)
            : size(requested), requestedSize(requested), maximum(max) {}
        virtual ~kelTablePanelColumn() = default;
        bool stretches() const { return requestedSize == stretch; }
        int32_t position = 0;
        int32_t size = 0;
        int32_t requestedSize = 0;
        int32_t maximum = -1;
        // What a fixed column keeps when the panel is too narrow for the sizes asked: the width the
        // captions of the labels placed in it alone need (measured at each paint), 0 for none.
        int32_t minimum = 0;
    };
    using kelTablePanelRow = kelTablePanelColumn;

    kelTablePanel();
    ~kelTablePanel() override = default;

    // A negative width (or the marker itself) stretches; the maximum is kept as given.
    void addColumn(int32_t width, int32_t maximum);
    void addRow(int32_t height, int32_t maximum);
    // Places a child; null or already a child: ignored. Cells need not exist yet. The alignment
    // argument is accepted and not used (the panel has no alignment inside a cell).
    void add(kelComponent* component, int32_t column, int32_t row, int32_t columnSpan, int32_t rowSpan,
             int32_t alignment = -1);
    void setMargins(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // A titled frame; the title is drawn as given.
    void setBorderTitle(const kelString& title);
    // The framed-card look (the login panel).
    void useParentBackground();

    void panelShown() override {}
    void setShown(int32_t flag) override;
    int32_t checkPanel() override { return 1; }
    int32_t hasPages() override { return 0; }
    int32_t isSpecialPanel() override { return 0; }

    int32_t close() override;
    void layoutCells(int32_t areaX, int32_t areaY, int32_t areaWidth, int32_t areaHeight);
    void paint(kelDrawable* g, const kelRect& area) override;
    // The panel's background (its own, its parent's or the theme's) covers the area first.
    int32_t paintFillsArea() const override { return 1; }
    void paintChildren(kelDrawable* g);
    void rightMousePressed(const MouseEvent& event) override;

    const std::vector<kelTablePanelColumn>& getColumns() const { return columns; }
    const std::vector<kelTablePanelRow>& getRows() const { return rows; }
    kelRect getTitleRect() const { return titleRect; }
    kelString getBorderTitle() const { return borderTitle; }
    int32_t isFramedCard() const { return framedCard; }

    static kelString className() { return tablePanelClassName(); }

    // The colours of the framed-card look, shared by every panel of the process.
    static kelColor cardColor;
    static const kelColor cardOutlineColor;

private:
    // Sets each column's minimum from the labels that stand alone in it.
    void measureLabelColumns(kelDrawable* g);
    // Sizes one axis (columns or rows) into the available length and sets the positions.
    static void layoutAxis(std::vector<kelTablePanelColumn>& cells, int32_t available, int32_t start,
                           int32_t gap);

    std::vector<kelTablePanelColumn> columns;
    std::vector<kelTablePanelRow> rows;
    int32_t horizontalGap = 1;
    int32_t verticalGap = 1;
    int32_t leftMargin = 0;
    int32_t rightMargin = 0;
    int32_t topMargin = 0;
    int32_t bottomMargin = 0;
    kelRect titleRect;
    kelString borderTitle;
    int32_t framedCard = 0;
};
