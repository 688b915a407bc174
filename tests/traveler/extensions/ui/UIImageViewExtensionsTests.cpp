/*
 * Checks how an image view loads from an address: an unusable one never reaches the network and
 * leaves the placeholder, a good one is fetched and shown, and a failed one reports its error. The
 * fixture puts a fake fetch into the shared ImageLoader, so a test decides when and how each
 * request ends by its index. Since the loader is shared by the whole program, the fixture clears
 * its memory cache before and after each test.
 */
#include "traveler/extensions/ui/UIImageViewExtensions.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FakeImageFetch.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

namespace {

class ImageViewLoad : public ::testing::Test {
protected:
    void SetUp() override {
        // An image left in memory by an earlier test could answer a load without a fetch, and the
        // request counts would then be wrong.
        ImageLoader::shared().cache().clearMemory();
        ImageLoader::shared().setFetch(fake_.fetch());
    }
    void TearDown() override {
        // Work still queued may call back into this fixture, so it runs before the fake is taken
        // away and the members are destroyed.
        RunLoop::main().drain();
        ImageLoader::shared().setFetch(nullptr);
        ImageLoader::shared().cache().clearMemory();
    }

    ImageLoader::Completion counting() {
        // The completion captures this, so it must not run once the fixture is gone.
        return [this](auto, auto, auto, auto) { ++completions_; };
    }

    // Declared first, so it is set up before the other members and destroyed after them.
    ScopedTempHome home_;
    FakeImageFetch fake_;
    int completions_ = 0;
    std::shared_ptr<UIImage> placeholder_ = std::make_shared<UIImage>("image_placeholder", CGSize{10, 10});
    std::shared_ptr<UIImageView> view_ = std::make_shared<UIImageView>(CGRect{0, 0, 80, 60});
};

struct UnusableCase {
    const char* name;
    // An absent address and an empty one are separate rows, and both must end at the placeholder.
    std::optional<std::string> url;
};

class ImageViewLoadUnusable : public ImageViewLoad, public WithCase<UnusableCase> {};

CASE_TEST(ImageViewLoadUnusable, ShowsThePlaceholderAtTheViewsSizeOnGray100AndReportsNothing) {
    ext::load(*view_, GetParam().url, placeholder_, true, counting());
    // Gives a late fetch or completion its chance to run, so the zero counts below mean something.
    RunLoop::main().drain();
    EXPECT_EQ(fake_.count(), 0u);
    EXPECT_EQ(completions_, 0);
    ASSERT_NE(view_->image(), nullptr);
    EXPECT_EQ(view_->image()->name(), "image_placeholder");
    // The placeholder is 10 by 10 and the view 80 by 60, so this size shows it was redrawn to fit
    // the view.
    EXPECT_EQ(view_->image()->size().width, 80);
    EXPECT_EQ(view_->image()->size().height, 60);
    EXPECT_EQ(view_->backgroundColor(), ColorName::gray100.color());
}

const UnusableCase kUnusable[] = {
    {"None", std::nullopt},
    {"Empty", ""},
    {"NotAURL", "http://exa mple.com/a.png"},
    {"KoreanText", "사진"},
    {"OtherScheme", "ftp://example.com/a.png"},
    {"JavaScript", "javascript:alert(1)"},
};

INSTANTIATE_CASES(Urls, ImageViewLoadUnusable, kUnusable,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageViewLoad, WithoutAPlaceholderAnUnusableAddressClearsTheImage) {
    // The view starts with an image; otherwise the null check below would hold even if nothing
    // were cleared.
    view_->setImage(placeholder_);
    ext::load(*view_, "not a url", nullptr, true, counting());
    EXPECT_EQ(view_->image(), nullptr);
    EXPECT_EQ(completions_, 0);
}

TEST_F(ImageViewLoad, AValidAddressIsFetchedAndShownWithoutAFadeWhenNotAnimated) {
    // Animation records outlast a single test, so an earlier fade would otherwise be taken for one
    // made here.
    UIView::resetAnimationRecords();
    std::shared_ptr<UIImage> reported;
    ext::load(*view_, "https://cdn.example.com/offer/1.jpg", placeholder_, false,
              [&](std::shared_ptr<UIImage> image, auto, auto, auto) { reported = image; });
    // Stops the test unless exactly one request went out, which succeed(0, ...) below relies on.
    ASSERT_EQ(fake_.urls(), std::vector<std::string>{"https://cdn.example.com/offer/1.jpg"});
    EXPECT_EQ(view_->image()->size().width, 80);  // the drawn placeholder meanwhile

    fake_.succeed(0, dataFromString("not really a jpeg"));
    ASSERT_NE(reported, nullptr);
    // The view holds the very object the completion received, not an equal copy.
    EXPECT_EQ(view_->image(), reported);
    EXPECT_FALSE(UIView::lastAnimation());
    EXPECT_EQ(view_->backgroundColor(), ColorName::gray100.color());
}

TEST_F(ImageViewLoad, AFailedDownloadKeepsThePlaceholderAndReportsTheError) {
    std::optional<HTTPError> reported;
    ext::load(*view_, "https://cdn.example.com/offer/2.jpg", placeholder_, true,
              [&](auto, std::optional<HTTPError> error, auto, auto) { reported = error; });
    fake_.fail(0, HTTPError::urlError(HTTPError::timedOut, "timed out"));
    // No drain comes between, so the completion must have run by the time fail() returns.
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->code, HTTPError::timedOut);
    EXPECT_EQ(view_->image()->name(), "image_placeholder");
}

}  // namespace
