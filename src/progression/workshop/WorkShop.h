#pragma once

#include <map>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class GameObject;
class RectTransform;
class RichTextLabel;
class WorkerCard;
class WorkerDetail;

// The workshop: three boards of worker cards, one per station, paged side by
// side; a tap on a card slides up its detail panel, where an owned card is
// made its station's active one. The chests held open from here, and more are
// bought in the chest shop.
class WorkShop : public BaseDialog {
public:
    static void Describe(PropertyTable<WorkShop>& t);

    Handle<dv::WorkerDetail> WorkerDetail;
    Handle<Button> buttonNext;
    Handle<Button> buttonBack;
    Handle<RectTransform> Boards;
    Handle<RichTextLabel> ChestCountText;
    Handle<Button> CommonChest;
    Handle<Button> BuyChest;
    Handle<Button> ButtonInfo;
    // Closes the detail panel: the panel's backdrop, over the boards.
    Handle<Button> DetailShade;
    std::vector<Handle<WorkerCard>> Cards;

    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kBoardDelay = 0.2;

    void OnShow() override;
    void UpdateData();
    void ShowDetail(WorkerCard& card);
    void HideDetail();
    void Next();
    void Back();
    void SetBoardPos(bool animate = true);
    void OnChestChange();

    int BoardIndex() const { return index_; }
    WorkerCard* Card(int id) const;
    bool DetailShown() const;

protected:
    void Awake() override;

private:
    float BoardWidth() const;
    float DetailHeight() const;
    void SlideDetail(float y, bool hideAtEnd);

    std::map<int, Handle<WorkerCard>> workerCards_;
    int index_ = 0;
    Tween boardTween_;
    Tween detailTween_;
};

}  // namespace dv
