#pragma once

#include "engine/render/sprite.hpp"
#include "framework/startup/controller.hpp"
#include "services/store/inapp_key.hpp"
#include "shop/markers/indicator.hpp"

namespace qb {

/// A feature that marks real-money listings whose purchase advances it. Found in the scene by this role.
class ISourceIndicator {
public:
    /// Lower ones are asked first.
    virtual int GetIndicatorsOrder() const = 0;
    /// A badge for the listing, or null when this source does not mark it.
    virtual std::shared_ptr<Sprite> TryShowIndicator(const InappKey& key) = 0;
    /// The listing was bought.
    virtual void PurchaseSuccess(const InappKey& key) = 0;

protected:
    ~ISourceIndicator() = default;
};

/// The marker of one listing: asks the sources whether to show a badge and tells them of the purchase.
class IManagerIndicator {
public:
    virtual ~IManagerIndicator() = default;
    /// The view that shows the badge, and the text that a tap on it explains.
    virtual void Init(const Ref<Indicator>& indicator, std::string_view description) = 0;
    /// Shows or hides the badge for the key.
    virtual void InitInappKey(const InappKey& key) = 0;
    virtual void AtPurchase() = 0;
    /// Asks the sources again.
    virtual void ReinitInappKey() = 0;
};

class ManagerIndicator : public Object, public IManagerIndicator {
public:
    /// Sorted by their order.
    explicit ManagerIndicator(std::vector<Ref<ISourceIndicator>> sources);

    void Init(const Ref<Indicator>& indicator, std::string_view description) override;
    void InitInappKey(const InappKey& key) override;
    void AtPurchase() override;
    void ReinitInappKey() override { ShowIndicator(); }

    const InappKey& Key() const { return m_InappKey; }

private:
    void ShowIndicator();
    void AtClickIndicator();

    Ref<Indicator> m_Indicator;
    InappKey m_InappKey;
    std::vector<Ref<ISourceIndicator>> m_Sources;
    bool m_WasInitedInappKey = false;
    std::string m_DescriptionKey = "shop/eventmarker_description";
};

/// Makes the marker of a listing, or none while no feature marks listings: callers check.
class IManagerIndicatorCreator {
public:
    virtual ~IManagerIndicatorCreator() = default;
    virtual std::shared_ptr<IManagerIndicator> Create() = 0;
};

class ManagerIndicatorCreator : public IManagerIndicatorCreator {
public:
    std::shared_ptr<IManagerIndicator> Create() override;
};

/// Lets every marker of the scene be asked again at once.
class IManagersIndicatorsController {
public:
    virtual void ReinitAllHandlers() = 0;

protected:
    ~IManagersIndicatorsController() = default;
};

/// Keeps the scene's markers.
class ManagersIndicatorsController : public Controller<ManagersIndicatorsController>,
                                     public IManagersIndicatorsController {
public:
    /// A null marker is logged and left out.
    void AddHandler(const std::shared_ptr<IManagerIndicator>& manager);
    void ReinitAllHandlers() override;

private:
    /// A marker lives as long as the listing that made it.
    std::vector<std::weak_ptr<IManagerIndicator>> m_PurchaseHandlers;

    DESCRIBE(ManagersIndicatorsController, ())
};

} // namespace qb
