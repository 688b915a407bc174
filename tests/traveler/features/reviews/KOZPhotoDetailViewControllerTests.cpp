// The review-photo viewer's search source: a query with the total count the
// search reported pages on from the reviews it was handed.
#include "traveler/features/reviews/KOZPhotoDetailViewController.h"

#include "platform/json/JSON.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"

#include <gtest/gtest.h>

namespace {

using Source = KOZPhotoDetailViewController::Source;

std::vector<std::shared_ptr<KOZReviewProtocol>> reviews(int count) {
    std::vector<std::shared_ptr<KOZReviewProtocol>> made;
    for (int i = 0; i < count; ++i) made.push_back(makeModel<KOZReview>(*JSON::parse(R"({"id": 1})")));
    return made;
}

TEST(PhotoDetailViewerSearch, AQueryWithAFoundCountPagesTheSearchOnFromPageOne) {
    struct Case {
        const char* name;
        KOZPhotoDetailSetup setup;
        Source source;
        bool isMoreData;
    };
    KOZPhotoDetailSetup fewer, all, none, noCount, noQuery, photos;
    fewer.offerID = 7;
    fewer.index = 3;
    fewer.reviews = reviews(2);
    fewer.totalCount = 5;
    fewer.query = "오사카";
    all = fewer;
    all.reviews = reviews(5);
    none = fewer;
    none.reviews.reset();
    noCount = fewer;
    noCount.totalCount = 0;
    noQuery = fewer;
    noQuery.query.reset();
    photos = fewer;
    photos.photos = std::vector<std::shared_ptr<KOZPhotoProtocol>>{};
    const Case cases[] = {{"fewer reviews than found", fewer, Source::search, true},
                          {"every review found", all, Source::search, false},
                          {"no reviews handed over", none, Source::search, true},
                          {"nothing found: the offer's reviews", noCount, Source::offer, false},
                          {"no query: the offer's reviews", noQuery, Source::offer, false},
                          {"plain photos", photos, Source::none, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZPhotoDetailViewController viewer;
        viewer.setupData(c.setup);
        EXPECT_EQ(viewer.source(), c.source);
        EXPECT_EQ(viewer.isMoreData(), c.isMoreData);
        EXPECT_EQ(viewer.currentPage(), 1);
        EXPECT_EQ(viewer.currentIndex(), c.setup.index);
    }
}

}  // namespace
