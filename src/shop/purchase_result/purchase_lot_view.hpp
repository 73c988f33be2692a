#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

class Rotator;

/// What one card of the purchase result shows.
class PurchaseLotViewSettings {
public:
    static constexpr std::string_view m_DefaultAmountSymbol = "x";

    PurchaseLotViewSettings(std::shared_ptr<Sprite> icon, std::string name, int level, int amount,
                            std::shared_ptr<Sprite> shine, std::string symbol)
        : m_Icon(std::move(icon)),
          m_Name(std::move(name)),
          m_Level(level),
          m_Amount(amount),
          m_CustomShineSprite(std::move(shine)),
          m_AmountSymbol(std::move(symbol)) {}
    PurchaseLotViewSettings(std::shared_ptr<Sprite> icon, std::string name, int amount, std::shared_ptr<Sprite> shine,
                            std::string symbol)
        : PurchaseLotViewSettings(std::move(icon), std::move(name), -1, amount, std::move(shine), std::move(symbol)) {}
    PurchaseLotViewSettings(std::shared_ptr<Sprite> icon, std::string name, int level, int amount)
        : PurchaseLotViewSettings(std::move(icon), std::move(name), level, amount, nullptr,
                                  std::string(m_DefaultAmountSymbol)) {}
    PurchaseLotViewSettings(std::shared_ptr<Sprite> icon, int amount)
        : PurchaseLotViewSettings(std::move(icon), {}, -1, amount) {}

    const std::shared_ptr<Sprite>& GetIcon() const { return m_Icon; }
    /// Empty for a card without a name.
    const std::string& GetName() const { return m_Name; }
    /// Negative for a card without a level.
    int GetLevel() const { return m_Level; }
    int GetAmount() const { return m_Amount; }
    /// Null keeps the card's own shine.
    const std::shared_ptr<Sprite>& GetCustomShine() const { return m_CustomShineSprite; }
    /// Stands before the amount.
    const std::string& GetAmountSymbol() const { return m_AmountSymbol; }

private:
    std::shared_ptr<Sprite> m_Icon;
    std::string m_Name;
    int m_Level;
    int m_Amount;
    std::shared_ptr<Sprite> m_CustomShineSprite;
    std::string m_AmountSymbol;
};
using PurchaseLotViewSettingsList = std::vector<std::shared_ptr<PurchaseLotViewSettings>>;

/// One received thing on a turning shine: icon, name, level and amount.
class PurchaseLotView : public Component {
public:
    static constexpr std::string_view m_Level = "Level";

    /// A part that the card lacks is logged and left out.
    void Init(const std::shared_ptr<PurchaseLotViewSettings>& settings);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetIcon(const PurchaseLotViewSettings& settings);
    void SetName(const PurchaseLotViewSettings& settings);
    void SetLevel(const PurchaseLotViewSettings& settings);
    void SetAmount(const PurchaseLotViewSettings& settings);
    void SetShine(const PurchaseLotViewSettings& settings);

    Ref<Image> m_ImageIcon;
    Ref<Text> m_TextName;
    Ref<Text> m_TextLevel;
    Ref<Text> m_TextAmount;
    Ref<Rotator> m_Rotator;
    Ref<Image> m_ImageShine;

    DESCRIBE(PurchaseLotView, (Component), m_ImageIcon, m_TextName, m_TextLevel, m_TextAmount, m_Rotator, m_ImageShine)
};

} // namespace qb
