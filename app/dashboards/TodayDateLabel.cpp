/*
 * Keeps a "Today:" text in step with the clock, with a timer started by painting and a repaint
 * only when the day has changed.
 */
#include "app/dashboards/TodayDateLabel.h"

#include "core/kelDateTime.h"

TodayDateLabel::TodayDateLabel() {
    followClock();
}

int32_t TodayDateLabel::followClock() {
    const kelString today = textDateToday();
    // shownDay starts empty, so the constructor's call gets past this test and sets the first
    // text.
    if (today.compareTo(shownDay) == 0) return 0;
    shownDay = today;
    setText(kelString(u"Today: ") + formatTextDate(today) + u"  ");
    return 1;
}

void TodayDateLabel::paint(kelDrawable* g, const kelRect& area) {
    // The timer needs the main window, which exists once anything paints.
    if (timer.isStopped() != 0 || timer.getHandler() == nullptr) timer.start(this, checkIntervalMs, 0);
    kelLabel::paint(g, area);
}

void TodayDateLabel::onTimer(int64_t) {
    if (followClock() != 0) repaint();
}
