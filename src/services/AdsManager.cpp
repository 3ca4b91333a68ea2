/*
 * Passes advert, permission and login calls on to a bridge and hands out the reward when the
 * bridge answers. ShowAd stores the callback with its owner, the bridge posts to answers_, and
 * Update takes the messages and lets OnJavaBack run the callback.
 */
#include "services/AdsManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "services/DesktopAdsBridge.h"

namespace dv {

// The shared slot outlives the object and reads null once the object is gone, so the check never
// touches a dead owner.
struct AdsManager::Pending {
    std::shared_ptr<Object*> owner;  // null: the process's own, never gone
    std::function<void()> callback;
    bool OwnerAlive() const { return !owner || *owner; }
};

// Defined here because Pending is only declared in the header, and unique_ptr needs the whole type
// to delete it.
AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

AdsBridge& AdsManager::getBridge() {
    if (!bridge_)
        bridge_ = std::make_unique<DesktopAdsBridge>(GetWorld(), answers_, DesktopAdsModeFromEnvironment());
    return *bridge_;
}

void AdsManager::SetBridge(std::unique_ptr<AdsBridge> bridge) {
    bridge_ = std::move(bridge);
}

void AdsManager::requestPermission() {
    getBridge().requestPermission();
}

void AdsManager::SendUserAgree() {
    getBridge().sendAgreed();
}

void AdsManager::ShowAd(const Object* owner, std::function<void()> callback, std::string_view adID) {
    adCallBack_ = std::make_unique<Pending>(Pending{owner ? owner->Slot() : nullptr, std::move(callback)});
    getBridge().showRewardedVideo(adID);
}

void AdsManager::AddIDUser(std::string_view idUser) {
    getBridge().onLoginSuccess(idUser);
}

void AdsManager::ShowInsertVideo() {
    getBridge().OnInsertScreen();
}

std::string AdsManager::GetChannel() {
    return getBridge().getChannel();
}

bool AdsManager::HasPendingAd() const {
    return adCallBack_ && adCallBack_->OwnerAlive();
}

void AdsManager::OnJavaBack(const std::string& /*data*/) {
    // Taken before the call: a reward that asks for another advert must not have it cleared.
    std::unique_ptr<Pending> pending = std::move(adCallBack_);
    if (!pending) return;
    if (!pending->OwnerAlive()) {
        log::Info("ads: an advert answer came after its owner was gone; dropped");
        return;
    }
    if (pending->callback) pending->callback();
}

void AdsManager::Update() {
    // Take empties the queue before the first callback runs, so a message posted by a callback
    // waits for the next Update.
    for (const std::string& message : answers_->Take()) OnJavaBack(message);
}

double AdsManager::NextFrameNeeded(double now) {
    return answers_->Empty() ? kNoFrameNeeded : now;
}

DV_REGISTER_COMPONENT(AdsManager);

}  // namespace dv
