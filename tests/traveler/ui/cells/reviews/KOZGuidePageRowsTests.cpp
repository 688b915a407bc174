// The guide page's section title, see-more and review-photo strip rows:
// texts, icons and lines by kind, reused rows taking their new model whole,
// and the strip's taps reaching the owner only for a photo that has come.
#include "tests/traveler/ui/cells/CellTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/ImageCache.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FakeImageFetch.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/reviews/KOZGuidePageRows.h"

namespace {

std::string labelText(const std::shared_ptr<UILabel>& label) {
    return label && label->text() ? *label->text() : "<none>";
}

// Builds a review through the JSON parser and the model code: id 7 gets offer 107 and a photo
// address holding "strip-7_m.jpg". The address differs by id, so each review asks for an image of
// its own.
std::shared_ptr<KOZReviewProtocol> photoReview(int id, bool photo = true) {
    // The object stays open here; its closing brace is added just before parsing, after the
    // optional photo part.
    std::string json = R"({"id": )" + std::to_string(id) + R"(, "offer_id": )" + std::to_string(100 + id);
    if (photo) json += R"(, "photo": {"urls": {"medium": "https://img.example/strip-)" + std::to_string(id) + R"(_m.jpg"}})";
    return makeModel<KOZReview>(JSON::parse(json + "}").value_or(JSON()));
}

// Ids run upwards from firstID, so photoReviews(2, 50) holds 50 and 51. Their addresses differ
// from those of photoReviews(4), which holds 1 to 4.
KOZOfferDetailReviewsPhotoModel::Reviews photoReviews(int count, int firstID = 1) {
    KOZOfferDetailReviewsPhotoModel::Reviews reviews;
    for (int i = 0; i < count; ++i) reviews.push_back(photoReview(firstID + i));
    return reviews;
}

// Shared ground for the three kinds of guide page row: the nibs registered with the table, a clean
// image memory cache and the icons that the tests look for.
class GuidePageRowsTest : public CellTest {
protected:
    void SetUp() override {
        // The base set-up runs first, because the lines after it already work on the inherited
        // table.
        CellTest::SetUp();
        // Each name serves both as nib name and as reuse identifier, so the rows can be dequeued
        // under their class names.
        for (auto* identifier : {"KOZSectionHeaderTableViewCell", "KOZOfferDetailMoreTableViewCell",
                                 "KOZOfferDetailReviewsPhotoTableViewCell"})
            table->registerNib(identifier, identifier);
        // The loader is shared by all tests and the strip tests repeat the addresses of ids 1 to
        // 4. A photo kept from an earlier test would be answered from memory and the request
        // counts would come out short.
        ImageLoader::shared().cache().clearMemory();
        // Registers the two icon names of the kinds shown by the reuse test, which expects an
        // image in the row and not just a name.
        UIImage::registerAsset("ic_review_more", CGSize{2, 2});
        UIImage::registerAsset("ic_etc_more", CGSize{2, 2});
    }
    // As a member it is set up before SetUp runs and is given up only after the test body has
    // ended.
    ScopedTempHome home;
};

// --- see more ------------------------------------------------------------------

struct MoreCase {
    // Becomes the last part of the test's name, so it must be unique within its table and made of
    // letters, digits or underscores.
    const char* name;
    MoreType type;
    // Given only in extraInfo cases; the other kinds have fixed texts and pass nothing.
    std::optional<std::string> extraInfoTitle;
    const char* text;
    const char* icon;
    bool line;
};

// The extraInfo cases show how the text is put together: the name is trimmed at both ends, then "
// 더 보기" is added. " \n환불 규정\n " gives "환불 규정 더 보기", while a missing or blank name leaves the
// leading space. The none kind has the same words without that space. Only the two review kinds go
// without a line.
const MoreCase kMoreCases[] = {
    {"Review", MoreType::review, std::nullopt, "후기 더 보기", "ic_review_more", false},
    {"GuideReview", MoreType::guideReview, std::nullopt, "후기 전체보기", "ic_review_more", false},
    {"Introduce", MoreType::introduce, std::nullopt, "여행소개 더 보기", "ic_tripintroduce_more", true},
    {"Course", MoreType::course, std::nullopt, "코스 더 보기", "ic_course_more", true},
    {"Etc", MoreType::etc, std::nullopt, "기타안내 더 보기", "ic_etc_more", true},
    {"PriceTableSharesTheCourseIcon", MoreType::priceTable, std::nullopt, "가격표 더 보기", "ic_course_more", true},
    {"HowToUse", MoreType::howToUse, std::nullopt, "사용방법 더 보기", "ic_etc_more", true},
    {"ExtraInfoTrimmed", MoreType::extraInfo, std::string(" \n환불 규정\n "), "환불 규정 더 보기", "ic_etc_more", true},
    {"ExtraInfoWithoutNameKeepsTheSpace", MoreType::extraInfo, std::nullopt, " 더 보기", "ic_etc_more", true},
    {"ExtraInfoBlankName", MoreType::extraInfo, std::string("   "), " 더 보기", "ic_etc_more", true},
    {"PurchaseOption", MoreType::purchaseOption, std::nullopt, "옵션 더 보기", "ic_etc_more", true},
    {"None", MoreType::none, std::nullopt, "더 보기", "ic_more", true},
};

class MoreRowLookTest : public CaseTest<MoreCase> {};

// Checks the choice of look as a plain function, with no cell or table, so a wrong entry shows up
// apart from any fault in the row.
CASE_TEST(MoreRowLookTest, AKindPicksItsTextIconAndLine) {
    const auto& c = GetParam();
    const auto look = moreRowLook(c.type, c.extraInfoTitle);
    EXPECT_EQ(look.text, c.text);
    EXPECT_EQ(look.icon, c.icon);
    EXPECT_EQ(look.showsLine, c.line);
}

// The lambda names each instance after its case, so a failure reports for instance
// "ExtraInfoBlankName" and not an index.
INSTANTIATE_CASES(Kinds, MoreRowLookTest, kMoreCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Takes one cell through review, etc and extraInfo. The later checks read the first cell pointer
// again, so they rely on the table handing the same cell back for the second model.
TEST_F(GuidePageRowsTest, AReusedMoreRowTakesTheLineTextAndNameOfItsNewKind) {
    auto cell = showRow<KOZOfferDetailMoreTableViewCell>(std::make_shared<KOZOfferDetailMoreModel>(MoreType::review));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->lineView->isHidden());
    EXPECT_EQ(labelText(cell->moreLabel), "후기 더 보기");
    EXPECT_EQ(cell->accessibilityIdentifier(), "후기 더 보기") << "the console taps it by its text";
    EXPECT_TRUE(cell->moreImageView->image());
    EXPECT_TRUE(cell->selectedBackgroundView);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::default_) << "white highlight, not none";

    // The change from review to etc turns the line back on; a row that only ever hid its line
    // would fail here.
    showRow<KOZOfferDetailMoreTableViewCell>(std::make_shared<KOZOfferDetailMoreModel>(MoreType::etc));
    EXPECT_FALSE(cell->lineView->isHidden());
    EXPECT_EQ(labelText(cell->moreLabel), "기타안내 더 보기");

    // The name is read when the kind is assigned, not when it changes.
    cell->extraInfoTitle = "이용 안내";
    // Setting the name alone must leave the shown text as it was; only assigning a kind builds the
    // text anew.
    EXPECT_EQ(labelText(cell->moreLabel), "기타안내 더 보기");
    // The kind is assigned twice, so that a repeat is shown to rebuild the same text from the name
    // and not to add to it.
    cell->setMoreType(MoreType::extraInfo);
    cell->setMoreType(MoreType::extraInfo);
    EXPECT_EQ(labelText(cell->moreLabel), "이용 안내 더 보기");
    EXPECT_TRUE(cell->moreImageView->image());
}

// Builds the cell straight from its nib, with no model and no table, to see its state before a
// kind is assigned.
TEST_F(GuidePageRowsTest, AFreshMoreRowWithoutKindKeepsItsInterface) {
    auto nib = UINib(ext::nibName<KOZOfferDetailMoreTableViewCell>()).instantiate();
    // The cast gives null if the nib yields a cell of another class, and the assertion below then
    // ends the test before the cell is used.
    auto cell = std::dynamic_pointer_cast<KOZOfferDetailMoreTableViewCell>(nib);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->moreType(), MoreType::none);
    // The default value of the kind is none, but its look has not been applied: that would have
    // put "더 보기" in the label.
    EXPECT_EQ(labelText(cell->moreLabel), "<none>");
}

// --- section title -------------------------------------------------------------

TEST_F(GuidePageRowsTest, ASectionTitleShowsItsTitleAndNoneClearsIt) {
    auto cell = showRow<KOZSectionHeaderTableViewCell>(std::make_shared<KOZSectionHeaderModel>("후기 27개"));
    ASSERT_TRUE(cell);
    // The label is held weakly by the cell, so it is locked for each reading.
    EXPECT_EQ(labelText(cell->titleLabel.lock()), "후기 27개");
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_FALSE(cell->isShowBottomLine());

    // A title of nullopt must remove the text left by "후기 27개", not leave it standing in the
    // reused row.
    showRow<KOZSectionHeaderTableViewCell>(std::make_shared<KOZSectionHeaderModel>(std::nullopt));
    EXPECT_EQ(labelText(cell->titleLabel.lock()), "<none>");
    // A model made without arguments differs from one made with nullopt: it carries an empty
    // title, so the label holds "" and is not cleared.
    showRow<KOZSectionHeaderTableViewCell>(std::make_shared<KOZSectionHeaderModel>());
    EXPECT_EQ(labelText(cell->titleLabel.lock()), "");
}

// --- review photo strip --------------------------------------------------------

struct StripCase {
    const char* name;
    int reviews;
    // True only when there are more reviews than the four positions, so exactly four reviews leave
    // the mark hidden.
    bool moreShown;
    // Image requests expected, which is the smaller of the review count and four.
    std::size_t photosAsked;
};

// Four and five sit on either side of the limit, twelve shows that the number of requests stays at
// four, and two that no request is made for an empty position.
const StripCase kStripCases[] = {
    {"ExactlyFour", 4, false, 4},
    {"Five", 5, true, 4},
    {"Twelve", 12, true, 4},
    {"FewerShowAsManyAsExist", 2, false, 2},
};

// Joins the row fixture with a case value, so each count runs with the nibs registered and the
// image cache cleared.
class PhotoStripCountTest : public GuidePageRowsTest, public WithCase<StripCase> {};

CASE_TEST(PhotoStripCountTest, TheStripAsksForAtMostFourPhotosAndMarksMore) {
    const auto& c = GetParam();
    FakeImageFetch images;
    // The fake must be in place before the row is shown, because showing it is what sets the photo
    // loads going.
    ImageLoader::shared().setFetch(images.fetch());
    auto cell = showRow<KOZOfferDetailReviewsPhotoTableViewCell>(std::make_shared<KOZOfferDetailReviewsPhotoModel>(
        PhotoReviewType::offerDetailTour, photoReviews(c.reviews), nullptr));
    ASSERT_TRUE(cell);
    // Runs the work queued on the main loop, so that the loads have reached the fake before they
    // are counted.
    RunLoop::main().drain();
    EXPECT_EQ(images.count(), c.photosAsked);
    EXPECT_EQ(!cell->moreLabel->isHidden(), c.moreShown);
}

INSTANTIATE_CASES(Counts, PhotoStripCountTest, kStripCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The look depends on the review type. The second half shows the ticket type in the reused cell,
// which must undo both the grey background and the hidden line.
TEST_F(GuidePageRowsTest, TheGuidePageGreysTheStripAndAReusedStripLosesIt) {
    auto cell = showRow<KOZOfferDetailReviewsPhotoTableViewCell>(std::make_shared<KOZOfferDetailReviewsPhotoModel>(
        PhotoReviewType::partnerDetail, photoReviews(4), nullptr));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->backgroundColor());
    EXPECT_EQ(*cell->backgroundColor(), ColorName::gray200.color());
    EXPECT_TRUE(cell->underLineView->isHidden());
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    // The border is set on each photo position, whether or not its image has come; no image is
    // delivered in this test.
    for (const auto& image : cell->imageViews) {
        EXPECT_EQ(image->layer().borderWidth, 0.5);
        EXPECT_EQ(image->layer().borderColor, ColorName::white.color());
    }
    ASSERT_TRUE(cell->moreButton.lock());
    EXPECT_EQ(cell->moreButton.lock()->layer().borderWidth, 0.5);

    showRow<KOZOfferDetailReviewsPhotoTableViewCell>(std::make_shared<KOZOfferDetailReviewsPhotoModel>(
        PhotoReviewType::offerDetailTicket, photoReviews(4), nullptr));
    // The colour must be gone altogether, not replaced by another one.
    EXPECT_FALSE(cell->backgroundColor());
    EXPECT_FALSE(cell->underLineView->isHidden());
}

// Follows one tap from the button over the photo to the model's handler, first without an image
// and then with it.
TEST_F(GuidePageRowsTest, APhotoTapReachesTheOwnerOnlyForAPhotoThatHasCome) {
    FakeImageFetch images;
    ImageLoader::shared().setFetch(images.fetch());
    // Keeps what the handler was given. Of the reviews only the number is stored, which is enough
    // to tell the full list of six from the four shown.
    struct Tap {
        PhotoReviewType type;
        std::size_t reviews;
        int index;
        std::shared_ptr<UIImageView> view;
    };
    std::vector<Tap> taps;
    auto model = std::make_shared<KOZOfferDetailReviewsPhotoModel>(
        PhotoReviewType::partnerDetail, photoReviews(6),
        [&](PhotoReviewType type, const KOZOfferDetailReviewsPhotoModel::Reviews& reviews, int index,
            const std::shared_ptr<UIImageView>& view) { taps.push_back({type, reviews.size(), index, view}); });
    auto cell = showRow<KOZOfferDetailReviewsPhotoTableViewCell>(model);
    ASSERT_TRUE(cell);
    RunLoop::main().drain();
    // The buttons are found by tag: 102 belongs to position 2, the third photo, and 103 to
    // position 3. The identifier check below confirms the position before the tap is sent.
    auto button = std::dynamic_pointer_cast<UIControl>(cell->viewWithTag(102));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->accessibilityIdentifier(), "reviewPhoto.2");
    button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_TRUE(taps.empty()) << "the third photo has not come";

    // Six reviews still make four requests. The count is asserted first because the next line
    // addresses a request by its index.
    ASSERT_EQ(images.count(), 4u);
    // Requests are made in the order of the positions, so request 2 is the photo under button 102.
    // Completing another one would leave this tap without effect.
    images.succeed(2, pngBytes(4, 4));
    // The image reaches the view only once the main loop has run; a tap sent before that would
    // still count as too early.
    RunLoop::main().drain();
    button->sendActions(UIControlEvents::touchUpInside);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].type, PhotoReviewType::partnerDetail);
    EXPECT_EQ(taps[0].reviews, 6u) << "the gallery pages through every review, not only the four shown";
    EXPECT_EQ(taps[0].index, 2);
    // The handler gets the very view that was tapped, not a copy or the button.
    EXPECT_EQ(taps[0].view, cell->imageViews[2]);
}

// Fills all four positions, then shows two reviews in the same strip. Positions 2 and 3 must lose
// both their image and their tap.
TEST_F(GuidePageRowsTest, AStripWithFewerReviewsClearsThePositionsItHasNoReviewFor) {
    FakeImageFetch images;
    ImageLoader::shared().setFetch(images.fetch());
    std::size_t taps = 0;
    auto handler = [&](PhotoReviewType, const KOZOfferDetailReviewsPhotoModel::Reviews&, int,
                       const std::shared_ptr<UIImageView>&) { ++taps; };
    auto cell = showRow<KOZOfferDetailReviewsPhotoTableViewCell>(std::make_shared<KOZOfferDetailReviewsPhotoModel>(
        PhotoReviewType::partnerDetail, photoReviews(4), handler));
    ASSERT_TRUE(cell);
    RunLoop::main().drain();
    for (std::size_t i = 0; i < 4; ++i) images.succeed(i, pngBytes(4, 4));
    RunLoop::main().drain();
    // Proves that the last position was really filled; without this the check for an empty one
    // after reuse would show nothing.
    ASSERT_TRUE(cell->imageViews[3]->image());

    // Ids 50 and 51 have addresses not loaded before. Their requests are left open, since only the
    // positions without a review matter here.
    showRow<KOZOfferDetailReviewsPhotoTableViewCell>(std::make_shared<KOZOfferDetailReviewsPhotoModel>(
        PhotoReviewType::partnerDetail, photoReviews(2, 50), handler));
    RunLoop::main().drain();
    EXPECT_FALSE(cell->imageViews[2]->image());
    EXPECT_FALSE(cell->imageViews[3]->image());
    // Button 103 now has no review behind it. Both models share one handler, so a tap that reached
    // either of them would be counted.
    std::dynamic_pointer_cast<UIControl>(cell->viewWithTag(103))->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps, 0u);
}

}  // namespace
