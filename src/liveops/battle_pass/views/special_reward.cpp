/*
 * Plays the full-screen show for a special level: the panel opens, the event icon pulses as the
 * level number goes up, and the rewards appear, get tossed and fly to their counters.
 * ShowAnimation checks the settings, prepares the panel and places the reward ghosts, then starts
 * a chain of Step methods in which the end of one sequence starts the next. The steps share
 * m_Settings, which must stay set until the panel has faded out. Counters show preset start values
 * until a ghost lands, then the wallet's. A click skips the rest, and m_IsCompletionCalled limits
 * the callback to one call per run.
 */
#include "liveops/battle_pass/views/special_reward.hpp"

#include "economy/currency/currency_resolver.hpp"
#include "economy/indicators/currency_icon_animator.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/startup/scene_controller.hpp"
#include "ui/tweens/flights.hpp"

namespace qb {
namespace {

using namespace TweenHelper;

constexpr float kRoomlessSceneFactor = 4.68f;
// ShowAnimation takes at most this many ghosts, and the indexes in GetInvalidIndexesByCount assume
// slots 0 to 2.
constexpr int kSlotCount = 3;

// Clearing the list makes a second call harmless. That happens in a normal run: StepFly destroys
// the ghosts, and StepClose comes here again through CompleteAnimation.
void DestroyGhosts(std::vector<Ref<RewardGhost>>& ghosts) {
    for (const Ref<RewardGhost>& ghost : ghosts) {
        if (ghost) ghost->Destroy();
    }
    ghosts.clear();
}

// The panel is tested first because its currency line is read later in the same condition.
bool IsValid(const SpecialRewardAnimationSettings& settings) {
    return settings.m_SpecialRewardPanel && !settings.m_Ghosts.empty() &&
           settings.m_SpecialRewardPanel->GetCurrencyLine() && settings.m_CurrencyResolver;
}

bool IsInvalidSlot(int slot, int count) {
    const auto invalid = SpecialRewardPanel::GetInvalidIndexesByCount(count);
    return std::ranges::find(invalid, slot) != invalid.end();
}

} // namespace

REGISTER(RewardGhost);
REGISTER(PseudoCurrency);
REGISTER(PseudoCurrencyIndicator);
REGISTER(PseudoCurrencyLine);
REGISTER(SpecialRewardPanel);
REGISTER(SpecialRewardAnimator);

// The count is shown from two up: 1 hides the text, 2 gives "x2". The isGI flag later decides
// where the ghost flies, since such a ghost has no currency counter.
void RewardGhost::Init(std::shared_ptr<Sprite> iconSprite, int amount, CurrencyType currencyType, bool isGI) {
    m_Amount = amount;
    m_CurrencyType = currencyType;
    m_IsGI = isGI;
    m_SpriteIcon->sprite = std::move(iconSprite);
    const bool showsCount = amount >= 2;
    m_TextCount->SetActive(showsCount);
    if (showsCount) m_TextCount->text = fmt::format("x{0}", amount);
}

Ref<RewardGhost> RewardGhostProvider::GetRewardGhost() const { return Instantiate<RewardGhost>("Events/RewardGhost"); }

// Must run before UpdateCurrency, which needs both the resolver and the PseudoCurrency found on
// this same node.
void PseudoCurrencyIndicator::Init(Ref<ICurrencyResolver> currencyResolver) {
    m_CurrencyResolver = std::move(currencyResolver);
    m_CurrencyIndicator = GetNode().GetComponent<PseudoCurrency>();
    if (!m_CurrencyIndicator) Log::Error("Can't find IPseudoCurrency at PseudoCurrencyIndicator.Init");
}

// Has two sources. With a preset it shows the preset's start value, as before the reward; with
// null it shows what the wallet holds now, which StepFly asks for on landing.
void PseudoCurrencyIndicator::UpdateCurrency(const CurrencyPreset* currencyPreset) {
    if (!m_CurrencyIndicator) {
        Log::Error("IPseudoCurrency is null at PseudoCurrencyIndicator.UpdateCurrency");
        return;
    }
    if (currencyPreset) return m_CurrencyIndicator->SetValue(currencyPreset->GetStartCurrencyValue());
    const Ref<ICurrencyController> wallet = m_CurrencyResolver ? m_CurrencyResolver->Resolve(m_CurrencyType) : nullptr;
    // Without a resolver or a wallet for this type the counter keeps the number it already shows.
    if (wallet) m_CurrencyIndicator->SetValue(wallet->Value());
}

// Called at the start of each run, so it has to stand repetition. The map is created once,
// try_emplace leaves existing entries alone, and the indicators get the new resolver each time. If
// two indicators share a currency type, the first in the list is the one lookups find.
void PseudoCurrencyLine::Init(Ref<ICurrencyResolver> currencyResolver) {
    if (!m_MapIndicators) m_MapIndicators.emplace();
    for (const Ref<PseudoCurrencyIndicator>& indicator : m_CurrencyIndicators) {
        indicator->Init(currencyResolver);
        m_MapIndicators->try_emplace(indicator->GetCurrencyType(), indicator);
    }
}

// Needs Init first, since FindIndicator finds nothing without the map. A preset with no indicator
// is logged and skipped, and the others are still applied.
void PseudoCurrencyLine::PrepareToShow(const std::vector<CurrencyPreset>& currencyPresets) {
    for (const CurrencyPreset& preset : currencyPresets) {
        const Ref<PseudoCurrencyIndicator> indicator = FindIndicator(preset.GetCurrencyType());
        if (!indicator) {
            Log::Error("PseudoCurrencyLine.PrepareToShow не существует в мапе индикатора с указанным типом [{}]",
                       EnumName(preset.GetCurrencyType()));
            continue;
        }
        indicator->UpdateCurrency(&preset);
    }
    // All counters start invisible; StepToss fades in just those that a ghost will fly to.
    HideAllIndicators();
}

Ref<PseudoCurrencyIndicator> PseudoCurrencyLine::GetCurrencyIndicator(CurrencyType currencyType) const {
    if (!m_MapIndicators) {
        Log::Error("Dictionary<CurrencyType, CurrencyIndicatorByCurrency> in PseudoCurrencyLine is null");
        return nullptr;
    }
    const auto found = m_MapIndicators->find(currencyType);
    if (found == m_MapIndicators->end()) {
        Log::Error("Did not find indicator by type [{}]", EnumName(currencyType));
        return nullptr;
    }
    return found->second;
}

// The quiet counterpart of GetCurrencyIndicator: a missing indicator is an ordinary answer here,
// so nothing is logged and the caller chooses what to do.
Ref<PseudoCurrencyIndicator> PseudoCurrencyLine::FindIndicator(CurrencyType currencyType) const {
    if (!m_MapIndicators) return nullptr;
    const auto found = m_MapIndicators->find(currencyType);
    return found == m_MapIndicators->end() ? nullptr : found->second;
}

void PseudoCurrencyLine::HideAllIndicators() {
    for (const Ref<PseudoCurrencyIndicator>& indicator : m_CurrencyIndicators) indicator->GetCanvasGroup()->alpha = 0;
}

// The button is subscribed once, and AtClick reads m_ClickCallback at the time of the click, so
// each run can set its own callback without subscribing again.
void SpecialRewardPanel::Awake() {
    if (m_Button) m_Button->OnClick.Subscribe(this, &SpecialRewardPanel::AtClick);
}

// Undoes what an earlier run left behind: slots switched off for its reward count, lit spotlights,
// a visible glow and a scaled icon. The panel is activated last, with its root alpha already 0, so
// it stays unseen until StepOpen fades it in.
void SpecialRewardPanel::PrepareToShow(const std::shared_ptr<Sprite>& pattern,
                                       const std::shared_ptr<Sprite>& eventIcon) {
    m_CanvasGroupRoot->alpha = 0;
    for (const Ref<Node>& target : m_RectsTargets) target->SetActive(true);
    for (const Ref<CanvasGroup>& spotlight : m_ImagesSpotlights) {
        spotlight->alpha = 0;
        spotlight->SetActive(true);
    }
    m_Glow->SetActive(false);
    m_ImageEventIcon->sprite = eventIcon;
    m_ImageEventIcon->SetActive(true);
    // StepShowIcon grows the icon from this zero scale.
    m_ImageEventIcon->GetNode().SetLocalScale(0);
    m_ImagePattern->sprite = pattern;
    m_ImagePattern->SetActive(pattern != nullptr);
    SetActive(true);
}

void SpecialRewardPanel::Hide() { SetActive(false); }

void SpecialRewardPanel::AtClick() {
    if (m_ClickCallback) m_ClickCallback();
}

// Lists the slots to leave empty so that the rewards stay centred: one reward takes slot 1, two
// take slots 0 and 2, three take them all. Any other count also gets an empty list, so the limit
// on the count has to be checked by the caller.
std::vector<int> SpecialRewardPanel::GetInvalidIndexesByCount(int count) {
    if (count == 1) return {0, 2};
    if (count == 2) return {1};
    return {};
}

// Besides collecting the targets it switches each slot on or off, so it changes the panel despite
// being const. The order follows the slots: for two rewards the result is slot 0, then slot 2, and
// ghost i goes to element i.
std::vector<Ref<Node>> SpecialRewardPanel::GetTargetRectsByCount(int count) const {
    std::vector<Ref<Node>> targets;
    for (int slot = 0; slot < std::ssize(m_RectsTargets); ++slot) {
        const bool used = !IsInvalidSlot(slot, count);
        m_RectsTargets[slot]->SetActive(used);
        if (used) targets.push_back(m_RectsTargets[slot]);
    }
    return targets;
}

// Uses the same slot rule as GetTargetRectsByCount, so spotlight i belongs to the slot of ghost i.
std::vector<Ref<CanvasGroup>> SpecialRewardPanel::GetSpotlightsByCount(int count) const {
    std::vector<Ref<CanvasGroup>> spotlights;
    for (int slot = 0; slot < std::ssize(m_ImagesSpotlights); ++slot) {
        const bool used = !IsInvalidSlot(slot, count);
        m_ImagesSpotlights[slot]->SetActive(used);
        if (used) spotlights.push_back(m_ImagesSpotlights[slot]);
    }
    return spotlights;
}

// Read from the canvas above the pattern image. Ghosts and particles are sorted relative to this
// value, and without a canvas it is 0.
int SpecialRewardPanel::GetOrderInLayer() const {
    const Ref<Canvas> canvas = m_ImagePattern->GetNode().GetComponentInParent<Canvas>();
    return canvas ? canvas->SortingCanvas().sortingOrder : 0;
}

SortingLayer SpecialRewardPanel::GetSortingLayer() const {
    const Ref<Canvas> canvas = m_ImagePattern->GetNode().GetComponentInParent<Canvas>();
    return canvas ? canvas->SortingCanvas().sortingLayer : SortingLayer::UI;
}

// A loaded material is shared by every image that uses it: the drift must move this image's alone.
void PatternAnimator::Play(const ConfigPatternAnimation& config, const Ref<Image>& targetImage) {
    // The config and image are stored because Run needs them again for each new cycle.
    m_Config = config;
    m_TargetImage = targetImage;
    if (m_TargetImage) {
        auto& material = m_TargetImage->material;
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    }
    Run();
}

// Plays one cycle of the drift and starts itself again when it completes, so the pattern moves
// until the sequence is stopped.
void PatternAnimator::Run() {
    m_Sequence.Kill();
    // A time of zero or less is refused because such a cycle would end at once and start the next
    // without pause.
    if (!m_TargetImage || !m_TargetImage->material || m_Config.m_TimeOffset <= 0) {
        Log::Error("TargetImage и/или Config null, либо в материале TargetImage нет свойства [_MainTex]");
        return;
    }
    const Ref<Material> material = m_TargetImage->material;
    const Ref<Image> image = m_TargetImage;
    // The linear ease keeps the speed the same across the joint between cycles. The completion
    // lambda holds a bare this and is tied to the image, so this object must stay in place while
    // the sequence runs; SpecialRewardAnimator creates it once and keeps it.
    m_Sequence = Tweens::NewSequence()
                     .Append(TweenDOShiftMaterialTexture(material, m_Config.m_PatternOffset, m_Config.m_TimeOffset)
                                 .SetEase(Ease::Linear))
                     .OnComplete({image, [this] { Run(); }})
                     .SetLink(image);
}

// For lengths and scales of objects that stand in the world and not under the panel. Outside the
// meta scene 0.5 becomes 2.34; in the meta scene it stays 0.5.
float SpecialRewardAnimator::MultiplyValueByScene(float value) {
    return SceneController::IsMetaNow() ? value : kRoomlessSceneFactor * value;
}

void SpecialRewardAnimator::ShowAnimation(std::shared_ptr<SpecialRewardAnimationSettings> settings) {
    if (!settings) {
        Log::Error("SpecialRewardAnimationSettings is null, in SpecialRewardAnimator at ShowAnimation");
        return;
    }
    // A run in progress is dropped at once: its ghosts are destroyed, its panel is hidden, and
    // StopAnimation doesn't call its callback.
    if (m_Settings) StopAnimation();
    m_Settings = std::move(settings);
    // Reset before the check below, because the failure path also calls CallCompletion, which does
    // nothing while the flag is set.
    m_IsCompletionCalled = false;
    if (!IsValid(*m_Settings)) {
        Log::Error("Пришедшие данные в окно SpecialRewardAnimator не валидны (null/empty), вызываю callback");
        CallCompletion();
        // The run owns the ghosts it was given, so they are destroyed even when no step will use
        // them.
        DestroyGhosts(m_Settings->m_Ghosts);
        m_Settings = nullptr;
        return;
    }
    const Ref<SpecialRewardPanel> panel = m_Settings->m_SpecialRewardPanel;
    // A fade still running from an earlier run would hide the panel and clear m_Settings in the
    // middle of this one.
    m_PanelFade.Kill();
    panel->PrepareToShow(m_Settings->m_EventPattern, m_Settings->m_EventIcon);
    // Init fills the map that PrepareToShow searches, so the order matters.
    panel->GetCurrencyLine()->Init(m_Settings->m_CurrencyResolver);
    panel->GetCurrencyLine()->PrepareToShow(m_Settings->m_CurrencyPresets);
    panel->SetClickCallback({this, &SpecialRewardAnimator::SkipAnimation});

    if (!m_PatternAnimator) m_PatternAnimator.emplace();
    m_PatternAnimator->Play(m_Config.m_ConfigPatternAnimation, panel->GetImagePattern());

    auto& ghosts = m_Settings->m_Ghosts;
    const int count = static_cast<int>(ghosts.size());
    // Four ghosts would otherwise get all three slots, as GetInvalidIndexesByCount excludes none
    // for that count. Here they get an empty list, which the size check below rejects.
    const auto targets = count <= kSlotCount ? panel->GetTargetRectsByCount(count) : std::vector<Ref<Node>>{};
    m_Spotlights = count <= kSlotCount ? panel->GetSpotlightsByCount(count) : std::vector<Ref<CanvasGroup>>{};
    // Also catches a panel that has fewer targets set up than the count needs. Past this point
    // targets[i] is valid for each ghost.
    if (std::ssize(targets) != count) {
        Log::Error("targetRects пусты или их количество отлично от количества RewardGhost's");
        // Stops the pattern and destroys the ghosts. The panel is then hidden without a fade,
        // since its alpha is still 0.
        CompleteAnimation();
        panel->Hide();
        CallCompletion();
        m_Settings = nullptr;
        return;
    }
    // Ghosts are drawn just above the panel: with the panel at order 10 their renderers get 11 and
    // their canvases 12, which puts the canvases over the renderers.
    const int order = panel->GetOrderInLayer();
    const SortingLayer layer = panel->GetSortingLayer();
    for (int i = 0; i < count; ++i) {
        Node& ghost = ghosts[i]->GetNode();
        // The ghost stays invisible at zero scale until StepShowRewards grows it.
        ghost.SetLocalScale(0);
        ghost.SetParent(targets[i]);
        ghost.SetPosition(targets[i]->Position());
        for (const Ref<Renderer>& renderer : ghost.GetComponentsInChildren<Renderer>(Search::All)) {
            renderer->sortingLayer = layer;
            renderer->sortingOrder = order + 1;
        }
        for (const Ref<Canvas>& canvas : ghost.GetComponentsInChildren<Canvas>(Search::All)) {
            canvas->sortingLayer = layer;
            canvas->sortingOrder = order + 2;
        }
    }
    StepOpen();
}

// Only one step is alive at a time, so killing m_Sequence stops the whole chain: the next step
// would be started by the completion of the one killed. The returned value refers to the same
// sequence as m_Sequence, so what a step adds to it is what plays.
Sequence SpecialRewardAnimator::NextStep() {
    m_Sequence.Kill();
    m_Sequence = Tweens::NewSequence().SetLink(this);
    return m_Sequence;
}

void SpecialRewardAnimator::StepOpen() {
    const Ref<SpecialRewardPanel> panel = m_Settings->m_SpecialRewardPanel;
    // The panel opens with the old level; the number goes up in StepShowIcon.
    panel->SetLevel(m_Settings->m_CurrentLevel);
    NextStep()
        .Append(TweenDOFade(panel->GetRootCanvasGroup(), m_Config.m_MaxAlphaRoot, m_Config.m_TimeOpenPanel))
        .OnComplete({this, &SpecialRewardAnimator::StepShowIcon});
}

void SpecialRewardAnimator::StepShowIcon() {
    const Ref<SpecialRewardPanel> panel = m_Settings->m_SpecialRewardPanel;
    const Ref<Node> icon = panel->GetEventIconTransform();
    // The icon grows to normal size, waits, then swells to its maximum, and the number changes at
    // that peak: level 4 turns to 5.
    NextStep()
        .Append(TweenDoScale(icon, m_Config.m_NormalScaleEventIcon, m_Config.m_TimeIncreaseEventIcon))
        .AppendInterval(m_Config.m_TimeDelayForChangeLevel)
        .Append(TweenDoScale(icon, m_Config.m_MaxScaleEventIcon, m_Config.m_TimePulsationInEventIcon))
        .AppendCallback({this, [this] { m_Settings->m_SpecialRewardPanel->SetLevel(m_Settings->m_CurrentLevel + 1); }})
        .OnComplete({this, &SpecialRewardAnimator::StepLevelChanged});
}

// The icon holds its largest size for a moment, then the effect starts just as it shrinks back to
// normal.
void SpecialRewardAnimator::StepLevelChanged() {
    const Ref<Node> icon = m_Settings->m_SpecialRewardPanel->GetEventIconTransform();
    NextStep()
        .AppendInterval(m_Config.m_TimeDelayAfterChangeLevel)
        .AppendCallback({this, &SpecialRewardAnimator::CreateEffect})
        .Append(TweenDoScale(icon, m_Config.m_NormalScaleEventIcon, m_Config.m_TimePulsationOutEventIcon))
        .OnComplete({this, &SpecialRewardAnimator::StepHideIcon});
}

// The glow shrinks together with the icon, so its scale is left at 0 and CreateEffect has to
// restore it in the next run.
void SpecialRewardAnimator::StepHideIcon() {
    const Ref<SpecialRewardPanel> panel = m_Settings->m_SpecialRewardPanel;
    NextStep()
        .AppendInterval(m_Config.m_TimeDelayHideIcon)
        .Append(TweenDoScale(panel->GetEventIconTransform(), 0, m_Config.m_TimeHideEventIcon))
        .Join(TweenDoScale(Ref<Node>(panel->GetGlow()->GetNode()), 0, m_Config.m_TimeHideEventIcon))
        .OnComplete({this, &SpecialRewardAnimator::StepSpotlights});
}

void SpecialRewardAnimator::StepSpotlights() {
    const Sequence step = NextStep();
    for (int i = 0; i < std::ssize(m_Spotlights); ++i) {
        // Starts are staggered and may overlap: with a delay of 0.1 three spotlights begin at 0,
        // 0.1 and 0.2 s.
        step.Insert(m_Config.m_TimeDelayShowSpotlight * i,
                    TweenDOFade(m_Spotlights[i], m_Config.m_MaxAlphaSpotlight, m_Config.m_TimeShowSpotlight));
    }
    step.OnComplete({this, &SpecialRewardAnimator::StepShowRewards});
}

void SpecialRewardAnimator::StepShowRewards() {
    const Sequence step = NextStep();
    const float scale = MultiplyValueByScene(m_Config.m_NormalScaleReward);
    const auto& ghosts = m_Settings->m_Ghosts;
    for (int i = 0; i < std::ssize(ghosts); ++i) {
        const Ref<Node> ghost = Ref<Node>(ghosts[i]->GetNode());
        // Once detached from its slot the ghost is no longer affected by the panel's scale, so the
        // scene factor applies to its size directly. It also no longer goes away with the panel,
        // and DestroyGhosts has to remove it.
        ghost->SetParent(nullptr);
        step.Insert(m_Config.m_TimeDelayShowReward * i,
                    TweenDoScale(ghost, scale, m_Config.m_TimeShowReward).SetEase(m_Config.m_EaseShowReward));
    }
    step.OnComplete({this, &SpecialRewardAnimator::StepToss});
}

void SpecialRewardAnimator::StepToss() {
    const Sequence step = NextStep().AppendInterval(m_Config.m_TimeDelayBeforeToss);
    const float rise = MultiplyValueByScene(m_Config.m_DeltaTossRewardY);
    // Taken before the loop, when the step holds just the opening delay. Each toss is inserted at
    // this same time and adds its own stagger: with an opening delay of 0.5 and 0.1 per reward,
    // the third starts at 0.7 s.
    const double start = step.Duration();
    const auto& ghosts = m_Settings->m_Ghosts;
    for (int i = 0; i < std::ssize(ghosts); ++i) {
        const Ref<Node> ghost = Ref<Node>(ghosts[i]->GetNode());
        // The resting height is read once, so the ghost comes down exactly where it started.
        const float y = ghost->Position().y;
        const Sequence toss =
            Tweens::NewSequence()
                .AppendInterval(m_Config.m_TimeDelayTossReward * i)
                .Append(TweenDOMoveY(ghost, y + rise, m_Config.m_TimeTossRewarIn).SetEase(m_Config.m_EaseTossRewardIn))
                .Append(TweenDOMoveY(ghost, y, m_Config.m_TimeTossRewardOut).SetEase(m_Config.m_EaseTossRewardOut));
        // Joined to the last move added, so the counter fades in while its reward is falling.
        // Ghosts without an indicator are just tossed.
        if (const Ref<PseudoCurrencyIndicator> indicator = IndicatorOf(*ghosts[i])) {
            toss.Join(TweenDOFade(indicator->GetCanvasGroup(), m_Config.m_MaxAlphaCurrencyIndicator,
                                  m_Config.m_TimeShowCurrencyIndicator));
        }
        step.Insert(start, toss);
    }
    step.OnComplete({this, &SpecialRewardAnimator::StepHideCounts});
}

// The amounts fade out together before the flight, so the ghosts fly as bare icons.
void SpecialRewardAnimator::StepHideCounts() {
    const Sequence step = NextStep();
    for (const Ref<RewardGhost>& ghost : m_Settings->m_Ghosts) {
        step.Insert(0, TweenDOFade(ghost->CountGroup(), 0, m_Config.m_TimeHideGhostAmountText));
    }
    step.OnComplete({this, &SpecialRewardAnimator::StepFly});
}

void SpecialRewardAnimator::StepFly() {
    const Sequence step = NextStep();
    const Ref<SpecialRewardPanel> panel = m_Settings->m_SpecialRewardPanel;
    const float endScale = MultiplyValueByScene(m_Config.m_MinScaleRewardAtEndFly);
    for (const Ref<RewardGhost>& ghost : m_Settings->m_Ghosts) {
        const Ref<Node> node = Ref<Node>(ghost->GetNode());
        const Ref<PseudoCurrencyIndicator> indicator = ghost->IsGI() ? nullptr : IndicatorOf(*ghost);
        const Ref<CurrencyIconAnimator> animator = indicator && indicator->GetCurrencyIndicator()
                                                       ? indicator->GetCurrencyIndicator()->GetIconAnimator()
                                                       : nullptr;
        // The flight ends at the counter's icon when there is one with an anchor. Otherwise, and
        // for isGI ghosts, it ends at the panel's own end point.
        const Vec2 target =
            animator && animator->Anchor() ? animator->Anchor()->Position() : panel->GetEndPositionFlyGI();
        // On landing the ghost is hidden, its counter switches from the preset value to the
        // wallet's, and the icon reacts. The landing callback keeps its own references and is tied
        // to the ghost's node, so it doesn't go through m_Settings.
        const Sequence fly = Tweens::NewSequence()
                                 .Append(EasyBezierTweener::DoBezier(node, node->Position(), target,
                                                                     m_Config.m_TimeFlyReward, 0.2f, 0.5f))
                                 .Join(TweenDoScale(node, endScale, m_Config.m_TimeFlyReward))
                                 .AppendCallback({node, [node, indicator, animator] {
                                                      node->SetActive(false);
                                                      if (indicator) indicator->UpdateCurrency(nullptr);
                                                      if (animator) animator->Ping();
                                                  }});
        // All flights start at 0 and last the same time, so the rewards land together.
        step.Insert(0, fly);
    }
    // The ghosts are destroyed only once the whole step is over, as its tweens use their nodes
    // until then.
    step.OnComplete({this, [this] {
                         DestroyGhosts(m_Settings->m_Ghosts);
                         StepHideSpotlights();
                     }});
}

void SpecialRewardAnimator::StepHideSpotlights() {
    const Sequence step = NextStep();
    for (int i = 0; i < std::ssize(m_Spotlights); ++i) {
        step.Insert(m_Config.m_TimeDelayHideSpotlight * i,
                    TweenDOFade(m_Spotlights[i], 0, m_Config.m_TimeHideSpotlight));
    }
    step.OnComplete({this, &SpecialRewardAnimator::StepClose});
}

void SpecialRewardAnimator::StepClose() {
    CompleteAnimation();
    CallCompletion();
    FadeOutPanel();
}

// Clicks are ignored without a run and after completion has been reported, which covers the
// fade-out, when the panel is still there to be clicked.
void SpecialRewardAnimator::SkipAnimation() {
    if (!m_Settings || m_IsCompletionCalled) return;
    CompleteAnimation();
    // The settings must still be set here, since FadeOutPanel takes the panel from them.
    FadeOutPanel();
    CallCompletion();
}

// Ends the run at once, with no fade and no callback. The fade is killed too, because its
// completion would otherwise hide the panel and clear the settings of a later run.
void SpecialRewardAnimator::StopAnimation() {
    CompleteAnimation();
    m_PanelFade.Kill();
    if (m_Settings && m_Settings->m_SpecialRewardPanel) m_Settings->m_SpecialRewardPanel->Hide();
    m_Settings = nullptr;
}

// The panel stays over the strip until it has faded, and the run is over only then.
void SpecialRewardAnimator::FadeOutPanel() {
    const Ref<SpecialRewardPanel> panel = m_Settings->m_SpecialRewardPanel;
    // The fade is kept apart from m_Sequence, which CompleteAnimation kills, so that cleaning up
    // the steps doesn't cut it short.
    m_PanelFade.Kill();
    m_PanelFade = TweenDOFade(panel->GetRootCanvasGroup(), 0, m_Config.m_TimeHidePanel)
                      .SetLink(this)
                      .OnComplete({this, [this, panel] {
                                       if (panel) panel->Hide();
                                       m_Settings = nullptr;
                                   }});
}

void SpecialRewardAnimator::CallCompletion() {
    // The flag is set before the callback runs, so a call made from inside the callback, or a
    // later one in the same run, returns here.
    if (std::exchange(m_IsCompletionCalled, true) || !m_Settings) return;
    if (m_Settings->m_CompleteCallback) m_Settings->m_CompleteCallback();
}

// Removes what the steps created but leaves m_Settings, the panel and the callback to the caller,
// because each way of ending a run treats those differently. Calling it again does no harm.
void SpecialRewardAnimator::CompleteAnimation() {
    m_Sequence.Kill();
    if (m_Settings) DestroyGhosts(m_Settings->m_Ghosts);
    if (m_EffectInstance) m_EffectInstance->Destroy();
    m_EffectInstance = nullptr;
    if (m_PatternAnimator) m_PatternAnimator->Stop();
}

void SpecialRewardAnimator::CreateEffect() {
    const Ref<SpecialRewardPanel> panel = m_Settings->m_SpecialRewardPanel;
    const Ref<Image> glow = panel->GetGlow();
    // StepHideIcon left the scale at 0 if an earlier run got that far, so it is restored before
    // the glow is shown.
    glow->GetNode().SetLocalScale(1);
    glow->SetActive(true);
    // The glow works without the particle effect, so a missing template just ends the method here.
    if (!m_EffectTemplate) return;
    if (m_EffectInstance) m_EffectInstance->Destroy();
    m_EffectInstance = Instantiate(m_EffectTemplate);
    m_EffectInstance->SetPosition(panel->GetEventIconTransform()->Position());
    // The effect is created without a parent, so its size is in world units and takes the scene
    // factor.
    m_EffectInstance->SetLocalScale(MultiplyValueByScene(1));
    for (const Ref<ParticleSystem>& particles :
         m_EffectInstance->GetComponentsInChildren<ParticleSystem>(Search::All)) {
        particles->sortingLayer = panel->GetSortingLayer();
        particles->sortingOrder = panel->GetOrderInLayer() + 1;
    }
}

// Null means there is no counter to show or fly to: the ghost is marked isGI, there is no currency
// line, or the line has no indicator for that currency. Callers treat this as a normal case.
Ref<PseudoCurrencyIndicator> SpecialRewardAnimator::IndicatorOf(const RewardGhost& ghost) const {
    if (ghost.IsGI()) return nullptr;
    const Ref<PseudoCurrencyLine> line = m_Settings->m_SpecialRewardPanel->GetCurrencyLine();
    return line ? line->FindIndicator(ghost.GetCurrencyType()) : nullptr;
}

} // namespace qb
