#pragma once

#include <functional>
#include <optional>

#include "content/localization/languages.hpp"
#include "content/localization/localization.hpp"
#include "content/resources/text_asset.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

/// Fills the table of texts: from the packaged sheet at the first start-up stage, from the content bundle once that
/// is ready, and from the extra sheets that features register. The main sheet wins over those, and the earlier of two
/// over the later.
class LocalizationMaster : public BaseController {
public:
    /// Gives a sheet, or null. It is kept across scenes, so it captures only data.
    using GetCSVDelegate = std::function<std::shared_ptr<TextAsset>()>;

    /// With the new language's code.
    static inline Event<std::string> OnLocalizationChanged;

    /// The code of the current language, such as "EN".
    static std::string CurrentLocalization();
    /// Stores the choice, rebuilds the table and tells the texts on screen.
    static void ChangeLocalization(const std::string& code);

    /// Installs the packaged sheet, unless there is a table already.
    void Preload() override;
    /// Rebuilds the table from the bundle's sheet and every registered one.
    static void RefreshLocalization();
    static LocalizationContainer Parse(std::string_view csvText, std::optional<Languages> language = {});

    /// Registers an extra sheet and adds its texts at once; nothing happens when the key is taken.
    static void AddLocalizationNode(const std::string& key, GetCSVDelegate getSheet);
    /// Its texts stay until the next refresh.
    static void RemoveLocalizationNode(const std::string& key);

    DESCRIBE(LocalizationMaster, ())
};

} // namespace qb
