// kelComponent's built-in vertical scroll bar and the mouse processing that the window routes to a
// component: part presses and releases, thumb dragging, the drag-and-drop calls, and the forwarding
// to the component's own mouse slots. All row arithmetic is done in 64 bits.
#include <algorithm>

#include "gui/platform/kelComponent.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

namespace {

// Sizes in pixels. A part is a sixth of the component's height, at most maxPartHeight, so the six
// parts fit above one another. A thumb is laid out only when the track left between them is higher
// than minTrackForThumb, which exceeds thumbHeight and so leaves the thumb room to travel.
constexpr int32_t stripWidth = 21;
constexpr int32_t thumbHeight = 20;
constexpr int32_t maxPartHeight = 21;
constexpr int32_t minTrackForThumb = 30;

bool inRect(const kelRect& r, int32_t px, int32_t py) {
    return r.contains(px, py);
}

} // namespace

// Parks the parts as zero-sized rectangles on the component's last pixel column. They go there and
// not to 0 because processMouseDoubleClicked compares the pointer with topPart.x. thumbDragY and
// pressedPart are left alone: layoutScrollBar starts here, and a press or thumb drag has to
// outlast the repaints it causes.
void kelComponent::resetScrollBar() {
    const kelRect empty(x + width - 1, y, 0, 0);
    scrollBar.track = empty;
    scrollBar.thumb = empty;
    scrollBar.lineUp = empty;
    scrollBar.lineDown = empty;
    scrollBar.pageUp = empty;
    scrollBar.pageDown = empty;
    scrollBar.topPart = empty;
    scrollBar.bottomPart = empty;
    scrollBar.shown = 0;
}

// Sets the rectangles that paintScrollBar and the mouse processing work from. When the rows fit on
// one page, area keeps its full width and the parts stay empty.
void kelComponent::layoutScrollBar(kelDrawable* g, kelRect& area) {
    resetScrollBar();
    int64_t page = getScrollPageSize();
    if (page <= 0) {
        // The component learns its page size by painting once.
        paint(g, area);
        page = getScrollPageSize();
    }
    const int64_t count = getScrollRowCount();
    if (count <= page) return;
    scrollBar.shown = 1;

    const int32_t right = x + width - 1;
    // At x 0 and width 100 the strip covers columns 79 to 99 and the content keeps 79 columns. In
    // a component no wider than the strip the content width becomes 0, not negative.
    int32_t stripX = right - (stripWidth - 1);
    if (stripX < x) stripX = x;
    area = kelRect(x, y, stripX - x, height);

    // Three parts stack down from the top edge and three up from the bottom edge. At height 300
    // each is 21 high and 174 pixels remain for the track; at height 120 each is 20 high and
    // nothing remains.
    const int32_t h = std::min(height / 6, maxPartHeight);
    scrollBar.topPart = kelRect(stripX, y, stripWidth, h);
    scrollBar.pageUp = kelRect(stripX, y + h, stripWidth, h);
    scrollBar.lineUp = kelRect(stripX, y + 2 * h, stripWidth, h);
    const int32_t bottom = y + height - 1;
    scrollBar.bottomPart = kelRect(stripX, bottom - h + 1, stripWidth, h);
    scrollBar.pageDown = kelRect(stripX, bottom - 2 * h + 1, stripWidth, h);
    scrollBar.lineDown = kelRect(stripX, bottom - 3 * h + 1, stripWidth, h);

    const int32_t lineUpBottom = scrollBar.lineUp.y + scrollBar.lineUp.height - 1;
    const int32_t trackHeight = scrollBar.lineDown.y - lineUpBottom - 1;
    if (trackHeight > minTrackForThumb && count > 0 && count > page) {
        scrollBar.track = kelRect(stripX, lineUpBottom + 1, stripWidth, trackHeight);
        const int64_t first = getScrollPosition();
        // With a track of 174, 110 rows, a page of 10 and first row 50 the offset is 174 * 50 /
        // 100 = 87. The share is taken of the whole track, so near the last page the thumb would
        // run over lineDown; the next line stops it just above that part.
        int32_t thumbY = scrollBar.track.y + static_cast<int32_t>(trackHeight * first / (count - page));
        if (thumbY + thumbHeight - 1 > scrollBar.lineDown.y - 1) thumbY = scrollBar.lineDown.y - thumbHeight;
        scrollBar.thumb = kelRect(stripX, thumbY, stripWidth, thumbHeight);
    } else {
        scrollBar.track = kelRect(stripX, lineUpBottom + 1, 0, 0);
        scrollBar.thumb = scrollBar.track;
    }
}

void kelComponent::paintScrollBar(kelDrawable* g) {
    const int32_t stripX = scrollBar.topPart.x;
    const kelRect strip(stripX, y, x + width - stripX, height);
    g->fillRectWithColor(strip, getThemeBackgroundColor());

    const int64_t first = getScrollPosition();
    const int64_t page = getScrollPageSize();
    const int64_t count = getScrollRowCount();
    const int32_t canGoUp = first > 0 ? 1 : 0;
    // Rows count from 0, so first + page - 1 is the last row on the page, and there is a way down
    // while another row follows it.
    const int32_t canGoDown = first + page - 1 < count - 1 ? 1 : 0;
    g->drawUpArrowButton(scrollBar.lineUp, canGoUp);
    g->drawDownArrowButton(scrollBar.lineDown, canGoDown);
    g->drawUpArrowOverBarButton(scrollBar.pageUp, canGoUp);
    g->drawDownArrowUnderBarButton(scrollBar.pageDown, canGoDown);
    g->drawArrowToTopButton(scrollBar.topPart, canGoUp);
    g->drawArrowToBottomButton(scrollBar.bottomPart, canGoDown);

    const kelRect thumbArea = scrollBar.thumb.height > 0 ? scrollBar.thumb : scrollBar.track;
    g->fillCreamGradient(thumbArea, 0);
    g->drawGrayBorder(thumbArea, 0);
    g->drawGrayBorder(strip, 0);
}

// Works out the target row first and calls setScrollPosition only when it differs from the current
// one, so callers can skip the repaint when nothing moved.
bool kelComponent::runScrollPart(int32_t part) {
    const int64_t first = getScrollPosition();
    const int64_t page = getScrollPageSize();
    const int64_t count = getScrollRowCount();
    const bool canGoDown = first + page - 1 < count - 1;
    int64_t next = first;
    switch (part) {
    case ScrollLineUp:
        if (first > 0) next = first - 1;
        break;
    case ScrollLineDown:
        if (canGoDown) next = first + 1;
        break;
    case ScrollPageUp:
        if (first > 0) next = std::max<int64_t>(first - page, 0);
        break;
    case ScrollPageDown:
        if (canGoDown) {
            // The step is counted from the last row shown, so the final page stays full. With
            // first 5, page 10 and 22 rows, the last row shown is 14, the new one min(24, 21) =
            // 21, and the new first row 12.
            const int64_t last = std::min(first + page - 1 + page, count - 1);
            next = std::max<int64_t>(last - page + 1, 0);
        }
        break;
    case ScrollTop:
        if (first > 0) next = 0;
        break;
    case ScrollBottom:
        if (canGoDown) next = std::max<int64_t>(count - page, 0);
        break;
    default:
        break;
    }
    if (next == first) return false;
    setScrollPosition(next);
    return true;
}

// A press on one of the six parts is only recorded, and processMouseReleased runs it; a press on
// the track beside the thumb scrolls a page at once. mousePressed follows in both cases, so a
// subclass also receives presses that landed on the bar.
void kelComponent::processMousePressed(const MouseEvent& event) {
    scrollBar.thumbDragY = -1;
    dragPressed = 0;
    if (isScrollable() != 0) {
        const int32_t px = event.x;
        const int32_t py = event.y;
        const struct {
            const kelRect* rect;
            int32_t part;
        } parts[] = {{&scrollBar.lineUp, ScrollLineUp}, {&scrollBar.lineDown, ScrollLineDown},
                     {&scrollBar.pageUp, ScrollPageUp}, {&scrollBar.pageDown, ScrollPageDown},
                     {&scrollBar.topPart, ScrollTop},   {&scrollBar.bottomPart, ScrollBottom}};
        bool partHit = false;
        for (const auto& p : parts) {
            if (inRect(*p.rect, px, py)) {
                scrollBar.pressedPart = p.part;
                partHit = true;
                repaint();
                break;
            }
        }
        if (!partHit && inRect(scrollBar.track, px, py)) {
            const int32_t lineUpBottom = scrollBar.lineUp.y + scrollBar.lineUp.height - 1;
            const int32_t thumbBottom = scrollBar.thumb.y + scrollBar.thumb.height - 1;
            if (py > lineUpBottom && py < scrollBar.thumb.y) {
                const int64_t first = getScrollPosition();
                if (first > 0) {
                    setScrollPosition(std::max<int64_t>(first - getScrollPageSize(), 0));
                    repaint();
                }
            } else if (py > thumbBottom && py < scrollBar.lineDown.y) {
                if (runScrollPart(ScrollPageDown)) repaint();
            } else if (inRect(scrollBar.thumb, px, py)) {
                // Starts a thumb drag, which processMouseMoved follows while this value is above
                // 0; -1 means no drag.
                scrollBar.thumbDragY = py;
            }
        }
    }
    mousePressed(event);
    if (dragSourceHandler != nullptr) {
        dragPressed = 1;
        DragDropEvent drag;
        drag.setSourceId(id);
        drag.clickCount = -1;
        drag.wheelDelta = -1;
        drag.firstValue = -1;
        drag.secondValue = -1;
        dragSourceHandler->dragStarted(drag);
    }
}

void kelComponent::processMouseReleased(const MouseEvent& event) {
    // A drop takes the whole release: neither a scroll action nor mouseReleased follows it.
    if (dropHandler != nullptr && dragActive != 0) {
        dragActive = 0;
        DragDropEvent drop;
        drop.setSourceId(id);
        dropHandler->dropPerformed(drop);
        return;
    }
    // Copied before the field is cleared, because the action below still needs it.
    const int32_t part = scrollBar.pressedPart;
    scrollBar.thumbDragY = -1;
    scrollBar.pressedPart = -1;
    repaint();
    if (isScrollable() != 0 && part >= ScrollLineUp && part <= ScrollBottom) {
        const kelRect* rect = nullptr;
        switch (part) {
        case ScrollLineUp:
            rect = &scrollBar.lineUp;
            break;
        case ScrollLineDown:
            rect = &scrollBar.lineDown;
            break;
        case ScrollPageUp:
            rect = &scrollBar.pageUp;
            break;
        case ScrollPageDown:
            rect = &scrollBar.pageDown;
            break;
        case ScrollTop:
            rect = &scrollBar.topPart;
            break;
        default:
            rect = &scrollBar.bottomPart;
            break;
        }
        // Letting go outside the pressed part cancels its action, and mouseReleased is not called
        // either.
        if (!inRect(*rect, event.x, event.y)) return;
        if (runScrollPart(part)) repaint();
    }
    mouseReleased(event);
}

void kelComponent::processMouseMoved(const MouseEvent& event) {
    if (scrollBar.thumbDragY > 0 && isScrollable() != 0) {
        int32_t px = 0;
        int32_t py = 0;
        getMousePosition(px, py);
        const int64_t count = getScrollRowCount();
        const int64_t page = getScrollPageSize();
        // Besides skipping moves that did not change the height of the pointer, this keeps the
        // divisor further down above 0 and count - page positive.
        if (py == scrollBar.thumbDragY || count <= 0 || scrollBar.track.height <= scrollBar.thumb.height ||
            count <= page) {
            mouseMoved(event);
            return;
        }
        const int32_t trackTop = scrollBar.track.y;
        const int32_t trackBottom = scrollBar.track.y + scrollBar.track.height - 1;
        // Centres the thumb on the pointer: at height 20 and py 100 it covers 91 to 110. The
        // limits below then keep it inside the track.
        int32_t thumbTop = py - scrollBar.thumb.height / 2 + 1;
        if (thumbTop < trackTop) thumbTop = trackTop;
        if (thumbTop + scrollBar.thumb.height - 1 > trackBottom)
            thumbTop = trackBottom - scrollBar.thumb.height + 1;
        scrollBar.thumb.y = thumbTop;
        scrollBar.thumbDragY = py;
        int64_t first = 0;
        // Both ends are set outright, so that rounding cannot keep the first row or the last page
        // out of reach.
        if (thumbTop == trackTop) {
            first = 0;
        } else if (thumbTop + scrollBar.thumb.height - 1 >= trackBottom) {
            first = count - page;
        } else {
            // The inverse of the layout, taken over the distance the thumb can travel. With a
            // track of 174, a thumb of 20, 110 rows and a page of 10, a thumb 76 pixels below the
            // track top gives 77 * 100 / 154 = row 50.
            first = static_cast<int64_t>(thumbTop - trackTop + 1) * (count - page) /
                    (scrollBar.track.height - scrollBar.thumb.height);
        }
        setScrollPosition(first);
        repaint();
        return;
    }
    mouseMoved(event);
}

void kelComponent::processMouseDoubleClicked(const MouseEvent& event) {
    scrollBar.thumbDragY = -1;
    dragPressed = 0;
    // Double clicks on the strip stay with the bar and do not reach the subclass as clicks on its
    // content.
    if (isScrollable() != 0 && event.x >= scrollBar.topPart.x) return;
    mouseDoubleClicked(event);
}

void kelComponent::processRightMousePressed(const MouseEvent& event) {
    rightMousePressed(event);
}

// The wheel does not move the built-in bar by itself; a scrollable subclass has to do so in
// mouseWheelMoved.
void kelComponent::processMouseWheel(const MouseEvent& event) {
    mouseWheelMoved(event);
}
