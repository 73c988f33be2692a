#pragma once

#include "board/model/module_types.hpp"
#include "engine/render/particle_system.hpp"
#include "framework/prelude.hpp"

namespace qb {

class GameItem;

struct ColorTileStruct {
    Color m_Color;
    TypeTask m_TaskType = TypeTask::Green;

    DESCRIBE(ColorTileStruct, (), m_Color, m_TaskType)
};

/// The frame's colour for each colour of mark.
struct FrameGameItemConfig {
    std::vector<ColorTileStruct> m_OverStructs;

    /// A missing colour is logged, and cyan stands in.
    Color GetColorByType(TypeTask type) const;

    DESCRIBE(FrameGameItemConfig, (), m_OverStructs)
};

/// The sparkling frame around the tile of a building whose ingredients are on the board.
class TileFrame : public Component {
public:
    void ActivateFrame(TypeTask type);
    void DeactivateFrame() { SetActive(false); }

private:
    std::shared_ptr<FrameGameItemConfig> m_Config;
    std::vector<Ref<ParticleSystem>> m_ParticleSystems;

    DESCRIBE(TileFrame, (Component), m_Config, m_ParticleSystems)
};

/// Switches the frame of an item that has a box with one (IHaveFrame), and leaves other items alone.
namespace RuleGameItemFrame {

/// Only if the box wants it now.
void ActivateFrame(const Ref<GameItem>& item);
void DeactivateFrame(const Ref<GameItem>& item);

} // namespace RuleGameItemFrame
} // namespace qb
