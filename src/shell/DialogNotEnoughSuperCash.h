#pragma once

#include <string>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/TextKey.h"
#include "shell/BaseDialog.h"

namespace dv {

class AdButtonController;
class Button;
class RichTextLabel;

// Opens whenever super cash falls short, and offers super cash for watching an advert.
class DialogNotEnoughSuperCash : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogNotEnoughSuperCash>& t);

    // The super cash one watched advert pays.
    static constexpr double kAdvertSuperCash = 2000;

    Handle<RichTextLabel> TitleText;
    Handle<Button> ButtonWatchAd;

    // Shows with the shortfall title; callers may replace it afterwards.
    void OnShow() override;
    void OnSetTitle(TextKey title);
    // The advert placement the button asks the bridge for.
    void OnSetADID(std::string_view adId);
    const std::string& AdId() const { return adId_; }
    std::string Title() const;
    // The advert was watched: the dialog hides and the super cash is paid, once per advert.
    void CollectWithAdvert();

protected:
    void Awake() override;

private:
    std::string adId_;
    Handle<AdButtonController> advert_;
};

}  // namespace dv
