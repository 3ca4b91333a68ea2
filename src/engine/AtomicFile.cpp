/*
 * Replaces files through a synced temporary and reads them back under a size limit.
 * ReplaceFileAtomically writes and syncs the new bytes, moves the old file aside if asked, renames
 * the temporary into place and then has SyncFolder make the renames durable. Failed steps on the
 * writing side are logged through Fail; ReadWholeFile answers with nothing instead.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"

namespace dv {

namespace {

// write may take fewer bytes than asked, so each round drops what was taken and offers the rest.
// Empty input succeeds without a call.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Reads errno, so call it before any close or unlink that could overwrite it.
bool Fail(const char* step, const std::filesystem::path& path) {
    log::Error("{} {} failed: {}", step, path.string(), std::strerror(errno));
    return false;
}

}  // namespace

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail("opening folder", folder);
    const bool ok = ::fsync(fd) == 0;
    if (!ok) Fail("syncing folder", folder);
    ::close(fd);
    return ok;
}

bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           const std::filesystem::path* previous) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("creating", temp);
    // Synced before the renames: otherwise the new name could reach the disk ahead of its
    // contents.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) Fail("writing", temp);
    // close comes first in the condition, so the descriptor is released even when writing failed.
    if (::close(fd) != 0 || !written) {
        ::unlink(temp.c_str());
        return false;
    }
    // A missing target is no failure: it is a first write, or a crash came
    // between the two renames and `previous` already holds the current version.
    if (previous && ::rename(target.c_str(), previous->c_str()) != 0 && errno != ENOENT) {
        Fail("keeping the previous version of", target);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        Fail("replacing", target);
        ::unlink(temp.c_str());
        return false;
    }
    // A bare file name has an empty parent path, which open would refuse; "." stands for it.
    return SyncFolder(target.parent_path().empty() ? "." : target.parent_path());
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe nobody writes to waits for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> out;
    // Asks the open descriptor, not the path, so the file checked is the file read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        log::Warn("{} is no regular file; not read", path.string());
    } else if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        log::Warn("{} holds {} bytes, more than the {} any such file has; not read", path.string(),
                  static_cast<uint64_t>(info.st_size), maxBytes);
    } else {
        // Up to one byte past the limit: a file that grows while it is read is refused too.
        out.emplace();
        char buffer[16384];
        while (true) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            // With a limit of 100 and 90 bytes held, a read of 20 discards everything; exactly 100
            // passes.
            if (n < 0 || out->size() + static_cast<size_t>(n) > maxBytes) {
                out.reset();
                break;
            }
            if (n == 0) break;
            out->append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return out;
}

}  // namespace dv
