#pragma once

#include "framework/util/json_reply.hpp"
#include "services/web/web_request_info.hpp"

// The request manager of the game's add-on packages (remote parameters). It shares the records, the network emulation,
// the clock and the address joining of the game's own `qb::WebManager`, but keeps a list of its own, tries each POST
// once, reads replies through a converter of the caller's choice, and is hosted across scenes: a request started in
// one scene calls back in the next.
namespace qb::Plugins {

/// Turns request records into text and reply texts into records. Throws `Error` for a text that it cannot read.
class IJsonConverter {
public:
    virtual ~IJsonConverter() = default;
    virtual Value Deserialize(std::string_view json) const = 0;
    virtual std::string Serialize(const Value& value) const = 0;
    /// How records are turned into values before they are written.
    virtual Format WriteFormat() const = 0;

    template <class T>
    T Deserialize(std::string_view json) const {
        if constexpr (std::same_as<T, Value>) {
            return Deserialize(json);
        } else {
            return FromValue<T>(Deserialize(json), {});
        }
    }
    template <class T>
    std::string Serialize(const T& value) const {
        if constexpr (std::same_as<T, Value>) {
            return Serialize(value);
        } else {
            return Serialize(ToValue(value, WriteFormat()));
        }
    }
};

/// The two converters, each made once.
namespace Converter {

using Ptr = std::shared_ptr<const IJsonConverter>;

/// Leaves out members that are not set.
const Ptr& General();
/// Writes every member, an unset text as "".
const Ptr& Field();

} // namespace Converter

/// The scene component that runs the manager's routines; it lives on a node kept across scenes, for the run.
class WebBehaviour : public Component {
    DESCRIBE(WebBehaviour, ())
};

class WebManager {
public:
    /// Every request waits this long, whatever time-out its caller gives.
    static constexpr int DefaultRequestTimeout = 5;

    /// With the reply read as T (a default one on failure), the outcome and the error's text.
    template <class T>
    using WebRequestResultCallback = ReplyCallback<T>;
    using WebRequestProgressCallback = Callback<float>;

    struct Options {
        /// Ignored: each request waits `DefaultRequestTimeout`.
        double timeout = DefaultRequestTimeout;
        /// `Converter::Field()` when empty.
        Converter::Ptr converter;
        WebRequestProgressCallback onProgress;
    };

    /// A POST whose reply is read as T. A text content is sent as it stands, anything else through the converter.
    template <class T, class Content>
    static void PostRequest(const Content& content, std::string url, WebRequestResultCallback<T> onComplete,
                            Options options = {}) {
        const Converter::Ptr converter = ConverterOf(options);
        Start(std::move(url), BodyOf(content, converter), std::move(options), ReaderFor<T>(converter, onComplete));
    }
    /// A POST without content, whose reply is read as T.
    template <class T>
    static void Request(std::string url, WebRequestResultCallback<T> onComplete, Options options = {}) {
        const Converter::Ptr converter = ConverterOf(options);
        Start(std::move(url), std::nullopt, std::move(options), ReaderFor<T>(converter, onComplete));
    }
    /// A POST whose reply is not read: only the outcome comes back.
    template <class Content>
    static void Post(const Content& content, std::string url, Callback<bool> onComplete, Options options = {}) {
        const Converter::Ptr converter = ConverterOf(options);
        const auto deliver = [onComplete](const std::string*, const std::string& error) {
            onComplete(error.empty());
            return std::string();
        };
        Start(std::move(url), BodyOf(content, converter), std::move(options), deliver);
    }

    /// The converter of a request that names none.
    static const Converter::Ptr& DefaultConverter() { return Converter::Field(); }
    /// The running request for exactly this address, or null.
    static std::shared_ptr<WebRequestInfo> GetAcitveRequest(std::string_view url);
    static std::string Combine(std::string_view url, std::string_view api);

    // The manager's own log lines.
    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        engine::Log::Info("WEB MANAGER LOG: {}", fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        engine::Log::Error("WEB MANAGER ERROR: {}", fmt::format(format, std::forward<Args>(args)...));
    }

private:
    /// Gets the reply's text on success, or null and the error; gives back the reader's error, empty when it read it.
    using Reader = std::function<std::string(const std::string* reply, const std::string& error)>;

    static Converter::Ptr ConverterOf(const Options& options) {
        return options.converter ? options.converter : DefaultConverter();
    }
    template <class Content>
    static std::optional<std::string> BodyOf(const Content& content, const Converter::Ptr& converter) {
        if constexpr (std::convertible_to<const Content&, std::string_view>) {
            return std::string(content);
        } else {
            return converter->Serialize(content);
        }
    }
    template <class T>
    static Reader ReaderFor(Converter::Ptr converter, WebRequestResultCallback<T> onComplete) {
        return [converter, onComplete](const std::string* reply, const std::string& error) -> std::string {
            if (!reply) {
                onComplete(T{}, false, error);
                return {};
            }
            T content{};
            try {
                content = converter->template Deserialize<T>(*reply);
            } catch (const Error& failure) {
                onComplete(T{}, false, failure.what());
                return failure.what();
            }
            onComplete(std::move(content), true, "");
            return {};
        };
    }

    static void Start(std::string url, std::optional<std::string> body, Options options, Reader deliver);
};

/// The envelope of a package server's reply. An empty status counts as "0".
template <class T>
struct DefaultServerResponseJson {
    std::string status = "0";
    std::string error;
    T data{};

    const std::string& Error() const { return error; }
    const T& Data() const { return data; }
    void CreateDefaultData() { data = T{}; }
    /// The status as a whole number, if it is one.
    std::optional<int> GetStatus();
    /// The status reads as 0.
    bool ValidateStatus() {
        const auto number = GetStatus();
        return number && *number == 0;
    }
};

/// A number or a text as text; nothing for null.
std::string StatusText(const Value& value);
std::optional<int> ReadStatus(std::string& status);

template <class T>
std::optional<int> DefaultServerResponseJson<T>::GetStatus() {
    return ReadStatus(status);
}

} // namespace qb::Plugins

template <class T>
struct engine::Codec<qb::Plugins::DefaultServerResponseJson<T>> {
    static Value Write(const qb::Plugins::DefaultServerResponseJson<T>& reply, Format format) {
        return Value::Members{{"status", reply.status}, {"error", reply.error}, {"data", ToValue(reply.data, format)}};
    }
    static void Read(qb::Plugins::DefaultServerResponseJson<T>& reply, const Value& data, const ReadContext& context) {
        if (!data.IsObject()) throw Error("expected an object");
        reply.status = qb::Plugins::StatusText(data["status"]);
        reply.error = qb::Plugins::StatusText(data["error"]);
        reply.data = data["data"].IsNull() ? T{} : FromValue<T>(data["data"], context);
    }
};
