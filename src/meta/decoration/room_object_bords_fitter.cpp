#include "meta/decoration/room_object_bords_fitter.hpp"

#include "engine/render/screen.hpp"
#include "framework/util/component_ex.hpp"

namespace qb {
namespace {

constexpr int kMaxPasses = 100;
constexpr int kMaxObstacleMoves = 10;

} // namespace

REGISTER(RoomObjectBordsFitter);

void RoomObjectBordsFitter::Fit(const std::vector<Ref<RoomObject>>& objects) {
    if (m_IsFirstFrame) {
        const auto fitNow = [this, objects] {
            m_IsFirstFrame = false;
            Fit(objects);
        };
        ComponentObjectEx::DelayedCall(this, {this, fitNow}, 0);
        return;
    }
    ValidateCameraBounds();
    // A delivery asks while the room is still panned, but the boards are seen once it has come back.
    const Vec2 pan = roomObjectsRoot->Position();
    roomObjectsRoot->SetPosition({});
    Place(objects);
    roomObjectsRoot->SetPosition(pan);
}

void RoomObjectBordsFitter::Place(const std::vector<Ref<RoomObject>>& objects) const {
    std::vector<Vec2> placed;
    for (const auto& object : objects) {
        Node& bord = object->Bord()->GetNode();
        const Vec2 configured = object->Config().bordPosition;
        bord.SetLocalPosition(configured == Vec2{} ? object->PositionView() : configured);
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            FitInScreen(bord);
            FitInObstackles(bord);
            if (!FitWithNeighbours(bord, placed, pass)) break;
        }
        placed.push_back(bord.Position());
    }
}

void RoomObjectBordsFitter::ValidateCameraBounds() {
    const Vec2 reach = Screen::WorldRect().Size() / 2.0f - bordDelta;
    m_Bounds = {-reach, reach};
}

void RoomObjectBordsFitter::FitInScreen(Node& bord) const {
    bord.SetPosition(glm::clamp(bord.Position(), m_Bounds.min, m_Bounds.max));
}

// A board is tested by its centre, so the margin goes all round the obstacle: a board beside a button at the right or
// the bottom edge would otherwise cover half of it. A hidden button covers nothing.
void RoomObjectBordsFitter::FitInObstackles(Node& bord) const {
    for (const auto& obstacle : toAvoid) {
        if (!obstacle->IsActive()) continue;
        Rect rect = obstacle->WorldRect();
        rect.min -= minDelta / 2;
        rect.max += minDelta / 2;
        for (int move = 0; move < kMaxObstacleMoves && rect.Contains(bord.Position()); ++move) {
            const Vec2 position = bord.Position();
            bord.SetPosition(position - Normalized(position) * std::min(minDelta, glm::length(position)));
            Log::Info("{} Moved by obstackle!", bord.Name());
        }
    }
}

bool RoomObjectBordsFitter::FitWithNeighbours(Node& bord, const std::vector<Vec2>& placed, int pass) const {
    const Vec2 position = bord.Position();
    if (std::ranges::none_of(placed, [&](Vec2 other) { return glm::distance(position, other) < minDelta; }))
        return false;
    const float step = bordDelta * ngbExtender * static_cast<float>(pass + 1);
    bord.SetPosition(position + Rotated({step, 0}, 360 * Random::Value()));
    Log::Info("{} Moved by neghbours!", bord.Name());
    return true;
}

} // namespace qb
