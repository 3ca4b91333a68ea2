#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/AdsBridge.h"
#include "shell/BaseController.h"

namespace dv {

class Object;

// The game's one gateway to the advert bridge, a component of the central game object. At most one
// advert is pending in the whole game: a new request replaces an unanswered one, whose reward is then
// never granted. The pending reward is bound to the object that asked (a button, a dialog, a mine's
// lock): an answer that comes after that object is gone is dropped.
class AdsManager : public BaseController {
public:
    AdsManager();
    ~AdsManager() override;

    // The bridge, made on first use: the desktop's own unless one was installed.
    AdsBridge& getBridge();
    // Replaces the bridge (tests, or the phone's at start-up).
    void SetBridge(std::unique_ptr<AdsBridge> bridge);
    // Where bridges post their answers; the same queue for the process's lifetime of this manager.
    const AdsAnswerQueuePtr& Answers() const { return answers_; }

    void requestPermission();
    void SendUserAgree();
    static bool IsReady() { return true; }
    void ShowAd(const Object* owner, std::function<void()> callback, std::string_view adID);
    void AddIDUser(std::string_view idUser);
    void ShowInsertVideo();
    std::string GetChannel();

    // The bridge's answer: the advert was watched to the end. The text is not read.
    void OnJavaBack(const std::string& data);
    bool HasPendingAd() const;

protected:
    void Update() override;
    double NextFrameNeeded(double now) override;

private:
    struct Pending;
    AdsAnswerQueuePtr answers_ = std::make_shared<AdsAnswerQueue>();
    std::unique_ptr<AdsBridge> bridge_;
    std::unique_ptr<Pending> adCallBack_;
};

}  // namespace dv
