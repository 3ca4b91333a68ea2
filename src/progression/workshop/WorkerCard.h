#pragma once

#include <string>

#include "data/ManagerArea.h"
#include "data/TableRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;
class Image;
class RichTextLabel;
struct CollectibleSavegame;

// One worker card as the workshop's boards and the chest dialog show it: the
// rarity's background and mark, the worker's portrait, and for a card the player owns
// its level, the parts towards the next one, its station factor, whether it
// is the active card of its station and its income badge.
class WorkerCard : public BaseController {
public:
    using CardRow = CollectiblesEntity::Param;
    using LevelRow = CollectibleProductionFactorsEntity::Param;

    static void Describe(PropertyTable<WorkerCard>& t);

    int id = 0;
    Handle<Image> cardBkg;
    // The rarity's mark, a shape beside the background's colour.
    Handle<Image> rarityMark;
    Handle<Image> icon;
    Handle<GameObject> focus;
    Handle<RichTextLabel> textLevel;
    Handle<RichTextLabel> textCard;
    Handle<GameObject> goLock;
    Handle<Image> progress;
    // The bar's frame, hidden with the bar.
    Handle<GameObject> progressBar;
    Handle<GameObject> XValue;
    Handle<RichTextLabel> textValue;
    Handle<GameObject> check;
    Handle<RichTextLabel> TextSecondaryEffect;
    Handle<GameObject> levelUP;
    Handle<RichTextLabel> textCount;
    Handle<Button> button;

    // Null for an id the card table does not know.
    const CardRow* CardParam() const;
    const CollectibleSavegame* CardSavegame() const;
    ManagerArea Area() const;
    const LevelRow* CardLevel(int level) const;
    const LevelRow* CurrentCardLevel() const;
    bool IsLock() const;
    bool IsMaxLevel() const;
    // The progress bar's colour, the rarity's.
    Color BarColor() const;
    // The parts text as the card shows it: "MAX", or parts / required.
    std::string PartsText() const;
    float PartsFill() const;
    // The current level's station factor, and the same with its "x".
    std::string FactorText() const;
    std::string ValueText() const;

    void SetId(int cardId, bool showCheck);
    // As the chest dialog shows a card it hands out: no value, no badge, no
    // taps, and "+parts" hidden until the card lands.
    void SetSummonInfo(int cardId, int parts);
    void UpdateData();
    void UpdateWorkerIcon();
    void SetLock(bool isLock);
    void SetFocus(bool on);

private:
    bool showCheck_ = true;
};

}  // namespace dv
