#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dv {

// Replaces `target` with `bytes` so that a crash or power cut at any moment
// leaves the old or the new complete file, never a torn one: the bytes go to a
// temporary file in the same folder, are synced to disk, and are renamed over
// the target; the folder is synced too, since on ext4 and f2fs the rename is
// otherwise not durable. With `previous`, the file being replaced is first
// renamed there (no copy is written); between the two renames the target is
// briefly absent and a reader takes `previous` as the current version.
// Answers false when any step fails; the stored version is then unchanged.
bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           const std::filesystem::path* previous = nullptr);

// Makes renames and removals inside `folder` durable.
bool SyncFolder(const std::filesystem::path& folder);

// The whole file; nothing when it cannot be opened or read, or is no regular
// file (a pipe would block the reader, a device never end) or holds more than
// `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes);

}  // namespace dv
