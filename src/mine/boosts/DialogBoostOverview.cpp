/*
 * Lays the running boosts out as three parallel text columns and refreshes them while the dialog
 * is drawn. Update reads the factors and item times from the boost controller, BuildBoostOverview
 * turns them into text without touching the dialog, and ShowColumns hands each column to its
 * label. A row must take the same number of lines in each column, or the operators and times drift
 * away from their boosts.
 */
#include "mine/boosts/DialogBoostOverview.h"

#include <fmt/format.h>

#include "data/NumberFormatter.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/RichTextLabel.h"
#include "shell/BackgroundDialog.h"
#include "shell/GameController.h"

namespace dv {

namespace {

namespace TEXT = DATA_TEXT::BOOST;

std::string Duration(Ticks remain) {
    return NumberFormatter::FormatTimeString(remain / kTicksPerSecond, false);
}

}  // namespace

BoostOverviewColumns BuildBoostOverview(const std::vector<BoostController::ItemRemain>& items,
                                        const BoostFactors& factors) {
    BoostOverviewColumns c;
    if (!factors.HaveBoost()) return c;
    const bool doubling = factors.iap - 1 > 0;
    const bool advert = factors.adRemain > 0;
    // Counts boosts, not text rows: the count decides whether an x and a total are needed. Items 2
    // and 3 with an advert factor of 2 make 3 lines and a total of (2 + 3) * 2 = 10.
    const size_t lines = items.size() + (doubling ? 1 : 0) + (advert ? 1 : 0);
    const bool severalItems = items.size() > 1;

    for (const BoostController::ItemRemain& item : items) {
        // No line break is added to the middle column here, so the text has to bring its own.
        c.middle += fmt::format("{}", item.multiple) + std::string(Text(TEXT::ITEM_LINE));
        c.right += Duration(item.remain) + "\n";
        c.left += std::string(severalItems ? "+" : "") + "\n";
    }
    if (severalItems) {
        // The blank row goes into all three columns to keep them level; it parts the summed items
        // from the factors that multiply the sum.
        c.left += "\n";
        c.middle += "\n";
        c.right += "\n";
    }
    if (doubling) {
        c.middle += Text(TEXT::INFINITY_LINE);
        c.right += std::string(DATA_RESOURCES::TEXT_SPRITE::INFINITY_SPRITE) + "\n";
        c.left += std::string(lines > 1 ? "x" : "") + "\n";
    }
    if (advert) {
        c.middle += NumberFormatter::MinifyIncomeFactor(factors.ad) + std::string(Text(TEXT::AD_LINE));
        c.right += Duration(factors.adRemain) + "\n";
        c.left += std::string(lines > 1 ? "x" : "") + "\n";
    }
    if (lines >= 2) {
        c.left += Text(TEXT::TOTAL_SIGN);
        c.middle += NumberFormatter::MinifyIncomeFactor(factors.Total()) + std::string(Text(TEXT::TOTAL_LINE));
    }
    return c;
}

void DialogBoostOverview::Describe(PropertyTable<DialogBoostOverview>& t) {
    using D = DialogBoostOverview;
    t.Add("TitleText", &D::TitleText)
        .Add("LeftText", &D::LeftText)
        .Add("MiddleText", &D::MiddleText)
        .Add("RightText", &D::RightText);
}

DV_REGISTER_COMPONENT(DialogBoostOverview);

void DialogBoostOverview::Awake() {
    BaseDialog::Awake();
    if (TitleText) TitleText->SetTextKey(TEXT::OVERVIEW_TITLE);
    if (BackgroundDialog* background = Background()) background->SetTitle(Text(TEXT::OVERVIEW_TITLE));
}

void DialogBoostOverview::OnShow() {
    BaseDialog::OnShow();
    // Fills the columns on opening instead of leaving old text until the next pass.
    Update();
}

void DialogBoostOverview::Update() {
    GameController* game = GetGameController();
    if (!game || !game->BoostController) return;
    const BoostController& boosts = *game->BoostController;
    ShowColumns(BuildBoostOverview(boosts.BoostItemRemainTime(), boosts.Factors()));
}

void DialogBoostOverview::ShowColumns(BoostOverviewColumns columns) {
    if (LeftText) LeftText->SetText(std::move(columns.left));
    if (MiddleText) MiddleText->SetText(std::move(columns.middle));
    if (RightText) RightText->SetText(std::move(columns.right));
}

}  // namespace dv
