#pragma once

#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// One pack of coins or crystals.
class NodeBox {
public:
    explicit NodeBox(int value) : m_Value(value) {}
    /// The amount that it grants.
    int GetValue() const { return m_Value; }

private:
    int m_Value;
};

/// The view of a pack. Nothing can be bought yet, so it shows only the amount.
class SolidCurrencyLotOperator : public Component {
public:
    void SetBox(const std::shared_ptr<NodeBox>& box, Callback<> onAcquired);

private:
    Ref<Text> amountLabel;

    DESCRIBE(SolidCurrencyLotOperator, (Component), amountLabel)
};

} // namespace qb
