/*
 * Shows a described report page by page in a preview and prints it. Rows travel from the query's
 * cursor through readRows into a store of tagged texts, and painting and printing read them back
 * from there by row number. Reading is spread out: showPreview fetches enough for a first page,
 * paint and pageForward fetch what they need, a timer brings in the rest, and lastPage and print
 * wait for the end. The page is described first, then showPreview is called; painting works out
 * rowsPerPage and lastRowShown, on which the paging methods rely.
 */
#include "app/reports/viewer/kelReportViewer.h"

#include <algorithm>
#include <memory>

#include "app/reports/viewer/ReportCellText.h"
#include "db/ReadOnlyCursor.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelLinePrinter.h"
#include "records/RecordOperations.h"

namespace {

// Serves all parts of the page: header and footer cells pass an empty field name and a fixed text,
// detail cells the reverse, as their text comes from the row.
kelPrintItem makeItem(const kelString& name, const kelString& text, int32_t weight, int32_t alignment,
                      int32_t valueKind, const kelColor& background, const kelColor& foreground,
                      const kelString& fontName, int32_t fontSize, int32_t bold, int32_t italic, int32_t boxed,
                      int32_t underlined) {
    kelPrintItem item;
    item.fieldName = name;
    item.text = text;
    item.weight = weight;
    item.alignment = alignment;
    item.valueKind = valueKind;
    item.background = background;
    item.foreground = foreground;
    item.fontName = fontName;
    item.fontSize = fontSize;
    item.bold = bold;
    item.italic = italic;
    item.boxed = boxed;
    item.underlined = underlined;
    return item;
}

kelPrintLine makeLine(int32_t boxed, int32_t ruledBelow, int32_t ruledThrough) {
    kelPrintLine line;
    line.boxed = boxed;
    line.ruledBelow = ruledBelow;
    line.ruledThrough = ruledThrough;
    return line;
}

// The preview window: the toolbar above the page. Escape and the close box close it; the page has
// the keyboard from the start, so that the paging keys work before the first click.
class ReportPreviewDialog : public kelDialog {
public:
    // Holds references only. The viewer's showPreview keeps this dialog as a local, so the viewer
    // and its toolbar outlive it.
    ReportPreviewDialog(kelToolBar& bar, kelReportViewer& viewer) : toolBar(bar), page(viewer) {}

    void windowOpening(const WindowEvent&) override {
        // A smaller screen gets the window at its own size (the window layer keeps it on the screen).
        setSize(1800, 800);
        setCentered(1);
        setCancelOnEscape(1);
        kelTablePanel* pane = getContentPane();
        pane->setMargins(10, 10, 10, 10);
        pane->addColumn(kelTablePanel::stretch, -1);
        pane->addRow(35, -1);
        // This row stays empty and forms the gap between the toolbar in row 0 and the page in row
        // 2.
        pane->addRow(10, -1);
        pane->addRow(kelTablePanel::stretch, -1);
        pane->add(&toolBar, 0, 0, 1, 1);
        pane->add(&page, 0, 2, 1, 1);
    }
    void windowOpened(const WindowEvent&) override { kelComponent::setFocus(&page); }
    void cancelPressed() override { close(); }
    void actionPerformed(const ActionEvent&) override {}

private:
    kelToolBar& toolBar;
    kelReportViewer& page;
};

} // namespace

kelReportViewer::kelReportViewer() {
    componentClassName = className();
    const struct {
        const char16_t* text;
        int32_t command;
        const char16_t* image;
    } buttons[] = {{u"First Page", FirstPage, u"pagefirst.gif"},
                   {u"Prev Page", PrevPage, u"pageprev.gif"},
                   {u"Next Page", NextPage, u"pagenext.gif"},
                   {u"Last Page", LastPage, u"pagelast.gif"}};
    toolBar.addButton(u"Print", PrintCommand, kelStandardDialog::imagePath(u"print.gif"), 1, 2, 0);
    toolBar.addSpace(200);
    for (const auto& button : buttons)
        toolBar.addButton(button.text, button.command, kelStandardDialog::imagePath(button.image), 1, 2, 0);
    // Button presses come back to this object's actionPerformed with the commands given above.
    toolBar.setActionHandler(this);
}

kelReportViewer::~kelReportViewer() = default;

// ---- Describing the page.

void kelReportViewer::addHeaderLine(int32_t boxed, int32_t ruledBelow, int32_t ruledThrough) {
    // The new line becomes the target of the addHeaderText calls that follow, until another one is
    // added.
    headerLines.push_back(makeLine(boxed, ruledBelow, ruledThrough));
}

void kelReportViewer::addHeaderText(const kelString& text, int32_t weight, int32_t alignment, int32_t valueKind,
                                    kelColor background, kelColor foreground, const kelString& fontName,
                                    int32_t fontSize, int32_t bold, int32_t italic, int32_t boxed,
                                    int32_t underlined) {
    // A text without a line to stand on is dropped silently, so addHeaderLine has to come first.
    if (headerLines.empty()) return;
    headerLines.back().items.push_back(makeItem(kelString(), text, weight, alignment, valueKind, background,
                                                foreground, fontName, fontSize, bold, italic, boxed, underlined));
}

void kelReportViewer::addFooterLine(int32_t boxed, int32_t ruledBelow, int32_t ruledThrough) {
    footerLines.push_back(makeLine(boxed, ruledBelow, ruledThrough));
}

void kelReportViewer::addFooterText(const kelString& text, int32_t weight, int32_t alignment, int32_t valueKind,
                                    kelColor background, kelColor foreground, const kelString& fontName,
                                    int32_t fontSize, int32_t bold, int32_t italic, int32_t boxed,
                                    int32_t underlined) {
    // The same rule as in the header: a text needs a line added before it.
    if (footerLines.empty()) return;
    footerLines.back().items.push_back(makeItem(kelString(), text, weight, alignment, valueKind, background,
                                                foreground, fontName, fontSize, bold, italic, boxed, underlined));
}

void kelReportViewer::setQuery(const SqlStatement& statement) {
    // Only stores the statement. It is run by startQuery when the preview is shown, so a later
    // change does not reach the rows already being read.
    query = statement;
}

void kelReportViewer::setDetailLineStyle(int32_t boxed, int32_t ruledBelow, int32_t ruledThrough) {
    // Sets the flags and leaves the items alone, so it may be called before or after
    // addDetailColumn.
    detailLine.boxed = boxed;
    detailLine.ruledBelow = ruledBelow;
    detailLine.ruledThrough = ruledThrough;
}

void kelReportViewer::addDetailColumn(const kelString& fieldName, int32_t weight, int32_t alignment,
                                      int32_t valueKind, kelColor background, kelColor foreground,
                                      const kelString& fontName, int32_t fontSize, int32_t bold, int32_t italic,
                                      int32_t boxed, int32_t underlined) {
    // There is a single detail line, used again for each row. Its columns are also the fields that
    // readRows stores, so they have to be complete before showPreview; a column added later would
    // be missing from the rows already stored.
    detailLine.items.push_back(makeItem(fieldName, kelString(), weight, alignment, valueKind, background, foreground,
                                        fontName, fontSize, bold, italic, boxed, underlined));
}

void kelReportViewer::setDefaultValue(const kelString& fieldName, const kelString& text) {
    // The first default for a field stays. Later ones for the same name, compared without regard
    // to case, are ignored, as are empty names and texts.
    if (fieldName.isEmpty() || text.isEmpty()) return;
    for (const auto& held : defaultValues)
        if (held.first.equalsIgnoreCase(fieldName)) return;
    defaultValues.emplace_back(fieldName, text);
}

void kelReportViewer::getDefaultValue(kelString& out, const kelString& fieldName) const {
    // Cleared first, so a field without a default yields an empty text.
    out = kelString();
    for (const auto& held : defaultValues)
        if (held.first.equalsIgnoreCase(fieldName)) {
            out = held.second;
            return;
        }
}

void kelReportViewer::setComputedValue(const kelString& fieldName, ComputedValue compute) {
    // Duplicates are not checked: readRows takes the first match, so the earliest one added for a
    // field is used.
    computedValues.emplace_back(fieldName, std::move(compute));
}

// ---- Showing.

void kelReportViewer::startQuery() {
    // A report without a query leaves pending empty, and readRows then does nothing. The same
    // holds when the cursor cannot be opened.
    if (query.text.isEmpty()) return;
    auto cursor = std::make_unique<ReadOnlyCursor>();
    if (!OpenRecordCursor(*cursor, query)) return;
    store.open(tableName);
    // Without detail columns there is nothing to store from a row, so the cursor is not kept.
    if (detailLine.items.empty()) return;
    pending = std::move(cursor);
}

void kelReportViewer::readRows(int64_t count) {
    // count is a total and not an increment: with 30 rows in the store, readRows(50) fetches 20
    // more and readRows(20) none. A negative count reads to the end of the result.
    while (pending && (count < 0 || getRowsRead() < count)) {
        if (!pending->FetchNext()) {
            // Done: the statement, and the lock it holds on the database, go at once.
            pending->Close();
            // An empty pending marks the reading as finished: later calls return at once, and
            // paint does not start the timer again.
            pending.reset();
            readTimer.stop();
            break;
        }
        kelString row;
        for (const kelPrintItem& cell : detailLine.items) {
            kelString value;
            // A computed value goes before a result column of the same name, and it is given the
            // cursor standing on the current row.
            const auto computed = std::find_if(computedValues.begin(), computedValues.end(),
                                               [&](const auto& c) { return c.first.equalsIgnoreCase(cell.fieldName); });
            if (computed != computedValues.end())
                value = computed->second(*pending);
            else
                value = pending->GetValue(cell.fieldName);
            // The default also stands in for an empty computed value. It is stored with the row,
            // so screen and paper both show it.
            if (value.isEmpty()) getDefaultValue(value, cell.fieldName);
            // The fields of a row go into one text, each tagged with its name; loadRow and
            // getRowValue pick them out again by that name.
            row.append(kelFileDB::makeTaggedValue(cell.fieldName, value));
        }
        store.appendText(tableName, row);
    }
}

void kelReportViewer::onTimer(int64_t) {
    // Reads a limited batch per tick, so that the window can handle input in between. readRows
    // itself stops the timer at the end of the result.
    readRows(getRowsRead() + rowsPerTurn);
}

void kelReportViewer::showPreview(kelComponent* parent) {
    // One preview per viewer: a second call returns here, so the query is not run twice into the
    // same store.
    if (shown) return;
    // The first page is shown as soon as its rows are read; the rest follow while it is shown.
    startQuery();
    readRows(rowsBeforeFirstPage);
    // Set before the dialog opens, because paint draws the page only when it is set, and print
    // refuses without it.
    shown = 1;
    {
        // The block ends the dialog's life before the remaining rows are read.
        ReportPreviewDialog preview(toolBar, *this);
        preview.setTitle(title);
        preview.doModal(parent);
    }
    // The window may be closed before the timer is through. Reading the rest closes the cursor,
    // stops the timer and leaves the store complete for callers that ask the viewer for rows
    // afterwards.
    readRows(-1);
}

int64_t kelReportViewer::getRowCount() {
    // Reads everything first, so it can take long on a large result; code that must not wait uses
    // getRowsRead.
    readRows(-1);
    return getRowsRead();
}

int64_t kelReportViewer::getRowsRead() const {
    return static_cast<int64_t>(store.getRowCount(tableName));
}

kelString kelReportViewer::getRowValue(int64_t row, const kelString& fieldName) {
    kelString text;
    // What comes back is the stored text, without the formatting of ReportCellText. A row that the
    // store cannot read gives an empty text.
    if (!store.readText(tableName, row, text)) return kelString();
    return kelFileDB::extractTagValue(text, fieldName);
}

kelString kelReportViewer::getHeaderFilePath() const {
    return store.getHeaderFilePath(tableName);
}

kelString kelReportViewer::getDetailFilePath() const {
    return store.getDetailFilePath(tableName);
}

bool kelReportViewer::loadRow(int64_t row, std::vector<kelPrintItem>& cells) {
    kelString text;
    if (!store.readText(tableName, row, text)) return false;
    // The copy brings along each column's style and weight; the texts then come from the stored
    // row by field name. Painting and printing both load rows this way, so a value reads the same
    // on screen and on paper.
    cells = detailLine.items;
    for (kelPrintItem& cell : cells)
        cell.text = kelFileDB::extractTagValue(text, cell.fieldName);
    cells = shownItems(cells);
    return true;
}

std::vector<kelPrintItem> kelReportViewer::shownItems(const std::vector<kelPrintItem>& items) {
    std::vector<kelPrintItem> shownCells = items;
    for (kelPrintItem& cell : shownCells) {
        cell.text = ReportCellText(cell.text, cell.valueKind);
        // The text is final now. Kind 1 marks it as plain text, so that its original kind is not
        // applied to it a second time.
        cell.valueKind = 1;
    }
    return shownCells;
}

// ---- Painting.

void kelReportViewer::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(area);
    if (!isShowing() || area.width <= 0 || area.height <= 0) return;
    g->fillComponentBackground(area);
    if (shown) {
        const kelRect page(area.x + 10, area.y + 10, area.width - 20, area.height - 20);
        int32_t y = page.y;
        // y moves down from the top while bottom moves up from below, and the rows get what is
        // left between them. For an area 600 high that starts at 0, page.y is 10 and bottom starts
        // at 589.
        int32_t bottom = page.y + page.height - 1;
        int height = 0;
        for (const kelPrintLine& line : headerLines) {
            kelLinePrinter::drawLine(*g, y, page.x, page.width, line.boxed, line.ruledBelow, line.ruledThrough,
                                     shownItems(line.items), height);
            y += height;
            if (y >= bottom) break;
        }
        // Drawn from the last footer line upwards, so that the lowest one sits on the bottom edge.
        // A line that would run into the header ends the loop, which means that the upper footer
        // lines are the first to go.
        for (auto line = footerLines.rbegin(); line != footerLines.rend(); ++line) {
            const std::vector<kelPrintItem> cells = shownItems(line->items);
            const int measured = kelLinePrinter::measureLine(*g, cells);
            if (bottom - measured < y) break;
            kelLinePrinter::drawLine(*g, bottom - measured, page.x, page.width, line->boxed, line->ruledBelow,
                                     line->ruledThrough, cells, height);
            bottom -= measured;
        }
        // Stays 0 when the row height is below 1, which also avoids a division by zero.
        rowsPerPage = 0;
        const int rowHeight = kelLinePrinter::measureLine(*g, detailLine.items);
        // With y at 100, bottom at 569 and rows 18 high, 469 / 18 gives 26 rows and the remainder
        // stays blank. The max covers a header that already reaches past bottom.
        if (rowHeight >= 1) rowsPerPage = std::max<int64_t>(0, (bottom - y) / rowHeight);
        // The rows of this page, and one more to tell whether another page follows.
        readRows(std::max<int64_t>(firstRow, 0) + rowsPerPage + 1);
        const int64_t n = getRowsRead();
        // A start outside the rows read so far falls back to the first row; an empty report ends
        // up at 0 as well.
        if (firstRow < 0 || firstRow >= n) firstRow = 0;
        // Raised below for each row drawn, so it ends as the index of the last row on the page, or
        // as firstRow - 1 when none is drawn.
        lastRowShown = firstRow - 1;
        // Taken at the first painting alone; a negative value stands for not yet painted.
        if (rowsReadAtFirstPaint < 0) rowsReadAtFirstPaint = n;
        // The page is on screen: the rows after it are read from the next turn of the loop on.
        if (pending && readTimer.isStopped()) readTimer.start(this, 1, 0);
        if (rowHeight >= 1) {
            std::vector<kelPrintItem> cells;
            for (int64_t i = 0; n > 0 && i < rowsPerPage; ++i) {
                // A place whose row cannot be loaded, as past the end of the report, is skipped
                // without counting. On a short page lastRowShown thus stays at the last real row.
                if (!loadRow(firstRow + i, cells)) continue;
                kelLinePrinter::drawLine(*g, y, page.x, page.width, detailLine.boxed, detailLine.ruledBelow,
                                         detailLine.ruledThrough, cells, height);
                y += height;
                ++lastRowShown;
            }
        }
    }
    g->draw3DButton(area, 1, kelString(), kelAlignment::left);
}

// ---- Paging.

void kelReportViewer::moveTo(int64_t first) {
    if (first == firstRow) return;
    // Only the start changes here. lastRowShown and rowsPerPage keep the values of the last
    // painting until the repaint has been carried out.
    firstRow = first;
    repaint();
}

void kelReportViewer::rowUp() {
    if (getRowsRead() > 0 && firstRow > 0) moveTo(firstRow - 1);
}

void kelReportViewer::rowDown() {
    const int64_t n = getRowsRead();
    // Stops once the last row read so far is on the page, so the report does not scroll on into
    // blank space.
    if (n > 0 && lastRowShown < n - 1) moveTo(firstRow + 1);
}

void kelReportViewer::pageBack() {
    // From row 7 with 20 rows a page, 7 - 20 is raised to 0.
    if (getRowsRead() > 0 && firstRow > 0) moveTo(std::max<int64_t>(0, firstRow - rowsPerPage));
}

void kelReportViewer::pageForward() {
    // Fetches the rows of the next page first, as the timer may not have come that far.
    readRows(lastRowShown + rowsPerPage + 1);
    const int64_t n = getRowsRead();
    if (n <= 0 || lastRowShown >= n - 1) return;
    // With 20 rows a page and rows 0 to 19 shown, 100 rows give last = 39 and a start at 20, while
    // 30 rows give last = 29 and a start at 10. The final page is thus full and repeats some rows
    // of the one before.
    const int64_t last = std::min(lastRowShown + rowsPerPage, n - 1);
    moveTo(std::max<int64_t>(0, last - rowsPerPage + 1));
}

void kelReportViewer::firstPage() {
    if (getRowsRead() > 0 && firstRow > 0) moveTo(0);
}

void kelReportViewer::lastPage() {
    // Needs the true end, so it reads the whole result first. For 30 rows at 20 a page the start
    // is 30 - 1 - 20 + 1 = 10.
    const int64_t n = getRowCount();
    if (n > 0 && lastRowShown < n - 1) moveTo(std::max<int64_t>(0, n - 1 - rowsPerPage + 1));
}

void kelReportViewer::mousePressed(const MouseEvent&) {
    // Gives the page the keyboard, which the paging keys need.
    setFocus(this);
}

void kelReportViewer::mouseDoubleClicked(const MouseEvent& event) {
    setFocus(this);
    mousePressed(event);
}

void kelReportViewer::mouseWheelMoved(const MouseEvent& event) {
    // A turn towards the user (a negative delta) moves down the report.
    if (event.wheelDelta < 0)
        rowDown();
    else if (event.wheelDelta > 0)
        rowUp();
}

void kelReportViewer::upKeyPressed(const KeyEvent&) {
    rowUp();
}
void kelReportViewer::downKeyPressed(const KeyEvent&) {
    rowDown();
}
void kelReportViewer::pageUpKeyPressed(const KeyEvent&) {
    pageBack();
}
void kelReportViewer::pageDownKeyPressed(const KeyEvent&) {
    pageForward();
}
void kelReportViewer::homeKeyPressed(const KeyEvent&) {
    firstPage();
}
void kelReportViewer::endKeyPressed(const KeyEvent&) {
    lastPage();
}

void kelReportViewer::actionPerformed(const ActionEvent& event) {
    // Events from other sources are ignored; a command number counts only together with the
    // toolbar's id.
    if (event.getSourceId() != toolBar.getId()) return;
    switch (event.getCommandId()) {
    case PrintCommand:
        print();
        break;
    case FirstPage:
        firstPage();
        break;
    case PrevPage:
        pageBack();
        break;
    case NextPage:
        pageForward();
        break;
    case LastPage:
        lastPage();
        break;
    default:
        break;
    }
}

// ---- Printing.

void kelReportViewer::print() {
    // The query is started by showPreview, so before that there are no rows to print.
    if (!shown) {
        showError(u"showPreview was never called", u"Nothing to print");
        return;
    }
    kelLinePrinter printer;
    // Header and footer texts are formatted here and handed over before open, in the same order as
    // in ReportPrintout.
    for (const kelPrintLine& line : headerLines) {
        printer.addHeaderLine(line.boxed, line.ruledBelow, line.ruledThrough);
        for (const kelPrintItem& c : shownItems(line.items))
            printer.addHeaderText(c.text, c.weight, c.alignment, c.valueKind, c.background, c.foreground, c.fontName,
                                  c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
    }
    for (const kelPrintLine& line : footerLines) {
        printer.addFooterLine(line.boxed, line.ruledBelow, line.ruledThrough);
        for (const kelPrintItem& c : shownItems(line.items))
            printer.addFooterText(c.text, c.weight, c.alignment, c.valueKind, c.background, c.foreground, c.fontName,
                                  c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
    }
    // Asked before the remaining rows are read, so a print that is not opened does not wait for
    // the query.
    if (!printer.open()) return;
    // Reads to the end of the result, so the printout does not depend on how far the preview has
    // come.
    const int64_t n = getRowCount();
    if (n == 0) {
        // One page with the header and the footer.
        printer.printBlankLine();
    } else {
        std::vector<kelPrintItem> cells;
        for (int64_t row = 0; row < n; ++row) {
            // A row that cannot be read back is left out, and printing goes on with the next.
            if (!loadRow(row, cells)) continue;
            printer.startLine(0, 0, 0);
            for (const kelPrintItem& c : cells)
                printer.addText(c.text, c.weight, c.alignment, c.valueKind, c.background, c.foreground, c.fontName,
                                c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
            printer.printLine();
        }
    }
    // Reached by the empty report too, so each successful open is matched by a close.
    printer.close();
}
