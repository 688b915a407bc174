/*
 * Checks the row models that the profile view model builds, mostly by reading them from the opened
 * screen's table. Tests prepare a traveller with signIn(), call open(), and compare the text made
 * by rows() or by menuLines(), which names the separator lines. Others fetch a row model by its
 * IndexPath, call its action handlers directly, and read the events and the screen shown.
 * updateNewValue() is the rebuild step and works on the account state at the time of the call, so
 * a test that changes the state after open() calls it itself.
 */
#include "traveler/features/account/profile/KOZProfileViewModel.h"

#include "tests/traveler/features/account/profile/ProfileTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/KOZScreen.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_view_model_tests {

namespace {

using namespace profile_test;

// ---- rows per sign-in state --------------------------------------------------------

struct RowsCase {
    const char* name;
    bool signedIn;
    // Has an effect just when signedIn is true. A signed-out case with guide set leaves a guide
    // record behind without a traveller.
    ProfileUser user;
    bool guide;
    const char* rows;
};

ProfileUser userWith(std::int64_t point, std::int64_t coupons, std::int64_t reviews,
                     std::optional<std::string> invite = std::nullopt) {
    ProfileUser user;
    user.point = point;
    user.coupons = coupons;
    user.waitingReviews = reviews;
    user.inviteURL = std::move(invite);
    return user;
}

// Five sections give four " | " marks, so an empty section shows as two marks with nothing but
// spaces between. Points are grouped (1234567 reads 1,234,567원) and coupons are not (1200 reads
// 1200장). One waiting review adds a detail text to the past trips row, zero adds none. An
// invitation link that is present but empty still yields the invite row, while an absent one
// yields none.
const RowsCase kRowsCases[] = {
    {"SignedOut", false, {}, false, "unlogin |  |  | 고객센터, 자주 묻는 질문, 이용 약관 | "},
    {"SignedOutWithAStaleGuide", false, {}, true, "unlogin |  |  | 고객센터, 자주 묻는 질문, 이용 약관 | "},
    {"SignedInPlain", true, userWith(0, 0, 0), false,
     "info, 내 포인트: 0원, 내 쿠폰: 0장 | 지난 여행 · 후기, 취소된 여행 |  | 고객센터, 자주 묻는 질문, 이용 약관 | "},
    {"GroupedPointsAndPlainCoupons", true, userWith(1234567, 1200, 0), false,
     "info, 내 포인트: 1,234,567원, 내 쿠폰: 1200장 | 지난 여행 · 후기, 취소된 여행 |  | 고객센터, 자주 묻는 질문, "
     "이용 약관 | "},
    {"ReviewsWaiting", true, userWith(0, 0, 1), false,
     "info, 내 포인트: 0원, 내 쿠폰: 0장 | 지난 여행 · 후기: 후기쓰기, 취소된 여행 |  | 고객센터, 자주 묻는 질문, "
     "이용 약관 | "},
    {"EmptyInvitationLinkStillInvites", true, userWith(0, 0, 0, ""), false,
     "info, 내 포인트: 0원, 내 쿠폰: 0장 | 지난 여행 · 후기, 취소된 여행 | 친구초대: 2,000 포인트 받기 | 고객센터, 자주 "
     "묻는 질문, 이용 약관 | "},
    {"Guide", true, userWith(0, 0, 0), true,
     "info, 내 포인트: 0원, 내 쿠폰: 0장 | 지난 여행 · 후기, 취소된 여행 |  | 고객센터, 자주 묻는 질문, 이용 약관 | "
     "guide"},
};

class ProfileRowsTest : public ProfileTabTest, public WithCase<RowsCase> {};

CASE_TEST(ProfileRowsTest, TheTabShowsTheRowsOfTheSignInState) {
    // Points group in the device's locale.
    Locale::setCurrent(Locale("ko_KR"));
    // Resetting the locale in a destructor makes it happen however the test body is left, so later
    // tests do not inherit ko_KR.
    struct RestoreLocale {
        ~RestoreLocale() { Locale::setCurrent(std::nullopt); }
    } restore;
    if (GetParam().signedIn) signIn(GetParam().user, GetParam().guide);
    else if (GetParam().guide) setGuideUser(makeModel<KOZGuide>(*JSON::parse(R"({"id": 70})")));
    open();
    EXPECT_EQ(rows(), GetParam().rows);
    screen->viewModel->updateNewValue();
    EXPECT_EQ(rows(), GetParam().rows) << "a second rebuild gives the same rows, none twice";
}

INSTANTIATE_CASES(States, ProfileRowsTest, kRowsCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTabTest, ALogoutLeavesOnlyTheSignedOutRows) {
    // Starts from a table with the review detail, the invitation and the guide row, so whatever
    // outlives the rebuild would show in the comparison.
    signIn(userWith(10, 1, 1, "https://kozuna.com/i/x"), true);
    open();
    resetApplicationStateForTesting();
    screen->viewModel->updateNewValue();
    EXPECT_EQ(rows(), "unlogin |  |  | 고객센터, 자주 묻는 질문, 이용 약관 | ");
}

// Without a table attached the rebuild must leave the data source null. Raw section values run
// from 0 to 4, and the neighbours on either side, -1 and 5, give nullopt.
TEST_F(ProfileTabTest, AViewModelWithoutATableChangesNothing) {
    KOZProfileViewModel alone;
    alone.updateNewValue();
    EXPECT_EQ(alone.tableViewDataSource, nullptr);
    EXPECT_EQ(KOZProfileViewModel::sectionFromRawValue(5), std::nullopt);
    EXPECT_EQ(KOZProfileViewModel::sectionFromRawValue(-1), std::nullopt);
    EXPECT_EQ(KOZProfileViewModel::sectionFromRawValue(4), KOZProfileViewModel::Section::gudieAppInfo);
}

// ---- separators --------------------------------------------------------------------

// "full", "inset" or "-" for the top and bottom line of each menu row.
std::vector<std::string> menuLines(const TableViewDataSource& dataSource) {
    // A separator is one physical pixel high: at a screen scale of 2 that is 0.5 points. A missing
    // view reads "-", while one that is hidden, has no frame or has an unexpected size or position
    // reads "?", so a wrong line is not mistaken for an absent one.
    const CGFloat pixel = 1 / UIWindow::screenScale();
    auto line = [&](const std::shared_ptr<KOZSeparatorView>& separator) -> std::string {
        if (!separator) return "-";
        const auto frame = separator->frame.value_or(CGRect{});
        if (!separator->isShow || frame.size.height != pixel) return "?";
        if (frame.origin.x == 0 && frame.size.width == SCREEN_WIDTH()) return "full";
        if (frame.origin.x == 15 && frame.size.width == SCREEN_WIDTH() - 15) return "inset";
        return "?";
    };
    std::vector<std::string> out;
    for (const auto& section : dataSource.sections())
        for (const auto& item : section->items)
            if (auto menu = std::dynamic_pointer_cast<KOZDefaultTableModel>(item)) {
                EXPECT_EQ(menu->accessoryType, UITableViewCellAccessoryType::disclosureIndicator);
                out.push_back(menu->title.value_or("") + " " + line(menu->topSeparatorView) + "/" +
                              line(menu->bottomSeparatorView));
            }
    return out;
}

// The link is needed for the 친구초대 row. The lines follow from a row's place: the last row of a
// section has a full bottom line, the menu rows before it an inset one, and a menu row that opens
// its section has a full top line. The points row comes after the info row, so it has no top line.
TEST_F(ProfileTabTest, EachMenuRowHasItsOwnLines) {
    signIn(userWith(0, 0, 0, "https://kozuna.com/i/x"));
    open();
    EXPECT_EQ(menuLines(*screen->viewModel->tableViewDataSource),
              (std::vector<std::string>{"내 포인트 -/inset", "내 쿠폰 -/full", "지난 여행 · 후기 full/inset",
                                        "취소된 여행 -/full", "친구초대 full/full", "고객센터 full/inset",
                                        "자주 묻는 질문 -/inset", "이용 약관 -/full"}));
}

// ---- row actions -------------------------------------------------------------------

TEST_F(ProfileTabTest, LoggedOutButtonsPostTheirEventBeforeTheScreenActs) {
    open();
    auto row = std::dynamic_pointer_cast<KOZProfileUnLoginModel>(screen->viewModel->tableViewDataSource->item(IndexPath(0, 0)));
    ASSERT_TRUE(row);
    row->emailLoginActionHandler();
    RunLoop::main().drain();
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"try_login profile_logout email"});
    EXPECT_EQ(shown(), "pushed loginEmail");
    navigation->popToRootViewController(false);
    row->signupActionHandler();
    RunLoop::main().drain();
    EXPECT_EQ(sentEvents().back(), "click_signup profile_logout");
    EXPECT_EQ(shown(), "presented signUp");
}

TEST_F(ProfileTabTest, RowActionsOutlivingTheScreenOnlyPostTheirEvent) {
    open();
    auto row = std::dynamic_pointer_cast<KOZProfileUnLoginModel>(screen->viewModel->tableViewDataSource->item(IndexPath(0, 0)));
    ASSERT_TRUE(row);
    // The local pointer keeps the row model alive while the window, the navigation stack and the
    // screen are let go; the drain then runs queued work that might still hold them. The handler
    // must post its event without needing the screen.
    window.close();
    navigation.reset();
    screen.reset();
    RunLoop::main().drain();
    row->naverLoginActionHandler();
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"try_login profile_logout naver"});
}

TEST_F(ProfileTabTest, TheInfoRowsSettingsButtonPushesTheSettingsOnceRegistered) {
    signIn();
    open();
    auto info = std::dynamic_pointer_cast<KOZProfileInfoModel>(screen->viewModel->tableViewDataSource->item(IndexPath(0, 0)));
    ASSERT_TRUE(info);
    info->settingActionHandler();
    RunLoop::main().drain();
    EXPECT_EQ(shown(), "pushed KOZProfileSettingViewController");
    EXPECT_TRUE(navigation->topViewController()->hidesBottomBarWhenPushed);
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"click_setting profile_login"});
}

TEST_F(ProfileTabTest, TheInfoRowsBadgeOpensThePhoneVerificationQuietly) {
    ProfileUser user;
    user.phoneVerified = false;
    signIn(user);
    open();
    auto info = std::dynamic_pointer_cast<KOZProfileInfoModel>(screen->viewModel->tableViewDataSource->item(IndexPath(0, 0)));
    ASSERT_TRUE(info);
    info->verifiyActionHandler();
    RunLoop::main().drain();
    EXPECT_EQ(shown(), "presented phoneVerification");
    // A tap on the points row leads to the same flow but logs click_point; the badge logs nothing.
    EXPECT_TRUE(sentEvents().empty());
    auto flow = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    auto phone = std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(flow->viewControllers().front());
    EXPECT_EQ(phone->type, KOZVerifyInputPhoneNumberViewController::ViewType::verify);
    phone->completionHandler();
    RunLoop::main().drain();
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "leaving the flow closes it";
}

}  // namespace

}  // namespace koz_profile_view_model_tests
