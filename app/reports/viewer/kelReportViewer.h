// The page on which a fixed report is shown and printed. A report function builds one viewer on its
// stack, describes the page (header lines, footer lines and one detail line whose cells are named after
// the query's columns), hands it one query with its values bound and calls showPreview: the viewer runs
// the query once, writes every row as one text into its file-backed row store (the first page's rows
// before the preview opens, the rest in batches while it is open, or at once when a move, the print or
// the count needs them), and shows the rows page by page between the header and footer lines in a modal
// preview with the toolbar "Print", "First
// Page", "Prev Page", "Next Page" and "Last Page". "Print" sends the same page to the line printer,
// which repeats the header and footer lines on every page. Cells show their stored text by the value
// kind rules of ReportCellText, on screen and on paper alike.
//
// Life of a viewer (the report function holds it on the stack):
//   described (shown 0: lines, columns, defaults and query are added)
//   -> showPreview: the query runs once into the store, shown 1, the preview runs modally
//   -> the preview closed: every row is in the store and the query is done; a second showPreview does
//      nothing; the destructor removes the store's files.
// Invariants:
//   1. Rows are never held in memory: painting reads back only the rows of the visible page.
//   2. rowsPerPage and lastRowShown are those of the latest paint; paging relies on a paint since the
//      last move (every move that changes firstRow repaints at once).
//   3. The store holds only the detail columns' values, so nothing else of a fetched row (an enciphered
//      reference, say) reaches the temporary files.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "db/SqlStatement.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelFileDB.h"
#include "gui/platform/kelPrintLine.h"
#include "gui/platform/kelTimer.h"
#include "gui/platform/kelTimerHandler.h"
#include "gui/platform/kelToolBar.h"

class ReadOnlyCursor;

class kelReportViewer : public kelComponent, public kelActionHandler, public kelTimerHandler {
public:
    // The toolbar's command ids.
    enum Command : int32_t { PrintCommand = 1001, FirstPage = 1002, PrevPage = 1003, NextPage = 1004, LastPage = 1005 };

    kelReportViewer();
    ~kelReportViewer() override;

    // ---- Describing the page (before showPreview).
    // A text added while there is no line of its kind is dropped.
    void addHeaderLine(int32_t boxed, int32_t ruledBelow, int32_t ruledThrough);
    void addHeaderText(const kelString& text, int32_t weight, int32_t alignment, int32_t valueKind,
                       kelColor background, kelColor foreground, const kelString& fontName, int32_t fontSize,
                       int32_t bold, int32_t italic, int32_t boxed, int32_t underlined);
    void addFooterLine(int32_t boxed, int32_t ruledBelow, int32_t ruledThrough);
    void addFooterText(const kelString& text, int32_t weight, int32_t alignment, int32_t valueKind,
                       kelColor background, kelColor foreground, const kelString& fontName, int32_t fontSize,
                       int32_t bold, int32_t italic, int32_t boxed, int32_t underlined);
    // The rows; every value reaches the database bound to its marker.
    void setQuery(const SqlStatement& statement);
    // The detail line's flags on screen (on paper detail lines carry none).
    void setDetailLineStyle(int32_t boxed, int32_t ruledBelow, int32_t ruledThrough);
    void addDetailColumn(const kelString& fieldName, int32_t weight, int32_t alignment, int32_t valueKind,
                         kelColor background, kelColor foreground, const kelString& fontName, int32_t fontSize,
                         int32_t bold, int32_t italic, int32_t boxed, int32_t underlined);
    // The text of a detail column whose value is empty; the first setting of a name (ignoring case)
    // holds, empty names and texts are ignored.
    void setDefaultValue(const kelString& fieldName, const kelString& text);
    void getDefaultValue(kelString& out, const kelString& fieldName) const;
    // A detail column whose value the viewer works out from the fetched row instead of reading a column
    // of that name (a masked reference, a name joined from two columns); its empty result still takes
    // the default value.
    using ComputedValue = std::function<kelString(ReadOnlyCursor& row)>;
    void setComputedValue(const kelString& fieldName, ComputedValue compute);
    // The caption of the preview window.
    void setTitle(const kelString& text) { title = text; }

    // ---- Showing and printing.
    // Runs the query into the store (once per viewer) and the preview modally over the parent.
    void showPreview(kelComponent* parent);
    void print();

    // ---- Slots.
    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void mouseWheelMoved(const MouseEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void homeKeyPressed(const KeyEvent& event) override;
    void endKeyPressed(const KeyEvent& event) override;
    void focusGained(const FocusEvent& event) override { repaint(); }
    void focusLost(const FocusEvent& event) override { repaint(); }
    void actionPerformed(const ActionEvent& event) override;
    // Reads the next batch of rows into the store while the preview is open.
    void onTimer(int64_t timerId) override;

    // ---- What the page holds.
    const std::vector<kelPrintLine>& getHeaderLines() const { return headerLines; }
    const std::vector<kelPrintLine>& getFooterLines() const { return footerLines; }
    const kelPrintLine& getDetailLine() const { return detailLine; }
    kelToolBar& getToolBar() { return toolBar; }
    int32_t isShown() const { return shown; }
    // Every row of the report (those not yet read are read first).
    int64_t getRowCount();
    // The rows in the store so far, and how many were there when the first page was painted.
    int64_t getRowsRead() const;
    int64_t getRowsReadAtFirstPaint() const { return rowsReadAtFirstPaint; }
    // Rows read at once before the first page and then at each turn while the preview is open.
    static constexpr int64_t rowsBeforeFirstPage = 200;
    static constexpr int64_t rowsPerTurn = 2000;
    // The stored value of a detail column in a row; "" outside the store.
    kelString getRowValue(int64_t row, const kelString& fieldName);
    int64_t getFirstRow() const { return firstRow; }
    int64_t getLastRowShown() const { return lastRowShown; }
    int64_t getRowsPerPage() const { return rowsPerPage; }
    // The store's two files; empty before showPreview.
    kelString getHeaderFilePath() const;
    kelString getDetailFilePath() const;
    // A line's cells as they are drawn: each text shown by its value kind (then plain text).
    static std::vector<kelPrintItem> shownItems(const std::vector<kelPrintItem>& items);

    static kelString className() { return kelString(u"kelReportViewer"); }

private:
    // Opens the query; the rows come with readRows.
    void startQuery();
    // Reads rows into the store until it holds at least count rows (all with -1) or the query ends,
    // which closes it.
    void readRows(int64_t count);
    // The detail cells with the texts of the row; false when the row cannot be read.
    bool loadRow(int64_t row, std::vector<kelPrintItem>& cells);
    void moveTo(int64_t first);

    // The paging moves.
    void rowUp();
    void rowDown();
    void pageBack();
    void pageForward();
    void firstPage();
    void lastPage();

    std::vector<kelPrintLine> headerLines;
    std::vector<kelPrintLine> footerLines;
    kelPrintLine detailLine;
    std::vector<std::pair<kelString, kelString>> defaultValues;
    std::vector<std::pair<kelString, ComputedValue>> computedValues;
    kelToolBar toolBar;
    SqlStatement query;
    kelString title;
    int32_t shown = 0;
    kelFileDB store;
    kelString tableName = kelString(u"kelReportViewer");
    int64_t firstRow = 0;
    int64_t lastRowShown = -1;
    int64_t rowsPerPage = 0;
    std::unique_ptr<ReadOnlyCursor> pending;
    kelTimer readTimer;
    int64_t rowsReadAtFirstPaint = -1;
};
