/*
 * Builds a strip of developer controls whenever the mine's menu runs its extensions and the tools
 * switch is on. A submitted amount goes from the field's listener through the parser to the cash
 * or super-cash balance, and a refused one only recolours its box. The advert button, built on a
 * switch of its own, moves the recording to its next level and then rewrites its caption from it.
 * The controls are reached through handles, which are tested before use when the button is
 * pressed.
 */
#include "devtools/DeveloperStrip.h"

#include "devtools/AdvertDressing.h"
#include "devtools/DeveloperAmount.h"
#include "engine/ComponentRegistry.h"
#include "engine/Drawable.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBox.h"
#include "mine/stations/CorridorLevelController.h"
#include "mine/managers/CorridorManagerController.h"
#include "mine/MineController.h"
#include "services/GameServices.h"

namespace dv {
namespace {

constexpr Color kInk = Color::FromBytes(0x3A, 0x2A, 0x1E);
constexpr Color kHint = Color::FromBytes(0x9A, 0x9A, 0x9A);
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kOutline = Color::FromBytes(0x2B, 0x1D, 0x14);
// A refused amount turns its box red until the text is edited.
constexpr Color kRefused = Color::FromBytes(0xF0, 0x7A, 0x6E);
// Narrow enough to pass left of the prestige badge, short enough to end above the elevator's badge.
constexpr float kX = 105.f;
// Rows are 68 high, so a pitch of 76 leaves a gap of 8; the three rows sit at 1680, 1604 and 1528.
constexpr float kPitch = 76.f;
constexpr Vector2 kRow{190, 68};
// Over the menu's bar and buttons, which never reach this far down.
constexpr int kSortingOrder = 110;

Image* Picture(GameObject& o, const char* sprite) {
    auto* image = o.AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    return image;
}

RichTextLabel* Text(GameObject& o, const char* text, Color color, Vector2 box) {
    auto* label = o.AddComponent<RichTextLabel>();
    label->SetText(text);
    label->SetFontSize(30);
    label->SetColor(color);
    label->SetSize(box);
    label->SetAlignment(TextAlign::Left);
    label->SetVerticalAlignment(VerticalAlign::Middle);
    return label;
}

std::string AdvertCaption(int level) {
    return "广告 Lv " + std::to_string(level);
}

}  // namespace

DeveloperStrip& DeveloperStrip::AddTo(GameObject& menu, MineController& mine) {
    GameObject* strip = CreateUiBox(menu, "DeveloperStrip", {0, 0}, {0, 0});
    // Anchored to opposite corners, the strip stretches with the menu in spite of its zero size.
    strip->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    auto* self = strip->AddComponent<DeveloperStrip>();
    self->mine_ = &mine;
    self->cash_ = &self->AddField(*strip, "TextTestAddCash", "+现金", kTop, Currency::Cash);
    self->superCash_ =
        &self->AddField(*strip, "TextTestAddSuperCash", "+超级现金", kTop - kPitch, Currency::SuperCash);

    // Read once, while the strip is built. When it is off, the button and label handles stay null
    // and the mine is not dressed.
    if (GameServices::Developer().videoAd) {
        GameObject* button = CreateUiBox(*strip, "ButtonTestAd", {kX, kTop - 2 * kPitch}, kRow);
        Picture(*button, "Images/UI/ButtonGold");
        GameObject* caption = CreateUiBox(*button, "Label", {kRow.x / 2, kRow.y / 2}, {kRow.x - 20, kRow.y});
        self->advertLabel_ = Text(*caption, "", kWhite, {kRow.x - 20, kRow.y});
        self->advertLabel_->SetAlignment(TextAlign::Center);
        self->advertLabel_->SetOutline(3, kOutline);
        self->advertLabel_->SetText(AdvertCaption(self->recording_.Level()));
        self->advert_ = button->AddComponent<Button>();
        self->advert_->AddListener(self, [self] { self->PressAdvert(); });
        AdvertDressing::AddTo(mine.Column());
    }
    // Has to come after the fields and the button are built, because it reaches only the drawables
    // that exist by now.
    for (Drawable* drawable : strip->GetComponentsInChildren<Drawable>(true))
        drawable->SetSortingOrder(kSortingOrder);
    return *self;
}

InputField& DeveloperStrip::AddField(GameObject& strip, const char* name, const char* hint, float y,
                                     Currency currency) {
    GameObject* box = CreateUiBox(strip, name, {kX, y}, kRow);
    Picture(*box, "Images/UI/InputBox");
    // Leaves a margin inside the box picture: 190 x 68 becomes 162 x 56 for both the hint and the
    // typed text.
    const Vector2 inner{kRow.x - 28, kRow.y - 12};
    GameObject* placeholder = CreateUiBox(*box, "Placeholder", {kRow.x / 2, kRow.y / 2}, inner);
    Text(*placeholder, hint, kHint, inner);
    GameObject* text = CreateUiBox(*box, "Text", {kRow.x / 2, kRow.y / 2}, inner);
    auto* field = box->AddComponent<InputField>();
    field->SetTextComponent(Text(*text, "", kInk, inner));
    field->SetPlaceholder(placeholder);
    // One handler serves both fields; the captured field and currency tell it which box to mark or
    // empty and which balance to raise.
    field->AddSubmitListener(
        this, [this, field, currency](const std::string& typed) { Submit(*field, currency, typed); });
    // Any edit takes the refusal mark away, before the new text has been parsed.
    field->AddChangedListener(this, [box](const std::string&) {
        if (auto* image = box->GetComponent<Image>()) image->SetColor(kWhite);
    });
    return *field;
}

// The box colour is the only record of a refusal, so painting the box in another colour also
// clears that state.
bool DeveloperStrip::ShowsRefused(const InputField& field) {
    const auto* image = field.GetGameObject().GetComponent<Image>();
    return image && image->GetColor() == kRefused;
}

void DeveloperStrip::Submit(InputField& field, Currency currency, const std::string& text) {
    const std::optional<double> amount = ParseDeveloperAmount(text);
    // Returning here keeps the typed text in place for correction. Empty text does not parse
    // either, so it is marked in the same way.
    if (!amount) {
        if (auto* image = field.GetGameObject().GetComponent<Image>()) image->SetColor(kRefused);
        return;
    }
    if (currency == Currency::Cash)
        AddCash(*amount);
    else
        AddSuperCash(*amount);
    // Emptied only once the amount has been added, so submitting again does not add it twice.
    field.SetText("");
}

void DeveloperStrip::PressAdvert() {
    MineController* mine = mine_.Get();
    CorridorLevelController* shaft = mine ? mine->Column().Shaft(1) : nullptr;
    // Without a first shaft nothing advances, so the level index and the caption stay in step.
    if (!shaft) return;
    recording_.Advance(*shaft,
                       shaft->GetGameObject().GetComponentInChildren<CorridorManagerController>(true));
    // Written after the advance, since Level() reads the index it moved: the first press changes
    // the caption from level 1 to 100.
    if (RichTextLabel* label = advertLabel_.Get()) label->SetText(AdvertCaption(recording_.Level()));
}

DV_REGISTER_COMPONENT(DeveloperStrip);

namespace {

// Initialising this constant registers the extension during static initialisation; its value is of
// no use. The tools switch is read inside the extension, each time it is called, and not at
// registration.
[[maybe_unused]] const bool g_stripAttached = [] {
    MineController::AddMenuExtension([](GameObject& menu, MineController& mine) {
        if (GameServices::Developer().tools) DeveloperStrip::AddTo(menu, mine);
    });
    return true;
}();

}  // namespace

}  // namespace dv
