#include "services/ads/placeholder_ad.hpp"

namespace qb {

REGISTER(PlaceholderAd);
REGISTER(MediationDebugger);

void MediationDebugger::Awake() {
    closeButton->OnClick.Subscribe(this, [this] { GetNode().Destroy(); });
}

void PlaceholderAd::Awake() {
    closeButton->OnClick.Subscribe(this, [this] { Close(false); });
    ShowProgress();
}

void PlaceholderAd::Update() {
    m_Elapsed += Time::Delta();
    if (m_Elapsed < duration) {
        ShowProgress();
    } else {
        Close(true);
    }
}

void PlaceholderAd::ShowProgress() {
    // Rounds up: 1.2 seconds into 3 shows "2", with the bar at 0.4.
    countdown->text = std::to_string(CeilToInt(duration - m_Elapsed));
    progress->fillAmount = m_Elapsed / duration;
}

void PlaceholderAd::Close(bool wasWatched) {
    SetActive(false);
    GetNode().Destroy();
    OnClosed(wasWatched);
}

} // namespace qb
