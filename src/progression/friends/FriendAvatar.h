#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "services/WebClient.h"

namespace dv {

// A friend's picture on a row or beside a shaft: the object's Image (UI) or
// SpriteRenderer (world) shows its template's placeholder until the picture
// at the friend's address has been downloaded and decoded, and keeps showing
// it when that fails. A sprite takes the placeholder's width whatever the
// picture's size. A download still under way when the object goes is dropped.
class FriendAvatar : public Behaviour {
public:
    static void Describe(PropertyTable<FriendAvatar>&) {}

    void Show(const std::string& url);
    // The downloaded picture shown; empty while the placeholder is.
    const std::string& Picture() const { return picture_; }

protected:
    void Awake() override;
    void OnDestroy() override { Cancel(); }

private:
    void Apply(const std::string& picture);
    void Cancel();

    std::string placeholder_;
    float placeholderWidth_ = 0;
    std::string picture_;
    WebClient::RequestId request_ = 0;
};

}  // namespace dv
