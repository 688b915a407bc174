#include "traveler/features/offer_detail/KOZNewOfferDetailCourseItemsViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIPasteboard.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/maps/MKMapItem.h"
#include "tests/support/CaseTable.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailItemsViewController.h"
#include "traveler/features/offer_detail/KOZOfferDetailScreens.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseContentTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseImageTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseMapViewTableViewCell.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TouchInjection.h"
#include "tests/traveler/features/offer_detail/CourseTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_detail_course_items_view_controller_tests {

namespace {

using ContentModel = KOZNewOfferDetailCourseContentTableViewModel;

// One word per row ("time", "place", "stop" with "*" on the first-position
// row; "map", "image", "footer"), rows by " ", sections by " / ", an empty
// section as "()".
std::string courseRows(const TableViewDataSource& dataSource) {
    std::string out;
    for (const auto& section : dataSource.sections()) {
        if (!out.empty()) out += " / ";
        if (section->items.empty()) out += "()";
        std::string rows;
        for (const auto& item : section->items) {
            std::string word;
            if (auto content = std::dynamic_pointer_cast<ContentModel>(item)) {
                word = std::holds_alternative<ContentModel::MeetingTime>(content->courseType)       ? "time"
                       : std::holds_alternative<ContentModel::MeetingLocation>(content->courseType) ? "place"
                                                                                                      : "stop";
                if (content->position == ContentModel::Position::first) word += "*";
            } else if (std::dynamic_pointer_cast<KOZNewOfferDetailCourseMapViewTableViewModel>(item)) {
                word = "map";
            } else if (std::dynamic_pointer_cast<KOZNewOfferDetailCourseImageTableViewModel>(item)) {
                word = "image";
            } else if (std::dynamic_pointer_cast<KOZNewOfferDetailCourseFooterTableViewModel>(item)) {
                word = "footer";
            }
            rows += (rows.empty() ? "" : " ") + word;
        }
        out += rows;
    }
    return out;
}

const char* const kPlace =
    R"("location": {"meeting_point": "명동역 6번 출구", "lat": 37.5, "lng": 127.0,
                    "meeting_point_photo": {"urls": {"medium": "http://127.0.0.1:1/place_m.jpg"}}})";
const char* const kStopWithPhoto = R"({"title": "경복궁", "photo": {"urls": {"medium": "http://127.0.0.1:1/a_m.jpg"}}})";
const char* const kStopWithoutPhoto = R"({"title": "광화문"})";

std::string offerJSON(std::initializer_list<std::string> members) {
    std::string out = R"({"type": "tour")";
    for (const auto& member : members) out += ", " + member;
    return out + "}";
}

struct SectionsCase {
    const char* name;
    std::string offer;
    const char* rows;
};

std::shared_ptr<UITableView> courseTable() {
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
    KOZNewOfferDetailCourseItemsViewController::registerPrototypeCells(*table);
    return table;
}

const SectionsCase kSectionsCases[] = {
    {"MeetingTimeOnly", offerJSON({R"("meeting_time": "10시 00분")"}), "time*"},
    {"BlankMeetingTimeGivesNothing", offerJSON({R"("meeting_time": " \n ")"}), ""},
    {"BlankTimeWithExtra", offerJSON({R"("meeting_time": " ", "meeting_time_extra": "매일 오전")"}), "time*"},
    {"PlaceMapPhotoEndWithoutFooter", offerJSON({kPlace}), "place* map image"},
    {"PlaceThenCourseWithPhoto", offerJSON({kPlace, std::string(R"("courses": [)") + kStopWithPhoto + "]"}),
     "place* map image footer / stop image"},
    {"OneZeroCoordinateGivesNoMap", offerJSON({R"("location": {"meeting_point": "명동", "lat": 0, "lng": 127.0})"}),
     "place*"},
    {"EmptyLocationLeavesAnEmptySection", offerJSON({R"("location": {"lat": 0, "lng": 0})"}), "()"},
    {"OnlyTheFirstCourseHasAPhoto",
     offerJSON({std::string(R"("courses": [)") + kStopWithPhoto + ", " + kStopWithoutPhoto + "]"}),
     "stop* image footer / stop"},
    {"FirstStopIsFirstAfterAMapOnlyPlace",
     offerJSON({R"("location": {"lat": 37.5, "lng": 127.0})", std::string(R"("courses": [)") + kStopWithoutPhoto + "]"}),
     "map footer / stop*"},
    {"EmptyMediumStillGivesAnImage",
     offerJSON({R"("courses": [{"title": "A", "photo": {"urls": {"medium": ""}}}])"}), "stop* image"},
    {"NoMediumGivesNoImage",
     offerJSON({R"("courses": [{"title": "A", "photo": {"urls": {"large": "http://127.0.0.1:1/a_l.jpg"}}}])"}), "stop*"},
    {"Everything",
     offerJSON({R"("meeting_time": "10시 00분")", kPlace,
                std::string(R"("courses": [)") + kStopWithPhoto + ", " + kStopWithPhoto + "]"}),
     "time* / place map image footer / stop image footer / stop image"},
    {"NothingAtAll", offerJSON({R"("courses": "none")"}), ""},
};

class CourseSectionsTest : public CaseTest<SectionsCase> {};

CASE_TEST(CourseSectionsTest, RowsFollowTheOffersCourse) {
    auto table = courseTable();
    KOZNewOfferDetailCourseItemsViewModel viewModel(courseOffer(GetParam().offer), table);
    EXPECT_EQ(courseRows(*viewModel.tableViewDataSource), GetParam().rows);
    for (const auto& section : viewModel.tableViewDataSource->sections()) EXPECT_EQ(section->sortOrder, 0);
}

INSTANTIATE_CASES(Offers, CourseSectionsTest, kSectionsCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(CourseSectionsRowsTest, RowsCarryTheOffersValuesAsRead) {
    auto table = courseTable();
    auto offer = courseOffer(offerJSON({R"("meeting_time": " ", "meeting_time_extra": " 매일 오전 ")", kPlace}));
    KOZNewOfferDetailCourseItemsViewModel viewModel(offer, table);
    EXPECT_EQ(table->estimatedRowHeight, 600);
    EXPECT_EQ(table->rowHeight, UITableViewAutomaticDimension);
    EXPECT_EQ(table->contentInset(), (UIEdgeInsets{8, 0, 50, 0}));
    EXPECT_EQ(table->delegate(), viewModel.tableViewDelegate);
    EXPECT_EQ(viewModel.tableViewDelegate->tableView, table);

    auto time = std::dynamic_pointer_cast<ContentModel>(viewModel.tableViewDataSource->item(IndexPath(0, 0)));
    ASSERT_TRUE(time);
    const auto& given = std::get<ContentModel::MeetingTime>(time->courseType);
    EXPECT_EQ(given.text, " ") << "untrimmed";
    EXPECT_EQ(given.extra, " 매일 오전 ");
    auto image = std::dynamic_pointer_cast<KOZNewOfferDetailCourseImageTableViewModel>(
        viewModel.tableViewDataSource->item(IndexPath(2, 1)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->imageUrl, "http://127.0.0.1:1/place_m.jpg");
}

// The course page on screen, in the real item-page container when asked.
class CoursePageTest : public ScreenTest {
protected:
    CoursePageTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        MKMapItem::resetForTesting();
        UIPasteboard::general().resetForTesting();
    }
    void TearDown() override {
        resetFeatureScreensForTesting();
        RunLoop::main().advance(10);
        ScreenTest::TearDown();
        MKMapItem::resetForTesting();
    }
    void show(const std::shared_ptr<UIViewController>& screen) {
        navigation = window.pushOver(std::make_shared<UIViewController>(), screen);
        RunLoop::main().drain();
    }
    std::shared_ptr<KOZNewOfferDetailCourseItemsViewController> page(const std::string& offer) {
        auto screen = std::make_shared<KOZNewOfferDetailCourseItemsViewController>();
        screen->setOffer(courseOffer(offer));
        return screen;
    }

    std::shared_ptr<UINavigationController> navigation;
};

TEST_F(CoursePageTest, TheContainersFirstPageIsTheCoursePageAndItsMapOpensTheMapScreen) {
    std::vector<CLLocationCoordinate2D> opened;
    KOZOfferDetailScreens::shared().makeMeetingPlaceMap = [&opened](CLLocationCoordinate2D coordinate) {
        opened.push_back(coordinate);
        return std::make_shared<UIViewController>();
    };
    auto container = std::make_shared<KOZNewOfferDetailItemsViewController>();
    container->shouldShowIndex = 0;
    container->setOffer(courseOffer(offerJSON({R"("title": "명동 투어")", R"("meeting_time": "10시 00분")", kPlace})));
    show(container);

    auto course = std::dynamic_pointer_cast<KOZNewOfferDetailCourseItemsViewController>(container->pageViewController(0));
    ASSERT_TRUE(course);
    EXPECT_EQ(course->offer(), container->offer());
    ASSERT_TRUE(course->viewModel());
    EXPECT_EQ(courseRows(*course->viewModel()->tableViewDataSource), "time* / place map image");
    auto table = course->tableView.lock();
    ASSERT_TRUE(table);
    auto cellAt = [&](int row, int section) { return table->dataSource()->cellForRowAt(*table, IndexPath(row, section)); };
    auto mapCell = std::dynamic_pointer_cast<KOZNewOfferDetailCourseMapViewTableViewCell>(cellAt(1, 1));
    ASSERT_TRUE(mapCell) << "the page's table makes each row's own cell";
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZNewOfferDetailCourseContentTableViewCell>(cellAt(0, 0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZNewOfferDetailCourseImageTableViewCell>(cellAt(2, 1)));

    TouchInjector::tap(mapCell->mapView(), {10, 10});
    auto sheet = std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->tapAction("구글 맵으로 보기"));
    RunLoop::main().drain();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), (CLLocationCoordinate2D{37.5, 127.0}));
    EXPECT_EQ(navigation->viewControllers().size(), 3u) << "pushed over the container";
    EXPECT_NE(navigation->topViewController(), container);
}

TEST_F(CoursePageTest, AppleMapsOpensAroundTheMeetingPointWithANamedPin) {
    auto screen = page(offerJSON({kPlace}));
    show(screen);
    auto location = courseLocation(R"({"lat": 37.5, "lng": 127.0})");
    screen->viewModel()->executeAppleMapApplication(location);
    const auto& openings = MKMapItem::openingsForTesting();
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].name, "만나는 장소");
    EXPECT_EQ(openings[0].coordinate, (CLLocationCoordinate2D{37.5, 127.0}));
    const auto region = MKCoordinateRegionMakeWithDistance({37.5, 127.0}, 250, 250);
    EXPECT_EQ(openings[0].options.mapCenter, region.center);
    EXPECT_EQ(openings[0].options.mapSpan, region.span);
}

TEST_F(CoursePageTest, CopyingSetsThePasteboardAndToastsEvenWithoutAnAddress) {
    auto screen = page(offerJSON({kPlace}));
    show(screen);
    struct Copy {
        std::optional<std::string> text;
    };
    for (const auto& copy : {Copy{"명동역 6번 출구"}, Copy{std::nullopt}}) {
        const int before = UIPasteboard::general().changeCount();
        screen->viewModel()->clipboardActionHandler(copy.text);
        EXPECT_EQ(UIPasteboard::general().changeCount(), before + 1);
        EXPECT_EQ(UIPasteboard::general().string(), copy.text);
        auto toast = ToastCenter::default_().currentToast();
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->text(), "만나는 장소가 클립보드에 복사되었습니다.");
        ToastCenter::default_().cancelAll();
        RunLoop::main().advance(10);
    }
}

TEST_F(CoursePageTest, TheMapScreenNeedsANavigationAndAMaker) {
    int made = 0;
    auto screen = page(offerJSON({kPlace}));
    auto location = courseLocation(R"({"lat": 37.5, "lng": 127.0})");
    screen->loadViewIfNeeded();
    screen->viewModel()->pushGoogleMapViewController(location);
    EXPECT_EQ(made, 0) << "no maker installed";

    KOZOfferDetailScreens::shared().makeMeetingPlaceMap = [&made](CLLocationCoordinate2D) {
        ++made;
        return std::make_shared<UIViewController>();
    };
    screen->viewModel()->pushGoogleMapViewController(location);
    EXPECT_EQ(made, 0) << "no navigation to push on";
    show(screen);
    screen->viewModel()->pushGoogleMapViewController(location);
    EXPECT_EQ(made, 1);
    EXPECT_NE(navigation->topViewController(), screen);
}

TEST_F(CoursePageTest, WithoutAnOfferTheTableStaysEmpty) {
    auto screen = std::make_shared<KOZNewOfferDetailCourseItemsViewController>();
    show(screen);
    ASSERT_TRUE(screen->viewModel());
    EXPECT_TRUE(screen->viewModel()->tableViewDataSource->sections().empty());
    screen->setOffer(courseOffer(offerJSON({kPlace})));
    EXPECT_TRUE(screen->viewModel()->tableViewDataSource->sections().empty()) << "a later offer changes nothing";
}

}  // namespace

}  // namespace koz_new_offer_detail_course_items_view_controller_tests
