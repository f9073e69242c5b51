// The abstract top-level component: a native window, a content pane that holds the screen's
// controls, and the toolkit's input routing. Mouse events go to the deepest showing component under
// the pointer (or to the one that holds the pointer while the button is down), keys to the focused
// component; Tab moves the focus, and Enter and Escape become OK and Cancel when asked.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "compat/win32/Win32Types.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelContainer.h"
#include "gui/platform/kelHoverTip.h"

class kelMenuBar;
class kelTablePanel;

// The tooltip popup that every window owns. The tooltip code installs the maker; a window made
// while none is installed shows no tooltips.
class IWindowTooltip {
public:
    virtual ~IWindowTooltip() = default;
    virtual void setText(const kelString& text) = 0;
    virtual void show(kelComponent* owner, int32_t x, int32_t y, int32_t width, int32_t height,
                      int32_t borderOnly) = 0;
};

class kelWindow : public kelComponent, public kelActionHandler {
public:
    // Cursor codes of setCursor; any other code gives the arrow.
    enum Cursor : int32_t {
        CursorArrow = 1,
        CursorMove = 2,
        CursorHand = 3,
        CursorWait = 4,
        CursorSizeNWSE = 5,
        CursorSizeNS = 6,
        CursorSizeNESW = 7,
        CursorSizeWE = 8,
    };

    kelWindow();
    ~kelWindow() override;

    // ---- Slots a window adds.
    virtual void okPressed() {}
    virtual void cancelPressed() {}
    // The top-level window that owns the native window (message-box owners, tooltips, menus).
    virtual kelWindow* getRootWindow() = 0;
    // Copies that rectangle of the back buffer onto the screen.
    virtual void flushArea(int32_t px, int32_t py, int32_t w, int32_t h) {}
    virtual void setMenuBar(kelMenuBar* bar);
    virtual void shortcutPressed(uint16_t key, int32_t shift, int32_t ctrl) {}

    // ---- Overrides: the window routes what the window procedure delivers.
    int32_t isWindow() override { return 1; }
    void getMousePosition(int32_t& px, int32_t& py) override;
    void showTooltip(int32_t px, int32_t py, const kelString& tip) override;
    void hideTooltip() override {}
    // The tip that shows a cut text whole while the pointer rests on it.
    const kelHoverTip& getHoverTip() const { return hoverTip; }
    // A short note just below a client point (why a typed key was refused), in the same tip: it
    // never takes the focus, and it stays wherever the pointer is until the next key or press, or
    // until the focus moves to another component or window.
    void showHint(int32_t clientX, int32_t clientY, const kelString& text);
    void hideHint();
    void clientToScreen(kelPoint& point) override;
    void screenToClient(kelPoint& point) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void mouseMoved(const MouseEvent& event) override;
    void mouseWheelMoved(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;
    void homeKeyPressed(const KeyEvent& event) override;
    void endKeyPressed(const KeyEvent& event) override;
    void insertKeyPressed(const KeyEvent& event) override;
    void deleteKeyPressed(const KeyEvent& event) override;
    void backspaceKeyPressed(const KeyEvent& event) override;
    void enterKeyPressed(const KeyEvent& event) override;
    int32_t tabKeyPressed(const KeyEvent& event) override;
    void escapeKeyPressed(const KeyEvent& event) override;
    void f1KeyPressed(const KeyEvent& event) override;
    void f2KeyPressed(const KeyEvent& event) override;
    void f3KeyPressed(const KeyEvent& event) override;
    void f4KeyPressed(const KeyEvent& event) override;
    void f5KeyPressed(const KeyEvent& event) override;
    void f6KeyPressed(const KeyEvent& event) override;
    void f7KeyPressed(const KeyEvent& event) override;
    void f8KeyPressed(const KeyEvent& event) override;
    void f9KeyPressed(const KeyEvent& event) override;
    void f10KeyPressed(const KeyEvent& event) override;
    void f11KeyPressed(const KeyEvent& event) override;
    void f12KeyPressed(const KeyEvent& event) override;
    void focusGained(const FocusEvent& event) override;
    void focusLost(const FocusEvent& event) override;
    void windowResized(const WindowEvent& event) override;

    // Moves the program-wide focus to the component: the old one hears focusLost, the new one
    // focusGained. Nothing for null or when it has the focus already.
    void setFocus(kelComponent* component);
    // The focused component when this window holds it, else null.
    kelComponent* getFocusedComponent();
    kelComponent* getPressedComponent() const { return pressedComponent; }
    kelComponent* getHoverComponent() const { return hoverComponent; }

    // A typed character that goes to shortcutPressed instead of the focused component.
    int32_t isShortcut(uint16_t key, int32_t shift, int32_t ctrl) const;
    void addShortcut(uint16_t key, int32_t shift, int32_t ctrl);
    // Components that belong to the window and are deleted with it (each once).
    void addTransientComponent(kelComponent* component);

    // ---- Accessors.
    void setOkOnEnter(int32_t flag) { okOnEnter = flag; }
    void setCancelOnEscape(int32_t flag) { cancelOnEscape = flag; }
    void setModified(int32_t flag) { modified = flag; }
    int32_t isModified() const { return modified; }
    void setCentered(int32_t flag) { centered = flag; }
    void setMaximized() {
        maximized = 1;
        fullWidth = 0;
        fullHeight = 0;
    }
    int32_t isMaximized() const { return maximized; }
    int32_t isFullWidth() const { return fullWidth; }
    int32_t isFullHeight() const { return fullHeight; }
    int32_t isDecorated() const { return decorated; }
    int32_t isCentered() const { return centered; }
    int32_t isCenteredVertically() const { return centeredVertically; }
    int32_t isCenteredHorizontally() const { return centeredHorizontally; }
    int32_t hasMenuBar() const { return menuBarAttached; }
    kelMenuBar* getMenuBar() const { return menuBar; }
    kelString getIconPath() const { return iconPath; }
    void setIconPath(const kelString& path) { iconPath = path; }

    // The content pane is a table panel (the controls layer supplies it, PlatformHooks::contentPane);
    // getContentPane answers it as one. getContentContainer serves the layers below the controls.
    kelTablePanel* getContentPane();
    kelContainer* getContentContainer() const { return contentPane; }
    // A screen may put its own pane in place of the window's; null puts the own one back.
    void setContentPane(kelContainer* pane);
    bool isContentPaneReplaced() const { return contentPane != ownContentPane.get(); }

    // ---- The native window.
    HINSTANCE getInstance() const { return instance; }
    void setInstance(HINSTANCE module) { instance = module; }
    HWND getHandle() const { return handle; }
    void setHandle(HWND window) { handle = window; }
    // Stored; shown at once when the window exists and is visible.
    void setTitle(const kelString& title);
    kelString getTitle() const { return title; }
    // Sizes from the client rectangle are right - left + 1 and bottom - top + 1.
    int32_t getClientWidth() const;
    int32_t getClientHeight() const;
    void getClientBounds(kelRect& bounds) const;
    void hideCaret();
    void setCursor(int32_t code);
    // From the opening event until the native window is first shown, repaints of the window and
    // its components draw nothing: the shown window is painted whole, once, at its final size.
    void setOpening(int32_t flag) { opening = flag; }
    int32_t isOpening() const { return opening; }

    static kelString className() { return kelString(u"kelWindow"); }

    int32_t okOnEnter = 0;
    int32_t cancelOnEscape = 0;
    int32_t modified = 0;
    int32_t maximized = 0;
    int32_t fullWidth = 0;
    int32_t fullHeight = 0;
    int32_t centered = 1;
    int32_t centeredHorizontally = 0;
    int32_t centeredVertically = 0;
    int32_t decorated = 1;
    int32_t caretShown = 0;

protected:
    // The showing components of the content pane in pre-order.
    std::vector<kelComponent*> showingComponents();
    // The pointer target of a press: the last non-container under the point, else the last
    // container (the window's press, double-click and right-press rules).
    kelComponent* findPressTarget(int32_t px, int32_t py, bool needEnabled, bool containerNeedsEnabled);
    // The focused component when it is showing (and enabled when asked).
    kelComponent* focusedFor(bool needEnabled);

    struct Shortcut {
        uint16_t key = 0;
        int32_t shift = 0;
        int32_t ctrl = 0;
    };
    std::vector<Shortcut> shortcuts;
    kelComponent* hoverComponent = nullptr;
    kelComponent* pressedComponent = nullptr;
    // When set, the clean-up leaves the transient components alone.
    int32_t keepTransients = 0;
    int32_t destroying = 0;
    int32_t opening = 0;
    std::vector<kelComponent*> transientComponents;
    std::unique_ptr<IWindowTooltip> tooltip;
    kelHoverTip hoverTip;
    std::unique_ptr<kelContainer> ownContentPane;
    kelContainer* contentPane = nullptr;
    kelMenuBar* menuBar = nullptr;
    int32_t menuBarAttached = 0;
    kelString iconPath;

    kelString title;
    HINSTANCE instance = nullptr;
    HWND handle = nullptr;
};
