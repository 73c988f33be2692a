#pragma once

#include "framework/prelude.hpp"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace qb {

/// The start screen's bar.
class ProgressSliderView : public Component {
public:
    /// Without a linked slider it takes the one on its own node.
    bool HasSlider();
    void Enable() { SetShown(true); }
    void Disable() { SetShown(false); }
    void SetProgress(float progress);
    bool IsFull();

private:
    void SetShown(bool isShown);

    Ref<Slider> m_ProgressSlider;

    DESCRIBE(ProgressSliderView, (Component), m_ProgressSlider)
};

/// The start screen's bar and its line of text, fed by the advertisement service and the bundle downloads.
class ProgressBundleView : public Component {
public:
    void DisplayApplovinMAxSdkLoadingProgress(float progress, std::string_view stepName) { Show(progress, stepName); }
    void OnDowloadingBundleProgress(float progress, std::string_view fileName) { Show(progress, fileName); }
    void OnDownloadingBundles(std::string_view fileName) { Show(1, fileName); }
    void OnCachingDetecting(bool isChaching) const;
    void OnErrorDownloadingBundles() const;

private:
    void Show(float progress, std::string_view text);

    Ref<ProgressSliderView> m_ProgressSlider;
    Ref<Text> m_ProgressText;

    DESCRIBE(ProgressBundleView, (Component), m_ProgressSlider, m_ProgressText)
};

} // namespace qb
