#pragma once

#include <string>

#include "data/CoinType.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Property.h"
#include "engine/Tween.h"
#include "shell/BaseController.h"

namespace dv {

class RichTextLabel;

// A money label: the currency's icon, a blank and the amount, on the rich-text
// label of its own object. With `hideWhenNoCash` the label is shown only while
// it holds an amount above 0.
//
// Its AddCash / UseCash change the amount shown, not the player's wallet (the
// names hide the wallet operations of the base on purpose: a label has no
// business paying).
class CoinController : public BaseController {
public:
    static void Describe(PropertyTable<CoinController>& t);

    CoinType GetCoinType() const { return coinType_; }
    // Takes the currency's icon and redraws.
    void SetCoinType(CoinType type);
    const std::string& TypeText() const { return typeText_; }

    // Minified money ("12.3K") or the amount in full; `postText` follows the number.
    void SetMoney(double money, bool minify = true, bool showMoney = true, const std::string& postText = "");
    void AddCash(double amount);
    void UseCash(double amount);
    void UseAllCash();
    double Cash() const { return cash_; }
    double LoadableCash() const { return loadableCash_; }

    // White for a price that can be paid, red for one that cannot.
    void SetMoneyColor(bool isWhite);
    // Yellow while a bonus raises the amount.
    void SetMoneyBonusColor(bool isBonus);

    // Drifts up by `positionY` (local units) while fading out over the tween
    // duration; gone at the end when asked.
    void FlyUpAnimation(float positionY, bool destroyOnComplete);
    double TweenDuration() const { return tweenDuration_; }
    void StopAnimation();

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // The amount part can be hidden (flying coins show the icon alone).
    void SetShowMoneyNumber(bool show);
    RichTextLabel* Label() const;
    // Scenes set this on the label; a label built in code asks here.
    void SetHideWhenNoCash(bool hide) { hideWhenNoCash_ = hide; }

protected:
    void Awake() override;
    void Start() override;
    // The amount is written again in the notation now in use.
    void OnLanguageChanged() override;

private:
    void Redraw();
    void ApplyHideRule();

    bool hideWhenNoCash_ = false;
    CoinType coinType_ = CoinType::Cash;
    std::string typeText_;
    std::string text_ = "0";
    // How the last SetMoney wrote the amount, to write it again the same way.
    bool minify_ = true;
    std::string postText_;
    double cash_ = 0;
    double loadableCash_ = 0;
    bool showMoney_ = true;
    bool showMoneyNumber_ = true;
    double tweenDuration_ = 3;
    Tween moveTween_;
    Tween fadeTween_;
    Handle<RichTextLabel> label_;
};

}  // namespace dv

DV_ENUM_NAMES(dv::CoinType, {"Cash", dv::CoinType::Cash}, {"SandCash", dv::CoinType::SandCash},
              {"SakuraCash", dv::CoinType::SakuraCash}, {"SuperCash", dv::CoinType::SuperCash},
              {"Bolt", dv::CoinType::Bolt}, {"Clock", dv::CoinType::Clock}, {"Multi", dv::CoinType::Multi},
              {"Infinity", dv::CoinType::Infinity}, {"SkillPointGrass", dv::CoinType::SkillPointGrass},
              {"SkillPointSand", dv::CoinType::SkillPointSand},
              {"SkillPointSakura", dv::CoinType::SkillPointSakura},
              {"ChestNormal", dv::CoinType::ChestNormal}, {"ChestRare", dv::CoinType::ChestRare},
              {"ChestEpic", dv::CoinType::ChestEpic}, {"ChestLegendary", dv::CoinType::ChestLegendary});
