/*
 * Runs web requests on one libcurl multi handle without blocking the caller. Start gives a request
 * its id, then either parks it in refused_ when the address is not allowed, or sets up an easy
 * handle and keeps its Transfer in transfers_. Poll answers the parked requests, lets libcurl move
 * the others on and hands the ended ones to Finish, which runs the callback. libcurl holds raw
 * pointers into a Transfer, so that object must stay at one address until its handle has left the
 * multi handle.
 */
#include "services/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace dv {

struct WebClient::Transfer {
    CURL* easy = nullptr;
    Callback done;
    std::string form;
    std::string body;
    size_t maxBody = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

bool WebClient::AllowedAddress(const std::string& url) {
    const std::string start = Lower(url.substr(0, 8));
    return start.rfind("http://", 0) == 0 || start.rfind("https://", 0) == 0;
}

WebClient::WebClient() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    multi_ = curl_multi_init();
}

WebClient::~WebClient() {
    // Handles leave the multi handle before clear() frees them, and the multi handle goes last.
    // Callbacks of requests still pending are dropped, not run.
    for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(multi_, transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

WebClient::RequestId WebClient::PostForm(const std::string& url, const FormFields& fields,
                                         const WebLimits& limits, Callback done) {
    const std::string form = EncodeForm(fields);
    return Start(url, &form, limits, std::move(done));
}

WebClient::RequestId WebClient::Get(const std::string& url, const WebLimits& limits, Callback done) {
    return Start(url, nullptr, limits, std::move(done));
}

WebClient::RequestId WebClient::Start(const std::string& url, const std::string* form,
                                      const WebLimits& limits, Callback done) {
    const RequestId id = nextId_++;
    if (!AllowedAddress(url)) {
        refused_[id] = {std::move(done),
                        WebResponse{false, 0, {}, "only http and https addresses are fetched"}};
        return id;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    transfer->done = std::move(done);
    transfer->maxBody = limits.maxBodyBytes;
    CURL* easy = transfer->easy;
    // libcurl copies this string, so url need only live through the call; the form below is not
    // copied.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Requests are rare; a kept connection would only hold a server's worker.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The system's authorities are looked up one by one in the hashed folder
    // (CAPATH) rather than read whole from the bundle: parsing the bundle
    // takes tens of milliseconds, more than a frame.
    curl_easy_setopt(easy, CURLOPT_CAINFO, limits.caFile.empty() ? nullptr : limits.caFile.c_str());
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // 2.5 seconds become 2500 ms, and the same bound holds for connecting and for the transfer as
    // a whole.
    const long timeoutMs = static_cast<long>(limits.timeoutSeconds * 1000);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto* t = static_cast<Transfer*>(user);
            const size_t bytes = size * count;
            // The check comes before the append, so body never grows past maxBody. With a limit of
            // 65536 and 65000 bytes held, a chunk of 1000 is refused, while one of 536 still fits.
            if (t->body.size() + bytes > t->maxBody) {
                t->tooLarge = true;
                return 0;  // ends the transfer with a write error
            }
            t->body.append(data, bytes);
            return bytes;
        });
    if (form) {
        // CURLOPT_POSTFIELDS keeps only the pointer, so the form is copied into the Transfer first
        // and lives as long as the handle.
        transfer->form = *form;
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->form.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->form.size()));
    }
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    curl_multi_add_handle(multi_, easy);
    transfers_[id] = std::move(transfer);
    return id;
}

void WebClient::Cancel(RequestId id) {
    refused_.erase(id);
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    curl_multi_remove_handle(multi_, found->second->easy);
    transfers_.erase(found);
}

void WebClient::Poll() {
    // Taken out before the callbacks run: a callback that starts another refused request then
    // writes to an empty refused_, and its answer waits for the next Poll.
    auto refused = std::move(refused_);
    refused_.clear();
    for (auto& [id, answer] : refused)
        if (answer.first) answer.first(answer.second);

    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Results are gathered first and callbacks run afterwards, since a callback may start or
    // cancel requests and so change the handles and the map this loop is reading.
    std::vector<std::pair<RequestId, WebResponse>> ended;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        const auto id = static_cast<RequestId>(reinterpret_cast<uintptr_t>(privateData));
        const auto found = transfers_.find(id);
        if (found == transfers_.end()) continue;
        Transfer& t = *found->second;
        WebResponse response;
        // ok speaks of the transfer alone: a 404 or an unfollowed 302 still gives ok with that
        // status.
        response.ok = message->data.result == CURLE_OK;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (response.ok) {
            response.body = std::move(t.body);
        } else {
            // The size limit is named first because libcurl would report it only as a write error;
            // next comes its detailed message, then the general text for the code.
            response.error = t.tooLarge ? "answer larger than allowed"
                                        : (t.error[0] ? t.error : curl_easy_strerror(message->data.result));
        }
        ended.emplace_back(id, std::move(response));
    }
    for (auto& [id, response] : ended) Finish(id, std::move(response));
}

void WebClient::Finish(RequestId id, WebResponse response) {
    const auto found = transfers_.find(id);
    // An earlier callback in the same Poll may have cancelled this request.
    if (found == transfers_.end()) return;
    // The callback is moved out and the transfer erased before it runs, so inside it Pending() no
    // longer counts this request.
    Callback done = std::move(found->second->done);
    curl_multi_remove_handle(multi_, found->second->easy);
    transfers_.erase(found);
    if (done) done(response);
}

}  // namespace dv
