#pragma once

#include "framework/startup/progress_bundle_view.hpp"
#include "scenes/play_button.hpp"

namespace qb {

/// Runs the start screen: once the bundles are ready it preloads the room scene, and the play button lets that in.
class StartScreenController : public Component, public IControlEntity {
public:
    OperationStatus Initing() override;
    OperationStatus PostInit() override;

    /// The room scene is waiting for the play button.
    bool SceneLoadComplete() const { return m_SceneLoadComplete; }

private:
    void Start() override;
    void AtBalanceLoaded(bool result);
    void OnLoadingComplete();
    void SceneChange();
    Routine CRT_UpdateProgress();
    Routine CRT_LoadScene();
    Routine CRT_EnterUnderTheCurtain();

    Ref<Node> m_LoadingTextBlock;
    Ref<ProgressSliderView> m_ProgressSliderView;
    Ref<Text> m_PercentText;
    Ref<PlayButtonView> m_PlayButtonView;

    std::shared_ptr<SceneLoad> m_RoomScene;
    RoutineHandle m_UpdateTextCrt;
    bool m_SceneLoadComplete = false;
    bool m_IsEntering = false;

    DESCRIBE(StartScreenController, (Component), m_LoadingTextBlock, m_ProgressSliderView, m_PercentText,
             m_PlayButtonView)
};

} // namespace qb
