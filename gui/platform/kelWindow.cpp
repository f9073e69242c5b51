#include "gui/platform/kelWindow.h"

#include <algorithm>

#include "compat/win32/Window.h"
#include "core/kelUtilities.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelMenuBar.h"

kelWindow::kelWindow() {
    componentClassName = className();
    setBounds(0, 0, 400, 300);
    isWindowObject = 1;
    instance = GetModuleHandleW(nullptr);
    ownContentPane =
        platformHooks().contentPane ? platformHooks().contentPane() : std::make_unique<kelContainer>();
    contentPane = ownContentPane.get();
    contentPane->setParent(this);
    if (platformHooks().windowTooltip) tooltip = platformHooks().windowTooltip();
}

kelWindow::~kelWindow() {
    destroying = 1;
    if (keepTransients == 0) {
        std::vector<kelComponent*> deleted;
        for (kelComponent* component : transientComponents) {
            if (component == nullptr || std::find(deleted.begin(), deleted.end(), component) != deleted.end())
                continue;
            if (hoverComponent == component) hoverComponent = nullptr;
            if (pressedComponent == component) pressedComponent = nullptr;
            deleted.push_back(component);
            delete component;
        }
    }
    transientComponents.clear();
}

void kelWindow::addTransientComponent(kelComponent* component) {
    if (component != nullptr) transientComponents.push_back(component);
}

void kelWindow::setContentPane(kelContainer* pane) {
    kelContainer* next = pane != nullptr ? pane : ownContentPane.get();
    // The old pane's components may be destroyed with it: no later pointer event may reach them.
    if (next != contentPane) {
        hoverComponent = nullptr;
        pressedComponent = nullptr;
    }
    contentPane = next;
    contentPane->setParent(this);
}

void kelWindow::setMenuBar(kelMenuBar* bar) {
    kelWindow* root = getRootWindow();
    if (root == nullptr) return;
    HMENU menu = bar != nullptr ? bar->getHandle() : nullptr;
    if (root->getHandle() != nullptr && IsWindow(root->getHandle())) SetMenu(root->getHandle(), menu);
    menuBar = bar;
    menuBarAttached = bar != nullptr ? 1 : 0;
}

int32_t kelWindow::isShortcut(uint16_t key, int32_t shift, int32_t ctrl) const {
    for (const Shortcut& s : shortcuts) {
        if (s.key == key && s.shift == shift && s.ctrl == ctrl) return 1;
    }
    return 0;
}

void kelWindow::addShortcut(uint16_t key, int32_t shift, int32_t ctrl) {
    shortcuts.push_back({key, shift, ctrl});
}

// ---- The native window.

void kelWindow::setTitle(const kelString& text) {
    title = text;
    if (handle != nullptr && IsWindow(handle) && IsWindowVisible(handle))
        SetWindowTextW(handle, title.getBuffer());
}

void kelWindow::getClientBounds(kelRect& bounds) const {
    if (handle == nullptr || !IsWindow(handle)) return;
    RECT r;
    GetClientRect(handle, &r);
    bounds = kelRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
}

int32_t kelWindow::getClientWidth() const {
    if (handle == nullptr || !IsWindow(handle)) return 0;
    RECT r;
    GetClientRect(handle, &r);
    return r.right - r.left + 1;
}

int32_t kelWindow::getClientHeight() const {
    if (handle == nullptr || !IsWindow(handle)) return 0;
    RECT r;
    GetClientRect(handle, &r);
    return r.bottom - r.top + 1;
}

void kelWindow::hideCaret() {
    if (handle == nullptr || !IsWindow(handle)) return;
    if (caretShown != 0 && HideCaret(handle)) caretShown = 0;
}

void kelWindow::setCursor(int32_t code) {
    if (handle == nullptr || !IsWindow(handle)) return;
    LPCWSTR shape = IDC_ARROW;
    switch (code) {
    case 2:
        shape = IDC_SIZEALL;
        break;
    case 3:
        shape = IDC_HAND;
        break;
    case 4:
        shape = IDC_WAIT;
        break;
    case 5:
    case 9:
        shape = IDC_SIZENWSE;
        break;
    case 6:
    case 10:
        shape = IDC_SIZENS;
        break;
    case 7:
    case 11:
        shape = IDC_SIZENESW;
        break;
    case 8:
    case 12:
        shape = IDC_SIZEWE;
        break;
    default:
        break;
    }
    SetCursor(LoadCursorW(nullptr, shape));
}

void kelWindow::getMousePosition(int32_t& px, int32_t& py) {
    px = 0;
    py = 0;
    if (handle == nullptr || !IsWindow(handle)) return;
    POINT p;
    if (!GetCursorPos(&p)) return;
    ScreenToClient(handle, &p);
    px = p.x;
    py = p.y;
}

void kelWindow::clientToScreen(kelPoint& point) {
    if (handle == nullptr || !IsWindow(handle)) return;
    POINT p{point.x, point.y};
    ClientToScreen(handle, &p);
    point.x = p.x;
    point.y = p.y;
}

void kelWindow::screenToClient(kelPoint& point) {
    if (handle == nullptr || !IsWindow(handle)) return;
    POINT p{point.x, point.y};
    ScreenToClient(handle, &p);
    point.x = p.x;
    point.y = p.y;
}

void kelWindow::showTooltip(int32_t px, int32_t py, const kelString& tip) {
    if (tip.length() == 0 || tooltip == nullptr) return;
    tooltip->setText(tip);
    tooltip->show(this, px, py, 300, 300, 1);
}

void kelWindow::showHint(int32_t clientX, int32_t clientY, const kelString& text) {
    if (handle == nullptr || !IsWindow(handle) || text.isEmpty()) return;
    kelPoint point(clientX, clientY);
    clientToScreen(point);
    hoverTip.showTypingHint(handle, point.x, point.y, text);
}

void kelWindow::hideHint() {
    hoverTip.hide();
}

// ---- Finding components.

std::vector<kelComponent*> kelWindow::showingComponents() {
    std::vector<kelComponent*> list;
    if (contentPane != nullptr) contentPane->collectShowingComponents(list);
    return list;
}

kelComponent* kelWindow::getFocusedComponent() {
    const int32_t focusedId = getApplication().focusedComponentId;
    if (focusedId < 0 || contentPane == nullptr) return nullptr;
    return contentPane->findComponentById(focusedId);
}

kelComponent* kelWindow::focusedFor(bool needEnabled) {
    kelComponent* focused = getFocusedComponent();
    if (focused == nullptr || !focused->isShowing()) return nullptr;
    if (needEnabled && focused->isEnabled() == 0) return nullptr;
    return focused;
}

kelComponent* kelWindow::findPressTarget(int32_t px, int32_t py, bool needEnabled,
                                         bool containerNeedsEnabled) {
    const std::vector<kelComponent*> list = showingComponents();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        kelComponent* c = *it;
        if (c->isContainer() != 0 || !c->contains(px, py)) continue;
        if (needEnabled && (c->isEnabled() == 0 || !c->isShowing())) continue;
        return c;
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        kelComponent* c = *it;
        if (c->isContainer() == 0 || !c->contains(px, py)) continue;
        if (containerNeedsEnabled && (c->isEnabled() == 0 || !c->isShowing())) continue;
        return c;
    }
    return nullptr;
}

// ---- Mouse routing.

void kelWindow::mousePressed(const MouseEvent& event) {
    hoverTip.hide();
    kelComponent* target = findPressTarget(event.x, event.y, false, false);
    if (target == nullptr) return;
    pressedComponent = target;
    target->processMousePressed(event);
}

void kelWindow::mouseReleased(const MouseEvent& event) {
    if (pressedComponent != nullptr && pressedComponent->dragPressed == 0) {
        kelComponent* target = pressedComponent;
        pressedComponent = nullptr;
        target->processMouseReleased(event);
        return;
    }
    for (kelComponent* c : showingComponents()) {
        if (c->isContainer() == 0 && c->isEnabled() != 0 && c->isShowing() && c->contains(event.x, event.y)) {
            c->processMouseReleased(event);
            return;
        }
    }
}

void kelWindow::mouseMoved(const MouseEvent& event) {
    if (pressedComponent != nullptr) {
        pressedComponent->processMouseMoved(event);
        return;
    }
    kelComponent* found = contentPane != nullptr ? contentPane->findComponentAt(event.x, event.y) : nullptr;
    if (found != nullptr) found->processMouseMoved(event);
    // The component the pointer was over hears the move too, so it can drop its hover look.
    if (hoverComponent != nullptr) hoverComponent->processMouseMoved(event);
    hoverComponent = found;
    // A typing hint is about the key refused, not about what the pointer is on.
    if (hoverTip.isTypingHint()) return;
    const kelString whole =
        found != nullptr && found->isShowing() ? found->getWholeTextAt(event.x, event.y) : kelString();
    if (whole.isEmpty())
        hoverTip.hide();
    else
        hoverTip.show(getHandle(), event.screenX, event.screenY, whole);
}

void kelWindow::mouseDoubleClicked(const MouseEvent& event) {
    if (kelComponent* target = findPressTarget(event.x, event.y, true, true))
        target->processMouseDoubleClicked(event);
}

void kelWindow::rightMousePressed(const MouseEvent& event) {
    hoverTip.hide();
    if (kelComponent* target = findPressTarget(event.x, event.y, false, true))
        target->processRightMousePressed(event);
}

void kelWindow::mouseWheelMoved(const MouseEvent& event) {
    hoverTip.hide();
    kelComponent* found = contentPane != nullptr ? contentPane->findComponentAt(event.x, event.y) : nullptr;
    if (found != nullptr) found->processMouseWheel(event);
}

// ---- Key routing.

void kelWindow::keyTyped(const KeyEvent& event) {
    hoverTip.hide();
    if (!isInputCharacter(event.character)) return;
    if (kelComponent* c = focusedFor(true)) c->keyTyped(event);
}

// The eight navigation keys reach a focused component that is showing, also when it is disabled
// (a read-only grid still scrolls).
void kelWindow::upKeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(false)) c->upKeyPressed(e);
}
void kelWindow::downKeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(false)) c->downKeyPressed(e);
}
void kelWindow::pageUpKeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(false)) c->pageUpKeyPressed(e);
}
void kelWindow::pageDownKeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(false)) c->pageDownKeyPressed(e);
}
void kelWindow::leftKeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(false)) c->leftKeyPressed(e);
}
void kelWindow::rightKeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(false)) c->rightKeyPressed(e);
}
void kelWindow::homeKeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(false)) c->homeKeyPressed(e);
}
void kelWindow::endKeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(false)) c->endKeyPressed(e);
}

void kelWindow::insertKeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->insertKeyPressed(e);
}
void kelWindow::deleteKeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->deleteKeyPressed(e);
}
void kelWindow::backspaceKeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->backspaceKeyPressed(e);
}
void kelWindow::f1KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f1KeyPressed(e);
}
void kelWindow::f2KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f2KeyPressed(e);
}
void kelWindow::f3KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f3KeyPressed(e);
}
void kelWindow::f4KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f4KeyPressed(e);
}
void kelWindow::f5KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f5KeyPressed(e);
}
void kelWindow::f6KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f6KeyPressed(e);
}
void kelWindow::f7KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f7KeyPressed(e);
}
void kelWindow::f8KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f8KeyPressed(e);
}
void kelWindow::f9KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f9KeyPressed(e);
}
void kelWindow::f10KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f10KeyPressed(e);
}
void kelWindow::f11KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f11KeyPressed(e);
}
void kelWindow::f12KeyPressed(const KeyEvent& e) {
    if (auto* c = focusedFor(true)) c->f12KeyPressed(e);
}

void kelWindow::enterKeyPressed(const KeyEvent& event) {
    if (okOnEnter != 0) {
        okPressed();
        return;
    }
    if (kelComponent* c = focusedFor(true)) c->enterKeyPressed(event);
}

void kelWindow::escapeKeyPressed(const KeyEvent& event) {
    hideTooltip();
    kelComponent* c = focusedFor(true);
    if (cancelOnEscape != 0 && (c == nullptr || c->takesEscapeKey() == 0)) {
        cancelPressed();
        return;
    }
    if (c != nullptr) c->escapeKeyPressed(event);
}

// ---- Focus.

void kelWindow::focusGained(const FocusEvent& event) {
    if (kelComponent* c = focusedFor(true)) {
        c->focusGained(event);
        return;
    }
    for (kelComponent* c : showingComponents()) {
        if (c->isFocusable() == 0 || c->isEnabled() == 0) continue;
        getApplication().focusedComponentId = c->getId();
        FocusEvent gained;
        gained.setCommandId(c->getId());
        c->focusGained(gained);
        return;
    }
}

void kelWindow::focusLost(const FocusEvent& event) {
    hoverTip.hide();
    if (kelComponent* c = focusedFor(true)) {
        hideTooltip();
        c->focusLost(event);
    }
}

int32_t kelWindow::tabKeyPressed(const KeyEvent& event) {
    const std::vector<kelComponent*> list = showingComponents();
    FocusEvent focusEvent;
    focusEvent.setCommandId(getApplication().focusedComponentId);
    kelComponent* focused = getFocusedComponent();
    const auto found = std::find(list.begin(), list.end(), focused);
    const int32_t count = static_cast<int32_t>(list.size());
    const int32_t current =
        (focused != nullptr && found != list.end()) ? static_cast<int32_t>(found - list.begin()) : -1;
    if (current >= 0 && list[current]->tabKeyPressed(event) != 0) return 1;
    if (count < 2) return 0;

    const int32_t step = event.shiftDown != 0 ? -1 : 1;
    int32_t index = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    for (int32_t tried = 0; tried < count; ++tried, index = (index + step + count) % count) {
        kelComponent* c = list[index];
        if (index == current || (c->isFocusable() != 0 && c->isEnabled() != 0 && c->isShowing())) {
            setFocus(c);
            return 1;
        }
    }
    return 0;
}

void kelWindow::setFocus(kelComponent* component) {
    if (component == nullptr || component->hasFocus()) return;
    FocusEvent event;
    event.setCommandId(component->getId());
    kelApplication& app = getApplication();
    kelComponent* old = nullptr;
    if (app.focusedComponentId >= 0 && contentPane != nullptr)
        old = contentPane->findComponentById(app.focusedComponentId);
    app.focusedComponentId = component->getId();
    hoverTip.hide();
    if (old != nullptr) old->focusLost(event);
    component->focusGained(event);
}

void kelWindow::windowResized(const WindowEvent& event) {
    hideTooltip();
    for (kelComponent* c : showingComponents()) {
        if (c->isEnabled() != 0) c->windowResized(event);
    }
}
