/*
 * Runs a bubble from the merge that creates it to its opening or its end. CreateBubble draws the
 * chance and places a pattern, and AtItemCreated then gives the new item its timer, effect and
 * box. From there either UnlockBubble strips the bubble off and keeps the item, after a payment or
 * an advertisement, or MissBubble swaps the item for the one stored in its data. An unlocked item
 * that can merge may also be marked for a while, which raises the chance of the next bubble.
 */
#include "mechanics/bubble/bubble_controller.hpp"

#include "board/effects/bubble_tween_creator.hpp"
#include "content/localization/localization.hpp"
#include "content/resources/balance_master.hpp"
#include "mechanics/actions/module_action_operator.hpp"
#include "mechanics/ads/ads_action_controller.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"
#include "services/testing/testing_flags.hpp"
#include "ui/windows/ui_warning.hpp"

namespace qb {

/// The button that opens a bubble for crystals, under the seconds that the bubble has left.
class BubbleActionOperator : public BoxOperator<GIBox::Bubble, GIModuleType::Bubble> {
public:
    std::string GetKeyLabel() const override { return "info_action/open"; }

private:
    void Refresh() override {
        SetPrice(Box().Data().openPrice);
        // The seconds are rounded to the nearest whole number, so 4.6 is shown as 5.
        block->SetMainLabelText(fmt::format("{} ({:.0f})", Localize(GetKeyLabel()), Box().CurrentStatus().TimeLeft()));
    }

    DESCRIBE(BubbleActionOperator, (ModuleActionOperatorSimple))
};

REGISTER(BubbleActionOperator);
REGISTER(BubbleData);
REGISTER(ModuleDatas::Bubble);
REGISTER(BubbleController, Stage{PhaseC2, 420}, SceneBeanController{});

namespace {

/// Whatever its name says, this is the most bubbles that may be on the board at once.
constexpr std::string_view kMostBubbles = "max_value_ads_bubble";

// The test flag gives a draw so low that practically every chance above zero wins.
float BubbleChanceTh() { return TestingFlags::GetValue("LotOfBubbles") ? 0.001f : Random::Value(); }

bool CanSpawnBubble(const ModuleConfigs::Merge& config, bool needIncreasedChance) {
    const auto constants = BalanceMaster::GetConstantsConfig();
    const float draw = BubbleChanceTh();
    // The raised chance replaces the item's own and is not added to it. At 0.5, a draw of 0.4 wins
    // even if the config says 0.1.
    const float chance =
        needIncreasedChance ? constants->GetFloat("bubble_inc_chance_value", 0.5f) : config.bonusChance;
    if (needIncreasedChance) Log::Info("сработал кумулятивный Эффект бабла {} ", draw);
    return draw < chance && std::ssize(BoxesOnBoard<GIBox::Bubble>()) < constants->GetInt(kMostBubbles) &&
           Require(World::Find<IMergeBonusGate>(Search::All), "the orders").CanSpawnBubble();
}

bool HasPrice(const WeightNode<ItemPattern>& candidate) {
    const auto bubble = candidate.value->GetModule<ModuleDatas::Bubble>();
    if (!bubble) Log::Error("Нe могу найти BubbleData");
    // A candidate without bubble data counts as having no price, so it is dropped when no
    // advertisement is ready.
    return bubble && bubble->openPrice != 0;
}

/// Null when there is none that the player could open now.
ItemPattern TryGetBonusBubble(WeightedItems candidates) {
    // Without a ready advertisement, a bubble that has no price could not be opened. The list is a
    // copy, so the config keeps all its candidates.
    if (!AdsController::IsRewardReady()) std::erase_if(candidates, std::not_fn(HasPrice));
    return candidates.empty() ? nullptr : Weights::GetWeightObject(candidates);
}

void PlaceBubble(const GIData& pattern, Vec2 from, Point around) {
    const Point point = GIMaster::Field()->GetNearEmptyPointWithSpecialLogic(around, pattern);
    // Getting the starting point back counts as having found no place, and nothing is created.
    if (point != around) CreateFlying(pattern, point, from);
}

/// Every candidate, whatever the chance and the limit.
void DebugCreateLotsObBubble(const ModuleConfigs::Merge& config, Vec2 from, Point around) {
    for (const auto& candidate : config.bonusMergeResult) PlaceBubble(*candidate.value, from, around);
}

std::shared_ptr<RefTimer> GetLifeTime(const ModuleDatas::Bubble& bubble) {
    // The test flag cuts the life to a tenth, so 60 seconds become 6.
    return TimeMaster::GetRefTimer(bubble.lifeTime->TotalTime() * (TestingFlags::GetValue("FastBubbles") ? 0.1f : 1));
}

/// The player may be watching for this very bubble's sake.
void PauseSelectedBubble() {
    const Ref<GameItem> selected = SelectionController::Instance()->Selected();
    if (const auto bubble = selected ? selected->GetBox<GIBox::Bubble>() : nullptr) bubble->PauseTimer();
}

void ResumeBubbles() {
    // Resumes every bubble and not just the selected one, so it does not matter if the selection
    // changed in the meantime.
    for (const auto& bubble : BoxesOnBoard<GIBox::Bubble>()) bubble->PlayTimer();
}

} // namespace

void BubbleController::Init() {
    // Only the daily count starts over; the total of advertisements watched is kept.
    if (TimeMaster::IsNewDay(Data().m_TodayDate)) {
        Data().m_TodayDate = TimeMaster::StartOfDay();
        Data().m_CurrentValueAdsViewed = 0;
    }
    AdsController::OnSomeAdCatchScreen.Subscribe(this, [] { PauseSelectedBubble(); });
    AdsController::OnSomeAdReturnScreen.Subscribe(this, [] { ResumeBubbles(); });
}

bool BubbleController::NeedIncreaceChanceToBubble(const Ref<GameItem>& to, const Ref<GameItem>& from) {
    // One marked item of the two is enough, whichever was dragged.
    return std::ranges::any_of(std::array{to, from}, [](const Ref<GameItem>& item) {
        const auto merge = item->GetBox<GIBox::Merge>();
        return merge && merge->Data().m_ItemFrombubble;
    });
}

void BubbleController::CreateBubble(const ModuleConfigs::Merge& config, bool needIncreasedChance, Vec2 position,
                                    Point coordinates) {
    // The order matters: the test flag skips every check, and a full board gives its warning
    // before any chance is drawn.
    if (TestingFlags::GetValue("LotsOfAmountBubble")) {
        DebugCreateLotsObBubble(config, position, coordinates);
    } else if (GIMaster::Field()->IsFull()) {
        UIWarning::Show(Localize("field_full"), position, UIWarning::kBoardWarningSize);
    } else if (CanSpawnBubble(config, needIncreasedChance)) {
        if (const auto bonus = TryGetBonusBubble(config.bonusMergeResult)) PlaceBubble(*bonus, position, coordinates);
    }
}

void BubbleController::AtItemCreated(Ref<GameItem> item) {
    const auto data = item->Data()->GetModule<ModuleDatas::Bubble>();
    if (!data) return;
    // A default timer marks a bubble that has just been made. One that already has a timer keeps
    // it, and makes no sound.
    if (data->lifeTime->IsDefault()) {
        data->lifeTime = GetLifeTime(*data);
        m_SoundController->PlaySound("bubble_appearance");
    }
    // A bubble whose time has already run out is replaced at once, without a box, an effect or
    // OnBubbleMiss.
    if (data->lifeTime->IsCompleted()) {
        SwapInPlace(item, *data->inBubble);
        return;
    }
    const auto box = std::make_shared<GIBox::Bubble>(data, m_TweenCreator->CreateBubbleEffect(item));
    // Subscribing comes before attaching, because attaching starts the countdown.
    box->OnTimerComplete.Subscribe(this, &BubbleController::MissBubble);
    Attach(item, box);
}

void BubbleController::ExecuteAction(const std::shared_ptr<GIBox::Base>& box) {
    const auto bubble = BoxAs<GIBox::Bubble>(box);
    const int price = bubble->Data().openPrice;
    // A payment that fails leaves the bubble as it was, and nothing is reported.
    if (!TryPayCrystals(price, "TryPopBubble")) return;
    AnalyticEvents::SendEventCrystalSpend(price, "bubble", bubble->Parent()->Key().ToString());
    UnlockBubble(*bubble);
}

void BubbleController::SetItemInfo() const {
    AdsActionController::Instance()->ItemInfo(0, Data().m_CurrentValueAdsViewed, AreAdsOn());
}

void BubbleController::WatchAds(const Ref<GameItem>& item) {
    const auto bubble = item->GetBox<GIBox::Bubble>();
    if (!bubble) return;
    UnlockBubble(*bubble);
    AnalyticEvents::SendEventGetUnlockBubbleByAds(item->Key().ToString(), ++Data().m_AdsWatches);
}

// The two ends of a bubble.

void BubbleController::UnlockBubble(const GIBox::Bubble& bubble) {
    const Ref<GameItem> item = bubble.Parent();
    m_TweenCreator->UnlockBubble(item, bubble.Effect());
    DropAds(*item);
    item->RemoveModule(GIModuleType::Bubble);
    OnBubbleUnlock(item);
    IncreaseBubbleChange(item);
}

void BubbleController::MissBubble(const std::shared_ptr<GIBox::Base>& box) {
    const auto bubble = BoxAs<GIBox::Bubble>(box);
    const Ref<GameItem> item = bubble->Parent();
    const Ref<GameItem> rest = SwapInPlace(item, *bubble->Data().inBubble);
    m_SoundController->PlaySound("bubble_open");
    // If the replacement is not on the board, there is nothing to animate and no event is sent.
    if (!IsOnBoard(rest)) return;
    const Ref<GIGhost> ghost = GIGhost::CreateGhost(item);
    // The effect moves next to the ghost, so that it can play on whatever becomes of the old
    // item's node.
    bubble->Effect()->GetNode().SetParent(ghost->GetNode().Parent());
    m_TweenCreator->PopFromBubble(rest, ghost, bubble->Effect());
    OnBubbleMiss(item, rest);
}

// The raised chance.

void BubbleController::IncreaseBubbleChange(const Ref<GameItem>& item) {
    const auto merge = item->GetBox<GIBox::Merge>();
    if (!merge) return;
    // One item at a time holds the raised chance; while it is on the board, another unlocked item
    // gets no mark.
    if (const Ref<GameItem> holder = m_BubbleIncreaseTempItem; IsOnBoard(holder)) {
        return Log::Info(" уже есть предмет на котором висит Буст бабла {} c координатами X - {} Y - {}", holder->Key(),
                         holder->Coordinates().x, holder->Coordinates().y);
    }
    merge->Data().m_ItemFrombubble = true;
    SetTimerBubbleIncrease(item);
}

void BubbleController::SetTimerBubbleIncrease(const Ref<GameItem>& item) {
    auto& period = Data().m_BubbleIncreaseChanceTimer;
    // A period that is still running is neither restarted nor extended. The default of 720 seconds
    // makes 12 minutes.
    if (period && !period->IsCompleted()) return;
    const int seconds = BalanceMaster::GetConstantsConfig()->GetInt("bubble_inc_period", 720);
    period = TimeMaster::GetRefTimer(static_cast<float>(seconds));
    m_BubbleIncreaseTempItem = item;
    TweenTimer::Create(period, {this, &BubbleController::AtTimerEnd});
}

void BubbleController::AtTimerEnd() {
    // The holder is cleared before the check, so even one that has left the board does not stay
    // recorded.
    const Ref<GameItem> holder = std::exchange(m_BubbleIncreaseTempItem, nullptr);
    if (!IsOnBoard(holder)) return Log::Info("Кто то удалил объект на котором буст бабла");
    holder->GetBox<GIBox::Merge>()->Data().m_ItemFrombubble = false;
}

} // namespace qb
