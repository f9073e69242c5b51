#include "gui/platform/kelMenu.h"

kelMenu::kelMenu(const kelString& title, int32_t id) {
    platformMenu.setTitleAndId(title, id);
}

void kelMenu::add(const kelMenuItem& item) {
    platformMenu.addItem(item);
}
