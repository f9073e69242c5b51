// The fixture of the restaurant's screens: the sale area's database fixture in the restaurant edition,
// with tables, reservations and orders written by their record classes, a query of the stored rows as
// text, and a dialog that hosts one component as a screen would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/sale/SaleDatabaseTest.h"
#include "gui/controls/kelTablePanel.h"
#include "records/FloorLayoutItem.h"
#include "records/OrderHeader.h"

namespace restauranttest {

using namespace saletest;

// A dialog of the given client size with one component filling its content pane.
class HostDialog : public kelDialog {
public:
    HostDialog(kelComponent& hosted, int32_t width, int32_t height) : component(hosted), w(width), h(height) {}
    void windowOpening(const WindowEvent&) override {
        setSize(w, h);
        kelTablePanel* pane = getContentPane();
        pane->addColumn(kelTablePanel::stretch, -1);
        pane->addRow(kelTablePanel::stretch, -1);
        pane->add(&component, 0, 0, 1, 1);
    }
    void actionPerformed(const ActionEvent&) override {}

private:
    kelComponent& component;
    int32_t w;
    int32_t h;
};

class RestaurantTest : public SaleDatabaseTest {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        GetSoftware()->SetEdition(u"VelRestaurant");
    }

    static kelString addTable(const char16_t* name, int32_t column, int32_t row,
                              const std::function<void(FloorLayoutItem&)>& more = nullptr) {
        FloorLayoutItem table;
        table.Name = name;
        table.ActionName = u"Table";
        table.StartColumn = column;
        table.StartRow = row;
        if (more) more(table);
        kelString error;
        EXPECT_EQ(table.Save(error), 1) << u8(error);
        return table.keluid;
    }
    static FloorLayoutItem table(const kelString& key) {
        FloorLayoutItem found;
        EXPECT_EQ(found.FindByKeluid(key), 1);
        return found;
    }

    // A stored dine-in order of the walk-in customer with lines of the quantities given; gives its
    // keluid, and each line's key in lineKeys.
    static kelString addOrder(std::initializer_list<std::pair<const char16_t*, double>> lines,
                              std::vector<kelString>* lineKeys = nullptr,
                              const std::function<void(OrderHeader&)>& more = nullptr) {
        OrderHeader order;
        order.OrderType = u"DineIn";
        order.CustomerID = u"99999999";
        for (const auto& [name, quantity] : lines)
            order.AddLine(kelString(), name, kelString(), kelString(), name, quantity, 5, kelString(), 0, 0, 0, 0,
                          kelString(), 1, 0, kelString());
        if (more) more(order);
        kelString error;
        EXPECT_EQ(order.Save({}, {}, 0, 0, error), 1) << u8(error);
        if (lineKeys != nullptr) {
            lineKeys->clear();
            for (const OrderDetail& line : order.lines) lineKeys->push_back(line.keluid);
        }
        return order.keluid;
    }

    // The rows of a query, each as its values joined by "|", the rows by " / ".
    static std::string rows(const SqlStatement& query) {
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, query)) return "<query failed>";
        std::string out;
        while (cursor.FetchNext()) {
            std::string row;
            for (int32_t i = 0; i < cursor.GetColumnCount(); ++i)
                row += (i ? "|" : "") + u8(cursor.GetValueAt(i));
            out += (out.empty() ? "" : " / ") + row;
        }
        return out;
    }
    static std::string rows(const char16_t* sql) { return rows(SqlStatement(sql)); }
};

} // namespace restauranttest
