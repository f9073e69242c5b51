/*
 * Gives every component its painting, visibility, focus and message-box behaviour. A change ends
 * in repaint, which drops the request, notes it in a held component, or passes it to paintNow; the
 * outermost paintNow of a window then copies the painted area out once. Graphics, tooltips and
 * closing are reached by climbing the parents, while mouse position, cursor and focus go through
 * the window. A hold collects the ids of the components that asked for a repaint and settles them
 * when it ends.
 */
#include "gui/platform/kelComponent.h"

#include <algorithm>
#include <functional>

#include "compat/win32/MessageBox.h"

#include "gui/platform/kelApplication.h"
#include "gui/platform/kelCardPanel.h"
#include "gui/platform/kelContainer.h"
#include "gui/platform/kelContainerWalkers.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"
#include "gui/platform/kelWindow.h"

namespace {

// The paint of a window under way from its outermost component. Components painted within it
// (the children of a panel, the panels of a window) reach the window together: the outermost
// one copies the area they covered from the back buffer once, when it ends.
struct PaintUnderway {
    kelWindow* window = nullptr;
    int32_t left = 0, top = 0, right = 0, bottom = 0; // exclusive right and bottom
    // A panel spanning 0 to 200 across with a child at x = 190 of width 20 grows to right = 210,
    // so a child reaching outside its parent is copied too.
    void cover(int32_t x, int32_t y, int32_t width, int32_t height) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + width);
        bottom = std::max(bottom, y + height);
    }
};
// Null between paints. It points at a local variable of the outermost paintNow, which must put the
// previous value back before it returns.
PaintUnderway* paintUnderway = nullptr;

} // namespace

// Derived constructors replace componentClassName with their own name, and setVisible picks its
// branch by that name. Taking the id creates the application object if it does not exist yet.
kelComponent::kelComponent()
    : foreground(kelDrawable::getComponentForegroundColor()),
      background(kelDrawable::getComponentBackgroundColor()), fontName(kelApplication::getDefaultFontName()),
      fontSize(kelApplication::getDefaultFontSize()), componentClassName(u"kelComponent"),
      id(getApplication().nextComponentId()) {
    resetScrollBar();
}

// Climbs the parents until a class that overrides this answers; without such a parent the result
// is null and repaint paints nothing.
kelDrawable* kelComponent::getGraphics(kelComponent* requester) {
    return parent != nullptr ? parent->getGraphics(requester) : nullptr;
}

int32_t kelComponent::close() {
    return parent != nullptr ? parent->close() : 0;
}

kelWindow* kelComponent::getWindow() {
    // Only a window that was found is remembered, so a component asked before it has a parent
    // finds its window on a later call.
    if (cachedWindow == nullptr && parent != nullptr) cachedWindow = parent->getWindow();
    return cachedWindow;
}

void kelComponent::getMousePosition(int32_t& px, int32_t& py) {
    px = 0;
    py = 0;
    if (kelWindow* window = getWindow()) window->getMousePosition(px, py);
}

void kelComponent::showTooltip(int32_t px, int32_t py, const kelString& tip) {
    if (parent != nullptr) parent->showTooltip(px, py, tip);
}

void kelComponent::hideTooltip() {
    if (parent != nullptr) parent->hideTooltip();
}

// Without a window the point stays as it was passed.
void kelComponent::clientToScreen(kelPoint& point) {
    if (kelWindow* window = getWindow()) window->clientToScreen(point);
}

void kelComponent::screenToClient(kelPoint& point) {
    if (kelWindow* window = getWindow()) window->screenToClient(point);
}

bool kelComponent::contains(int32_t px, int32_t py) const {
    // Both far edges count as inside: x = 10 with width 20 accepts 10 to 30, one column more than
    // is painted. Two components that meet at an edge therefore both answer true there.
    return x <= px && px <= x + width && y <= py && py <= y + height;
}

void kelComponent::f1KeyPressed(const KeyEvent&) {
    if (helpText.length() > 0) showTooltip(x, y + height, helpText);
}

bool kelComponent::hasFocus() const {
    // Ids start at 1, so the value -1 for no focus matches no component.
    return id == getApplication().focusedComponentId;
}

void kelComponent::fireActionEvent(const ActionEvent& event) {
    if (actionHandler != nullptr) actionHandler->actionPerformed(event);
}

void kelComponent::fireDataChangeEvent(const ChangeEvent& event) {
    if (dataChangeHandler != nullptr) dataChangeHandler->dataChanged(event);
}

void kelComponent::fireSelectionEvent(const SelectionEvent& event) {
    if (selectionHandler != nullptr) selectionHandler->selectionChanged(event);
}

void kelComponent::fireMouseEvent(const MouseEvent& event) {
    if (mouseHandler != nullptr) mouseHandler->mouseClicked(event);
}

void kelComponent::setFocus(kelComponent* component) {
    if (component == nullptr) return;
    // The window of the component passed in is asked, not that of this one; a component without a
    // window leaves the focus unchanged.
    if (kelWindow* window = component->getWindow()) window->setFocus(component);
}

void kelComponent::setCursor(int32_t code) {
    if (kelWindow* window = getWindow()) window->setCursor(code);
}

namespace {

// Ids are kept instead of pointers, so a component deleted during the hold is simply not found
// later. Each id is entered once, because paintRemembered compares the number of ids with the
// number of components it finds.
void rememberRepaint(kelComponent& holder, const kelComponent& asking) {
    const int32_t id = asking.getId();
    if (std::find(holder.heldRepaints.begin(), holder.heldRepaints.end(), id) == holder.heldRepaints.end())
        holder.heldRepaints.push_back(id);
}

} // namespace

void kelComponent::repaint() {
    // Has to come before the paintEnabled test: a hold sets paintEnabled to 0, and the request
    // would be dropped instead of noted.
    if (paintHeld != 0) {
        rememberRepaint(*this, *this);
        return;
    }
    if (paintEnabled == 0 || width == 0 || height == 0 || visible == 0 || shown == 0) return;
    kelWindow* window = getWindow();
    // Inside a component whose painting is held, it is painted when the hold ends: a screen that
    // fills many of its parts at once paints each of them once. (One in a window of its own, such as
    // a drop-down's list, paints there itself.)
    for (kelComponent* above = parent; above != nullptr; above = above->parent) {
        // The nearest held ancestor takes the request. If an outer one is held as well, the inner
        // release calls repaint again, and the request then moves on to the outer one.
        if (above->paintHeld != 0 && above->getWindow() == window) {
            rememberRepaint(*above, *this);
            return;
        }
    }
    // Dropped, not noted; a request inside a held component has already been noted above.
    if (window != nullptr && window->isOpening() != 0) return;
    if (kelDrawable* g = getGraphics(this)) paintNow(g);
}

void kelComponent::paintNow(kelDrawable* g) {
    // A paint of the window that reaches a held component (its area uncovered) is owed when the hold
    // ends.
    if (paintHeld != 0 && g != nullptr) rememberRepaint(*this, *this);
    if (g == nullptr || visible == 0 || shown == 0 || paintEnabled == 0 || width == 0 || height == 0) return;
    const kelRect bounds(x, y, width, height);
    kelWindow* window = getWindow();
    PaintUnderway own{window, x, y, x + width, y + height};
    PaintUnderway* outer = paintUnderway;
    // A component of another window painted in the middle of this paint starts an outermost paint
    // of its own, with its own area to copy.
    const bool within = window != nullptr && outer != nullptr && outer->window == window;
    if (within) {
        outer->cover(x, y, width, height);
    } else {
        paintUnderway = &own;
    }
    // A component that does not cover its whole rectangle would otherwise leave old pixels showing
    // through.
    if (coversBounds() == 0) g->fillRectWithColor(bounds, kelDrawable::getComponentBackgroundColor());
    resetScrollBar();
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    // paint receives area, which the scroll bar layout works on; bounds keeps the full rectangle
    // for the border.
    kelRect area = bounds;
    if (isScrollable() != 0) layoutScrollBar(g, area);
    paint(g, area);
    // paint may leave another text colour behind, as the caption bar does with its white, so the
    // default is put back for whatever is drawn next.
    g->setTextColor(kelDrawable::getComponentForegroundColor());
    painted = 1;
    // Scroll bar and border come after paint so that the content cannot cover them.
    if (scrollBar.shown != 0) paintScrollBar(g);
    if (border != 0) g->drawGrayBorder(bounds, 0);
    // A nested paint copies nothing itself: its rectangle was added to the outer one at the start.
    if (within) return;
    // Put back before the copy, since own ends with this call; outer is either null or the paint
    // of another window, which goes on.
    paintUnderway = outer;
    if (window != nullptr) window->flushArea(own.left, own.top, own.right - own.left, own.bottom - own.top);
}

// Holds do not nest: a second hold keeps the requests noted so far, and one release ends them all.
// A release without a hold acts as setPaintEnabled(1) and repaints the component.
void kelComponent::holdPainting(int32_t flag) {
    if (flag != 0) {
        if (paintHeld == 0) heldRepaints.clear();
        paintHeld = 1;
        paintEnabled = 0;
        return;
    }
    if (paintHeld == 0) {
        setPaintEnabled(1);
        return;
    }
    // Both flags are reset before anything is painted, or the repaints below would be noted or
    // dropped again.
    paintHeld = 0;
    paintEnabled = 1;
    std::vector<int32_t> asked;
    // Taken out first, so that a new hold begun during these paints fills a list of its own.
    asked.swap(heldRepaints);
    // When nothing asked during the hold, nothing is painted.
    if (asked.empty()) return;
    // The binary searches here and in paintRemembered need the ids in order.
    std::sort(asked.begin(), asked.end());
    // One that is not in the tree below (gone since, or painted by a component it is not a child of):
    // the whole component, whose paint reaches everything.
    if (std::binary_search(asked.begin(), asked.end(), id) || !paintRemembered(asked)) repaint();
}

// Paints just the components that asked and answers true, or paints nothing and answers false when
// one of the ids is not below this component. With ids 5, 8 and 9 noted, and 9 inside 8, three are
// found, and 5 and 8 are repainted. If 9 has gone, two of three are found and the caller repaints
// the whole component.
bool kelComponent::paintRemembered(const std::vector<int32_t>& asked) {
    auto remembered = [&](const kelComponent& c) { return std::binary_search(asked.begin(), asked.end(), c.getId()); };
    auto childrenOf = [](kelComponent& c) -> const std::vector<kelComponent*>* {
        auto* box = dynamic_cast<kelContainer*>(&c);
        return box != nullptr ? &box->getChildren() : nullptr;
    };
    // Before any is painted: a paint that cannot reach them all is not begun.
    size_t reachable = 0;
    // Goes on below a remembered component as well, because the total has to match every noted id,
    // nested ones included. A std::function lets the lambda call itself.
    std::function<void(kelComponent&)> count = [&](kelComponent& below) {
        if (const auto* children = childrenOf(below)) {
            for (kelComponent* child : *children) {
                if (child == nullptr) continue;
                if (remembered(*child)) ++reachable;
                count(*child);
            }
        }
    };
    count(*this);
    if (reachable != asked.size()) return false;
    // The outermost remembered ones; those inside them are painted with them.
    std::function<void(kelComponent&)> paintBelow = [&](kelComponent& below) {
        if (const auto* children = childrenOf(below)) {
            for (kelComponent* child : *children) {
                if (child == nullptr) continue;
                // Inside another held component it is remembered there instead.
                if (remembered(*child)) child->repaint();
                else paintBelow(*child);
            }
        }
    };
    paintBelow(*this);
    return true;
}

void kelComponent::setPaintEnabled(int32_t flag) {
    paintEnabled = flag;
    // Only the value 1 triggers a repaint; during a hold that repaint is merely noted.
    if (flag == 1) repaint();
}

void kelComponent::setVisible(int32_t flag) {
    // An unchanged flag stops here, so the parts inside are not shown or hidden again.
    if (flag == visible) return;
    // Set before the branches below, because a card panel asks isShowing while it brings its card
    // back.
    visible = flag;
    // The class name selects the branch and the cast confirms it; a component under any other name
    // changes only its own flag.
    if (componentClassName.equalsIgnoreCase(tablePanelClassName()) ||
        componentClassName.equalsIgnoreCase(tabbedPaneClassName()) ||
        componentClassName.equalsIgnoreCase(accordionVerticalClassName())) {
        if (auto* panel = dynamic_cast<IShownPanel*>(this)) panel->setShown(flag);
    } else if (componentClassName.equalsIgnoreCase(kelCardPanel::className())) {
        if (auto* cards = dynamic_cast<kelCardPanel*>(this)) cards->applyVisibility(flag);
    } else if (componentClassName.equalsIgnoreCase(splitterPanelClassName())) {
        applySplitterVisibility(this, flag);
    } else if (componentClassName.equalsIgnoreCase(accordionHorizontalClassName())) {
        applyAccordionVisibility(this, flag);
    }
    if (parent != nullptr) {
        // A component just hidden cannot paint, as its own repaint returns at once, so the parent
        // paints over the place it leaves.
        parent->repaint();
    } else {
        repaint();
    }
}

void kelComponent::setEnabled(int32_t flag) {
    enabled = flag;
    repaint();
}

void kelComponent::setBackground(const kelColor& color) {
    // Only red, green and blue are taken over, and setting a colour ends transparency. During a
    // theme repaint the fields change without asking for another paint.
    background = kelColor(color.red, color.green, color.blue);
    transparent = 0;
    if (!isThemeRepaint()) repaint();
}

void kelComponent::setForeground(const kelColor& color) {
    foreground = color;
    if (!isThemeRepaint()) repaint();
}

void kelComponent::setAlignment(int32_t code) {
    alignment = code;
    repaint();
}

void kelComponent::setFont(const kelString& name, int32_t size, int32_t isBold, int32_t isItalic) {
    fontName = name;
    fontSize = size;
    bold = isBold;
    italic = isItalic;
    repaint();
}

namespace {

// The root window is used so that the box blocks the whole top-level window, not just a child. A
// component without a window gives null, and the box then has no owner.
HWND messageBoxOwner(kelComponent* component) {
    kelWindow* window = component->getWindow();
    kelWindow* root = window != nullptr ? window->getRootWindow() : nullptr;
    return root != nullptr ? root->getHandle() : nullptr;
}

} // namespace

void kelComponent::showInformation(const kelString& message, const kelString& title) {
    MessageBoxW(messageBoxOwner(this), message.getBuffer(), title.getBuffer(), MB_OK | MB_ICONINFORMATION);
}

void kelComponent::showWarning(const kelString& message, const kelString& title) {
    MessageBoxW(messageBoxOwner(this), message.getBuffer(), title.getBuffer(), MB_OK | MB_ICONWARNING);
}

void kelComponent::showError(const kelString& message, const kelString& title) {
    MessageBoxW(messageBoxOwner(this), message.getBuffer(), title.getBuffer(), MB_OK | MB_ICONERROR);
}

int32_t kelComponent::askQuestion(const kelString& message, const kelString& title, int32_t buttonSet) {
    // Any buttonSet other than the two below gets Yes and No.
    UINT buttons = MB_YESNO;
    if (buttonSet == askYesNoCancel) buttons = MB_YESNOCANCEL;
    if (buttonSet == askOkCancel) buttons = MB_OKCANCEL;
    switch (MessageBoxW(messageBoxOwner(this), message.getBuffer(), title.getBuffer(),
                        buttons | MB_ICONQUESTION)) {
    case IDYES:
        return answeredYes;
    case IDNO:
        return answeredNo;
    case IDOK:
        return answeredOk;
    // Cancel ends here, and so does the 0 that MessageBoxW returns when the box could not be
    // shown.
    default:
        return answeredOther;
    }
}
