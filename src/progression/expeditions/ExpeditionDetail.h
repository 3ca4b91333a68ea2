#pragma once

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class ExpeditionComponent;
class GameObject;
class RichTextLabel;

// The offer: one card per offered expedition, each with its start button,
// and the refresh that rolls a new offer once a day.
class ExpeditionDetail : public BaseDialog {
public:
    static void Describe(PropertyTable<ExpeditionDetail>& t);

    Handle<RichTextLabel> TitleText;
    Handle<Button> ButtonRefresh;
    Handle<GameObject> ListContent;

    void OnShow() override;
    void OnClickStart(size_t index);
    // Asks first, through the confirmation dialog; the refresh costs nothing.
    void OnClickRefresh();
    // The cards shown, in offer order.
    std::vector<ExpeditionComponent*> Cards() const;

protected:
    void Awake() override;
    void OnLanguageChanged() override;

private:
    void ShowOffer();

    std::vector<Handle<ExpeditionComponent>> cards_;
};

}  // namespace dv
