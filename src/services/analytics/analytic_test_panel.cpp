/*
 * Shows the submitted events as numbered lines, oldest first, made from a text template when the
 * panel is enabled; the close button destroys the panel's node.
 */
#include "services/analytics/analytic_test_panel.hpp"

#include "services/analytics/analytic_master.hpp"

namespace qb {

REGISTER(AnalyticTestPanel);

Ref<AnalyticTestPanel> AnalyticTestPanel::Show() { return Instantiate<AnalyticTestPanel>("Misc/AnalyticTestPanel"); }

void AnalyticTestPanel::Awake() {
    closeButton->OnClick.Subscribe(this, [this] { GetNode().Destroy(); });
}

void AnalyticTestPanel::OnEnable() {
    int position = 0;
    for (const auto& event : AnalyticMaster::Logs()) {
        // The template's own parent takes the copy, so the lines share one container.
        const Ref<Text> line = Instantiate(textTemplate, textTemplate->GetNode().Parent());
        line->text = fmt::format("{}:  {}", ++position, event.ToString());
        line->SetActive(true);
    }
}

} // namespace qb
