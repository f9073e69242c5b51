// One target column of the chosen import type, as the data import dialog keeps it: the property's name
// is the caption, its value the field name; then the source column the user mapped to it (1 for the
// first field or sheet column, -1 while unmapped), whether it must be mapped, how the commit fills its
// record column, and the name of its preview column. Two target columns of one field (a customer's two
// note columns) get preview columns of their own, the second one's name followed by "2".
#pragma once

#include <cstdint>

#include "app/admin/import/ImportTypes.h"
#include "gui/platform/kelProperty.h"

class ImportTargetColumn : public kelProperty {
public:
    ImportTargetColumn() = default;
    explicit ImportTargetColumn(const ImportColumnSpec& spec) : fill(spec.fill), recordColumn(spec.RecordColumn()) {
        name = spec.caption;
        value = spec.fieldName;
        required = spec.required;
        previewColumn = value;
    }

    const kelString& Caption() const { return name; }
    const kelString& FieldName() const { return value; }

    int32_t sourceColumn = -1;
    int32_t required = 0;
    ImportFill fill = ImportFill::Text;
    kelString recordColumn;
    kelString previewColumn;
};
