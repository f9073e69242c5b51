// A container that holds components under names (its cards) and shows exactly one of them at a
// time, stretched over the whole panel. The main frame switches its "Login", "Main" and "Admin"
// cards with it; tabbed panes and paged dialogs switch their pages with it.
#pragma once

#include <vector>

#include "gui/platform/kelContainer.h"

class kelCardPanel : public kelContainer {
public:
    // One card: its name and the id of its component (the component is found again by id).
    class ComponentName {
    public:
        ComponentName(const kelString& cardName, int32_t id) : name(cardName), componentId(id) {}
        virtual ~ComponentName() = default;
        kelString name;
        int32_t componentId = 0;
    };

    kelCardPanel();
    ~kelCardPanel() override = default;

    // The first card added is shown at once, later ones start hidden. Null or already added: ignored.
    void addCard(const kelString& name, kelComponent* component);
    // Names compare ignoring case; the integer argument has no effect (callers pass 1).
    void showCard(const kelString& name, int32_t unused = 1);
    // The panel itself is shown or hidden: every card is hidden, then the current one shown again.
    void applyVisibility(int32_t flag);
    // 1 when every table-panel card agrees (its first query answers 1).
    int32_t checkCards();
    void removeAll();
    kelString getCurrentCardName() const { return currentName; }
    const std::vector<ComponentName>& getCards() const { return cards; }

    void paint(kelDrawable* g, const kelRect& area) override;
    // The theme background covers the area first.
    int32_t paintFillsArea() const override { return 1; }

    static kelString className() { return kelString(u"kelCardPanel"); }

private:
    void showCardComponent(kelComponent* card, int32_t flag);

    kelString currentName;
    std::vector<ComponentName> cards;
};
