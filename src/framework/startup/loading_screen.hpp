#pragma once

#include "framework/prelude.hpp"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace qb {

/// A cover whose bar fills in one second.
class LoadingScreen : public Component {
public:
    static void Show(Callback<> completeCallback);

private:
    void Start() override;
    void ShowProgress(float progress) const;
    void Finish();

    Ref<Animator> animator;
    Ref<Image> fill;
    Ref<Text> percentLabel;
    Callback<> m_CompleteCallback;

    DESCRIBE(LoadingScreen, (Component), animator, fill, percentLabel)
};

} // namespace qb
