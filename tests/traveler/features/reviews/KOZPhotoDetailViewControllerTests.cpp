// The review-photo viewer's search source: a query with the total count the
// search reported pages on from the reviews it was handed, asking the local
// API for the further photo reviews of that query.
#include "traveler/features/reviews/KOZPhotoDetailViewController.h"

#include "platform/json/JSON.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/request/endpoints/KOZSearchPaths.h"

#include <gtest/gtest.h>

namespace {

using Kind = PhotoLayerType::Kind;

// Ids run from 1 to count. The paging tests lean on this: the made-up pages below start at id 100
// and so never clash, while a page holding id 2 repeats a review already handed over.
std::vector<std::shared_ptr<KOZReviewProtocol>> reviews(int count) {
    std::vector<std::shared_ptr<KOZReviewProtocol>> made;
    for (int i = 0; i < count; ++i)
        made.push_back(makeModel<KOZReview>(*JSON::parse(R"({"id": )" + std::to_string(i + 1) + "}")));
    return made;
}

// Each case changes one thing in the same setup, so a changed result points at that one thing.
// With 2 reviews of 5 found there is more to load; with 5 of 5 there is not.
TEST(PhotoDetailViewerSearch, AQueryWithAFoundCountPagesTheSearchOnFromPageOne) {
    struct Case {
        const char* name;
        KOZPhotoDetailSetup setup;
        Kind source;
        bool isMoreData;
        // A start index beyond the reviews held is brought within them.
        int index;
    };
    KOZPhotoDetailSetup fewer, all, none, noCount, noQuery, photos;
    fewer.offerID = 7;
    fewer.index = 3;
    fewer.reviews = reviews(2);
    fewer.totalCount = 5;
    fewer.query = "오사카";
    // Every variant is a copy of the filled base, so the base must be complete before the first
    // copy is taken.
    all = fewer;
    all.reviews = reviews(5);
    none = fewer;
    // Dropping the list is not the same as handing over an empty or short one. There is nothing to
    // bring the start index within, so index 3 is kept, and the search still counts as having
    // more.
    none.reviews.reset();
    noCount = fewer;
    noCount.totalCount = 0;
    noQuery = fewer;
    noQuery.query.reset();
    photos = fewer;
    // The list of photos is empty, yet its mere presence makes photos the source, ahead of the
    // query and count that the setup still carries.
    photos.photos = std::vector<std::shared_ptr<KOZPhotoProtocol>>{};
    // Index 3 with two reviews becomes 1, the last one held; with five reviews it already fits and
    // stays 3.
    const Case cases[] = {{"fewer reviews than found", fewer, Kind::reviewFromSearch, true, 1},
                          {"every review found", all, Kind::reviewFromSearch, false, 3},
                          {"no reviews handed over", none, Kind::reviewFromSearch, true, 3},
                          {"nothing found: the offer's reviews", noCount, Kind::reviewFromOffer, false, 1},
                          {"no query: the offer's reviews", noQuery, Kind::reviewFromOffer, false, 1},
                          {"plain photos", photos, Kind::photo, false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZPhotoDetailViewController viewer;
        viewer.setupData(c.setup);
        EXPECT_EQ(viewer.type.kind, c.source);
        EXPECT_EQ(viewer.isMoreData(), c.isMoreData);
        // The count starts at 1 for every source, because what was handed over stands for page 1.
        // The first page a search asks for is therefore page 2.
        EXPECT_EQ(viewer.currentPage(), 1);
        EXPECT_EQ(viewer.index, c.index);
    }
}

}  // namespace

// ---- A search source's further pages, against the local API ------------------------

namespace {

// The page number written into the answer is free of the page in the request path, which lets a
// test answer a request for page 2 with page 1.
std::string photoReviewsPage(int page, int count, int totalCount) {
    std::string hits;
    for (int i = 0; i < count; ++i) hits += std::string(hits.empty() ? "" : ",") + R"({"id": )" + std::to_string(100 + i) + "}";
    return R"({"photo_reviews": [)" + hits + R"(], "pagination": {"current_page": )" + std::to_string(page) +
           R"(, "total_count": )" + std::to_string(totalCount) + "}}";
}

class PhotoDetailSearchPagingTest : public ScreenTest {
protected:
    PhotoDetailSearchPagingTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
    }
    void TearDown() override {
        // The viewer goes before the base fixture is taken down, so it does not outlive the
        // environment it sends its requests in.
        viewer.reset();
        ScreenTest::TearDown();
    }
    // Calling this again on the same viewer starts it over with new reviews and page 1, which the
    // tests with several cases rely on.
    void open(int handedOver, int totalCount, std::optional<std::string> query = "오사카") {
        KOZPhotoDetailSetup setup;
        setup.reviews = reviews(handedOver);
        setup.totalCount = totalCount;
        setup.query = std::move(query);
        viewer->setupData(setup);
    }
    void reply(int page, const std::string& data, int status = 200) {
        apiServer().setReply("GET /search/v/any/photo-reviews/q/오사카/p/" + std::to_string(page),
                             ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }

    std::shared_ptr<KOZPhotoDetailViewController> viewer = std::make_shared<KOZPhotoDetailViewController>();
};

TEST_F(PhotoDetailSearchPagingTest, TheNextPageOfTheQueryIsAskedOnceAndJoinsTheReviewsHandedOver) {
    reply(2, photoReviewsPage(2, 3, 5));
    open(2, 5);
    viewer->requestPhotoReviews();
    // No answer has been taken in yet, so this call must be dropped by the loading flag; otherwise
    // two equal requests would be recorded below.
    viewer->requestPhotoReviews();  // while page 2 is on its way
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /search/v/any/photo-reviews/q/오사카/p/2"});
    // Two reviews handed over and three from page 2 make five, the reported total, so paging ends
    // here.
    EXPECT_EQ(viewer->reviews->size(), 5u);
    EXPECT_EQ(viewer->currentPage(), 2);
    EXPECT_FALSE(viewer->isMoreData());
    EXPECT_FALSE(viewer->isLoading());
}

TEST_F(PhotoDetailSearchPagingTest, AReviewAlreadyHeldIsNotListedTwice) {
    // The search moved on between the strip's page and this one: review 2 comes again.
    reply(2, R"({"photo_reviews": [{"id": 2}, {"id": 7}], "pagination": {"current_page": 2, "total_count": 9}})");
    open(2, 9);
    viewer->requestPhotoReviews();
    ASSERT_TRUE(waitForRequests(1));
    // Of the ids 2 and 7 only 7 is new: 2 + 1 = 3. That is still below the total of 9, so more can
    // be asked for.
    ASSERT_EQ(viewer->reviews->size(), 3u);
    EXPECT_EQ((*viewer->reviews)[2]->ID(), 7);
    EXPECT_TRUE(viewer->isMoreData());
}

TEST_F(PhotoDetailSearchPagingTest, AnAnswerForAnotherPageOrAFailureLeavesTheReviewsAsTheyWere) {
    struct Case {
        const char* name;
        std::string data;
        int status;
        // A repeated page ends paging; a failed one is asked again later.
        bool more;
    };
    // The first answer is well formed but names page 1 where page 2 was asked for. Its three
    // reviews must not be taken in, even though their ids are new.
    const Case cases[] = {{"page 1 again", photoReviewsPage(1, 3, 9), 200, false}, {"a failure", "{}", 500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the requests of the case before, so that waiting for one request means one of
        // this case.
        apiServer().reset();
        reply(2, c.data, c.status);
        open(2, 9);
        viewer->requestPhotoReviews();
        ASSERT_TRUE(waitForRequests(1));
        EXPECT_EQ(viewer->reviews->size(), 2u);
        EXPECT_EQ(viewer->currentPage(), 1);
        EXPECT_EQ(viewer->isMoreData(), c.more);
        EXPECT_FALSE(viewer->isLoading());
    }
}

TEST_F(PhotoDetailSearchPagingTest, OnlyASearchWithAUsableQueryAsks) {
    open(2, 0);  // the offer's reviews: no search
    viewer->requestPhotoReviews();
    // This time the total does promise more, so only the query, which is nothing but punctuation,
    // can hold the request back.
    open(2, 5, "!!!");
    viewer->requestPhotoReviews();
    // Without settling first, a request still on its way would be missed and the empty list would
    // prove nothing.
    settleRequestsForTesting();
    EXPECT_TRUE(apiServer().requests().empty());
}

}  // namespace
