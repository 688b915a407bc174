/*
 * Writes picture files into a temporary folder, registers it as UIImage's catalogue and checks
 * what a name then gives. Reading goes in stages: registering takes the listing, the first request
 * for a name reads the file, and the pixels are decoded when first needed. A listed file that
 * cannot be read gives an image that draws nothing and a line on stderr, whereas an unlisted name
 * gives no image at all. The catalogue and the sized assets are shared by the whole process, so
 * the fixture drops both after each test. Damaged files are made by taking a good PNG apart into
 * chunks, changing them and putting them together again.
 */
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The PNG bytes of a bitmap of one colour, written by the platform's own codec.
Data catalogueSolidPng(std::size_t width, std::size_t height, std::uint8_t red) {
    // Red is the first byte of the bitmap, so a test reads it back from pixels()[0] to tell which
    // file, or which version of one, was decoded.
    std::vector<std::uint8_t> pixels;
    for (std::size_t i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {red, 20, 30, 255});
    auto png = UIImage(std::make_shared<CGImage>(width, height, std::move(pixels)), 1.0).pngData();
    return png.value_or(Data{});
}

// A temporary catalogue folder, registered as UIImage's catalogue for the
// test's life; the catalogue and the sized assets are dropped afterwards.
class UIImageCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "koz-images-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs a buffer it can write to, and the
        // string then holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        UIImage::removeCatalogue();
        UIImage::removeAllAssets();
        // With an error code remove_all reports instead of throwing, so a folder that cannot be
        // cleared away does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void write(const std::string& file, const Data& bytes) {
        // Binary, so that no byte of the PNG is translated as a line end. An existing file is
        // replaced, and the stream closes on return, so the file is complete before the test goes
        // on.
        std::ofstream out(folder / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path folder;
};

TEST_F(UIImageCatalogueTest, ANameGivesItsFilesPixelsSizedInPointsAtTheFilesScale) {
    write("ic_close@2x.png", catalogueSolidPng(48, 40, 200));
    UIImage::registerCatalogue(folder.string());

    auto image = UIImage::named("ic_close");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->name(), "ic_close");
    EXPECT_EQ(image->scale(), 2);
    // 48 by 40 pixels at two pixels a point.
    EXPECT_EQ(image->size(), (CGSize{24, 20}));
    ASSERT_TRUE(image->cgImage());
    EXPECT_EQ(image->cgImage()->width(), 48u);
    EXPECT_EQ(image->cgImage()->pixels()[0], 200);
    // Copies keep the name and the pixels.
    auto original = image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal);
    EXPECT_EQ(original->name(), "ic_close");
    // The same bitmap object, not an equal one: a copy shares the pixels.
    EXPECT_EQ(original->cgImage(), image->cgImage());

    EXPECT_FALSE(UIImage::named("ic_close@2x")) << "the name carries no scale";
    EXPECT_FALSE(UIImage::named("ic_open"));
    EXPECT_EQ(UIImage::catalogueNames(), std::vector<std::string>{"ic_close"});
}

struct ScaleCase {
    const char* name;
    std::vector<std::string> files;
    CGFloat scale;  // of the file chosen
};

// The screen's scale here is 2, so the @2x file is taken although a larger one lies beside it.
// Without it the @3x file wins over the plain one.
const ScaleCase kCatalogueScaleCases[] = {
    {"TheScreensScaleWins", {"mark.png", "mark@2x.png", "mark@3x.png"}, 2},
    {"ElseTheLargest", {"mark.png", "mark@3x.png"}, 3},
    {"APlainFileIsScaleOne", {"mark.png"}, 1},
};

class UIImageCatalogueScaleTest : public UIImageCatalogueTest, public WithCase<ScaleCase> {};

CASE_TEST(UIImageCatalogueScaleTest, ChoosesOneFileAName) {
    for (const auto& file : GetParam().files) write(file, catalogueSolidPng(12, 12, 1));
    UIImage::registerCatalogue(folder.string());
    auto image = UIImage::named("mark");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->scale(), GetParam().scale);
    // The files are all 12 pixels wide, so the chosen scale decides the points: 6 at scale 2, 4 at
    // scale 3, 12 at scale 1.
    EXPECT_EQ(image->size().width, 12 / GetParam().scale);
    // Several files of one name are listed as one entry.
    EXPECT_EQ(UIImage::catalogueNames(), std::vector<std::string>{"mark"});
}

INSTANTIATE_CASES(Scales, UIImageCatalogueScaleTest, kCatalogueScaleCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIImageCatalogueTest, AFileIsDecodedWhenFirstAskedForAndKept) {
    write("badge@2x.png", catalogueSolidPng(4, 4, 10));
    UIImage::registerCatalogue(folder.string());
    // Registering read the listing only: what the file holds when first
    // asked for is what the name gives.
    write("badge@2x.png", catalogueSolidPng(8, 8, 90));
    auto first = UIImage::named("badge");
    ASSERT_TRUE(first);
    // 8 pixels at scale 2 make 4 points; the file as it stood at registration would have given 2.
    EXPECT_EQ(first->size(), (CGSize{4, 4}));
    EXPECT_EQ(first->cgImage()->pixels()[0], 90);

    // With the file gone, the second request can be answered from the kept image alone.
    std::filesystem::remove(folder / "badge@2x.png");
    EXPECT_EQ(UIImage::named("badge"), first) << "the decoded image is kept and shared";
}

TEST_F(UIImageCatalogueTest, AFileThatCannotBeReadIsSaidOnceDrawsNothingAndSpoilsNoOther) {
    auto good = catalogueSolidPng(4, 4, 10);
    write("good@2x.png", good);
    // The first half keeps the signature and loses the file's end, so a look at the first bytes
    // would not find it out.
    write("cut@2x.png", Data(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)));
    write("text@2x.png", dataFromString("not a picture"));
    write("empty@2x.png", Data{});
    write("notes.txt", dataFromString("ignored"));
    // PNG bytes under another extension: the file's name, not its content, keeps it out of the
    // catalogue.
    write("photo.jpg", good);
    std::filesystem::create_directory(folder / "folder@2x.png");
    // Opening a pipe to read normally waits for a writer, and none ever comes here, so a loader
    // that opened it without looking at its kind could hang the test.
    ASSERT_EQ(::mkfifo((folder / "pipe@2x.png").c_str(), 0600), 0);
    // Judged by what the link leads to, which is a device and no regular file.
    std::filesystem::create_symlink("/dev/null", folder / "device@2x.png");
    // Past the cap, told from its size: no byte of it is read.
    write("large@2x.png", good);
    // 16 << 20 is 16777216, the limit named in the message; the file is made one byte longer. It
    // still begins as a good PNG, so nothing but its size speaks against it.
    std::filesystem::resize_file(folder / "large@2x.png", (16u << 20) + 1);
    UIImage::registerCatalogue(folder.string());

    const std::pair<const char*, const char*> unreadable[] = {
        {"cut", "is no whole PNG"},      {"text", "is no whole PNG"},     {"empty", "is empty"},
        {"folder", "is not a file"},     {"pipe", "is not a file"},       {"device", "is not a file"},
        {"large", "is larger than 16777216 bytes"},
    };
    for (const auto& [name, why] : unreadable) {
        SCOPED_TRACE(name);
        // The capture covers both requests for the name, so comparing the whole text shows that
        // the line was written once.
        testing::internal::CaptureStderr();
        const auto image = UIImage::named(name);
        // A control's state that asks for it shows no picture, not another
        // state's: the name gives an image, and it draws nothing.
        ASSERT_TRUE(image);
        EXPECT_EQ(image->name(), "");
        EXPECT_EQ(image->size(), (CGSize{0, 0}));
        EXPECT_FALSE(image->cgImage());
        EXPECT_EQ(UIImage::named(name), image) << "asked again";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "UIImage: cannot read the image " +
                                                              (folder / (std::string(name) + "@2x.png")).string() +
                                                              " (" + why + "); nothing is drawn in its place\n");
    }
    // Files the catalogue does not list give no image, unlike the listed but unreadable ones
    // above.
    EXPECT_FALSE(UIImage::named("notes"));
    EXPECT_FALSE(UIImage::named("photo"));
    ASSERT_TRUE(UIImage::named("good"));
    EXPECT_TRUE(UIImage::named("good")->cgImage());
    // A selected button whose selected picture cannot be read shows none,
    // not its normal one.
    UIButton heart;
    heart.setImage(UIImage::named("good"), UIControlState::normal);
    heart.setImage(UIImage::named("pipe"), UIControlState::selected);
    heart.setSelected(true);
    ASSERT_TRUE(heart.currentImage());
    EXPECT_EQ(heart.currentImage()->name(), "");
    EXPECT_FALSE(heart.currentImage()->cgImage());
}

// A PNG's chunks after its signature, and a PNG made of chunks with their
// checksums right, so a test can damage a file's structure past them.
struct PngChunk {
    std::string type;
    Data data;
};

constexpr std::size_t kPngSignatureLength = 8;

// Reads four bytes without a bounds check; the caller sees to it that they are there. 00 00 00 0D
// gives 13. Each byte is widened to 32 unsigned bits first, as shifting a high byte by 24 would
// not fit a signed int.
std::uint32_t catalogueBigEndian(const Data& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           std::uint32_t{bytes[at + 3]};
}

void appendBigEndian(Data& bytes, std::uint32_t value) {
    // Highest byte first. The shift is signed, so the loop can end when it falls to -8.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::vector<PngChunk> pngChunks(const Data& png) {
    std::vector<PngChunk> chunks;
    // A chunk is 4 bytes of length, 4 of type, its data and 4 of checksum, so 12 is the least that
    // can follow. The length is taken as it stands, which calls for a whole PNG.
    for (std::size_t at = kPngSignatureLength; at + 12 <= png.size();) {
        const std::uint32_t length = catalogueBigEndian(png, at);
        const auto data = png.begin() + static_cast<std::ptrdiff_t>(at + 8);
        chunks.push_back({std::string(png.begin() + static_cast<std::ptrdiff_t>(at + 4), data),
                          Data(data, data + static_cast<std::ptrdiff_t>(length))});
        // From offset 8, a header chunk with 13 bytes of data puts the next chunk at 8 + 12 + 13 =
        // 33.
        at += 12 + length;
    }
    return chunks;
}

// CRC-32 as the standard gives it for a chunk's type and data.
std::uint32_t pngChecksum(const Data& typeAndData) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : typeAndData) {
        crc ^= byte;
        // 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in or left out without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

Data pngOf(const std::vector<PngChunk>& chunks) {
    Data png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const auto& chunk : chunks) {
        // The length counts the data alone, while the checksum below covers type and data but not
        // the length.
        appendBigEndian(png, static_cast<std::uint32_t>(chunk.data.size()));
        Data typeAndData(chunk.type.begin(), chunk.type.end());
        typeAndData.insert(typeAndData.end(), chunk.data.begin(), chunk.data.end());
        png.insert(png.end(), typeAndData.begin(), typeAndData.end());
        appendBigEndian(png, pngChecksum(typeAndData));
    }
    return png;
}

// The good file's chunks, changed by `change`, checksums made right again.
template <typename Change>
Data rechunked(const Data& good, Change change) {
    auto chunks = pngChunks(good);
    // Works on the list in place. Lengths are written anew as well, so a change may also give a
    // chunk data of another size.
    change(chunks);
    return pngOf(chunks);
}

PngChunk& chunkOf(std::vector<PngChunk>& chunks, const std::string& type) {
    // The type must be present, as the result is dereferenced unchecked. The reference points into
    // the list and holds until chunks are added or removed.
    return *std::find_if(chunks.begin(), chunks.end(), [&](const auto& chunk) { return chunk.type == type; });
}

void removeChunks(std::vector<PngChunk>& chunks, const std::string& type) {
    std::erase_if(chunks, [&](const auto& chunk) { return chunk.type == type; });
}

// Offsets in the header chunk's data.
constexpr std::size_t kHeaderWidth = 0, kHeaderDepth = 8, kHeaderColourType = 9, kHeaderInterlace = 12;

struct DamagedPngCase {
    const char* name;
    // A plain function pointer, so the damage lambdas cannot capture anything.
    Data (*damage)(const Data& good);
};

// Apart from the first case, the rows go through rechunked, so their checksums are right and the
// file has to be refused for its structure.
const DamagedPngCase kDamagedPngCases[] = {
    {"AByteOfThePixelsChanged",
     [](const Data& good) {
         Data damaged = good;
         // The first pixel chunk's first data byte, past the header chunk.
         const std::size_t header = kPngSignatureLength + 12 + 13;
         // 33 + 8 = 41 passes the chunk's length and type and lands on its data. One bit changes
         // while the old checksum stays, so the two no longer agree.
         damaged[header + 8] ^= 0x01;
         return damaged;
     }},
    {"NoEndChunk", [](const Data& good) { return rechunked(good, [](auto& chunks) { removeChunks(chunks, "IEND"); }); }},
    {"NoChunkOfPixels",
     [](const Data& good) { return rechunked(good, [](auto& chunks) { removeChunks(chunks, "IDAT"); }); }},
    {"AChunkBeforeTheHeader",
     [](const Data& good) {
         // Under another type, the header's own bytes.
         return rechunked(good, [](auto& chunks) { chunks.insert(chunks.begin(), PngChunk{"tEXt", chunks[0].data}); });
     }},
    {"ADepthItsColourTypeHasNot",
     [](const Data& good) {
         // PNG knows the depths 1, 2, 4, 8 and 16, so 3 fits no colour type.
         return rechunked(good, [](auto& chunks) { chunkOf(chunks, "IHDR").data[kHeaderDepth] = 3; });
     }},
    {"AColourTypeTheStandardHasNot",
     [](const Data& good) {
         // The standard's colour types are 0, 2, 3, 4 and 6.
         return rechunked(good, [](auto& chunks) { chunkOf(chunks, "IHDR").data[kHeaderColourType] = 5; });
     }},
    {"AnInterlaceTheStandardHasNot",
     [](const Data& good) {
         // The standard has 0 for none and 1 for Adam7.
         return rechunked(good, [](auto& chunks) { chunkOf(chunks, "IHDR").data[kHeaderInterlace] = 2; });
     }},
    {"NoWidth",
     [](const Data& good) {
         return rechunked(good, [](auto& chunks) {
             auto& header = chunkOf(chunks, "IHDR").data;
             // The width's four bytes become zero, and PNG does not allow a side of zero.
             std::fill(header.begin() + kHeaderWidth, header.begin() + kHeaderWidth + 4, 0);
         });
     }},
    {"APaletteImageWithoutItsPalette",
     [](const Data& good) {
         return rechunked(good, [](auto& chunks) {
             auto& header = chunkOf(chunks, "IHDR").data;
             // Colour type 3 takes its colours from a palette chunk, which this file lacks. Depth
             // 8 is allowed with it, so the missing palette is the fault and not the pair of
             // values.
             header[kHeaderColourType] = 3;
             header[kHeaderDepth] = 8;
         });
     }},
};

class UIImageDamagedCatalogueTest : public UIImageCatalogueTest, public WithCase<DamagedPngCase> {};

CASE_TEST(UIImageDamagedCatalogueTest, AFileDamagedPastItsHeaderIsSaidAndDrawsNothing) {
    const auto good = catalogueSolidPng(6, 4, 10);
    // Checked first: if taking apart and putting together changed the good file, a damaged one
    // could be refused for the helpers' sake and not for its damage.
    ASSERT_EQ(pngOf(pngChunks(good)), good) << "the helpers read and write chunks as the codec does";
    write("damaged@2x.png", GetParam().damage(good));
    write("good@2x.png", good);
    UIImage::registerCatalogue(folder.string());
    testing::internal::CaptureStderr();
    const auto damaged = UIImage::named("damaged");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "UIImage: cannot read the image " +
                                                          (folder / "damaged@2x.png").string() +
                                                          " (is no whole PNG); nothing is drawn in its place\n");
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->name(), "");
    EXPECT_FALSE(damaged->cgImage());
    // A good neighbour in the same folder is still given with its pixels.
    ASSERT_TRUE(UIImage::named("good"));
    EXPECT_TRUE(UIImage::named("good")->cgImage());
}

INSTANTIATE_CASES(Damages, UIImageDamagedCatalogueTest, kDamagedPngCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIImageCatalogueTest, PixelsAreDecodedWhenFirstAskedForAndSharedWithCopiesMadeBefore) {
    const auto good = catalogueSolidPng(6, 4, 70);
    // A chunk the decoder does not need changes nothing.
    write("noted@2x.png", rechunked(good, [](auto& chunks) {
              // Second place, because the header has to stay the first chunk.
              chunks.insert(chunks.begin() + 1, PngChunk{"tEXt", dataFromString("Comment\0flat")});
          }));
    UIImage::registerCatalogue(folder.string());
    auto image = UIImage::named("noted");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (CGSize{3, 2}));
    // The copy is made before anybody has asked for pixels, and the copy is the one asked first.
    // The original must then give the very same bitmap, so the two share the decoding and not just
    // its result.
    auto faded = image->withAlpha(0.5);
    ASSERT_TRUE(faded->cgImage());
    EXPECT_EQ(faded->cgImage()->pixels()[0], 70);
    EXPECT_EQ(faded->cgImage(), image->cgImage()) << "decoded once, for the image and its copies";
    EXPECT_EQ(image->resized(3, 2)->cgImage()->width(), 3u);
    EXPECT_TRUE(image->pngData());
}

TEST_F(UIImageCatalogueTest, AWholeFileWhosePixelsDoNotDecodeGivesAnImageWithoutPixels) {
    const auto good = catalogueSolidPng(6, 4, 10);
    // Whole chunks, but what the pixel chunk holds is no compressed data.
    write("hollow@2x.png", rechunked(good, [](auto& chunks) { chunkOf(chunks, "IDAT").data = dataFromString("xyz"); }));
    UIImage::registerCatalogue(folder.string());
    auto image = UIImage::named("hollow");
    ASSERT_TRUE(image);
    // The header is intact, so 6 by 4 pixels at scale 2 still give a size. The broken data shows
    // up when the pixels are needed, and then whatever depends on them gives nothing.
    EXPECT_EQ(image->size(), (CGSize{3, 2}));
    EXPECT_FALSE(image->cgImage());
    EXPECT_FALSE(image->pngData());
    EXPECT_FALSE(image->resized(3, 2));
}

TEST_F(UIImageCatalogueTest, AMissingFolderIsAnEmptyCatalogueInPlaceOfTheEarlierOne) {
    write("mark@2x.png", catalogueSolidPng(4, 4, 1));
    UIImage::registerCatalogue(folder.string());
    ASSERT_TRUE(UIImage::named("mark"));

    // Registering replaces the catalogue and does not add to it, even when the new folder does not
    // exist.
    UIImage::registerCatalogue((folder / "absent").string());
    EXPECT_FALSE(UIImage::named("mark"));
    EXPECT_TRUE(UIImage::catalogueNames().empty());
}

TEST_F(UIImageCatalogueTest, SizedAssetsStandBeforeTheCatalogueAndGoWithoutIt) {
    write("ic_check@2x.png", catalogueSolidPng(48, 48, 1));
    UIImage::registerCatalogue(folder.string());
    UIImage::registerAsset("ic_check", {20, 20});
    EXPECT_EQ(UIImage::named("ic_check")->size(), (CGSize{20, 20}));
    // No pixels: the answer is the registered asset of 20 by 20, not the file of the same name.
    EXPECT_FALSE(UIImage::named("ic_check")->cgImage());

    UIImage::removeAllAssets();
    // 48 pixels at scale 2 are 24 points, so this is the file again, no longer hidden by the
    // asset.
    EXPECT_EQ(UIImage::named("ic_check")->size(), (CGSize{24, 24})) << "the catalogue stays";

    UIImage::removeCatalogue();
    EXPECT_FALSE(UIImage::named("ic_check"));
}

}  // namespace
