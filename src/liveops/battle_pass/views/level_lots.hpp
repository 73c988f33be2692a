#pragma once

#include <functional>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/graphics_ex.hpp"
#include "framework/util/smart_pool.hpp"
#include "liveops/battle_pass/battle_pass_view_data.hpp"
#include "shop/markers/indicator.hpp"
#include "ui/tweens/tween_helper.hpp"
#include "ui/widgets/layout_helpers.hpp"

namespace qb {

class EventResourceProvider;
class ICurrencyResolver;

/// Where the separator stands in the lots row, and whether it shows; tweens move it.
class SeparatorStatus : public Object, public IPositionStatus {
public:
    SeparatorStatus(Vec2 position, bool active) : m_TargetLocalPosition(position), m_TargetActive(active) {}

    Vec2 GetPosition() const override { return m_TargetLocalPosition; }
    void SetPosition(Vec2 position) override { m_TargetLocalPosition = position; }
    bool GetTargetActive() const { return m_TargetActive; }
    void SetTargetActive(bool active) { m_TargetActive = active; }

private:
    Vec2 m_TargetLocalPosition;
    bool m_TargetActive;
};

// The lots.

/// A reward cell of a lot.
class RewardLotBattlePass : public Component {
public:
    void SetView(const std::shared_ptr<Sprite>& icon, int amount);
    void UpdateTextMaterial(bool isTakedReward);
    void SetActive() { Component::SetActive(true); }
    void SetDisable() { Component::SetActive(false); }

private:
    Ref<Image> m_Icon;
    Ref<Text> m_TextAmount;
    /// The first for a reward taken.
    TupleMaterials m_Materials;

    DESCRIBE(RewardLotBattlePass, (Component), m_Icon, m_TextAmount, m_Materials)
};

/// The old look of a lot, laid over it while the separator sweeps across and wipes it away from the left.
class BattlePassLotGhost : public Component {
public:
    void SetViwe(const std::vector<ViewReward>& views, const std::shared_ptr<Sprite>& backSprite, int level,
                 float width, float height);
    /// As a share of the lot's width.
    void SetMaskAnchorMinX(float value);
    void SetActive() { Component::SetActive(true); }
    void SetDisable() { Component::SetActive(false); }

private:
    Ref<Node> m_MaskTransform;
    std::vector<Ref<RewardLotBattlePass>> m_LotsReward;
    Ref<Text> m_LevelText;
    Ref<Image> m_ImageFrame;
    /// Stays the lot's width while the mask narrows.
    Ref<Node> m_GhostTransform;
    /// Holds the smaller cells, which a lot with several rewards shows.
    Ref<Node> m_SubRootRewards;

    DESCRIBE(BattlePassLotGhost, (Component), m_MaskTransform, m_LotsReward, m_LevelText, m_ImageFrame,
             m_GhostTransform, m_SubRootRewards)
};

/// One level: its number, its rewards, whether it is completed, and the marker of rewards for the event board.
class LevelLotBattlePass : public Component {
public:
    void Init(const LevelLotSettings& settings, bool isCompleted);
    void SetIsCompleted(bool isCompleted);
    bool IsCompleted() const { return m_IsCompleted; }
    void SetImportant();
    void UpdateIndicatorState(bool needShow, const std::shared_ptr<Sprite>& indicator);
    void UpdateCompleteMarkState(bool isCompleted);
    void UpdateLevelState();
    void StartGlow();
    void StopGlow();
    /// Gives the overlay copy this lot's present look.
    void SetLotGhostView();
    Ref<Image> GetCompleteMark() const { return m_CompleteMark; }
    Ref<BattlePassLotGhost> GetLotGhost() const { return m_LotGhost; }

private:
    void AtIndicatorClick();

    std::vector<Ref<RewardLotBattlePass>> m_LotsReward;
    Ref<BattlePassLotGhost> m_LotGhost;
    Ref<Image> m_CompleteMark;
    Ref<Image> m_Frame;
    Ref<Image> m_LevelBack;
    Ref<Image> m_Glow;
    /// The shop's purchase marker, here meaning a reward for the event board; a tap explains it.
    Ref<Indicator> m_Indicator;
    Ref<Text> m_TextLevel;
    // The first of each pair for a completed lot.
    TwoSprites m_SpritesMark;
    TwoSprites m_SpritesFrame;
    TwoSprites m_SpritesLevelBack;
    /// The first lights an important lot, the second a completed one.
    TwoSprites m_SpritesGlow;
    std::shared_ptr<Sprite> m_SpriteImportant;
    TupleMaterials m_MaterialsText;

    std::optional<LevelLotSettings> m_LotSettings;
    bool m_IsCompleted = false;

    DESCRIBE(LevelLotBattlePass, (Component), m_LotsReward, m_LotGhost, m_CompleteMark, m_Frame, m_LevelBack, m_Glow,
             m_Indicator, m_TextLevel, m_SpritesMark, m_SpritesFrame, m_SpritesLevelBack, m_SpritesGlow,
             m_SpriteImportant, m_MaterialsText)
};

/// The lot after the last level: the reward that each further level pays.
class BattlePassPropertyLot : public Component {
public:
    void SetConfig(const std::optional<PropertyLotView>& propertyView);
    Ref<Image> GetIcon() const { return m_Icon; }

private:
    void OnEnable() override { UpdateLocalize(); }
    void UpdateLocalize();

    Ref<Image> m_Icon;
    Ref<Text> m_TextTitle;
    std::optional<PropertyLotView> m_PropertyView;

    DESCRIBE(BattlePassPropertyLot, (Component), m_Icon, m_TextTitle)
};

// The collect animation of the last lot.

struct GhostTweenResult {
    Tween m_Tween;
    Ref<Node> m_Ghost;
};

/// Flies copies of pieces of the interface to where rewards go.
class RewardFlyTweener {
public:
    std::optional<GhostTweenResult> CreateFlyTween(const Ref<Node>& toFly, Vec2 target) const;
    /// To the reward pocket.
    std::optional<GhostTweenResult> CreateTweenFlyGI(const Ref<Node>& toFly) const;
    /// To the heads-up counter of the reward's currency.
    std::optional<GhostTweenResult> CreateTweenFlyCurrency(const ICurrencyResolver& currencyResolver,
                                                           const Ref<Node>& toFly,
                                                           const RewardCurrencyConfig* currencyConfig) const;
};

class AnimatorContainerBattlePass {
public:
    void CollectReward(const Ref<BattlePassPropertyLot>& lot);
    void StopAnimation();

private:
    RewardFlyTweener m_FlyTweener;
    Sequence m_Sequence;
    Ref<Node> m_Ghost;
};

// The strip.

/// What the level-reward and start-scroll animations move and read.
class IContainerBattlePass {
public:
    virtual Ref<LevelLotBattlePass> GetLevelLotAtIndex(int index) const = 0;
    /// The separator in the middle of the gap after that lot; hidden at 0 for any index outside the lots.
    virtual std::shared_ptr<SeparatorStatus> GetSeparatorStatusAtLot(int lot) const = 0;
    virtual void SetSeparatorStatus(const std::shared_ptr<SeparatorStatus>& status) = 0;
    /// The lots row, which is also what the scroll view moves.
    virtual Ref<Node> GetRootTransform() const = 0;
    virtual Ref<Node> GetSeparatorRectTransform() const = 0;
    virtual Ref<Node> GetTouchArea() const = 0;
    virtual float GetScale() const = 0;
    /// The row's local x, over the scale, that brings what the window wants to the middle of the view.
    virtual const std::function<float()>& GetGetterTargetPositionX() const = 0;

protected:
    ~IContainerBattlePass() = default;
};

/// The scrolling row of the pass's levels, with the regular reward's lot after them. A separator stands in the gap
/// after the last completed level and splits the backgrounds into a completed part and a part still to go.
///
/// The lots row is the scroll view's content and the viewport's pivot is its left edge, so that a row at x 0 shows
/// its start; the centring functions add half the view, through `CentringFor`.
class ContainerBattlePass : public Component, public IContainerBattlePass {
public:
    void Init(const EventResourceProvider& provider, std::function<float()> getterTargetPositionX,
              Callback<> dragCallback);
    void GeneratePass(const BattlePassWindowSettings* windowSettings, int lastCompletedLevel);
    /// Only ever moves lots forward to completed.
    void UpdateStatuses(int lastCompletedLevel);
    void ToCenter();
    void CollectAdditionalReward();
    /// The lot after the last completed one, or the last lot.
    Ref<LevelLotBattlePass> GetNextLot() const;
    void BeginDrag();
    Ref<HorizontalLayoutGroup> GetRootHorizontalLayoutGroup() const { return m_LotsRoot; }
    /// In the world; zero past the end.
    Vec2 GetLotByIndex(int index) const;
    /// What the centring functions give to bring a place in the row, in its own units, to the middle of the view, or as
    /// near it as the row reaches without leaving part of the view empty.
    float CentringFor(float rowX) const;
    int LotCount() const { return static_cast<int>(m_Lots.size()); }
    int LastCompletedLevel() const { return m_LastCompletedLevel; }
    Ref<BattlePassPropertyLot> PropertyLot() const { return m_Lot; }

    Ref<LevelLotBattlePass> GetLevelLotAtIndex(int index) const override;
    std::shared_ptr<SeparatorStatus> GetSeparatorStatusAtLot(int lot) const override;
    void SetSeparatorStatus(const std::shared_ptr<SeparatorStatus>& status) override;
    Ref<Node> GetRootTransform() const override { return Ref<Node>(m_LotsRoot->GetNode()); }
    Ref<Node> GetSeparatorRectTransform() const override { return m_Separator; }
    Ref<Node> GetTouchArea() const override { return m_TouchArea; }
    float GetScale() const override { return m_Scale; }
    const std::function<float()>& GetGetterTargetPositionX() const override { return m_GetterTargetPositionX; }

private:
    void OnEnable() override;
    /// Positions are read only once the row has laid out freshly made lots.
    Routine CenterWhenLaidOut();
    void Clear();
    void Build(const BattlePassWindowSettings& settings, int lastCompletedLevel);

    Ref<LevelLotBattlePass> m_LotTemplate;
    Ref<BattlePassPropertyLot> m_TemplatePropertyReward;
    // Their right or left anchor follows the separator.
    Ref<Node> m_CompleteBack, m_CompletedLine;
    Ref<Node> m_RequiredBack, m_RequiredLine;
    Ref<Node> m_Separator;
    Ref<HorizontalLayoutGroup> m_LotsRoot;
    Ref<ForceLayoutRebuilder> m_LayoutRebuilder;
    Ref<ScrollRect> m_ScrollRect;
    /// Over the lots while an animation runs, so that taps land on it.
    Ref<Node> m_TouchArea;
    Ref<Image> m_ImagePatternComplete, m_ImagePatternRequired;
    float m_Scale = 1;

    SmartPool<LevelLotBattlePass> m_LotsPool;
    std::vector<Ref<LevelLotBattlePass>> m_Lots;
    Ref<BattlePassPropertyLot> m_Lot;
    AnimatorContainerBattlePass m_AnimatorContainer;
    int m_LastCompletedLevel = -1;
    bool m_IsInited = false;
    Callback<> m_DragCallback;
    std::function<float()> m_GetterTargetPositionX;

    DESCRIBE(ContainerBattlePass, (Component), m_LotTemplate, m_TemplatePropertyReward, m_CompleteBack, m_CompletedLine,
             m_RequiredBack, m_RequiredLine, m_Separator, m_LotsRoot, m_LayoutRebuilder, m_ScrollRect, m_TouchArea,
             m_ImagePatternComplete, m_ImagePatternRequired, m_Scale)
};

/// The touch area over an animated strip. It holds the scroll view still, since the animations move the row where the
/// scroll view would pull it back, and a drag on it is the player's drag of the strip, which ends the animation.
class StripScrollLock : public Component, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ScrollRect> m_ScrollRect;
    Ref<ContainerBattlePass> m_Container;

    DESCRIBE(StripScrollLock, (Component), m_ScrollRect, m_Container)
};

} // namespace qb
