#pragma once

#include "board/field/field_roles.hpp"
#include "board/model/time_boost_listener.hpp"
#include "engine/tween/tween.hpp"
#include "framework/util/priority.hpp"
#include "framework/util/smart_pool.hpp"
#include "mechanics/actions/action_module.hpp"
#include "mechanics/time_skip/sand_glass_effect.hpp"

namespace qb {

namespace GIBox {

/// Makes its item a time skip.
class SpeedUp : public Casted<ModuleDatas::SpeedUpWatcher, ModuleConfigs::WatchSpeedUp>, public IActionModule {
public:
    using Casted::Casted;

    bool IsActionEnable() const override { return true; }
    int ActionPriority() const override { return 5; }
};

} // namespace GIBox

/// Uses up a time-skip item: it goes at once, and when its effect has played every timer of the scene is advanced.
/// A skip whose effect is cut short, by leaving the scene or the game, is applied there and then.
class WarchSpeedUpController : public Controller<WarchSpeedUpController>,
                               public IMasterController,
                               public ICreateItemListener,
                               public IActionModuleController,
                               public IGameExitListener {
public:
    void Init() override;
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    GIModuleType ModuleType() const override { return GIModuleType::SpeedUp; }

    void AtItemCreated(Ref<GameItem> item) override;
    int Priority() const override { return Priority::Low; }

    void ExecuteAction(const std::shared_ptr<GIBox::Base>& box) override;
    void BeforeExit() override { CompletePendingSkips(); }

private:
    void OnApplicationFocus(bool hasFocus) override;

    void AtCollectSpeedUp(int seconds, const Ref<GameItem>& item);
    void ApplySkip(int seconds);
    void CompletePendingSkips();

    Ref<SandGlassEffect> m_SandGlassEffect;
    Ref<Node> effectsParent;

    std::vector<Ref<ITimeBoostListener>> m_SpeedUpListeners;
    SmartPool<SandGlassEffect> m_Pool;
    /// The glows whose ends apply a skip.
    std::vector<Tween> m_PendingSkips;

    DESCRIBE(WarchSpeedUpController, (), m_SandGlassEffect, effectsParent)
};

} // namespace qb
