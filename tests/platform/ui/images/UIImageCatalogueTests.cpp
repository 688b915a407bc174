#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The PNG bytes of a bitmap of one colour, written by the platform's own codec.
Data catalogueSolidPng(std::size_t width, std::size_t height, std::uint8_t red) {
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
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        UIImage::removeCatalogue();
        UIImage::removeAllAssets();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void write(const std::string& file, const Data& bytes) {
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
    EXPECT_EQ(image->size(), (CGSize{24, 20}));
    ASSERT_TRUE(image->cgImage());
    EXPECT_EQ(image->cgImage()->width(), 48u);
    EXPECT_EQ(image->cgImage()->pixels()[0], 200);
    // Copies keep the name and the pixels.
    auto original = image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal);
    EXPECT_EQ(original->name(), "ic_close");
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
    EXPECT_EQ(image->size().width, 12 / GetParam().scale);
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
    EXPECT_EQ(first->size(), (CGSize{4, 4}));
    EXPECT_EQ(first->cgImage()->pixels()[0], 90);

    std::filesystem::remove(folder / "badge@2x.png");
    EXPECT_EQ(UIImage::named("badge"), first) << "the decoded image is kept and shared";
}

TEST_F(UIImageCatalogueTest, ADamagedFileIsAMissingImageAndSpoilsNoOther) {
    auto good = catalogueSolidPng(4, 4, 10);
    write("good@2x.png", good);
    write("cut@2x.png", Data(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)));
    write("text@2x.png", dataFromString("not a picture"));
    write("empty@2x.png", Data{});
    write("notes.txt", dataFromString("ignored"));
    write("photo.jpg", good);
    std::filesystem::create_directory(folder / "folder.png");
    UIImage::registerCatalogue(folder.string());

    for (const char* name : {"cut", "text", "empty"}) {
        EXPECT_FALSE(UIImage::named(name)) << name;
        EXPECT_FALSE(UIImage::named(name)) << name << ", asked again";
    }
    EXPECT_FALSE(UIImage::named("notes"));
    EXPECT_FALSE(UIImage::named("photo"));
    EXPECT_FALSE(UIImage::named("folder"));
    EXPECT_TRUE(UIImage::named("good"));
}

TEST_F(UIImageCatalogueTest, AMissingFolderIsAnEmptyCatalogueInPlaceOfTheEarlierOne) {
    write("mark@2x.png", catalogueSolidPng(4, 4, 1));
    UIImage::registerCatalogue(folder.string());
    ASSERT_TRUE(UIImage::named("mark"));

    UIImage::registerCatalogue((folder / "absent").string());
    EXPECT_FALSE(UIImage::named("mark"));
    EXPECT_TRUE(UIImage::catalogueNames().empty());
}

TEST_F(UIImageCatalogueTest, SizedAssetsStandBeforeTheCatalogueAndGoWithoutIt) {
    write("ic_check@2x.png", catalogueSolidPng(48, 48, 1));
    UIImage::registerCatalogue(folder.string());
    UIImage::registerAsset("ic_check", {20, 20});
    EXPECT_EQ(UIImage::named("ic_check")->size(), (CGSize{20, 20}));
    EXPECT_FALSE(UIImage::named("ic_check")->cgImage());

    UIImage::removeAllAssets();
    EXPECT_EQ(UIImage::named("ic_check")->size(), (CGSize{24, 24})) << "the catalogue stays";

    UIImage::removeCatalogue();
    EXPECT_FALSE(UIImage::named("ic_check"));
}

}  // namespace
