/*
 * Maps a worker card to the skin and animations drawn for it, and keeps a worker dressed in its
 * station's active card. Each lookup first folds its index through InRange, so callers may pass a
 * raw card identifier.
 */
#include "mine/characters/WorkerLooks.h"

#include "data/DataManager.h"
#include "data/names/Animation.h"
#include "shell/GameController.h"

namespace dv::WorkerLooks {

namespace {
constexpr int kSkins = static_cast<int>(ANIMATION::WORKER_SKIN.size());
int InRange(int k) {
    // The remainder keeps the sign of k in C++, so a second step is needed: with 10 skins, -3
    // gives -3, then 7.
    return ((k % kSkins) + kSkins) % kSkins;
}
}  // namespace

int SkinIndex(int cardId) {
    return InRange(cardId);
}

std::string_view Skin(int k) {
    return ANIMATION::WORKER_SKIN[static_cast<size_t>(InRange(k))];
}

std::string_view DigAnimation(int k) {
    k = InRange(k);
    if (k < 4) return ANIMATION::SMASH;
    if (k < 7) return ANIMATION::DIG;
    return ANIMATION::DRILL;
}

TransporterPair TransporterAnimations(int k) {
    k = InRange(k);
    if (k <= 3) return {ANIMATION::IDLE, ANIMATION::WALK};
    if (k <= 6) return {ANIMATION::IDLE_RARE, ANIMATION::WALK_RARE};
    if (k <= 8) return {ANIMATION::IDLE_EPIC, ANIMATION::WALK_EPIC};
    return {ANIMATION::IDLE_LEGENDARY, ANIMATION::WALK_LEGENDARY};
}

int ActiveCard(ManagerArea area) {
    return DataManager::Exists() ? DataManager::Instance().SavegameData().CurrentActiveWorkerCard(area) : 0;
}

void WearActiveCard(const Object& owner, ManagerArea area, std::function<void(int card)> apply) {
    // Applied once directly, as the callback only reports later changes; it reads the active card
    // afresh each time.
    apply(ActiveCard(area));
    if (GameController* game = GameController::Instance())
        game->OnMineWorkshopChangeCallback.Add(&owner, [area, apply] { apply(ActiveCard(area)); });
}

}  // namespace dv::WorkerLooks
