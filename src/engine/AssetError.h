#pragma once

#include <stdexcept>
#include <string>

namespace dv {

// A template, scene or other asset file that cannot be used as it stands. It
// names the file and the member at fault ("Root/Panel.Image.sprite"); the
// caller stops the program before the first frame.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string member, const std::string& message)
        : std::runtime_error(file + ": " + (member.empty() ? "" : member + ": ") + message),
          file_(std::move(file)),
          member_(std::move(member)) {}

    const std::string& File() const { return file_; }
    const std::string& Member() const { return member_; }

private:
    std::string file_;
    std::string member_;
};

}  // namespace dv
