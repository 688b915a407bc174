#include "traveler/features/trips/detail/extra_required/KOZReservationExtraRequiredInfoViewController.h"

#include "tests/support/ApplicationState.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SceneRegistrations.h"
#include "tests/support/ScreenViews.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/features/trips/TripsTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/trips/detail/KOZWaitInvoiceAndExtraInfoScenes.h"
#include "traveler/features/trips/detail/extra_required/KOZReservationExtraInfosTableViewCell.h"
#include "traveler/models/trips/KOZReservationExtraRequired.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZCommonSeparatorForBlockTableViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Records = std::vector<std::shared_ptr<KOZReservationExtraInfoProtocol>>;

// The records of a reservation whose "extra_reservation_infos" is `infos`.
Records recordsOf(const std::string& infos) {
    auto reservation =
        trips_test::reservationModel(trips_test::reservation(501, "tour", "confirm", ", \"extra_reservation_infos\": " + infos));
    return reservation && reservation->extraInfos() ? *reservation->extraInfos() : Records{};
}

const std::string kThreeRecords = R"([
  {"subject": "영문 이름", "content": "HONG GILDONG"},
  {},
  {"subject": "항공편", "content": "KE 123\n09:40 도착"},
  {"subject": "요청 사항"}])";

std::string texts(const KOZReservationExtraInfosTableViewCell& cell) {
    return cell.titleLabel.lock()->text().value_or("") + " | " + cell.contentLabel.lock()->text().value_or("");
}

// A screen of the "Reservation" storyboard at the root of a key window's
// navigation stack, from which the extra information is opened by its segue.
class ExtraInfoScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        registerCellNib<KOZCommonSeparatorForBlockTableViewCell>();
        registerWaitInvoiceAndExtraInfoScenes();
        opener = std::make_shared<KOZViewController>();
        opener->setStoryboardName(std::string(Storyboard::reservation.filename()));
        navigation = window.showInNavigation(opener);
    }
    void TearDown() override {
        navigation.reset();
        ScreenTest::TearDown();
    }

    // Opens the screen by its segue, as the detail does.
    std::shared_ptr<KOZReservationExtraRequiredInfoViewController> open() {
        opener->performSegue("KOZReservationExtraRequiredInfoViewController");
        auto screen = std::dynamic_pointer_cast<KOZReservationExtraRequiredInfoViewController>(
            navigation->topViewController());
        RunLoop::main().drain();
        return screen;
    }

    // Each row as "title | content".
    static std::vector<std::string> rows(const KOZReservationExtraRequiredInfoViewController& screen) {
        std::vector<std::string> out;
        auto table = screen.tableView.lock();
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRows(section); ++row) {
                auto cell = std::dynamic_pointer_cast<KOZReservationExtraInfosTableViewCell>(
                    table->cellForRow(IndexPath(row, section)));
                out.push_back(cell ? texts(*cell) : "(other row)");
            }
        return out;
    }

    std::shared_ptr<KOZViewController> opener;
    std::shared_ptr<UINavigationController> navigation;

private:
    ForgetScenesOnExit forgetScenes_;
};

TEST_F(ExtraInfoScreenTest, ListsEachRecordInArrayOrderWithItsSubjectAndContent) {
    auto records = recordsOf(kThreeRecords);
    ASSERT_EQ(records.size(), 3u) << "the empty element makes no record";
    auto screen = std::make_shared<KOZReservationExtraRequiredInfoViewController>();
    screen->reservationExtraInfos = records;
    navigation->pushViewController(screen, false);
    RunLoop::main().drain();

    EXPECT_EQ(rows(*screen), (std::vector<std::string>{"영문 이름 | HONG GILDONG", "항공편 | KE 123\n09:40 도착",
                                                      "요청 사항 | "}));
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>("구매자 정보"));
    auto table = screen->tableView.lock();
    EXPECT_EQ(table->rowHeight, UITableViewAutomaticDimension);
    EXPECT_EQ(table->estimatedRowHeight, 45);
    EXPECT_EQ(table->contentInset(), (UIEdgeInsets{0, 0, 50, 0}));
    ASSERT_TRUE(screen->viewModel);
    EXPECT_EQ(screen->viewModel->dataSource->sections().size(), 1u);
}

TEST_F(ExtraInfoScreenTest, TheStoryboardSegueOpensItInTheOpenersStackAndWithoutRecordsTheTableIsEmpty) {
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZReservationExtraRequiredInfoViewController>(
        UIStoryboard(std::string(Storyboard::reservation.filename()))
            .instantiateViewController("KOZReservationExtraRequiredInfoViewController")));
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "pushed, not presented";
    EXPECT_TRUE(rows(*screen).empty());
}

TEST_F(ExtraInfoScreenTest, EveryAppearancePostsBuyerInfoAndMakesItTheCurrentScreen) {
    auto screen = std::make_shared<KOZReservationExtraRequiredInfoViewController>();
    screen->reservationExtraInfos = recordsOf(kThreeRecords);
    navigation->pushViewController(screen, false);
    EXPECT_EQ(sentScreenViews(), std::vector<std::string>{"buyer_info"});
    EXPECT_EQ(lastScreenName(), "buyer_info");

    auto above = std::make_shared<KOZViewController>();
    navigation->pushViewController(above, false);
    ext::setCurrentScreenName(*above, "elsewhere");
    navigation->popViewController(false);
    EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{"buyer_info", "buyer_info"}));
    EXPECT_EQ(lastScreenName(), "buyer_info");
}

TEST(ExtraInfoRow, AReusedRowShowsOnlyItsNewRecordAndNoModelLeavesItAsItIs) {
    const ForgetScenesOnExit forgetScenes;
    registerWaitInvoiceAndExtraInfoScenes();
    auto records = recordsOf(kThreeRecords);
    ASSERT_EQ(records.size(), 3u);
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
    ext::register_<KOZReservationExtraInfosTableViewCell>(*table);
    auto model = KOZReservationExtraRequiredInfoViewControllerModel(table, {records[1], records[2]});
    EXPECT_EQ(model.dataSource->item(IndexPath(0, 0))->reuseIdentifier, "KOZReservationExtraInfosTableViewCell");
    EXPECT_FALSE(model.dataSource->item(IndexPath(0, 0))->selected);

    auto cell = std::dynamic_pointer_cast<KOZReservationExtraInfosTableViewCell>(
        model.dataSource->item(IndexPath(0, 0))->cellForTableView(*table, IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    cell->configureWithModel(KOZReservationExtraInfosTableViewCellModel(records[2]));
    EXPECT_EQ(texts(*cell), "요청 사항 | ");
    cell->setModel(std::nullopt);
    EXPECT_EQ(texts(*cell), "요청 사항 | ");
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
}

}  // namespace
