/*
 * Checks that preference stores keep typed values by key, hold one earlier generation of each, and
 * that the file-backed store survives damage, failed writes and a killed process. The
 * parameterised tests run the same expectations against a memory store and a file store, while the
 * rest go at the file store directly. Those tests mostly write through one store, change the
 * folder behind its back with plain file calls, then open a second store on the same folder, since
 * only a fresh one shows what the disk holds. Every test works in its own temporary folder, which
 * must outlive the stores opened on it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/AtomicFile.h"
#include "engine/FilePreferenceStore.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// Owns a unique folder for one test and deletes it with everything inside when the test ends, so
// neither leftovers nor parallel runs can affect a result.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a mutable
        // string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "dvprefs-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal through ec instead of throwing a
        // filesystem error out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// A failed read becomes a marker text instead of an exception, so it shows up as an ordinary
// mismatch in the comparison that asked for it.
std::string Slurp(const fs::path& path) {
    return ReadWholeFile(path, 1u << 20).value_or("<unreadable>");
}

// Goes round the store to plant bytes directly. The temporary stream closes at the end of the
// statement, so the bytes are in the file before the caller's next line.
void Overwrite(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The contract every store keeps, run against both of them.
struct StoreKind {
    const char* name;
    // Builds a store on the given folder; the memory kind ignores the folder.
    std::function<std::unique_ptr<PreferenceStore>(const fs::path&)> make;
};

class AnyStore : public ::testing::TestWithParam<StoreKind> {
protected:
    // Must stay declared before store_: members are built in order and destroyed in reverse, so
    // the folder exists before the store opens and goes only after it.
    TempFolder folder_;
    std::unique_ptr<PreferenceStore> store_ = GetParam().make(folder_.Path());
};

TEST_P(AnyStore, KeysHoldTextOrIntegerAndTheOtherKindReadsAsFallback) {
    PreferenceStore& s = *store_;
    EXPECT_FALSE(s.HasKey("display"));
    EXPECT_EQ(s.GetInt("display", 5), 5);
    EXPECT_EQ(s.GetString("SettingData", "none"), "none");

    s.SetInt("display", 1);
    s.SetString("SettingData", "{\"music\":true}");
    EXPECT_TRUE(s.HasKey("display"));
    EXPECT_EQ(s.GetInt("display"), 1);
    // The key exists but holds an integer, so the text getter returns its fallback rather than
    // "1"; the next line checks the same the other way round.
    EXPECT_EQ(s.GetString("display", "fb"), "fb");
    EXPECT_EQ(s.GetInt("SettingData", -2), -2);
    EXPECT_EQ(s.GetString("SettingData"), "{\"music\":true}");
}

TEST_P(AnyStore, PreviousStringIsTheValueBeforeTheLastWrite) {
    PreferenceStore& s = *store_;
    s.SetString("SaveGameData", "first");
    EXPECT_EQ(s.GetPreviousString("SaveGameData"), std::nullopt);
    s.SetString("SaveGameData", "second");
    EXPECT_EQ(s.GetPreviousString("SaveGameData"), "first");
    // Both setters share one history per key: writing an integer pushes out the text "second", and
    // the write after it gives the integer back as the text "3".
    s.SetInt("SaveGameData", 3);
    EXPECT_EQ(s.GetPreviousString("SaveGameData"), "second");
    s.SetString("SaveGameData", "four");
    EXPECT_EQ(s.GetPreviousString("SaveGameData"), "3");
}

TEST_P(AnyStore, DeleteKeyAndDeleteAllForgetValuesAndBackups) {
    PreferenceStore& s = *store_;
    for (const char* key : {"a", "b", "c"}) {
        // Two writes per key, so that each has a backup for the deletions to forget.
        s.SetString(key, "old");
        s.SetString(key, "new");
    }
    s.DeleteKey("a");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetPreviousString("a"), std::nullopt);
    EXPECT_TRUE(s.HasKey("b"));
    s.DeleteAll();
    for (const char* key : {"a", "b", "c"}) {
        EXPECT_FALSE(s.HasKey(key)) << key;
        EXPECT_EQ(s.GetPreviousString(key), std::nullopt) << key;
    }
    // A store that has been emptied must still accept writes.
    s.SetInt("b", 9);
    EXPECT_EQ(s.GetInt("b"), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, AnyStore,
    ::testing::Values(
        StoreKind{"Memory", [](const fs::path&) { return std::make_unique<MemoryPreferenceStore>(); }},
        StoreKind{"File", [](const fs::path& p) { return std::make_unique<FilePreferenceStore>(p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilePreferenceStore, ValuesAndBackupSurviveReopeningForAnyKey) {
    TempFolder folder;
    // Keys that would be awkward as file names: path separators, a parent folder, non-ASCII text,
    // and one ending in the suffix the store gives its backups.
    const std::string keys[] = {"SaveGameData", "with space", "../escape", "a/b\\c", "",
                                "名字",         "x.pref.bak"};
    const std::string bigText(200000, 'z');
    {
        FilePreferenceStore s(folder.Path());
        for (const auto& key : keys) {
            s.SetString(key, "old " + key);
            // The explicit length of 6 keeps the zero byte and the blank after it; without it the
            // literal would end at the zero. The value thus proves that line breaks and zero bytes
            // survive the disk.
            s.SetString(key, std::string("new\n\0 ", 6) + key);
        }
        // The lowest 64-bit integer is the edge case, as its magnitude has no positive counterpart
        // in the same type.
        s.SetInt("big", INT64_MIN);
        s.SetString("long", bigText);
        EXPECT_TRUE(s.LastWriteSucceeded());
    }
    FilePreferenceStore s(folder.Path());
    for (const auto& key : keys) {
        EXPECT_EQ(s.GetString(key), std::string("new\n\0 ", 6) + key) << key;
        EXPECT_EQ(s.GetPreviousString(key), "old " + key) << key;
    }
    EXPECT_EQ(s.GetInt("big"), INT64_MIN);
    EXPECT_EQ(s.GetString("long"), bigText);
    // Every key stays inside the folder, whatever it spells.
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        // The walk is recursive so that a key such as "a/b\c" making a subfolder would be caught:
        // a file in there has another parent.
        EXPECT_EQ(entry.path().parent_path(), folder.Path()) << entry.path();
    }
}

// Each case stores "good" and then "latest", ruins the main file and reopens. The new store must
// serve the backup "good" and move the ruined entry aside instead of deleting it.
TEST(FilePreferenceStore, DamagedFileIsSetAsideAndTheBackupServes) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"flipped byte",
         [](const fs::path& p) {
             std::string bytes = Slurp(p);
             // Flips a single bit and leaves the size alone, so a check of the length could not
             // notice it.
             bytes.back() ^= 0x20;
             Overwrite(p, bytes);
         }},
        {"truncated",
         [](const fs::path& p) {
             std::string bytes = Slurp(p);
             Overwrite(p, bytes.substr(0, bytes.size() - 3));
         }},
        {"empty", [](const fs::path& p) { Overwrite(p, ""); }},
        {"foreign header", [](const fs::path& p) { Overwrite(p, "{\"cash\":1}\n"); }},
        {"bad integer", [](const fs::path& p) { Overwrite(p, "DVPREF1 i 2 00000000\n12"); }},
        {"folder in the way",
         [](const fs::path& p) {
             // The file has to go first, because a folder, pipe or link cannot be created under a
             // name already in use.
             fs::remove(p);
             fs::create_directory(p);
         }},
        // Only regular files of a sane size are read: a pipe would hang the
        // start, a link to a device would read for ever.
        {"a pipe",
         [](const fs::path& p) {
             fs::remove(p);
             ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
         }},
        {"a link to an endless device",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_symlink("/dev/zero", p);
         }},
        {"a file of 65 MiB", [](const fs::path& p) { fs::resize_file(p, 65u << 20); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::path path;
        {
            FilePreferenceStore s(folder.Path());
            // The second write is what moves "good" into the backup; with one write there would be
            // nothing to fall back on.
            s.SetString("SaveGameData", "good");
            s.SetString("SaveGameData", "latest");
            path = s.PathOf("SaveGameData");
        }
        c.damage(path);
        // Asked before the store reopens, since that moves the entry away. The pipe, the folder
        // and the link to a device are not regular files, so for them only the presence of the
        // moved entry is checked.
        const bool wasFile = fs::is_regular_file(path);
        const std::string damagedBytes = wasFile ? Slurp(path) : "";

        FilePreferenceStore s(folder.Path());
        EXPECT_EQ(s.GetString("SaveGameData", "default"), "good");
        fs::path aside = path;
        aside += ".corrupt-1";
        ASSERT_TRUE(fs::exists(aside));
        if (wasFile) {
            EXPECT_EQ(Slurp(aside), damagedBytes);
        }

        // Writing again rotates the served generation into the backup.
        s.SetString("SaveGameData", "after");
        FilePreferenceStore reopened(folder.Path());
        EXPECT_EQ(reopened.GetString("SaveGameData"), "after");
        // The backup is still "good", so the damaged bytes never took its place.
        EXPECT_EQ(reopened.GetPreviousString("SaveGameData"), "good");
    }
}

// The key is written once and so has no backup, which leaves only the caller's fallback. With
// ".corrupt-1" already taken, the new damage must land in ".corrupt-2", and DeleteAll must spare
// both.
TEST(FilePreferenceStore, DamagedFileWithoutBackupReadsAsDefaultAndEarlierAsidesAreKept) {
    TempFolder folder;
    fs::path path;
    {
        FilePreferenceStore s(folder.Path());
        s.SetInt("display", 1);
        path = s.PathOf("display");
    }
    fs::path firstAside = path, secondAside = path;
    firstAside += ".corrupt-1";
    secondAside += ".corrupt-2";
    Overwrite(firstAside, "kept from an earlier failure");
    Overwrite(path, "garbage");

    FilePreferenceStore s(folder.Path());
    EXPECT_FALSE(s.HasKey("display"));
    EXPECT_EQ(s.GetInt("display", 0), 0);
    EXPECT_EQ(Slurp(firstAside), "kept from an earlier failure");
    EXPECT_EQ(Slurp(secondAside), "garbage");
    s.DeleteAll();
    EXPECT_TRUE(fs::exists(firstAside));
    EXPECT_TRUE(fs::exists(secondAside));
}

TEST(FilePreferenceStore, MissingMainFileBesideABackupIsAWriteCutShort) {
    TempFolder folder;
    fs::path path;
    {
        FilePreferenceStore s(folder.Path());
        s.SetString("SettingData", "one");
        s.SetString("SettingData", "two");
        path = s.PathOf("SettingData");
    }
    // What a crash between the two renames leaves behind.
    fs::path backup = path;
    backup += ".bak";
    // Replaces the older backup "one", so "two" now exists only under the backup name and there is
    // no main file.
    fs::rename(path, backup);
    FilePreferenceStore s(folder.Path());
    EXPECT_EQ(s.GetString("SettingData"), "two");
    s.SetString("SettingData", "three");
    // The next write must keep "two" as its backup even though no main file was there to rotate.
    EXPECT_EQ(FilePreferenceStore(folder.Path()).GetPreviousString("SettingData"), "two");
}

TEST(FilePreferenceStore, DeleteAllLeavesOtherFilesOfTheFolderAlone) {
    TempFolder folder;
    Overwrite(folder.Path() / "screenshot.png", "png");
    FilePreferenceStore s(folder.Path());
    s.SetString("a", "1");
    s.SetString("a", "2");
    s.DeleteAll();
    EXPECT_TRUE(fs::exists(folder.Path() / "screenshot.png"));
    // Exactly one entry left means that the value, its backup and any working file are gone, even
    // while the store is still open.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
    EXPECT_FALSE(FilePreferenceStore(folder.Path()).HasKey("a"));
}

TEST(FilePreferenceStore, FailedWriteIsReported) {
    TempFolder folder;
    // The subfolder does not exist yet; the successful first write shows that the store creates
    // it. Once it is removed from outside, a write must fail and not bring it back.
    FilePreferenceStore s(folder.Path() / "inner");
    s.SetString("a", "1");
    ASSERT_TRUE(s.LastWriteSucceeded());
    fs::remove_all(folder.Path() / "inner");
    s.SetString("a", "2");
    EXPECT_FALSE(s.LastWriteSucceeded());
    EXPECT_FALSE(fs::exists(folder.Path() / "inner"));
}

// A full disk, as root too: a folder where the temporary file must go makes
// every write of that key fail. The values meanwhile are served from memory,
// and the first write that succeeds keeps the last durable one as its backup.
TEST(FilePreferenceStore, WritesThatFailKeepTheDiskAsItWasUntilOneSucceeds) {
    TempFolder folder;
    FilePreferenceStore s(folder.Path());
    s.SetString("a", "durable");
    const fs::path blocker = s.PathOf("a").string() + ".tmp";
    fs::create_directory(blocker);
    // Two failures in a row matter: after "lost 2" the previous value must still be "durable", not
    // "lost 1", which never reached the disk.
    for (const char* value : {"lost 1", "lost 2"}) {
        s.SetString("a", value);
        EXPECT_FALSE(s.LastWriteSucceeded());
        EXPECT_EQ(s.GetString("a"), value);
        EXPECT_EQ(s.GetPreviousString("a"), "durable") << "the disk's generation, not a failed one";
        EXPECT_EQ(FilePreferenceStore(folder.Path()).GetString("a"), "durable");
    }
    fs::remove(blocker);
    s.SetString("a", "latest");
    EXPECT_TRUE(s.LastWriteSucceeded());
    FilePreferenceStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetString("a"), "latest");
    EXPECT_EQ(reopened.GetPreviousString("a"), "durable");
    EXPECT_EQ(s.GetPreviousString("a"), "durable");
}

// A value the writer below can produce: its generation number, then a body
// whose length depends on it, then an end mark that repeats the number. A torn
// or mixed write cannot pass this check.
std::string MakeValue(int generation) {
    // For generation 1 the body is 1000 + 7919 = 8919 times 'b', between "gen 1:" and ":end 1".
    const std::string number = std::to_string(generation);
    return "gen " + number + ":" + std::string(1000 + (generation * 7919) % 60000, 'a' + generation % 26) +
           ":end " + number;
}

// Reads the number after "gen " and rebuilds the whole value from it, so any missing, extra or
// changed byte gives -1. An absent value gives -1 as well.
int GenerationOf(const std::string& value) {
    const size_t colon = value.find(':');
    if (value.rfind("gen ", 0) != 0 || colon == std::string::npos) return -1;
    const int generation = std::atoi(value.c_str() + 4);
    return value == MakeValue(generation) ? generation : -1;
}

// Kills a writing process 200 times at varying moments and checks after each kill that the stored
// generation is whole and never goes backwards.
TEST(FilePreferenceStore, KilledWriterLeavesTheOldOrTheNewValueNeverATornOne) {
    TempFolder folder;
    {
        FilePreferenceStore s(folder.Path());
        s.SetString("SaveGameData", MakeValue(0));
    }
    std::mt19937 rng(12345);
    // The seed is fixed, so the delays repeat from run to run, though where a kill falls within a
    // write still depends on scheduling.
    std::uniform_int_distribution<int> delayMicros(0, 8000);
    int last = 0, kills = 0, advanced = 0;
    for (int iteration = 0; iteration < 200; ++iteration) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FilePreferenceStore s(folder.Path());
            // The child carries on after the generation that survived and never leaves this loop,
            // so it cannot run on into the parent's checks; only the kill ends it.
            for (int g = GenerationOf(s.GetString("SaveGameData")) + 1;; ++g)
                s.SetString("SaveGameData", MakeValue(g));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting ensures that the child is gone before the parent opens the folder, so two
        // processes never use it at once, and leaves no zombie behind.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;

        FilePreferenceStore s(folder.Path());
        const std::string value = s.GetString("SaveGameData");
        const int generation = GenerationOf(value);
        // Equal is allowed, as the kill may come before any write completes. A torn value reads as
        // -1 and fails, because last starts at 0.
        ASSERT_GE(generation, last) << "iteration " << iteration << " read " << value.substr(0, 40);
        if (auto previous = s.GetPreviousString("SaveGameData")) {
            ASSERT_GE(GenerationOf(*previous), 0) << "iteration " << iteration;
        }
        // Counts the rounds that made progress, not the writes.
        advanced += generation > last ? 1 : 0;
        last = generation;
    }
    EXPECT_EQ(kills, 200);
    // The writer must have got some writes through, or the test proved nothing.
    EXPECT_GT(advanced, 0);
    // An interrupted write must not look like damage, so no file may have been set aside.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace dv
