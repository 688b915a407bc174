#include "traveler/features/notifications/KOZProfileSettingNotificationViewController.h"

#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UISwitch.h"
#include "traveler/extensions/ui/Util.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/app/KOZSettledWritesTeller.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/features/notifications/KOZNotificationScreens.h"
#include "traveler/features/notifications/KOZNotificationSettingSectionTableViewCell.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

namespace {

// The default stamp, 1766000000, is 2025-12-17 19:33:20 UTC, which is already the 18th in Seoul.
// That is why the signed-in headings expect 2025-12-18.
std::string userJSON(bool consent, std::int64_t updatedAt = 1766000000) {
    return std::string(R"({"id": 5001, "name": "김여행", "subscription_settings_updated_at": )") +
           std::to_string(updatedAt) + R"(, "subscription_settings": {"push": )" + (consent ? "true" : "false") + "}}";
}

// The default stamp differs from the user's on purpose of telling them apart: 1765000000 falls on
// 2025-12-06 in Seoul, so a heading shows by its date which record it was built from. With token
// false the key is left out altogether, not sent empty.
std::string clientJSON(bool event, bool reservation, bool token = true, std::int64_t updatedAt = 1765000000) {
    return std::string(token ? R"({"token": "tok", )" : "{") + R"("event_push_updated_at": )" + std::to_string(updatedAt) +
           R"(, "push_settings": {"event": )" + (event ? "true" : "false") + R"(, "reservation": )" +
           (reservation ? "true" : "false") + "}}";
}

// The account answer of a change: the device record and, signed in, the user.
std::string authAnswer(const std::string& client, const std::optional<std::string>& user) {
    // Without a user the "user" key is absent rather than null, which is the shape of a signed-out
    // answer.
    return R"({"api_client": )" + client + (user ? R"(, "user": )" + *user : std::string()) + "}";
}

// Takes the place of the consent result dialog and keeps only whether it was to state an agreement
// or a refusal.
class DialogStandIn : public UIViewController {
public:
    bool agreed = false;
};

// Shared fixture: account state, server replies and readers of what the screen shows. The table
// keeps fixed sections, with the reservation switch in section 0 and the app push switch in
// section 2, even when signed out and section 0 gives no row.
class NotificationSettingsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The application's word on a settled write no screen told, as the
        // application installs it.
        tellSettledWritesNobodyTold();
        // Headings print a calendar day, so the zone must be fixed or the expected dates would
        // depend on the machine running the tests.
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        // The cells must be registered before a screen is opened, since the rows are read back
        // from real table cells.
        registerNotificationNibs();
        registerCellNib<KOZDefaultTableViewCell>();
        // Assigned anew for each test because the lambda captures this fixture. The completion
        // callback it receives is dropped, so nothing that should follow the closing of a dialog
        // runs here.
        KOZNotificationScreens::shared().makeResultDialog = [this](bool agreed, std::function<void()>) {
            auto dialog = std::make_shared<DialogStandIn>();
            dialog->agreed = agreed;
            dialogs.push_back(dialog);
            return std::static_pointer_cast<UIViewController>(dialog);
        };
    }
    // The screen is released before the base class tears down, and the zone is reset last so that
    // the fixed one does not leak into other tests.
    void TearDown() override {
        screen.reset();
        ScreenTest::TearDown();
        TimeZone::setCurrent(std::nullopt);
    }
    // With token false only the user record is set: no stored token and no member session. This
    // gives the half signed-in state that the rows test checks.
    static void signIn(bool consent, bool token = true) {
        if (token) KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        setLoginUser(makeModel<KOZUser>(*JSON::parse(userJSON(consent))));
        // The member's session, as the account service starts it: the
        // outbox sends the member's writes while it lasts.
        if (token) KOZSession::setMember("5001");
    }
    static void device(bool event, bool reservation, bool token = true) {
        setApiClient(makeModel<KOZApiClient>(*JSON::parse(clientJSON(event, reservation, token))));
    }
    // The line is the method and path, such as "PUT /v2/auth". A status other than 200 carries a
    // general failure message, which differs from the screen's own failure words, so a test can
    // tell which of the two was shown.
    static void reply(const std::string& line, const std::string& data, int status = 200) {
        apiServer().setReply(line, ApiTestServer::envelope(status, status == 200 ? "" : "실패했습니다.", data));
    }
    // Pushes the screen over a plain controller and drains the main run loop, so work queued while
    // it appears is done before a test reads the rows. Account state has to be set before this
    // call.
    void open() {
        screen = std::make_shared<KOZProfileSettingNotificationViewController>();
        window.pushOver(std::make_shared<KOZViewController>(), screen);
        RunLoop::main().drain();
    }
    std::shared_ptr<UITableView> table() const { return screen->tableView.lock(); }
    // Each row as "title on|off" for a switch row, "date: <line>" for the heading.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int section = 0; section < table()->numberOfSections(); ++section) {
            for (int row = 0; row < table()->numberOfRows(section); ++row) {
                auto cell = table()->cellForRow(IndexPath(row, section));
                if (auto heading = std::dynamic_pointer_cast<KOZNotificationSettingSectionTableViewCell>(cell)) {
                    out.push_back("date: " + heading->updateDateLabel.lock()->text().value_or(""));
                } else if (auto settings = std::dynamic_pointer_cast<KOZDefaultTableViewCell>(cell)) {
                    auto control = std::dynamic_pointer_cast<UISwitch>(settings->accessoryView());
                    out.push_back(settings->textLabel()->text().value_or("") +
                                  (control ? (control->isOn() ? " on" : " off") : " (no switch)"));
                } else {
                    // An unexpected cell type still takes a place in the list, so a comparison
                    // fails visibly instead of skipping the row.
                    out.push_back("?");
                }
            }
        }
        return out;
    }
    // Takes a section, not a position in rows(). The result is null when the first row is not a
    // default cell or has no switch, so callers must name a section that holds one.
    std::shared_ptr<UISwitch> switchAt(int section) const {
        auto cell = std::dynamic_pointer_cast<KOZDefaultTableViewCell>(table()->cellForRow(IndexPath(0, section)));
        return cell ? std::dynamic_pointer_cast<UISwitch>(cell->accessoryView()) : nullptr;
    }
    bool bannerShown() const { return !screen->agreeMarketingNotificationView.lock()->isHidden(); }
    // Gives each event as its type and requested state, for example "reservation false". Other
    // events are skipped, and a status that is missing or not a boolean reads as false.
    std::vector<std::string> settingEvents() const {
        std::vector<std::string> out;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            if (event.name != "setting_notification") continue;
            const auto* type = event.parameters.at("notice_type").text();
            out.push_back((type ? *type : std::string("?")) + " " +
                          (event.parameters.at("notice_status").optBool().value_or(false) ? "true" : "false"));
        }
        return out;
    }
    // Only the toast on screen now. Use toasts() to check that something was said once, because
    // that one also counts those still waiting.
    std::shared_ptr<Toast> toast() const { return ToastCenter::default_().currentToast(); }
    static std::vector<std::string> toasts() { return toastsShownOrWaiting(); }

    // The test's own strong reference. It has to be dropped, along with the window's, before the
    // screen can be destroyed.
    std::shared_ptr<KOZProfileSettingNotificationViewController> screen;
    std::vector<std::shared_ptr<DialogStandIn>> dialogs;
};

// ---- Rows by sign-in state ---------------------------------------------------------

struct RowsCase {
    // The three flags choose which parts of the account exist before the screen opens. The token
    // flag applies to the sign-in and to the device record alike.
    const char* name;
    bool signedIn;
    bool token;
    bool client;
    std::vector<std::string> rows;
    // 40 only when both a user and a token are stored, otherwise 0.
    CGFloat insetTop;
};

class NotificationSettingsRowsTest : public NotificationSettingsTest, public WithCase<RowsCase> {};

CASE_TEST(NotificationSettingsRowsTest, ShowsTheRowsOfTheStoredAccountState) {
    if (GetParam().signedIn) signIn(false, GetParam().token);
    // A device record with a token stores it: the token case decides it too.
    if (GetParam().client) device(true, true, GetParam().token);
    open();
    EXPECT_EQ(rows(), GetParam().rows);
    EXPECT_EQ(table()->contentInset().top, GetParam().insetTop);
    // Nearly zero instead of zero, since a grouped UITableView takes a zero height as a request
    // for its default header height.
    EXPECT_EQ(screen->heightForHeaderInSection(*table(), 0), std::optional<CGFloat>(0.01));
}

// The heading takes its date from the user when there is one and from the device otherwise; with
// neither, the row is left out. So the signed-out device case shows 2025-12-06 and the signed-in
// ones 2025-12-18.
INSTANTIATE_CASES(
    Cases, NotificationSettingsRowsTest,
    {
        RowsCase{"SignedOutWithoutDevice", false, false, false, {"앱푸쉬 off"}, 0},
        RowsCase{"SignedOutWithDevice", false, false, true, {"date: 최근 수정일: 2025-12-06", "앱푸쉬 on"}, 0},
        RowsCase{"SignedIn", true, true, true,
                 {"예약 관련 알림 on", "date: 최근 수정일: 2025-12-18", "앱푸쉬 off"}, 40},
        RowsCase{"SignedInWithoutDevice", true, true, false,
                 {"예약 관련 알림 off", "date: 최근 수정일: 2025-12-18", "앱푸쉬 off"}, 40},
        // A user record without the stored token: the signed-in rows, the
        // device's event push as the consent, no inset.
        RowsCase{"UserWithoutToken", true, false, true,
                 {"예약 관련 알림 on", "date: 최근 수정일: 2025-12-18", "앱푸쉬 on"}, 0}},
    [](const auto& info) { return std::string(info.param.name); });

// ---- Changes -------------------------------------------------------------------------

TEST_F(NotificationSettingsTest, ASuccessfulReservationChangeShowsTheStoredValue) {
    signIn(true);
    device(true, true);
    open();
    // The reply must be scripted before the toggle, which sends the request. Only the reservation
    // value differs from the stored account, so the row can turn off only through this change.
    reply("PUT /v2/auth", authAnswer(clientJSON(true, false), userJSON(true)));
    ASSERT_TRUE(switchAt(0)->simulateToggle());
    ASSERT_TRUE(waitForRequests(1));
    const auto request = apiServer().requests().at(0);
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.path, "/v2/auth");
    // The form names the one setting that changed. Comparing the whole map proves that the event
    // push is not sent along with it.
    EXPECT_EQ(request.form, (std::map<std::string, std::string>{{"push_settings[reservation]", "false"}}));
    EXPECT_EQ(rows().front(), "예약 관련 알림 off");
    EXPECT_EQ(settingEvents(), std::vector<std::string>{"reservation false"});
    EXPECT_FALSE(toast());
    EXPECT_TRUE(dialogs.empty()) << "only the consent has a result dialog";
}

// The server took the change and every answer was lost: the account read back
// says what it holds, and the switch shows that, with no failure said.
TEST_F(NotificationSettingsTest, AChangeWhoseAnswersWereLostShowsWhatTheServerHolds) {
    signIn(true);
    device(true, true);
    open();
    ShortClientTimeout quick;
    // The count covers the first send and each of the caller's retries, so no try of the screen's
    // own request gets an answer before release().
    HeldWrite server("PUT /v2/auth", ApiTestServer::envelope(200, "", authAnswer(clientJSON(true, false), userJSON(true))),
                     1 + kCallerRetries);
    reply("GET /v2/auth", authAnswer(clientJSON(true, false), userJSON(true)));
    ASSERT_TRUE(switchAt(0)->simulateToggle());
    // Waits for the read-back to be sent and the network to go quiet while the write is still
    // held. Releasing earlier would let the write answer normally, and the lost-answer path would
    // not be tested.
    ASSERT_TRUE(runMainUntil([&] {
        return std::ranges::any_of(apiServer().requests(), [](const auto& r) { return r.method == "GET"; }) &&
               networkHasSettled();
    }));
    server.release();
    settle();
    RunLoop::main().drain();
    RunLoop::main().drain();
    EXPECT_EQ(rows().front(), "예약 관련 알림 off");
    // The outbox's own try settles it once the network answers: the
    // application tells it done, once; nothing is said failed.
    const auto said = toasts();
    // Silence and a single "done" toast are both accepted. A failure message fails the check, and
    // so does the same message said twice.
    EXPECT_TRUE(said.empty() || said == std::vector<std::string>{"요청하신 변경이 완료되었습니다."}) << said.size();
    EXPECT_EQ(server.done(), 1);
}

// A change whose answer was lost, its read-back lost too or answered with
// the old value (the write cut before the server ran it): the outbox owns
// the write, so it is said not known yet and the switch shows the value
// asked, never "failed"; once the write is settled (the request layer's
// writeSettled for its key, or the network answering again) the account is
// read back, the switch shows what the server holds and the outcome is told
// once: a consent made with its dialog, a refusal in the server's words, a
// reservation change made with the words that it is done.
struct LostChangeCase {
    const char* name;
    // 0 for the reservation switch, 2 for the app push consent. It also decides whether the first
    // or the last row is compared.
    int section;
    const char* write;
    bool readBackAnswers;  // the read-back answers with the old value, before the server ran the write
    // The outcome put in the posted writeSettled. "serverError" is not posted: it makes the test
    // let the outbox send the write again and receive a 500.
    const char* outcome;
    const char* message;  // the refusal's words, "" when none
    bool consent;      // the consent the server holds once settled
    bool reservation;  // the reservation push the server holds once settled
    // The row while the outbox owns the write, which is the toggled value. The next field is the
    // row after settling, and the two differ when the change did not go through.
    const char* pendingRow;
    const char* row;
    const char* toast;  // "" when none
    int dialogs;
};

class NotificationSettingsLostChangeTest : public NotificationSettingsTest, public WithCase<LostChangeCase> {};

// Runs in two halves. In the first the write gets no answer and the screen must hold the asked
// value, even against a read-back that says otherwise. In the second the write is settled, the
// account is read a second time and the row must follow the server.
CASE_TEST(NotificationSettingsLostChangeTest, TheSwitchIsPendingThenShowsWhatTheServerHoldsOnceSettled) {
    const auto& param = GetParam();
    // The start is reservation on and consent off, so a toggle asks for reservation off or consent
    // on. Both pending rows in the table follow from this.
    signIn(false);
    device(true, true);
    open();
    ShortClientTimeout quick;
    // The account as the server holds it after settling. It answers the second read-back in each
    // case, and also the write unless that is to fail with a server error.
    const auto held = ApiTestServer::envelope(
        200, "", authAnswer(clientJSON(true, param.reservation), userJSON(param.consent)));
    // The outbox's own try refused by a server error, else answered as the
    // settling posted says.
    const bool serverError = std::string(param.outcome) == "serverError";
    std::map<std::string, ApiTestServer::Reply> lost{
        {param.write, serverError ? ApiTestServer::envelope(500, param.message, "{}") : held}};
    // When the read-back answers, it gives the starting values, so the screen is told the old
    // state while the write is still open. Otherwise the read-back joins the lost answers.
    if (param.readBackAnswers) reply("GET /v2/auth", authAnswer(clientJSON(true, true), userJSON(false)));
    else lost.emplace("GET /v2/auth", held);
    LostAnswers network(lost);
    // Counts account reads since the start of the test: 1 means the read-back after the lost
    // write, 2 the one after settling.
    const auto readBacks = [&] {
        return static_cast<int>(std::ranges::count_if(apiServer().requests(), [](const auto& r) {
            return r.method == "GET" && r.path == "/v2/auth";
        }));
    };
    ASSERT_TRUE(switchAt(param.section)->simulateToggle());
    ASSERT_TRUE(runMainUntil([&] { return readBacks() == 1 && networkHasSettled(); }));
    RunLoop::main().drain();
    ASSERT_TRUE(toast());
    EXPECT_EQ(toast()->text(), std::optional<std::string>(kUnconfirmedWriteMessage));
    EXPECT_EQ(param.section == 0 ? rows().front() : rows().back(), param.pendingRow) << "the value asked while owned";
    // Announces an account read while the write is still owned. A screen that reloaded from the
    // stored account here would flip the switch back to its old value.
    NotificationCenter::defaultCenter().post(ext::NotificationName::successGetAuth);
    RunLoop::main().drain();
    EXPECT_EQ(param.section == 0 ? rows().front() : rows().back(), param.pendingRow)
        << "a read-back is not the truth while the write is owned";
    EXPECT_TRUE(dialogs.empty());
    // Clears the "not known yet" toast, so the later check sees only what was said about the
    // outcome.
    ToastCenter::default_().cancelAll();

    // Must come before the network answers again, or the second read-back could still bring the
    // old values.
    apiServer().setReply("GET /v2/auth", held);
    network.answerAgain();
    if (serverError) {
        // The outbox's timer sends it again; its answer settles it.
        netManager().settleUnsettledWrites();
    } else {
        // The key is the one the write was sent with, which ties the notification to the change
        // this screen waits for. A settlement with a foreign key is told by the application
        // instead, as the changed-elsewhere test checks.
        Variant::Map settled{{"key", Variant(network.keys(param.write).front())}, {"outcome", Variant(param.outcome)}};
        // An empty message is left out of the notification. The screen then falls back on its own
        // words, as in ReservationRefusedByTheServer.
        if (*param.message) settled.emplace("message", Variant(param.message));
        NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr, settled);
    }
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([&] { return readBacks() == 2 && networkHasSettled(); }));
    settle();
    RunLoop::main().drain();
    RunLoop::main().drain();
    EXPECT_EQ(param.section == 0 ? rows().front() : rows().back(), param.row);
    EXPECT_EQ(toasts(), *param.toast ? std::vector<std::string>{param.toast} : std::vector<std::string>{})
        << "told once, by the screen";
    EXPECT_FALSE(std::dynamic_pointer_cast<UIAlertController>(Util::topViewController())) << "no alert besides";
    EXPECT_EQ(static_cast<int>(dialogs.size()), param.dialogs);
    // Expected to be 1 for every outcome, refused and unknown included: repeated tries must not
    // add up to a second run of the write.
    EXPECT_EQ(network.done(param.write), 1);
}

// Traced for ConsentCutBeforeTheServerRefusedInItsWords: consent starts off and is switched on,
// the first read-back says off, yet the row stays on. After the refusal the second read-back says
// off again, the row turns off and the server's words are the one toast. For a consent that is
// done, a dialog takes the place of the toast, so its toast is empty and its dialog count is 1.
INSTANTIATE_CASES(
    Cases, NotificationSettingsLostChangeTest,
    {LostChangeCase{"ReservationDone", 0, "PUT /v2/auth", false, "done", "", false, false, "예약 관련 알림 off",
                    "예약 관련 알림 off", "요청하신 변경이 완료되었습니다.", 0},
     LostChangeCase{"ReservationRefusedByTheServer", 0, "PUT /v2/auth", false, "refused", "", false, true,
                    "예약 관련 알림 off", "예약 관련 알림 on", "설정에 실패했습니다.", 0},
     LostChangeCase{"ConsentDone", 2, "PUT /v2/users/subscription", false, "done", "", true, true, "앱푸쉬 on",
                    "앱푸쉬 on", "", 1},
     LostChangeCase{"ReservationCutBeforeTheServerDone", 0, "PUT /v2/auth", true, "done", "", false, false,
                    "예약 관련 알림 off", "예약 관련 알림 off", "요청하신 변경이 완료되었습니다.", 0},
     LostChangeCase{"ConsentCutBeforeTheServerDone", 2, "PUT /v2/users/subscription", true, "done", "", true, true,
                    "앱푸쉬 on", "앱푸쉬 on", "", 1},
     LostChangeCase{"ConsentCutBeforeTheServerRefusedInItsWords", 2, "PUT /v2/users/subscription", true, "refused",
                    "수신 동의를 변경할 수 없습니다.", false, true, "앱푸쉬 on", "앱푸쉬 off",
                    "수신 동의를 변경할 수 없습니다.", 0},
     LostChangeCase{"ReservationCutBeforeTheServerNotKnown", 0, "PUT /v2/auth", true, "unknown", "", false, true,
                    "예약 관련 알림 off", "예약 관련 알림 on", "요청 결과를 확인하지 못했습니다. 내용을 확인해 주세요.", 0},
     // The outbox's own try refused by a server error: its words once, no alert.
     LostChangeCase{"ReservationCutBeforeTheServerThenAServerError", 0, "PUT /v2/auth", true, "serverError",
                    "점검중입니다.", false, true, "예약 관련 알림 off", "예약 관련 알림 on", "점검중입니다.", 0},
     LostChangeCase{"ConsentCutBeforeTheServerThenAServerError", 2, "PUT /v2/users/subscription", true, "serverError",
                    "점검중입니다.", false, true, "앱푸쉬 on", "앱푸쉬 off", "점검중입니다.", 0}},
    [](const auto& info) { return std::string(info.param.name); });

// The account changed with no change of this screen's own in flight (a
// switch asked on a screen since closed, or in the last run, settled by the
// outbox; the account read elsewhere; the stored account changed while the
// screen was covered): the switches, the heading and the banner read the
// stored account at once, or when the screen appears again.
struct ChangedElsewhereCase {
    const char* name;
    const char* how;  // "settled", "read", "appeared"
};

class NotificationSettingsChangedElsewhereTest : public NotificationSettingsTest,
                                                 public WithCase<ChangedElsewhereCase> {};

// Three ways for the stored account to change with nothing asked here. Each must bring all three
// rows and the banner up to date.
CASE_TEST(NotificationSettingsChangedElsewhereTest, TheSwitchesShowTheStoredAccount) {
    const std::string how = GetParam().how;
    signIn(false);
    device(true, true);
    open();
    // Checked first because each of these rows differs from the final expectation, so none can
    // pass by having been right from the start.
    ASSERT_EQ(rows(), (std::vector<std::string>{"예약 관련 알림 on", "date: 최근 수정일: 2025-12-18", "앱푸쉬 off"}));
    ASSERT_TRUE(bannerShown());
    // The later stamp, 1767000000, is 2025-12-29 in Seoul. It shows that the heading is rebuilt
    // along with the switches.
    const auto held = authAnswer(clientJSON(true, false), userJSON(true, 1767000000));
    // The observer that stores the account data carried by a settled write. It has to be in place
    // before the post, since in the "settled" case nothing else here updates the stored account.
    auto storing = KOZAuthManager::storeSettledAccountChanges();
    if (how == "settled") {
        // The key belongs to no change of this screen, and the data carries the whole account
        // answer, so no read of the server is needed to show the new values.
        NotificationCenter::defaultCenter().post(
            ext::NotificationName::writeSettled, nullptr,
            {{"key", Variant("k-elsewhere")}, {"method", Variant("PUT")}, {"path", Variant("/auth")},
             {"subject", Variant("account")}, {"outcome", Variant("done")},
             {"data", JSON::parse(held)->toVariant()}});
    } else {
        auto record = makeModel<KOZAuth>(*JSON::parse(held));
        // Stores the record directly. The screen then learns of it either from the account-read
        // notification or from appearing again.
        KOZAuthManager::updateLocalAuth(record);
        if (how == "read") NotificationCenter::defaultCenter().post(ext::NotificationName::successGetAuth);
        else screen->viewWillAppear(false);
    }
    NotificationCenter::defaultCenter().removeObserver(storing);
    RunLoop::main().drain();
    EXPECT_EQ(rows(), (std::vector<std::string>{"예약 관련 알림 off", "date: 최근 수정일: 2025-12-29", "앱푸쉬 on"}));
    EXPECT_FALSE(bannerShown());
    // Nothing this screen asked: a write settled with no screen waiting is
    // the application's to tell, once.
    EXPECT_EQ(toasts(), how == "settled" ? std::vector<std::string>{"요청하신 변경이 완료되었습니다."}
                                         : std::vector<std::string>{});
}

INSTANTIATE_CASES(Cases, NotificationSettingsChangedElsewhereTest,
                  {ChangedElsewhereCase{"SettledByTheOutbox", "settled"},
                   ChangedElsewhereCase{"ReadElsewhere", "read"},
                   ChangedElsewhereCase{"ChangedWhileCovered", "appeared"}},
                  [](const auto& info) { return std::string(info.param.name); });

// The run ends with a reservation switch not known yet; the next run on the
// same data folder signs the traveller in from the stored record and its
// outbox settles the change at the start, nothing else asked: that run's
// notification settings show the switch as the server holds it.
TEST_F(NotificationSettingsTest, ASwitchSettledAtTheNextLaunchIsReadByThatRunsSettings) {
    KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
    // Saved through the account manager instead of the fixture's helpers, because the second half
    // signs in from storedAuth().
    KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(*JSON::parse(authAnswer(clientJSON(true, true), userJSON(false)))));
    open();
    ShortClientTimeout quick;
    const auto held = ApiTestServer::envelope(200, "", authAnswer(clientJSON(true, false), userJSON(false)));
    // Both the write and its read-back are lost, so the run ends with the outcome unknown and the
    // write still in the outbox.
    LostAnswers network({{"PUT /v2/auth", held}, {"GET /v2/auth", held}});
    ASSERT_TRUE(switchAt(0)->simulateToggle());
    ASSERT_TRUE(runMainUntil([&] { return network.tries("GET /v2/auth") == 1 && networkHasSettled(); }));
    RunLoop::main().drain();
    ASSERT_EQ(rows().front(), "예약 관련 알림 off") << "pending while the outbox owns the write";
    // Taken before the relaunch, as the key is what identifies the same write in the next run's
    // outbox.
    const auto keys = network.keys("PUT /v2/auth");
    ASSERT_FALSE(keys.empty());
    // The window and the test both let go of the screen before the relaunch, so the old screen
    // cannot take part in settling the write.
    window.close();
    screen.reset();
    ToastCenter::default_().cancelAll();

    // The next run: no wait of the last run's screens, what memory held gone.
    KOZWriteSettlement::endAllForTesting();
    // The lookup that follows shows that the write was read back from what was kept, not merely
    // left in memory.
    netManager().outbox().relaunchForTesting();
    ASSERT_TRUE(KOZOutbox::shared().find(keys.front())) << "a switch is kept across runs";
    // The user is cleared first, so the one in memory afterwards can only come from the stored
    // record.
    setLoginUser(nullptr);
    KOZAuthManager::updateLocalAuth(KOZAuthManager::storedAuth());
    // Must be installed before the outbox sends again. Its job is to put the settled answer into
    // the stored account, which the reopened screen then reads.
    auto storing = KOZAuthManager::storeSettledAccountChanges();
    network.answerAgain();
    // Taken just before settling, so the difference afterwards counts only what the outbox sent.
    // The screen is reopened after that check to keep its own requests out of the count.
    const auto asked = apiServer().requests().size();
    netManager().settleUnsettledWrites();
    ASSERT_TRUE(runMainUntil([&] { return !KOZOutbox::shared().find(keys.front()); }));
    settle();
    NotificationCenter::defaultCenter().removeObserver(storing);
    ASSERT_EQ(apiServer().requests().size(), asked + 1) << "the outbox's one try, nothing else asked";
    EXPECT_EQ(network.done("PUT /v2/auth"), 1);

    open();
    EXPECT_EQ(rows().front(), "예약 관련 알림 off");
}

// What the server answers to a reservation switch-off that must not take effect. With withRecord
// set, the answer carries an account whose reservation is still on.
struct FailedChangeCase {
    const char* name;
    int status;
    bool withRecord;
};

class NotificationSettingsFailedChangeTest : public NotificationSettingsTest,
                                             public WithCase<FailedChangeCase> {};

// Success is judged by the record that comes back, not by the status. In
// AcceptedButStoredUnchanged the request asks for false and the 200 answer still says true, so it
// counts as a failure and the switch goes back on.
CASE_TEST(NotificationSettingsFailedChangeTest, TheSwitchReturnsToTheStoredValueWithTheToast) {
    signIn(true);
    device(true, true);
    open();
    // A refusal, or an acceptance that brings no account record: nothing changed.
    reply("PUT /v2/auth", GetParam().withRecord ? authAnswer(clientJSON(true, true), userJSON(true)) : "{}",
          GetParam().status);
    ASSERT_TRUE(switchAt(0)->simulateToggle());
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    EXPECT_EQ(rows().front(), "예약 관련 알림 on");
    ASSERT_TRUE(toast());
    // These are the screen's own words: the scripted 500 carries a different message, which is not
    // the one shown.
    EXPECT_EQ(toast()->text(), std::optional<std::string>("설정에 실패했습니다."));
    EXPECT_EQ(settingEvents(), std::vector<std::string>{"reservation false"}) << "the requested state, posted anyway";
}

INSTANTIATE_CASES(Cases, NotificationSettingsFailedChangeTest,
                  {FailedChangeCase{"Refused", 500, false},
                   FailedChangeCase{"AcceptedWithoutRecord", 200, false},
                   FailedChangeCase{"AcceptedButStoredUnchanged", 200, true}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationSettingsTest, AnAppPushChangeOffPresentsTheDialogStatingTheRefusalAndShowsTheBanner) {
    signIn(true);
    device(true, true);
    open();
    EXPECT_FALSE(bannerShown());
    // Signed in, the consent is a setting of the user and goes to the subscription path. The
    // device's event push stays on in this answer, so the row turning off shows that the user's
    // consent decides it.
    reply("PUT /v2/users/subscription", authAnswer(clientJSON(true, true), userJSON(false)));
    ASSERT_TRUE(switchAt(2)->simulateToggle());
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    EXPECT_EQ(apiServer().requests()[0].path, "/v2/users/subscription");
    EXPECT_EQ(apiServer().requests()[0].form.at("push"), "false");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(dialogs[0]->agreed);
    EXPECT_EQ(screen->presentedViewController(), dialogs[0]);
    EXPECT_TRUE(bannerShown());
    EXPECT_EQ(rows().back(), "앱푸쉬 off");
    EXPECT_EQ(rows()[1], "date: 최근 수정일: 2025-12-18") << "the heading keeps the date it was built with";
    EXPECT_EQ(settingEvents(), std::vector<std::string>{"app_push false"});
}

TEST_F(NotificationSettingsTest, SignedOutTheAppPushChangeGoesToTheDeviceAndPostsNoEvent) {
    // With no user the device's event push plays the part of the consent. It starts off, so the
    // toggle asks for on and the dialog must state an agreement.
    device(false, true);
    open();
    reply("PUT /v2/auth", authAnswer(clientJSON(true, true), std::nullopt));
    ASSERT_TRUE(switchAt(2)->simulateToggle());
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    EXPECT_EQ(apiServer().requests()[0].form,
              (std::map<std::string, std::string>{{"push_settings[event]", "true"}}));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0]->agreed);
    EXPECT_FALSE(bannerShown());
    EXPECT_TRUE(settingEvents().empty());
}

// Calls the banner's action twice. The failed first call must leave the banner up and open no
// dialog; the second shows that accepting still works after a failure.
TEST_F(NotificationSettingsTest, TheBannerAcceptsOnceAndAFailureOnlyShowsTheToast) {
    signIn(false);
    device(true, true);
    open();
    ASSERT_TRUE(bannerShown());
    reply("PUT /v2/users/subscription", "{}", 500);
    screen->acceptAction();
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    EXPECT_TRUE(bannerShown());
    ASSERT_TRUE(toast());
    EXPECT_TRUE(dialogs.empty());

    reply("PUT /v2/users/subscription", authAnswer(clientJSON(true, true), userJSON(true)));
    screen->acceptAction();
    // The count runs over the whole test, so the failed request is number 1 and this waits for the
    // second.
    ASSERT_TRUE(waitForRequests(2));
    RunLoop::main().drain();
    EXPECT_EQ(apiServer().requests()[1].form.at("push"), "true");
    EXPECT_FALSE(bannerShown());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0]->agreed);
    EXPECT_EQ(rows().back(), "앱푸쉬 on");
}

// The request must outlive the screen without keeping it alive. The event and the failure toast
// therefore cannot depend on the screen still being there.
TEST_F(NotificationSettingsTest, AChangeAnsweredAfterTheScreenWentStillPostsAndToastsButTouchesNothing) {
    signIn(true);
    device(true, true);
    open();
    reply("PUT /v2/auth", "{}", 500);
    ASSERT_TRUE(switchAt(0)->simulateToggle());
    // The window holds the screen too, so it is closed before the test drops its own reference. If
    // the weak pointer then still locked, something else, such as the request's callback, would be
    // holding the screen.
    window.close();
    std::weak_ptr<KOZProfileSettingNotificationViewController> gone = screen;
    screen.reset();
    EXPECT_TRUE(gone.expired()) << "the request holds no screen";
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    EXPECT_EQ(settingEvents(), std::vector<std::string>{"reservation false"});
    EXPECT_TRUE(toast());
}

TEST_F(NotificationSettingsTest, EachAppearancePostsTheScreenRecord) {
    open();
    int records = 0;
    for (const auto& event : FIRAnalytics::loggedEvents())
        if (event.name == "koz_screen_view" &&
            event.parameters.at("screen_name").text() && *event.parameters.at("screen_name").text() == "notification_setting")
            ++records;
    // The screen was opened once, so a second record would mean one appearance is counted twice.
    EXPECT_EQ(records, 1);
}

// ---- Heading row ---------------------------------------------------------------------

struct HeadingCase {
    const char* name;
    std::int64_t updateDate;
    // No value means that the label has no text at all, which is not the same as an empty string.
    std::optional<std::string> line;
};

// Needs no screen, account or server, so it fixes the time zone by itself instead of using the
// screen fixture.
class NotificationSettingHeadingTest : public CaseTest<HeadingCase> {
protected:
    void SetUp() override { TimeZone::setCurrent(TimeZone::named("Asia/Seoul")); }
    void TearDown() override { TimeZone::setCurrent(std::nullopt); }
};

CASE_TEST(NotificationSettingHeadingTest, ShowsTheLastChangeInTheDevicesZone) {
    auto cell = std::make_shared<KOZNotificationSettingSectionTableViewCell>();
    // Builds the views before the cell is configured, since the label that receives the text is
    // part of them.
    cell->buildInterface();
    cell->awakeFromNib();
    // Configures the cell with a valid date first, as if it were being reused. The None and
    // Negative cases would otherwise pass on a cell that never clears its old text.
    cell->configureWithModel(std::make_shared<KOZNotificationSettingSectionModel>(1766000000));
    cell->configureWithModel(std::make_shared<KOZNotificationSettingSectionModel>(GetParam().updateDate));
    EXPECT_EQ(cell->updateDateLabel.lock()->text(), GetParam().line);
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
}

// The boundary lies between 0 and 1: zero and negative stamps give no line, while 1 is a real
// date, 09:00:01 on 1970-01-01 in Seoul.
INSTANTIATE_CASES(
    Cases, NotificationSettingHeadingTest,
    {HeadingCase{"None", 0, std::nullopt}, HeadingCase{"Negative", -5, std::nullopt},
     HeadingCase{"TheFirstSecond", 1, "최근 수정일: 1970-01-01"},
     // 2025-12-17 15:30 UTC is the 18th in Seoul.
     HeadingCase{"LateInTheUTCDay", 1765985400, "최근 수정일: 2025-12-18"}},
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
