// One cell of the restaurant's floor map, normally a table: its caption and action name, its place and
// size on the map grid, its colours and picture, and its state with the guests and the order running
// at it. The designer creates, moves and removes cells; the dashboard seats, reserves and frees them.
//
// A cell's states:
//   "Available" (no guests, no order) --Seat Guest(s)--> "Occupied" (guests; OrderID the DineIn order)
//   "Available" --Reserve Table--> "Reserved" (guests expected, no order)
//   "Occupied" or "Reserved" --Mark as Available, or the order settled--> "Available"
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class FloorLayoutItem {
public:
    kelString keluid;
    kelString NativeID;
    kelString Name;
    kelString ActionName;
    kelString ImagePath;
    kelColor BackgroundColor;
    kelColor ForegroundColor;
    int32_t StartRow = 1;
    int32_t StartColumn = 1;
    int32_t RowSpan = 1;
    int32_t ColumnSpan = 1;
    // "Available", "Reserved" or "Occupied".
    kelString Status;
    kelString GuestName;
    // The keluid of the order running at the table; empty when none.
    kelString OrderID;
    int32_t GuestCount = 0;
    // The stored revision the cell was loaded or last saved at (records/RecordRevision.h); 0 for a new
    // one.
    int32_t Revision = 0;

    FloorLayoutItem();
    static kelString TableName() { return kelString(u"FloorLayoutItem"); }
    static const RecordTable<FloorLayoutItem>& ColumnTable();

    // White behind black text, one grid cell at row 1, column 1, "Available".
    int32_t Reset();
    // A colour text that is not three channels of 0 to 255 keeps that colour's Reset default.
    int32_t Load(int32_t recordsetId);
    // A stored cell is written only over the revision it holds, so that two stations seating, freeing
    // or designing the same table never both hear that it was saved: changedElsewhereText when another
    // station saved it meanwhile, removedElsewhereText when it is gone.
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    // The first cell whose OrderID is the order's key; 0 for an empty key, which would match every
    // cell without an order.
    int32_t FindByOrderID(const kelString& orderKey);
    // Every active cell, in the database layer's order for a read without an order column (the
    // latest update first); 0 when they cannot be read, and then the list is empty.
    static int32_t LoadAll(std::vector<FloorLayoutItem>& out);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
