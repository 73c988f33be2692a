#pragma once

#include "framework/util/json_reply.hpp"

namespace qb {

/// What the bundles ask of the world outside: the content server's replies, the player's patience while the network
/// is gone, and the developer's choice of the server's test directory. The web services answer it
/// (`services/web/bundle_network.cpp`), handing themselves over as the program starts.
class IBundleNetwork {
public:
    /// The one that answers.
    static IBundleNetwork& Get();
    static void Use(IBundleNetwork& network);

    /// A GET whose reply is JSON, tried again with a growing time-out.
    virtual Routine Request(std::string url, Callback<float> onProgress, ReplyCallback<Value> onReply) = 0;
    /// The start-up cannot go on: tells the player and holds the play button back; "retry" runs the stage again.
    virtual void HoldTheStart() = 0;
    /// Tells the player that the network is gone, in a scene that can; "retry" calls `onRetry`.
    virtual void TellNoInternet(Callback<> onRetry = {}) = 0;
    /// Whether the bundles come from the server's test directory.
    virtual bool UsesTestingDirectory() const = 0;

protected:
    ~IBundleNetwork() = default;
};

} // namespace qb
