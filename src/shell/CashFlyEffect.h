#pragma once

#include "data/CoinType.h"
#include "data/ItemType.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Property.h"
#include "shell/BaseController.h"

namespace dv {

class GameObject;

// Coins flying from where a reward appeared to the icon of the currency that
// received it. The central game object owns one, and every reward pop-up its
// own. The coins are built from `coinItem` under the object tagged "effect",
// scatter, then home in on the target one after another and vanish on it;
// they are removed together once the last has landed.
class CashFlyEffect : public BaseController {
public:
    static void Describe(PropertyTable<CashFlyEffect>& t);

    static constexpr int kDefaultNumItem = 30;

    // `numberItem` 0 means the default number. Answers how many coins were
    // launched: none without an effect layer or a target icon in the scene.
    int StartEff(CoinType coinType, GameObject* beginPos, ItemType type, int numberItem);
    int StartEff(GameObject* beginPos, ItemType type) {
        return StartEff(CurrentCoinType(), beginPos, type, 0);
    }

    GameObject* Target() const { return endPos_.Get(); }

private:
    void ChooseTarget(CoinType& coinType, ItemType type);
    GameObject& LaunchCoin(GameObject& effectParent, CoinType coinType, Vector3 start, int index);

    ResourcePath coinItem_;
    int numItem_ = kDefaultNumItem;
    Handle<GameObject> endPos_;
};

}  // namespace dv
