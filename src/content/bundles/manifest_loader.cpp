#include "content/bundles/manifest_loader.hpp"

#include "content/bundles/bundle_network.hpp"
#include "content/bundles/content_server.hpp"
#include "framework/save/server_api.hpp"

namespace qb {
namespace {

/// A refusal as the save server words one, whatever the types of its members.
bool IsRefusal(const Value& reply) {
    const auto text = [](const Value& value) {
        return value.IsText() ? value.AsText() : value.IsNull() ? std::string() : WriteJson(value);
    };
    return qb::IsRefusal(text(reply["status"]), text(reply["error"]));
}

} // namespace

Routine ManifestLoader::DownloadManifest(BundleProgress onProgress) {
    Log::Info("Start loading manifests");
    const ReplyCallback<Value> atReply{
        this, [this, start = Time::SinceStart()](const Value& reply, bool succeeded, const std::string&) {
            if (succeeded) Hold(reply, Time::SinceStart() - start);
        }};
    const Callback<float> atProgress = StepProgress(onProgress, "main resources");
    co_await IBundleNetwork::Get().Request(ContentServer::ManifestUrl(), atProgress, atReply);
}

void ManifestLoader::Hold(const Value& reply, double seconds) {
    // A refusal, or a reply without a manifest, leaves the manifest held and its copy as they were.
    const Value& json = reply["data"];
    if (json.IsNull() || IsRefusal(reply)) {
        Log::Error("No Manifest {:.3f} s", seconds);
        return;
    }
    try {
        m_Manifest = OVAssetBundleManifest(json);
        // A copy that cannot be read is kept aside, not written over.
        ReadManifest();
        DataFolder().Write(kManifestName, WriteJson(m_Manifest->ToJson(), JsonStyle::Indented));
    } catch (const std::exception& exception) {
        Log::Error("The manifest cannot be kept: {}", exception.what());
        return;
    }
    if (m_Manifest->IsEmpty()) {
        Log::Error("Empty manifest {:.3f} s", seconds);
    } else {
        Log::Info("Manifests downloaded {:.3f} s", seconds);
    }
}

std::optional<OVAssetBundleManifest> ManifestLoader::ReadManifest() {
    try {
        const Value json = ParseJson(DataFolder().Read(kManifestName).value_or("{}"));
        if (json.IsNull()) return std::nullopt;
        return OVAssetBundleManifest(json);
    } catch (const std::exception& exception) {
        Log::Error("HASH MANIFEST LOG: Trouble with parsing json from file, return clean manifest! {}",
                   exception.what());
        DataFolder().SetAside(kManifestName);
        return OVAssetBundleManifest();
    }
}

} // namespace qb
