/*
 * Fills and moves the panel that describes the selected node. SetData reads everything from the
 * tree and only writes the widgets; opening and closing are separate calls, so the panel can be
 * refreshed while it stands open. Both slides go through MoveTo, which replaces the running tween,
 * and the panel's active flag doubles as its open state. Awake must have measured the panel before
 * any slide, since both end positions derive from what it stores.
 */
#include "progression/lab/SkillPointDetail.h"

#include <string>

#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/lab/SkillNodeText.h"
#include "progression/lab/SkillPoint.h"
#include "progression/lab/SkillTree.h"

namespace dv {

void SkillPointDetail::Describe(PropertyTable<SkillPointDetail>& t) {
    using D = SkillPointDetail;
    t.Add("Icon", &D::Icon)
        .Add("Badge", &D::Badge)
        .Add("Level", &D::Level)
        .Add("Description", &D::Description)
        .Add("ButtonUpgrade", &D::ButtonUpgrade)
        .Add("ButtonCaption", &D::ButtonCaption);
}

DV_REGISTER_COMPONENT(SkillPointDetail);

// The resting height is read before the panel is moved; the other way round, the closed position
// would be taken for the open one. With a rest of 0 and a height of 400 the panel waits at -400.
void SkillPointDetail::Awake() {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    height_ = rect ? rect->Size().y : 0;
    // The template places the panel where it rests open; closed, it waits its height lower, off the screen.
    restY_ = rect ? rect->AnchoredPosition().y : 0;
    if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, restY_ - height_});
    GetGameObject().SetActive(false);
}

bool SkillPointDetail::IsOpen() const {
    return GetGameObject().ActiveSelf();
}

void SkillPointDetail::SetData(const SkillTree& tree, int id, bool laboratoryUnlocked) {
    const DataTables::SkillRow* row = tree.Find(id);
    // An unknown id leaves the panel showing what it showed before.
    if (!row) return;
    const SkillIcon look = SkillIconOf(row->EffectId);
    if (Icon) Icon->SetSprite(look.glyph);
    if (Badge) {
        Badge->GetGameObject().SetActive(*look.badge != '\0');
        Badge->SetSprite(look.badge);
    }
    const int level = tree.Level(id);
    if (Level) {
        Level->GetGameObject().SetActive(level >= 1);
        Level->SetText(std::string(dv::Text(DATA_TEXT::WORKSHOP::LEVEL)) + std::to_string(level));
    }
    if (Description) Description->SetText(SkillDetailTextWithNext(tree, id));

    const bool offered = tree.CanUpgrade(laboratoryUnlocked, id);
    if (ButtonUpgrade) ButtonUpgrade->GetGameObject().SetActive(offered);
    if (!offered || !ButtonCaption) return;
    // CanUpgrade holds only if NextCost has a value, so this dereference relies on the return
    // above.
    const int cost = *tree.NextCost(id);
    // Too few points do not hide the button: it stays visible with its price, gets the extra
    // caption text and cannot be pressed.
    const bool enough = CheckEnoughSkillPoint(cost, row->SkillPathID);
    std::string caption(
        dv::Text(tree.IsBought(id) ? DATA_TEXT::DIALOG_UPGRADE_TEXT : DATA_TEXT::LABORATORY::UNLOCK));
    if (!enough) caption += std::string(dv::Text(DATA_TEXT::LABORATORY::CANNOT_PAY));
    caption +=
        "\n" + std::to_string(cost) + " " +
        std::string(DATA_RESOURCES::TEXT_SPRITE::SKILL_POINT.at(static_cast<std::size_t>(row->SkillPathID)));
    ButtonCaption->SetText(caption);
    ButtonUpgrade->SetInteractable(enough);
}

void SkillPointDetail::SlideIn() {
    GetGameObject().SetActive(true);
    MoveTo(restY_, false);
}

// IsOpen stays true during the way down, as the object is switched off only when the slide
// completes.
void SkillPointDetail::SlideOut() {
    if (IsOpen()) MoveTo(restY_ - height_, true);
}

// The getter reads the current height, so a slide reversed halfway continues from where the panel
// is. The previous tween is killed first, or two of them would write the same position.
void SkillPointDetail::MoveTo(float y, bool hideAtEnd) {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) return;
    slide_.Kill(false);
    Handle<RectTransform> moved(rect);
    slide_ = Scheduler::Of(GetWorld())
                 .To<float>(
                     this, [moved] { return moved ? moved->AnchoredPosition().y : 0.f; },
                     [moved](const float& at) {
                         if (moved) moved->SetAnchoredPosition({moved->AnchoredPosition().x, at});
                     },
                     y, kSlideSeconds);
    if (hideAtEnd) slide_.OnComplete(this, [this] { GetGameObject().SetActive(false); });
}

}  // namespace dv
