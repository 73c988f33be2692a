#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// A developer's view of the events that were submitted in this run.
class AnalyticTestPanel : public Component {
public:
    static Ref<AnalyticTestPanel> Show();

private:
    void Awake() override;
    void OnEnable() override;

    Ref<Text> textTemplate;
    Ref<Button> closeButton;

    DESCRIBE(AnalyticTestPanel, (), textTemplate, closeButton)
};

} // namespace qb
