/*
 * Checks placeholder and banner views in three respects: the texts and icons they show, where
 * their parts stand after layout, and which handler a tap reaches. Tables list the kinds of the
 * first two views, and each row runs through the same steps. Many parts are reached through weak
 * pointers that the tests lock, so the view has to stay alive while its parts are read. Where
 * updateView is passed a handler, that handler takes the place of the previous one.
 */
#include "traveler/ui/kit/banner/KOZFloatingBannerView.h"
#include "traveler/ui/kit/banner/KOZMoreAccommodationView.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"
#include "traveler/ui/kit/empty/KOZNoDataFilterEmptyView.h"

#include "tests/support/BundledImages.h"

#include "platform/json/JSON.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/models/common/KOZBanner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ViewType = KOZNoDataEmptyView::ViewType;

// An empty button text stands for a kind without a button; such a row expects the button hidden
// and its height at 0.
struct NoDataCase {
    const char* name;
    ViewType type;
    const char* icon;
    const char* title;
    const char* subTitle;
    const char* button;
};

const NoDataCase kNoDataCases[] = {
    {"OfferList", ViewType::offerlistNoData, "ic_no_list", "상품이 없습니다.", "다른 여행 상품을 둘러보세요.", ""},
    {"OfferListFiltered", ViewType::offerlistNoDataWithFilter, "ic_no_list",
     "선택하신 조건으로\n예약할 수 있는 여행이 없습니다.", "필터를 초기화하고 다시 검색해주세요.", "필터 초기화하기"},
    {"Accommodation", ViewType::accommodationlistNoData, "ic_no_list",
     "선택하신 조건으로\n예약할 수 있는 숙소가 없습니다.", "필터를 초기화 하시겠습니까?", "필터 초기화하기"},
    {"HotDeal", ViewType::hotdealNoDataWithFilter, "ic_no_list",
     "선택하신 조건의 여행이 없습니다.\n에어텔&민박 전체상품을 보시겠습니까?", "필터를 초기화 하시겠습니까?",
     "필터 초기화하기"},
    {"KoreanLodge", ViewType::koreanLodgeNoDataWithFilter, "ic_no_list",
     "선택하신 조건으로\n예약할 수 있는 한인민박이 없습니다.", "필터를 초기화 하시겠습니까?", "필터 초기화하기"},
    {"NetworkError", ViewType::networkError, "ic_error", "네트워크 연결이 끊어졌습니다.",
     "네트워크 연결이 원활하지 않습니다.\n잠시 후 다시 시도해주세요.", "다시 연결하기"},
    {"ApiError", ViewType::apiRequestError, "ic_error", "페이지를 불러오는 데 실패했습니다.",
     "잠시 후 다시 시도해주세요.", "다시 시도하기"},
};

// The shipped icons, so the icon shown is the one of the kind's name.
class NoDataKindTest : public CaseTest<NoDataCase> {
    // A member rather than a local, so the icons are available before the test body runs and until
    // it ends.
    ScopedBundledImages images_;
};

CASE_TEST(NoDataKindTest, ShowsTheKindsTextsIconAndButton) {
    const NoDataCase& c = GetParam();
    auto view = KOZNoDataEmptyView::make({0, 0, 320, 400});
    // Start from another kind with a handler, so nothing of it may remain.
    int earlier = 0;
    // The starting kind differs from the one under test: the networkError row starts from
    // apiRequestError and the others from networkError. The offset of 5 must be gone afterwards
    // too.
    view->updateView(c.type == ViewType::networkError ? ViewType::apiRequestError : ViewType::networkError, 5,
                     [&earlier] { ++earlier; });
    view->updateView(c.type, 0);

    EXPECT_EQ(view->iconImageView.lock()->image()->name(), c.icon);
    EXPECT_EQ(view->titleLabel.lock()->attributedText()->string(), c.title);
    EXPECT_EQ(view->subTitleLabel.lock()->attributedText()->string(), c.subTitle);
    auto button = view->functionButton.lock();
    EXPECT_EQ(button->title(UIControlState::normal), c.button);
    const bool hasButton = std::string(c.button).size() > 0;
    EXPECT_EQ(button->isHidden(), !hasButton);
    // Hiding alone would keep the button's space, since constraints still count a hidden view; the
    // height has to drop to 0.
    EXPECT_EQ(view->functionButtonConstraintHeight.lock()->constant(), hasButton ? 44.0 : 0.0);
    EXPECT_EQ(view->contentConstraintCenterY.lock()->constant(), 0.0);
    // The event is sent directly, so the handler is tested in the row without a visible button as
    // well.
    button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(earlier, 0) << "an update without a handler clears the earlier one";
}

INSTANTIATE_CASES(SevenKinds, NoDataKindTest, kNoDataCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(NoDataEmptyView, NewViewShowsTheEmptyOfferListOffCentreByOnePoint) {
    auto view = KOZNoDataEmptyView::make();
    EXPECT_EQ(view->titleLabel.lock()->attributedText()->string(), "상품이 없습니다.");
    EXPECT_TRUE(view->functionButton.lock()->isHidden());
    // Without an updateView call the offset is -1, whereas the table test above passes 0 and finds
    // 0.
    EXPECT_EQ(view->contentConstraintCenterY.lock()->constant(), -1.0);
    ASSERT_EQ(view->subviews().size(), 1u);
    EXPECT_EQ(view->subviews().front(), view->contentView);
}

struct NoDataPlaceCase {
    const char* name;
    CGSize size;
    bool tableBackground;  // else sized by its superview after it was made
    ViewType type;
    // Points the content is moved down from the centre; a negative value moves it up.
    float centreOffset;
};

// These three kinds have a button, because the test requires it to have a height; a kind without
// one would fail there.
const NoDataPlaceCase kNoDataPlaceCases[] = {
    {"NarrowTableBackground", {320, 568}, true, ViewType::koreanLodgeNoDataWithFilter, 0},
    {"WideTableBackground", {375, 667}, true, ViewType::offerlistNoDataWithFilter, 0},
    {"NarrowErrorView", {320, 524}, false, ViewType::networkError, -1},
};

class NoDataPlaceTest : public CaseTest<NoDataPlaceCase> {};

// Made with a zero frame, the view takes the size its holder gives it: its
// texts and button have a size and its content stands at its centre, moved
// by the offset, again after the kind changes once it was laid out.
CASE_TEST(NoDataPlaceTest, ContentStandsAtTheCentreOfTheSizeItIsGiven) {
    const NoDataPlaceCase& c = GetParam();
    auto view = KOZNoDataEmptyView::make();
    view->updateView(c.type, c.centreOffset);
    auto holder = std::make_shared<UITableView>(CGRect{{0, 0}, c.size});
    if (c.tableBackground) {
        // A table sizes its background view itself, so no frame is set here.
        holder->setBackgroundView(view);
    } else {
        holder->addSubview(view);
        view->setFrame({{0, 0}, c.size});
    }
    // Frames are not final until the layout pass has run; reading them earlier could give the zero
    // frame.
    holder->layoutIfNeeded();
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{
             view->titleLabel.lock(), view->subTitleLabel.lock(), view->functionButton.lock()}) {
        EXPECT_GT(part->bounds().size.width, 0);
        EXPECT_GT(part->bounds().size.height, 0);
    }
    auto content = view->emptyContentView.lock();
    EXPECT_DOUBLE_EQ(content->frame().midX(), c.size.width / 2);
    // For the error view this is 524 / 2 - 1 = 261.
    EXPECT_DOUBLE_EQ(content->frame().midY(), c.size.height / 2 + c.centreOffset);

    // This kind has no button, so the content shrinks and moves in one update; in the 568-point
    // table its centre must land on 294.
    view->updateView(ViewType::offerlistNoData, 10);
    holder->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(content->frame().midY(), c.size.height / 2 + 10) << "the new offset and the button's height";
    EXPECT_DOUBLE_EQ(content->frame().midX(), c.size.width / 2);
}

INSTANTIATE_CASES(Holders, NoDataPlaceTest, kNoDataPlaceCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(NoDataEmptyView, ButtonRunsTheHandlerGivenWithTheKind) {
    auto view = KOZNoDataEmptyView::make();
    int taps = 0;
    // 12.5 has an exact float form, so the exact comparison below holds.
    view->updateView(ViewType::apiRequestError, 12.5f, [&taps] { ++taps; });
    EXPECT_EQ(view->contentConstraintCenterY.lock()->constant(), 12.5) << "the offset reaches the constraint unchanged";
    view->functionButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps, 1);
}

struct BackgroundCase {
    const char* name;
    KOZEmptyBackgroundView::ListType type;
    const char* text;
    const char* image;
};

const BackgroundCase kBackgroundCases[] = {
    {"PastTrip", KOZEmptyBackgroundView::ListType::reservationPastTrip,
     "지난 여행이 없습니다.\n코주나와 함께 즐거운 여행을 떠나보세요", "ic_reservation_empty"},
    {"CancelTrip", KOZEmptyBackgroundView::ListType::reservationCancelTrip, "취소된 여행이 없습니다.",
     "ic_reservation_empty"},
    {"WishList", KOZEmptyBackgroundView::ListType::wishList,
     "위시리스트가 비어있네요!\n코주나와 즐거운 여행을 계획해보세요.", "ic_wishlist_empty"},
    {"Message", KOZEmptyBackgroundView::ListType::message,
     "메시지 내용이 없습니다.\n관심있는 여행이 있다면 가이드에게 문의해보세요.", "ic_reservation_empty"},
    {"Notification", KOZEmptyBackgroundView::ListType::notification,
     "새로운 알림이 없습니다.\n코주나와 즐거운 여행을 계획해보세요!", "ic_noti_login"},
};

// The shipped icons, so the icon shown is the one of the kind's name.
class EmptyBackgroundTest : public CaseTest<BackgroundCase> {
    ScopedBundledImages images_;
};

// Laid out at a list's size, the sentence stands below its icon, inside
// the view, with a size that holds all its lines: one left unplaced stands
// at no size and shows nothing.
CASE_TEST(EmptyBackgroundTest, SentenceStandsWholeBelowItsIcon) {
    auto view = KOZEmptyBackgroundView::make(CGRect{0, 0, 320, 480});
    view->setType(GetParam().type);
    // The layout pass comes after setType, because the sentence's length decides how tall the
    // label has to be.
    view->layoutIfNeeded();
    const auto label = view->emptyLabel.lock();
    const auto icon = view->iconImageView.lock();
    // Both rectangles are brought into the view's coordinates, so they can be compared even if
    // label and icon have different parents.
    const CGRect sentence = label->convert(label->bounds(), view.get());
    const CGRect picture = icon->convert(icon->bounds(), view.get());
    EXPECT_GE(sentence.minY(), picture.maxY());
    EXPECT_TRUE(sentence.minX() >= 0 && sentence.maxX() <= 320 && sentence.maxY() <= 480)
        << sentence.origin.x << ", " << sentence.origin.y << ", " << sentence.size.width << "x" << sentence.size.height;
    // Asks how tall the text would be at the width the label got, with 10000 as a practically
    // unlimited height; half a point allows for rounding.
    EXPECT_GE(sentence.size.height + 0.5, label->sizeThatFits({sentence.size.width, 10000}).height);
    EXPECT_GT(sentence.size.width, 0);
}

CASE_TEST(EmptyBackgroundTest, SentenceKeepsTheDesignedLookOfTheLabel) {
    auto view = KOZEmptyBackgroundView::make();
    auto label = view->emptyLabel.lock();
    // Read before setType replaces the text, taking the attributes at its first character as the
    // look to keep.
    const auto designed = label->attributedText()->attributes(0);
    view->setType(GetParam().type);
    EXPECT_EQ(label->attributedText()->string(), GetParam().text);
    EXPECT_EQ(label->attributedText()->attributes(0), designed);
    EXPECT_EQ(view->iconImageView.lock()->image()->name(), GetParam().image);
}

INSTANTIATE_CASES(FiveLists, EmptyBackgroundTest, kBackgroundCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(EmptyBackgroundView, ShowsTheSampleUntilATypeIsSetAndRewritesOnTheSameType) {
    ScopedBundledImages images;
    auto view = KOZEmptyBackgroundView::make();
    auto label = view->emptyLabel.lock();
    // type() already has a value here, but its text is not applied until the setter runs.
    EXPECT_NE(label->attributedText()->string(), KOZEmptyBackgroundView::emptyData(view->type()).text);
    view->setType(KOZEmptyBackgroundView::ListType::reservationPastTrip);
    // Removing the icon makes a rewrite visible: a setter that returned early on an equal type
    // would leave it empty.
    view->iconImageView.lock()->setImage(nullptr);
    view->setType(KOZEmptyBackgroundView::ListType::reservationPastTrip);
    EXPECT_TRUE(view->iconImageView.lock()->image()) << "the same value still rewrites the icon";
}

// The message and its button stand inside the view at sizes that show
// them, the button below the message.
TEST(NoDataFilterEmptyView, MessageAndButtonStandPlacedAtTheSizeTheyAreGiven) {
    auto view = KOZNoDataFilterEmptyView::make(CGRect{0, 0, 320, 400});
    view->layoutIfNeeded();
    auto label = view->infoLabel.lock();
    auto button = view->resetButton.lock();
    const CGRect message = label->convert(label->bounds(), view.get());
    const CGRect reset = button->convert(button->bounds(), view.get());
    EXPECT_EQ(message.minY(), 40);
    EXPECT_TRUE(message.minX() >= 0 && message.maxX() <= 320);
    // The label must be as tall as its text needs at this width, here for a message of at least
    // two lines.
    EXPECT_GE(message.size.height + 0.5, label->sizeThatFits({message.size.width, 10000}).height);
    EXPECT_GT(message.size.height, 0);
    EXPECT_GE(reset.minY(), message.maxY());
    EXPECT_GT(reset.size.width, 0);
    EXPECT_EQ(reset.size.height, 44);
    // Half the width of 320, give or take half a point.
    EXPECT_NEAR(reset.midX(), 160, 0.5);
}

TEST(NoDataFilterEmptyView, DefaultsAndHandlerReplacement) {
    auto view = KOZNoDataFilterEmptyView::make();
    EXPECT_EQ(view->infoLabel.lock()->attributedText()->string(),
              "선택하신 조건의 여행이 없습니다.\n필터를 초기화 하시겠습니까?");
    auto button = view->resetButton.lock();
    EXPECT_EQ(button->title(UIControlState::normal), "필터 초기화");
    button->sendActions(UIControlEvents::touchUpInside);  // no handler: nothing

    int resets = 0;
    view->updateView("message", "", [&resets] { ++resets; });
    // In KOZNoDataEmptyView the kind with an empty title hides its button; here the button stays.
    EXPECT_FALSE(button->isHidden()) << "an empty title keeps the button";
    button->sendActions(UIControlEvents::touchUpInside);
    // Called without arguments, the update drops the counting handler, so the next tap adds
    // nothing and resets stays at 1.
    view->updateView();
    button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(resets, 1);
}

TEST(FloatingBannerView, LoadsOnlyTheMediumPictureAndReportsTapsWithoutHidingItself) {
    auto view = KOZFloatingBannerView::make({0, 0, 300, 80});
    auto image = view->bannerImageView.lock();
    // The assertion guards the front() calls below, which need a recogniser to exist.
    ASSERT_EQ(image->gestureRecognizers().size(), 1u);
    EXPECT_TRUE(image->isUserInteractionEnabled());
    image->gestureRecognizers().front()->fire();  // no handler: nothing

    int taps = 0, closes = 0;
    view->bannerButtonHandler = [&taps] { ++taps; };
    view->closeButtonHandler = [&closes] { ++closes; };
    image->gestureRecognizers().front()->fire();
    // A second tap shows that the recogniser and the handler survive the first one.
    image->gestureRecognizers().front()->fire();
    view->closeButtonAction();
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(closes, 1);
    // Whoever sets the close handler has to hide the view.
    EXPECT_FALSE(view->isHidden());

    // The photo has a large address but no medium one, and the view must not fall back to it.
    auto banner = makeModel<KOZBanner>(JSON::parse(R"({"photos":[{"urls":{"ios_large":"https://img.example/l.jpg"}}]})"));
    ASSERT_TRUE(banner);
    view->updateBanner(*banner);
    EXPECT_FALSE(image->image()) << "no medium picture, no picture";
    EXPECT_EQ(image->gestureRecognizers().size(), 1u) << "a new banner adds no recogniser";
}

TEST(MoreAccommodationView, SuffixAppearsOnceThroughConfigurationButAgainOnABareUpdate) {
    auto view = KOZMoreAccommodationView::make();
    auto button = view->moreButton.lock();
    // With no name set, the title is the suffix alone, leading space included.
    EXPECT_EQ(button->title(UIControlState::normal), " 숙소 더보기");
    int presses = 0;
    view->updateView("오사카", [&presses] { ++presses; });
    // The same call twice: the title is built from the name each time, not from the title shown,
    // and the second handler takes the first one's place.
    view->updateView("오사카", [&presses] { ++presses; });
    EXPECT_EQ(button->title(UIControlState::normal), "오사카 숙소 더보기");
    button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(presses, 1);
    // Without arguments the current title serves as the name, so the suffix is added a second
    // time.
    view->updateView();
    EXPECT_EQ(button->title(UIControlState::normal), "오사카 숙소 더보기 숙소 더보기");
    view->updateView("", nullptr);
    button->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(presses, 1) << "a configuration without a handler clears the earlier one";
}

}  // namespace
