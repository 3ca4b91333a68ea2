// The gallery's sheets of the UI widgets: every widget in its states, drawn
// with the game's UI art, for review at a glance.
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RichTextLabel.h"
#include "engine/TextInput.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBox.h"
#include "engine/ui/UiLayout.h"

namespace dv {
namespace {

constexpr Color kBackdrop = Color::FromBytes(0x6E, 0x4A, 0x2E);
constexpr Color kTextDark = Color::FromBytes(0x3A, 0x2A, 0x1E);
constexpr Color kOutline = Color::FromBytes(0x2B, 0x1D, 0x14);
constexpr Color kWhite{1, 1, 1, 1};

// A box of `size` at the middle of its parent, moved by `offset`; it stays there as the parent resizes.
GameObject* Centred(GameObject& parent, const char* name, Vector2 size, Vector2 offset = {}) {
    // The offset goes in first as the box's position. With both anchors then at 0.5, it counts
    // from the parent's middle, so {0, 8} puts a label 8 units above centre whatever the parent's
    // size.
    GameObject* o = CreateUiBox(parent, name, offset, size);
    o->GetComponent<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    return o;
}

// Returns the image so that a caller can chain or add the settings only some pictures need, such
// as a fill amount. Sliced is the default because most boxes here are stretched panels and
// buttons; pass Simple or Filled for the rest.
Image* Picture(GameObject& o, const char* sprite, Image::Type type = Image::Type::Sliced,
               Color color = kWhite) {
    auto* image = o.AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(type);
    image->SetColor(color);
    return image;
}

RichTextLabel* Text(GameObject& o, std::string text, float size, Color color, bool outline = false) {
    auto* label = o.AddComponent<RichTextLabel>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetColor(color);
    // The label takes its size from the box once, at this moment. Size the box before calling
    // Text, since nothing here carries a later resize over to the label. An object with no
    // RectTransform keeps the label's own size.
    if (auto* rect = o.GetComponent<RectTransform>()) label->SetSize(rect->SizeDelta());
    if (outline) label->SetOutline(4, kOutline);
    return label;
}

// A caption in light outlined text under (or over) a widget.
void Caption(GameObject& parent, std::string text, Vector2 centre, float width = 320) {
    // The centre is in the parent's units, and the box is 56 high around it. A long caption needs
    // a larger width than the default 320.
    Text(*CreateUiBox(parent, "Caption", centre, {width, 56}), std::move(text), 34, kWhite, true);
}

// The backdrop and a title panel across the top.
void Frame(GameObject& canvas, std::string title) {
    // The sheets call Frame before adding anything else, so the backdrop, which covers the whole
    // 1080 × 1920 area, is the first child and lies behind the widgets.
    GameObject* back = CreateUiBox(canvas, "Backdrop", {540, 960}, {1080, 1920});
    Picture(*back, "Images/UI/Blank", Image::Type::Simple, kBackdrop);
    GameObject* panel = CreateUiBox(canvas, "Title", {540, 1820}, {1000, 150});
    Picture(*panel, "Images/UI/Panel");
    // Positions inside a box count from its own lower left corner, so {500, 80} is the middle of
    // the 1000 wide panel and 5 above its half height of 75.
    GameObject* label = CreateUiBox(*panel, "Label", {500, 80}, {940, 100});
    Text(*label, std::move(title), 64, kTextDark)->SetBold(true);
}

void ImageFills(GameObject& canvas) {
    Frame(canvas, "Image fills");
    const float amounts[] = {0, 0.25f, 0.5f, 0.75f, 1};
    // Horizontal bars from the left, one from the right.
    for (int i = 0; i < 5; ++i) {
        // Rows run down from 1640 in steps of 96 to 1256 for the fifth. The bar filled from the
        // right sits at 1160, one more step down, so a sixth amount here would land on it.
        const float y = 1640 - i * 96.f;
        GameObject* back = CreateUiBox(canvas, "Bar", {470, y}, {640, 56});
        Picture(*back, "Images/UI/ProgressBack");
        // Centred in the 640 × 56 back, the 600 × 32 fill leaves a rim of 20 at the sides and 12
        // above and below. The fill keeps this full size at every amount; only the part drawn
        // changes.
        GameObject* fill = CreateUiBox(*back, "Fill", {320, 28}, {600, 32});
        Picture(*fill, "Images/UI/ProgressFill", Image::Type::Filled)->SetFillAmount(amounts[i]);
        Caption(canvas, "横向 " + std::to_string(static_cast<int>(amounts[i] * 100)) + "%", {900, y}, 260);
    }
    GameObject* right = CreateUiBox(canvas, "Bar", {470, 1160}, {640, 56});
    Picture(*right, "Images/UI/ProgressBack");
    GameObject* rightFill = CreateUiBox(*right, "Fill", {320, 28}, {600, 32});
    Image* r = Picture(*rightFill, "Images/UI/ProgressFill", Image::Type::Filled);
    // The second argument picks the side the fill starts from: 1 is the right, while the bars
    // above leave the default and start at the left.
    r->SetFill(FillMethod::Horizontal, 1);
    r->SetFillAmount(0.4f);
    Caption(canvas, "从右 40%", {900, 1160}, 260);

    // Vertical fills from the bottom, and radial dials from twelve o'clock.
    const float more[] = {0.125f, 0.375f, 0.5f, 0.625f, 0.875f};
    for (int i = 0; i < 5; ++i) {
        const float x = 140 + i * 200.f;
        GameObject* back = CreateUiBox(canvas, "Level", {x, 920}, {150, 150});
        Picture(*back, "Images/UI/RadialBack", Image::Type::Simple);
        GameObject* fill = CreateUiBox(*back, "Fill", {75, 75}, {120, 120});
        Image* v = Picture(*fill, "Images/UI/RadialFill", Image::Type::Filled);
        v->SetFill(FillMethod::Vertical);
        v->SetFillAmount(more[i]);
        // Keeps one decimal: 0.125 becomes 125, then 12.5, which prints as "12.500000" and is cut
        // to "12.5". The cut at four characters relies on two digits before the point, so amounts
        // under 10% or at 100% would print differently.
        Caption(canvas, std::to_string(static_cast<int>(more[i] * 1000 + 0.5f) / 10.f).substr(0, 4) + "%",
                {x, 800}, 190);

        GameObject* dial = CreateUiBox(canvas, "Dial", {x, 620}, {150, 150});
        Picture(*dial, "Images/UI/RadialBack", Image::Type::Simple);
        GameObject* sweep = CreateUiBox(*dial, "Sweep", {75, 75}, {120, 120});
        Image* d = Picture(*sweep, "Images/UI/RadialFill", Image::Type::Filled);
        // The dial uses the same sprite and the same amounts as the vertical fill above it, so the
        // two rows differ in the fill method alone.
        d->SetFill(FillMethod::Radial360);
        d->SetFillAmount(more[i]);
    }
    Caption(canvas, "纵向（上排）与环形（下排）", {540, 490}, 900);

    // The same square picture in a wide box, stretched and kept square.
    GameObject* stretched = CreateUiBox(canvas, "Stretched", {290, 330}, {420, 160});
    Picture(*stretched, "Images/UI/RadialFill", Image::Type::Simple);
    Caption(canvas, "拉伸", {290, 210});
    GameObject* kept = CreateUiBox(canvas, "Kept", {790, 330}, {420, 160});
    // In a 420 × 160 box a square picture that keeps its proportions can be at most 160 × 160,
    // while the one on the left is pulled out to the full width.
    Picture(*kept, "Images/UI/RadialFill", Image::Type::Simple)->SetPreserveAspect(true);
    Caption(canvas, "保持比例", {790, 210});
}

void NineSlice(GameObject& canvas) {
    Frame(canvas, "Nine-slice panels");
    const struct {
        Vector2 centre, size;
        const char* sprite;
    } panels[] = {
        {{160, 1560}, {200, 200}, "Images/UI/Panel"},     {{530, 1590}, {440, 260}, "Images/UI/Panel"},
        {{930, 1450}, {200, 520}, "Images/UI/Panel"},     {{420, 1000}, {720, 420}, "Images/UI/Panel"},
        {{930, 940}, {200, 200}, "Images/UI/InputBox"},   {{300, 600}, {480, 120}, "Images/UI/InputBox"},
        {{800, 600}, {360, 220}, "Images/UI/InputBox"},   {{220, 290}, {260, 120}, "Images/UI/ButtonGreen"},
        {{680, 290}, {560, 160}, "Images/UI/ButtonGold"},
    };
    for (const auto& p : panels) {
        Picture(*CreateUiBox(canvas, "Panel", p.centre, p.size), p.sprite);
        // The caption hangs 40 below the panel's lower edge, so it follows the size: for the first
        // panel 1560 - 100 - 40 gives 1420. Moving or enlarging a panel moves its caption too,
        // which may then meet the panel underneath.
        Caption(
            canvas,
            std::to_string(static_cast<int>(p.size.x)) + " × " + std::to_string(static_cast<int>(p.size.y)),
            {p.centre.x, p.centre.y - p.size.y / 2 - 40});
    }
}

void Buttons(GameObject& canvas) {
    Frame(canvas, "Buttons");
    const char* columns[] = {"普通", "按下", "不可用"};
    // The columns stand at x 200, 540 and 880. The buttons below use the same formula, and both
    // must change together to stay aligned.
    for (int c = 0; c < 3; ++c) Caption(canvas, columns[c], {200 + c * 340.f, 1640});
    const struct {
        const char* sprite;
        const char* pressed;
        const char* text;
    } rows[] = {{"Images/UI/ButtonGreen", "Images/UI/ButtonGreenPressed", "购买"},
                {"Images/UI/ButtonRed", "Images/UI/ButtonRedPressed", "出售"},
                {"Images/UI/ButtonGold", "Images/UI/ButtonGoldPressed", "升级"}};
    for (int r = 0; r < 3; ++r) {
        const float y = 1460 - r * 240.f;
        for (int c = 0; c < 3; ++c) {
            const Vector2 centre{200 + c * 340.f, y};
            GameObject* o = CreateUiBox(canvas, "Button", centre, {300, 140});
            Image* image = Picture(*o, rows[r].sprite);
            auto* button = o->AddComponent<Button>();
            button->SetPressedSprite(rows[r].pressed);
            button->SetDisabledSprite("Images/UI/ButtonGrey");
            // Only the last column is switched off. All nine buttons get the grey sprite, but it
            // is meant to show just where the button is not interactable.
            if (c == 2) button->SetInteractable(false);
            GameObject* label = Centred(*o, "Label", {260, 100}, {0, 8});
            Text(*label, rows[r].text, 44, kWhite, true);
            // What follows is for the middle column, the pressed one.
            if (c != 1) continue;
            if (r == 0) {
                // There is one pointer: it holds the first row's button down through the shot.
                if (Input* input = Input::Current())
                    input->Enqueue({PointerAction::Kind::Down, {centre.x, kCanvasHeight - centre.y}});
            } else {
                // The other rows show the same held look set by hand.
                image->SetSprite(rows[r].pressed);
                // Sprite and scale are both set by hand because no pointer event reaches these
                // buttons. If the Button's own pressed look changes, this has to be changed to
                // match.
                o->GetTransform().SetLocalScale(0.94f);
            }
        }
    }
    // A wide one, as dialogs have them.
    GameObject* wide = CreateUiBox(canvas, "Wide", {540, 640}, {900, 160});
    Picture(*wide, "Images/UI/ButtonGreen");
    wide->AddComponent<Button>();
    Text(*Centred(*wide, "Label", {860, 110}, {0, 8}), "领取 ×2", 56, kWhite, true)->SetBold(true);
    Caption(canvas, "宽按钮 900 × 160", {540, 520}, 500);
}

void Toggles(GameObject& canvas) {
    Frame(canvas, "Toggles");
    const char* names[] = {"音乐", "音效", "通知"};
    for (int i = 0; i < 3; ++i) {
        const float y = 1500 - i * 220.f;
        GameObject* row = CreateUiBox(canvas, "Row", {540, y}, {900, 180});
        Picture(*row, "Images/UI/Panel");
        Text(*CreateUiBox(*row, "Name", {250, 95}, {400, 80}), names[i], 44, kTextDark);
        GameObject* toggle = CreateUiBox(*row, "Toggle", {700, 95}, {200, 112});
        // Both pictures fill the same 200 × 112 area, and the Toggle is given the two objects so
        // that its state decides which one is seen.
        GameObject* on = CreateUiBox(*toggle, "On", {100, 56}, {200, 112});
        Picture(*on, "Images/UI/ToggleOn", Image::Type::Simple);
        GameObject* off = CreateUiBox(*toggle, "Off", {100, 56}, {200, 112});
        Picture(*off, "Images/UI/ToggleOff", Image::Type::Simple);
        auto* t = toggle->AddComponent<Toggle>();
        t->SetGraphics(on, off);
        // Only the first starts on. The third starts off like the second, so that the tap queued
        // below has something to change.
        t->SetIsOn(i == 0, false);
    }
    // The third is switched on by a tap, as a player would.
    if (Input* input = Input::Current()) {
        // The row is 900 wide around x 540, so its left edge is at 90, and the toggle's centre is
        // 700 further in, at 790. The row's middle is at y 1060, 5 below the toggle's centre and
        // well inside its height of 112.
        const PixelPoint at{90 + 700, kCanvasHeight - (1500 - 2 * 220.f)};
        input->Enqueue({PointerAction::Kind::Down, at});
        input->Enqueue({PointerAction::Kind::Up, at});
    }
    Caption(canvas, "开 · 关 · 点击后开", {540, 780}, 600);
}

void ScrollView(GameObject& canvas) {
    Frame(canvas, "Scroll view");
    GameObject* panel = CreateUiBox(canvas, "Panel", {540, 1000}, {960, 1300});
    Picture(*panel, "Images/UI/Panel");
    GameObject* view = CreateUiBox(*panel, "Viewport", {470, 670}, {820, 1160});
    GameObject* content = canvas.GetWorld().CreateObject("Content", view);
    auto* contentRect = content->AddComponent<RectTransform>();
    // The content hangs from the viewport's top edge and spans its width. With a size delta of 0
    // it is exactly as wide as the viewport, and the pivot at the top makes it grow downwards as
    // rows are added.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    list->SetPadding({10, 10, 10, 10});
    list->SetSpacing(16);
    list->SetForceExpand(true, false);
    // Height comes from the rows, width from the anchors. Twelve rows of 170, eleven gaps of 16
    // and padding of 10 at both ends make 2236, against a viewport of 1160, so there is something
    // to scroll.
    content->AddComponent<ContentSizeFitter>()->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    for (int i = 1; i <= 12; ++i) {
        // The position is a placeholder, as the layout group places the rows. The width of 800 is
        // the viewport's 820 less the padding on both sides.
        GameObject* row = CreateUiBox(*content, "Row", {0, 0}, {800, 170});
        Picture(*row, "Images/UI/InputBox");
        Text(*CreateUiBox(*row, "Name", {240, 85}, {400, 80}), "矿井 " + std::to_string(i), 40, kTextDark);
        GameObject* buy = CreateUiBox(*row, "Buy", {640, 85}, {220, 124});
        Picture(*buy, "Images/UI/ButtonGreen");
        buy->AddComponent<Button>();
        Text(*CreateUiBox(*buy, "Label", {110, 68}, {200, 90}), "前往", 40, kWhite, true);
    }
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(contentRect);
    GameObject* track = CreateUiBox(*panel, "Track", {910, 670}, {28, 1160});
    Picture(*track, "Images/UI/ScrollTrack");
    GameObject* handle = canvas.GetWorld().CreateObject("Handle", track);
    handle->AddComponent<RectTransform>();
    Picture(*handle, "Images/UI/ScrollHandle");
    scroll->SetScrollbarHandle(handle->GetComponent<RectTransform>());
    // The normalized position is a share of the scrollable distance, which is known only once the
    // content has its height. Setting it before this layout pass would work from a content height
    // of 0.
    LayOut(canvas);
    scroll->SetVerticalNormalizedPosition(0.4f);
    Caption(canvas, "滚动到 40%：视口外的行被裁掉", {540, 290}, 900);
}

void LayoutGroups(GameObject& canvas) {
    Frame(canvas, "Layout groups");
    auto group = [&](bool vertical, Vector2 centre, Vector2 size, ChildAlignment align, bool expandW,
                     bool expandH, std::vector<Vector2> children, std::string caption) {
        GameObject* o = CreateUiBox(canvas, "Group", centre, size);
        Picture(*o, "Images/UI/Panel");
        // The two branches have different pointer types, so one is cast to the shared base. The
        // settings below then go through that base for both directions.
        LayoutGroup* g = vertical ? static_cast<LayoutGroup*>(o->AddComponent<VerticalLayoutGroup>())
                                  : o->AddComponent<HorizontalLayoutGroup>();
        g->SetPadding({30, 30, 30, 40});
        g->SetSpacing(14);
        g->SetAlignment(align);
        g->SetForceExpand(expandW, expandH);
        // Numbering restarts in each group, so the digits show the order in which the children
        // were added.
        int n = 1;
        for (Vector2 s : children) {
            GameObject* child = CreateUiBox(*o, "Item", {0, 0}, s);
            Picture(*child, "Images/UI/ButtonGold");
            Text(*Centred(*child, "N", {60, 60}, {0, 6}), std::to_string(n++), 40, kWhite, true);
        }
        Caption(canvas, std::move(caption), {centre.x, centre.y - size.y / 2 - 36}, 500);
    };
    group(true, {280, 1420}, {460, 520}, ChildAlignment::UpperLeft, false, false,
          {{200, 100}, {320, 100}, {260, 100}}, "纵向 · 左上");
    group(true, {800, 1420}, {460, 520}, ChildAlignment::MiddleCenter, false, false,
          {{200, 100}, {320, 100}, {260, 100}}, "纵向 · 居中");
    group(false, {540, 900}, {960, 260}, ChildAlignment::LowerRight, false, false,
          {{140, 120}, {180, 150}, {120, 100}}, "横向 · 右下");
    // The children and gaps of 14 take 468 of the 900 left inside the side padding, so 432 is
    // spare. The group above leaves that space empty; this one has the same children with force
    // expand on, to show it shared out.
    group(false, {540, 520}, {960, 260}, ChildAlignment::UpperLeft, true, true,
          {{140, 120}, {180, 150}, {120, 100}}, "横向 · 撑满");
    GameObject* vExpand = CreateUiBox(canvas, "Note", {540, 260}, {960, 80});
    Text(*vExpand, "内边距 30 / 30 / 30 / 40，间距 14", 34, kWhite, true);
}

void InputFields(GameObject& canvas) {
    Frame(canvas, "Input fields");
    auto field = [&](float y, const char* caption) {
        GameObject* o = CreateUiBox(canvas, "Field", {540, y}, {860, 130});
        Picture(*o, "Images/UI/InputBox");
        GameObject* hint = Centred(*o, "Placeholder", {780, 90}, {0, -8});
        RichTextLabel* hintText = Text(*hint, "请输入礼包码", 44, Color::FromBytes(0x9A, 0x9A, 0x9A));
        hintText->SetAlignment(TextAlign::Left);
        GameObject* text = Centred(*o, "Text", {780, 90}, {0, -8});
        RichTextLabel* label = Text(*text, "", 44, kTextDark);
        auto* input = o->AddComponent<InputField>();
        input->SetTextComponent(label);
        input->SetPlaceholder(hint);
        // A default for every field made here; the returned InputField lets a caller override it,
        // as the digits field does.
        input->SetCharacterLimit(16);
        Caption(canvas, caption, {540, y - 110}, 700);
        return input;
    };
    field(1500, "空：提示文字");
    field(1140, "有文字，未选中")->SetText("DEEPVEIN2026");
    field(780, "选中，输入法组字：下划线与光标");
    InputField* digits = field(420, "只收数字，上限 6：\"12a3456789\" 成了");
    // Content type and limit come before the text, so both rules already hold when it arrives. The
    // sample breaks both: it contains a letter, and its nine digits exceed the limit of 6.
    digits->SetContentType(ContentType::IntegerNumber);
    digits->SetCharacterLimit(6);
    digits->SetText("12a3456789");
    // Taps and keyboard text go through the same queues a player's do.
    if (Input* input = Input::Current()) {
        // A full tap, Down then Up, on the centre of the third field at y 780 selects it. If that
        // field moves, these two points must move with it.
        input->Enqueue({PointerAction::Kind::Down, {540, kCanvasHeight - 780.f}});
        input->Enqueue({PointerAction::Kind::Up, {540, kCanvasHeight - 780.f}});
    }
    if (TextInput* text = TextInput::Current()) {
        // The first entry is finished text, the second a composition still in progress, so the
        // field shows both at once. The 5 equals the length of "ma ma".
        text->Enqueue({TextInput::Action::Kind::Text, "礼包"});
        text->Enqueue({TextInput::Action::Kind::Composition, "ma ma", 5});
    }
}

// Each line ties a sheet's name to the function that fills its canvas. A new sheet needs a line of
// its own here.
DV_GALLERY_SHEET(ImageFills, {"ImageFills", ImageFills});
DV_GALLERY_SHEET(NineSlice, {"NineSlice", NineSlice});
DV_GALLERY_SHEET(Buttons, {"Buttons", Buttons});
DV_GALLERY_SHEET(Toggles, {"Toggles", Toggles});
DV_GALLERY_SHEET(ScrollView, {"ScrollView", ScrollView});
DV_GALLERY_SHEET(LayoutGroups, {"LayoutGroups", LayoutGroups});
DV_GALLERY_SHEET(InputFields, {"InputFields", InputFields});

}  // namespace
}  // namespace dv
