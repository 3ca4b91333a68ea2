#pragma once

// Servers on 127.0.0.1 for the web client's tests: the game's real service on
// a scratch database, and a hostile stand-in that answers badly on purpose.
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "Service.h"
#include "Store.h"

namespace dv::test {

namespace fs = std::filesystem;

inline fs::path ScratchDir(const std::string& name) {
    static std::atomic<int> counter{0};
    const fs::path dir = fs::temp_directory_path() /
                         ("dv-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir);
    return dir;
}

// A self-signed certificate for 127.0.0.1, made with openssl at test time.
struct SelfSigned {
    explicit SelfSigned(const fs::path& dir)
        : certificate((dir / "cert.pem").string()), key((dir / "key.pem").string()) {
        const std::string make =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout " +
            key + " -out " + certificate + " 2>/dev/null";
        if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
    }
    std::string certificate;
    std::string key;
};

// The game's service, as deepvein-service runs it.
class RealService {
public:
    explicit RealService(const dvservice::TlsFiles* tls = nullptr)
        : dir_(ScratchDir("service")), store_((dir_ / "db.sqlite").string()), service_(store_, tls) {
        port_ = service_.Bind("127.0.0.1", 0);
        thread_ = std::thread([this] { service_.Serve(); });
        // A stop before the server runs would be lost and the join would wait for ever.
        for (int i = 0; i < 5000 && !service_.Serving(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        scheme_ = tls ? "https" : "http";
    }
    ~RealService() {
        service_.Stop();
        thread_.join();
        fs::remove_all(dir_);
    }
    dvservice::Store& Store() { return store_; }
    dvservice::Service& Service() { return service_; }
    std::string Base() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    fs::path dir_;
    dvservice::Store store_;
    dvservice::Service service_;
    std::thread thread_;
    int port_ = -1;
    std::string scheme_;
};

// Answers every path with whatever `handler` does; a slow handler should
// watch Stopping() so that the server can shut down.
class StandIn {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&, const StandIn&)>;
    StandIn(Handler handler, const SelfSigned* tls = nullptr) {
        server_ = tls ? std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->key.c_str())
                      : std::make_unique<httplib::Server>();
        scheme_ = tls ? "https" : "http";
        server_->Post(".*", [this, handler](const httplib::Request& req, httplib::Response& res) {
            handler(req, res, *this);
        });
        server_->Get(".*", [this, handler](const httplib::Request& req, httplib::Response& res) {
            handler(req, res, *this);
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StandIn() {
        stopping_ = true;
        server_->stop();
        thread_.join();
    }
    bool Stopping() const { return stopping_; }
    std::string Base() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = -1;
    std::string scheme_;
};

}  // namespace dv::test
