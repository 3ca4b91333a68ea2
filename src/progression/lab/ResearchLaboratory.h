#pragma once

#include <array>
#include <map>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class CoinController;
class GameObject;
class LabViewport;
class RichTextLabel;
class SkillPoint;
class SkillPointDetail;
class SkillTree;

// The research laboratory: one skill tree per continent, its nodes bought with that continent's
// skill points once the laboratory is unlocked for Grass cash. A tap on a node opens its detail
// panel, whose button buys the next level; the tree can be reset for super cash, which gives back
// every point ever received.
//
// Scene paths, for scripts and the bot: the nodes are "Content/Map/Tree/SkillPoint<id>", the panel's
// button "Content/Detail/ButtonUpgrade", the lock "Content/LockGroup/ButtonUnlock".
class ResearchLaboratory : public BaseDialog {
public:
    static void Describe(PropertyTable<ResearchLaboratory>& t);

    Handle<LabViewport> Map;
    Handle<GameObject> Tree;
    Handle<Button> Tab0;
    Handle<Button> Tab1;
    Handle<Button> Tab2;
    Handle<GameObject> LockGroup;
    Handle<Button> ButtonUnlock;
    Handle<CoinController> UnlockCost;
    Handle<RichTextLabel> SkillPointText;
    Handle<Button> ButtonSkillPoint;
    Handle<Button> ButtonReset;
    Handle<SkillPointDetail> Detail;

    void OnShow() override;
    // The tree of `continent`'s path; one whose continent is not owned and of which the player holds
    // no points stays shut, with a toast.
    void ShowPath(int continent);
    int Path() const { return path_; }
    SkillPoint* Node(int id) const;
    int Selected() const;

    void OnClickUnlock();
    void ShowDetail(int id);
    void HideDetail();
    void UpgradeSkill();
    void OnClickReset();
    void ResetSkill();
    void ReloadSkillData();

protected:
    void Awake() override;
    void OnLanguageChanged() override;

private:
    SkillTree Rules() const;
    bool PathOpen(int continent) const;
    void BuildTree();
    void ShowTexts();

    int path_ = 0;
    int selected_ = -1;
    std::map<int, Handle<SkillPoint>> nodes_;
};

}  // namespace dv
