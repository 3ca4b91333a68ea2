#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace dv {

// The texts of one language: assets/Text/<language>.json, one JSON object of
// key → text (docs/texts.md). It holds whatever the file says; CheckTextTable
// decides whether the game can use it.
class TextTable {
public:
    TextTable() = default;
    TextTable(std::string language, std::string file, std::map<std::string, std::string, std::less<>> texts)
        : language_(std::move(language)), file_(std::move(file)), texts_(std::move(texts)) {}

    // The table in `path`, named by the file's stem ("en"); `shownAs` is how
    // errors name the file ("Text/en.json"). Throws AssetError when the file
    // cannot be read, does not parse, is not one object of texts or names a key twice.
    static TextTable Load(const std::filesystem::path& path, std::string shownAs);

    const std::string& Language() const { return language_; }
    const std::string& File() const { return file_; }
    const std::string* Find(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& Texts() const { return texts_; }

private:
    std::string language_;
    std::string file_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace dv
