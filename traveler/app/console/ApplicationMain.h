#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AppDelegate;
class KOZAuth;

// How the executable was asked to run.
struct ApplicationOptions {
    // The development override of the API host ("127.0.0.1:8443"), stored
    // before launch as a developer would store it; also KOZ_API_HOST.
    std::optional<std::string> apiHost;
    // Marks the onboarding as seen, so the launch shows the main window.
    bool skipTutorial = false;
    // Debug log lines go to standard error; otherwise to the file named by
    // KOZ_LOG_FILE, else nowhere, so they never mix with the screens printed.
    bool verbose = false;
    // A file holding a signed-in traveller's session, an authentication
    // record as the API answers it (with or without its envelope): stored
    // before launch as a sign-in stores it, so the run starts signed in.
    std::optional<std::string> sessionFile;
    // The phone's region settings: a Korean phone in Seoul unless
    // KOZ_DEVICE_LOCALE ("en_US") or KOZ_DEVICE_TIME_ZONE ("Europe/Paris")
    // says otherwise, whatever the machine's own locale and zone. Amounts and
    // dates the device formats follow them.
    std::string deviceLocale = "ko_KR";
    std::string deviceTimeZone = "Asia/Seoul";
    // The instant the device's clock starts from, in seconds since 1970
    // (KOZ_DEVICE_NOW, as seconds or as "2026-12-18T11:23:00+09:00", on a day
    // from 1970-01-01 to 2200-12-31 in the device's zone: readDeviceNow); time
    // runs on from it. Unset, the device reads the machine's clock, so what
    // the screens date relative to today follows the day of the run.
    std::optional<double> deviceNow;
    // --check: the options and settings are read and checked, and the run
    // ends there (status 0, or 2 with the refusal's one line), having read
    // or written nothing of the data folder, so scripts/run learns of a
    // refused setting before the fixture API writes anything.
    bool checkOnly = false;
    // --parent PID: the process that started the run (scripts/run); once it
    // is gone, however it went, the run ends at once. A PID that is not the
    // process's parent stops the run with one line.
    std::optional<int> parent;
    // Commands to run instead of reading standard input.
    std::vector<std::string> commands;
    // The one line that refuses the options or settings; empty when all
    // were fine.
    std::string error;
    // The arguments themselves could not be read (an unknown option, an
    // option without its value): the usage follows the error's line. A
    // value that was read and refused is its line alone.
    bool unreadable = false;

    static ApplicationOptions parse(int argc, const char* const* argv);
};

// Starts the application on the headless platform as the phone would (the
// delegate, the launch, then the main window with the tab bar), waits until the
// launch has settled (the home content arrived, the automatic login
// answered, or an alert is up; at most `launchTimeout` seconds), prints the
// screen on top, then runs the commands (or reads them from `in`, with a
// prompt when `interactive`). Returns the process's exit status: 2, with one
// line and nothing written (the usage after it only when the arguments
// could not be read), for a refused option or setting, a --session
// file readSession refuses, or a --parent that is not the process's parent;
// 3, with one line naming the folder and nothing read or written, when
// another run holds the data folder.
int runApplication(const ApplicationOptions& options, std::istream& in, std::ostream& out, bool interactive,
                   double launchTimeout = 15.0);

// The launch alone, up to the settled first screen; true when it settled
// in time. For the launch benchmark and tests.
bool launchApplication(const ApplicationOptions& options, double launchTimeout = 15.0);
// What the platform does with the shared application's `delegate` once the
// application is set up: gives it the main window, runs its launch, then
// shows the main interface in that window (unless the launch replaced the
// window) and reports the application active. True when the launch settled
// within `launchTimeout` seconds.
bool startApplication(const std::shared_ptr<AppDelegate>& delegate, double launchTimeout = 15.0);
// The end of a run: the delegate is told the application terminates, then
// every screen is released (the windows the application shows and the
// delegate's own), so what screens report as they go (the tutorial's
// completion) reaches services that still exist.
void endApplication(AppDelegate& delegate);
// Why a path a setting names cannot be used, in one line; empty when all
// can. A path naming the data folder or one of its own files, by where it
// leads (made yet or not) or by what it opens (a link of any kind to one;
// DataDirectory::refuseFolderEntry) is refused, the log's own place and
// the files the fixture API makes for the run to read apart, as is a
// KOZ_RESOURCES that holds no resources. The folder's own traveler.log,
// however spelled, is the folder's file: a link in its place is the log's
// to set aside as it opens (koz_log::fileSink), never refused here.
std::string pathSettingsError(const ApplicationOptions& options);

// The session in `file` (see ApplicationOptions::sessionFile), read as a
// path a setting names (DataDirectory::readSettingFile: a pipe, a device or a
// folder refused at once, a file past 1 MiB unread, one of the data folder's
// own files by any link refused), writing nothing; null with a line in
// `error` when the file cannot be read, saying why, or holds no API client
// with a token. runApplication reads it with the settings, before `--check`
// ends.
std::shared_ptr<KOZAuth> readSession(const std::string& file, std::string& error);
// Stores the session readSession reads from `file` as a sign-in stores it;
// false, with readSession's line in `error`, when there is none.
bool storeSession(const std::string& file, std::string& error);
