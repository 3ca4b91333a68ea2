#pragma once

#include <string_view>

#include "data/CoinType.h"
#include "engine/Handle.h"

namespace dv {

class CoinController;
class GameObject;

// The amount a station holds, on a dark plate: the box's ore, the cabin's
// load, the ore waiting at the elevator head, a transporter's load. Hidden
// while it holds nothing; redrawn only when the amount changes.
class AmountPlate {
public:
    // Plates are drawn at this share of the money plate's size.
    static constexpr float kScale = 0.75f;

    AmountPlate() = default;
    AmountPlate(GameObject& parent, std::string_view name, CoinType coin, float x, float y, int sortingOrder);

    void Show(double amount);
    // A masked plate stays hidden whatever it holds: another plate is drawn where it would be.
    void SetMasked(bool masked);
    void MoveTo(float x, float y);
    // The plate's centre in the world.
    float WorldX() const;
    bool Visible() const;
    CoinController* Label() const;

private:
    Handle<GameObject> plate_;
    Handle<CoinController> label_;
    double shown_ = -1;
    bool masked_ = false;
};

}  // namespace dv
