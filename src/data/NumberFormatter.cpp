#include "data/NumberFormatter.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "data/names/DataText.h"
#include "data/names/Time.h"

namespace dv::NumberFormatter {

namespace {

// Non-finite amounts come only from a fault upstream (saves refuse them), but a
// label must still read as something a player understands: NaN shows "0", an
// infinite amount "∞" (the CJK font carries U+221E) with its sign.
constexpr std::string_view NAN_TEXT = "0";
constexpr std::string_view INFINITY_TEXT = "∞";
// Below this an amount shows as "0" instead of a long run of zeros.
constexpr double SMALLEST_SHOWN = 1e-4;

constexpr int MAX_POW10 = 308;

// 10^k for k = 0 … 308, each the correctly rounded double of its decimal text.
const std::array<double, MAX_POW10 + 1>& Pow10() {
    static const std::array<double, MAX_POW10 + 1> table = [] {
        std::array<double, MAX_POW10 + 1> t{};
        for (int k = 0; k <= MAX_POW10; ++k) {
            char text[8] = {'1', 'e'};
            const auto end = std::to_chars(text + 2, text + sizeof text, k).ptr;
            std::from_chars(text, end, t[k]);
        }
        return t;
    }();
    return table;
}

// x · 10^k without an intermediate power of ten that overflows. Dividing by an
// exact power (rather than multiplying by its inexact inverse) keeps one rounding.
double ScalePow10(double x, int k) {
    const auto& p = Pow10();
    while (k > MAX_POW10) {
        x *= p[MAX_POW10];
        k -= MAX_POW10;
    }
    while (k < -MAX_POW10) {
        x /= p[MAX_POW10];
        k += MAX_POW10;
    }
    return k >= 0 ? x * p[k] : x / p[-k];
}

// `x` (finite, ≥ 0) with at most `maxDecimals` decimals, trailing zeros dropped,
// as a custom "0.##" format does: the double is first read as 15 significant
// digits and halves are rounded away from zero on those digits, so 2.675 gives
// "2.68" as a player expects, not "2.67" from its binary value.
std::string DecimalText(double x, int maxDecimals) {
    if (x == 0) return "0";
    // Fifteen significant digits, d.dddddddddddddde±XX, independent of the locale.
    char sci[32];
    const auto written = std::to_chars(sci, sci + sizeof sci, x, std::chars_format::scientific, 14);
    std::array<char, 16> digits{};
    int count = 0;
    const char* c = sci;
    for (; c < written.ptr && *c != 'e'; ++c)
        if (*c != '.') digits[count++] = *c;
    int exponent = 0;
    std::from_chars(c + 1 + (c[1] == '+'), written.ptr, exponent);
    int intDigits = exponent + 1;  // digits before the decimal point

    const int keep = intDigits + maxDecimals;
    if (keep < 0) return "0";
    if (keep < count) {
        const bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                // 9.99… rounded up to 10: one more integer digit.
                digits[0] = '1';
                count = count > 0 ? count : 1;
                for (int k = 1; k < count; ++k) digits[k] = '0';
                ++intDigits;
            }
        }
    }
    while (count > 0 && digits[count - 1] == '0' && count > intDigits) --count;
    if (count == 0) return "0";

    std::string out;
    const std::string_view kept(digits.data(), static_cast<std::size_t>(count));
    if (intDigits <= 0) {
        out = "0.";
        out.append(static_cast<std::size_t>(-intDigits), '0');
        out += kept;
    } else if (count <= intDigits) {
        out = kept;
        out.append(static_cast<std::size_t>(intDigits - count), '0');
    } else {
        out = kept.substr(0, static_cast<std::size_t>(intDigits));
        out += '.';
        out += kept.substr(static_cast<std::size_t>(intDigits));
    }
    return out;
}

// Amounts below 1000: the shortest text that reads back as the same double,
// never in exponent notation.
std::string PlainText(double x) {
    if (x < SMALLEST_SHOWN) return "0";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

template <class Positive>
std::string WithSign(double num, Positive positive) {
    if (std::isnan(num)) return std::string(NAN_TEXT);
    if (num < 0) {
        std::string magnitude = positive(-num);
        return magnitude == "0" ? magnitude : "-" + magnitude;
    }
    return positive(num);
}

Notation& NotationInUse() {
    static Notation notation = Notation::Suffixes;
    return notation;
}

// num ≥ 1000 as mantissa "e" exponent, the exponent a multiple of `step`
// (1 scientific, 3 engineering). A mantissa that rounds up to the next step
// ("10" or "1000") moves to it.
std::string ExponentText(double num, int step) {
    const int digits = static_cast<int>(std::floor(std::log10(num)));
    int exponent = digits - ((digits % step) + step) % step;
    // log10 of a value just under a power of ten may round up to it.
    if (ScalePow10(num, -exponent) < 1) exponent -= step;
    std::string mantissa = DecimalText(ScalePow10(num, -exponent), 2);
    if (mantissa == (step == 1 ? "10" : "1000")) {
        mantissa = "1";
        exponent += step;
    }
    return mantissa + "e" + std::to_string(exponent);
}

std::string MinifyPositive(double num) {
    if (std::isinf(num)) return std::string(INFINITY_TEXT);
    const auto& p = Pow10();
    if (num < p[3]) return PlainText(num);
    if (NotationInUse() == Notation::Scientific) return ExponentText(num, 1);
    if (NotationInUse() == Notation::Engineering) return ExponentText(num, 3);
    int j = SUFFIX_COUNT - 1;
    while (num < p[3 * (j + 1)]) --j;
    const std::string mantissa = DecimalText(num / p[3 * (j + 1)], 2);
    // A mantissa just under 1000 rounds up to "1000"; that is "1" of the next
    // suffix (999,999 is "1M", never "1000K"). Past the last suffix the spare
    // digits stay on "cz".
    if (mantissa == "1000" && j + 1 < SUFFIX_COUNT) return "1" + std::string(Suffix(j + 1));
    return mantissa + std::string(Suffix(j));
}

}  // namespace

std::string_view NotationName(Notation notation) {
    switch (notation) {
        case Notation::Scientific:
            return "Scientific";
        case Notation::Engineering:
            return "Engineering";
        case Notation::Suffixes:
            break;
    }
    return "Suffixes";
}

Notation NotationNamed(std::string_view name) {
    for (Notation notation : NOTATIONS)
        if (NotationName(notation) == name) return notation;
    return Notation::Suffixes;
}

void UseNotation(Notation notation) {
    NotationInUse() = notation;
}

Notation CurrentNotation() {
    return NotationInUse();
}

double Round(double d, int digits) {
    if (!(d > 0) || std::isinf(d)) return d;
    // d lies in [10^(e-1), 10^e); scaling by 10^(digits - e) in one step keeps
    // decimal halves such as 999.5 exact, so they really go to the even side.
    const int e = static_cast<int>(std::floor(std::log10(d))) + 1;
    const int shift = digits - e;
    const double rounded = ScalePow10(std::nearbyint(ScalePow10(d, shift)), -shift);
    // Rounding the very largest doubles up would overflow; they keep their value.
    return std::isfinite(rounded) ? rounded : d;
}

// Negative amounts never reach a money label in play; when one does (a debug
// field, a bad save on screen) it is printed whole and unabbreviated, as the
// money texts have always shown them, so the odd value is visible as it is.
namespace {
std::string NegativeWhole(double magnitude) {
    return std::isinf(magnitude) ? std::string(INFINITY_TEXT) : PlainText(magnitude);
}
}  // namespace

std::string Minify(double num) {
    return WithSign(num, [num](double x) { return num < 0 ? NegativeWhole(x) : MinifyPositive(x); });
}

std::string MinifyFormat(double num) {
    return WithSign(num,
                    [num](double x) { return num < 0 ? NegativeWhole(x) : MinifyPositive(Round(x, 3)); });
}

std::string MinifyIncomeFactor(double num) {
    return WithSign(num,
                    [](double x) { return std::isinf(x) ? std::string(INFINITY_TEXT) : DecimalText(x, 1); });
}

std::string FormatTimeSeconds(std::int64_t totalSeconds, bool getFull) {
    if (totalSeconds <= 0) return std::string(Text(DATA_TEXT::TIME_UNIT::ZERO));
    const std::int64_t days = totalSeconds / TIME::DAY;
    const std::int64_t hours = totalSeconds / TIME::HOUR % 24;
    const std::int64_t minutes = totalSeconds / TIME::MINUTE % 60;
    const std::int64_t seconds = totalSeconds % 60;

    const int limit = getFull ? 10 : 2;
    int count = 0;
    std::string text;
    const auto append = [&](std::int64_t value, TextKey unit) {
        text += std::to_string(value);
        text += Text(unit);
        ++count;
    };
    if (days > 0) append(days, DATA_TEXT::TIME_UNIT::DAY);
    if (hours > 0) append(hours, DATA_TEXT::TIME_UNIT::HOUR);
    if (minutes > 0 && count < limit) append(minutes, DATA_TEXT::TIME_UNIT::MINUTE);
    if (seconds > 0 && count < limit) append(seconds, DATA_TEXT::TIME_UNIT::SECOND);
    return text;
}

std::string FormatTimeString(double totalSeconds, bool getFull) {
    // A double outside the 64-bit range (or NaN) cannot be cut to an integer
    // safely; those durations are clamped instead.
    constexpr double limit = 9.2e18;
    if (std::isnan(totalSeconds) || totalSeconds <= 0) return FormatTimeSeconds(0, getFull);
    if (totalSeconds >= limit) return FormatTimeSeconds(std::numeric_limits<std::int64_t>::max(), getFull);
    return FormatTimeSeconds(static_cast<std::int64_t>(totalSeconds), getFull);
}

std::mt19937& ShuffleGenerator() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

void SeedShuffle(std::uint32_t seed) {
    ShuffleGenerator().seed(seed);
}

}  // namespace dv::NumberFormatter
