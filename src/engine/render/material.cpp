/*
 * Gives access to two of a material's values by name, as references that write straight into the
 * material.
 */
#include "engine/render/material.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/reflection.hpp"

namespace engine {
namespace {

constexpr std::string_view kAlpha = "_Alpha";
constexpr std::string_view kMainTexture = "_MainTex";

} // namespace

REGISTER(Material);

// True for either name, though each accessor below takes only its own: "_MainTex" passes here and
// still makes Float throw.
bool Material::HasProperty(std::string_view name) { return name == kAlpha || name == kMainTexture; }

float& Material::Float(std::string_view name) {
    if (name != kAlpha) throw Error("a material has no value {}", name);
    return alpha;
}

Vec2& Material::TextureOffset(std::string_view name) {
    if (name != kMainTexture) throw Error("a material has no texture {}", name);
    return textureOffset;
}

} // namespace engine
