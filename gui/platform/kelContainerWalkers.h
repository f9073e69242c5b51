// How a container's shown state travels down to the components inside it. Containers are told
// apart by their class-name text (ignoring case); each kind passes the flag on by its own rule, so
// that hidden screens neither paint nor receive the mouse.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelComponent;

// Class-name texts that the toolkit recognises.
kelString tablePanelClassName();
kelString tabbedPaneClassName();
kelString splitterPanelClassName();
kelString accordionVerticalClassName();
kelString accordionHorizontalClassName();
kelString lookupFieldClassName();

// A panel that passes its shown state on to its own children: the table panel and the panels built
// on it. The queries after setShown are asked of the pages of a tabbed pane.
class IShownPanel {
public:
    virtual ~IShownPanel() = default;
    virtual void panelShown() {}
    virtual void setShown(int32_t flag) = 0;
    // 1 when the panel (and, for a paged panel, every page) agrees to be left.
    virtual int32_t checkPanel() { return 1; }
    // 1 for panels that hold pages of their own.
    virtual int32_t hasPages() { return 0; }
    virtual int32_t isSpecialPanel() { return 0; }
};

// The two sides of a splitter panel (either may be null).
class ISplitterSides {
public:
    virtual ~ISplitterSides() = default;
    virtual kelComponent* getFirstSide() = 0;
    virtual kelComponent* getSecondSide() = 0;
};

// Hands the shown flag to one component by its class name; the recursion ends at plain components.
void applyShownFlag(kelComponent* component, int32_t flag);
// A horizontal accordion: its own flag, then every section (container child) by the rule.
void applyAccordionVisibility(kelComponent* accordion, int32_t flag);
// A splitter: its own flag; only when showing, both sides by the rule (hiding leaves them alone).
void applySplitterVisibility(kelComponent* splitter, int32_t flag);
