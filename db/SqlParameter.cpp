#include "db/SqlParameter.h"

#include <cstdlib>

SqlParameter SqlParameter::fromText(const kelString& value) {
    SqlParameter parameter;
    parameter.text = value;
    return parameter;
}

SqlParameter SqlParameter::fromInteger(int64_t value) {
    SqlParameter parameter;
    parameter.kind = Kind::Integer;
    parameter.integer = value;
    return parameter;
}

SqlParameter SqlParameter::fromNumberText(const kelString& value) {
    SqlParameter parameter;
    parameter.kind = Kind::Number;
    // "%f" of the value is what the engine would have been given as a literal; reading it back gives
    // the number rounded to six decimals, exactly as a literal would have been stored.
    parameter.text.format(u"%f", value.toDouble());
    parameter.number = std::strtod(parameter.text.toUtf8().c_str(), nullptr);
    return parameter;
}
