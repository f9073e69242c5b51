// The loads that the documents of header, lines and line options (an order, a quote) share, written
// once over the header class. A header class H holds its lines in `lines`, each line its options in
// `options`; the option table names the header in OrderID and the line in OrderDetailID; H keeps its
// own FindByKeluid, FindByNativeID and LoadOptions and calls these from them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/RecordOperations.h"
#include "records/RecordRecordset.h"

// The class's Reset, then the header row with the key and its lines, whose owner column holds the key,
// in the order they were written (NativeID), then the header's LoadOptions. 1 when the header and its
// lines were read; 0 when no header has the key, or after a Reset when the lines cannot be read.
template <class Header>
int32_t FindDocumentByKeluid(Header& header, const kelString& key, const char16_t* lineOwnerColumn) {
    header.Reset();
    {
        RecordRecordset row;
        if (!row.AddFilter(kelString(u"keluid"), kelString(u"="), key)) return 0;
        if (!row.Open(Header::TableName()) || !row.MoveFirst()) return 0;
        LoadRecordColumns(header, row.Id());
    }
    if (!LoadRecords(lineOwnerColumn, key, header.lines)) {
        header.Reset();
        return 0;
    }
    header.LoadOptions();
    return 1;
}

// The header's key by its number, then its FindByKeluid. 0 when no header has the number.
template <class Header> int32_t FindDocumentByNativeID(Header& header, const kelString& number) {
    kelString key;
    {
        RecordRecordset row;
        if (!row.AddFilter(kelString(u"NativeID"), kelString(u"="), number)) return 0;
        if (!row.Open(Header::TableName()) || !row.MoveFirst()) return 0;
        row.GetValue(kelString(u"keluid"), key);
    }
    if (key.isEmpty()) return 0;
    return header.FindByKeluid(key);
}

// The stored options of a stored header, each attached to the held line whose key it names; an option
// whose line is not held is dropped. The lines keep the options' price per unit as stored. Result 1.
template <class Header> int32_t AttachLineOptions(Header& header) {
    using Line = typename decltype(header.lines)::value_type;
    using Option = typename decltype(Line::options)::value_type;
    if (header.keluid.isEmpty()) return 1;
    std::vector<Option> stored;
    LoadRecords(u"OrderID", header.keluid, stored);
    for (const Option& option : stored) {
        for (Line& line : header.lines) {
            if (line.keluid.equalsIgnoreCase(option.OrderDetailID)) {
                line.options.push_back(option);
                break;
            }
        }
    }
    return 1;
}

// Writes every held option of every line again under the header's key and its line's key, after the
// caller has deleted the stored ones; runs inside the caller's transaction. The held options take the
// two keys but keep their own; only the written copies get new ones. 1 when all were written.
template <class Header>
int32_t InsertLineOptions(Header& header, const kelString& headerKey, kelString& error) {
    using Line = typename decltype(header.lines)::value_type;
    using Option = typename decltype(Line::options)::value_type;
    for (Line& line : header.lines) {
        for (Option& option : line.options) {
            option.OrderID = headerKey;
            option.OrderDetailID = line.keluid;
            Option written = option;
            if (!InsertRecord(written, error)) return 0;
        }
    }
    return 1;
}
