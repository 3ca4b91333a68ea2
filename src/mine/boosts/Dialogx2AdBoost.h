#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Ticks.h"
#include "shell/BaseDialog.h"

namespace dv {

class AdButtonController;
class Image;
class RichTextLabel;

// Offers an advert that lengthens the current mine's income boost, and shows how much of the longest
// boost is left: one bar for now, a lighter one for what one more advert would make it.
class Dialogx2AdBoost : public BaseDialog {
public:
    static void Describe(PropertyTable<Dialogx2AdBoost>& t);

    Handle<RichTextLabel> TitleText;
    Handle<AdButtonController> ButtonWatchAd;
    Handle<Image> ImageFillBar;
    Handle<Image> ImageFillBarAlpha;
    Handle<RichTextLabel> TextRemainTime;
    Handle<RichTextLabel> MineTypeIcon;
    Handle<RichTextLabel> TextContent;

    // The current mine's saved end of its advert boost; 0 = none.
    static Ticks MineBoostx2EndTime();

    void OnShow() override;

protected:
    void Awake() override;
    void Update() override;
    // The countdown and its bars are only shown: a frame that is drawn runs the
    // pass, a run no one watches owes it none.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }
    void OnLanguageChanged() override;

private:
    void ShowContent();
    void ResetView();
    // The advert was watched: the boost of the mine the dialog was shown for grows, even when the answer
    // comes after the dialog was closed or the player moved to another mine.
    void OnAdvertWatched(int mineOrder);
};

}  // namespace dv
