// Printing a listing report to the "PDF" printer as the user's Print on its preview does, against the
// least work that gives the same file: the same rows read with one prepared statement and their text
// drawn with Cairo and Pango straight onto a PDF surface of the same pages (the same fonts, cells,
// rules and lines per page), side by side in one run (the two take turns), reported as the ratio
// layer_per_raw. The report is the detailed sales report's frame (title, range, headings over a
// separator, totals under one, five columns of a product and four amounts) over 546, 5,460 and 54,600
// products. The layer's figure is from the press of Print on the shown first page, its rows still to
// be read, to the file written; both files are compared by their sizes (CORVANTA_BENCH_KEEP_PDF=<prefix>
// keeps the first pair of each size to compare them whole). Figures only; nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/reports/viewer/FixedReport.h"
#include "app/reports/viewer/kelReportViewer.h"
#include "compat/win32/Display.h"
#include "compat/win32/Print.h"
#include "compat/win32/Window.h"
#include "core/App_Software.h"
#include "db/kelDatabase.h"
#include "db_bench.h"
#include "gui_controls_bench.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelWindow.h"

namespace {

constexpr int largest = 54600;
const char* const words[] = {"Ring",     "Chain",  "Watch", "Bracelet",  "Pendant",
                             "Earrings", "Brooch", "Charm", "Cufflinks", "Locket"};

kelString k(const std::string& utf8) {
    return kelString::fromUtf8(utf8);
}

// The administration panel's frame, over which a report's preview opens.
class PanelFrame : public kelFrame {
public:
    void actionPerformed(const ActionEvent&) override {}
};

// The headless window layer, the controls layer's formatting, a SQLite database holding the largest
// listing's rows, and the "PDF" printer writing into the bench's folder.
class Shop {
public:
    static Shop& get() {
        static Shop shop;
        return shop;
    }
    sqlite3* raw() { return static_cast<sqlite3*>(getApplication().getDatabase()->GetNativeHandle()); }
    std::string printouts() const { return folder.file("Printouts"); }
    kelFrame* panel() { return frame.get(); }
    // Removes the files printed so far.
    void clearPrintouts() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(printouts(), ignored))
            std::filesystem::remove(entry.path(), ignored);
    }

private:
    Shop() : folder("corvanta-reports-bench") {
        programbench::startHeadlessLayers(folder.path());
        programbench::openApplication(folder.path(), u"VelRetail");
        kelApplication& app = getApplication();
        app.getDatabase()->CreateDatabase(k(folder.file("shop.db")), {}, {}, 0, {}, {}, 0);
        compat::SetPdfPrinterFolder(printouts());
        std::filesystem::create_directories(printouts());
        fill();
        // The window the preview opens over, as the administration panel's frame.
        frame = std::make_unique<PanelFrame>();
        programbench::showAsMainWindow(*frame);
    }

    // One row per product: its name and its sales, discount, taxes and total, as the sales query gives them.
    void fill() {
        sqlite3* db = raw();
        sqlite3_exec(db,
                     "CREATE TABLE ProductSales(n INTEGER PRIMARY KEY, Name TEXT, SalesTotal REAL, "
                     "DiscountTotal REAL, TaxTotal REAL, LineTotal REAL)",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO ProductSales VALUES(?,?,?,?,?,?)", -1, &s, nullptr);
        for (int i = 1; i <= largest; ++i) {
            const double sales = (i * 37 % 100000) / 4.0, discount = (i % 7) * 1.5, tax = sales * 0.08;
            const std::string name = std::string(words[i % 10]) + " " + std::to_string(i) + " 14K gold";
            sqlite3_bind_int(s, 1, i);
            sqlite3_bind_text(s, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(s, 3, sales);
            sqlite3_bind_double(s, 4, discount);
            sqlite3_bind_double(s, 5, double(int64_t(tax * 100)) / 100);
            sqlite3_bind_double(s, 6, sales - discount + double(int64_t(tax * 100)) / 100);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }

    dbbench::BenchFolder folder;
    std::unique_ptr<PanelFrame> frame;
};

const char16_t* const title = u"DETAILED SALES REPORT";
const char* const rawRange = "05/01/2025 - 05/31/2025";
const char* const listing =
    "SELECT Name, SalesTotal, DiscountTotal, TaxTotal, LineTotal FROM ProductSales WHERE n <= ";

// ---- The layer: the report's frame on a viewer, its preview shown, Print pressed.

FixedReport salesReport(int rows) {
    FixedReport report = DatedReport(title, u"20250501", u"20250531");
    report.query = SqlStatement(k(listing));
    report.query.appendNumber(kelString(rows));
    AddColumns(report, {{u"Product", u"Name", 3, 0, 1},
                        {u"Subtotal", u"SalesTotal", 1, 2, 18},
                        {u"Discount", u"DiscountTotal", 1, 2, 18},
                        {u"Taxes", u"TaxTotal", 1, 2, 18},
                        {u"Total", u"LineTotal", 1, 2, 18}});
    AddTotalsFooter(report, {TotalLabel(u"TOTAL:", 3), TotalAmount(1234567.5), TotalAmount(4321.25),
                             TotalAmount(98765.43), TotalAmount(1328011.68)});
    return report;
}

struct Printed {
    double seconds = 0;
    int64_t rowsReadBefore = 0;
    int pages = 0;
    std::string path;
};

using Clock = std::chrono::steady_clock;

// The preview opens; on its first idle turn (the first page shown) Print is pressed and timed.
Printed layerPrint(int rows) {
    Printed printed;
    kelReportViewer viewer;
    DescribeFixedReport(viewer, salesReport(rows));
    bool done = false;
    compat::headless::SetIdleHandler([&] {
        if (done) return;
        done = true;
        printed.rowsReadBefore = viewer.getRowsRead();
        compat::ScriptPrintDialogAnswer(u"PDF");
        const auto start = Clock::now();
        viewer.actionPerformed([&] {
            ActionEvent event;
            event.setSourceId(viewer.getToolBar().getId());
            event.setCommandId(kelReportViewer::PrintCommand);
            return event;
        }());
        printed.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!compat::PrintJobRecords().empty()) {
            printed.pages = compat::PrintJobRecords().back().pages;
            printed.path = compat::PrintJobRecords().back().pdfPath;
        }
        if (kelWindow* preview = windowObjectOf(GetActiveWindow())) preview->close();
    });
    viewer.showPreview(Shop::get().panel());
    compat::headless::SetIdleHandler(nullptr);
    return printed;
}

// ---- The raw work: the rows of one statement drawn on a PDF surface of the printer's pages.

// US Letter at 600 dots per inch, less 5 % on each side; the printer draws in dots.
constexpr double dpi = 600;
constexpr int pageWidth = 5100, pageHeight = 6600;

struct RawFont {
    PangoLayout* layout = nullptr;
    int ascent = 0;
    int cell = 0;       // ascent plus descent
    int lineHeight = 0; // the cell of "AAA" and 3
};

struct RawCell {
    std::string text;
    int weight;
    int alignment;
    const RawFont* font;
    double grey; // text colour
};

// Two decimals, the stored number padded or cut.
std::string money(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

Printed rawPrint(int rows, const std::string& path) {
    Printed printed;
    const auto start = Clock::now();
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 612, 792);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 72.0 / dpi, 72.0 / dpi);
    PangoContext* pango = pango_cairo_create_context(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango, options);
    cairo_font_options_destroy(options);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);

    auto font = [&](int points, bool bold) {
        RawFont f;
        PangoFontDescription* d = pango_font_description_from_string("ARIAL,Sans");
        pango_font_description_set_weight(d, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(d, double((points * 600 + 36) / 72) * PANGO_SCALE);
        f.layout = pango_layout_new(pango);
        pango_layout_set_font_description(f.layout, d);
        pango_layout_set_single_paragraph_mode(f.layout, TRUE);
        pango_font_description_free(d);
        pango_layout_set_text(f.layout, " ", 1);
        PangoRectangle logical;
        pango_layout_get_extents(f.layout, nullptr, &logical);
        const int baseline = pango_layout_get_baseline(f.layout);
        f.ascent = PANGO_PIXELS(baseline);
        f.cell = f.ascent + PANGO_PIXELS(logical.height - baseline);
        f.lineHeight = f.cell + 3;
        return f;
    };
    const RawFont title16 = font(16, true), bold12 = font(12, true), detail9 = font(9, false);
    const int emptyLine = detail9.lineHeight;
    const double grey = 92 / 255.0, rule = 158 / 255.0;
    const int left = 255, top = 330, width = 4590, bottom = 330 + 5940 - 1;

    // A line of cells at y, each as wide as its weight's share: its white cell, its clipped text.
    auto line = [&](int y, const std::vector<RawCell>& cells) {
        int total = 0, height = 0;
        for (const RawCell& c : cells) {
            total += c.weight;
            height = std::max(height, c.font->lineHeight);
        }
        int x = left;
        for (const RawCell& c : cells) {
            const int w = c.weight * width / total;
            const int h = c.font->lineHeight;
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_rectangle(cr, x, y, w - 1, h - 1);
            cairo_fill(cr);
            pango_layout_set_text(c.font->layout, c.text.data(), int(c.text.size()));
            PangoRectangle logical;
            pango_layout_get_extents(c.font->layout, nullptr, &logical);
            const int textWidth = PANGO_PIXELS(logical.width);
            const int right = x + w - 1;
            int textX = x;
            if (textWidth <= w - 1)
                textX = c.alignment == 2   ? right - textWidth
                        : c.alignment == 4 ? x + (right - x - textWidth) / 2
                                           : x;
            const int textY = y + (h - 1 - c.font->cell) / 2;
            cairo_save(cr);
            cairo_rectangle(cr, x, y, right - x, h - 1);
            cairo_clip(cr);
            cairo_set_source_rgb(cr, c.grey, c.grey, c.grey);
            cairo_move_to(cr, textX,
                          textY + c.font->ascent -
                              pango_layout_get_baseline(c.font->layout) / double(PANGO_SCALE));
            pango_cairo_show_layout(cr, c.font->layout);
            cairo_restore(cr);
            x += w;
        }
        return height;
    };
    auto separator = [&](int y) {
        cairo_set_source_rgb(cr, rule, rule, rule);
        cairo_rectangle(cr, left, y + emptyLine / 2, width, 1);
        cairo_fill(cr);
        return emptyLine;
    };
    const std::vector<RawCell> headings = {{"Product", 3, 0, &bold12, grey},
                                           {"Subtotal", 1, 2, &bold12, grey},
                                           {"Discount", 1, 2, &bold12, grey},
                                           {"Taxes", 1, 2, &bold12, grey},
                                           {"Total", 1, 2, &bold12, grey}};
    const std::vector<RawCell> totals = {{"TOTAL:", 3, 0, &bold12, grey},
                                         {"1234567.50", 1, 2, &bold12, grey},
                                         {"4321.25", 1, 2, &bold12, grey},
                                         {"98765.43", 1, 2, &bold12, grey},
                                         {"1328011.68", 1, 2, &bold12, grey}};
    int y = 0, limit = 0;
    auto startPage = [&] {
        y = top;
        y += line(y, {{"DETAILED SALES REPORT", 100, 4, &title16, grey}});
        y += emptyLine;
        y += line(y, {{rawRange, 100, 2, &bold12, grey}});
        y += emptyLine;
        y += line(y, headings);
        y += separator(y);
        limit = bottom - bold12.lineHeight;
        line(limit, totals);
        limit -= emptyLine;
        separator(limit);
        printed.pages += 1;
    };

    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(Shop::get().raw(), (std::string(listing) + std::to_string(rows)).c_str(), -1, &s,
                       nullptr);
    std::vector<RawCell> cells = {{"", 3, 0, &detail9, 0},
                                  {"", 1, 2, &detail9, 0},
                                  {"", 1, 2, &detail9, 0},
                                  {"", 1, 2, &detail9, 0},
                                  {"", 1, 2, &detail9, 0}};
    bool started = false;
    while (sqlite3_step(s) == SQLITE_ROW) {
        cells[0].text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        for (int c = 1; c < 5; ++c)
            cells[c].text = money(sqlite3_column_double(s, c));
        if (started && y + detail9.lineHeight > limit) cairo_show_page(cr), started = false;
        if (!started) startPage(), started = true;
        y += line(y, cells);
    }
    if (!started) startPage();
    sqlite3_finalize(s);
    cairo_show_page(cr);
    for (const RawFont* f : {&title16, &bold12, &detail9})
        g_object_unref(f->layout);
    g_object_unref(pango);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    printed.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    printed.path = path;
    return printed;
}

// ---- Side by side.

void PrintedToPdf(benchmark::State& state) {
    Shop& shop = Shop::get();
    const int rows = int(state.range(0));
    const std::string rawPath = shop.printouts() + "/raw.pdf";
    // Once each before measuring: fonts loaded, the statement's pages in the cache.
    const Printed first = layerPrint(rows);
    const Printed firstRaw = rawPrint(rows, rawPath);
    state.counters["pages"] = first.pages;
    state.counters["raw_pages"] = firstRaw.pages;
    state.counters["rows_read_before_print"] = double(first.rowsReadBefore);
    std::error_code ignored;
    state.counters["layer_bytes"] = double(std::filesystem::file_size(first.path, ignored));
    state.counters["raw_bytes"] = double(std::filesystem::file_size(rawPath, ignored));
    if (const char* keep = getenv("CORVANTA_BENCH_KEEP_PDF")) {
        std::filesystem::copy_file(first.path, std::string(keep) + "-layer-" + std::to_string(rows) + ".pdf",
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        std::filesystem::copy_file(rawPath, std::string(keep) + "-raw-" + std::to_string(rows) + ".pdf",
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
    shop.clearPrintouts();
    double layerTotal = 0, rawTotal = 0;
    int turn = 0;
    for (auto _ : state) {
        double l = 0, r = 0;
        if (turn++ % 2) {
            r = rawPrint(rows, rawPath).seconds;
            l = layerPrint(rows).seconds;
        } else {
            l = layerPrint(rows).seconds;
            r = rawPrint(rows, rawPath).seconds;
        }
        shop.clearPrintouts();
        layerTotal += l;
        rawTotal += r;
        state.SetIterationTime(l);
    }
    const double runs = double(state.iterations());
    state.counters["layer_ms"] = layerTotal / runs * 1000.0;
    state.counters["raw_ms"] = rawTotal / runs * 1000.0;
    state.counters["layer_per_raw"] = rawTotal > 0 ? layerTotal / rawTotal : 0.0;
    state.counters["layer_ms_per_1000_rows"] = layerTotal / runs * 1000.0 / rows * 1000.0;
}

BENCHMARK(PrintedToPdf)
    ->Arg(546)
    ->Arg(5460)
    ->Arg(largest)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
