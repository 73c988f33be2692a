/*
 * Show creates the cover and stores the callback, and the tween begun in Start then drives the
 * label and the bar until Finish.
 */
#include "framework/startup/loading_screen.hpp"

#include "engine/animation/animator.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace qb {

REGISTER(LoadingScreen);

void LoadingScreen::Show(Callback<> completeCallback) {
    Instantiate<LoadingScreen>("LoadingScreen")->m_CompleteCallback = std::move(completeCallback);
}

void LoadingScreen::Start() {
    Tweens::Between(0, 1, 1, {this, &LoadingScreen::ShowProgress}).OnComplete({this, &LoadingScreen::Finish});
    animator->Play("LoadingScreen");
}

// At a progress of 0.256 the label reads 26% while the bar stands at 0.256.
void LoadingScreen::ShowProgress(float progress) const {
    percentLabel->text = fmt::format("{}%", RoundToInt(progress * 100));
    fill->fillAmount = progress;
}

void LoadingScreen::Finish() {
    m_CompleteCallback();
    GetNode().Destroy();
}

} // namespace qb
