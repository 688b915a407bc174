/*
 * Checks the provider's two ways of answering: an address looked up by index in an optional list,
 * and a placeholder image looked up by asset name. Both call their completion before returning,
 * which is why the tests can read the captured result straight away.
 */
#include "traveler/ui/gallery/SomeImageProvider.h"

#include "platform/ui/images/UIImage.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

struct IndexCase {
    const char* name;
    std::optional<std::vector<std::string>> urls;
    int index;
    std::optional<std::string> expected;
};

class SomeImageProviderIndex : public CaseTest<IndexCase> {};

CASE_TEST(SomeImageProviderIndex, AnswersTheURLAtTheIndexOrNothingOutsideTheList) {
    const auto& c = GetParam();
    SomeImageProvider provider(c.urls);
    int calls = 0;
    // Starts as a value no row expects, so an answer of nothing can be told from no answer at all.
    std::optional<std::string> answer = "unset";
    provider.provideImage(c.index, [&](std::optional<std::string> url) {
        ++calls;
        answer = std::move(url);
    });
    EXPECT_EQ(calls, 1);  // answered before returning, exactly once
    EXPECT_EQ(answer, c.expected);
}

const std::vector<std::string> kTwo = {"https://cdn.example.com/1.jpg", "https://cdn.example.com/2.jpg"};

const IndexCase kIndices[] = {
    {"First", kTwo, 0, kTwo[0]},
    {"Second", kTwo, 1, kTwo[1]},
    {"PastTheEnd", kTwo, 2, std::nullopt},
    {"Negative", kTwo, -1, std::nullopt},
    {"EmptyList", std::vector<std::string>{}, 0, std::nullopt},
    {"NoList", std::nullopt, 0, std::nullopt},
};

INSTANTIATE_CASES(Indices, SomeImageProviderIndex, kIndices,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(SomeImageProviderPlaceholder, IsTheBigImageAssetOrNothingWhenItIsMissing) {
    UIImage::removeAllAssets();
    SomeImageProvider provider(kTwo);
    // Not null to begin with, so the null below can only have come from the completion.
    std::shared_ptr<UIImage> image = std::make_shared<UIImage>("unset", CGSize{});
    provider.provideImage([&](std::shared_ptr<UIImage> placeholder) { image = placeholder; });
    EXPECT_EQ(image, nullptr);

    // The provider was made before this asset existed and still finds it, so the lookup happens on
    // request and a missing image is not remembered.
    UIImage::registerAsset("image_big", {375, 250});
    provider.provideImage([&](std::shared_ptr<UIImage> placeholder) { image = placeholder; });
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->name(), "image_big");
    UIImage::removeAllAssets();
}

}  // namespace
