#pragma once

#include <array>
#include <cstddef>

namespace dv {

// The continent a mine belongs to; each has its own cash.
enum class ContinentType { Grass = 0, Sand = 1, Sakura = 2 };

inline constexpr int CONTINENT_COUNT = 3;
inline constexpr int MINES_PER_CONTINENT = 5;

// Every continent in index order: `for (ContinentType c : CONTINENTS)`.
inline constexpr std::array<ContinentType, CONTINENT_COUNT> CONTINENTS{
    ContinentType::Grass, ContinentType::Sand, ContinentType::Sakura};

constexpr std::size_t Index(ContinentType continent) {
    return static_cast<std::size_t>(continent);
}

// Whether a continent number (as mines and callers carry it) names a continent.
constexpr bool IsContinent(int continent) {
    return continent >= 0 && continent < CONTINENT_COUNT;
}

// A continent number as a continent; any other value reads Grass (the rule of
// every per-continent getter; setters ignore such values instead).
constexpr ContinentType ContinentOrGrass(int continent) {
    return IsContinent(continent) ? static_cast<ContinentType>(continent) : ContinentType::Grass;
}

// One T per mine: by continent number, then mine index (the naming tables).
template <class T>
using PerMine = std::array<std::array<T, MINES_PER_CONTINENT>, CONTINENT_COUNT>;

// One T per continent, indexed by `ContinentType`; iterates in index order.
template <class T>
struct ContinentArray {
    std::array<T, CONTINENT_COUNT> items{};

    constexpr T& operator[](ContinentType continent) { return items[Index(continent)]; }
    constexpr const T& operator[](ContinentType continent) const { return items[Index(continent)]; }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    static constexpr std::size_t size() { return CONTINENT_COUNT; }

    friend bool operator==(const ContinentArray&, const ContinentArray&) = default;
};

}  // namespace dv
