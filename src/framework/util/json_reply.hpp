#pragma once

#include <string>

#include "framework/prelude.hpp"

namespace qb {

/// Receives a reply (a default one on failure), whether the request succeeded, and the error's text.
template <class T>
using ReplyCallback = Callback<T, bool, std::string>;

/// A described record or a `Value` as a request's body; empty for a null value.
template <class T>
std::string JsonBody(const T& content) {
    if constexpr (std::same_as<T, Value>) {
        return content.IsNull() ? "" : WriteJson(content);
    } else {
        return JsonBody(ToValue(content, Format::Request));
    }
}

/// Reads a reply as a described record or a `Value`. Throws when it is not one.
template <class T>
T ReadReply(const std::string& text) {
    if constexpr (std::same_as<T, Value>) {
        return ParseJson(text);
    } else {
        return FromValue<T>(ParseJson(text), {});
    }
}

/// Turns a callback that wants a record into one that takes the reply's text. An unreadable reply is a failure.
template <class T>
ReplyCallback<std::string> ReadingAs(ReplyCallback<T> onComplete) {
    return {kNoOwner, [onComplete](const std::string& text, bool succeeded, std::string error) {
                T content{};
                try {
                    if (succeeded) content = ReadReply<T>(text);
                } catch (const Error& failure) {
                    succeeded = false;
                    error = failure.what();
                    Log::Error("The server's reply cannot be read: {}", error);
                }
                onComplete(std::move(content), succeeded, error);
            }};
}

} // namespace qb
