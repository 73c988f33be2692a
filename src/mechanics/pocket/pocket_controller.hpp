#pragma once

#include "engine/tween/tween.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "ui/widgets/resolution_adapter.hpp"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace qb {

class SoundController;

/// The board's pocket: a button that shows the first waiting item of the current play type and puts it on the board
/// at a tap. It hides while nothing waits.
class PocketController : public Controller<PocketController>, public PocketHolder, public IResolutionAdapter {
public:
    void Init() override;
    void Adaptate(ResolutionType type) override;

    void AddItemToQueue(const ItemPattern& item, PlayType playType) override;
    int CountItem(PlayType playType) const { return static_cast<int>(GetQueue(playType).size()); }
    bool IsEmpty(PlayType playType) const { return GetQueue(playType).empty(); }
    /// Throws when nothing waits.
    ItemPattern ItemToPop(PlayType playType) const { return GetQueue(playType).at(0); }

private:
    void AtButtonClick();
    std::optional<Point> FindTileFor(const GIData& item) const;

    void ShowFirstItem();
    void SetViewActive(bool active);
    void PingFirstItem();
    void ValidateCountLabel();

    void FixIn_1_2_0();

    Ref<Button> button, buttonWide;
    Ref<Image> image, imageWide;
    Ref<Text> plusItemText;
    /// The label has room only for a word that is shorter than this.
    int maxLength = 5;
    Inject<SoundController> m_SoundController;

    /// The pair that suits the screen's shape.
    Ref<Button> m_PocketButton;
    Ref<Image> m_PocketImage;
    Tween m_ButtonScaleTween, m_ImageScaleTween;
    bool m_IsShown = false;

    DESCRIBE(PocketController, (PocketHolder), button, buttonWide, image, imageWide, plusItemText, maxLength,
             m_SoundController)
};

} // namespace qb
