// The gallery's caption overlay for review photos: what each review fills
// in, the offer link's visibility and where a tap on it leads.
#include "traveler/ui/gallery/KOZPhotoLayerFooterView.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/FakeImageFetch.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"

#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced unchecked, so callers have to pass well-formed JSON.
std::shared_ptr<KOZReviewProtocol> review(const std::string& json) { return makeModel<KOZReview>(*JSON::parse(json)); }

// Keeps the ids in call order, so a test can check both which offer was opened and how often.
class RecordingFooterDelegate : public KOZPhotoLayerFooterViewDelegate {
public:
    std::vector<std::int64_t> moved;
    void moveOfferDetailwithID(std::int64_t offerID) override { moved.push_back(offerID); }
};

// Gives each test a new footer, with picture fetches, log lines and the device's time zone under
// its control. Loader, sink and zone are process-wide, so TearDown has to put them back.
class PhotoLayerFooterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImageLoader::shared().setFetch(images.fetch());
        // A picture an earlier test loaded would come from the cache, unfetched.
        ImageLoader::shared().cache().clearMemory();
        // The new sink captures this and must not outlive the fixture; the one it replaces is kept
        // for TearDown.
        previousSink = setKOZLogSink([this](const std::string& line) { log.push_back(line); });
        // The caption shows a day in the device's zone, so without a fixed zone the expected dates
        // would depend on the machine.
        TimeZone::setCurrent(TimeZone::fixed("UTC", 0, std::nullopt));
    }
    void TearDown() override {
        // Comes first, so that work still waiting on the clock runs while the fake fetch, the sink
        // and the zone are in place.
        RunLoop::main().advance(1);
        TimeZone::setCurrent(std::nullopt);
        setKOZLogSink(std::move(previousSink));
        ImageLoader::shared().setFetch(nullptr);
    }
    // Makes a label with no text distinguishable from one holding an empty string.
    std::string text(const std::shared_ptr<UILabel>& label) const { return label->text().value_or("<none>"); }

    ScopedTempHome home;
    ScopedManualClock clock;
    FakeImageFetch images;
    std::vector<std::string> log;
    KOZLogSink previousSink;
    // Declared last, so it is built after the clock and the fakes and destroyed before them. It is
    // built before SetUp() runs.
    std::shared_ptr<KOZPhotoLayerFooterView> footer = KOZPhotoLayerFooterView::make({0, 0, 375, 255});
};

TEST_F(PhotoLayerFooterTest, MadeWithAFrameItsContentCoversItAndThePictureIsRound) {
    ASSERT_EQ(footer->subviews().size(), 1u);
    EXPECT_EQ(footer->subviews().front()->frame(), (CGRect{0, 0, 375, 255}));
    ASSERT_TRUE(footer->reviewerProfileImageView);
    ASSERT_TRUE(footer->reviewerNameLabel && footer->reviewWriteDateLabel && footer->reviewDescriptionLabel &&
                footer->linkOfferLabel && footer->linkOfferButton.lock());
    const auto& picture = *footer->reviewerProfileImageView;
    // A radius of half the width, together with clipping, turns a square picture into a circle.
    EXPECT_EQ(picture.layer().cornerRadius, picture.frame().size.width / 2);
    EXPECT_TRUE(picture.layer().masksToBounds);
    EXPECT_FALSE(footer->review());
    EXPECT_FALSE(footer->hiddenOfferLink());
}

TEST_F(PhotoLayerFooterTest, TheReviewersNameIsMaskedAndAMissingReviewerShowsAStar) {
    struct Case {
        const char* name;
        const char* user;
        const char* shown;
    };
    // Masking goes by character and not by byte: the first name is nine bytes of UTF-8, yet it
    // keeps one character and gains two stars. A single character has nothing left to mask, so it
    // is replaced altogether.
    const Case cases[] = {{"three characters", R"({"username": "김여행"})", "김**"},
                          {"one character", R"({"username": "김"})", "*"},
                          {"an empty name", R"({"username": ""})", "*"},
                          {"no reviewer", "null", "*"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // c.user is pasted in as a JSON value, so "null" gives an explicit null reviewer. One
        // footer serves all the cases, so each name also has to displace the one before.
        footer->setReview(review(R"({"id": 1, "user": )" + std::string(c.user) + "}"));
        EXPECT_EQ(text(footer->reviewerNameLabel), c.shown);
    }
}

TEST_F(PhotoLayerFooterTest, EachReviewReplacesTheWholeCaption) {
    // 2023-11-14 23:30 UTC.
    footer->setReview(review(R"({"id": 1, "created_at": 1700004600, "message": "최고의 여행",
        "offer": {"id": 5, "title": "오사카 투어"},
        "user": {"username": "김여행", "profile_image": {"urls": {"thumb": "https://img.example/t.jpg"}}}})"));
    EXPECT_EQ(text(footer->reviewWriteDateLabel), "2023-11-14");
    EXPECT_EQ(text(footer->reviewDescriptionLabel), "최고의 여행");
    ASSERT_TRUE(footer->linkOfferLabel->attributedText());
    const auto& link = *footer->linkOfferLabel->attributedText();
    EXPECT_EQ(link.string(), "오사카 투어");
    EXPECT_NE(link.attribute(NSAttributedStringKey::underlineStyle, 0), nullptr) << "the title is underlined";
    EXPECT_EQ(images.urls(), std::vector<std::string>{"https://img.example/t.jpg"});

    // A review without text, day, offer or reviewer leaves nothing of the one before.
    footer->setReview(review(R"({"id": 2})"));
    // The date has to be absent altogether, while the two checks after it accept either no text or
    // an empty one.
    EXPECT_EQ(footer->reviewWriteDateLabel->text(), std::nullopt);
    EXPECT_EQ(footer->reviewDescriptionLabel->text().value_or(""), "");
    EXPECT_EQ(footer->linkOfferLabel->text().value_or(""), "");
    EXPECT_EQ(images.count(), 1u) << "no picture to fetch: the placeholder stands in";

    // A device east of UTC sees the late-evening review on the next day; the
    // cleared caption takes the next text.
    TimeZone::setCurrent(TimeZone::fixed("KST", 9 * 3600, std::nullopt));
    footer->setReview(review(R"({"id": 3, "created_at": 1700004600, "message": "다시 갈래요"})"));
    // The same timestamp as before: 23:30 UTC plus nine hours is 08:30 on the 15th.
    EXPECT_EQ(text(footer->reviewWriteDateLabel), "2023-11-15");
    EXPECT_EQ(text(footer->reviewDescriptionLabel), "다시 갈래요");
}

TEST_F(PhotoLayerFooterTest, HidingTheOfferLinkHidesTitleAndButtonTogether) {
    auto button = footer->linkOfferButton.lock();
    // The link starts out visible, so hiding comes first; both passes then change something.
    for (bool hidden : {true, false}) {
        SCOPED_TRACE(hidden);
        footer->setHiddenOfferLink(hidden);
        EXPECT_EQ(footer->hiddenOfferLink(), hidden);
        EXPECT_EQ(footer->linkOfferLabel->isHidden(), hidden);
        EXPECT_EQ(button->isHidden(), hidden);
    }
}

TEST_F(PhotoLayerFooterTest, ATapOnTheLinkHandsTheReviewsOwnOfferIDToTheDelegate) {
    // offer_id and the nested offer's id differ on purpose, so the 42 expected below shows that
    // the review's own field is used.
    footer->setReview(review(R"({"id": 1, "offer_id": 42, "offer": {"id": 99, "title": "비밀 투어"}})"));
    // Without a delegate the tap is only logged.
    footer->linkOfferButton.lock()->sendActions(UIControlEvents::touchUpInside);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], R"(["42로 이동!!"])") << "the offer's id, not its fields";

    auto delegate = std::make_shared<RecordingFooterDelegate>();
    footer->delegate = delegate;
    footer->linkOfferButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(delegate->moved, std::vector<std::int64_t>{42});

    // No review: nothing to open.
    auto bare = KOZPhotoLayerFooterView::make({0, 0, 375, 255});
    bare->delegate = delegate;
    // Calls the button's action directly. The delegate is the one used above, so its count staying
    // at 1 means that this call added nothing.
    bare->offerLinkButtonAction();
    EXPECT_EQ(delegate->moved.size(), 1u);
}

}  // namespace
