// The base of every control, panel and window of the toolkit: geometry, colours, font, flags and
// handler pointers, the virtual slots through which the window delivers paint, mouse, key, focus and
// window life-cycle calls, immediate repainting through the window's back buffer, and a built-in
// vertical scroll bar for components that report rows.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/ChangeEvent.h"
#include "gui/platform/DragDropEvent.h"
#include "gui/platform/FocusEvent.h"
#include "gui/platform/KeyEvent.h"
#include "gui/platform/MouseEvent.h"
#include "gui/platform/SelectionEvent.h"
#include "gui/platform/WindowEvent.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelMouseHandler.h"
#include "gui/platform/kelPoint.h"
#include "gui/platform/kelRect.h"
#include "gui/platform/kelScrollBarState.h"
#include "gui/platform/kelSelectionHandler.h"
#include "gui/platform/kelTablePlacement.h"

class kelDrawable;
class kelWindow;
class kelContainer;

// Drag and drop calls of a component: the press processing calls the first operation when a press
// starts on a component with a drag-source handler, the release processing the second on its drop
// handler while a drag is active. No screen installs such handlers yet.
class kelDragDropHandler {
public:
    virtual ~kelDragDropHandler() = default;
    virtual void dragStarted(DragDropEvent& event) {}
    virtual void dropPerformed(DragDropEvent& event) {}
};

class kelComponent {
public:
    // Codes of the built-in scroll bar's parts; a press marks one, its action runs on release.
    enum ScrollPart : int32_t {
        ScrollLineUp = 21,
        ScrollLineDown = 22,
        ScrollPageUp = 23,
        ScrollPageDown = 24,
        ScrollTop = 25,
        ScrollBottom = 26,
    };

    kelComponent();
    virtual ~kelComponent() = default;
    kelComponent(const kelComponent&) = delete;
    kelComponent& operator=(const kelComponent&) = delete;

    // ---- Virtual slots, with what a plain component does.
    virtual int32_t isContainer() { return 0; }
    virtual kelDrawable* getGraphics(kelComponent* requester);
    virtual int32_t close();
    virtual kelWindow* getWindow();
    virtual int32_t isWindow() { return 0; }
    virtual void getMousePosition(int32_t& x, int32_t& y);
    virtual void showTooltip(int32_t x, int32_t y, const kelString& text);
    virtual void hideTooltip();
    // The whole text of what the component shows at the window point when its last paint had to cut
    // it (a title, a value wider than its box); empty when all of it shows. The window's hover tip
    // shows it.
    virtual kelString getWholeTextAt(int32_t x, int32_t y) { return kelString(); }
    virtual int32_t validate() { return 1; }
    virtual void clientToScreen(kelPoint& point);
    virtual void screenToClient(kelPoint& point);
    // The far edges are included: one pixel more than kelRect::contains accepts.
    virtual bool contains(int32_t px, int32_t py) const;
    virtual void paint(kelDrawable* g, const kelRect& area) {}
    // 1 when paint, given the whole bounds, first fills them with an opaque colour: paintNow then
    // lays no background under it that nobody would see. A subclass whose paint does not start
    // with such a fill answers 0.
    virtual int32_t paintFillsArea() const { return 0; }
    // 1 when painting covers the whole bounds opaquely: paint fills them and no scroll bar narrows
    // what it fills. What lies under such a component needs no ground of its own.
    int32_t coversBounds() { return paintFillsArea() != 0 && isScrollable() == 0 ? 1 : 0; }
    virtual void mousePressed(const MouseEvent& event) {}
    virtual void mouseReleased(const MouseEvent& event) {}
    virtual void mouseDoubleClicked(const MouseEvent& event) {}
    virtual void rightMousePressed(const MouseEvent& event) {}
    virtual void mouseMoved(const MouseEvent& event) {}
    virtual void mouseWheelMoved(const MouseEvent& event) {}
    virtual void keyTyped(const KeyEvent& event) {}
    virtual void upKeyPressed(const KeyEvent& event) {}
    virtual void downKeyPressed(const KeyEvent& event) {}
    virtual void pageUpKeyPressed(const KeyEvent& event) {}
    virtual void pageDownKeyPressed(const KeyEvent& event) {}
    virtual void leftKeyPressed(const KeyEvent& event) {}
    virtual void rightKeyPressed(const KeyEvent& event) {}
    virtual void homeKeyPressed(const KeyEvent& event) {}
    virtual void endKeyPressed(const KeyEvent& event) {}
    virtual void insertKeyPressed(const KeyEvent& event) {}
    virtual void deleteKeyPressed(const KeyEvent& event) {}
    virtual void backspaceKeyPressed(const KeyEvent& event) {}
    virtual void enterKeyPressed(const KeyEvent& event) {}
    // Nonzero when the component used the Tab itself (grids, tables, date and time selectors).
    virtual int32_t tabKeyPressed(const KeyEvent& event) { return 0; }
    virtual void escapeKeyPressed(const KeyEvent& event) {}
    // Nonzero while Escape has something to end here (a selection, an open choice list): the window
    // then hands Escape to the component before it takes it as Cancel.
    virtual int32_t takesEscapeKey() const { return 0; }
    virtual void f1KeyPressed(const KeyEvent& event);
    virtual void f2KeyPressed(const KeyEvent& event) {}
    virtual void f3KeyPressed(const KeyEvent& event) {}
    virtual void f4KeyPressed(const KeyEvent& event) {}
    virtual void f5KeyPressed(const KeyEvent& event) {}
    virtual void f6KeyPressed(const KeyEvent& event) {}
    virtual void f7KeyPressed(const KeyEvent& event) {}
    virtual void f8KeyPressed(const KeyEvent& event) {}
    virtual void f9KeyPressed(const KeyEvent& event) {}
    virtual void f10KeyPressed(const KeyEvent& event) {}
    virtual void f11KeyPressed(const KeyEvent& event) {}
    virtual void f12KeyPressed(const KeyEvent& event) {}
    virtual void focusGained(const FocusEvent& event) {}
    virtual void focusLost(const FocusEvent& event) {}
    virtual void windowOpening(const WindowEvent& event) {}
    virtual void windowOpened(const WindowEvent& event) {}
    // 0 keeps the window open.
    virtual int32_t windowClosing(const WindowEvent& event) { return 1; }
    virtual void windowClosed(const WindowEvent& event) {}
    virtual void windowResized(const WindowEvent& event) {}
    virtual void windowDestroyed(const WindowEvent& event) {}
    virtual void closeRequested() {}
    virtual kelColor getBackgroundColor() { return background; }
    virtual kelColor getForegroundColor() { return foreground; }
    // The built-in scroll bar: a scrollable component reports rows and takes a new first row.
    virtual int32_t isScrollable() { return 0; }
    virtual int64_t getScrollRowCount() { return 0; }
    virtual int64_t getScrollPosition() { return 0; }
    virtual int64_t getScrollPageSize() { return 0; }
    virtual void setScrollPosition(int64_t firstRow) {}

    // ---- Plain operations.
    int32_t getId() const { return id; }
    kelComponent* getParent() const { return parent; }
    void setParent(kelComponent* component) { parent = component; }
    void setParentId(int32_t containerId) { parentId = containerId; }
    kelString getClassName() const { return componentClassName; }
    bool isShowing() const { return visible != 0 && shown != 0; }
    // The component's own visibility flag. setVisibleFlag only stores it; setVisible also passes it
    // to the panels inside and repaints.
    int32_t getVisibleFlag() const { return visible; }
    void setVisibleFlag(int32_t flag) { visible = flag; }
    // The flag a container clears when it hides the component (card panels, tabbed panes).
    int32_t getShownFlag() const { return shown; }
    void setShownFlag(int32_t flag) { shown = flag; }
    // The cell inside a table panel; the panel sets it when the component is added and corrects it
    // on every layout.
    const kelTablePlacement& getPlacement() const { return placement; }
    void setPlacement(const kelTablePlacement& cell) { placement = cell; }
    const kelScrollBarState& getScrollBar() const { return scrollBar; }
    int32_t isEnabled() const { return enabled; }
    int32_t isRequired() const { return required; }
    void setRequired(int32_t flag) { required = flag; }
    void setFocusable(int32_t flag) { focusable = flag; }
    int32_t isFocusable() const { return focusable; }
    bool hasFocus() const;
    void setTransparent(int32_t flag) { transparent = flag; }
    void setBorder(int32_t flag) { border = flag; }
    void setBorderFlags(int32_t flag) {
        border = flag;
        secondBorder = flag;
    }
    int32_t getAlignment() const { return alignment; }
    kelColor getForeground() const { return foreground; }
    kelColor getBackground() const { return background; }
    void setSize(int32_t w, int32_t h) {
        width = w;
        height = h;
    }
    void setLocation(int32_t px, int32_t py) {
        x = px;
        y = py;
    }
    void setBounds(int32_t px, int32_t py, int32_t w, int32_t h) {
        x = px;
        y = py;
        width = w;
        height = h;
    }
    kelRect getBounds() const { return kelRect(x, y, width, height); }
    int32_t getX() const { return x; }
    int32_t getY() const { return y; }
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    void setHelpText(const kelString& help) { helpText = help; }

    void setActionHandler(kelActionHandler* handler) { actionHandler = handler; }
    void setDataChangeHandler(kelDataChangeHandler* handler) { dataChangeHandler = handler; }
    void setSelectionHandler(kelSelectionHandler* handler) { selectionHandler = handler; }
    void setMouseHandler(kelMouseHandler* handler) { mouseHandler = handler; }
    void setDragSourceHandler(kelDragDropHandler* handler) { dragSourceHandler = handler; }
    void setDropHandler(kelDragDropHandler* handler) { dropHandler = handler; }
    void fireActionEvent(const ActionEvent& event);
    void fireDataChangeEvent(const ChangeEvent& event);
    void fireSelectionEvent(const SelectionEvent& event);
    void fireMouseEvent(const MouseEvent& event);

    // Asks the component's window to move the focus to it; nothing for null.
    static void setFocus(kelComponent* component);
    void setCursor(int32_t code);

    // Message boxes owned by the component's top-level window. askQuestion's button sets: 5 Yes
    // and No, 6 Yes, No and Cancel, 7 OK and Cancel (others: Yes and No); it answers 1 Yes, 2 No,
    // 3 OK, 4 anything else. Callers name the codes:
    static constexpr int32_t askYesNo = 5;
    static constexpr int32_t askYesNoCancel = 6;
    static constexpr int32_t askOkCancel = 7;
    static constexpr int32_t answeredYes = 1;
    static constexpr int32_t answeredNo = 2;
    static constexpr int32_t answeredOk = 3;
    static constexpr int32_t answeredOther = 4;
    void showInformation(const kelString& message, const kelString& title);
    void showWarning(const kelString& message, const kelString& title);
    void showError(const kelString& message, const kelString& title);
    int32_t askQuestion(const kelString& message, const kelString& title, int32_t buttonSet);

    // Paints the component now, unless its painting is off (setPaintEnabled(0)) or held with that of a
    // component it is inside (holdPainting).
    void repaint();
    void paintNow(kelDrawable* g);
    void setPaintEnabled(int32_t flag);
    // 1: the painting of the component and of everything inside it in its window waits (a screen
    // filling many of its parts at once); 0: what asked to be painted meanwhile is painted, once each,
    // a part inside another that asked with it (the component itself: all of it).
    void holdPainting(int32_t flag);
    void setVisible(int32_t flag);
    void setEnabled(int32_t flag);
    void setBackground(const kelColor& color);
    void setForeground(const kelColor& color);
    void setAlignment(int32_t code);
    void setFont(const kelString& name, int32_t size, int32_t isBold, int32_t isItalic);

    // The window routes the mouse here; these run the scroll bar and drag calls, then the slots.
    void processMousePressed(const MouseEvent& event);
    void processMouseReleased(const MouseEvent& event);
    void processMouseMoved(const MouseEvent& event);
    void processMouseDoubleClicked(const MouseEvent& event);
    void processRightMousePressed(const MouseEvent& event);
    void processMouseWheel(const MouseEvent& event);

    // ---- State. Other parts of the toolkit read and set these directly, as the names say.
    kelString text;
    kelString secondText;
    int32_t required = 0;
    int32_t enabled = 1;
    int32_t focusable = 1;
    kelColor foreground;
    kelColor background;

    kelString helpText;
    int32_t paintEnabled = 1;
    int32_t paintHeld = 0;
    // While painting is held: the ids of the components inside that asked to be painted.
    std::vector<int32_t> heldRepaints;
    int32_t painted = 0;
    int32_t border = 0;
    int32_t secondBorder = 0;
    kelString fontName;
    int32_t fontSize = 10;
    int32_t bold = 0;
    int32_t italic = 0;
    kelString componentClassName;
    // Painters fill their background only when this is 0 (setBackground clears it).
    int32_t transparent = 1;
    int32_t alignment = 0;
    int32_t isWindowObject = 0;

    kelActionHandler* actionHandler = nullptr;
    kelDataChangeHandler* dataChangeHandler = nullptr;
    kelSelectionHandler* selectionHandler = nullptr;
    kelMouseHandler* mouseHandler = nullptr;
    kelDragDropHandler* dragSourceHandler = nullptr;
    kelDragDropHandler* dropHandler = nullptr;
    int32_t dragPressed = 0;
    int32_t dragActive = 0;

    kelComponent* parent = nullptr;
    kelWindow* cachedWindow = nullptr;
    uint32_t lastMouseMessage = 0;

    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 100;
    int32_t height = 20;
    int32_t id = 0;
    int32_t parentId = -1;

protected:
    // The scroll bar: laid out by paintNow (narrowing the content area), drawn after paint.
    void layoutScrollBar(kelDrawable* g, kelRect& area);
    void paintScrollBar(kelDrawable* g);
    // The first-row change of a part's action; true when the row moved.
    bool runScrollPart(int32_t part);
    void resetScrollBar();
    // The end of a hold: paints the remembered components (ids, sorted) that lie below this one, each
    // once, an ancestor's paint covering its descendants; false, painting none, when one of them is
    // not found there.
    bool paintRemembered(const std::vector<int32_t>& asked);

private:
    int32_t visible = 1;
    int32_t shown = 1;
    kelTablePlacement placement;
    kelScrollBarState scrollBar;
};
