/*
 * Gives a test its own asset folder by pointing the shared resource root at a new temporary
 * directory and putting the old root back at the end, so instances that overlap must end in
 * reverse order.
 */
#pragma once

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/Resources.h"

namespace dv::test {

// A throw-away asset root holding the files a test writes; the previous root
// comes back when it goes.
class TempAssets {
public:
    TempAssets() : previous_(Resources::Root()) {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char pattern[] = "/tmp/deepvein-assets-XXXXXX";
        root_ = mkdtemp(pattern);
        Resources::SetRoot(root_);
    }
    // Delegating first means the destructor still cleans up if a write throws.
    explicit TempAssets(const std::map<std::string, std::string>& files) : TempAssets() {
        for (const auto& [path, text] : files) Write(path, text);
    }
    ~TempAssets() {
        Resources::SetRoot(previous_);
        // With an error code, a failed removal is ignored instead of throwing from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would remove the same directory a second time.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

}  // namespace dv::test
