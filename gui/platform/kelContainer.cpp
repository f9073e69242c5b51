/*
 * Keeps a list of child components and searches the tree they form by point, by id or by
 * visibility. Each search handles its own level and recurses through asContainer into children
 * that are containers. The order of adding decides which child is met first.
 */
#include "gui/platform/kelContainer.h"

#include <algorithm>

namespace {

kelContainer* asContainer(kelComponent* component) {
    return component != nullptr && component->isContainer() != 0 ? dynamic_cast<kelContainer*>(component)
                                                                 : nullptr;
}

} // namespace

kelContainer::kelContainer() {
    componentClassName = className();
    focusable = 0;
}

// Null is dropped, but a component added twice is listed twice. The child's parent is not set
// here.
void kelContainer::add(kelComponent* component) {
    if (component != nullptr) children.push_back(component);
}

bool kelContainer::hasChild(const kelComponent* component) const {
    return std::find(children.begin(), children.end(), component) != children.end();
}

kelComponent* kelContainer::findComponentAt(int32_t px, int32_t py) {
    if (!isShowing() || !contains(px, py)) return nullptr;
    for (kelComponent* child : children) {
        if (child == nullptr || !child->isShowing() || !child->contains(px, py)) continue;
        if (auto* container = asContainer(child)) {
            if (kelComponent* inner = container->findComponentAt(px, py)) return inner;
        }
        // Where children overlap, the one added first wins.
        return child;
    }
    return this;
}

kelComponent* kelContainer::findComponentById(int32_t wanted) {
    if (wanted < 1) return nullptr;
    if (id == wanted) return this;
    for (kelComponent* child : children) {
        // Plain children of this level are tried before any nested container is entered.
        if (child != nullptr && child->isContainer() == 0 && child->getId() == wanted) return child;
    }
    for (kelComponent* child : children) {
        auto* container = asContainer(child);
        if (container == nullptr) continue;
        if (kelComponent* found = container->findComponentById(wanted)) return found;
    }
    return nullptr;
}

int32_t kelContainer::collectShowingComponents(std::vector<kelComponent*>& list) {
    if (!isShowing()) return 1;
    for (kelComponent* child : children) {
        if (child == nullptr || !child->isShowing()) continue;
        // A parent comes before its descendants, and a hidden container leaves out its whole
        // subtree. The list is appended to, not cleared.
        list.push_back(child);
        if (auto* container = asContainer(child)) container->collectShowingComponents(list);
    }
    return 1;
}
