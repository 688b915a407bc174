// The image cache's files in the data folder: a private folder, set aside
// when anything else stands in its place, entries read only as regular
// files, and the half-written entries a kill left removed at its next start.
#include "platform/ui/images/ImageCache.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace image_cache_disk_tests {

namespace {

namespace fs = std::filesystem;

URL url(const char* text) { return *URL::fromString(text); }

unsigned modeOf(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// Stores one image of 40x30 under `address` in a cache of its own; true when it then reads from disk.
bool storeAndReadBack(const char* address) {
    const Data bytes = pngBytes(40, 30);
    ImageCache(1 << 20).store(WebImage::decode(url(address), bytes), &bytes);
    auto image = ImageCache(1 << 20).imageFromDisk(url(address));
    return image && image->size().width == 40;
}

TEST(ImageCacheDisk, ItsFolderIsPrivateAsTheDataFolderIs) {
    ScopedTempHome home;
    ASSERT_TRUE(storeAndReadBack("https://img.kozuna.example/1.png"));
    EXPECT_EQ(modeOf(fs::path(home.path()) / "ImageCache"), 0700u);
}

TEST(ImageCacheDisk, AWiderFolderAnEarlierRunMadeIsNarrowed) {
    ScopedTempHome home;
    fs::create_directory(fs::path(home.path()) / "ImageCache");
    ::chmod((home.path() + "/ImageCache").c_str(), 0755);
    ASSERT_TRUE(storeAndReadBack("https://img.kozuna.example/1.png"));
    EXPECT_EQ(modeOf(fs::path(home.path()) / "ImageCache"), 0700u);
}

// ---- Anything but a folder in its place, and anything but a file in an entry's.

struct NotItsKindCase {
    const char* name;
    bool entry;  // in an entry's place, else the folder's
    void (*make)(const fs::path& at, const fs::path& elsewhere);
    const char* said;  // after "ImageCache: <path> "
    friend void PrintTo(const NotItsKindCase& c, std::ostream* os) { *os << c.name; }
};

const NotItsKindCase kNotItsKindCases[] = {
    {"AFileForTheFolder", false, [](const fs::path& at, const fs::path&) { std::ofstream(at) << "x"; },
     "is not a folder; set aside as <aside>, the cache starts empty"},
    {"ALinkForTheFolder", false, [](const fs::path& at, const fs::path& elsewhere) { fs::create_directory_symlink(elsewhere, at); },
     "is not a folder; set aside as <aside>, the cache starts empty"},
    {"ADanglingLinkForTheFolder", false,
     [](const fs::path& at, const fs::path& elsewhere) { fs::create_directory_symlink(elsewhere / "gone", at); },
     "is not a folder; set aside as <aside>, the cache starts empty"},
    {"APipeForAnEntry", true, [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); },
     "is not a file; set aside as <aside>, the image is fetched again"},
    {"AFolderForAnEntry", true, [](const fs::path& at, const fs::path&) { fs::create_directory(at); },
     "is not a file; set aside as <aside>, the image is fetched again"},
};

class ImageCacheNotItsKind : public CaseTest<NotItsKindCase> {};

CASE_TEST(ImageCacheNotItsKind, IsSetAsideWithOneLineAndTheCacheGoesOn) {
    const auto& c = GetParam();
    ScopedTempHome home;
    const fs::path folder = fs::path(home.path()) / "ImageCache", elsewhere = fs::path(home.path()) / "elsewhere";
    fs::create_directory(elsewhere);
    fs::path at = folder, aside = fs::path(home.path()) / "ImageCache.set-aside-1";
    if (c.entry) {
        ASSERT_TRUE(storeAndReadBack("https://img.kozuna.example/1.png"));
        at = fs::directory_iterator(folder)->path();
        aside = at.string() + ".set-aside-1";
        fs::remove(at);
    }
    c.make(at, elsewhere);
    std::string said = c.said;
    said.replace(said.find("<aside>"), 7, aside.string());
    testing::internal::CaptureStderr();
    auto image = ImageCache(1 << 20).imageFromDisk(url("https://img.kozuna.example/1.png"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ImageCache: " + at.string() + " " + said + "\n");
    EXPECT_EQ(image, nullptr);
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << "kept as it was";
    EXPECT_TRUE(storeAndReadBack("https://img.kozuna.example/1.png")) << "the cache goes on in a folder of its own";
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing is written through a link";
}

INSTANTIATE_CASES(Cases, ImageCacheNotItsKind, kNotItsKindCases, [](const auto& info) { return std::string(info.param.name); });

TEST(ImageCacheDisk, HalfWrittenEntriesAreGoneAtItsStartAndOtherFilesStay) {
    ScopedTempHome home;
    const fs::path folder = fs::path(home.path()) / "ImageCache";
    fs::create_directory(folder);
    for (const char* name : {"0123456789abcdef.partial-Ab12Cd", "notes.partial-Ab12Cd", "notes"})
        std::ofstream(folder / name) << "x";
    EXPECT_EQ(ImageCache(1 << 20).imageFromDisk(url("https://img.kozuna.example/1.png")), nullptr);
    EXPECT_FALSE(fs::exists(folder / "0123456789abcdef.partial-Ab12Cd"));
    EXPECT_TRUE(fs::exists(folder / "notes.partial-Ab12Cd")) << "not an entry's";
    EXPECT_TRUE(fs::exists(folder / "notes"));
}

// ---- What names an image: an image a local server served is found again
// on the next run's server, whose port is another; elsewhere a port, a path,
// a query or a scheme names another image.

struct NameCase {
    const char* name;
    const char* stored;
    const char* asked;
    bool served;
};

const NameCase kNameCases[] = {
    {"LoopbackOnAnotherPort", "https://127.0.0.1:40001/photos/1.png", "https://127.0.0.1:52002/photos/1.png", true},
    {"LoopbackWithAndWithoutAPort", "https://127.0.0.1:40001/photos/1.png?w=2", "https://127.0.0.1/photos/1.png?w=2", true},
    {"LocalhostOnAnotherPort", "http://localhost:8080/a.jpg", "http://localhost:9090/a.jpg", true},
    {"IPv6LoopbackOnAnotherPort", "https://[::1]:40001/photos/1.png", "https://[::1]:40002/photos/1.png", true},
    {"AnotherLoopbackPath", "https://127.0.0.1:40001/photos/1.png", "https://127.0.0.1:40002/photos/2.png", false},
    {"AnotherLoopbackQuery", "https://127.0.0.1:40001/p.png?w=1", "https://127.0.0.1:40002/p.png?w=2", false},
    {"AnotherLoopbackScheme", "https://127.0.0.1:40001/p.png", "http://127.0.0.1:40001/p.png", false},
    {"ARemoteHostsPortNamesAnotherServer", "https://img.kozuna.example:8443/1.png", "https://img.kozuna.example:9443/1.png", false},
    {"ARemoteHostLikeALoopbacksName", "https://127.0.0.1.example:1/1.png", "https://127.0.0.1.example:2/1.png", false},
    {"AnAddressOutsideTheLoopbacks", "https://128.0.0.1:1/1.png", "https://128.0.0.1:2/1.png", false},
    {"ALoopbackOfThreeParts", "https://127.0.1:1/1.png", "https://127.0.1:2/1.png", false},
};

class ImageCacheNames : public CaseTest<NameCase> {};

// Two cache objects over one folder, as two runs: the second reads the disk.
CASE_TEST(ImageCacheNames, AnImageIsServedFromDiskByWhatNamesIt) {
    const auto& c = GetParam();
    ScopedTempHome home;
    const Data bytes = pngBytes(40, 30);
    ImageCache(1 << 20).store(WebImage::decode(url(c.stored), bytes), &bytes);
    ImageCache next(1 << 20);
    auto image = next.imageFromDisk(url(c.asked));
    ASSERT_EQ(image != nullptr, c.served);
    if (!c.served) return;
    EXPECT_EQ(image->size().width, 40);
    EXPECT_EQ(image->url().absoluteString(), c.asked) << "the image carries the address it was asked by";
    EXPECT_NE(next.imageFromMemory(ImageCache::key(url(c.asked))), nullptr) << "then it is in memory too";
}

INSTANTIATE_CASES(Cases, ImageCacheNames, kNameCases, [](const auto& info) { return std::string(info.param.name); });

// ---- The disk's bound: past it, the entries used longest ago go first.

struct BoundCase {
    const char* name;
    // Each step a second after the last: a lower-case letter stores the image
    // of that name, an upper-case one reads it from disk.
    const char* steps;
    double entries;  // the budget, in entries of the same size
    const char* kept;
};

const BoundCase kBoundCases[] = {
    {"TheOldestGoesFirst", "abc", 2.5, "bc"},
    {"TheTwoOldestGoFirst", "abcd", 2.5, "cd"},
    {"AnEntryServedIsNewAgain", "abAc", 2.5, "ac"},
    {"AnEntryStoredAgainIsNewAgain", "abac", 2.5, "ac"},
    {"WithinTheBudgetAllStay", "abc", 3.0, "abc"},
    {"ABodyPastTheWholeBudgetIsNotKept", "ab", 0.5, ""},
};

class ImageCacheBound : public CaseTest<BoundCase> {};

CASE_TEST(ImageCacheBound, HoldsAtMostItsBudget) {
    const auto& c = GetParam();
    ScopedTempHome home;
    ScopedManualClock clock;
    const Data bytes = pngBytes(40, 30);
    const auto address = [](char name) { return std::string("https://img.kozuna.example/") + name + ".png"; };
    const double entry = static_cast<double>(address('a').size() + 1 + bytes.size());
    const auto budget = static_cast<std::uint64_t>(c.entries * entry);
    for (const char* step = c.steps; *step; ++step) {
        clock.clock().advance(1);
        const char name = static_cast<char>(std::tolower(static_cast<unsigned char>(*step)));
        ImageCache cache(1 << 20, budget);
        if (name == *step) {
            cache.store(WebImage::decode(url(address(name).c_str()), bytes), &bytes);
        } else {
            ASSERT_NE(cache.imageFromDisk(url(address(name).c_str())), nullptr) << *step;
        }
    }
    std::string kept;
    for (char name = 'a'; name <= 'd'; ++name)
        if (ImageCache(1 << 20, budget).imageFromDisk(url(address(name).c_str()))) kept += name;
    EXPECT_EQ(kept, c.kept);
    std::uint64_t total = 0;
    const fs::path folder = fs::path(home.path()) / "ImageCache";
    if (fs::exists(folder))
        for (const auto& file : fs::directory_iterator(folder)) total += file.file_size();
    EXPECT_LE(total, budget);
}

INSTANTIATE_CASES(Cases, ImageCacheBound, kBoundCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace image_cache_disk_tests
