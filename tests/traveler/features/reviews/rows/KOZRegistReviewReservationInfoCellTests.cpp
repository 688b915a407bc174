/*
 * Checks the row that sums up the booked trip above the review form: the guide's name, the offer's
 * title and the guide's photo. Each case builds a model from JSON, shows it in a cell that held
 * another trip before, and compares the labels and the addresses asked of a fake image fetch. The
 * fetch is installed in the shared image loader, so the fixture has to set it before a cell is
 * made. The remaining tests look at the separator and at the height the row works out for itself.
 */
#include "traveler/features/reviews/rows/KOZRegistReviewReservationInfoCell.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/images/ImageCache.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FakeImageFetch.h"
#include "tests/traveler/features/reviews/rows/RegistReviewRowsSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/models/common/KOZReviewNew.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct SummaryCase {
    const char* name;
    const char* json;  // nullptr: a model made without form data
    // Expected in offerInfoLabel, while the title below is expected in reservationTitleLabel.
    const char* guideName;
    const char* title;
    const char* photoURL;  // "": no photo requested, the placeholder stays
};

const SummaryCase kSummaries[] = {
    {"everything",
     R"({"guide": {"name": "김가이드", "profile_image": {"urls": {"small": "https://img.example/info-g1_s.jpg"}}},
         "offer": {"title": "서울 야경 투어"}})",
     "김가이드", "서울 야경 투어", "https://img.example/info-g1_s.jpg"},
    {"guideWithoutProfileImage", R"({"guide": {"name": "김가이드"}, "offer": {"title": "서울 야경 투어"}})", "김가이드",
     "서울 야경 투어", ""},
    {"profileImageWithoutUrls", R"({"guide": {"name": "김가이드", "profile_image": {}}, "offer": {"title": "투어"}})",
     "김가이드", "투어", ""},
    {"urlsWithoutSmall",
     R"({"guide": {"name": "김가이드", "profile_image": {"urls": {"large": "https://img.example/l.jpg"}}},
         "offer": {"title": "투어"}})",
     "김가이드", "투어", ""},
    {"noGuide", R"({"offer": {"title": "서울 야경 투어"}})", "", "서울 야경 투어", ""},
    {"noOffer", R"({"guide": {"name": "김가이드"}})", "김가이드", "", ""},
    {"noFormData", nullptr, "", "", ""},
};

class ReservationSummary : public CaseTest<SummaryCase> {
protected:
    void SetUp() override {
        // The loader is shared by the whole process. A picture kept in its memory from an earlier
        // test could be shown without a fetch, and the list of requested addresses would then come
        // out short.
        ImageLoader::shared().cache().clearMemory();
        ImageLoader::shared().setFetch(images.fetch());
    }
    // Declared before the table, so it is destroyed after the table and its cells.
    FakeImageFetch images;
    RegistReviewRowsTable rows;
};

CASE_TEST(ReservationSummary, ShowsTheGuideAndTheOfferAndNothingOfTheRowBefore) {
    const auto& c = GetParam();
    // The cell showed another trip first.
    auto cell = rows.cell<KOZRegistReviewReservationInfoCell>(std::make_shared<KOZRegistReviewReservationInfoModel>(
        modelFromJSON<KOZReviewNew>(R"({"guide": {"name": "이전"}, "offer": {"title": "이전 투어"}})")));
    // The trip shown before has no profile image, so a recorded request can only come from this
    // second configuration.
    cell->configureWithModel(std::make_shared<KOZRegistReviewReservationInfoModel>(
        c.json ? modelFromJSON<KOZReviewNew>(c.json) : nullptr));
    // Lets work queued on the main loop run before the checks, so a request made there is counted
    // as well.
    RunLoop::main().drain();

    EXPECT_EQ(cell->offerInfoLabel.lock()->text().value_or("<none>"), c.guideName);
    EXPECT_EQ(cell->reservationTitleLabel.lock()->text().value_or("<none>"), c.title);
    // Holds for the case with an address too, since the test never hands a picture back.
    EXPECT_EQ(cell->profileImageView.lock()->image(), PLACEHOLDER_PROFILE_BIG());
    const std::string url = c.photoURL;
    EXPECT_EQ(images.urls(), url.empty() ? std::vector<std::string>{} : std::vector<std::string>{url});
}

INSTANTIATE_CASES(ReservationInfoRow, ReservationSummary, kSummaries,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ReservationInfoRow, CannotBeSelectedVisiblyAndEndsWithAHairlineAcrossTheScreen) {
    RegistReviewRowsTable rows;
    auto cell = rows.cell<KOZRegistReviewReservationInfoCell>(
        std::make_shared<KOZRegistReviewReservationInfoModel>(nullptr));
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_TRUE(cell->isShowBottomLine());
    // The width is that of the 375-point test screen; half a point is one pixel at two pixels per
    // point.
    EXPECT_EQ(cell->bottomSeparatorFrame.size.width, 375);
    EXPECT_EQ(cell->bottomSeparatorFrame.size.height, 0.5);
}

// The row at its fitted height holds the photo and every line of the title
// it shows beside it (two at most), the title under the name.
TEST(ReservationInfoRow, FitsTheTitleItShowsOnUpToTwoLinesBesideThePhoto) {
    struct Case {
        const char* name;
        const char* title;
        int lines;
    } cases[] = {
        {"a short title on one line", "야경 투어", 1},
        {"a long title on two", "오사카 도톤보리 야경 워킹 투어와 신세카이 골목 먹거리 산책", 2},
        {"a longer one cut to two", "오사카 도톤보리 야경 워킹 투어와 신세카이 골목 먹거리 산책, 우메다 공중정원 전망대까지", 2},
    };
    RegistReviewRowsTable rows;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The title is pasted into the JSON unescaped, so a title in the table must not contain
        // quotes or backslashes.
        const std::string json = std::string(R"({"guide": {"name": "김가이드"}, "offer": {"title": ")") + c.title + "\"}}";
        auto cell = rows.cell<KOZRegistReviewReservationInfoCell>(
            std::make_shared<KOZRegistReviewReservationInfoModel>(modelFromJSON<KOZReviewNew>(json)));
        // Laid out first with ample height, so the labels have their real widths before the
        // fitting height is asked for. The second layout then uses that height, and the frames
        // below are read from it.
        cell->setFrame({0, 0, 375, 1000});
        cell->layoutIfNeeded();
        const CGFloat height = cell->contentView()->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
        cell->setFrame({0, 0, 375, height});
        cell->layoutIfNeeded();
        const auto title = cell->reservationTitleLabel.lock();
        const auto name = cell->offerInfoLabel.lock();
        const auto photo = cell->profileImageView.lock();
        const CGRect frame = title->frame();
        const CGFloat line = title->font().lineHeight();
        const CGFloat needed = title->sizeThatFits({frame.size.width, 1000}).height;
        // Half a point of slack allows for rounding of the frame.
        EXPECT_GE(frame.size.height + 0.5, needed);
        EXPECT_NEAR(needed, c.lines * line, line / 2);
        EXPECT_GE(frame.minY(), name->frame().maxY());
        EXPECT_GE(frame.minX(), photo->frame().maxX());
        EXPECT_LE(frame.maxX(), 375);
        EXPECT_GE(height, std::max(frame.maxY(), photo->frame().maxY()));
    }
}

}  // namespace
