#pragma once

#include <string_view>

#include "framework/prelude.hpp"

namespace qb {

/// What the interface asks of the sound: a button's click, a tap beside a window, a warning that pops up.
/// `SoundController` implements it; a scene without one is silent.
class IUiSound {
public:
    /// Plays the scene's sound of that name; `source` names the node that asked, for the log.
    virtual void PlaySound(std::string_view name, std::string_view source) = 0;

    /// Through the scene's sound, if it has one.
    static void Play(std::string_view name, std::string_view source) {
        if (const Ref<IUiSound> sound = World::Find<IUiSound>()) sound->PlaySound(name, source);
    }

protected:
    ~IUiSound() = default;
};

} // namespace qb
