#pragma once

#include "board/model/gi_key.hpp"

namespace qb {

/// The box of a producer that must be fed a recipe before it gives anything.
class IRecipeHolder {
public:
    struct Ingredient {
        GIKey key;
        int done = 0;
        int needed = 0;
    };

    /// The present recipe, for the info panel.
    virtual std::vector<Ingredient> Ingredients() const = 0;
    /// A tap has taken one of the producer's charges. After the last, the next recipe is drawn.
    virtual void ValidateTakeOver(int chargesLeft) = 0;

protected:
    ~IRecipeHolder() = default;
};

} // namespace qb
