#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Handle.h"
#include "engine/Tween.h"

namespace dv {

class Object;
class RichTextLabel;

// A money counter that presents what it gains: a rise counts up from the
// amount shown while the counter swells once; a fall (a purchase) shows at
// once, as does the first amount. Tweens only, so it asks for no frames.
class CountUp {
public:
    // A small gain counts up in the shortest time; one that multiplies what
    // was shown (idle cash collected, a big reward) takes the longest, the
    // time its shower of coins takes to land.
    static constexpr double kShortestSeconds = 0.8;
    static constexpr double kLongestSeconds = 2.2;
    static double Seconds(double shown, double amount);
    static constexpr float kSwell = 1.15f;

    using Format = std::function<std::string(double)>;

    // `owner` keeps the tweens (they stop with it); the label shows `format(amount)`.
    CountUp(const Object& owner, Format format) : owner_(&owner), format_(std::move(format)) {}

    void SetLabel(RichTextLabel* label);
    void Show(double amount);
    // What the label shows now, on its way to the last amount given.
    std::optional<double> Shown() const { return shown_; }

private:
    void Write(double amount);

    const Object* owner_;
    Format format_;
    Handle<RichTextLabel> label_;
    std::optional<double> shown_;
    Tween counting_;
    Tween swelling_;
};

}  // namespace dv
