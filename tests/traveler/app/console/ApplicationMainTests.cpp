#include "traveler/app/console/ApplicationMain.h"

#include "platform/json/JSON.h"
#include "platform/json/KeyedArchiver.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/app/AppDelegateTestSupport.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/base/KOZTabBarController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <typeinfo>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SessionCase {
    const char* name;
    const char* content;  // null: no file at all
    bool stored;
    // Puts what stands at the name instead of the content; null: the content.
    void (*make)(const std::string& file) = nullptr;
    // Why it cannot be read, in the error; null: it is read.
    const char* unread = nullptr;
};

constexpr const char* kTraveller =
    R"({"api_client":{"token":"traveller-token"},"user":{"id":5001,"username":"김여행","phone_verified":true}})";

const SessionCase kSessionCases[] = {
    {"MissingFile", nullptr, false, nullptr, "No such file or directory"},
    // A path the user named: nothing is waited on, a link named is what it names.
    {"APipe", nullptr, false, [](const std::string& file) { ::mkfifo(file.c_str(), 0600); }, "is not a file"},
    {"AFolder", nullptr, false, [](const std::string& file) { std::filesystem::create_directory(file); },
     "is not a file"},
    {"LargerThanAnyLogin", nullptr, false,
     [](const std::string& file) {
         std::ofstream(file).close();
         std::filesystem::resize_file(file, (1u << 20) + 1);
     },
     "is larger than 1048576 bytes"},
    {"ALinkToARecord", nullptr, true,
     [](const std::string& file) {
         std::ofstream(file + ".kept") << kTraveller;
         std::filesystem::create_symlink(file + ".kept", file);
     }},
    {"NotJSON", "{\"data\":", false},
    {"NoApiClient", R"({"result":{"status":200},"data":{"user":{"id":1}}})", false},
    {"EmptyToken", R"({"data":{"api_client":{"token":""},"user":{"id":1}}})", false},
    {"RecordAlone", kTraveller, true},
    {"InItsEnvelope", R"({"result":{"status":200,"message":"","code":0},"data":)"
                      R"({"api_client":{"token":"traveller-token"},"user":{"id":5001,"phone_verified":true}}})",
     true},
};

// On the request fixture: the shared API stand-in is in place before a
// stored session hands its token to the process's one network manager.
class StoreSessionTest : public RequestTest, public WithCase<SessionCase> {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        resetApplicationStateForTesting();
    }
    void TearDown() override {
        KOZAuthManager::updateLocalAuth(nullptr);
        resetApplicationStateForTesting();
    }
};

CASE_TEST(StoreSessionTest, StoresOnlyARecordWithAToken) {
    const SessionCase& row = GetParam();
    const std::string file = home_.path() + "/session.json";
    if (row.make) {
        row.make(file);
    } else if (row.content) {
        std::ofstream(file) << row.content;
    }

    std::string error;
    ::alarm(60);  // a read that waits fails the program rather than hold it
    EXPECT_EQ(storeSession(file, error), row.stored);
    ::alarm(0);
    if (row.unread) {
        EXPECT_EQ(error, "--session: cannot read " + file + " (" + row.unread + ")");
    }

    if (row.stored) {
        EXPECT_EQ(error, "");
        EXPECT_TRUE(isLogin());
        EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("traveller-token"));
        ASSERT_TRUE(loginUser());
        EXPECT_TRUE(loginUser()->phoneVerified());
        // Archived as a sign-in archives it, so the launch restores it.
        EXPECT_TRUE(KOZAuthManager::storedAuth());
    } else {
        EXPECT_NE(error.find("--session: "), std::string::npos) << error;
        EXPECT_FALSE(isLogin());
        EXPECT_FALSE(KOZUserDefault::string(KOZKeys::token));
    }
}

INSTANTIATE_CASES(Files, StoreSessionTest, kSessionCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The application started as the platform starts it, on what an earlier run
// kept in the data folder: the login-gated tabs are built for the login the
// launch restores, so a kept login shows on every tab from the first screen
// and a device without one shows none.
struct KeptLoginCase {
    const char* name;
    const char* record;  // the archived authentication record, null: none kept
    const char* tabs;    // the roots of the wish-list, messages and reservations tabs
};

constexpr const char* kSignedOutTabs =
    "KOZCommonForLogoutStateViewController KOZCommonForLogoutStateViewController KOZCommonForLogoutStateViewController";

const KeptLoginCase kKeptLoginCases[] = {
    {"KeptLogin", kTraveller, "KOZWishlistContainerViewController KOZAskListViewController KOZTravelerReadyViewController"},
    {"RegisteredDeviceWithoutAUser", R"({"api_client":{"token":"device-token"},"user":null})", kSignedOutTabs},
    {"NothingKept", nullptr, kSignedOutTabs},
};

class StartApplicationTest : public ScreenTest, public WithCase<KeptLoginCase> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The prefetched home feed is process-wide: an earlier launch's stays.
        AppDelegate::mainV2Protocol() = nullptr;
        apiServer().setReply("POST /v2/auth", app_test::ok(app_test::clientRecord("registered")));
        apiServer().setReply("GET /v2/main/content", app_test::ok(R"({"popular_cities":[]})"));
        KOZTabBarController::badgeRefresh() = [] {};
        delegate = std::make_shared<AppDelegate>();
        UIApplication::shared().setDelegate(delegate);
    }
    void TearDown() override {
        delegate->window.reset();
        ScreenTest::TearDown();
    }

    static void keep(const std::string& record) {
        KOZUserDefault::setValue(KOZKeys::authJSON, Variant(KeyedArchiver::archive(*JSON::parse(record))));
        KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("kept-token")));
    }
    static std::shared_ptr<UIViewController> firstScreen() {
        auto window = UIApplication::shared().keyWindow();
        return window ? window->rootViewController() : nullptr;
    }
    // The root of each login-gated tab, by its class's name.
    static std::string gatedTabs(const KOZTabBarController& tabs) {
        std::string names;
        const auto controllers = tabs.viewControllers();
        for (std::size_t index = 1; index <= 3 && index < controllers.size(); ++index) {
            auto stack = std::dynamic_pointer_cast<UINavigationController>(controllers[index]);
            const auto roots = stack ? stack->viewControllers() : std::vector<std::shared_ptr<UIViewController>>{};
            if (!names.empty()) names += " ";
            names += roots.empty() ? std::string("-") : ext::unqualifiedTypeName(typeid(*roots.front()));
        }
        return names;
    }

    std::shared_ptr<AppDelegate> delegate;
};

CASE_TEST(StartApplicationTest, TheTabsShowTheLoginTheLaunchRestores) {
    const KeptLoginCase& row = GetParam();
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    if (row.record) keep(row.record);

    ASSERT_TRUE(startApplication(delegate, 10));

    auto tabs = std::dynamic_pointer_cast<KOZTabBarController>(firstScreen());
    ASSERT_TRUE(tabs);
    EXPECT_EQ(delegate->window, UIApplication::shared().keyWindow());
    EXPECT_EQ(gatedTabs(*tabs), row.tabs);
}

INSTANTIATE_CASES(Records, StartApplicationTest, kKeptLoginCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A first start switches to the tutorial's window: the main interface is not
// put over it, and stays unbuilt until the tutorial leads to it.
TEST_F(StartApplicationTest, AFirstStartShowsTheTutorialAlone) {
    ASSERT_TRUE(startApplication(delegate, 10));

    auto stack = std::dynamic_pointer_cast<UINavigationController>(firstScreen());
    ASSERT_TRUE(stack);
    ASSERT_FALSE(stack->viewControllers().empty());
    EXPECT_EQ(ext::unqualifiedTypeName(typeid(*stack->viewControllers().front())), "KOZTutorialViewController");
    EXPECT_EQ(delegate->window, UIApplication::shared().keyWindow());
}

// The end of a run releases every screen then and there, the tutorial shown
// in a window the application holds too, so what it reports as it goes
// reaches the services while they still exist, not at the process's exit.
TEST_F(StartApplicationTest, TheEndOfARunReleasesEveryScreenShown) {
    ASSERT_TRUE(startApplication(delegate, 10));
    auto stack = std::dynamic_pointer_cast<UINavigationController>(firstScreen());
    ASSERT_TRUE(stack && !stack->viewControllers().empty());
    std::weak_ptr<UIViewController> tutorial = stack->viewControllers().front();
    std::weak_ptr<UIWindow> window = UIApplication::shared().keyWindow();
    stack.reset();

    endApplication(*delegate);

    EXPECT_TRUE(tutorial.expired());
    EXPECT_TRUE(window.expired());
    EXPECT_TRUE(UIApplication::shared().windows().empty());
}

TEST(ApplicationOptionsTest, ReadsTheSessionFileAndRefusesAMissingOne) {
    const char* withFile[] = {"KozunaTraveler", "--session", "session.json", "screen"};
    const auto options = ApplicationOptions::parse(4, withFile);
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.sessionFile, std::optional<std::string>("session.json"));
    EXPECT_EQ(options.commands, std::vector<std::string>{"screen"});

    const char* without[] = {"KozunaTraveler", "--session"};
    EXPECT_NE(ApplicationOptions::parse(2, without).error.find("--session needs a file"), std::string::npos);
}

// --check reads the options alone; --parent takes a process id, nothing else.
TEST(ApplicationOptionsTest, ReadsTheCheckAndTheParentAndRefusesAParentThatIsNoProcessId) {
    const char* checked[] = {"KozunaTraveler", "--check", "--parent", "4242", "screen"};
    const auto options = ApplicationOptions::parse(5, checked);
    EXPECT_EQ(options.error, "");
    EXPECT_TRUE(options.checkOnly);
    EXPECT_EQ(options.parent, std::optional<int>(4242));
    EXPECT_EQ(options.commands, std::vector<std::string>{"screen"});
    for (const char* parent : {"", "0", "1", "-5", "12x", "99999999999"}) {
        const char* argv[] = {"KozunaTraveler", "--parent", parent};
        EXPECT_EQ(ApplicationOptions::parse(*parent ? 3 : 2, argv).error,
                  "--parent needs the id of the process that started the run, e.g. --parent $$")
            << parent;
    }
}

// A screen no phone has is refused with the other settings, before the
// arguments are read, in its own line.
TEST(ApplicationOptionsTest, RefusesAScreenSizeNoPhoneHas) {
    const char* saved = std::getenv("KOZ_SCREEN_HEIGHT");
    const std::optional<std::string> height = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("KOZ_SCREEN_HEIGHT", "2", 1);
    const char* argv[] = {"KozunaTraveler", "--check"};
    const auto options = ApplicationOptions::parse(2, argv);
    if (height) {
        setenv("KOZ_SCREEN_HEIGHT", height->c_str(), 1);
    } else {
        unsetenv("KOZ_SCREEN_HEIGHT");
    }
    EXPECT_EQ(options.error, "KOZ_SCREEN_HEIGHT: the screen's height is a number of points a phone's screen has, 480 "
                             "to 1024 in whole or half points, not 2");
    EXPECT_FALSE(options.checkOnly);
}

// The console is a Korean phone in Seoul whatever the machine's locale; the
// person running it may set another region, and a zone the platform does not
// know is refused before anything starts.
struct DeviceRegionCase {
    const char* name;
    const char* locale;  // KOZ_DEVICE_LOCALE, null: unset
    const char* zone;    // KOZ_DEVICE_TIME_ZONE, null: unset
    const char* expectedLocale;
    const char* expectedZone;
    bool refused;
};

const DeviceRegionCase kDeviceRegionCases[] = {
    {"KoreanPhoneByDefault", nullptr, nullptr, "ko_KR", "Asia/Seoul", false},
    {"EmptySettingsKeepTheDefault", "", "", "ko_KR", "Asia/Seoul", false},
    {"ChosenLocaleAndZone", "en_US", "Europe/Paris", "en_US", "Europe/Paris", false},
    {"UnknownZoneRefused", nullptr, "Mars/Olympus", "ko_KR", "Mars/Olympus", true},
};

class DeviceRegionTest : public CaseTest<DeviceRegionCase> {
protected:
    static void put(const char* name, const char* value) { setOrUnsetEnv(name, value); }
    void TearDown() override {
        unsetenv("KOZ_DEVICE_LOCALE");
        unsetenv("KOZ_DEVICE_TIME_ZONE");
    }
};

CASE_TEST(DeviceRegionTest, ReadsTheRegionSettings) {
    const auto& c = GetParam();
    put("KOZ_DEVICE_LOCALE", c.locale);
    put("KOZ_DEVICE_TIME_ZONE", c.zone);
    const char* argv[] = {"KozunaTraveler"};
    const auto options = ApplicationOptions::parse(1, argv);
    EXPECT_EQ(options.deviceLocale, c.expectedLocale);
    EXPECT_EQ(options.deviceTimeZone, c.expectedZone);
    EXPECT_EQ(options.error.find("unknown time zone Mars/Olympus") != std::string::npos, c.refused) << options.error;
}

INSTANTIATE_CASES(Settings, DeviceRegionTest, kDeviceRegionCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A run may start its device clock at a chosen instant, so what the screens
// date relative to today reads the same on any day; a setting that names no
// instant, or one off the phone's days, is refused before anything starts,
// never read as 1970.
struct DeviceNowCase {
    const char* name;
    const char* setting;  // KOZ_DEVICE_NOW, null: unset
    std::optional<double> expected;
    bool refused;
};

const DeviceNowCase kDeviceNowCases[] = {
    {"MachineClockByDefault", nullptr, std::nullopt, false},
    {"EmptySettingKeepsTheMachineClock", "", std::nullopt, false},
    {"SecondsSince1970", "1797560580", 1797560580.0, false},
    {"SecondsWithAFraction", "1797560580.5", 1797560580.5, false},
    {"InstantWithItsOffset", "2026-12-18T11:23:00+09:00", 1797560580.0, false},
    {"InstantInUTC", "2026-12-18T02:23:00Z", 1797560580.0, false},
    {"InstantWithoutOffsetRefused", "2026-12-18T11:23:00", std::nullopt, true},
    {"DayAloneRefused", "2026-12-18", std::nullopt, true},
    {"TwoFractionsRefused", "1797560580.5.5", std::nullopt, true},
    // The phone's days, 1970-01-01 to 2200-12-31 in its zone (Seoul): five
    // seconds before 1970 in UTC is Seoul's first morning.
    {"NegativeOnTheFirstDay", "-5", -5.0, false},
    {"FirstSecondOfTheFirstDay", "1970-01-01T00:00:00+09:00", -32400.0, false},
    {"BeforeTheFirstDayRefused", "1969-12-31T23:59:59+09:00", std::nullopt, true},
    {"EarlyIn2200", "2200-01-02T00:00:00+09:00", 7258172400.0, false},
    {"LastSecondOfTheLastDay", "2200-12-31T23:59:59+09:00", 7289621999.0, false},
    {"AfterTheLastDayRefused", "2201-01-01T00:00:00+09:00", std::nullopt, true},
    {"LargestSecondsRefused", "9223372036854775807", std::nullopt, true},
    {"FarBefore1970Refused", "-9999999999", std::nullopt, true},
    {"YearTenThousandRefused", "10000-01-01T00:00:00+09:00", std::nullopt, true},
    {"WordRefused", "tomorrow", std::nullopt, true},
};

class DeviceNowTest : public CaseTest<DeviceNowCase> {
protected:
    void TearDown() override { unsetenv("KOZ_DEVICE_NOW"); }
};

CASE_TEST(DeviceNowTest, ReadsTheClockSetting) {
    const auto& c = GetParam();
    if (c.setting) {
        setenv("KOZ_DEVICE_NOW", c.setting, 1);
    } else {
        unsetenv("KOZ_DEVICE_NOW");
    }
    const char* argv[] = {"KozunaTraveler", "screen"};
    const auto options = ApplicationOptions::parse(2, argv);
    EXPECT_EQ(options.deviceNow, c.expected);
    EXPECT_EQ(options.error.starts_with("KOZ_DEVICE_NOW: "), c.refused) << options.error;
}

INSTANTIATE_CASES(Settings, DeviceNowTest, kDeviceNowCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Sets an environment variable for one case and puts back what it was.
class ScopedSetting {
public:
    ScopedSetting(std::string name, const std::string& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) previous_ = old;
        setenv(name_.c_str(), value.c_str(), 1);
    }
    ~ScopedSetting() { setOrUnsetEnv(name_.c_str(), previous_ ? previous_->c_str() : nullptr); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Every refusal is its one line; the usage follows only arguments that
// cannot be read at all (an unknown option, an option without its value).
struct RefusalCase {
    const char* name;
    const char* setting;  // a setting's "NAME=value", "<home>" the data folder; null: none
    std::vector<std::string> arguments;  // after --check, "<home>" the data folder
    int lines;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

const RefusalCase kRefusalCases[] = {
    {"AnUnknownOption", nullptr, {"--bogus"}, 2},
    {"AnApiHostWithoutItsHost", nullptr, {"--api-host"}, 2},
    {"ASessionWithoutItsFile", nullptr, {"--session"}, 2},
    {"AParentWithoutItsId", nullptr, {"--parent"}, 2},
    {"AParentThatIsNoProcess", nullptr, {"--parent", "1"}, 1},
    {"AParentThatIsNoNumber", nullptr, {"--parent", "12x"}, 1},
    {"ASessionFileOfTheFolders", nullptr, {"--session", "<home>/keychain.json"}, 1},
    {"ASessionFileThatIsNotThere", nullptr, {"--session", "<home>/absent.json"}, 1},
    {"ALogFileOfTheFolders", "KOZ_LOG_FILE=<home>/keychain.json", {}, 1},
    {"AnUnknownZone", "KOZ_DEVICE_TIME_ZONE=Mars/Olympus", {}, 1},
    {"AClockOffThePhonesDays", "KOZ_DEVICE_NOW=2201-01-01T00:00:00+09:00", {}, 1},
    {"AScreenNoPhoneHas", "KOZ_SCREEN_WIDTH=abc", {}, 1},
};

std::string inHome(std::string text, const std::string& home) {
    if (const auto at = text.find("<home>"); at != std::string::npos) text.replace(at, 6, home);
    return text;
}

class RefusalLinesTest : public CaseTest<RefusalCase> {};

CASE_TEST(RefusalLinesTest, EachRefusalIsOneLineAndTheUsageFollowsOnlyUnreadableArguments) {
    const auto& c = GetParam();
    ScopedTempHome home;
    std::ofstream(home.path() + "/keychain.json") << "{}";
    std::optional<ScopedSetting> setting;
    if (c.setting) {
        const std::string text = c.setting;
        const auto equals = text.find('=');
        setting.emplace(text.substr(0, equals), inHome(text.substr(equals + 1), home.path()));
    }
    std::vector<std::string> words{"KozunaTraveler", "--check"};
    for (const auto& argument : c.arguments) words.push_back(inHome(argument, home.path()));
    std::vector<const char*> argv;
    for (const auto& word : words) argv.push_back(word.c_str());
    const auto options = ApplicationOptions::parse(static_cast<int>(argv.size()), argv.data());
    std::istringstream in;
    std::ostringstream out;
    EXPECT_EQ(runApplication(options, in, out, false), 2);
    std::vector<std::string> lines;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << out.str();
    EXPECT_FALSE(lines[0].starts_with("usage:")) << out.str();
    if (c.lines == 2) {
        EXPECT_TRUE(lines[1].starts_with("usage: KozunaTraveler ")) << out.str();
    }
    EXPECT_EQ(out.str().back(), '\n');
}

INSTANTIATE_CASES(Refusals, RefusalLinesTest, kRefusalCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The folder's own log is the folder's file, however the path to it is
// spelled: a link in its place (to another file of the folder or to one
// outside, symbolic or hard) is the log's to set aside as it opens, not a
// setting to refuse, which would stop every run on the folder. A path the
// user names that leads to one of the folder's files is refused still.
TEST(PathSettingsTest, TheFoldersOwnLogIsJudgedAsItOpensAndAUsersPathByTheSettingsRule) {
    ScopedTempHome outsideHome;  // a folder of the user's, its own KOZ_HOME set back at once
    const std::string user = outsideHome.path();
    ScopedTempHome folder;
    const std::string home = std::filesystem::canonical(folder.path()).string();
    std::filesystem::create_directory(home + "/ImageCache");
    std::ofstream(home + "/keychain.json") << "{}";
    std::ofstream(home + "/ImageCache/0123abcd") << "png";
    std::ofstream(user + "/theirs.log") << "theirs";
    std::filesystem::create_directory_symlink(home, user + "/to-home");
    std::filesystem::create_symlink(home + "/keychain.json", user + "/to-keychain");
    std::filesystem::create_hard_link(home + "/keychain.json", home + "/mylog");
    const std::string log = home + "/traveler.log";
    struct Case {
        const char* name;
        void (*make)(const std::string& log, const std::string& home, const std::string& user);
    };
    for (const Case& c : {
             Case{"a link to the keychain",
                  [](const std::string& log, const std::string& home, const std::string&) {
                      std::filesystem::create_symlink(home + "/keychain.json", log);
                  }},
             Case{"a hard link to the keychain",
                  [](const std::string& log, const std::string& home, const std::string&) {
                      std::filesystem::create_hard_link(home + "/keychain.json", log);
                  }},
             Case{"a hard link to an image cache entry",
                  [](const std::string& log, const std::string& home, const std::string&) {
                      std::filesystem::create_hard_link(home + "/ImageCache/0123abcd", log);
                  }},
             Case{"a link to the folder itself",
                  [](const std::string& log, const std::string& home, const std::string&) {
                      std::filesystem::create_symlink(home, log);
                  }},
             Case{"a link outside",
                  [](const std::string& log, const std::string&, const std::string& user) {
                      std::filesystem::create_symlink(user + "/theirs.log", log);
                  }},
             Case{"a hard link outside",
                  [](const std::string& log, const std::string&, const std::string& user) {
                      std::filesystem::create_hard_link(user + "/theirs.log", log);
                  }},
         }) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(log);
        c.make(log, home, user);
        for (const std::string& named : {log, home + "/ImageCache/../traveler.log", user + "/to-home/traveler.log"}) {
            ScopedSetting setting("KOZ_LOG_FILE", named);
            EXPECT_EQ(pathSettingsError(ApplicationOptions{}), "") << named;
        }
    }
    for (const std::string& named : {user + "/to-keychain", home + "/mylog"}) {
        ScopedSetting setting("KOZ_LOG_FILE", named);
        EXPECT_TRUE(pathSettingsError(ApplicationOptions{}).starts_with("KOZ_LOG_FILE: " + named + " is ")) << named;
    }
}

}  // namespace
