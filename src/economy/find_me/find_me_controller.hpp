#pragma once

#include "economy/find_me/find_me_config.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

class FindMeWindow;
class GameItem;
struct GIConfig;

/// Tells the player how to get an item.
class FindMeController : public BaseController {
public:
    /// Such an item is explained by what it does, not by where it comes from.
    static bool IsBooster(const GIConfig& config);

    /// Empty for an item that the sheet does not list.
    FindMeRoutes GetListFindMe(const GIKey& key) const;
    /// Whether there is nothing to tell.
    bool EmptyContainer(const GIKey& key) const;
    void ShowWindow(const GIKey& key, const Ref<GameItem>& gameItem) const;

    void Init() override;

private:
    Ref<FindMeWindow> window;

    FindMeBigConfig m_Config;

    DESCRIBE(FindMeController, (Component), window)
};

} // namespace qb
