/*
 * Reads the service settings from a JSON file over built-in defaults, so a file holding only
 * webTimeoutSeconds 3 changes the timeout and leaves the other fields empty.
 */
#include "services/ServiceConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace dv {
namespace {

template <class T>
void Read(const nlohmann::json& doc, const char* name, T& into) {
    // An absent key keeps the default; a null value counts as present and throws.
    if (doc.contains(name)) into = doc.at(name).get<T>();
}

}  // namespace

ServiceConfig LoadServiceConfig(const std::filesystem::path& file) {
    ServiceConfig config;
    std::ifstream in(file);
    if (!in) return config;
    try {
        const nlohmann::json doc = nlohmann::json::parse(in);
        // Without this check an array would contain none of the keys and pass as all defaults.
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        Read(doc, "apiBaseUrl", config.apiBaseUrl);
        Read(doc, "makerPageUrl", config.makerPageUrl);
        Read(doc, "helpPageUrl", config.helpPageUrl);
        Read(doc, "wipeCommand", config.wipeCommand);
        Read(doc, "reservedCommand", config.reservedCommand);
        Read(doc, "webTimeoutSeconds", config.webTimeoutSeconds);
        Read(doc, "caFile", config.caFile);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    return config;
}

}  // namespace dv
