// The "Today:" date of a home screen: a label that follows the clock, so that a till left open over
// midnight shows the new day, as its receipts do. From its first paint on it looks at the date once a
// minute while it is shown.
#pragma once

#include "gui/controls/kelLabel.h"
#include "gui/platform/kelTimer.h"
#include "gui/platform/kelTimerHandler.h"

class TodayDateLabel : public kelLabel, public kelTimerHandler {
public:
    static constexpr int32_t checkIntervalMs = 60 * 1000;

    TodayDateLabel();
    ~TodayDateLabel() override { timer.stop(); }

    void paint(kelDrawable* g, const kelRect& area) override;
    void onTimer(int64_t timerId) override;
    // The text takes today's date; 1 when the date had changed.
    int32_t followClock();

private:
    kelTimer timer;
    kelString shownDay;
};
