#pragma once

#include <filesystem>
#include <memory>

#include "framework/settings.hpp"

namespace qb {

/// One run of the game, from opening the data folder to the orderly quit. The window's loop, the drive tool and the
/// tests each make one and feed it frames with `World::RunFrame`. There is one at a time.
class Application {
public:
    struct Setup {
        std::filesystem::path dataFolder;
        std::filesystem::path resourcesFolder = ContentFolder() / "resources";
        std::filesystem::path bundlesFolder = ContentFolder() / "bundles";
        Settings settings;
        /// Comes in with the first frame. Empty for none.
        std::string scene = "Start";
    };

    /// The packed content, found from the program's own place.
    static std::filesystem::path ContentFolder();

    /// Throws, with a message for the player, when the data folder or the content cannot be used.
    Application(const Setup& setup, std::shared_ptr<IDeviceServices> device);
    /// Quits in order, so that the game saves, and leaves nothing of the run behind.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// A game without the focus may be killed at any moment, so losing it also saves the preferences.
    void SetFocus(bool hasFocus);
    /// Makes the end of the run that of a killed process: the game is not told, and nothing more is saved.
    void SkipOrderlyQuit() { m_QuitsInOrder = false; }

private:
    /// A member, so that a start that fails half-way is cleaned up too.
    struct RunScope {
        ~RunScope();
    };

    RunScope m_Scope;
    bool m_QuitsInOrder = true;
};

} // namespace qb
