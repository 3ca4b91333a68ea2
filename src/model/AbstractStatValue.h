#pragma once

namespace dv {

// The answer of every offset operation for a level beyond the station's maximum.
inline constexpr int BeyondMaxLevel = -1;

// One levelled number of a station: a rate, a count or a price, asked at the
// current level, some levels ahead or at the maximum, with or without the bonus
// of an active manager skill. Stats hold no state of their own: every read
// recomputes from the station's level, container and skill factors, so nothing
// has to be invalidated when any of them changes.
template <typename T>
class AbstractStatValue {
public:
    virtual ~AbstractStatValue() = default;

    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual T Value() const = 0;
    virtual T NextValue() const { return ValueAtNextLevel(1); }
    virtual T MaxValue() const { return ValueAtNextLevel(MaxLevel() - Level()); }
    virtual T ValueWithoutBonus() const = 0;
    virtual bool IsMaxValue() const { return Level() == MaxLevel(); }
    virtual bool HasBonusValue() const = 0;
    virtual T BonusValue() const = 0;
    virtual T NextBonusValue() const = 0;
    virtual T ValueAtNextLevel(int levelOffset) const = 0;
    virtual T BonusValueAtNextLevel(int levelOffset) const = 0;

protected:
    // Offsets that leave the table, past Max or below level 1, answer −1 before
    // any row is read.
    bool IsOutside(int levelOffset) const {
        const int level = Level() + levelOffset;
        return level > MaxLevel() || level < 1;
    }
};

// Which reading of its inputs a derived stat combines: the three ways a
// reader asks a stat for a number.
struct StatQuery {
    enum class Kind { Value, WithoutBonus, AtNextLevel };
    Kind kind = Kind::Value;
    int levelOffset = 0;

    static StatQuery Current() { return {Kind::Value, 0}; }
    static StatQuery WithoutBonus() { return {Kind::WithoutBonus, 0}; }
    static StatQuery AtNextLevel(int levelOffset) { return {Kind::AtNextLevel, levelOffset}; }

    // Levels ahead of the current one that this reading looks at.
    int Offset() const { return kind == Kind::AtNextLevel ? levelOffset : 0; }

    template <typename T>
    T Read(const AbstractStatValue<T>& stat) const {
        switch (kind) {
            case Kind::WithoutBonus:
                return stat.ValueWithoutBonus();
            case Kind::AtNextLevel:
                return stat.ValueAtNextLevel(levelOffset);
            case Kind::Value:
                break;
        }
        return stat.Value();
    }
};

}  // namespace dv
