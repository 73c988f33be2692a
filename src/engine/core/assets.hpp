#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace engine {

class AssetSource;

/// Makes a T from an asset's bytes: by `static std::shared_ptr<T> Decode(std::string bytes)` where T has it, else by
/// reading the bytes as the XML form of a described class. Defined in reflection.hpp.
template <class T>
std::shared_ptr<T> DecodeAsset(std::string bytes, AssetSource& source);

/// A set of named assets: the packaged resources, or a content bundle. Names ignore case and have no extension.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The asset's bytes, or nothing when there is no such asset.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;

    /// The asset as a T, decoded once and then shared. Null when there is no such asset; throws when it is broken.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        const auto decode = [](std::string bytes, AssetSource& source) -> std::shared_ptr<void> {
            return DecodeAsset<T>(std::move(bytes), source);
        };
        return std::static_pointer_cast<T>(Load(name, typeid(T), decode));
    }

protected:
    void ForgetDecoded() { m_Decoded.clear(); }

private:
    using Decoder = std::shared_ptr<void> (*)(std::string, AssetSource&);
    std::shared_ptr<void> Load(std::string_view name, std::type_index type, Decoder decode);

    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> m_Decoded;
};

/// The resources that ship with the game, by path ("Ui/Art/panel"). Names are only ever looked up in an index of the
/// folder, so none can reach outside it.
class PackagedResources : public AssetSource {
public:
    void Open(const std::filesystem::path& folder);
    /// Lets a test supply or replace a resource.
    void Override(std::string_view name, std::string bytes);

    std::optional<std::string> Read(std::string_view name) const override;
    bool Contains(std::string_view name) const;
    /// The names of the resources whose files have this extension (".xml"), in order.
    std::vector<std::string> NamesWithExtension(std::string_view extension) const;

private:
    std::filesystem::path m_Folder;
    /// From a lower-cased name to the file's path inside the folder.
    std::map<std::string, std::string> m_Files;
    std::map<std::string, std::string> m_Overrides;
};

PackagedResources& Resources();

} // namespace engine
