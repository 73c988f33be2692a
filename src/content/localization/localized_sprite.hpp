#pragma once

#include "engine/ui/image.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Shows the packaged sprite "LocalizedSprites/<key>/<language code>" in an image, and follows the language.
class LocalizedSprite : public Component {
public:
    Ref<Image> image;
    std::string localizationKey;

    void Localize();

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(LocalizedSprite, (), image, localizationKey)
};

} // namespace qb
