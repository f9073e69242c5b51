// The fixture of the modifier screens: the sale area's database fixture with the modifier categories
// and modifiers written by their record classes, and clicks on the items of a button menu and the
// buttons of a button grid as last painted.
#pragma once

#include <gtest/gtest.h>

#include "app/sale/SaleDatabaseTest.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelButtonMenu.h"
#include "records/Category.h"
#include "records/Modifier.h"

namespace modifiertest {

using namespace saletest;

class ModifierTest : public SaleDatabaseTest {
protected:
    static kelString addCategory(const char16_t* name) {
        Category category;
        category.CategoryType = u"MODIFIER";
        category.Name = name;
        kelString error;
        EXPECT_EQ(category.Save(error), 1) << u8(error);
        return category.keluid;
    }
    static kelString addModifier(const kelString& category, const char16_t* name, double price) {
        Modifier modifier;
        modifier.CategoryID = category;
        modifier.Name = name;
        modifier.Price = price;
        kelString error;
        EXPECT_EQ(modifier.Save(error), 1) << u8(error);
        return modifier.keluid;
    }
    static void clickItem(kelButtonMenu& menu, int32_t index) {
        const kelRect r = menu.getItemBounds(index);
        ASSERT_GT(r.width, 0) << "item " << index << " is not shown";
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    static void clickButton(kelButtonGrid& grid, int32_t index) {
        const kelRect r = grid.getItemBounds(index);
        ASSERT_GT(r.width, 0) << "button " << index << " is not shown";
        // Apart in time, so that two presses are not one double click.
        hl::AdvanceInputTime(1000);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
};

} // namespace modifiertest
