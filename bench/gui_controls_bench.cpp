// Speed of painting: one repaint of a window holding 40 controls (labels, text fields and buttons)
// on the headless display, copy to the window's pixels included, against the same texts and boxes
// drawn once straight with Pango and Cairo on a surface of the window's size; reported as a
// ratio. Figures only; nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"

namespace {

constexpr int windowWidth = 800;
constexpr int windowHeight = 600;
constexpr int rows = 10;
constexpr int repaintsPerRound = 20;

class BenchFrame : public kelFrame {
public:
    void actionPerformed(const ActionEvent&) override {}
};

// What one control shows, where, in which font, for both ways of drawing it.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;
    const char* font = "Arial 10";
    bool centred = false;
};

// A row of the form: a caption, two entry fields (the second too long to fit) and a button.
struct Row {
    std::u16string caption, shortText, longText, button;
};

Row rowTexts(int i) {
    const std::u16string n(kelString(i + 1).view());
    return Row{u"Customer name " + n, u"Ann Lee " + n, u"1200 Lakeshore Drive, Apartment " + n + u", Austin",
               u"Find " + n};
}

// The window of the toolkit, laid out and shown once.
class ControlWindow {
public:
    ControlWindow() {
        kelTablePanel* pane = frame.getContentPane();
        pane->setMargins(10, 10, 10, 10);
        for (int width : {170, 200, 250, 120})
            pane->addColumn(width, -1);
        for (int i = 0; i < rows; ++i)
            pane->addRow(48, -1);
        for (int i = 0; i < rows; ++i) {
            const Row texts = rowTexts(i);
            labels[i].setText(kelString(texts.caption));
            shortFields[i].setText(kelString(texts.shortText));
            longFields[i].setText(kelString(texts.longText));
            buttons[i].setText(kelString(texts.button));
            pane->add(&labels[i], 0, i, 1, 1);
            pane->add(&shortFields[i], 1, i, 1, 1);
            pane->add(&longFields[i], 2, i, 1, 1);
            pane->add(&buttons[i], 3, i, 1, 1);
        }
        attachWindowObject(frame.getHandle(), &frame);
        ShowWindow(frame.getHandle(), SW_SHOWNORMAL);
        MoveWindow(frame.getHandle(), 0, 0, windowWidth, windowHeight, TRUE);
        compat::DispatchPendingMessages();
        // The caret stands in one field, as it does while someone types.
        kelComponent::setFocus(&longFields[3]);
        compat::DispatchPendingMessages();
    }

    void repaint() { frame.repaint(); }

    // The same texts and boxes for the direct drawing.
    std::vector<Box> boxes() const {
        std::vector<Box> out;
        for (int i = 0; i < rows; ++i) {
            auto box = [&](const kelComponent& c, const kelString& text, const char* font, bool centred) {
                out.push_back(
                    Box{c.getX(), c.getY(), c.getWidth(), c.getHeight(), text.toUtf8(), font, centred});
            };
            box(labels[i], labels[i].getText(), "Arial 10", false);
            box(shortFields[i], shortFields[i].getText(), "Courier New 10", false);
            box(longFields[i], longFields[i].getText(), "Courier New 10", false);
            box(buttons[i], buttons[i].getText(), "Arial 10", true);
        }
        return out;
    }

private:
    BenchFrame frame;
    kelLabel labels[rows];
    kelTextField shortFields[rows];
    kelTextField longFields[rows];
    kelButton buttons[rows];
};

// Every box filled and framed and its text laid out and shown, clipped to the box, as a program
// that draws with the libraries themselves would.
void drawDirectly(cairo_t* cr, const std::vector<Box>& boxes) {
    cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
    cairo_paint(cr);
    for (const Box& box : boxes) {
        cairo_save(cr);
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke_preserve(cr);
        cairo_clip(cr);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_from_string(box.font);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_text(layout, box.text.c_str(), -1);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        const int x = box.centred ? box.x + (box.width - w) / 2 : box.x + 3;
        cairo_move_to(cr, x, box.y + (box.height - h) / 2);
        cairo_set_source_rgb(cr, 0, 0, 0);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
        cairo_restore(cr);
    }
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void RepaintAgainstDirectDrawing(benchmark::State& state) {
    static std::unique_ptr<ControlWindow> window = [] {
        std::string home = "/tmp/corvanta-bench-XXXXXX";
        if (mkdtemp(home.data())) setenv("CORVANTA_HOME", home.c_str(), 1);
        setenv("CORVANTA_DISPLAY", "headless", 1);
        compat::InitDisplay();
        kelApplication::installWindowLayer();
        installControlsLayer();
        // As in the program, whose main frame switches the on-screen keyboard off at start-up.
        getApplication().setOnScreenKeyboard(0);
        return std::make_unique<ControlWindow>();
    }();
    const std::vector<Box> boxes = window->boxes();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, windowWidth, windowHeight);
    cairo_t* cr = cairo_create(surface);

    double toolkitTotal = 0, directTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repaintsPerRound; ++i)
            window->repaint();
        const double toolkit = seconds(start);
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < repaintsPerRound; ++i) {
            drawDirectly(cr, boxes);
            cairo_surface_flush(surface);
        }
        const double direct = seconds(start);
        toolkitTotal += toolkit;
        directTotal += direct;
        state.SetIterationTime(toolkit + direct);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    const double repaints = static_cast<double>(state.iterations()) * repaintsPerRound;
    state.counters["repaint_ms"] = toolkitTotal / repaints * 1000.0;
    state.counters["direct_ms"] = directTotal / repaints * 1000.0;
    state.counters["repaint_per_direct"] = directTotal > 0 ? toolkitTotal / directTotal : 0.0;
}
BENCHMARK(RepaintAgainstDirectDrawing)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
