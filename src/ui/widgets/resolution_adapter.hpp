#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// The screen's shape: wider than 2.1, wider than 1.7, or squarer.
enum class ResolutionType { Wide, Old, IPad };
DESCRIBE_ENUM(ResolutionType, Wide, Old, IPad)

/// Something laid out differently for each shape. A feature that plays this role calls itself, with
/// `ResolutionAdapterMaster::Resolution()`.
class IResolutionAdapter {
public:
    virtual ~IResolutionAdapter() = default;
    virtual void Adaptate(ResolutionType type) = 0;
};

/// A component that applies the preset of the screen's shape when it starts (see resolution_presets.hpp).
class ResolutionAdapter : public Component, public IResolutionAdapter {
public:
    /// Stores the element's present values as the preset of a shape.
    virtual void WritePreset(ResolutionType type) = 0;
    void WriteAll();

protected:
    void Start() override;

    DESCRIBE(ResolutionAdapter, (Component))
};

/// Classifies the screen, once in a run.
class ResolutionAdapterMaster : public Component {
public:
    /// `Old` until the first master has woken.
    static ResolutionType Resolution();
    static void SetResolution(ResolutionType type);

protected:
    void Awake() override;

private:
    /// Applied on waking, for elements whose placement others read before the first frame.
    std::vector<Ref<ResolutionAdapter>> earlyInitAdapters;

    DESCRIBE(ResolutionAdapterMaster, (Component), earlyInitAdapters)
};

} // namespace qb
