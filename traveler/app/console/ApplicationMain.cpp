#include "traveler/app/console/ApplicationMain.h"

#include "platform/location/CLLocationManager.h"
#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/dates/DeviceNow.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/runtime/TerminationSignals.h"
#include "platform/foundation/system/DataDirectory.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/app/console/AppConsole.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/config/KOZImageCatalogue.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/auth/KOZLoginState.h"

#include "platform/json/JSON.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/account/KOZAuth.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>
#include <tuple>

#include <sys/prctl.h>
#include <unistd.h>

ApplicationOptions ApplicationOptions::parse(int argc, const char* const* argv) {
    ApplicationOptions options;
    if (const char* host = std::getenv("KOZ_API_HOST"); host && *host) options.apiHost = host;
    if (const char* locale = std::getenv("KOZ_DEVICE_LOCALE"); locale && *locale) options.deviceLocale = locale;
    if (const char* zone = std::getenv("KOZ_DEVICE_TIME_ZONE"); zone && *zone) options.deviceTimeZone = zone;
    const auto zone = readDeviceTimeZone(options.deviceTimeZone, options.error);
    if (!zone) return options;
    if (const char* now = std::getenv("KOZ_DEVICE_NOW"); now && *now) {
        options.deviceNow = readDeviceNow(now, *zone, options.error);
        if (!options.deviceNow) return options;
    }
    options.error = UIWindow::screenSettingsError();
    if (!options.error.empty()) return options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--api-host") {
            if (i + 1 >= argc) {
                options.error = "--api-host needs a host, e.g. --api-host 127.0.0.1:8443";
                options.unreadable = true;
                return options;
            }
            options.apiHost = argv[++i];
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (argument == "--session") {
            if (i + 1 >= argc) {
                options.error = "--session needs a file, e.g. --session \"$KOZ_SESSION_FILE\" (the login the fixture API writes)";
                options.unreadable = true;
                return options;
            }
            options.sessionFile = argv[++i];
        } else if (argument == "--check") {
            options.checkOnly = true;
        } else if (argument == "--parent") {
            int parent = 0;
            const std::string_view text = i + 1 < argc ? argv[i + 1] : "";
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parent);
            if (text.empty() || error != std::errc() || end != text.data() + text.size() || parent <= 1) {
                options.error = "--parent needs the id of the process that started the run, e.g. --parent $$";
                options.unreadable = i + 1 >= argc;
                return options;
            }
            options.parent = parent;
            ++i;
        } else if (argument == "--skip-tutorial") {
            options.skipTutorial = true;
        } else if (argument.starts_with("--")) {
            options.error = "unknown option " + argument;
            options.unreadable = true;
            return options;
        } else {
            options.commands.push_back(argument);
        }
    }
    options.error = pathSettingsError(options);
    return options;
}

std::string pathSettingsError(const ApplicationOptions& options) {
    // The log's own place and what the fixture API makes for the run to
    // read are the settings' to name; any other entry of the data folder
    // is its owner's alone.
    const std::vector<std::string> logPlace{"traveler.log"}, runFiles{"fixture-api.run"};
    const auto setting = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const std::string resources = setting("KOZ_RESOURCES");
    // The folder's own log, however the path to it is spelled, is the
    // folder's file and not the user's: what stands in its place (a link
    // to another file, of the folder or not) is judged as the log opens,
    // by the folder's rule, and set aside there rather than refused here,
    // where it would stop every run on the folder.
    std::string log = setting("KOZ_LOG_FILE");
    if (!log.empty() && std::filesystem::path(log).filename() == "traveler.log" && DataDirectory::inFolder(log))
        log.clear();
    for (const auto& [name, path, allowed] : {std::tuple{"KOZ_LOG_FILE", log, logPlace},
                                             std::tuple{"KOZ_RESOURCES", resources, std::vector<std::string>()},
                                             std::tuple{"KOZ_EXTRA_CA_FILE", setting("KOZ_EXTRA_CA_FILE"), runFiles},
                                             std::tuple{"--session", options.sessionFile.value_or(""), runFiles}}) {
        if (auto refusal = DataDirectory::refuseFolderEntry(name, path, allowed); !refusal.empty()) return refusal;
    }
    // The bundled images are what every screen draws with: a folder
    // without them would run on with no picture anywhere.
    std::error_code failed;
    if (!resources.empty() &&
        !std::filesystem::is_directory(std::filesystem::path(resources) / KOZImageCatalogue::folderName, failed))
        return "KOZ_RESOURCES: " + resources + " holds no resources (no " + std::string(KOZImageCatalogue::folderName) +
               " folder in it); name the application's resources folder, e.g. KOZ_RESOURCES=traveler/resources";
    return "";
}

namespace {

// What tells that the launch has settled, from the notifications and state
// the launch leaves behind.
struct LaunchWatch {
    bool answered = false;
    std::vector<NotificationToken> tokens;

    LaunchWatch() {
        auto& center = NotificationCenter::defaultCenter();
        for (auto name : {ext::NotificationName::successGetAuth, ext::NotificationName::failureGetAuth}) {
            tokens.push_back(center.addObserver(name, [this](const Notification&) { answered = true; }));
        }
    }
    ~LaunchWatch() {
        for (const auto& token : tokens) NotificationCenter::defaultCenter().removeObserver(token);
    }

    bool settled(const AppDelegate& delegate) const {
        if (delegate.mainV2Protocol() || answered) return true;
        auto top = ScreenWalk::topScreen();
        return top && std::dynamic_pointer_cast<UIAlertController>(top) != nullptr;
    }
};

}  // namespace

bool launchApplication(const ApplicationOptions& options, double launchTimeout) {
    // The images ship with the application, there before its first screen.
    KOZImageCatalogue::registerBundled();
    wireApplication();
    if (options.apiHost) KOZUserDefault::setValue(KOZKeys::debugHost, Variant(*options.apiHost));
    if (options.skipTutorial) {
        // Skipping the onboarding skips its last step too: the push consent
        // the home screen would otherwise bring up after a tutorial.
        KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
        KOZUserDefault::setValue(KOZKeys::showedEventAllowMessage, Variant(true));
    }

    // The phone stands in Seoul, as its region says: what it finds near it
    // is found near Seoul Station once the user allows the location.
    CLLocationDevice::setPosition(CLLocationCoordinate2D{37.5559, 126.9723});

    auto delegate = std::make_shared<AppDelegate>();
    // The platform keeps its delegate for the life of the process.
    static std::shared_ptr<AppDelegate> keep;
    keep = delegate;
    UIApplication::shared().setDelegate(delegate);
    return startApplication(delegate, launchTimeout);
}

bool startApplication(const std::shared_ptr<AppDelegate>& delegate, double launchTimeout) {
    // The main window is the delegate's during the launch, but its first
    // screen is made and shown only once the launch has run, as the phone
    // shows it: the tab bar builds its tabs for the login the launch restored,
    // and a launch that switched to the tutorial leaves it unbuilt.
    auto window = std::make_shared<UIWindow>(UIWindow::screenBounds());
    delegate->window = window;

    LaunchWatch watch;
    delegate->didFinishLaunchingWithOptions(std::nullopt);
    if (delegate->window == window) {
        if (auto& make = AppDelegate::mainInterface()) window->setRootViewController(make());
        window->makeKeyAndVisible();
    }
    delegate->applicationDidBecomeActive();
    // A restored record needs no answer to show the first screen: the launch
    // is settled at once (its report settles with the first screen's requests).
    if (apiClient() && !delegate->mainV2Protocol()) return true;
    return RunLoop::main().runUntil([&] { return watch.settled(*delegate); }, launchTimeout);
}

std::shared_ptr<KOZAuth> readSession(const std::string& file, std::string& error) {
    // A path the user named: read by the one rule for such a path, so a pipe
    // or a device given here is refused at once rather than waited on, and a
    // file far larger than any login is never read.
    constexpr std::size_t kLargestSession = std::size_t{1} << 20;
    std::string text, why;
    const std::vector<std::string> runFiles{"fixture-api.run"};
    if (DataDirectory::readSettingFile(file, text, why, runFiles, kLargestSession) != DataDirectory::Open::file) {
        error = "--session: cannot read " + file + " (" + why + ")";
        return nullptr;
    }
    auto json = JSON::parse(text);
    // The API's envelope, or the record alone.
    const JSON record = json && (*json)["data"].isObject() ? (*json)["data"] : json.value_or(JSON());
    auto auth = record.isObject() ? makeModel<KOZAuth>(record) : nullptr;
    auto client = auth ? auth->apiClient() : nullptr;
    if (!client || !client->token() || client->token()->empty()) {
        error = "--session: " + file + " holds no API client with a token";
        return nullptr;
    }
    return auth;
}

bool storeSession(const std::string& file, std::string& error) {
    auto auth = readSession(file, error);
    if (auth) KOZAuthManager::updateLocalAuth(auth);
    return auth != nullptr;
}

namespace {

// The end of the run, once, whatever ends it (`quit`, the end of the input, a
// signal at any moment); false when it was already under way. A signal handed
// over while `quit` ends the application (its last tries turning the loop)
// leaves that end to finish, and main() ends the process by the signal after.
bool endRun(bool& ended) {
    if (ended) return false;
    ended = true;
    if (auto delegate = AppDelegate::shared()) endApplication(*delegate);
    return true;
}

}  // namespace

int runApplication(const ApplicationOptions& options, std::istream& in, std::ostream& out, bool interactive,
                   double launchTimeout) {
    if (!options.error.empty()) {
        out << options.error << "\n";
        // A refusal is its one line; the usage is for arguments that could
        // not be read at all.
        if (options.unreadable)
            out << "usage: KozunaTraveler [--api-host HOST] [--skip-tutorial] [--session FILE] [--verbose] [--check] "
                   "[--parent PID] [command ...]\n";
        return 2;
    }
    // The login is read with the settings, so a file that cannot be read
    // stops the run before anything is written; it is stored once the
    // folder is held.
    std::shared_ptr<KOZAuth> session;
    if (std::string error; options.sessionFile && !(session = readSession(*options.sessionFile, error))) {
        out << error << "\n";
        return 2;
    }
    // Everything is read and checked by now, and nothing written.
    if (options.checkOnly) return 0;
    if (options.parent) {
        // Asked for before the parent is looked at, so a parent that goes
        // at any moment is seen by one or the other: the run then ends at
        // once, whatever it waits for, as a SIGTERM ends it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Its signal passes on an end it was asked for: the same request as
        // the one the whole group got, never a second one.
        TerminationSignals::setParent(*options.parent);
        if (const pid_t parent = ::getppid(); parent != *options.parent) {
            // Named wrongly, or the process that started the run is gone already.
            out << "KozunaTraveler: --parent " << *options.parent
                << " is not the process that started this one (its parent is " << parent << ")\n";
            return 2;
        }
    }
    // Before anything reads or writes the data folder: a second run on it
    // would write the same store, keychain and log under the first, so a
    // lock that cannot be taken at all stops the run as one in use does.
    std::string folder;
    std::string reason;
    switch (DataDirectory::hold("KozunaTraveler.lock", folder, reason)) {
    case DataDirectory::Hold::held:
        break;
    case DataDirectory::Hold::inUse:
        out << "KozunaTraveler: the data folder " << folder << " is in use by another run\n";
        return 3;
    case DataDirectory::Hold::unavailable:
        out << "KozunaTraveler: cannot take the lock " << reason << "\n";
        return 4;
    case DataDirectory::Hold::noFolder:
        out << "KozunaTraveler: " << reason << "\n";
        return 4;
    }
    // A signal ends the run as `quit` does, whatever the main thread is
    // doing: the next turn of the run loop ends the application, keeping what
    // it holds, and the process goes by the signal. A signal that came
    // before now is handed over at the loop's first turn.
    static bool ended;
    ended = false;
    TerminationSignals::onRequest([] {
        if (endRun(ended)) TerminationSignals::endBySignal();
    });
    // Before anything reads the time: every date, delay and timer of the run
    // then counts from the chosen instant.
    if (options.deviceNow) Clock::install(std::make_shared<ShiftedSystemClock>(*options.deviceNow));
    if (options.verbose) {
        setKOZLogSink([](const std::string& line) { std::cerr << line << "\n"; });
    } else if (const char* file = std::getenv("KOZ_LOG_FILE"); file && *file) {
        setKOZLogSink(koz_log::fileSink(file));
    } else {
        setKOZLogSink([](const std::string&) {});
    }
    // Installed before anything formats a date or an amount.
    Locale::setCurrent(Locale(options.deviceLocale));
    TimeZone::setCurrent(TimeZone::named(options.deviceTimeZone));
    if (session) KOZAuthManager::updateLocalAuth(session);
    if (!launchApplication(options, launchTimeout)) {
        out << "the launch did not settle within " << launchTimeout << " s (is the API at " << getAPIUrlHost()
            << " reachable?)\n";
    }
    // Each command, the first screen's included, settles what it set going
    // before the next one reads the screen.
    AppConsole console(out);
    auto execute = [&](const std::string& command) { return console.execute(command); };
    console.execute("screen");
    bool running = true;
    // A command is echoed on one line, its line breaks as blanks.
    for (const auto& command : options.commands) {
        if (!running) break;
        out << "> " << ScreenPrinter::oneLine(command) << "\n";
        running = execute(command);
    }
    if (running && options.commands.empty()) {
        if (interactive) out << "Type help for the commands.\n> " << std::flush;
        std::string line;
        while (running && std::getline(in, line)) {
            if (!interactive) out << "> " << ScreenPrinter::oneLine(line) << "\n";
            running = execute(line);
            if (running && interactive) out << "> " << std::flush;
        }
    }
    endRun(ended);
    return 0;
}

void endApplication(AppDelegate& delegate) {
    delegate.applicationWillTerminate();
    // Screens report their release: release them now, while the services
    // they report to still exist, rather than with the application's own
    // static state at exit. A shown window is held by the application too.
    for (const auto& shown : UIApplication::shared().windows()) shown->setHidden(true);
    delegate.window.reset();
}
