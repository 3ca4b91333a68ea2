/*
 * Shows a full-screen card with a running time bar in place of an advert, and posts an answer once
 * the player closes it. Open makes a canvas of its own and lets Build fill it; from then on Update
 * calls ShowTime, which works out the time left from openedAt_ and reveals the close button when
 * none remains. Close then posts to the queue given at the start and destroys root_. Once
 * closeShown_ is set, both the redrawing and the request for frames end.
 */
#include "services/AdvertBreak.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Drawable.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBox.h"

namespace dv {

namespace {

// Opaque, as a phone's advert is: the dialog that asked for it must not read through, its buttons least.
constexpr Color kShade{0.06f, 0.04f, 0.03f, 1.0f};
constexpr Color kInk = Color::FromBytes(0x3A, 0x2A, 0x1E);
constexpr Color kGold = Color::FromBytes(0xF2, 0xC1, 0x4E);
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kOutline = Color::FromBytes(0x2B, 0x1D, 0x14);

Image* Picture(GameObject& o, const char* sprite, Image::Type type, Color color = kWhite) {
    auto* image = o.AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(type);
    image->SetColor(color);
    return image;
}

RichTextLabel* Label(GameObject& o, float size, Color color, Vector2 box) {
    auto* label = o.AddComponent<RichTextLabel>();
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetSize(box);
    label->SetAlignment(TextAlign::Center);
    label->SetVerticalAlignment(VerticalAlign::Middle);
    label->SetWrap(true);
    return label;
}

// The picture of each card, in the order of the cards' texts.
constexpr const char* kCardArt[] = {
    "Images/UI/AdvertBreak/managers",    "Images/UI/AdvertBreak/rocks",      "Images/UI/AdvertBreak/boosts",
    "Images/UI/AdvertBreak/expeditions", "Images/UI/AdvertBreak/continents",
};
// Build picks text and picture with one index bounded by the number of texts, so a shorter picture
// list would be read past its end.
static_assert(std::size(kCardArt) == std::size(DATA_TEXT::ADS::BREAK_CARDS));

void RaiseAboveEverything(GameObject& object) {
    for (Drawable* drawable : object.GetComponentsInChildren<Drawable>(true))
        drawable->SetSortingOrder(AdvertBreak::kSortingOrder);
}

}  // namespace

AdvertBreak* AdvertBreak::Open(World& world, AdsAnswerQueuePtr answers, int card) {
    GameObject* canvas = world.CreateObject("AdvertBreak");
    canvas->AddComponent<Canvas>();
    world.DontDestroyOnLoad(canvas);
    AdvertBreak* shown = Build(*canvas, std::move(answers), card);
    // Build leaves root_ at the view; here the canvas was made for this break alone, so closing
    // must take it along.
    shown->root_ = canvas;
    return shown;
}

AdvertBreak* AdvertBreak::Build(GameObject& canvas, AdsAnswerQueuePtr answers, int card) {
    const auto& cards = DATA_TEXT::ADS::BREAK_CARDS;
    // Wraps round, so a running count will do as a card: with five cards, 7 gives index 2, the
    // boosts picture.
    const size_t index = static_cast<size_t>(card) % std::size(cards);
    const auto& shown = cards[index];

    GameObject* view = CreateUiBox(canvas, "Break", {540, 960}, {1080, 1920});
    Picture(*view, "Images/UI/Blank", Image::Type::Simple, kShade);
    auto* self = view->AddComponent<AdvertBreak>();
    self->answers_ = std::move(answers);
    self->root_ = view;

    GameObject* header = CreateUiBox(*view, "Header", {540, 1640}, {1000, 90});
    RichTextLabel* headerText = Label(*header, 52, kGold, {1000, 90});
    headerText->SetTextKey(DATA_TEXT::ADS::BREAK_HEADER);
    headerText->SetBold(true);

    GameObject* panel = CreateUiBox(*view, "Card", {540, 1030}, {940, 980});
    Picture(*panel, "Images/UI/Panel", Image::Type::Sliced);
    GameObject* title = CreateUiBox(*panel, "Title", {470, 850}, {860, 120});
    RichTextLabel* titleText = Label(*title, 72, kInk, {860, 120});
    titleText->SetTextKey(shown.title);
    titleText->SetBold(true);
    GameObject* art = CreateUiBox(*panel, "Art", {470, 520}, {420, 420});
    Picture(*art, kCardArt[index], Image::Type::Simple)->SetPreserveAspect(true);
    GameObject* line = CreateUiBox(*panel, "Line", {470, 190}, {820, 220});
    Label(*line, 44, kInk, {820, 220})->SetTextKey(shown.line);

    GameObject* back = CreateUiBox(*view, "TimeBar", {540, 400}, {760, 56});
    Picture(*back, "Images/UI/ProgressBack", Image::Type::Sliced);
    // Positions count from the parent's corner: 380, 28 is the middle of the 760 by 56 bar, which
    // leaves a rim of 20 at the ends and 12 along the sides.
    GameObject* fill = CreateUiBox(*back, "Fill", {380, 28}, {720, 32});
    self->bar_ = Picture(*fill, "Images/UI/ProgressFill", Image::Type::Filled);
    GameObject* countdown = CreateUiBox(*view, "Countdown", {540, 310}, {900, 80});
    self->countdown_ = Label(*countdown, 48, kWhite, {900, 80});
    self->countdown_->SetOutline(4, kOutline);

    GameObject* close = CreateUiBox(*view, "ButtonClose", {540, 170}, {420, 140});
    Picture(*close, "Images/UI/ButtonGreen", Image::Type::Sliced);
    GameObject* caption = CreateUiBox(*close, "Label", {210, 75}, {400, 120});
    RichTextLabel* closeText = Label(*caption, 56, kWhite, {400, 120});
    closeText->SetTextKey(DATA_TEXT::ADS::BREAK_CLOSE);
    closeText->SetOutline(4, kOutline);
    self->close_ = close->AddComponent<Button>();
    self->close_->AddListener(self, [self] { self->Close(); });
    close->SetActive(false);

    // Done once the tree is complete: the pass reaches only drawables that exist by now.
    RaiseAboveEverything(*view);
    // Fills in the bar and the countdown at once instead of leaving them unset until the first
    // Update.
    self->ShowTime();
    return self;
}

double AdvertBreak::NextFrameNeeded(double now) {
    // Asks for the frame in which the time runs out, not for those in between; max keeps the
    // answer from lying in the past.
    return closeShown_ ? kNoFrameNeeded : std::max(now, openedAt_ + kSeconds);
}

double AdvertBreak::Now() const {
    const Scheduler* scheduler = Scheduler::Find(GetWorld());
    return scheduler ? scheduler->Now() : 0.0;
}

void AdvertBreak::Awake() {
    openedAt_ = Now();
}

double AdvertBreak::RemainingSeconds() const {
    // Measured from the opening time rather than summed per frame, so skipped frames do not
    // stretch the wait; clamped at 0 for a late frame.
    return std::max(0.0, kSeconds - (Now() - openedAt_));
}

void AdvertBreak::Update() {
    if (!closeShown_) ShowTime();
}

void AdvertBreak::ShowTime() {
    const double remaining = RemainingSeconds();
    if (bar_) bar_->SetFillAmount(static_cast<float>(1 - remaining / kSeconds));
    if (countdown_) {
        // Rounded up, so 2.3 seconds left shows 3, and the last second shows 1 until the ready
        // text replaces it at 0.
        countdown_->SetText(remaining <= 0 ? std::string(Text(DATA_TEXT::ADS::BREAK_READY))
                                           : FormatText(DATA_TEXT::ADS::BREAK_COUNTDOWN,
                                                        static_cast<int>(std::ceil(remaining))));
    }
    closeShown_ = remaining <= 0;
    if (close_) close_->GetGameObject().SetActive(closeShown_);
}

void AdvertBreak::Close() {
    if (!CanClose()) return;
    // AdsManager does not read the text; the arrival of a message is the whole answer.
    if (answers_) answers_->Post("watched");
    // Letting go of the queue keeps a second call from posting a second answer.
    answers_.reset();
    if (root_) GetWorld().Destroy(root_.Get());
}

DV_REGISTER_COMPONENT(AdvertBreak);

}  // namespace dv
