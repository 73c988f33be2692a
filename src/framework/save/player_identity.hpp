#pragma once

#include "framework/prelude.hpp"

// Who the player is to the save server. Both ids are preferences, so any new object of these classes knows them.
namespace qb {

/// The id under which the whole save is stored: the device's, until the server names another.
class UserIdController {
public:
    std::string GetUserId() const;
    void SetUserId(const std::string& value) const;
};

class IPlayerIdController {
public:
    virtual ~IPlayerIdController() = default;
    virtual std::string GetPlayerId() const = 0;
    virtual void SetPlayerId(const std::string& value) = 0;
};

/// The id that the server assigns and support asks for; empty until then.
class PlayerIdController : public Object, public IPlayerIdController {
public:
    std::string GetPlayerId() const override;
    void SetPlayerId(const std::string& value) override;

    DESCRIBE(PlayerIdController, ())
};

} // namespace qb
