#pragma once

#include "meta/decoration/room_object.hpp"

namespace qb {

/// Puts task boards on their objects, and then moves them onto the screen, off the interface and apart.
class RoomObjectBordsFitter : public Component {
public:
    /// Earlier boards keep their places. The scene's first call waits a frame, for the interface to be laid out.
    void Fit(const std::vector<Ref<RoomObject>>& objects);

private:
    void Place(const std::vector<Ref<RoomObject>>& objects) const;
    void ValidateCameraBounds();
    void FitInScreen(Node& bord) const;
    void FitInObstackles(Node& bord) const;
    /// Whether it had to move.
    bool FitWithNeighbours(Node& bord, const std::vector<Vec2>& placed, int pass) const;

    /// Parts of the interface, kept clear while they show.
    std::vector<Ref<Node>> toAvoid;
    Ref<Node> roomObjectsRoot;
    /// The least distance between two boards, the step away from an obstacle, and the margin around one.
    float minDelta = 1;
    /// The margin at the screen's edges. Times `ngbExtender` it is the first step away from a neighbour.
    float bordDelta = 1;
    float ngbExtender = 1.05f;

    /// Where a board may stand, around the world's origin.
    Rect m_Bounds;
    bool m_IsFirstFrame = true;

    DESCRIBE(RoomObjectBordsFitter, (Component), toAvoid, roomObjectsRoot, minDelta, bordDelta, ngbExtender)
};

} // namespace qb
