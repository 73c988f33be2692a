#pragma once

#include "board/model/currency_type.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "liveops/battle_pass/battle_pass_animations.hpp"
#include "liveops/rewards/currency_preset.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

class CurrencyIconAnimator;
class ICurrencyResolver;

/// How long each step of the special-reward show lasts, and how far things move. Times are in seconds.
struct ConfigPatternAnimation {
    /// In texture units, each `m_TimeOffset`.
    Vec2 m_PatternOffset{0.5f, 0.5f};
    float m_TimeOffset = 1;

    DESCRIBE(ConfigPatternAnimation, (), m_PatternOffset, m_TimeOffset)
};

struct ConfigSpecialRewardAnimation {
    float m_TimeOpenPanel = 1;
    float m_MaxAlphaRoot = 1;
    float m_NormalScaleEventIcon = 1.5f;
    float m_TimeIncreaseEventIcon = 0.5f;
    float m_TimeDelayForChangeLevel = 0.7f;
    float m_MaxScaleEventIcon = 1.85f;
    float m_TimePulsationInEventIcon = 0.5f;
    float m_TimeDelayAfterChangeLevel = 0.2f;
    float m_TimePulsationOutEventIcon = 0.5f;
    float m_TimeDelayHideIcon = 0.3f;
    float m_TimeHideEventIcon = 0.7f;
    float m_TimeDelayShowSpotlight = 0.15f;
    float m_TimeShowSpotlight = 0.3f;
    float m_MaxAlphaSpotlight = 1;
    float m_TimeDelayShowReward = 0.15f;
    float m_TimeShowReward = 0.3f;
    float m_NormalScaleReward = 2;
    Ease m_EaseShowReward = Ease::OutBack;
    float m_TimeDelayBeforeToss = 0.2f;
    float m_TimeDelayTossReward = 0.15f;
    float m_TimeTossRewarIn = 0.35f;
    float m_TimeTossRewardOut = 0.35f;
    float m_DeltaTossRewardY = 0.8f;
    Ease m_EaseTossRewardIn = Ease::Linear;
    Ease m_EaseTossRewardOut = Ease::OutBack;
    float m_TimeShowCurrencyIndicator = 0.3f;
    float m_MaxAlphaCurrencyIndicator = 1;
    float m_TimeHideGhostAmountText = 0.25f;
    float m_TimeFlyReward = 0.5f;
    float m_MinScaleRewardAtEndFly = 0.5f;
    float m_TimeDelayHideSpotlight = 0.15f;
    float m_TimeHideSpotlight = 0.35f;
    float m_TimeHidePanel = 0.4f;
    ConfigPatternAnimation m_ConfigPatternAnimation;

    DESCRIBE(ConfigSpecialRewardAnimation, (), m_TimeOpenPanel, m_MaxAlphaRoot, m_NormalScaleEventIcon,
             m_TimeIncreaseEventIcon, m_TimeDelayForChangeLevel, m_MaxScaleEventIcon, m_TimePulsationInEventIcon,
             m_TimeDelayAfterChangeLevel, m_TimePulsationOutEventIcon, m_TimeDelayHideIcon, m_TimeHideEventIcon,
             m_TimeDelayShowSpotlight, m_TimeShowSpotlight, m_MaxAlphaSpotlight, m_TimeDelayShowReward,
             m_TimeShowReward, m_NormalScaleReward, m_EaseShowReward, m_TimeDelayBeforeToss, m_TimeDelayTossReward,
             m_TimeTossRewarIn, m_TimeTossRewardOut, m_DeltaTossRewardY, m_EaseTossRewardIn, m_EaseTossRewardOut,
             m_TimeShowCurrencyIndicator, m_MaxAlphaCurrencyIndicator, m_TimeHideGhostAmountText, m_TimeFlyReward,
             m_MinScaleRewardAtEndFly, m_TimeDelayHideSpotlight, m_TimeHideSpotlight, m_TimeHidePanel,
             m_ConfigPatternAnimation)
};

/// A reward in flight: a sprite in the world, over the panel, with its count. The template is "Events/RewardGhost".
class RewardGhost : public Component {
public:
    void Init(std::shared_ptr<Sprite> iconSprite, int amount, CurrencyType currencyType, bool isGI);
    void Destroy() { GetNode().Destroy(); }

    Ref<SpriteRenderer> Icon() const { return m_SpriteIcon; }
    Ref<CanvasGroup> CountGroup() const { return m_CanvasGroupText; }
    Ref<Text> CountText() const { return m_TextCount; }
    CurrencyType GetCurrencyType() const { return m_CurrencyType; }
    int GetAmount() const { return m_Amount; }
    bool IsGI() const { return m_IsGI; }

private:
    Ref<SpriteRenderer> m_SpriteIcon;
    Ref<Text> m_TextCount;
    Ref<CanvasGroup> m_CanvasGroupText;
    CurrencyType m_CurrencyType{};
    int m_Amount = 0;
    /// An item, not a currency.
    bool m_IsGI = false;

    DESCRIBE(RewardGhost, (Component), m_SpriteIcon, m_TextCount, m_CanvasGroupText)
};

class IRewardGhostProvider {
public:
    virtual ~IRewardGhostProvider() = default;
    /// A new ghost at the top of the scene.
    virtual Ref<RewardGhost> GetRewardGhost() const = 0;
};

class RewardGhostProvider : public IRewardGhostProvider {
public:
    Ref<RewardGhost> GetRewardGhost() const override;
};

// The counters that currency rewards fly into. They show the old total until the reward lands.

class IPseudoCurrency {
public:
    virtual void SetValue(int value) = 0;
    virtual Ref<CurrencyIconAnimator> GetIconAnimator() const = 0;

protected:
    ~IPseudoCurrency() = default;
};

/// A counter that shows the number it is given, not a wallet's: a reward's flight counts it up.
class PseudoCurrency : public Component, public IPseudoCurrency {
public:
    void SetValue(int value) override { m_ValueText->text = fmt::format("{0}", value); }
    Ref<CurrencyIconAnimator> GetIconAnimator() const override { return m_IconAnimator; }

private:
    Ref<Text> m_ValueText;
    Ref<CurrencyIconAnimator> m_IconAnimator;

    DESCRIBE(PseudoCurrency, (Component), m_ValueText, m_IconAnimator)
};

/// One currency's counter over a reward panel, starting at the total before the reward.
class PseudoCurrencyIndicator : public Component {
public:
    void Init(Ref<ICurrencyResolver> currencyResolver);
    /// The preset's old total, or without one what the wallet holds now.
    void UpdateCurrency(const CurrencyPreset* currencyPreset);
    CurrencyType GetCurrencyType() const { return m_CurrencyType; }
    Ref<IPseudoCurrency> GetCurrencyIndicator() const { return m_CurrencyIndicator; }
    Ref<CanvasGroup> GetCanvasGroup() const { return m_CanvasGroup; }

private:
    CurrencyType m_CurrencyType{};
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<ICurrencyResolver> m_CurrencyResolver;
    Ref<IPseudoCurrency> m_CurrencyIndicator;

    DESCRIBE(PseudoCurrencyIndicator, (Component), m_CurrencyType, m_CanvasGroup)
};

/// The counters over a reward panel, one for each currency that the reward pays.
class PseudoCurrencyLine : public Component {
public:
    /// The first indicator of a currency is the one used.
    void Init(Ref<ICurrencyResolver> currencyResolver);
    void PrepareToShow(const std::vector<CurrencyPreset>& currencyPresets);
    /// Empty, with a log, for a currency that the line lacks.
    Ref<PseudoCurrencyIndicator> GetCurrencyIndicator(CurrencyType currencyType) const;
    /// Quietly empty for a currency that the line lacks: a reward of it then flies to the panel's anchor.
    Ref<PseudoCurrencyIndicator> FindIndicator(CurrencyType currencyType) const;
    void HideAllIndicators();

private:
    std::vector<Ref<PseudoCurrencyIndicator>> m_CurrencyIndicators;
    std::optional<std::map<CurrencyType, Ref<PseudoCurrencyIndicator>>> m_MapIndicators;

    DESCRIBE(PseudoCurrencyLine, (Component), m_CurrencyIndicators)
};

/// Lies over the pass window, and its strip, while the show of an important level plays. It has three slots.
class SpecialRewardPanel : public Component {
public:
    void PrepareToShow(const std::shared_ptr<Sprite>& pattern, const std::shared_ptr<Sprite>& eventIcon);
    void Hide();
    void SetLevel(int level) { m_TextLevel->text = fmt::format("{0}", level); }
    void SetClickCallback(Callback<> callback) { m_ClickCallback = std::move(callback); }
    void AtClick();

    /// Those of the slots in use, in slot order; the others are hidden.
    std::vector<Ref<Node>> GetTargetRectsByCount(int count) const;
    std::vector<Ref<CanvasGroup>> GetSpotlightsByCount(int count) const;
    /// One reward takes the middle slot, two the outer ones.
    static std::vector<int> GetInvalidIndexesByCount(int count);

    Ref<Node> GetEventIconTransform() const { return Ref<Node>(m_ImageEventIcon->GetNode()); }
    Vec2 GetEndPositionFlyGI() const { return m_AnchorFlyRewards->Position(); }
    /// Of the canvas of the pattern, which world sprites over the panel take.
    int GetOrderInLayer() const;
    SortingLayer GetSortingLayer() const;
    Ref<Image> GetImagePattern() const { return m_ImagePattern; }
    Ref<PseudoCurrencyLine> GetCurrencyLine() const { return m_CurrencyLine; }
    Ref<CanvasGroup> GetRootCanvasGroup() const { return m_CanvasGroupRoot; }
    Ref<Text> GetLevelText() const { return m_TextLevel; }
    Ref<Image> GetGlow() const { return m_Glow; }

private:
    void Awake() override;

    Ref<CanvasGroup> m_CanvasGroupRoot;
    Ref<Image> m_ImagePattern;
    Ref<Image> m_ImageEventIcon;
    Ref<Text> m_TextLevel;
    std::vector<Ref<CanvasGroup>> m_ImagesSpotlights;
    std::vector<Ref<Node>> m_RectsTargets;
    Ref<Image> m_Glow;
    Ref<PseudoCurrencyLine> m_CurrencyLine;
    Ref<Node> m_AnchorFlyRewards;
    Ref<Button> m_Button;
    Callback<> m_ClickCallback;

    DESCRIBE(SpecialRewardPanel, (Component), m_CanvasGroupRoot, m_ImagePattern, m_ImageEventIcon, m_TextLevel,
             m_ImagesSpotlights, m_RectsTargets, m_Glow, m_CurrencyLine, m_AnchorFlyRewards, m_Button)
};

/// Drifts a tiled image's texture for as long as it plays. The image gets a material of its own.
class PatternAnimator {
public:
    void Play(const ConfigPatternAnimation& config, const Ref<Image>& targetImage);
    void Stop() { m_Sequence.Kill(); }

private:
    void Run();

    Sequence m_Sequence;
    Ref<Image> m_TargetImage;
    ConfigPatternAnimation m_Config;
};

/// Plays the show of an important level, or of a reward past the last level: the event's icon steps the level up,
/// spotlights open over the rewards, which are tossed and fly away, and the panel fades. A tap skips it.
class SpecialRewardAnimator : public Component, public ISpecialRewardAnimator {
public:
    void ShowAnimation(std::shared_ptr<SpecialRewardAnimationSettings> settings) override;
    /// The player's tap: the show ends at once and its completion is called.
    void SkipAnimation();
    /// Ends the show without calling its completion.
    void StopAnimation() override;
    bool IsPlaying() const { return m_Settings != nullptr; }

    /// The factor of world lengths: the board's camera sees 4.68 times as far as the room's.
    static float MultiplyValueByScene(float value);

private:
    void OnDestroy() override { CompleteAnimation(); }

    /// Each step replaces the running sequence and starts the next when it completes.
    Sequence NextStep();
    void StepOpen();
    void StepShowIcon();
    void StepLevelChanged();
    void StepHideIcon();
    void StepSpotlights();
    void StepShowRewards();
    void StepToss();
    void StepHideCounts();
    void StepFly();
    void StepHideSpotlights();
    void StepClose();

    void CreateEffect();
    void CompleteAnimation();
    void FadeOutPanel();
    /// At most once a run, however it ends.
    void CallCompletion();
    Ref<PseudoCurrencyIndicator> IndicatorOf(const RewardGhost& ghost) const;

    Ref<Node> m_EffectTemplate;
    ConfigSpecialRewardAnimation m_Config;

    std::shared_ptr<SpecialRewardAnimationSettings> m_Settings;
    Sequence m_Sequence;
    Tween m_PanelFade;
    std::vector<Ref<CanvasGroup>> m_Spotlights;
    Ref<Node> m_EffectInstance;
    std::optional<PatternAnimator> m_PatternAnimator;
    bool m_IsCompletionCalled = false;

    DESCRIBE(SpecialRewardAnimator, (Component), m_EffectTemplate, m_Config)
};

} // namespace qb
