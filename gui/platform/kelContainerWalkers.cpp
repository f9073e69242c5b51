/*
 * Turns one shown or hidden flag into calls on a component and on what lies inside it.
 * applyShownFlag picks a rule from the class name, then checks the real type with a cast before it
 * uses that type's interface. The accordion and splitter rules call back into applyShownFlag for
 * their inner components, so nested containers are handled by recursion. Nothing is stored between
 * calls.
 */
#include "gui/platform/kelContainerWalkers.h"

#include "gui/platform/kelCardPanel.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelContainer.h"

kelString tablePanelClassName() {
    return kelString(u"kelTablePanel");
}
kelString tabbedPaneClassName() {
    return kelString(u"kelTabbedPane");
}
kelString splitterPanelClassName() {
    return kelString(u"kelSplitterPanel");
}
kelString accordionVerticalClassName() {
    return kelString(u"kelAccordionVertical");
}
kelString accordionHorizontalClassName() {
    return kelString(u"kelAccordionHorizontal");
}
kelString lookupFieldClassName() {
    return kelString(u"kelLookupField");
}

void applyShownFlag(kelComponent* component, int32_t flag) {
    // A null component, such as an empty splitter side, ends the recursion here.
    if (component == nullptr) return;
    const kelString name = component->getClassName();
    if (name.equalsIgnoreCase(tablePanelClassName()) || name.equalsIgnoreCase(tabbedPaneClassName()) ||
        name.equalsIgnoreCase(accordionVerticalClassName())) {
        // A component that only carries the name without being a panel just takes the flag.
        if (auto* panel = dynamic_cast<IShownPanel*>(component)) {
            panel->setShown(flag);
        } else {
            component->setShownFlag(flag);
        }
    } else if (name.equalsIgnoreCase(kelCardPanel::className())) {
        if (auto* cards = dynamic_cast<kelCardPanel*>(component)) {
            cards->applyVisibility(flag);
        } else {
            component->setShownFlag(flag);
        }
    } else if (name.equalsIgnoreCase(splitterPanelClassName())) {
        applySplitterVisibility(component, flag);
    } else if (name.equalsIgnoreCase(accordionHorizontalClassName())) {
        applyAccordionVisibility(component, flag);
    } else {
        // Names without a rule of their own end here, kelLookupField among them: the component's
        // own flag changes and nothing below it is visited.
        component->setShownFlag(flag);
    }
}

void applyAccordionVisibility(kelComponent* accordion, int32_t flag) {
    if (accordion == nullptr) return;
    accordion->setShownFlag(flag);
    if (auto* sections = dynamic_cast<kelContainer*>(accordion)) {
        for (kelComponent* section : sections->getChildren())
            applyShownFlag(section, flag);
    }
}

void applySplitterVisibility(kelComponent* splitter, int32_t flag) {
    if (splitter == nullptr) return;
    splitter->setShownFlag(flag);
    // After hiding, both sides still hold their earlier flags. Showing hands the flag to both
    // again, so a side that was hidden on its own shows once more with the splitter.
    if (flag == 0) return;
    if (auto* sides = dynamic_cast<ISplitterSides*>(splitter)) {
        applyShownFlag(sides->getFirstSide(), flag);
        applyShownFlag(sides->getSecondSide(), flag);
    }
}
