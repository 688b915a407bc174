/*
 * Compares the settings table with the account record it is built from, then follows the Facebook
 * and Naver switches from the flip through the provider's log-in, the server's answer and the
 * toast to the reload that sets the switch from the record. The linking tests run on a manual
 * clock, so nothing delayed happens until a test moves it: answers have to be in first, then the
 * clock goes forward. Facebook's log-in answer is prepared before the flip, while Naver's is given
 * after it. One table of link and unlink cases serves both the refused and the lost changes.
 */
#include "tests/traveler/features/account/settings/SettingsTestSupport.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/app/KOZSettledWritesTeller.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/extensions/ui/UIColorExtensions.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_setting_view_model_tests {

namespace {

using namespace settings_test;

// ---- rows per user record -------------------------------------------------------------

struct RowsCase {
    const char* name;
    SettingsUser user;
    std::vector<std::string> userRows;  // "title | detail | accessory"
    // The expected position of each switch, which comes from the record's providers and not from
    // the four user rows.
    bool facebookOn;
    bool naverOn;
};

// Flattens a row into one line so that a whole section compares as a list of strings. A missing
// detail reads "-", which keeps it apart from an empty one, and a row without the disclosure arrow
// ends in "| " with nothing after it.
std::string describe(const KOZDefaultTableModel& row) {
    std::string text = row.titleAttributedString ? row.titleAttributedString->string() : "";
    text += " | " + (row.detailTextAttributedString ? row.detailTextAttributedString->string() : std::string("-"));
    text += row.accessoryType == UITableViewCellAccessoryType::disclosureIndicator ? " | >" : " | ";
    return text;
}

// The phone is raw JSON, which lets a case leave out a field such as the calling code.
SettingsUser withPhone(bool verified, std::string phone) {
    SettingsUser user;
    user.phoneVerified = verified;
    user.phone = std::move(phone);
    return user;
}

// A nullopt address is an account without e-mail. The providers are a JSON array, by default one
// with no links.
SettingsUser emailUser(bool verified, std::optional<std::string> email, std::string providers = "[]") {
    SettingsUser user;
    user.emailVerified = verified;
    user.email = std::move(email);
    user.providers = std::move(providers);
    return user;
}

// Each record changes one or two things and lists the rows in full. The title follows the verified
// flag and the detail follows the number, independently: a verified phone with an empty number
// still reads "인증완료" beside "휴대폰 정보 없음". A record without icc gives "+0-0101". A Facebook entry
// counts as a link just when its app id matches, so "999" leaves the switch off.
const RowsCase kRowsCases[] = {
    {"VerifiedPhoneShowsCodeAndNumberAsSent", withPhone(true, R"({"icc": 82, "number": "01012345678"})"),
     {"이름 | 김여행 | >", "휴대폰 번호 인증완료 | +82-01012345678 | >", "이메일 인증하기 | trip@example.com | >",
      "비밀번호 변경 | - | >"},
     false, false},
    {"UnverifiedWithoutPhoneRecord", SettingsUser{},
     {"이름 | 김여행 | >", "휴대폰 인증하기 | 휴대폰 정보 없음 | >", "이메일 인증하기 | trip@example.com | >",
      "비밀번호 변경 | - | >"},
     false, false},
    {"EmptyNumberCountsAsNoPhone", withPhone(true, R"({"icc": 82, "number": ""})"),
     {"이름 | 김여행 | >", "휴대폰 번호 인증완료 | 휴대폰 정보 없음 | >", "이메일 인증하기 | trip@example.com | >",
      "비밀번호 변경 | - | >"},
     false, false},
    {"MissingCallingCodeShowsZero", withPhone(false, R"({"number": "0101"})"),
     {"이름 | 김여행 | >", "휴대폰 인증하기 | +0-0101 | >", "이메일 인증하기 | trip@example.com | >",
      "비밀번호 변경 | - | >"},
     false, false},
    {"VerifiedEmailHasNoDisclosureAndFacebookLinked", emailUser(true, "a@b.co", kFacebookLinked),
     {"이름 | 김여행 | >", "휴대폰 인증하기 | 휴대폰 정보 없음 | >", "이메일 인증완료 | a@b.co | ",
      "비밀번호 변경 | - | >"},
     true, false},
    {"NoEmailNoDetailAndNaverLinked", emailUser(false, std::nullopt, kNaverLinked),
     {"이름 | 김여행 | >", "휴대폰 인증하기 | 휴대폰 정보 없음 | >", "이메일 인증하기 | - | >", "비밀번호 변경 | - | >"},
     false, true},
    {"FacebookOfAnotherAppCountsAsNotLinked",
     emailUser(false, "a@b.co", R"([{"provider": "facebook", "provider_app_id": "999"}])"),
     {"이름 | 김여행 | >", "휴대폰 인증하기 | 휴대폰 정보 없음 | >", "이메일 인증하기 | a@b.co | >", "비밀번호 변경 | - | >"},
     false, false},
};

class SettingsRowsTest : public SettingsTest, public WithCase<RowsCase> {};

CASE_TEST(SettingsRowsTest, RowsFollowTheSignedInRecord) {
    const auto& param = GetParam();
    openSettings(param.user);
    const auto& sections = settings->viewModel->dataSource->sections();
    ASSERT_EQ(sections.size(), 4u);
    std::vector<std::size_t> counts;
    for (const auto& section : sections) counts.push_back(section->items.size());
    // The first section has five items for four user rows; the fifth is a band, which is why the
    // loop below stops at four.
    EXPECT_EQ(counts, (std::vector<std::size_t>{5, 2, 2, 2}));
    std::vector<std::string> userRows;
    for (int index = 0; index < 4; ++index) {
        auto model = row(0, index);
        ASSERT_TRUE(model);
        userRows.push_back(describe(*model));
    }
    EXPECT_EQ(userRows, param.userRows);
    // Index 0 is the Facebook switch and index 1 the Naver one. Both are checked for null before
    // they are read.
    ASSERT_TRUE(linkSwitch(0) && linkSwitch(1));
    EXPECT_EQ(linkSwitch(0)->isOn(), param.facebookOn);
    EXPECT_EQ(linkSwitch(1)->isOn(), param.naverOn);
}

INSTANTIATE_CASES(Records, SettingsRowsTest, kRowsCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A rebuild has to replace the items. If each refresh appended its rows instead, the first section
// would hold 15 after the two calls here.
TEST_F(SettingsTest, RebuildingGivesTheSameRowsNotTwiceAsManyAndTheBandsAndLogoutSitBetween) {
    openSettings();
    settings->refresh();
    settings->refresh();
    const auto& data = *settings->viewModel->dataSource;
    EXPECT_EQ(data.sections()[0]->items.size(), 5u);
    // Mind the two orders: IndexPath takes the row first and then the section, while the row()
    // helper takes the section first. IndexPath(4, 0) is the fifth item of the first section;
    // row(2, 1) below is the second item of the third.
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZProfileSectionHeaderTableViewCellModel>(data.item(IndexPath(4, 0))));
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZProfileSectionHeaderTableViewCellModel>(data.item(IndexPath(0, 2))));
    EXPECT_EQ(row(2, 1)->titleAttributedString->string(), "알림 설정");
    // The log-out row has a model type of its own, so row() is not used for it and the item is
    // cast here.
    auto logout = std::dynamic_pointer_cast<KOZAlignCenterLabelTableViewCellModel>(data.item(IndexPath(1, 3)));
    ASSERT_TRUE(logout);
    EXPECT_EQ(logout->title.string(), "로그아웃");
    EXPECT_FALSE(row(0, 0)->isSelectable) << "the name row shows no highlight";
    EXPECT_TRUE(row(0, 1)->isSelectable);
}

// The mark is the end of the title, so the attributes of the last character are taken as those of
// the mark.
TEST_F(SettingsTest, TheVerifiedMarkIsTheSmallGreenSubtitle) {
    openSettings(withPhone(true, R"({"icc": 82, "number": "010"})"));
    const auto title = *row(0, 1)->titleAttributedString;
    const auto at = title.string().find(" 인증완료");
    ASSERT_NE(at, std::string::npos);
    // The pointers below point into this map: it must outlive them.
    const auto lastAttributes = title.attributes(title.length() - 1);
    const auto* colour = attributeValue<UIColor>(lastAttributes, NSAttributedStringKey::foregroundColor);
    ASSERT_TRUE(colour);
    // Compared by value through the pointer, so an equal colour passes whichever object holds it.
    EXPECT_EQ(*colour, ext::RGBA(39, 171, 134, 1.0));
    const auto* font = attributeValue<UIFont>(lastAttributes, NSAttributedStringKey::font);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->pointSize(), 12);
}

// Both switches are moved against the record, Facebook on and Naver off, so a reload that kept
// either position would fail.
TEST_F(SettingsTest, EveryReloadPutsAFlippedSwitchBackToTheStoredLink) {
    openSettings(emailUser(false, "a@b.co", kNaverLinked));
    auto facebook = linkSwitch(0);
    auto naver = linkSwitch(1);
    ASSERT_TRUE(facebook && naver);
    facebook->setOn(true);
    naver->setOn(false);
    reloadSettings();
    // The switches are looked up again, since after a reload the rows may be shown by other cells
    // than the ones held above.
    EXPECT_FALSE(linkSwitch(0)->isOn());
    EXPECT_TRUE(linkSwitch(1)->isOn());
    EXPECT_EQ(linkSwitch(0)->accessibilityIdentifier(), "settings.facebook");
    EXPECT_EQ(linkSwitch(1)->accessibilityIdentifier(), "settings.naver");
}

// ---- linking ---------------------------------------------------------------------------

// On the manual clock: the screen reloads its rows half a second after an
// answer, which a test runs by moving the clock past it.
class LinkingTest : public SettingsTest {
protected:
    std::optional<std::string> toast() const { return toastText(); }
    // Waits until the toast `text` shows, bounded.
    bool toastShows(const std::string& text) {
        // Gives up at its bound and returns false, so a toast that never comes fails the test
        // instead of hanging it.
        return runMainUntil([&] { return toastText() == text; }, 3);
    }
    // Every answer in, then the clock past the delayed reload.
    void passTheReload() {
        // The order matters. The half second starts at the answer, so moving the clock before the
        // answer is in would pass by a reload that is not scheduled yet. The second settle lets
        // whatever the reload started finish.
        settle();
        RunLoop::main().advance(0.5);
        settle();
    }

    // A member of the fixture, so it is in place before SetUp runs and lasts until after TearDown.
    ScopedManualClock clock;
};

TEST_F(LinkingTest, AFacebookLinkSendsTheTokenThenToastsPostsBothGenerationsAndShowsTheSwitchOnLater) {
    openSettings();
    // Prepared before the flip, because the log-in manager answers from this as soon as the screen
    // asks. The false says the log-in was not cancelled, and the token is what the server must
    // receive.
    FBSDKLoginManager::setAnswerForTesting({FBSDKLoginManagerLoginResult{false, FBSDKAccessToken{"fb-tk"}}, {}});
    SettingsUser linked;
    linked.providers = kFacebookLinked;
    apiServer().setReply("POST /v2/users/sync-sns/facebook", accountReply(linked));
    ASSERT_TRUE(linkSwitch(0)->simulateToggle());
    EXPECT_EQ(settings->state(), RequestState::isLoading);
    RunLoop::main().drain();
    // The SDK answered: the indicator is gone while the server is asked,
    // but the switch takes no second flip until it answers.
    EXPECT_EQ(settings->state(), RequestState::loaded);
    EXPECT_FALSE(linkSwitch(0)->isEnabled());
    ASSERT_TRUE(waitForRequests(1));
    const auto request = apiServer().requests().front();
    EXPECT_EQ(request.method + " " + request.path, "POST /v2/users/sync-sns/facebook");
    EXPECT_EQ(request.form.at("access_token"), "fb-tk");
    // The success is told without the clock being moved; the half second holds back the reload,
    // not the toast.
    ASSERT_TRUE(toastShows("연동되었습니다."));
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "link_account firebase_screen=profile_setting link_name=facebook link_status=true"}));
    EXPECT_EQ(firstGenerationEvents(), std::vector<std::string>{"integration_sns"});
    // Until this point the switch is still locked. The reload reads the new record, which now has
    // the link, and unlocks it.
    passTheReload();
    EXPECT_TRUE(linkSwitch(0)->isOn());
    EXPECT_TRUE(linkSwitch(0)->isEnabled());
}

// The clock is moved in two steps, 0.4 and then 0.1, to pin the reload to the half second: the
// switch is still on after the first and off after the second. With no token there is nothing to
// send, so the server is never asked.
TEST_F(LinkingTest, ACancelledFacebookLoginEndsSilentlyAndTheSwitchGoesBackHalfASecondLater) {
    openSettings();
    FBSDKLoginManager::setAnswerForTesting({FBSDKLoginManagerLoginResult{true, std::nullopt}, {}});
    ScopedKOZLogCapture log;
    ASSERT_TRUE(linkSwitch(0)->simulateToggle());
    RunLoop::main().drain();
    EXPECT_EQ(settings->state(), RequestState::loaded);
    EXPECT_TRUE(linkSwitch(0)->isOn()) << "the flip shows until the delayed reload";
    EXPECT_FALSE(toast());
    settle();
    RunLoop::main().advance(0.4);
    EXPECT_TRUE(linkSwitch(0)->isOn()) << "not yet";
    RunLoop::main().advance(0.1);
    EXPECT_FALSE(linkSwitch(0)->isOn());
    EXPECT_TRUE(apiServer().requests().empty());
    const auto lines = log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"(["loginNaverButtonAction failure"])"), lines.end());
}

// Naver's cancel differs from Facebook's in two ways: it raises a toast, and the switch is off and
// enabled again without the clock being moved.
TEST_F(LinkingTest, ACancelledNaverLoginToastsAndResetsTheSwitchAtOnce) {
    openSettings();
    ASSERT_TRUE(linkSwitch(1)->simulateToggle());
    EXPECT_EQ(settings->state(), RequestState::isLoading);
    // Given after the flip, as the log-in is open and the screen stays in its loading state until
    // this answer.
    naverAnswers(std::nullopt);
    RunLoop::main().drain();
    EXPECT_EQ(settings->state(), RequestState::loaded);
    EXPECT_FALSE(linkSwitch(1)->isOn());
    EXPECT_TRUE(linkSwitch(1)->isEnabled());
    EXPECT_EQ(toast(), std::string(Constants::StringValue::message2));
    EXPECT_TRUE(apiServer().requests().empty());
}

// Unlike the Facebook link, whose indicator goes away when the log-in answers, this one keeps
// loading through the server's request as well.
TEST_F(LinkingTest, ANaverLinkStaysLoadingUntilTheServerAnswers) {
    openSettings();
    SettingsUser linked;
    linked.providers = kNaverLinked;
    apiServer().setReply("POST /v2/users/sync-sns/naver", accountReply(linked));
    ASSERT_TRUE(linkSwitch(1)->simulateToggle());
    naverAnswers("nv-tk");
    // Two requests in all: another one goes out before the link itself, so the test waits for the
    // second and accountRequests() picks out the one that changes the account.
    ASSERT_TRUE(runMainUntil([&] { return apiServer().requests().size() >= 2; }, 5));
    EXPECT_EQ(settings->state(), RequestState::isLoading) << "loading until the server answers";
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(accountRequests(), std::vector<std::string>{"POST /v2/users/sync-sns/naver"});
    EXPECT_EQ(apiServer().requests().back().form.at("access_token"), "nv-tk");
    ASSERT_TRUE(toastShows("연동되었습니다."));
    EXPECT_EQ(settings->state(), RequestState::loaded);
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "link_account firebase_screen=profile_setting link_name=naver link_status=true"}));
    passTheReload();
    EXPECT_TRUE(linkSwitch(1)->isOn());
}

struct RefusalCase {
    const char* name;
    bool facebook;
    // True asks for a link and false for an unlink; the account's starting record follows from it.
    bool link;
    // Serves both as the route the reply is set on and as the request expected.
    const char* request;
    // The words for a refusal. The lost-answer test shares these cases but does not use this
    // field.
    const char* toast;
};

const RefusalCase kRefusalCases[] = {
    {"FacebookLink", true, true, "POST /v2/users/sync-sns/facebook", "페이스북 연동이 실패했습니다."},
    {"NaverLink", false, true, "POST /v2/users/sync-sns/naver",
     "인증에 실패했습니다. 다시 시도하거나 계정의 인증상태를 확인해주세요."},
    {"FacebookUnlink", true, false, "DELETE /v2/users/sync-sns/facebook", "페이스북 연동해제에 실패했습니다."},
    {"NaverUnlink", false, false, "DELETE /v2/users/sync-sns/naver", "네이버 연동해제에 실패했습니다."},
};

class RefusalTest : public LinkingTest, public WithCase<RefusalCase> {};

// A refused change must leave the record as it was, so the account starts in the state opposite to
// the one asked for: unlinked for a link, linked for an unlink.
CASE_TEST(RefusalTest, ARefusedChangeToastsAndLeavesTheStoredState) {
    const auto& param = GetParam();
    SettingsUser user;
    if (!param.link) user.providers = param.facebook ? kFacebookLinked : kNaverLinked;
    openSettings(user);
    FBSDKLoginManager::setAnswerForTesting({FBSDKLoginManagerLoginResult{false, FBSDKAccessToken{"fb-tk"}}, {}});
    apiServer().setReply(param.request, auth_test::reply(500, "{}", 0, "거절"));
    const int index = param.facebook ? 0 : 1;
    ASSERT_TRUE(linkSwitch(index)->simulateToggle());
    // Linking through Naver is the one case that needs this answer; an unlink goes to the server
    // without a log-in.
    if (!param.facebook && param.link) naverAnswers("nv-tk");
    // Counts account requests, not all requests, because the Naver log-in adds one of its own.
    ASSERT_TRUE(runMainUntil([&] { return accountRequests().size() == 1; }, 5));
    EXPECT_EQ(accountRequests(), std::vector<std::string>{param.request});
    // The refusal is told half a second after its answer.
    settle();
    RunLoop::main().advance(0.5);
    ASSERT_TRUE(toastShows(param.toast));
    EXPECT_EQ(settings->state(), RequestState::loaded);
    EXPECT_TRUE(events().empty());
    passTheReload();
    // The switch ends opposite to what was asked: a refused link is off, a refused unlink is on.
    EXPECT_EQ(linkSwitch(index)->isOn(), !param.link);
    EXPECT_TRUE(linkSwitch(index)->isEnabled());
    // An alert raised for the 500 is closed here, so it does not stay on top after the test.
    if (auto alert = std::dynamic_pointer_cast<UIAlertController>(Util::topViewController())) (void)alert->tapAction(0);
}

INSTANTIATE_CASES(Providers, RefusalTest, kRefusalCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A link or unlink whose every answer was lost is not known yet, never
// failed: said so at once, and told once when the outbox settles it (with
// the application's teller installed, as the application installs it).
class LostLinkTest : public LinkingTest, public WithCase<RefusalCase> {};

CASE_TEST(LostLinkTest, ALostChangeIsSaidNotKnownYetThenToldOnce) {
    const auto& param = GetParam();
    // Installed before the change is asked, so it is already listening when the outbox settles the
    // write.
    tellSettledWritesNobodyTold();
    SettingsUser user;
    if (!param.link) user.providers = param.facebook ? kFacebookLinked : kNaverLinked;
    SettingsUser after;
    // The record the server holds once the change is done: with the provider after a link, with
    // none after an unlink.
    if (param.link) after.providers = param.facebook ? kFacebookLinked : kNaverLinked;
    openSettings(user);
    FBSDKLoginManager::setAnswerForTesting({FBSDKLoginManagerLoginResult{false, FBSDKAccessToken{"fb-tk"}}, {}});
    // Shortens the client's wait, so that a request with no answer gives up quickly.
    ShortClientTimeout quick;
    LostAnswers network({{param.request, accountReply(after)}});
    ASSERT_TRUE(linkSwitch(param.facebook ? 0 : 1)->simulateToggle());
    if (!param.facebook && param.link) naverAnswers("nv-tk");
    ASSERT_TRUE(runMainUntil([&] { return network.tries(param.request) == 1 && networkHasSettled(); }, 5));
    // The clock passes the half second at which a refusal would be told, so the single toast below
    // also shows that no failure message followed it.
    passTheReload();
    EXPECT_EQ(toastsShownOrWaiting(), std::vector<std::string>{std::string(kUnconfirmedWriteMessage)}) << "never failed";
    // Clears the first message, so the list read at the end holds what was said after the
    // settlement and nothing older.
    ToastCenter::default_().cancelAll();

    network.answerAgain();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    // An empty outbox means the change is settled and will not be tried again.
    ASSERT_TRUE(runMainUntil([] { return KOZOutbox::shared().count() == 0 && networkHasSettled(); }, 5));
    passTheReload();
    RunLoop::main().drain();
    EXPECT_EQ(toastsShownOrWaiting(), std::vector<std::string>{"요청하신 변경이 완료되었습니다."}) << "told once";
    EXPECT_EQ(network.done(param.request), 1);
}

INSTANTIATE_CASES(Providers, LostLinkTest, kRefusalCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct UnlinkCase {
    const char* name;
    bool facebook;
    // The count expected on the shared Naver connection. It is an absolute number, so it relies on
    // the count being zero when the test starts.
    int naverResets;
};

class UnlinkTest : public LinkingTest, public WithCase<UnlinkCase> {};

CASE_TEST(UnlinkTest, AnUnlinkToastsPostsBothGenerationsAndOnlyNaverForgetsItsToken) {
    const auto& param = GetParam();
    SettingsUser user;
    user.providers = param.facebook ? kFacebookLinked : kNaverLinked;
    openSettings(user);
    const std::string provider = param.facebook ? "facebook" : "naver";
    apiServer().setReply("DELETE /v2/users/sync-sns/" + provider, accountReply(SettingsUser{}));
    const int index = param.facebook ? 0 : 1;
    ASSERT_TRUE(linkSwitch(index)->simulateToggle());
    // There is no log-in to wait for, so the screen is loading and the switch locked from the flip
    // until the server answers.
    EXPECT_EQ(settings->state(), RequestState::isLoading);
    EXPECT_FALSE(linkSwitch(index)->isEnabled());
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(toastShows("해제되었습니다."));
    EXPECT_EQ(settings->state(), RequestState::loaded);
    EXPECT_EQ(events(), (std::vector<std::string>{"link_account firebase_screen=profile_setting link_name=" + provider +
                                                  " link_status=false"}));
    EXPECT_EQ(firstGenerationEvents(), std::vector<std::string>{"separation_sns"});
    EXPECT_EQ(NaverThirdPartyLoginConnection::getSharedInstance()->resetsForTesting(), param.naverResets);
    passTheReload();
    // The reload reads the record that came with the answer, which has no providers left.
    EXPECT_FALSE(linkSwitch(index)->isOn());
}

INSTANTIATE_CASES(Providers, UnlinkTest,
                  {UnlinkCase{"Facebook", true, 0}, UnlinkCase{"Naver", false, 1}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkingTest, AnAnswerAfterTheScreenLeftStillToastsAndTouchesNothing) {
    openSettings();
    SettingsUser linked;
    linked.providers = kNaverLinked;
    apiServer().setReply("POST /v2/users/sync-sns/naver", accountReply(linked));
    // A weak pointer, so the test can see the model go without keeping it alive itself.
    std::weak_ptr<KOZProfileSettingViewModel> model = settings->viewModel;
    ASSERT_TRUE(linkSwitch(1)->simulateToggle());
    naverAnswers("nv-tk");
    navigation->popViewController(false);
    // Drops the test's own hold on the screen after it has been popped. If the pending link held
    // the model strongly, the check for expiry below would fail.
    settings.reset();
    RunLoop::main().drain();
    EXPECT_TRUE(model.expired());
    // The request still goes out and its answer is still told and logged, so neither depends on
    // the model being alive.
    ASSERT_TRUE(runMainUntil([&] { return accountRequests().size() == 1; }, 5));
    ASSERT_TRUE(toastShows("연동되었습니다."));
    EXPECT_EQ(events().size(), 1u);
}

}  // namespace

}  // namespace koz_profile_setting_view_model_tests
