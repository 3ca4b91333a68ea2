#pragma once

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Drawable.h"
#include "engine/Property.h"
#include "engine/Vector.h"

namespace dv {

// Where a group puts its children when they do not fill it.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Lines up the active children that have a RectTransform in sibling order,
// top to bottom (vertical) or left to right (horizontal), inside the padding
// and with `spacing` between them. Each child keeps its own size unless the
// group forces it to expand: across the line a forced child fills the group's
// inner width (or height); along the line forced children share the room left
// over equally. The group owns its children's anchors and positions: it pins
// each to its top-left corner on every layout pass.
class LayoutGroup : public Behaviour {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding GetPadding() const { return {paddingLeft_, paddingRight_, paddingTop_, paddingBottom_}; }
    void SetPadding(Padding p) {
        paddingLeft_ = p.left, paddingRight_ = p.right, paddingTop_ = p.top, paddingBottom_ = p.bottom;
    }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    ChildAlignment Alignment() const { return alignment_; }
    void SetAlignment(ChildAlignment a) { alignment_ = a; }
    void SetForceExpand(bool width, bool height) { expandWidth_ = width, expandHeight_ = height; }

    // Places the children inside the group's box (in its local units).
    void Arrange(const LocalRect& box) const;
    // The size that holds every child at its own size, padding included.
    Vector2 PreferredSize() const;

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

    template <class T>
    static void DescribeCommon(PropertyTable<T>& t) {
        t.Add("paddingLeft", static_cast<float T::*>(&T::paddingLeft_))
            .Add("paddingRight", static_cast<float T::*>(&T::paddingRight_))
            .Add("paddingTop", static_cast<float T::*>(&T::paddingTop_))
            .Add("paddingBottom", static_cast<float T::*>(&T::paddingBottom_))
            .Add("spacing", static_cast<float T::*>(&T::spacing_))
            .Add("childAlignment", static_cast<ChildAlignment T::*>(&T::alignment_))
            .Add("childForceExpandWidth", static_cast<bool T::*>(&T::expandWidth_))
            .Add("childForceExpandHeight", static_cast<bool T::*>(&T::expandHeight_));
    }
    float paddingLeft_ = 0, paddingRight_ = 0, paddingTop_ = 0, paddingBottom_ = 0;
    float spacing_ = 0;
    ChildAlignment alignment_ = ChildAlignment::UpperLeft;
    bool expandWidth_ = false;
    bool expandHeight_ = false;

private:
    bool vertical_;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
    static void Describe(PropertyTable<VerticalLayoutGroup>& t) { DescribeCommon(t); }
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
    static void Describe(PropertyTable<HorizontalLayoutGroup>& t) { DescribeCommon(t); }
};

}  // namespace dv

DV_ENUM_NAMES(dv::ChildAlignment, {"UpperLeft", dv::ChildAlignment::UpperLeft},
              {"UpperCenter", dv::ChildAlignment::UpperCenter},
              {"UpperRight", dv::ChildAlignment::UpperRight}, {"MiddleLeft", dv::ChildAlignment::MiddleLeft},
              {"MiddleCenter", dv::ChildAlignment::MiddleCenter},
              {"MiddleRight", dv::ChildAlignment::MiddleRight}, {"LowerLeft", dv::ChildAlignment::LowerLeft},
              {"LowerCenter", dv::ChildAlignment::LowerCenter},
              {"LowerRight", dv::ChildAlignment::LowerRight});
