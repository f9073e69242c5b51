// Prints the rows of a table as a paged report: the report name, four header lines, the title and
// the column captions at the top of every page, the rows below, the subtitle and the page number at
// the bottom. The caller describes the columns once and hands over one row at a time; the report
// breaks pages itself and draws each page's frame when the page is finished. It is a component only
// so that the table widget can own it; it is never shown.
//
// States: no document -> document open (first print, after the print dialog) -> page started ->
// page finished with its frame -> ... -> document ended (endDocument, clear or the destructor).
// A print dialog that is cancelled (or a document that cannot start) ends the whole printout: the
// rows after it print nothing and ask nothing until endDocument or clear.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelPrinter.h"
#include "gui/platform/kelRect.h"

class kelGenericReport : public kelComponent {
public:
    // One column: its caption (also its name for setValue), its share of the page width, the
    // alignment of its caption and cells, and its first and last pixel column once placed.
    class kelGenericReportItem {
    public:
        virtual ~kelGenericReportItem() = default;
        kelString caption;
        int32_t weight = 0;
        int32_t alignment = 0;
        int32_t x = 0;
        int32_t right = 0;
    };

    static kelString className() { return kelString(u"kelGenericReport"); }

    kelGenericReport();
    ~kelGenericReport() override;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;

    // The title is translated when it is set.
    void setTitles(const kelString& reportName, const kelString& title, const kelString& subtitle);
    // Lines 1 to 4; other numbers are ignored.
    void setHeaderLine(int32_t line, const kelString& text);
    void addColumn(const kelString& caption, int32_t weight, int32_t alignment);
    // The current row's text of the first column with that caption (ignoring case). Values not
    // set again for the next row repeat.
    void setValue(const kelString& caption, const kelString& text);
    // Prints the current row, starting the document (print dialog) and pages as needed.
    void print();
    // 1 when the document reached its printer (or none was open); 0 when it could not be delivered,
    // which the printer has told the user.
    int endDocument();
    // Ends an open document and removes the columns and row values.
    void clear();

    int openDocument();
    int startPage();
    void drawPageFrame();

    const std::vector<kelGenericReportItem>& getColumns() const { return columns; }
    const kelRect& getPageRect() const { return pageRect; }
    int32_t getLineHeight() const { return lineHeight; }
    int32_t getPageNumber() const { return pageNumber; }

private:
    std::vector<kelGenericReportItem> columns;
    std::vector<kelString> rowValues;
    kelString reportName;
    kelString headerLines[4];
    kelString title;
    kelString subtitle;
    kelRect nameBand;
    kelRect headerBands[4];
    kelRect titleBand;
    kelRect captionBand;
    kelRect bottomRuleBand;
    kelRect subtitleBand;
    kelRect pageNumberBand;
    kelRect pageRect;
    kelPrinter printer;
    int32_t documentOpen = 0;
    int32_t printoutCancelled = 0;
    int32_t pageStarted = 0;
    int32_t columnsPlaced = 0;
    int32_t lineHeight = 0;
    int32_t currentY = 0;
    int32_t pageNumber = 1;
};
