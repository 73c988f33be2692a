#pragma once

#include <string>

#include "framework/prelude.hpp"
#include "services/analytics/analytic_params.hpp"

// What the game needs of each of the four analytics services.
namespace qb {

/// A value as the services print it: texts unchanged, booleans as "True" and "False".
std::string AnalyticText(const Value& value);

class IAmplitude {
public:
    virtual ~IAmplitude() = default;

    virtual void Init(const std::string& apiKey, bool logging) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticParams& params) = 0;
    virtual void SetUserProperties(const AnalyticParams& properties) = 0;
};

enum class DependencyStatus { Available, Unavailable };
DESCRIBE_ENUM(DependencyStatus, Available, Unavailable)

class IFirebase {
public:
    virtual ~IFirebase() = default;

    /// Answers on the main thread, at once or in a later frame.
    virtual void CheckDependencies(Callback<DependencyStatus> onChecked) = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    /// The values are integers, reals and texts.
    virtual void LogEvent(const std::string& name, const AnalyticParams& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

struct AdRevenue {
    std::string network;
    std::string mediator;
    double amount = 0;
    std::string currency;
};

class IAppsFlyer {
public:
    virtual ~IAppsFlyer() = default;

    virtual void Start() = 0;
    /// The values are texts.
    virtual void SendEvent(const std::string& name, const AnalyticParams& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

class IFacebook {
public:
    virtual ~IFacebook() = default;

    virtual void Init(Callback<> onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogAppEvent(const std::string& name, const AnalyticParams& params) = 0;
};

} // namespace qb
