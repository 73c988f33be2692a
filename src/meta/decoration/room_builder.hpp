#pragma once

#include "meta/decoration/room_object.hpp"

/// Turns a room's configuration and its saved states into live objects.
namespace qb::RoomBuilder {

using Objects = OrderedMap<std::string, Ref<RoomObject>>;
using Factory = std::function<Ref<RoomObject>()>;
using Lookup = std::function<std::shared_ptr<ObjectData>(const RoomObjectConfig&)>;

/// On any failure, a missing configuration included, it offers the player a restart and gives what it has built.
Objects BuildRoom(const Factory& factory, Node& parent, const std::shared_ptr<RoomObjectsConfig>& roomConfig,
                  const Lookup& lookup);
/// The scale at which a room fills the screen's width.
float GetRatio();

} // namespace qb::RoomBuilder
