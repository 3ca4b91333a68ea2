#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Turns amounts and durations into the short texts the player sees. Every text
// uses "." as the decimal point and no thousands separator.
namespace dv::NumberFormatter {

// K, M, B, T, then aa … az, ba … bz, ca … cz: suffix j stands for 10^(3(j + 1)).
inline constexpr int SUFFIX_COUNT = 82;

namespace detail {
constexpr std::array<char, 2 * SUFFIX_COUNT> BuildSuffixes() {
    std::array<char, 2 * SUFFIX_COUNT> chars{};
    constexpr std::string_view single = "KMBT";
    for (int j = 0; j < 4; ++j) chars[2 * j] = single[j];
    for (int j = 4; j < SUFFIX_COUNT; ++j) {
        chars[2 * j] = static_cast<char>('a' + (j - 4) / 26);
        chars[2 * j + 1] = static_cast<char>('a' + (j - 4) % 26);
    }
    return chars;
}
inline constexpr std::array<char, 2 * SUFFIX_COUNT> SUFFIX_CHARS = BuildSuffixes();
}  // namespace detail

constexpr std::string_view Suffix(int j) {
    return {&detail::SUFFIX_CHARS[static_cast<std::size_t>(2 * j)], j < 4 ? 1u : 2u};
}

// How amounts of 1000 and more are written, the player's choice in the
// settings: the game's suffixes ("1.23aa"), scientific ("1.23e15", one digit
// before the point) or engineering ("1.23e15", "12.3e15", "123e15": the
// exponent a multiple of three, as the suffixes step). Amounts below 1000 read
// the same in all three.
enum class Notation { Suffixes, Scientific, Engineering };
inline constexpr std::array<Notation, 3> NOTATIONS{Notation::Suffixes, Notation::Scientific,
                                                   Notation::Engineering};
// For the saved settings: "Suffixes", "Scientific", "Engineering".
std::string_view NotationName(Notation notation);
// An unknown name reads as the suffixes.
Notation NotationNamed(std::string_view name);
// Every later text is written in `notation` (process-wide, like the language).
void UseNotation(Notation notation);
Notation CurrentNotation();

// The money text: three significant digits and a suffix ("12.3K", "1.23M",
// "2.34aa"), or the exponent of the notation in use. Amounts below 1000 keep
// their rounded value ("999", "12.5"). Negative amounts are the positive text
// with a minus sign ("-12.3K").
std::string MinifyFormat(double num);

// The same without rounding to three digits first (mantissa "0.##").
std::string Minify(double num);

// Keeps `digits` significant digits, exact halves to the even neighbour.
// Numbers that are not positive come back unchanged.
double Round(double d, int digits);

// A multiplier with at most one decimal: 2 → "2", 2.5 → "2.5".
std::string MinifyIncomeFactor(double num);

// "1天 2小时3分 4秒 ": days and hours always, then minutes and seconds while the
// text has fewer than 2 parts (10 when `getFull`). Negative durations are "0秒".
std::string FormatTimeSeconds(std::int64_t totalSeconds, bool getFull);

template <std::integral T>
std::string FormatTimeString(T totalSeconds, bool getFull) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
        if (totalSeconds > static_cast<T>(std::numeric_limits<std::int64_t>::max()))
            return FormatTimeSeconds(std::numeric_limits<std::int64_t>::max(), getFull);
    }
    return FormatTimeSeconds(static_cast<std::int64_t>(totalSeconds), getFull);
}

// Seconds as a double are cut toward zero (59.9 → 59 s).
std::string FormatTimeString(double totalSeconds, bool getFull);

// The generator behind Shuffle, seeded from the clock at start-up.
std::mt19937& ShuffleGenerator();
void SeedShuffle(std::uint32_t seed);

// Fisher–Yates from the end; lists of 0 or 1 element stay as they are.
template <class List>
void Shuffle(List& list) {
    auto n = static_cast<std::size_t>(list.size());
    while (n > 1) {
        std::uniform_int_distribution<std::size_t> pick(0, n - 1);
        const std::size_t k = pick(ShuffleGenerator());
        --n;
        using std::swap;
        swap(list[k], list[n]);
    }
}

}  // namespace dv::NumberFormatter
