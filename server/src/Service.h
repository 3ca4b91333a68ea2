#pragma once

#include <memory>
#include <string>

#include "Store.h"

namespace httplib {
class Server;
}

namespace dvservice {

struct TlsFiles {
    std::string certificate;
    std::string privateKey;
};

// The game's web service: "coupon.php", "update.php" and "getInfo.php" as form
// posts, answering JSON (docs/formats.md). Plain http without TLS files,
// https with them.
class Service {
public:
    explicit Service(Store& store, const TlsFiles* tls = nullptr);
    ~Service();

    // Serves the files of `folder` under "/pictures/" (players' avatars the
    // studio hosts); false when it is not a folder. Paths leaving it are refused.
    bool ServePictures(const std::string& folder);
    // Binds `host`:`port` (0: any free port) and answers the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop(); blocks the calling thread.
    void Serve();
    // Whether Serve() has started answering. A Stop() before then is lost,
    // so whoever serves on another thread waits for this first.
    bool Serving() const;
    void Stop();

private:
    void Route();
    Store& store_;
    std::unique_ptr<httplib::Server> server_;
};

}  // namespace dvservice
