#pragma once

#include "data/OrderedMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class CoinController;
class DialogManagerItem;
class GameObject;
class MineController;
class RichTextLabel;

// Every bought shaft of the mine on screen with its manager, its output and
// its share of the mine's output, and one button that starts every ready
// shaft manager at once. The list is made on opening from the shafts the
// scene has then and dropped on closing.
class DialogMineOverview : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogMineOverview>& t);

    Handle<RichTextLabel> TitleText;
    Handle<GameObject> ScrollViewContent;
    Handle<Button> ButtonActiveAll;
    Handle<GameObject> ValueGroupController;

    // The grey of "activate" while no listed manager is ready.
    static constexpr Color kIdleButton{0.75f, 0.75f, 0.75f, 1};

    void OnShow() override;
    void OnHide() override;

    // Starts the skill of the manager on the shaft of `tier`.
    void OnClickActive(int tier);
    void OnClickActivateAll();

    const OrderedMap<int, Handle<DialogManagerItem>>& DialogManagerItems() const { return items_; }

protected:
    void Awake() override;
    void Update() override;
    double NextFrameNeeded(double now) override;

private:
    void CreateData();
    void CreateManagerItem(MineController& mine, int tier);
    void ClearItems();
    bool SkillReady(const DialogManagerItem& item) const;
    bool AnySkillReady() const;

    OrderedMap<int, Handle<DialogManagerItem>> items_;
};

}  // namespace dv
