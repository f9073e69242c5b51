// What a tabbed pane answers when asked to bring the tab of its index source to the front: the
// index of the tab it selected, -1 when it has no source or the source gives no tab.
#pragma once

#include <cstdint>

class kelTabbedPaneListener {
public:
    virtual ~kelTabbedPaneListener() = default;
    virtual int32_t selectSourceTab() = 0;
};
