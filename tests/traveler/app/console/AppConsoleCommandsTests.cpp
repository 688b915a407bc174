// The console's commands that act as the phone does, beyond the screen:
// the life cycle, pushes, the real-time channel, the older dispatcher and
// the image picker; and a control named for a bar button's title.
#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UIImagePickerController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UILabel.h"
#include "tests/traveler/app/AppDelegateTestSupport.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/ui/kit/KOZToast.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The four observers append to one vector, so the last comparison checks the order across names as
// well as their presence. It also shows that the refused second `background` posted nothing: a
// repeat would make a fifth entry.
TEST_F(AppConsoleTest, BackgroundAndForegroundPostTheLifeCycleInThePlatformsOrder) {
    std::vector<std::string> posted;
    std::vector<NotificationToken> tokens;
    for (auto name : {UIApplicationWillResignActiveNotification, UIApplicationDidEnterBackgroundNotification,
                      UIApplicationWillEnterForegroundNotification, UIApplicationDidBecomeActiveNotification}) {
        // `name` is captured by value because the loop variable changes on each turn; `posted` is
        // captured by reference so that the observers share one list.
        tokens.push_back(NotificationCenter::defaultCenter().addObserver(
            name, [&posted, name](const Notification&) { posted.emplace_back(name); }));
    }

    EXPECT_EQ(run("background"), "");
    EXPECT_EQ(UIApplication::shared().applicationState(), UIApplicationState::background);
    EXPECT_EQ(run("background"), "background: the application is already in the background\n");
    // The push is tried while the application is still in the background, so it must stand between
    // the two state changes; the console answers by asking for `foreground first`.
    EXPECT_NE(run("push {\"aps\":{\"path\":\"koz://offers/101\"}}").find("foreground first"), std::string::npos);
    EXPECT_EQ(run("foreground"), "");
    EXPECT_EQ(UIApplication::shared().applicationState(), UIApplicationState::active);
    EXPECT_EQ(posted, (std::vector<std::string>{"UIApplicationWillResignActiveNotification",
                                                "UIApplicationDidEnterBackgroundNotification",
                                                "UIApplicationWillEnterForegroundNotification",
                                                "UIApplicationDidBecomeActiveNotification"}));
    // The notification center outlives this test and the observers hold a reference to the local
    // `posted`, so they are removed before it goes out of scope.
    for (const auto& token : tokens) NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(AppConsoleTest, APushThatIsNoJSONObjectIsRefused) {
    // Four ways to miss a JSON object: nothing given, an array, an object cut short, and a word
    // that is no JSON after `--tapped`.
    for (const char* line : {"push", "push [1,2]", "push {\"aps\":", "push --tapped nonsense"}) {
        EXPECT_NE(run(line).find("push: give the notification as a JSON object"), std::string::npos) << line;
    }
    EXPECT_EQ(UIApplication::shared().applicationState(), UIApplicationState::active);
}

TEST_F(AppConsoleTest, RealtimeHandsTheEventForTheOpenChatToTheFixtureServer) {
    // The open room is kept outside the fixture, so it is cleared here for the first half and
    // again at the end, where a leftover "12" could reach another test.
    setCurrentShowingRoomID(std::nullopt);
    // The form of the command is checked before the room: with no chat open, these lines still get
    // the answer about the event and its JSON, and only the well-formed `realtime message {}`
    // below learns that no chat is open.
    for (const char* line : {"realtime", "realtime message", "realtime message {\"content\":", "realtime  "}) {
        EXPECT_NE(run(line).find("realtime: give an event name and its JSON"), std::string::npos) << line;
    }
    EXPECT_EQ(run("realtime message {}"), "realtime: no chat is open\n");
    // None of the refusals above reached the server, which is why exactly one request is expected
    // after the first accepted event.
    EXPECT_TRUE(apiServer().requests().empty());

    setCurrentShowingRoomID(std::string("12"));
    apiServer().setReply("POST /__fixture/realtime", {200, R"({"sent":1})"});
    EXPECT_EQ(run(R"(realtime message {"content":"네","member_id":"2"})"), "");
    // Stops the test here on a wrong count, since the next line reads element 0.
    ASSERT_EQ(apiServer().requests().size(), 1u);
    auto body = JSON::parse(apiServer().requests()[0].body);
    ASSERT_TRUE(body);
    // `data` is the event's JSON as a string, not a nested object: the typed
    // `{"content":"네","member_id":"2"}` arrives with its quotes escaped, beside the event's name
    // and the open room's id.
    EXPECT_EQ(body->rawString(), R"({"data":"{\"content\":\"네\",\"member_id\":\"2\"}","event":"message","room":"12"})");

    // A 200 alone is not success: the console reads `sent`, so 1 above printed nothing while 0
    // here is told as a channel without listeners.
    apiServer().setReply("POST /__fixture/realtime", {200, R"({"sent":0})"});
    EXPECT_EQ(run("realtime check {}"), "realtime: no client listens on room 12's channel\n");
    // The body `{}` carries no `error`, so the line ends without a reason; the 400 replies below
    // add theirs after a colon.
    apiServer().setReply("POST /__fixture/realtime", {404, "{}"});
    EXPECT_EQ(run("realtime check {}"), "realtime: the fixture server did not take the event\n");
    // A refusal's own line says why; a reason of more lines shows its first.
    apiServer().setReply("POST /__fixture/realtime",
                         {400, R"({"error":"the guide's check on room 12 is refused: checked_at is missing"})"});
    EXPECT_EQ(run("realtime check {}"),
              "realtime: the fixture server did not take the event: the guide's check on room 12 is refused: "
              "checked_at is missing\n");
    // In the raw string `\n` stays a JSON escape, which becomes a line break only when the reply
    // is parsed; `second` is then left out of the printed line.
    apiServer().setReply("POST /__fixture/realtime", {400, R"({"error":"first\nsecond"})"});
    EXPECT_EQ(run("realtime check {}"), "realtime: the fixture server did not take the event: first\n");
    setCurrentShowingRoomID(std::nullopt);
}

namespace {

TEST_F(AppConsoleTest, DispatchHandsALinkToTheOlderDispatcherAndSaysWhenNothingOpened) {
    setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"T"})")));
    EXPECT_EQ(run("dispatch"), "dispatch: \"\" is not a link\n");
    EXPECT_EQ(run("dispatch koz://nowhere/5"), "dispatch: koz://nowhere/5 opened nothing\n");
    EXPECT_EQ(run("dispatch koz://offers"), "dispatch: koz://offers opened nothing\n");

    // Typed as a person would, Korean and spaces included; the login it
    // presents is announced.
    EXPECT_EQ(run("dispatch koz://signin?from=여행 후기"),
              "presented KOZLoginViewController \"로그인\" [취소 | 페이스북으로 로그인 | 네이버로 로그인 | 이메일로 로그인 | "
              "회원가입]\n");
    // The console's line names the login screen, yet what is presented is a navigation controller
    // with the login as its first controller, hence the cast before the name is compared.
    auto login = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(login);
    EXPECT_EQ(ext::runtimeClassName(*login->viewControllers().front()), "KOZLoginViewController");
}

}  // namespace

namespace {

// Keeps every answer the picker gives, a null image included, so the length of `picked` counts
// answers and not pictures. It overrides no cancel method, so a cancel adds nothing here.
class PickRecorder : public UIImagePickerControllerDelegate {
public:
    void imagePickerControllerDidFinishPicking(UIImagePickerController& picker,
                                               const UIImagePickerResult& info) override {
        picked.push_back(info.originalImage);
        // The delegate closes the picker itself, without animation; the tests' check that nothing
        // is presented after a good pick relies on this.
        picker.dismiss(false);
    }
    std::vector<std::shared_ptr<UIImage>> picked;
};

// Replaces whatever the file held; binary mode keeps the PNG's bytes as they are on every
// platform.
void writeFile(const std::string& path, const Data& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Goes through one picker after another: a missing file leaves the picker open, a photo, a file
// that is no picture and a cancel each finish with it, so `openPicker` is called again after
// those.
TEST_F(AppConsoleTest, PickAnswersTheOpenImagePickerWithAFileOrACancel) {
    EXPECT_EQ(run("pick photo.png"), "pick: no image picker is open\n");

    ScopedTempHome home;
    // `note.png` has a picture's extension but holds text, so its refusal shows that the content
    // decides and not the name.
    const std::string png = home.path() + "/photo.png", text = home.path() + "/note.png";
    writeFile(png, UIImage(std::make_shared<CGImage>(40, 30), 1.0).pngData().value_or(Data{}));
    writeFile(text, dataFromString("not a picture"));
    auto recorder = std::make_shared<PickRecorder>();
    auto openPicker = [&] {
        auto picker = std::make_shared<UIImagePickerController>();
        picker->setPickerDelegate(recorder);
        screen->present(picker, false);
        RunLoop::main().drain();
        // Opened by the test, not by a command: no news to the console.
        console.report(true);
        return picker;
    };

    openPicker();
    EXPECT_EQ(run("pick " + home.path() + "/missing.png"),
              "pick: cannot read " + home.path() + "/missing.png (No such file or directory)\n");
    // No new picker is opened after the missing file: this pick succeeds only because the failed
    // one left the picker open and its delegate uncalled.
    EXPECT_EQ(run("pick " + png), "");
    ASSERT_EQ(recorder->picked.size(), 1u);
    ASSERT_NE(recorder->picked[0], nullptr);
    EXPECT_EQ(recorder->picked[0]->size(), (CGSize{40, 30}));
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    openPicker();
    EXPECT_NE(run("pick " + text).find("is not a PNG or JPEG image"), std::string::npos);
    ASSERT_EQ(recorder->picked.size(), 2u);
    // Unlike a path that cannot be read, a file that is no picture still answers the delegate,
    // with a null image, besides the line printed.
    EXPECT_EQ(recorder->picked[1], nullptr);

    openPicker();
    EXPECT_EQ(run("pick --cancel"), "");
    // Still the two answers from before, the photo and the null image: the cancel closed the
    // picker without reporting a pick.
    EXPECT_EQ(recorder->picked.size(), 2u);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

namespace {

// A path typed to the picker: what the user named is read by the one rule,
// at once, never waited on and never past the size cap.
struct PickCase {
    // Also the suffix of the generated test's name, so it must be unique in the table and hold
    // only characters GoogleTest accepts.
    const char* name;
    // Puts it in `folder`, beside a 40 by 30 PNG "photo.png"; the path typed.
    std::string (*make)(const std::string& folder);
    const char* why;  // in the line, "" when the picker is answered with the photo
    // GoogleTest finds this friend by argument-dependent lookup and prints the case by its name
    // rather than as raw bytes.
    friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }
};

// Each `make` is a plain function pointer, so its lambda captures nothing and gets the folder as
// an argument. It runs inside the test, once `photo.png` is written.
const PickCase kPickCases[] = {
    {"AFolder",
     [](const std::string& folder) {
         std::filesystem::create_directory(folder + "/album");
         return folder + "/album";
     },
     "is not a file"},
    {"ADevice", [](const std::string&) { return std::string("/dev/zero"); }, "is not a file"},
    {"APipe",
     [](const std::string& folder) {
         ::mkfifo((folder + "/photo.pipe").c_str(), 0600);
         return folder + "/photo.pipe";
     },
     "is not a file"},
    {"AFilePastTheSizeCap",
     [](const std::string& folder) {
         // Sparse: as large as any photo could be and more, on no disk.
         const std::string large = folder + "/large.png";
         const int fd = ::open(large.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
         // 64 << 20 is 67108864, the cap named in the refusal; one byte more gives 67108865, the
         // smallest size that must be refused. `ftruncate` sets the length without writing the
         // content.
         if (fd >= 0 && ::ftruncate(fd, (off_t{64} << 20) + 1) == 0) ::close(fd);
         return large;
     },
     "is larger than 67108864 bytes"},
    // A link the user named is what it names.
    {"ALinkToAPhoto",
     [](const std::string& folder) {
         // The target comes first and the new link second; the link stands in the same folder as
         // the photo it names.
         std::filesystem::create_symlink(folder + "/photo.png", folder + "/latest.png");
         return folder + "/latest.png";
     },
     ""},
};

class AppConsolePick : public AppConsoleTest, public WithCase<PickCase> {};

}  // namespace

CASE_TEST(AppConsolePick, ReadsThePathByTheRuleAndRefusesWhatIsNoPhotoInOneLineAtOnce) {
    const auto& c = GetParam();
    ScopedTempHome home;
    // Written before `make` runs, as the link case needs a real photo behind its link; the other
    // cases leave it unread.
    writeFile(home.path() + "/photo.png", UIImage(std::make_shared<CGImage>(40, 30), 1.0).pngData().value_or(Data{}));
    const std::string path = c.make(home.path());
    auto recorder = std::make_shared<PickRecorder>();
    auto picker = std::make_shared<UIImagePickerController>();
    picker->setPickerDelegate(recorder);
    screen->present(picker, false);
    RunLoop::main().drain();
    // Takes up the news of the picker the test itself presented, so that `said` holds only what
    // the pick prints.
    console.report(true);

    ::alarm(60);  // a pick that waits on what it reads fails the program rather than hold it
    // Runs between two `alarm` calls: a read that blocks, as on the pipe, or never ends, as on
    // `/dev/zero`, is cut off by SIGALRM, and the second call cancels the timer so that it cannot
    // strike a later test.
    const std::string said = run("pick " + path);
    ::alarm(0);
    // An empty `why` has the terminating zero as its first character, so this branch is for
    // refusals and the other for the photo reached through the link.
    if (*c.why) {
        EXPECT_EQ(said, "pick: cannot read " + path + " (" + c.why + ")\n");
        EXPECT_TRUE(recorder->picked.empty());
        EXPECT_EQ(screen->presentedViewController(), picker) << "the picker stays open for another pick";
    } else {
        EXPECT_EQ(said, "");
        ASSERT_EQ(recorder->picked.size(), 1u);
        ASSERT_NE(recorder->picked[0], nullptr);
        EXPECT_EQ(recorder->picked[0]->size(), (CGSize{40, 30}));
    }
}

INSTANTIATE_CASES(Paths, AppConsolePick, kPickCases, [](const auto& info) { return std::string(info.param.name); });

// Both buttons show the same title, but at first only `bottom` has it as its accessibility
// identifier too. That match wins over the title alone; once both have the identifier, nothing
// sets them apart and the console asks for an index.
TEST_F(AppConsoleTest, AControlNamedForATitleItSharesWithABarButtonIsTheOneTapped) {
    // `barTaps` counts the taps on `unnamed`, the second button; both counters are captured by
    // reference, so they must outlive the taps.
    int bottomTaps = 0, barTaps = 0;
    auto bottom = std::make_shared<UIButton>(CGRect{0, 300, 100, 40});
    bottom->setTitle(std::string("다음"), UIControlState::normal);
    bottom->setAccessibilityIdentifier("다음");
    (void)bottom->addTarget([&](UIControl&) {
        ++bottomTaps;
        (*heard)();
    }, UIControlEvents::touchUpInside);
    screen->view()->addSubview(bottom);
    auto unnamed = std::make_shared<UIButton>(CGRect{0, 350, 100, 40});
    unnamed->setTitle(std::string("다음"), UIControlState::normal);
    (void)unnamed->addTarget([&](UIControl&) { ++barTaps; }, UIControlEvents::touchUpInside);
    screen->view()->addSubview(unnamed);

    EXPECT_EQ(run("tap 다음"), "");
    EXPECT_EQ(bottomTaps, 1);
    EXPECT_EQ(barTaps, 0);

    // Two named so: still ambiguous, and each is reached by its index.
    unnamed->setAccessibilityIdentifier("다음");
    EXPECT_EQ(run("tap 다음"), "tap: \"다음\" matches 2: button :1 \"다음\"; button :2 \"다음\"; tap one by its index\n");
    // Indexes count from 1 as the line above lists them, so `:2` is `unnamed`. Its counter goes
    // from 0 to 1, which also shows that the ambiguous tap before pressed neither it nor a guess.
    run("tap :2");
    EXPECT_EQ(barTaps, 1);
}
