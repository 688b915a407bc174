/*
 * Tests the three kinds of row in an offer's course: text rows on a timeline, a map of the meeting
 * place and a photo. Models are built from small JSON pieces and handed to cells made without a
 * table, and the checks then read the cell's views. Much of the attention goes to reuse, where a
 * second configure must leave nothing of the first row behind. The map tests also tap through the
 * action sheet and record which handler was called with what. Location and image loading are
 * shared by the whole process, so the fixtures reset them around each test.
 */
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseContentTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseImageTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseMapViewTableViewCell.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/FakeImageFetch.h"
#include "tests/support/TouchInjection.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/features/offer_detail/CourseTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ContentModel = KOZNewOfferDetailCourseContentTableViewModel;
using MapModel = KOZNewOfferDetailCourseMapViewTableViewModel;

template <class Cell>
std::shared_ptr<Cell> courseCell() {
    // Stands in for the table's own cell creation: the views are built first, because awakeFromNib
    // works on outlets that must exist by then.
    auto cell = std::make_shared<Cell>();
    cell->buildInterface();
    cell->awakeFromNib();
    return cell;
}

// Makes an absent text visible, so that no value ("<nil>") and an empty string remain different in
// comparisons.
std::string shown(const std::optional<std::string>& text) { return text ? *text : "<nil>"; }

// --- content row: what each kind shows

struct ContentCase {
    const char* name;
    // A function and not a value, so the JSON behind a case is read when its test runs and not
    // while the static array is being set up.
    std::function<ContentModel::CourseType()> type;
    const char* title;
    const char* content;
    const char* image;
};

// An extra text replaces the time unless it is empty: "  " still counts and is shown as it is,
// while "" falls back to the time. From the time only "00분" is removed and the blank before it
// stays, so "09시 00분" becomes "09시 " and "09시 30분" is left alone. Course stops have title and
// description trimmed, and a title of blanks becomes none; a meeting point is not trimmed.
const ContentCase kContentCases[] = {
    {"ExtraWinsOverTheTime", [] { return ContentModel::MeetingTime{"09시 00분", "매일 오전"}; }, "만나는 시간",
     "매일 오전", "CourseType_time"},
    {"BlankExtraIsShownUntrimmed", [] { return ContentModel::MeetingTime{"09시 00분", "  "}; }, "만나는 시간", "  ",
     "CourseType_time"},
    {"WholeHourDropsItsMinutes", [] { return ContentModel::MeetingTime{"09시 00분", ""}; }, "만나는 시간", "09시 ",
     "CourseType_time"},
    {"OtherMinutesStay", [] { return ContentModel::MeetingTime{"09시 30분", std::nullopt}; }, "만나는 시간",
     "09시 30분", "CourseType_time"},
    {"EveryWholeHourLosesIt", [] { return ContentModel::MeetingTime{"09시 00분, 13시 00분", std::nullopt}; },
     "만나는 시간", "09시 , 13시 ", "CourseType_time"},
    {"NoTimeAtAll", [] { return ContentModel::MeetingTime{}; }, "만나는 시간", "<nil>", "CourseType_time"},
    {"MeetingPointAsGiven",
     [] { return ContentModel::MeetingLocation{courseLocation(R"({"meeting_point": " 명동역 6번 출구 "})")}; },
     "만나는 장소", " 명동역 6번 출구 ", "CourseType_place"},
    {"NoMeetingPoint", [] { return ContentModel::MeetingLocation{courseLocation("{}")}; }, "만나는 장소", "<nil>",
     "CourseType_place"},
    {"CourseTrimmed",
     [] { return ContentModel::Course{courseStop(R"({"title": " 경복궁 \n", "description": "\n\n궁궐 산책\n"})")}; },
     "경복궁", "궁궐 산책", "CourseType_place"},
    {"BlankCourseTitleIsNone",
     [] { return ContentModel::Course{courseStop(R"({"title": " \t ", "description": null})")}; }, "<nil>", "<nil>",
     "CourseType_place"},
};

class CourseContentValuesTest : public CaseTest<ContentCase> {};

CASE_TEST(CourseContentValuesTest, TitleContentAndIconFollowTheKind) {
    const auto& row = GetParam();
    // The position has no part in title, content or icon, so one fixed value serves for all cases.
    ContentModel model(row.type(), ContentModel::Position::middle);
    EXPECT_EQ(shown(model.title()), row.title);
    EXPECT_EQ(shown(model.content()), row.content);
    EXPECT_EQ(model.image(), row.image);
    EXPECT_EQ(model.reuseIdentifier, "KOZNewOfferDetailCourseContentTableViewCell");
    EXPECT_FALSE(model.selected);
}

INSTANTIATE_CASES(Kinds, CourseContentValuesTest, kContentCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(CourseContentPositionTest, OnlyTheFirstBecomesMiddle) {
    auto position = KOZNewOfferDetailCourseContentPosition::first;
    // Changes the position in place. Calling it once per row gives first, middle, middle, so only
    // the top row lacks the line above it.
    position.next();
    EXPECT_EQ(position, KOZNewOfferDetailCourseContentPosition::middle);
    position.next();
    EXPECT_EQ(position, KOZNewOfferDetailCourseContentPosition::middle);
}

// The two icons, registered as the application's assets would be.
class CourseContentCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without registered assets the icon lookup would have no image whose name could be
        // compared.
        UIImage::registerAsset("CourseType_time", {24, 24});
        UIImage::registerAsset("CourseType_place", {24, 24});
    }
    // Assets are registered for the whole process, so they are removed for the tests that follow.
    void TearDown() override { UIImage::removeAllAssets(); }
};

TEST_F(CourseContentCellTest, AReusedCellShowsOnlyItsNewRow) {
    auto cell = courseCell<KOZNewOfferDetailCourseContentTableViewCell>();
    auto first = std::make_shared<ContentModel>(
        ContentModel::Course{courseStop(R"({"title": "경복궁", "description": "궁궐 산책"})")}, ContentModel::Position::first);
    cell->configure(first);
    EXPECT_TRUE(cell->topLineView.lock()->isHidden()) << "the timeline starts without a line above";
    EXPECT_EQ(cell->titleLabel.lock()->text(), "경복궁");
    const auto styled = cell->contentLabel.lock()->attributedText();
    ASSERT_TRUE(styled);
    EXPECT_EQ(styled->string(), "궁궐 산책");
    EXPECT_EQ(cell->iconImageView.lock()->image()->name(), "CourseType_place");
    // Kept for comparison with the third configuration, after a row without text has come in
    // between.
    const auto look = styled->attributes(0);

    // The title is a blank and the description is missing, so both labels have to be emptied.
    auto blank = std::make_shared<ContentModel>(ContentModel::Course{courseStop(R"({"title": " "})")},
                                                ContentModel::Position::middle);
    cell->configure(blank);
    EXPECT_FALSE(cell->topLineView.lock()->isHidden());
    EXPECT_EQ(cell->titleLabel.lock()->text(), std::nullopt);
    const auto cleared = cell->contentLabel.lock()->attributedText();
    // Either no attributed text or an empty one will do; what matters is that "궁궐 산책" is gone.
    EXPECT_TRUE(!cleared || cleared->string().empty()) << "the previous row's text does not stay";
    EXPECT_EQ(cell->model, blank);

    cell->configure(std::make_shared<ContentModel>(ContentModel::MeetingTime{"10시 00분", std::nullopt},
                                                   ContentModel::Position::middle));
    const auto again = cell->contentLabel.lock()->attributedText();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->string(), "10시 ");
    // If the cell took its style from the label's current text, the empty row would have wiped it
    // out, and this row would come up unstyled.
    EXPECT_EQ(again->attributes(0), look) << "the style survives a row without text";
    EXPECT_EQ(cell->iconImageView.lock()->image()->name(), "CourseType_time");
}

// --- map row

const char* const kMyeongdong = R"({"lat": 37.5, "lng": 127.0, "meeting_point": "명동역 6번 출구"})";
// Has no meeting_point, which the copy test relies on, and lies far enough from the other place
// for a stale region or pin to show.
const char* const kBusan = R"({"lat": 35.1, "lng": 129.0})";

// Handlers that write what they got into one trace.
struct MapTrace {
    // One list for all three handlers, so the order of calls and any extra call are visible.
    std::vector<std::string> calls;
    std::shared_ptr<MapModel> model(const std::string& location) {
        // The handlers capture this trace by pointer, so it must outlive the models and the cells
        // that hold them; as a fixture member it does.
        return std::make_shared<MapModel>(
            MapModel::CellType::mapView(courseLocation(location)),
            [this](const auto& place) { calls.push_back("google " + std::to_string(place->lat())); },
            [this](const auto& place) { calls.push_back("apple " + std::to_string(place->lat())); },
            [this](const auto& text) { calls.push_back("copy " + shown(text)); });
    }
};

class CourseMapRowTest : public ScreenTest {
protected:
    CourseMapRowTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // Position and permission are shared by the process. They are cleared before and after, so
        // a position set by one test does not add a user dot to another's map.
        CLLocationDevice::resetForTesting();
        // The action sheet needs a controller on screen to be presented from, and sheet() looks
        // for it on this one.
        window.show(std::make_shared<UIViewController>());
    }
    void TearDown() override {
        ScreenTest::TearDown();
        CLLocationDevice::resetForTesting();
    }
    std::shared_ptr<UIAlertController> sheet() const {
        // Null when nothing is presented or when it is not an alert, so it also serves to check
        // that no sheet has opened.
        return std::dynamic_pointer_cast<UIAlertController>(window.root()->presentedViewController());
    }
    std::vector<std::string> sheetActions() const {
        std::vector<std::string> titles;
        // The cancel style is added to the title, so one comparison covers order, titles and
        // style. The sheet has to be open, because sheet() is dereferenced without a check.
        for (const auto& action : sheet()->actions())
            titles.push_back(shown(action->title()) + (action->style() == UIAlertActionStyle::cancel ? " (cancel)" : ""));
        return titles;
    }
    void tapMap(KOZNewOfferDetailCourseMapViewTableViewCell& cell) {
        // A cell configured twice must still have one recognizer, or a single tap would be handled
        // twice. A failure here leaves only this helper, and the test itself goes on.
        ASSERT_EQ(cell.mapView()->gestureRecognizers().size(), 1u);
        TouchInjector::tap(cell.mapView(), {10, 10});
    }

    MapTrace trace;
};

TEST_F(CourseMapRowTest, TheFirstConfigurationBuildsOneCentredFixedMapWithOnePin) {
    auto cell = courseCell<KOZNewOfferDetailCourseMapViewTableViewCell>();
    EXPECT_EQ(cell->state(), KOZNewOfferDetailCourseMapViewTableViewCell::State::notLoaded);
    cell->configure(trace.model(kMyeongdong));
    EXPECT_EQ(cell->state(), KOZNewOfferDetailCourseMapViewTableViewCell::State::loaded);
    auto map = cell->mapView();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->superview(), cell->contentsView.lock());
    // The region is centred on the place and spans 500 metres each way.
    EXPECT_EQ(map->region(), MKCoordinateRegionMakeWithDistance({37.5, 127.0}, 500, 500));
    EXPECT_TRUE(map->lastRegionChangeWasAnimated());
    EXPECT_TRUE(map->showsUserLocation());
    EXPECT_FALSE(map->isScrollEnabled);
    EXPECT_TRUE(map->showsCompass);
    EXPECT_TRUE(map->showsScale);
    ASSERT_EQ(map->annotations().size(), 1u) << "no position, no user dot";
    auto pin = std::dynamic_pointer_cast<Artwork>(map->annotations().front());
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->title(), "코주나");
    EXPECT_EQ(pin->subtitle(), "만나는 장소");
    EXPECT_EQ(pin->discipline(), "코주나 제공");
    EXPECT_EQ(pin->coordinate(), (CLLocationCoordinate2D{37.5, 127.0}));
    // Asking the map for the view runs the path by which the cell supplies its pin view.
    auto view = std::dynamic_pointer_cast<MKPinAnnotationView>(map->viewFor(pin));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->reuseIdentifier(), "pin");
    EXPECT_TRUE(view->canShowCallout);
    EXPECT_EQ(view->calloutOffset, (CGPoint{-5, 5}));
    auto accessory = std::dynamic_pointer_cast<UIButton>(view->rightCalloutAccessoryView);
    ASSERT_TRUE(accessory);
    EXPECT_EQ(accessory->buttonType(), UIButton::ButtonType::detailDisclosure);
}

TEST_F(CourseMapRowTest, TheUsersPositionGetsTheMapsOwnView) {
    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    // A position close to the meeting place, with permission given, makes the map add the user as
    // a second annotation.
    CLLocationDevice::setPosition(CLLocationCoordinate2D{37.51, 127.01});
    auto cell = courseCell<KOZNewOfferDetailCourseMapViewTableViewCell>();
    cell->configure(trace.model(kMyeongdong));
    auto map = cell->mapView();
    ASSERT_EQ(map->annotations().size(), 2u);
    auto user = map->userLocation();
    ASSERT_TRUE(user);
    auto userView = map->viewFor(user);
    ASSERT_TRUE(userView);
    // The cell has to decline the user's annotation; otherwise the user's position would be drawn
    // as another meeting place pin.
    EXPECT_FALSE(std::dynamic_pointer_cast<MKPinAnnotationView>(userView));
}

TEST_F(CourseMapRowTest, AReusedCellKeepsItsMapButShowsItsOwnPlaceWithTheSamePinView) {
    auto cell = courseCell<KOZNewOfferDetailCourseMapViewTableViewCell>();
    cell->configure(trace.model(kMyeongdong));
    auto map = cell->mapView();
    // Fetched before the second configure, so that a pin view exists which can be reused.
    auto pinView = map->viewFor(cell->artwork());
    auto second = trace.model(kBusan);
    cell->configure(second);
    EXPECT_EQ(cell->mapView(), map) << "one map per cell";
    // A second map laid over the first would leave mapView() looking right, so the subviews are
    // counted as well.
    EXPECT_EQ(cell->contentsView.lock()->subviews().size(), 1u);
    EXPECT_EQ(map->region(), MKCoordinateRegionMakeWithDistance({35.1, 129.0}, 500, 500));
    ASSERT_EQ(map->annotations().size(), 1u);
    EXPECT_EQ(map->annotations().front()->coordinate(), (CLLocationCoordinate2D{35.1, 129.0}));
    auto reused = std::dynamic_pointer_cast<MKPinAnnotationView>(map->viewFor(map->annotations().front()));
    EXPECT_EQ(reused, pinView) << "the pin view is reused";
    // A reused view still belongs to the old pin until it is given the new annotation.
    EXPECT_EQ(reused->annotation(), map->annotations().front());
    EXPECT_TRUE(reused->canShowCallout);
    EXPECT_EQ(cell->model, second);

    tapMap(*cell);
    ASSERT_TRUE(sheet());
    ASSERT_TRUE(sheet()->tapAction("애플 맵으로 보기"));
    // std::to_string writes six decimals, so the entry reads "apple 35.100000". The tap handler
    // must read the model when tapped and not keep the one from the first configure.
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"apple " + std::to_string(35.1)})) << "the newer model's place";
}

TEST_F(CourseMapRowTest, TheSheetOffersBothMapsAndTheCopyEachCallingItsHandlerOnce) {
    auto cell = courseCell<KOZNewOfferDetailCourseMapViewTableViewCell>();
    cell->configure(trace.model(kMyeongdong));
    // Four rounds, each with a new sheet. Cancel is among them and must add nothing, which is why
    // only three calls are expected at the end.
    for (const char* title : {"애플 맵으로 보기", "구글 맵으로 보기", "주소 복사", "취소"}) {
        tapMap(*cell);
        ASSERT_TRUE(sheet());
        EXPECT_EQ(sheet()->preferredStyle(), UIAlertControllerStyle::actionSheet);
        EXPECT_EQ(sheet()->title(), std::nullopt);
        EXPECT_EQ(sheet()->message(), std::nullopt);
        EXPECT_EQ(sheetActions(), (std::vector<std::string>{"취소 (cancel)", "애플 맵으로 보기", "구글 맵으로 보기", "주소 복사"}));
        ASSERT_TRUE(sheet()->tapAction(title));
        // Lets work queued by the tap finish before the next round opens another sheet.
        RunLoop::main().drain();
    }
    const auto lat = std::to_string(37.5);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"apple " + lat, "google " + lat, "copy 명동역 6번 출구"}));
}

TEST_F(CourseMapRowTest, MissingPiecesMakeNothingHappen) {
    auto cell = courseCell<KOZNewOfferDetailCourseMapViewTableViewCell>();
    // Called directly, as the cell has not been configured and so has neither a model nor a place
    // to show.
    cell->tapped(nullptr);
    EXPECT_FALSE(sheet()) << "no model, no sheet";

    cell->configure(trace.model(kBusan));
    tapMap(*cell);
    ASSERT_TRUE(sheet()->tapAction("주소 복사"));
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"copy <nil>"})) << "no meeting point reaches the handler as none";
    RunLoop::main().drain();

    // This model comes without handlers. The sheet still lists all its actions, and choosing one
    // must simply do nothing.
    cell->configure(std::make_shared<MapModel>(MapModel::CellType::mapView(courseLocation(kMyeongdong))));
    for (const char* title : {"애플 맵으로 보기", "구글 맵으로 보기", "주소 복사"}) {
        tapMap(*cell);
        ASSERT_TRUE(sheet());
        EXPECT_EQ(sheet()->actions().size(), 4u) << "every action is offered";
        EXPECT_TRUE(sheet()->tapAction(title));
        RunLoop::main().drain();
    }
    // Still the one copy from the earlier model: the new row neither calls anything nor falls back
    // to the old handlers.
    EXPECT_EQ(trace.calls.size(), 1u);
}

// --- image row

class CourseImageRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A photo left in the shared memory cache could be served without a fetch, and the
        // recorded addresses would then be incomplete.
        ImageLoader::shared().cache().clearMemory();
        ImageLoader::shared().setFetch(fetch.fetch());
    }
    void TearDown() override {
        // Queued loads are finished while the fake fetch is still installed. It is removed next,
        // because the shared loader outlives this fixture and its fetch member.
        RunLoop::main().drain();
        ImageLoader::shared().setFetch(nullptr);
        ImageLoader::shared().cache().clearMemory();
    }
    ScopedTempHome home;
    FakeImageFetch fetch;
};

TEST_F(CourseImageRowTest, EachConfigurationLoadsItsOwnPhotoAndAnEmptyAddressLeavesNone) {
    auto cell = courseCell<KOZNewOfferDetailCourseImageTableViewCell>();
    auto first = std::make_shared<KOZNewOfferDetailCourseImageTableViewModel>("http://127.0.0.1:1/course_m.jpg");
    EXPECT_EQ(first->reuseIdentifier, "KOZNewOfferDetailCourseImageTableViewCell");
    cell->configure(first);
    // Follows at once, before the first photo could be delivered, as when a cell is reused during
    // fast scrolling. Both addresses are still requested, in order.
    cell->configure(std::make_shared<KOZNewOfferDetailCourseImageTableViewModel>("http://127.0.0.1:1/second_m.jpg"));
    RunLoop::main().drain();
    EXPECT_EQ(fetch.urls(), (std::vector<std::string>{"http://127.0.0.1:1/course_m.jpg",
                                                      "http://127.0.0.1:1/second_m.jpg"}));
    EXPECT_EQ(cell->model->imageUrl, "http://127.0.0.1:1/second_m.jpg");

    auto image = cell->courseImageView.lock();
    // Puts a photo in place by hand, so the check for none below does not depend on whether a load
    // succeeded.
    image->setImage(std::make_shared<UIImage>("earlier", CGSize{10, 10}));
    cell->configure(std::make_shared<KOZNewOfferDetailCourseImageTableViewModel>(""));
    RunLoop::main().drain();
    // Still the two earlier requests: an empty address is not sent to the loader's fetch.
    EXPECT_EQ(fetch.count(), 2u);
    EXPECT_EQ(image->image(), nullptr) << "the reused cell drops the earlier photo";
    // With no photo the grey background is what remains visible.
    EXPECT_EQ(image->backgroundColor(), ColorName::gray100.color());
}

}  // namespace
