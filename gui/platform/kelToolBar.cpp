#include "gui/platform/kelToolBar.h"

#include <algorithm>

#include "core/kelFile.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelPopupMenu.h"
#include "gui/platform/kelWindow.h"

namespace {

kelString defaultSpinnerValue;

const kelColor frameGrey(180, 180, 180);
constexpr int32_t imageSize = 32;

int32_t entryCount(const std::vector<kelToolBar::kelToolbarButton>& entries) {
    return static_cast<int32_t>(entries.size());
}

} // namespace

kelToolBar::kelToolBar() {
    componentClassName = className();
    setFocusable(0);
}

void kelToolBar::setDefaultSpinnerValue(const kelString& value) {
    defaultSpinnerValue = value;
}

kelString kelToolBar::getDefaultSpinnerValue() {
    return defaultSpinnerValue;
}

// ---- Filling the bar.

void kelToolBar::addButton(const kelString& text, int32_t commandId, const kelString& imagePath,
                           int32_t showText, int32_t textPosition, int32_t frameStyle) {
    kelToolbarButton entry;
    entry.text = text;
    entry.commandId = commandId;
    entry.imagePath = kelFile::exists(imagePath) != 0 ? imagePath : kelString();
    entry.showText = showText;
    entry.textPosition = textPosition;
    entry.frameStyle = frameStyle;
    entries.push_back(entry);
    repaint();
}

void kelToolBar::addDropDownButton(const kelString& text, int32_t commandId, const kelString& imagePath,
                                   int32_t showText, int32_t textPosition) {
    addButton(text, commandId, imagePath, showText, textPosition, 0);
    entries.back().kind = KindDropDown;
}

void kelToolBar::addPopupMenuItem(int32_t commandId, const kelString& text, int32_t itemId) {
    for (kelToolbarButton& entry : entries) {
        if (entry.commandId != commandId) continue;
        entry.items.emplace_back(text, itemId, 1);
        repaint();
        return;
    }
}

void kelToolBar::addSeparator() {
    kelToolbarButton entry;
    entry.kind = KindSeparator;
    entries.push_back(entry);
    repaint();
}

void kelToolBar::addSpace(int32_t width) {
    kelToolbarButton entry;
    entry.kind = KindGap;
    entry.gapWidth = width;
    entries.push_back(entry);
    repaint();
}

void kelToolBar::removeButton(int32_t commandId) {
    for (size_t i = 0; i < entries.size();) {
        if (entries[i].commandId == commandId) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            repaint();
        } else {
            ++i;
        }
    }
}

void kelToolBar::setTitle(const kelString& value) {
    title = value;
    repaint();
}

void kelToolBar::setSpinnerListener(kelToolBarSpinnerListener* listener, int32_t) {
    spinnerListener = listener;
    spinnerPresent = 1;
}

void kelToolBar::addSpinnerItem(const kelString& value) {
    spinnerValues.push_back(value);
}

// ---- Painting.

void kelToolBar::drawSeparatorMark(kelDrawable* g, int32_t x, int32_t y1, int32_t y2) {
    if (y2 - y1 > 16) {
        y1 = y1 - 1 + (y2 - y1 - 15) / 2;
        y2 = y1 + 15;
    }
    g->drawLineWithColor(x, y1, x, y2, kelColor(241, 241, 241));
    g->drawLineWithColor(x + 1, y1, x + 1, y2, kelColor(241, 241, 241));
    g->drawLineWithColor(x + 2, y1, x + 2, y2, kelColor(128, 128, 128));
}

void kelToolBar::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    const int32_t fontSize = kelDrawable::getDefaultFontSize() - 1;
    g->setFont(kelDrawable::getDefaultFontName(), fontSize, 1, 0, 0);
    g->fillThemeBackground(area);
    g->setTextColor(kelDrawable::getThemeTextColor());
    g->setBackgroundMode(1);

    if (spinnerIndex < 0 && !spinnerValues.empty()) {
        spinnerIndex = 0;
        for (size_t i = 0; i < spinnerValues.size(); ++i) {
            if (spinnerValues[i].equalsIgnoreCase(defaultSpinnerValue)) {
                spinnerIndex = static_cast<int32_t>(i);
                break;
            }
        }
    }

    kelRect r = area;
    if (spinnerShown()) {
        const int32_t spinnerX = area.getRight() - 30;
        r = kelRect(area.x, area.y, spinnerX - area.x - 10, area.height);
        spinnerUpRect = kelRect(spinnerX, area.y, 30, area.height / 2);
        spinnerDownRect = kelRect(spinnerX, spinnerUpRect.getBottom(), 30, area.height / 2);
        g->drawUpArrowButton(spinnerUpRect, 1);
        g->drawDownArrowButton(spinnerDownRect, 1);
        int32_t widest = 0;
        for (const kelString& value : spinnerValues)
            widest = std::max(widest, g->getTextWidth(value));
        if (widest > 0) {
            const int32_t boxWidth = widest + 16;
            spinnerValueRect = kelRect(spinnerX - 2 - boxWidth, area.y + 4, boxWidth, area.height - 9);
            drawSpinnerValue(g);
            r.width = spinnerValueRect.x - 10 - r.x;
        } else {
            spinnerValueRect = kelRect();
        }
    } else {
        spinnerUpRect = kelRect();
        spinnerDownRect = kelRect();
        spinnerValueRect = kelRect();
    }

    // The grip stands at the bar's own left end.
    drawSeparatorMark(g, area.x + 2, r.y, r.getBottom());

    if (title.length() > 0) {
        g->setFont(kelDrawable::getDefaultFontName(), 14, 1, 0, 0);
        g->setTextColor(kelDrawable::getThemeTextColor());
        g->drawText(title + u"   ", r, kelAlignment::right, 1, 1);
        g->setFont(kelDrawable::getDefaultFontName(), fontSize, 1, 0, 0);
    }

    layOutEntries(g, r);

    g->drawLineWithColor(area.x, area.y, area.x + area.width - 2, area.y, frameGrey);
    g->drawLineWithColor(area.x, area.y + area.height - 2, area.x + area.width - 2, area.y + area.height - 2,
                         frameGrey);
    g->setBackgroundMode(0);
}

kelString kelToolBar::getSpinnerValue() const {
    if (spinnerIndex < 0 || spinnerIndex >= static_cast<int32_t>(spinnerValues.size())) return kelString();
    return spinnerValues[static_cast<size_t>(spinnerIndex)];
}

void kelToolBar::drawSpinnerValue(kelDrawable* g) {
    g->fillRectWithColor(spinnerValueRect, kelColor(255, 255, 255));
    g->drawRectWithColor(spinnerValueRect, frameGrey);
    g->setTextColor(kelColor(0, 0, 0));
    g->drawText(getSpinnerValue(), spinnerValueRect, kelAlignment::centre, 1, 1);
    g->setTextColor(kelDrawable::getThemeTextColor());
}

void kelToolBar::layOutEntries(kelDrawable* g, const kelRect& r) {
    const int32_t count = entryCount(entries);
    if (firstVisible < 0 || firstVisible >= count - 1) firstVisible = 0;
    lastVisible = firstVisible - 1;
    pageLeftRect = kelRect();
    pageRightRect = kelRect();
    int32_t p = r.x + 10;
    if (firstVisible > 0) {
        pageLeftRect = kelRect(r.x + 5, r.y, 20, r.height);
        g->drawLeftArrowButton(pageLeftRect, 1);
        p = pageLeftRect.getRight() + 10;
    }
    for (int32_t i = firstVisible; i < count; ++i) {
        kelToolbarButton& entry = entries[static_cast<size_t>(i)];
        if (entry.kind == KindGap) {
            p += entry.gapWidth;
            if (p > r.getRight() - 10) return;
            lastVisible = i;
            continue;
        }
        if (entry.kind == KindSeparator) {
            drawSeparatorMark(g, p, r.y, r.getBottom());
            p += 10;
            if (p > r.getRight() - 10) return;
            lastVisible = i;
            continue;
        }
        placeEntry(g, entry, p, r.y + 4, r.height - 9);
        if (entry.entryRect.getRight() > r.getRight()) {
            pageRightRect = kelRect(r.getRight() - 20, r.y, 20, r.height);
            g->drawRightArrowButton(pageRightRect, 1);
            return;
        }
        drawEntry(g, entry);
        lastVisible = i;
        p = entry.entryRect.getRight() + 3;
    }
}

void kelToolBar::placeEntry(kelDrawable* g, kelToolbarButton& entry, int32_t x, int32_t y, int32_t h) {
    const int32_t image = imageSize > h ? h : imageSize;
    const bool withText = entry.showText != 0 && entry.text.length() > 0;
    const int32_t previousWidth = entry.entryRect.width;
    if (!withText) {
        entry.imageRect = kelRect(x, y, h, h);
        entry.textRect = kelRect();
        entry.entryRect = kelRect(x, y, h - 1, h);
        return;
    }
    const int32_t w = g->getTextWidth(kelString(u" ") + entry.text + u" ");
    const int32_t line = g->getLineHeight();
    const int32_t bottom = y + h - 1;
    switch (entry.textPosition) {
    case 1: {
        entry.textRect = kelRect(x, y, w, line + 4);
        const int32_t top = entry.textRect.getBottom() + 5;
        const int32_t room = bottom - top + 1;
        const int32_t size = std::max(0, std::min(image, room));
        entry.imageRect = kelRect(x + (previousWidth - size) / 2, top + (room - size) / 2, size, size);
        entry.entryRect = kelRect(x, y, w, h);
        break;
    }
    case 2:
        entry.imageRect = kelRect(x + 5, y + (h - image) / 2, image, image);
        entry.textRect = kelRect(entry.imageRect.getRight() + 5, y, w, h);
        entry.entryRect = kelRect(x, y, entry.textRect.getRight() + 5 - x, h);
        break;
    case 3: {
        entry.textRect = kelRect(x, bottom - line - 4, w, line + 4);
        const int32_t room = entry.textRect.y - 5 - y;
        const int32_t size = std::max(0, std::min(image, room));
        entry.imageRect = kelRect(x + (previousWidth - size) / 2, y + (room - size) / 2, size, size);
        entry.entryRect = kelRect(x, y, w, h);
        break;
    }
    default:
        entry.textRect = kelRect(x, y, w, h);
        entry.imageRect = kelRect(entry.textRect.getRight() + 5, y + (h - image) / 2, image, image);
        entry.entryRect = kelRect(x, y, entry.imageRect.getRight() + 5 - x, h);
        break;
    }
}

void kelToolBar::drawEntry(kelDrawable* g, kelToolbarButton& entry) {
    int32_t mx = 0, my = 0;
    getMousePosition(mx, my);
    if (entry.entryRect.contains(mx, my)) {
        g->fillRectWithColor(entry.entryRect, kelDrawable::getHighlightColor());
        g->setTextColor(kelDrawable::getHighlightTextColor());
        g->drawRectWithColor(entry.entryRect, frameGrey);
    } else if (entry.enabled != 0) {
        g->setTextColor(kelDrawable::getThemeTextColor());
    } else {
        g->setTextColor(kelDrawable::getDisabledTextColor());
    }
    if (entry.showText != 0 && entry.text.length() > 0) g->drawText(entry.text, entry.textRect, kelAlignment::centre, 1, 1);
    if (entry.imagePath.length() > 0) {
        kelRect drawn;
        g->drawImage(entry.imagePath, entry.imageRect, 1, drawn, kelAlignment::centre);
    }
    if (entry.frameStyle != 0) {
        if (entry.pressed != 0)
            g->draw3DButton(entry.entryRect, 0, kelString(), kelAlignment::left);
        else
            g->drawSunkenBox(entry.entryRect, frameGrey, kelString(), kelAlignment::left);
    } else if (entry.pressed != 0) {
        g->drawRectWithColor(entry.entryRect, frameGrey);
    }
}

// ---- The mouse.

void kelToolBar::fireEntry(const kelToolbarButton& entry, const MouseEvent& event) {
    ActionEvent action;
    action.setCommandId(entry.commandId);
    action.setSourceId(getId());
    action.x = event.x;
    action.y = event.y;
    action.screenX = event.screenX;
    action.screenY = event.screenY;
    action.firstText = entry.text;
    fireActionEvent(action);
}

void kelToolBar::mousePressed(const MouseEvent& event) {
    if (isEnabled() == 0 || !isShowing()) return;
    const int32_t count = entryCount(entries);
    if (firstVisible > 0 && pageLeftRect.contains(event.x, event.y)) {
        --firstVisible;
        repaint();
        return;
    }
    if (lastVisible < count - 1 && pageRightRect.contains(event.x, event.y)) {
        ++firstVisible;
        repaint();
        return;
    }
    if (spinnerShown()) {
        const int32_t values = static_cast<int32_t>(spinnerValues.size());
        if (spinnerUpRect.contains(event.x, event.y)) {
            if (spinnerIndex >= 1) {
                --spinnerIndex;
                repaint();
                spinnerListener->spinnerChanged(getId(), spinnerValues[static_cast<size_t>(spinnerIndex)]);
            }
            return;
        }
        if (spinnerDownRect.contains(event.x, event.y)) {
            if (spinnerIndex < values - 1) {
                ++spinnerIndex;
                repaint();
                spinnerListener->spinnerChanged(getId(), spinnerValues[static_cast<size_t>(spinnerIndex)]);
            }
            return;
        }
    }
    pressButton(event);
}

void kelToolBar::pressButton(const MouseEvent& event) {
    kelToolbarButton* hit = nullptr;
    for (int32_t i = std::max(0, firstVisible); i <= lastVisible && i < entryCount(entries); ++i) {
        kelToolbarButton& entry = entries[static_cast<size_t>(i)];
        if (entry.kind != KindSeparator && entry.entryRect.contains(event.x, event.y)) {
            hit = &entry;
            break;
        }
    }
    if (hit == nullptr || hit->enabled == 0) return;
    hit->pressed = 1;
    if (event.clickCount > 1) {
        repaint();
        hit->pressed = 0;
        repaint();
        return;
    }
    if (hit->kind != KindDropDown || hit->items.empty()) {
        repaint();
        return;
    }
    // The menu runs its own loop, which may repaint the bar: the entry is found again by position.
    const size_t index = static_cast<size_t>(hit - entries.data());
    kelPopupMenu popup;
    for (const kelToolbarPopupMenuItem& item : hit->items)
        popup.addItem(item.text, item.itemId, item.enabled);
    kelPoint corner(hit->entryRect.x, hit->entryRect.getBottom());
    clientToScreen(corner);
    const int32_t chosen = popup.show(corner.x, corner.y, getWindow());
    if (index >= entries.size()) return;
    kelToolbarButton& entry = entries[index];
    ActionEvent action;
    action.setCommandId(chosen);
    action.setSourceId(getId());
    action.x = event.x;
    action.y = event.y;
    action.screenX = event.screenX;
    action.screenY = event.screenY;
    action.firstText = entry.text;
    for (const kelToolbarPopupMenuItem& item : entry.items) {
        if (chosen != 0 && item.itemId == chosen) {
            action.firstText = item.text;
            break;
        }
    }
    entry.pressed = 0;
    repaint();
    fireActionEvent(action);
}

void kelToolBar::mouseReleased(const MouseEvent& event) {
    if (isEnabled() == 0 || !isShowing()) return;
    bool anyPressed = false;
    const kelToolbarButton* target = nullptr;
    for (int32_t i = std::max(0, firstVisible); i <= lastVisible && i < entryCount(entries); ++i) {
        kelToolbarButton& entry = entries[static_cast<size_t>(i)];
        if (entry.pressed == 0) continue;
        anyPressed = true;
        entry.pressed = 0;
        if (entry.entryRect.contains(event.x, event.y)) {
            target = &entry;
            break;
        }
    }
    if (!anyPressed) return;
    repaint();
    if (target != nullptr && target->enabled != 0) fireEntry(*target, event);
}

void kelToolBar::rightMousePressed(const MouseEvent& event) {
    for (int32_t i = std::max(0, firstVisible); i <= lastVisible && i < entryCount(entries); ++i) {
        const kelToolbarButton& entry = entries[static_cast<size_t>(i)];
        if (!entry.entryRect.contains(event.x, event.y)) continue;
        if (entry.showText != 0 && entry.text.length() > 0 &&
            kelPopupMenu::showLabelTextMenu(this, kelPoint(event.screenX, event.screenY), entry.text, 1) != 0)
            repaint();
        return;
    }
}
