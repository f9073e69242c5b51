// A statement text with "?" markers and the values bound to them, in marker order. The database
// layer builds its own statements this way; callers may hand it theirs the same way.
#pragma once

#include <vector>

#include "core/kelString.h"
#include "db/SqlParameter.h"

class SqlStatement {
public:
    kelString text;
    std::vector<SqlParameter> parameters;

    SqlStatement() = default;
    explicit SqlStatement(const kelString& sql) : text(sql) {}

    SqlStatement& append(const kelString& sql) {
        text.append(sql);
        return *this;
    }
    SqlStatement& append(const char16_t* sql) {
        text.append(sql);
        return *this;
    }
    // Appends a marker and binds the value to it.
    SqlStatement& appendText(const kelString& value) {
        text.append(u'?');
        parameters.push_back(SqlParameter::fromText(value));
        return *this;
    }
    SqlStatement& appendNumber(const kelString& value) {
        text.append(u'?');
        parameters.push_back(SqlParameter::fromNumberText(value));
        return *this;
    }
    SqlStatement& appendParameters(const std::vector<SqlParameter>& more) {
        parameters.insert(parameters.end(), more.begin(), more.end());
        return *this;
    }
};
