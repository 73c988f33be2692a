/*
 * Runs small endless effects on sprites and images, and swaps a text's material on request.
 */
#include "ui/widgets/decorations.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace qb {

REGISTER(Frame);
REGISTER(RawImageScroller);
REGISTER(RichTextMaterialChange);

void Frame::OnEnable() {
    // Resets what an earlier run left, so the loop swings between 1 and the set values.
    tr->SetLocalScale(1);
    sr->color.a = 1;
    m_SizeTween = Tweens::NewSequence()
                      .Join(TweenHelper::TweenDoScale(tr, size, time))
                      .Join(TweenHelper::TweenDOFade(sr, alpha, time))
                      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void RawImageScroller::Update() {
    float& offset = GetComponent<Image>()->tileOffset[isHorizontal ? 0 : 1];
    // Drops whole tiles to keep the offset small: 0.95 + 0.1 becomes 0.05.
    offset = std::fmod(offset + speed * Time::Delta(), 1.0f);
}

void RichTextMaterialChange::UpdateMaterial() { GetComponent<Text>()->material = material; }

} // namespace qb
