#pragma once

#include "engine/storage/prefs.hpp"
#include "framework/util/string_ex.hpp"

namespace qb {

/// Log lines by category. Each category is off until a developer switches it on; the switches are preferences.
namespace Logs {

/// Throws for a key that is none of the categories below.
void TryLog(std::string_view key, std::string_view message);
inline void Core(std::string_view message) { TryLog("Core", message); }
inline void Meta(std::string_view message) { TryLog("Meta", message); }
inline void Start(std::string_view message) { TryLog("Start", message); }
inline void AssetBundle(std::string_view message) { TryLog("AssetBundle", message); }
inline void Analytic(std::string_view message) { TryLog("Analytic", message); }
inline void Localization(std::string_view message) { TryLog("Localization", message); }
inline void Server(std::string_view message) { TryLog("Server", message); }

bool CheckLogsAllown(std::string_view key);
void SetLogsAllown(std::string_view key, bool allown);
void SetAllLogsAllown(bool allown);

} // namespace Logs

/// The log of one feature, off at first. T is the derived class, whose constructor gives the key that starts each line.
template <class T>
class BaseLogger {
public:
    virtual ~BaseLogger() = default;
    static BaseLogger& Instance() { return *s_Logger; }

    static void Log(std::string_view text) {
        if (Instance().SendLogs()) Instance().Write(text);
    }
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    /// In red, whatever the switch says.
    static void LogError(std::string_view text) { Instance().Write(RichText::Color(text, {1, 0, 0})); }

    const std::string& Key() const { return m_Key; }
    virtual bool SendLogs() const { return m_SendLogs; }
    virtual void SetSendLogs(bool value) { m_SendLogs = value; }

protected:
    explicit BaseLogger(std::string key) : m_Key(std::move(key)) {}

private:
    void Write(std::string_view text) const { engine::Log::Info("{} >>> {}", m_Key, text); }

    static inline RunState<T> s_Logger;

    std::string m_Key;
    bool m_SendLogs = false;
};

/// A logger whose switch survives restarts.
template <class T>
class PrefsLogger : public BaseLogger<T> {
public:
    bool SendLogs() const override { return Prefs::GetInt(SwitchKey()) == 1; }
    void SetSendLogs(bool value) override { Prefs::SetInt(SwitchKey(), value); }

protected:
    using BaseLogger<T>::BaseLogger;

private:
    std::string SwitchKey() const { return this->Key() + "_AllowLogs"; }
};

} // namespace qb
