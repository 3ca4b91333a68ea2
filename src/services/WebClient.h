#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/FormEncoding.h"

namespace dv {

// How a transfer ended. `ok` is false when it did not complete (refused
// address, time-out, certificate, body too large); `status` is the HTTP
// status when an answer arrived.
struct WebResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

struct WebLimits {
    double timeoutSeconds = 10;
    size_t maxBodyBytes = 64 * 1024;
    // A certificate bundle to trust instead of the system's (a self-hosted
    // service's own authority); verification itself is never switched off.
    std::string caFile;
};

// Web transfers on libcurl's multi interface, driven by Poll() once a frame
// on the main thread: no call ever waits for the network. Only http and
// https addresses are fetched, redirects are not followed, certificates and
// host names are checked. Every started request ends in exactly one callback
// — its answer, a failure or its time-out — unless it is cancelled first.
class WebClient {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const WebResponse&)>;

    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    RequestId PostForm(const std::string& url, const FormFields& fields, const WebLimits& limits,
                       Callback done);
    RequestId Get(const std::string& url, const WebLimits& limits, Callback done);
    // Its callback will not run.
    void Cancel(RequestId id);
    // Moves every transfer on as far as it can without waiting, then runs the
    // callbacks of those that ended, in the order they ended.
    void Poll();
    // Requests whose callback has not run yet.
    size_t Pending() const { return transfers_.size() + refused_.size(); }

    // Whether the address is one this client fetches at all (http or https).
    static bool AllowedAddress(const std::string& url);

private:
    struct Transfer;
    RequestId Start(const std::string& url, const std::string* form, const WebLimits& limits, Callback done);
    void Finish(RequestId id, WebResponse response);

    void* multi_ = nullptr;
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    // Requests refused before they started, answered on the next Poll so that
    // a caller never hears back inside its own call.
    std::map<RequestId, std::pair<Callback, WebResponse>> refused_;
};

}  // namespace dv
