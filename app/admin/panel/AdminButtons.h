// The buttons of the administration panel as one table: caption, image, cell of the panel's grid, the
// edition test that places it, and what it does when it fires. A screen is built on the stack of its
// opener, run modally over the panel and destroyed when it closes; the three menu buttons drop down
// their menus (AdminMenus). An entry whose screen is not part of the program yet has no action: its
// button stands in its cell disabled.
#pragma once

#include <array>
#include <cstdint>

class App_AdminPanel;
class kelButton;

struct AdminButton {
    const char16_t* caption;
    const char16_t* image;
    int32_t column;
    int32_t row;
    // Whether the button is placed in the running edition; null: in every edition.
    bool (*shown)();
    // What the button does when it fires; null while its screen waits to be built.
    void (*open)(App_AdminPanel& panel, kelButton& button);
};

inline constexpr int32_t AdminButtonCount = 44;
// "Exit Administration", the table's last entry.
inline constexpr int32_t AdminExitButton = AdminButtonCount - 1;

const std::array<AdminButton, AdminButtonCount>& AdminButtonTable();
