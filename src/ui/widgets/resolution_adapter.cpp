/*
 * Sorts the screen into one of three shapes by its width over its height, and keeps the answer in
 * state that the adapters share. The first master to wake fills it in, unless `SetResolution` has
 * already done so. Adapters apply it when they start, or sooner if a master lists them.
 */
#include "ui/widgets/resolution_adapter.hpp"

#include "engine/render/screen.hpp"

namespace qb {
namespace {

constexpr float kWideAbove = 2.1f;
constexpr float kOldAbove = 1.7f;

RunState<std::optional<ResolutionType>> g_Resolution;

ResolutionType ClassifyScreen() {
    const Vec2 size = Screen::Size();
    const float ratio = size.x / size.y;
    using enum ResolutionType;
    // Both bounds are exclusive: 1920 by 1080 is about 1.78, so `Old`; 2400 by 1080 is about 2.22,
    // so `Wide`.
    const ResolutionType type = ratio > kWideAbove ? Wide : ratio > kOldAbove ? Old : IPad;
    Log::Info("Using ratio type: {} (W:{}, H:{}, Ratio:{})", EnumName(type), size.x, size.y, ratio);
    return type;
}

} // namespace

REGISTER(ResolutionAdapterMaster);

void ResolutionAdapter::WriteAll() {
    for (const auto type : {ResolutionType::IPad, ResolutionType::Old, ResolutionType::Wide}) WritePreset(type);
}

void ResolutionAdapter::Start() { Adaptate(ResolutionAdapterMaster::Resolution()); }

ResolutionType ResolutionAdapterMaster::Resolution() { return g_Resolution->value_or(ResolutionType::Old); }

void ResolutionAdapterMaster::SetResolution(ResolutionType type) { *g_Resolution = type; }

void ResolutionAdapterMaster::Awake() {
    // A shape that is already set is kept, so later masters do not measure the screen again.
    if (!*g_Resolution) SetResolution(ClassifyScreen());
    for (const Ref<ResolutionAdapter>& adapter : earlyInitAdapters) {
        adapter->Adaptate(Resolution());
        adapter->SetEnabled(false);
    }
}

} // namespace qb
