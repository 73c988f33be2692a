/*
 * Puts the progress of a start-up step on screen: the bundle view writes the text itself and hands
 * the number to the bar view, which passes it to a slider.
 */
#include "framework/startup/progress_bundle_view.hpp"

#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/string_ex.hpp"

namespace qb {

REGISTER(ProgressSliderView);
REGISTER(ProgressBundleView);

bool ProgressSliderView::HasSlider() {
    // Looked up again on each call until one is found; meanwhile the setters do nothing.
    if (!m_ProgressSlider) m_ProgressSlider = GetComponent<Slider>();
    return static_cast<bool>(m_ProgressSlider);
}

void ProgressSliderView::SetShown(bool isShown) {
    if (HasSlider()) m_ProgressSlider->SetActive(isShown);
}

void ProgressSliderView::SetProgress(float progress) {
    if (HasSlider()) m_ProgressSlider->SetValue(progress);
}

// Only exactly 1 counts, so 0.99 is not full, and neither is a bar without a slider.
bool ProgressSliderView::IsFull() { return HasSlider() && m_ProgressSlider->Value() == 1; }

void ProgressBundleView::OnCachingDetecting(bool isChaching) const {
    Log::Info("OnCachingDetecting: isChaching = {}", BoolText(isChaching));
}

void ProgressBundleView::OnErrorDownloadingBundles() const { Log::Error("OnErrorDownloadingBundles"); }

void ProgressBundleView::Show(float progress, std::string_view text) {
    // A hidden bar misses this value, but the text below is still written.
    if (m_ProgressSlider && m_ProgressSlider->IsActiveAndEnabled()) m_ProgressSlider->SetProgress(progress);
    m_ProgressText->text = text.empty() ? "in progress" : text;
}

} // namespace qb
