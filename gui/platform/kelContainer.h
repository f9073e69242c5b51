// A component that holds child components in the order they were added, and the searches over the
// tree of components that the window uses to route the mouse and find the focused component.
// A container does not own its children: they are members or locals of the screen that built them.
#pragma once

#include <vector>

#include "gui/platform/kelComponent.h"

class kelContainer : public kelComponent {
public:
    kelContainer();
    ~kelContainer() override = default;

    int32_t isContainer() override { return 1; }

    // A null component is ignored; the caller sets the child's parent.
    void add(kelComponent* component);
    bool hasChild(const kelComponent* component) const;
    const std::vector<kelComponent*>& getChildren() const { return children; }

    // First showing child under the point in adding order, searched down through containers; the
    // container itself when no child is hit; null when the point is outside or it is not showing.
    kelComponent* findComponentAt(int32_t px, int32_t py);
    kelComponent* findComponentById(int32_t wanted);
    // Pre-order list of the showing components below this one; a container precedes its descendants.
    int32_t collectShowingComponents(std::vector<kelComponent*>& list);

    static kelString className() { return kelString(u"kelContainer"); }

protected:
    std::vector<kelComponent*> children;
};
