#pragma once

#include "board/model/currency_type.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/injection/markers.hpp"
#include "ui/windows/unbound_window_tweener.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class CurrencyIconAnimator;
class ICurrencyResolver;
class TweenTimer;

namespace DailyBonus {

/// What a day's lot shows of its reward.
struct RewardView {
    std::shared_ptr<Sprite> m_Icon;
    int m_Amount = 0;
};

/// The tints of a day's icon.
struct DailyLotConfig {
    Color m_DefaultIconColor{1, 1, 1, 1};
    Color m_TakedIconColor{1, 1, 1, 0.5f};

    DESCRIBE(DailyLotConfig, (), m_DefaultIconColor, m_TakedIconColor)
};

struct LastDailyLotConfig {
    Color m_LockedTintColor{1, 1, 1, 0.7f};
    Color m_UnlockedTintColor{1, 1, 1, 0};

    DESCRIBE(LastDailyLotConfig, (), m_LockedTintColor, m_UnlockedTintColor)
};

/// A countdown's text. Each new countdown replaces the last, whose ticks it then no longer hears.
class TimerHolder : public Component {
public:
    void SetTimer(const std::shared_ptr<TweenTimer>& timer);
    /// Stops following the countdown.
    void Detach();
    void SetColor(Color color) { m_TextTimer->color = color; }

private:
    void AtTick();

    Ref<Text> m_TextTimer;
    std::shared_ptr<TweenTimer> m_Timer;
    std::string m_Shown;

    DESCRIBE(TimerHolder, (Component), m_TextTimer)
};

/// The sticker that peels off a lot as its reward is taken, and sticks back at the end of the week. Its clips raise
/// "StickerAnimationStart" and "StickerAnimationEnd".
class AnimatedStiker : public Component, public IAnimationListener {
public:
    static constexpr std::string_view kStick = "ShowStickAnimation", kUnstick = "ShowUnstickAnimation",
                                      kStop = "StopStickerAnimation";

    Event<> OnAnimationStart;
    Event<> OnAnimationEnd;

    void Play(std::string_view trigger, bool stars);
    void Stop();
    void OnAnimationEvent(std::string_view name) override;

private:
    Ref<Animator> m_Animator;
    Ref<Node> m_Stars;

    DESCRIBE(AnimatedStiker, (Component), m_Animator, m_Stars)
};

/// One of days 1 to 6.
class DailyLot : public Component {
public:
    static constexpr std::string_view kDayKey = "day_x";

    void Init(const RewardView& view, int day, std::shared_ptr<const DailyLotConfig> config);

    // The states.
    void SetWaitTimer(const std::shared_ptr<TweenTimer>& timer);
    void SetClose();
    void SetCollected();
    void SetToCollect();

    // For the animations.
    const Ref<Image>& Icon() const { return m_ImageIcon; }
    const Ref<Image>& Mask() const { return m_ImageMask; }
    const Ref<Node>& CheckMark() const { return m_CheckMark; }
    const Ref<Node>& Lock() const { return m_Lock; }
    const Ref<Text>& DayText() const { return m_TextDay; }
    const Ref<TimerHolder>& Timer() const { return m_TimerHolder; }
    const Ref<AnimatedStiker>& Sticker() const { return m_AnimatedStiker; }
    /// Scales back to 1, the mask in the taken colour.
    void ResetAnimatedParts();
    Color TakenColor() const;

private:
    void ShowSealed();

    Ref<Image> m_ImageIcon;
    Ref<Node> m_ImageShine;
    Ref<Node> m_CheckMark;
    Ref<Node> m_Lock;
    Ref<Text> m_TextAmount;
    Ref<Node> m_ImageSticker;
    Ref<Text> m_TextDay;
    Ref<Image> m_ImageMask;
    Ref<TimerHolder> m_TimerHolder;
    Color m_LotColor;
    Ref<AnimatedStiker> m_AnimatedStiker;
    std::shared_ptr<const DailyLotConfig> m_LotConfig;
    int m_CurrentDay = 0;

    DESCRIBE(DailyLot, (Component), m_ImageIcon, m_ImageShine, m_CheckMark, m_Lock, m_TextAmount, m_ImageSticker,
             m_TextDay, m_ImageMask, m_TimerHolder, m_LotColor, m_AnimatedStiker)
};

/// The seventh day, whose item the info button explains.
class LastDayLot : public Component {
public:
    void Init(Callback<> infoAction, int day);
    /// The seventh day's own reward.
    void SetReward(const RewardView& view);

    void SetClose();
    void SetWaitTimer(const std::shared_ptr<TweenTimer>& timer);
    void SetToCollect();

    const Ref<Image>& Tint() const { return m_Tint; }
    const Ref<Node>& Lock() const { return m_Lock; }
    const LastDailyLotConfig& Config() const { return *m_LastDailyLotConfig; }

private:
    void OnEnable() override { WriteDay(); }
    void WriteDay();

    Ref<Button> m_ButtonInfo;
    Ref<Image> m_Icon;
    Ref<Text> m_TextDay;
    Ref<TimerHolder> m_TimerHolder;
    Ref<Text> m_TextCount;
    Ref<Image> m_Tint;
    Ref<Node> m_Lock;
    Color m_TextDayColor;
    Color m_TextCountColor;
    std::shared_ptr<LastDailyLotConfig> m_LastDailyLotConfig = std::make_shared<LastDailyLotConfig>();
    int m_CurrentDay = 7;
    Callback<> m_InfoAction;

    DESCRIBE(LastDayLot, (Component), m_ButtonInfo, m_Icon, m_TextDay, m_TimerHolder, m_TextCount, m_Tint, m_Lock,
             m_TextDayColor, m_TextCountColor, m_LastDailyLotConfig)
};

/// A counter of the window's own, since the heads-up display hides while it is open.
class DailyBonusCurrencyIndicator : public Component {
public:
    CurrencyType GetCurrencyType() const { return m_CurrencyType; }
    const Ref<CurrencyIconAnimator>& GetIconAnimator() const { return m_IconAnimator; }
    void SetValue(int value);

private:
    Ref<Text> m_TextValue;
    Ref<CurrencyIconAnimator> m_IconAnimator;
    CurrencyType m_CurrencyType{};

    DESCRIBE(DailyBonusCurrencyIndicator, (Component), m_TextValue, m_IconAnimator, m_CurrencyType)
};

/// The row of counters at the top of the week that the rewards fly into, one for each currency.
class DailyBonusCurrencyLine : public Component {
public:
    void Init();
    /// Empty, and logged, for a currency that the line does not show.
    Ref<DailyBonusCurrencyIndicator> Get(CurrencyType type) const;
    const std::vector<CurrencyType>& CurrentTypes() const { return m_CurrentTypes; }

private:
    std::vector<Ref<DailyBonusCurrencyIndicator>> m_CurrencyIndicators;
    std::map<CurrencyType, Ref<DailyBonusCurrencyIndicator>> m_Map;
    std::vector<CurrencyType> m_CurrentTypes;

    DESCRIBE(DailyBonusCurrencyLine, (Component), m_CurrencyIndicators)
};

/// The week: six day lots, the seventh, and the counters that the rewards fly into.
class DailyBonusWindow : public Window {
public:
    /// Days 1 to 6, then the seventh.
    void Init(const std::vector<RewardView>& rewardViews, const RewardView& lastDay, Callback<> infoAction);
    /// Lays the lots out for the day that was paid last; `taken` once its reward has been shown arriving.
    void UpdateStatus(int currentDay, bool taken, const std::shared_ptr<TweenTimer>& timer);
    void UpdateCurrencyStatus();
    /// Empty for a currency that the window has no counter of.
    Ref<Node> GetCurrencyTransform(CurrencyType type) const;
    /// Empty outside days 1 to 6.
    Ref<DailyLot> GetDailyLot(int day) const;

    bool IsOpened() const { return m_IsOpened; }
    const std::vector<Ref<DailyLot>>& GetLots() const { return m_Lots; }
    const Ref<LastDayLot>& GetLastLot() const { return m_LastLot; }
    const Ref<DailyBonusCurrencyLine>& GetCurrencyLine() const { return m_CurrencyLine; }

private:
    void AtBecomeShow() override;
    void AtEndShow() override;
    void AtBecomeHide() override;
    void AtBecomeTempHide() override;
    void AtBecomeTempUnhide() override;
    Tween CreateShowTween() override { return m_WindowTweener->DoShowTween(); }
    Tween CreateHideTween() override { return m_WindowTweener->DoHideTween(); }
    void SetOpened(bool opened);
    Routine CRT_HideInterface();

    Ref<UnboundWindowTweener> m_WindowTweener;
    Ref<Button> m_Close;
    std::vector<Ref<DailyLot>> m_Lots;
    Ref<LastDayLot> m_LastLot;
    Ref<DailyBonusCurrencyLine> m_CurrencyLine;
    Inject<ICurrencyResolver> m_CurrencyResolver;
    std::shared_ptr<DailyLotConfig> m_LotConfig = std::make_shared<DailyLotConfig>();
    bool m_IsOpened = false;

    DESCRIBE(DailyBonusWindow, (Window), m_WindowTweener, m_Close, m_Lots, m_LastLot, m_CurrencyLine,
             m_CurrencyResolver, m_LotConfig)
};

} // namespace DailyBonus
} // namespace qb
