#pragma once

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "shell/BaseDialog.h"

namespace dv {

class AdButtonController;
class Button;
class GameObject;
class RichTextLabel;

// The offer of a permanent doubling of all cash income for one watched
// advert. Once it is taken the dialog says so instead of offering it again.
class DialogIAPContent : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogIAPContent>& t);

    static constexpr int kStars = 10;

    Handle<RichTextLabel> TitleText;
    Handle<RichTextLabel> TextContent;
    Handle<Button> ButtonOffer;
    Handle<GameObject> StarGroup;
    // Shown instead of the offer button once the doubling is owned.
    Handle<GameObject> OwnedGroup;

    void OnShow() override;
    void OnHide() override;
    // The advert was watched: the doubling is recorded and written at once.
    void UnlockWithAdvert();
    static bool Owned();

protected:
    void Awake() override;
    void OnLanguageChanged() override;

private:
    void ShowState();
    void Twinkle();

    Handle<AdButtonController> advert_;
    std::vector<Handle<GameObject>> stars_;
    std::vector<Tween> twinkles_;
};

}  // namespace dv
