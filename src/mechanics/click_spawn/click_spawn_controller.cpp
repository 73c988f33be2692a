/*
 * Puts click spawner boxes on items and carries out taps, crystal purchases and time boosts. A tap
 * first goes through its refusals, then pays the energy, creates the item and spends a charge; a
 * producer emptied by it may be removed or transformed. The restore method read in Preload decides
 * both which validator a new box gets and who answers a watched advertisement, so it has to be
 * known before items are created.
 */
#include "mechanics/click_spawn/click_spawn_controller.hpp"

#include "board/effects/destruction_tween_builder.hpp"
#include "board/input/selection_controller.hpp"
#include "content/localization/localization.hpp"
#include "content/resources/balance_master.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/energy/no_energy_controller.hpp"
#include "mechanics/ads/ads_action_controller.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "mechanics/producers/recipe_holder.hpp"
#include "mechanics/special_spawn/special_logic_manager.hpp"
#include "services/ads/interstitial_controller.hpp"
#include "services/sound/sound_controller.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {

REGISTER(ClickSpawnData);
REGISTER(ClickSpawnController, Stage{PhaseC2, 230}, SceneBeanController{});

namespace {

constexpr std::string_view kAdsStatus = "status_recharging_spawner_ads";

/// The item that a producer must give next, taken off its queue; null when the choice is not made for it.
ItemPattern GetTemplSpawn(GIBox::ClickSpawn& box) {
    // Without spawnOrder, null means that the caller draws from the weighted pool. With it, the
    // collection's special logic chooses, the drop queue is left alone, and null means that
    // nothing may be given.
    if (!box.Config().spawnOrder) return box.GetFromDropQueue();
    const auto logic = SpecialLogicManager::GetLogicByKey(box.Parent()->Key().collection);
    return logic ? logic->TmpToSpawn(box.Parent()) : nullptr;
}

/// The first takes the producer's tile and the others land around it, as long as there is room.
void Scatter(const WeightedItems& items, Point point, Vec2 position) {
    const auto field = GIMaster::Field();
    // Each entry gives one item and its weight is ignored, unlike in the Transform case, which
    // draws a single entry by weight.
    for (const auto& [pattern, weight] : items) {
        // Asked again for each item: the first one created makes the tile busy, which sends the
        // rest to the tiles around it.
        if (!field->IsPointBusy(point)) {
            CreateInPlace(*pattern, point);
        } else if (!field->IsFull()) {
            CreateFlying(*pattern, field->GetNearEmptyPoint(point), position);
        }
    }
}

} // namespace

void ClickSpawnController::Preload() {
    Controller::Preload();
    m_RestoreIndex = BalanceMaster::GetFlagsConfig()->GetInt(ClickSpawnConstants::RestoreClickSpawnMethod);
    Log::Info("ClickSpawn restore method = {}", m_RestoreIndex);
    GIMaster::Field()->AfterItemCreated.Subscribe(this, &ClickSpawnController::AfterItemCreated);
}

IClickSpawnRestore& ClickSpawnController::GetRestore() {
    // Any value other than 1 falls back on the standard restore.
    if (m_RestoreIndex == 1) return *m_RestoreService;
    return m_StandardRestore;
}

void ClickSpawnController::Init() { Data().ValidateDay("max_value_ads_clickspawn"); }

void ClickSpawnController::AtItemCreated(Ref<GameItem> item) {
    const auto config = item->Config()->GetModule<ModuleConfigs::ClickSpawn>();
    if (!config) return;
    // The starting values go only into data made here; an item that already has its data keeps its
    // charges.
    const auto data = GetOrAddDefaultModuleData<ModuleDatas::ClickSpawn>(*item, [&](auto& fresh) {
        fresh.contains = config->startAmount;
        fresh.m_AmountRestoresAdsCharge = config->resetAdsCharge;
    });
    const auto box = std::make_shared<GIBox::ClickSpawn>(data, config, GetRestore().GetRestoreValidator());
    item->AddBox(box);
    // Another module of the item may have brought an ads box already, and a second one must not be
    // added.
    if (IsAdsSwitchOn(kAdsStatus) && !item->HasBox(GIModuleType::Ads)) AddAdsModule(item, box);
}

void ClickSpawnController::AfterItemCreated(const Ref<GameItem>& item) {
    const auto box = item->GetBox<GIBox::ClickSpawn>();
    // Items that are not on the board get no tweener. The last argument tells whether a tap costs
    // energy.
    if (box && IsOnBoard(item)) box->AttachTweener(lightningPrefab, box->Config().energyPrice > 0);
}

ClickResult ClickSpawnController::Interact(Ref<GameItem> producer) {
    const auto box = BoxAs<GIBox::ClickSpawn>(producer->GetBox(ModuleType()));
    const ModuleConfigs::ClickSpawn& config = box->Config();
    // The order of the refusals matters. An empty producer does nothing, a full field shows its
    // message, and energy is asked for only after both, so the no-energy window does not open over
    // a full field.
    if (box->Amount() <= 0) return ClickResult::None;
    if (GIMaster::Field()->IsFull()) return RefuseForFullField(*producer);
    const auto energy = EnergyCurrencyController::Instance();
    if (!energy->CanBuy(config.energyPrice)) {
        NoEnergyController::Instance()->ShowNoEnergyWindow();
        return ClickResult::None;
    }

    const ItemPattern queued = GetTemplSpawn(*box);
    // Falling through to the pool here would break the order that the special logic keeps.
    if (!queued && config.spawnOrder) return ClickResult::None;
    const ItemPattern drop = queued ? queued : Weights::GetWeightObject(config.spawnPool);
    const Point tile = GIMaster::Field()->GetNearEmptyPointWithSpecialLogic(producer->Coordinates(), *drop);
    // The producer's own tile as the answer means that no free tile suits this drop, which can
    // happen even when the field is not full.
    if (tile == producer->Coordinates()) {
        // GetTemplSpawn has already taken the item off the drop queue, so it goes back to the
        // front and the next tap gives it again. A drop from the pool was never queued and is
        // simply let go.
        if (queued) box->ReturnToDropQueue(*queued);
        return RefuseForFullField(*producer);
    }

    // Energy is taken only now, past the last refusal, so a refused tap costs nothing.
    energy->SetValue(energy->Value() - config.energyPrice);
    const Ref<GameItem> created = CreateFlying(*drop, tile, producer->Position());
    m_SoundController->PlaySound("spawn");
    // With this flag the item is created and the energy paid, but the charge stays and
    // OnClickSpawn is not raised.
    if (TestingFlags::GetValue("InfinityAutoSpawn")) return ClickResult::None;

    box->SpendCharge();
    OnClickSpawn(producer, created);
    m_InterstitialController->AddTap();
    return AtChargeSpent(*box);
}

ClickResult ClickSpawnController::RefuseForFullField(GameItem& producer) {
    SelectionController::Instance()->Refuse(producer, Localize("field_full"));
    return ClickResult::None;
}

ClickResult ClickSpawnController::AtChargeSpent(GIBox::ClickSpawn& box) {
    // Tested first, because a producer about to be removed has no use for the recipe check or a
    // new selection.
    if (box.Amount() == 0 && box.Config().destroyType != GIDestroyType::None) return RemoveSpentProducer(box);
    if (const auto building = box.Parent()->GetBox<IRecipeHolder>()) building->ValidateTakeOver(box.Amount());
    // Selecting an emptied producer anew brings its refill actions onto the panel.
    return box.Amount() == 0 ? ClickResult::Select : ClickResult::None;
}

ClickResult ClickSpawnController::RemoveSpentProducer(const GIBox::ClickSpawn& box) {
    const Ref<GameItem> producer = box.Parent();
    const ModuleConfigs::ClickSpawn& config = box.Config();
    // Has to come before the results are created, since they go onto the producer's tile: Scatter
    // would find it busy and send its first item elsewhere. The Ref taken above still gives the
    // coordinates and position afterwards.
    GIMaster::Field()->RemoveItem(producer);
    if (config.destroyType == GIDestroyType::ManyTransform) {
        Scatter(config.destroyResult, producer->Coordinates(), producer->Position());
        return ClickResult::None;
    }
    if (config.destroyType == GIDestroyType::Transform) {
        CreateInPlace(*Weights::GetWeightObject(config.destroyResult), producer->Coordinates());
    } else {
        // Any other destroy type leaves the tile empty, and a ghost plays the destruction in the
        // producer's place.
        const Ref<GIGhost> ghost = GIGhost::CreateGhost(producer);
        ghost->Animate(destructionTweenBuilder->BuildTween(ghost));
    }
    return ClickResult::Deselect;
}

void ClickSpawnController::ExecuteAction(const std::shared_ptr<GIBox::Base>& box) {
    const auto producer = BoxAs<GIBox::ClickSpawn>(box);
    // The price follows the time left at this moment; if the payment fails, the producer is
    // unchanged.
    if (TryPayCrystals(producer->SpeedUpPrice(), "TryBoostClickSpawn"))
        ClickSpawnSpeedUpDymanic::BuyCallback(*producer);
}

void ClickSpawnController::AtPlayAnim() {
    for (const auto& box : RunningBoxesOnBoard<GIBox::ClickSpawn>()) shake.Play(box->Parent());
}

void ClickSpawnController::AtTimeBoost(float seconds) {
    // Taken once, before any skip, because SkipTime can stop a timer; the logged count and the
    // loop thus cover the same boxes.
    const auto running = RunningBoxesOnBoard<GIBox::ClickSpawn>();
    Log::Info("Spawners found: {}, With active timer: {}", BoxesOnBoard<GIBox::ClickSpawn>().size(), running.size());
    for (const auto& box : running) box->SkipTime(seconds);
}

std::string ClickSpawnController::GetLabelText() const { return Localize("info_action/speedup"); }

void ClickSpawnController::SetItemInfo() const {
    AdsActionController::Instance()->ItemInfo(Data().maxValueAds, Data().currentValueAdsViewed,
                                              IsAdsSwitchOn(kAdsStatus));
}

} // namespace qb
