// The image cache's files in the data folder: a private folder, set aside
// when anything else stands in its place, entries read only as regular
// files, and the half-written entries a kill left removed at its next start.
#include "platform/ui/images/ImageCache.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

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

}  // namespace

}  // namespace image_cache_disk_tests
