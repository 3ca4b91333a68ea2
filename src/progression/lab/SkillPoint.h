#pragma once

#include <functional>

#include "data/DataTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;
class Image;
class RichTextLabel;

// One node of the laboratory's tree: its icon and badge by what it does, its stars and level, dimmed
// while not bought, ringed while it can be bought, marked while selected, and an arrow bobbing
// over it while it waits to be bought.
class SkillPoint : public BaseController {
public:
    static void Describe(PropertyTable<SkillPoint>& t);
    static constexpr int kMaxStars = 3;

    Handle<Button> button;
    Handle<RichTextLabel> Level;
    Handle<GameObject> LevelPlate;
    Handle<Image> Star0;
    Handle<Image> Star1;
    Handle<Image> Star2;
    Handle<GameObject> arrow;
    Handle<Image> icon;
    Handle<Image> badge;
    Handle<GameObject> blur;
    Handle<GameObject> focus;
    Handle<GameObject> focusButton;

    void Init(const DataTables::SkillRow& row, std::function<void()> onTap);
    int id() const { return row_ ? row_->SkillID : -1; }
    const DataTables::SkillRow* SkillParam() const { return row_; }

    // Bought with `level`, or not (then `buyable` says whether it can be).
    void Show(int level, bool buyable);
    void setLevel(int level);
    void SetSelected(bool selected);

private:
    const DataTables::SkillRow* row_ = nullptr;
};

// The node's pictures by what it does: the glyph and the small badge in its corner (none: "").
struct SkillIcon {
    const char* glyph;
    const char* badge;
};
SkillIcon SkillIconOf(int skillType);

}  // namespace dv
