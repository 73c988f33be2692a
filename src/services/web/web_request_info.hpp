#pragma once

#include <memory>
#include <string>

#include "engine/net/http.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The record of one running try of a request, through which others can follow or abort it.
class WebRequestInfo {
public:
    WebRequestInfo(std::shared_ptr<HttpRequest> request, DateTime expirationDate)
        : m_Request(std::move(request)), m_ExpirationDate(expirationDate) {}

    const std::string& Url() const { return m_Request->Url(); }
    DateTime RequestExpirationDate() const { return m_ExpirationDate; }
    float Progress() const { return m_Progress; }
    void Abort() { m_Request->Abort(); }

    void InvokeOnProgress(float progress) {
        m_Progress = progress;
        OnProgress(progress);
    }

    void InvokeOnCompleted(bool success) const { OnRequestCompleted(success); }

    Event<float> OnProgress;
    /// Raised only for the try that decides the outcome.
    Event<bool> OnRequestCompleted;

private:
    std::shared_ptr<HttpRequest> m_Request;
    DateTime m_ExpirationDate;
    float m_Progress = 0;
};

} // namespace qb
