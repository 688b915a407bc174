// A full-page review photo: the large picture of a review's photo or of a
// plain photo, fetched only from http(s) addresses, on a clear background.
#include "traveler/features/reviews/KOZEpiloguePhotoCollectionViewCell.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/FakeImageFetch.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"

#include <gtest/gtest.h>

namespace {

// Each test drives one cell taken from its nib, with picture requests going to a recording fake in
// place of the network. A test assigns a review or a photo, reads the addresses the fake has
// recorded so far and answers a request by its position when a picture has to arrive. The image
// loader is shared by the whole process, so its fetch is put in before a test and taken out after
// it.
class EpiloguePhotoCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImageLoader::shared().setFetch(images.fetch());
        // A picture an earlier test loaded would come from the cache, unfetched.
        ImageLoader::shared().cache().clearMemory();
        registerPhotoLayerNibs();
        // A nib of another class would leave `cell` null.
        cell = std::dynamic_pointer_cast<KOZEpiloguePhotoCollectionViewCell>(
            UINib::loadNibNamed(kKOZEpiloguePhotoCollectionViewCell));
    }
    void TearDown() override {
        // The fade lasts 0.35 s, so one second of manual time ends it before the fetch is taken
        // out.
        RunLoop::main().advance(1);
        ImageLoader::shared().setFetch(nullptr);
    }

    ScopedTempHome home;
    ScopedManualClock clock;
    // Declared before `cell`: members go in reverse order, so the fixture lets go of the cell
    // first and the fake is still there.
    FakeImageFetch images;
    std::shared_ptr<KOZEpiloguePhotoCollectionViewCell> cell;
};

TEST_F(EpiloguePhotoCellTest, AReviewShowsTheLargePictureOfItsPhotoOnAClearBackground) {
    struct Case {
        const char* name;
        const char* review;
        // The addresses this row adds, in order; empty means the assignment asks for nothing.
        std::vector<std::string> fetched;
    };
    const Case cases[] = {
        {"a large address", R"({"id": 1, "photo": {"urls": {"medium": "https://img.example/m.jpg",
            "large": "https://img.example/l.jpg"}}})",
         {"https://img.example/l.jpg"}},
        {"no photo", R"({"id": 2})", {}},
        {"a photo without addresses", R"({"id": 3, "photo": {"id": 4}})", {}},
        {"no large address", R"({"id": 4, "photo": {"urls": {"medium": "https://img.example/m.jpg"}}})", {}},
        {"an address of another scheme", R"({"id": 5, "photo": {"urls": {"large": "file:///etc/passwd"}}})", {}},
        {"an address of the wrong type", R"({"id": 6, "photo": {"urls": {"large": 12}}})", {}},
    };
    ASSERT_TRUE(cell);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake's record grows from row to row. After the first row `before` is 1, so a row
        // that fetches nothing leaves an empty slice, not the first row's address.
        const auto before = images.count();
        cell->setReview(makeModel<KOZReview>(*JSON::parse(c.review)));
        const auto urls = images.urls();
        EXPECT_EQ(std::vector<std::string>(urls.begin() + static_cast<long>(before), urls.end()), c.fetched);
        EXPECT_FALSE(cell->imageView->image()) << "nothing of an earlier page stays";
        EXPECT_EQ(cell->imageView->backgroundColor(), ColorName::clear.color());
        // The indicator turns in the rows without a usable address too.
        EXPECT_TRUE(cell->indicator.lock()->isAnimating());
    }
}

TEST_F(EpiloguePhotoCellTest, TheLoadedPictureFadesInAndTheLatestAssignmentWins) {
    auto photo = makeModel<KOZPhoto>(*JSON::parse(R"({"urls": {"large": "https://img.example/p.jpg"}})"));
    auto review = makeModel<KOZReview>(*JSON::parse(R"({"id": 1, "photo": {"urls": {"large": "https://img.example/r.jpg"}}})"));
    cell->setPhoto(photo);
    cell->setReview(review);
    // Both loads were started, so position 0 is the photo's request and 1 the review's, as used
    // below.
    EXPECT_EQ(images.urls(), (std::vector<std::string>{"https://img.example/p.jpg", "https://img.example/r.jpg"}));
    EXPECT_TRUE(images.request(0).cancelled) << "the photo's load gave way to the review's";
    EXPECT_EQ(cell->photo(), photo) << "the inputs are kept apart";
    EXPECT_EQ(cell->review(), review);

    // Only the review's request is answered; the drain gives the main loop its turn before the
    // picture is looked for.
    images.succeed(1, pngBytes(40, 30));
    RunLoop::main().drain();
    ASSERT_TRUE(cell->imageView->image());
    ASSERT_TRUE(UIView::lastAnimation());
    // The clock has not been advanced, so this reads the fade as it was started.
    EXPECT_DOUBLE_EQ(UIView::lastAnimation()->duration, 0.35);
    EXPECT_EQ(cell->imageView->backgroundColor(), ColorName::clear.color());
}

}  // namespace
