// The one application object of the program: the counter from which every component takes its id,
// the id of the component that has the keyboard focus, the main window and the font defaults.
// The start-up state (folders, database, printers, log) joins it with the window layer.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelFrame;

class kelApplication {
public:
    kelApplication() = default;
    virtual ~kelApplication() = default;
    kelApplication(const kelApplication&) = delete;
    kelApplication& operator=(const kelApplication&) = delete;

    // Every component constructor calls it; the first call answers 1 and ids are never reused.
    int32_t nextComponentId() { return ++nextId; }

    kelFrame* getMainWindow() const { return mainWindow; }
    void setMainWindow(kelFrame* frame) { mainWindow = frame; }

    static kelString getDefaultFontName() { return kelString(u"Arial"); }
    static int32_t getDefaultFontSize() { return 10; }

    kelFrame* mainWindow = nullptr;
    int32_t nextId = 0;
    // The focused component is one value for the whole program; -1 means none.
    int32_t focusedComponentId = -1;
};

// The process-wide application object, made on first use.
kelApplication& getApplication();
