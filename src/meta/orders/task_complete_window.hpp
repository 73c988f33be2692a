#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "meta/orders/task_box.hpp"
#include "meta/orders/task_complete_parts.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Shows the rewards of a delivered order and, once the player confirms, flies them into the button that leads to the
/// board, where they wait. It grants nothing itself, and cannot be cancelled.
class TaskCompleteWindow : public Window {
public:
    /// The rewards have landed, and the window is closing.
    Event<> OnAnimationComplete;

    /// Fills the slots: `SetTask(task).Show()`.
    TaskCompleteWindow& SetTask(std::shared_ptr<TaskBox> task);
    const std::shared_ptr<TaskBox>& CurrentTask() const { return m_CurrentTask; }
    /// A preview with sample rewards, whose end raises no event.
    void DEV_Show();

private:
    using Ghosts = std::vector<Ref<TaskCompleteGhost>>;

    void Awake() override;
    void Update() override;

    void AtBecomeShow() override;
    void AtEndShow() override;
    void AtBecomeHide() override;
    void AtEndHide() override;
    Tween CreateShowTween() override;
    Tween CreateHideTween() override;

    void SetRewards(const std::vector<GIKey>& rewards) const;
    void CopyCoreButton();

    void AtCompleteClick();
    Ghosts ActiveGhosts() const;
    Tween BuildTween() const;
    Tween BuildStartPart(const Ghosts& ghosts) const;
    Tween BuildEndPart(const Ghosts& ghosts) const;
    void AtAnimationEnd();

    Ref<Button> completeButton;
    /// At least as many as an order may have rewards.
    std::vector<Ref<TaskCompleteWindowItem>> items;
    Ref<CanvasGroup> windowGroup;
    /// All but the glows and the ghosts.
    Ref<CanvasGroup> contentGroup;
    Ref<TaskCompleteTitle> m_Logo;
    Ref<Image> flashGlow, starGlow;
    std::shared_ptr<TaskCompleteTweenConfig> tweenConfig;

    std::shared_ptr<TaskBox> m_CurrentTask;
    /// A copy of the button, since the real one is hidden with the rest of the display.
    Ref<CanvasGroup> m_GhostsTarget;
    Tween m_AnimTween;
    bool m_DebugShow = false;

    DESCRIBE(TaskCompleteWindow, (Window), completeButton, items, windowGroup, contentGroup, m_Logo, flashGlow,
             starGlow, tweenConfig)
};

} // namespace qb
