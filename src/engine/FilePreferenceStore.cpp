#include "engine/FilePreferenceStore.h"

#include <fmt/format.h>

#include <charconv>
#include <system_error>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Crc32.h"
#include "engine/Log.h"

namespace dv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "DVPREF1";
constexpr std::string_view kSuffix = ".pref";
constexpr std::string_view kBackupSuffix = ".pref.bak";
constexpr std::string_view kTempSuffix = ".pref.tmp";
// A late game's save is some 160 KB; a file far beyond that is no preference file.
constexpr size_t kMaxFileBytes = 64u << 20;

// Appends to the whole name instead of replacing the extension: "a.pref" with ".bak" becomes
// "a.pref.bak".
fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}

// "DVPREF1 <s|i> <payload length> <crc32 hex>\n<payload>"
std::string Encode(const PreferenceValue& value) {
    const bool isText = std::holds_alternative<std::string>(value);
    const std::string payload = PreferenceText(value);
    // The number 42 gives the header "DVPREF1 i 2 " plus eight hex digits, then a newline and
    // "42". The length counts payload bytes, so text may itself contain newlines.
    return fmt::format("{} {} {} {:08x}\n{}", kMagic, isText ? 's' : 'i', payload.size(), Crc32(payload),
                       payload);
}

// The whole text must be a number: "12x" stops at the x and is refused, as are an empty field and
// a value too large for T.
template <class T>
bool ParseWhole(std::string_view text, T& out, int base = 10) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Answers nullopt for anything that does not match what Encode writes. Only the first newline
// separates header from payload; later ones belong to the payload.
std::optional<PreferenceValue> Decode(std::string_view bytes) {
    const size_t eol = bytes.find('\n');
    if (eol == std::string_view::npos) return std::nullopt;
    std::string_view header = bytes.substr(0, eol);
    const std::string_view payload = bytes.substr(eol + 1);
    // Cuts the next space-separated field off the front of the header. Once the header is used up
    // it yields empty fields, which the checks below refuse.
    auto field = [&header]() {
        const size_t space = header.find(' ');
        const std::string_view f = header.substr(0, space);
        header = space == std::string_view::npos ? std::string_view{} : header.substr(space + 1);
        return f;
    };
    // Declarators are initialised left to right, so the fields come off in file order.
    const std::string_view magic = field(), kind = field(), length = field(), crc = field();
    size_t size = 0;
    uint32_t sum = 0;
    // A header with something left after four fields is refused too. The length catches a cut-off
    // payload, the checksum one altered in place.
    if (magic != kMagic || !header.empty() || !ParseWhole(length, size) || !ParseWhole(crc, sum, 16) ||
        size != payload.size() || sum != Crc32(payload)) {
        return std::nullopt;
    }
    if (kind == "s") return PreferenceValue(std::string(payload));
    int64_t number = 0;
    if (kind == "i" && ParseWhole(payload, number)) return PreferenceValue(number);
    return std::nullopt;
}

// Renames a damaged file to the first free `.corrupt-N` name beside it.
void SetAside(const fs::path& path) {
    for (int n = 1;; ++n) {
        const fs::path aside = WithSuffix(path, fmt::format(".corrupt-{}", n));
        std::error_code ec;
        if (fs::exists(aside, ec) || ec) continue;
        fs::rename(path, aside, ec);
        if (ec) {
            log::Error("could not set aside damaged {}: {}", path.string(), ec.message());
        } else {
            log::Warn("damaged preference file kept as {}", aside.string());
            SyncFolder(path.parent_path());
        }
        return;
    }
}

// Missing and Damaged are kept apart because only Damaged is reported through WasDamaged.
enum class FileState { Missing, Sound, Damaged };

// Reads one stored generation; a damaged file is set aside on the way.
FileState ReadGeneration(const fs::path& path, std::optional<PreferenceValue>& out) {
    std::error_code ec;
    if (!fs::exists(path, ec) && !ec) return FileState::Missing;
    const auto bytes = ReadWholeFile(path, kMaxFileBytes);
    out = bytes ? Decode(*bytes) : std::nullopt;
    if (out) return FileState::Sound;
    SetAside(path);
    return FileState::Damaged;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(fs::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) log::Error("could not create the preference folder {}: {}", folder_.string(), ec.message());
}

fs::path FilePreferenceStore::PathOf(std::string_view key) const {
    std::string name;
    for (unsigned char c : key) {
        // Compared by hand so the result does not depend on the locale. '%' and '.' are escaped as
        // well, so two keys cannot share a name and a key cannot imitate a suffix: "a.b" becomes
        // "a%2Eb.pref".
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        name += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return folder_ / (name + std::string(kSuffix));
}

// A key with no files is cached as an empty entry, so it is looked up on disk only once. The
// reference points into a std::map node, so it survives other insertions but not the deletion of
// its key.
const FilePreferenceStore::Entry& FilePreferenceStore::Load(std::string_view key) const {
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    const fs::path path = PathOf(key);
    Entry entry;
    std::optional<PreferenceValue> backup;
    const FileState main = ReadGeneration(path, entry.current);
    ReadGeneration(WithSuffix(path, ".bak"), backup);
    // Only the main file counts here; a damaged backup is set aside without raising the flag.
    entry.damaged = main == FileState::Damaged;
    // With a damaged main file and a sound backup holding 7, current becomes 7, previous stays
    // empty and WasDamaged answers true.
    if (main == FileState::Sound) {
        entry.previous = std::move(backup);
    } else {
        // A missing main file beside a backup is a write cut off between its
        // two renames: the backup is then the current version. A damaged one
        // is served by the last sound generation rather than lost.
        entry.current = std::move(backup);
    }
    return cache_.emplace(std::string(key), std::move(entry)).first->second;
}

bool FilePreferenceStore::WasDamaged(std::string_view key) const {
    return Load(key).damaged;
}

void FilePreferenceStore::Set(std::string_view key, PreferenceValue value) {
    Load(key);
    Entry& entry = cache_.find(key)->second;
    const fs::path path = PathOf(key);
    const fs::path backup = WithSuffix(path, ".bak");
    // When the current version came from the backup (see Load), the main file
    // is gone and the backup must stay as it is: it becomes the previous one.
    lastWriteOk_ = ReplaceFileAtomically(path, Encode(value), &backup);
    // After failed writes the disk still holds the last generation written,
    // and that is what the next write that succeeds keeps as the backup.
    if (!entry.unwritten) entry.previous = std::move(entry.current);
    entry.current = std::move(value);
    entry.unwritten = !lastWriteOk_;
}

bool FilePreferenceStore::HasKey(std::string_view key) const {
    return Load(key).current.has_value();
}

std::string FilePreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto& current = Load(key).current;
    if (current) {
        // A key holding a number gives the fallback here; there is no conversion between kinds.
        // GetInt treats text the same way.
        if (const auto* text = std::get_if<std::string>(&*current)) return *text;
    }
    return std::string(fallback);
}

int64_t FilePreferenceStore::GetInt(std::string_view key, int64_t fallback) const {
    const auto& current = Load(key).current;
    if (current) {
        if (const auto* number = std::get_if<int64_t>(&*current)) return *number;
    }
    return fallback;
}

void FilePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void FilePreferenceStore::SetInt(std::string_view key, int64_t value) {
    Set(key, value);
}

std::optional<std::string> FilePreferenceStore::GetPreviousString(std::string_view key) const {
    const auto& previous = Load(key).previous;
    if (!previous) return std::nullopt;
    // Unlike GetString, this turns a number into text instead of refusing it.
    return PreferenceText(*previous);
}

void FilePreferenceStore::DeleteKey(std::string_view key) {
    const fs::path path = PathOf(key);
    std::error_code ec;
    // Backup first: a crash between the two leaves the key as it was, never
    // its older generation standing in for a deleted one.
    fs::remove(WithSuffix(path, ".bak"), ec);
    fs::remove(path, ec);
    SyncFolder(folder_);
    // Dropping the entry also forgets its previous value and damaged flag; the next access reads
    // the disk again.
    if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
}

void FilePreferenceStore::DeleteAll() {
    std::error_code ec;
    // Paths are gathered first, so nothing is removed while the folder is being iterated. Names
    // ending in ".corrupt-N" match none of the suffixes and stay.
    std::vector<fs::path> mains, others;
    for (const auto& item : fs::directory_iterator(folder_, ec)) {
        const std::string name = item.path().filename().string();
        if (name.ends_with(kSuffix)) mains.push_back(item.path());
        if (name.ends_with(kBackupSuffix) || name.ends_with(kTempSuffix)) others.push_back(item.path());
    }
    // Backups go before main files, for the same reason as in DeleteKey.
    for (const auto& p : others) fs::remove(p, ec);
    for (const auto& p : mains) fs::remove(p, ec);
    SyncFolder(folder_);
    cache_.clear();
}

}  // namespace dv
