#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;
class Image;
class RichTextLabel;
class SkeletonAnimation;
class WorkerCard;

// The workshop's detail panel for one card: its picture, rarity and level,
// the bonus it gives its station and the income it raises, its parts, and for
// a card the player owns the worker at work in the card's skin and the button
// that makes it its station's active card.
class WorkerDetail : public BaseController {
public:
    static void Describe(PropertyTable<WorkerDetail>& t);

    Handle<Image> WorkerIcon;
    Handle<Image> progress;
    Handle<GameObject> progressBar;
    Handle<GameObject> Lock;
    Handle<RichTextLabel> textCard;
    Handle<Image> cardBkg;
    Handle<Button> buttonActive;
    Handle<GameObject> ActiveMark;
    Handle<RichTextLabel> DescriptionTitle;
    Handle<RichTextLabel> DescriptionText;
    Handle<RichTextLabel> SecondEffectIcon;
    Handle<RichTextLabel> SecondDescriptionText;
    Handle<SkeletonAnimation> CorridorWorker;
    Handle<SkeletonAnimation> ElevatorWorker;
    Handle<SkeletonAnimation> GroundWorker;
    Handle<WorkerCard> CurrentWorkerCard;

    void SetData(WorkerCard& card);
    // Draws the card shown again (after a change of levels or active cards).
    void ResetData();
    void OnClickActive();
    void SetLock(bool isLock);

protected:
    void Awake() override;
    void OnLanguageChanged() override { ResetData(); }

private:
    void ShowWorker(WorkerCard& card);
};

}  // namespace dv
