#pragma once

#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

// The developer scenes, opened with --scene: a room-art test and a particle preview. A screenshot key serves both.
namespace qb {

/// Starts a room-art test: a new player without lessons, whose rooms need no bundles, in developer mode.
class ArchitectTestingInitializer : public Component {
public:
    /// The room is chosen in the room list.
    int RoomForTest() const { return 0; }
    void SetRoomForTest(int room);

private:
    void Start() override;

    DESCRIBE(ArchitectTestingInitializer, ())
};

/// Shows one particle template at a time; Z and X step back and forth through the list.
class Particles : public Component {
private:
    void Start() override;
    void Update() override;
    void ShowCurrent();

    std::vector<Ref<Node>> particles;
    Ref<Node> stage;
    Ref<Text> nameLabel;
    int m_Current = 0;
    Ref<Node> m_Shown;

    DESCRIBE(Particles, (), particles, stage, nameLabel)
};

/// The Space key saves a picture of the screen in the data folder.
class ScreenShot : public Component {
private:
    void Update() override;
    Routine Take();

    /// The picture's size as a multiple of the screen's.
    int sizeMultiplier = 1;
    bool m_IsTaking = false;

    DESCRIBE(ScreenShot, (), sizeMultiplier)
};

} // namespace qb
