// printf-style formatting into UTF-16 buffers, and the rounding of amounts. The arguments are checked
// at compile time (each becomes a kelFormatArg), so a wrong argument type can never read stray memory.
//
// Rounding policy, stated once for the whole program: amounts are rounded half away from zero, never
// half to even. roundDecimal rounds the double product value * 10^n as it stands (2.675 -> 2.68, but
// 1.005 -> 1.00 because 1.005 * 100 is 100.49999999999999); that exact rule is part of the stored form
// of every amount. "%f" conversions round the exact binary value half away from zero as well (2.5 with
// no decimals gives 3), and a result that shows as zero never carries a minus sign. C's printf is not
// used for numbers because it rounds ties to even.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class kelString;

// Half away from zero on value * 10^decimals; decimals < 1 leaves the value as it is. A zero result
// is always +0.0.
double roundDecimal(double value, int decimals);

// A quantity (gallons, units, an inventory) as the screens show and store it: its fraction kept, to six
// decimals half away from zero, without trailing zeros or a bare point (1500.75, 12.5, 15, -0.25); a
// value that is not a number, or shows as zero, gives "0".
kelString formatQuantity(double value);

// One argument of a format. Integers, reals and texts (UTF-16, or UTF-8 bytes) are accepted; a
// directive given the other kind converts it instead of misreading it.
class kelFormatArg {
public:
    enum class Kind { Int, UInt, Real, Wide, Narrow };

    template <std::integral T>
    kelFormatArg(T value) : byteSize(int32_t(sizeof(T))) {
        if constexpr (std::is_signed_v<T>) {
            kind = Kind::Int;
            intValue = static_cast<int64_t>(value);
        } else {
            kind = Kind::UInt;
            uintValue = static_cast<uint64_t>(value);
        }
    }
    template <std::floating_point T>
    kelFormatArg(T value) : kind(Kind::Real), realValue(static_cast<double>(value)) {}
    kelFormatArg(const char16_t* text);
    kelFormatArg(std::u16string_view text);
    kelFormatArg(const std::u16string& text) : kelFormatArg(std::u16string_view(text)) {}
    kelFormatArg(const kelString& text);
    kelFormatArg(const char* utf8);
    kelFormatArg(std::string_view utf8);
    kelFormatArg(const std::string& utf8) : kelFormatArg(std::string_view(utf8)) {}

    Kind kind = Kind::Int;
    int64_t intValue = 0;
    uint64_t uintValue = 0;
    double realValue = 0.0;
    const char16_t* wide = nullptr;
    const char* narrow = nullptr;
    size_t textLength = 0;
    int32_t byteSize = 8;  // of an integer: %u, %x and %o show a negative value in this many bytes
};

// The formatting engine. Directives: %[flags][width][.precision][length]conversion with flags - + space
// 0 #, width and precision as digits or *, length modifiers h hh l ll L j z t q I32 I64 (read and
// ignored: every argument carries its own size), conversions d i u x X o c C s S f F e E g G %.
// At most capacity - 1 units are written, then a zero; the result is the number of units written.
// A directive without an argument writes nothing.
int32_t formatArgs(char16_t* buffer, int32_t capacity, const char16_t* format, const kelFormatArg* args,
                   int32_t argCount);

template <typename... Args>
int32_t formatToBuffer(char16_t* buffer, int32_t capacity, const char16_t* format, const Args&... args) {
    const std::array<kelFormatArg, sizeof...(Args)> packed{kelFormatArg(args)...};
    return formatArgs(buffer, capacity, format, packed.data(), static_cast<int32_t>(packed.size()));
}

// The caller's fixed buffer: its size comes from the array type, so the output cannot run past it.
template <size_t N, typename... Args>
int32_t formatToBuffer(char16_t (&buffer)[N], const char16_t* format, const Args&... args) {
    return formatToBuffer(&buffer[0], static_cast<int32_t>(N), format, args...);
}
