#include "gui/controls/kelKeyedItems.h"

namespace kelKeyedItems {

ActionEvent commandEvent(const kelString& key, const kelString& caption, int32_t sourceId) {
    ActionEvent event;
    event.commandText = key;
    event.setCommandId(key.toLong());
    event.firstText = caption;
    event.setSourceId(sourceId);
    return event;
}

} // namespace kelKeyedItems
