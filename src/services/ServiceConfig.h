#pragma once

#include <filesystem>
#include <string>

namespace dv {

// Where the game's outside services are and the words the coupon field keeps
// for itself: read from Config/Services.json beside the assets, so a studio
// or a self-hosted server changes them without a new build.
struct ServiceConfig {
    // Scheme, host and port of the web service ("https://coupons.example:8443/");
    // empty: no service is set up and nothing is sent.
    std::string apiBaseUrl;
    std::string makerPageUrl;
    std::string helpPageUrl;
    // Coupon codes that never leave the device: one wipes the game (after the
    // player confirms), one is kept back and does nothing.
    std::string wipeCommand;
    std::string reservedCommand;
    // A web request that has not finished by then fails.
    double webTimeoutSeconds = 10;
    // A certificate authority to trust for the service instead of the
    // system's (a self-hosted service with its own); checks stay on.
    std::string caFile;

    bool operator==(const ServiceConfig&) const = default;
};

// A missing file gives the defaults above; a file that is not a JSON object,
// or a field of the wrong type, throws std::runtime_error naming the file.
ServiceConfig LoadServiceConfig(const std::filesystem::path& file);

}  // namespace dv
