// The multi-options table's model: groups, lines, ticks and prices, and what screens read back.
#include "gui/grids/kelMultiOptionsTable.h"

#include <algorithm>

kelMultiOptionsTable::kelMultiOptionsTable() {
    componentClassName = className();
}

void kelMultiOptionsTable::setTitle(const kelString& value) {
    title = value;
    repaint();
}

void kelMultiOptionsTable::setEditMode(int32_t flag) {
    editMode = flag;
    repaint();
}

void kelMultiOptionsTable::setListener(kelMultiOptionsTableListener* value, int32_t deleteButtons,
                                       int32_t editButtons) {
    listener = value;
    showDeleteButtons = deleteButtons;
    showEditButtons = editButtons;
    repaint();
}

void kelMultiOptionsTable::addGroup(const kelString& name, int32_t multiSelect) {
    if (name.isEmpty()) return;
    for (const kelMultiOptionsTableGroup& group : groups) {
        if (group.name.equalsIgnoreCase(name)) return;
    }
    kelMultiOptionsTableGroup group;
    group.name = name;
    group.multiSelect = multiSelect;
    groups.push_back(group);

    kelMultiOptionsTableLine heading;
    heading.groupName = name;
    heading.isHeading = 1;
    heading.multiSelect = multiSelect;
    lines.push_back(heading);
    currentGroup = name;
    if (visibleRows > 0) {
        lastVisible = getLineCount() - 1;
        firstVisible = std::max(getLineCount() - visibleRows, 0);
    }
    repaint();
}

void kelMultiOptionsTable::addSelection(const kelString& groupName, const kelString& reference,
                                        const kelString& caption, const kelString& key, double price,
                                        int32_t checked, const kelString& note) {
    const kelMultiOptionsTableGroup* group = nullptr;
    for (const kelMultiOptionsTableGroup& g : groups) {
        if (g.name.equalsIgnoreCase(groupName)) {
            group = &g;
            break;
        }
    }
    if (group == nullptr) return;

    kelMultiOptionsTableLine line;
    line.groupName = groupName;
    line.multiSelect = group->multiSelect;
    line.reference = reference;
    line.caption = caption;
    line.key = key;
    line.price = kelString(price, 2);
    line.note = note;
    line.checked = checked;
    if (line.multiSelect == 0 && checked != 0) {
        for (kelMultiOptionsTableLine& other : lines) {
            if (other.groupName.equalsIgnoreCase(groupName)) other.checked = 0;
        }
    }
    for (size_t i = lines.size(); i-- > 0;) {
        if (!lines[i].groupName.equalsIgnoreCase(groupName)) continue;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i + 1), line);
        break;
    }
    repaint();
}

void kelMultiOptionsTable::removeGroup(const kelString& name) {
    const auto sameGroup = [&](const auto& item) { return item.groupName.equalsIgnoreCase(name); };
    const size_t before = lines.size();
    lines.erase(std::remove_if(lines.begin(), lines.end(), sameGroup), lines.end());
    groups.erase(
        std::remove_if(groups.begin(), groups.end(),
                       [&](const kelMultiOptionsTableGroup& g) { return g.name.equalsIgnoreCase(name); }),
        groups.end());
    // The price being typed would now belong to another line.
    if (lines.size() != before) priceEditLine = -1;
    repaint();
}

void kelMultiOptionsTable::removeAll() {
    groups.clear();
    lines.clear();
    priceEditLine = -1;
    repaint();
}

int32_t kelMultiOptionsTable::countSelections(const kelString& groupName) const {
    int32_t count = 0;
    for (const kelMultiOptionsTableLine& line : lines) {
        if (line.isHeading == 0 && line.groupName.equalsIgnoreCase(groupName)) ++count;
    }
    return count;
}

int32_t kelMultiOptionsTable::getLine(int32_t index, kelString& groupName, int32_t& isHeading,
                                      kelString& reference, kelString& caption, kelString& key, double& price,
                                      int32_t& checked, kelString& note) const {
    if (index < 0 || index >= getLineCount()) return 0;
    const kelMultiOptionsTableLine& line = lines[static_cast<size_t>(index)];
    groupName = line.groupName;
    isHeading = line.isHeading;
    reference = line.reference;
    caption = line.caption;
    key = line.key;
    price = line.price.toDouble();
    checked = line.checked;
    note = line.note;
    return 1;
}

int32_t kelMultiOptionsTable::getCurrentGroup(kelString& name, int32_t& multiSelect) const {
    if (currentGroup.isEmpty()) return 0;
    for (const kelMultiOptionsTableGroup& group : groups) {
        if (group.name.equalsIgnoreCase(currentGroup)) {
            name = group.name;
            multiSelect = group.multiSelect;
            return 1;
        }
    }
    return 0;
}

void kelMultiOptionsTable::setAllChecked(int32_t flag) {
    bool any = false;
    for (kelMultiOptionsTableLine& line : lines) {
        if (line.isHeading != 0 || line.multiSelect != 1) continue;
        line.checked = flag;
        any = true;
    }
    if (any) repaint();
}

void kelMultiOptionsTable::getCheckedSelections(std::vector<OptionSelection>& out) const {
    for (const kelMultiOptionsTableLine& line : lines) {
        if (line.isHeading != 0 || line.checked == 0) continue;
        OptionSelection selection;
        selection.GroupName = line.groupName;
        selection.OptionName = line.reference;
        selection.OptionKey = line.key;
        selection.IsChecked = 1;
        selection.IsMultiSelect = line.multiSelect;
        selection.Price = line.price.toDouble();
        selection.Note = line.note;
        out.push_back(selection);
    }
}
