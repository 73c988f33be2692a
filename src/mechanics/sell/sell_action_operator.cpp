#include "economy/currency/soft_currency_controller.hpp"
#include "economy/indicators/currency_icon_animator.hpp"
#include "mechanics/actions/module_action_operator.hpp"
#include "mechanics/sell/sell_controller.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/tweens/flights.hpp"
#include "ui/tweens/tween_helper.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {

/// The button that sells the selected item, and sends coins flying from itself to the counter.
class SellActionOperator : public BoxOperator<GIBox::Sell, GIModuleType::Sell> {
public:
    /// How many coins fly for a price of at least `treshold`.
    struct CountInfo {
        int count = 1;
        int treshold = 0;

        DESCRIBE(CountInfo, (), count, treshold)
    };

    std::string GetKeyLabel() const override { return "info_action/sell"; }

private:
    void Init() override {
        SellController::Instance()->OnSellImportant.Subscribe(this, &SellActionOperator::CreateCoinFlyTween);
    }

    void Refresh() override {
        SetPrice(Box().Config().price);
        SetActive(SellController::Instance()->CanBeSold(Box()));
    }

    void AtButtonClick() override {
        const Ref<GameItem> item = Box().Parent();
        if (!IsOnBoard(item)) return;
        BoxOperator::AtButtonClick();
        if (item->IsRemovingNow()) CreateCoinFlyTween(item);
    }

    int CoinCount(int price) const {
        for (const CountInfo& info : coinsCountInfo | std::views::reverse) {
            if (info.treshold <= price) return info.count;
        }
        return coinsCountInfo.empty() ? 0 : coinsCountInfo.back().count;
    }

    void CreateCoinFlyTween(const Ref<GameItem>& sold) const {
        constexpr float kFlyTime = 0.4f;
        const Ref<Node> icon = block->CurrencyIcon()->GetNode();
        const Ref<Node> counter = m_SoftCurrencyController->IconAnimator()->Anchor();
        const auto makeCoin = [&] {
            const Ref<Node> coin = Instantiate(coinToFly, UIMaster::OverlayUiCanvas()->GetNode());
            coin->SetSize(icon->Size());
            coin->SetPosition(icon->Position());
            return coin;
        };
        const auto flyCoin = [from = icon->Position(), counter](const Ref<Node>& coin) {
            return Tweens::NewSequence()
                .Join(EasyBezierTweener::DoBezier(coin, from, counter->Position(), kFlyTime, 0.2f, 0.5f, -1))
                .Join(TweenHelper::TweenDOSizeDelta(coin, counter->Size(), kFlyTime));
        };
        QueueFlyTweener::DoQueueFly(makeCoin, flyCoin, CoinCount(SellPrice(*sold)), spawnCurve);
        // The coins are banked as they leave, so they sound like any others that are collected.
        SoundController::Instance()->PlaySound("collect");
    }

    Ref<Node> coinToFly;
    /// When each coin starts, by its share of the count.
    Curve spawnCurve;
    /// By rising threshold.
    std::vector<CountInfo> coinsCountInfo;
    Inject<SoftCurrencyController> m_SoftCurrencyController;

    DESCRIBE(SellActionOperator, (ModuleActionOperatorSimple), coinToFly, spawnCurve, coinsCountInfo,
             m_SoftCurrencyController)
};

REGISTER(SellActionOperator, SceneBeanController{});

} // namespace qb
