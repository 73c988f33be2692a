#pragma once

#include "engine/ui/layout_group.hpp"
#include "ui/widgets/resolution_adapter.hpp"

// The adapters that scenes put on single elements. A shape without a preset leaves the element as it was authored:
//
//     <TransformResolutionAdapter usePosition="false">
//       <presets><Preset type="IPad" localScale="0.8 0.8"/></presets>
//     </TransformResolutionAdapter>

namespace qb {

struct ResolutionPreset {
    ResolutionType type = ResolutionType::Wide;

    DESCRIBE(ResolutionPreset, (), type)
};

/// An adapter that keeps a list of presets of one kind.
template <class Preset>
class PresetAdapter : public ResolutionAdapter {
public:
    void Adaptate(ResolutionType type) override {
        if (const auto preset = Find(type); preset != presets.end()) Apply(*preset);
    }
    void WritePreset(ResolutionType type) override {
        const auto found = Find(type);
        Preset& preset = found != presets.end() ? *found : presets.emplace_back();
        preset.type = type;
        Write(preset);
    }

protected:
    std::vector<Preset> presets;

private:
    virtual void Apply(const Preset& preset) = 0;
    virtual void Write(Preset& preset) const = 0;

    auto Find(ResolutionType type) { return std::ranges::find(presets, type, &Preset::type); }

    DESCRIBE(PresetAdapter, (ResolutionAdapter), presets)
};

struct RTResolutionPreset : ResolutionPreset {
    Vec2 anchPosition, sizeDelta;
    Vec2 pivot{0.5f}, anchMin{0.5f}, anchMax{0.5f};

    DESCRIBE(RTResolutionPreset, (ResolutionPreset), anchPosition, sizeDelta, pivot, anchMin, anchMax)
};

/// Gives its node the anchors, position and size of the preset for the screen's shape.
class RectTransformResolutionAdapter : public PresetAdapter<RTResolutionPreset> {
public:
    /// Also applies the one for this screen.
    void OverridePresets(std::vector<RTResolutionPreset> newPresets);

private:
    void Apply(const RTResolutionPreset& preset) override;
    void Write(RTResolutionPreset& preset) const override;

    DESCRIBE(RectTransformResolutionAdapter, (PresetAdapter<RTResolutionPreset>))
};

struct TransResolutionPreset : ResolutionPreset {
    Vec2 localPosition, localScale;

    DESCRIBE(TransResolutionPreset, (ResolutionPreset), localPosition, localScale)
};

/// Gives its node the position and scale of the preset for the screen's shape.
class TransformResolutionAdapter : public PresetAdapter<TransResolutionPreset> {
    void Apply(const TransResolutionPreset& preset) override;
    void Write(TransResolutionPreset& preset) const override;

    bool usePosition = true;
    bool useScale = true;

    DESCRIBE(TransformResolutionAdapter, (PresetAdapter<TransResolutionPreset>), usePosition, useScale)
};

struct TextResolutionPreset : ResolutionPreset {
    bool resizeTextForBestFit = false;
    float fontSize = 0, resizeTextMaxSize = 0, resizeTextMinSize = 0;
    TextAnchor alignment = TextAnchor::Center;

    DESCRIBE(TextResolutionPreset, (ResolutionPreset), resizeTextForBestFit, fontSize, resizeTextMaxSize,
             resizeTextMinSize, alignment)
};

class TextResolutionAdapter : public PresetAdapter<TextResolutionPreset> {
    void Apply(const TextResolutionPreset& preset) override;
    void Write(TextResolutionPreset& preset) const override;

    DESCRIBE(TextResolutionAdapter, (PresetAdapter<TextResolutionPreset>))
};

struct ImageResolutionPreset : ResolutionPreset {
    /// Above 1 it makes a sliced picture's corners smaller.
    float pixelsPerUnitMul = 1;
    /// A packaged sprite; empty keeps the image's own.
    std::string overrideSprite;

    DESCRIBE(ImageResolutionPreset, (ResolutionPreset), pixelsPerUnitMul, overrideSprite)
};

class ImageResoulutionAdapter : public PresetAdapter<ImageResolutionPreset> {
    void Apply(const ImageResolutionPreset& preset) override;
    void Write(ImageResolutionPreset& preset) const override;

    DESCRIBE(ImageResoulutionAdapter, (PresetAdapter<ImageResolutionPreset>))
};

struct LayoutResolutionPreset : ResolutionPreset {
    bool isHorisontasl = false;
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::Center;
    bool childControlHeight = false, childControlWidth = false;
    bool childForceExpandHeight = false, childForceExpandWidth = false;

    DESCRIBE(LayoutResolutionPreset, (ResolutionPreset), isHorisontasl, padding, spacing, childAlignment,
             childControlHeight, childControlWidth, childForceExpandHeight, childForceExpandWidth)
};

/// Can also turn a row into a column, or back, which takes until the end of the frame.
class LayoutGroupResolutionAdapter : public PresetAdapter<LayoutResolutionPreset> {
    void Apply(const LayoutResolutionPreset& preset) override;
    void Write(LayoutResolutionPreset& preset) const override;
    Routine CRT_ReplaceGroup(Ref<LinearLayoutGroup> old, LayoutResolutionPreset preset);
    Ref<LinearLayoutGroup> AddCorrectGroup(const LayoutResolutionPreset& preset);

    DESCRIBE(LayoutGroupResolutionAdapter, (PresetAdapter<LayoutResolutionPreset>))
};

} // namespace qb
