// The customer picker as a program of its own, for the real-display test: it opens the application
// database given, runs CustomerSearchDialog (1, 1, 1, 0) on the SDL window layer and prints the
// choice ("PICKED key|display" or "NONE"). Once the dialog shows its rows it writes where its controls
// are on the screen into the layout file, one "name x y width height" line each, for xdotool.
//
//     customer_picker_program DATAFOLDER DATABASE LAYOUTFILE
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell/search/CustomerSearchDialog.h"
#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "core/App_Software.h"
#include "core/kelIniFile.h"
#include "db/IDatabase.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelTimer.h"
#include "gui/platform/kelTimerHandler.h"
#include "support/LeakCheck.h"

namespace {

class ReportingPicker : public CustomerSearchDialog, public kelTimerHandler {
public:
    explicit ReportingPicker(std::string layout)
        : CustomerSearchDialog(1, 1, 1, 0), layoutPath(std::move(layout)) {}

    void windowOpened(const WindowEvent& event) override {
        CustomerSearchDialog::windowOpened(event);
        reporter.start(this, 50, 0);
    }
    void onTimer(int64_t) override {
        if (grid.getCellRect(0, 0).width == 0) return;
        reporter.stop();
        POINT origin{0, 0};
        ClientToScreen(getHandle(), &origin);
        std::ofstream out(layoutPath + ".part");
        auto line = [&](const char* name, const kelRect& r) {
            out << name << ' ' << origin.x + r.x << ' ' << origin.y + r.y << ' ' << r.width << ' ' << r.height
                << '\n';
        };
        line("value", searchPanel.GetValueField().getBounds());
        line("find", searchPanel.GetFindButton().getBounds());
        line("select", selectButton.getBounds());
        line("new", GetCustomButton(u"NewCustomer")->getBounds());
        line("row0", grid.getCellRect(0, 0));
        line("grid", grid.getBounds());
        out.close();
        std::filesystem::rename(layoutPath + ".part", layoutPath);
    }

private:
    std::string layoutPath;
    kelTimer reporter;
};

// The owner of the picker, as the program's main frame is; it stays hidden.
class OwnerFrame : public kelFrame {
public:
    void actionPerformed(const ActionEvent&) override {}
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
#if defined(__SANITIZE_ADDRESS__)
    // SDL and the X libraries keep blocks of their own; the leak check of this code is the headless tests'.
    __lsan_disable();
#endif
    corvanta::test::skipLeakCheckAtExit();
    GetSoftware()->SetApplicationName(u"Corvanta");
    GetSoftware()->SelectJewelryEdition();
    if (const std::string problem = compat::InitDisplay(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 3;
    }
    kelApplication::installWindowLayer();
    installControlsLayer();
    getApplication().setOnScreenKeyboard(0);

    const kelString data = kelString::fromUtf8(argv[1]);
    const kelString settings = data + u"/VelJewelry.ini";
    getApplication().init(data, data + u"/images", settings);
    kelIniFile ini;
    ini.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
    ini.setValue(u"Connection", u"DatabaseName", kelString::fromUtf8(argv[2]));
    kelApplication::saveSettingsFile(ini, settings);
    kelString problem;
    if (!getApplication().openApplicationDatabase(settings, problem)) {
        std::fprintf(stderr, "%s\n", problem.toUtf8().c_str());
        return 4;
    }

    {
        OwnerFrame owner;
        getApplication().setMainWindow(&owner);
        ReportingPicker picker(argv[3]);
        picker.doModal(&owner);
        kelString key, display;
        if (picker.GetSelection(key, display))
            std::printf("PICKED %s|%s\n", key.toUtf8().c_str(), display.toUtf8().c_str());
        else
            std::printf("NONE\n");
        getApplication().setMainWindow(nullptr);
    }
    getApplication().getDatabase()->Close();
    compat::ShutdownDisplay();
    return 0;
}
