/*
 * The tests drive a change of profile photo from the action sheet through the picker to the upload
 * and its closing toast. Table-driven cases cover which source may open and how the picture is
 * resized; single tests cover a refusal, a picture that cannot be encoded and a screen that goes
 * away early. The last group loses the server's answers, so the write waits in the outbox and its
 * outcome is told later. Server replies are set before a picture is picked, because picking starts
 * the upload, and the main run loop is drained before results are read.
 */
#include "traveler/features/account/profile/KOZProfilePhotoChange.h"

#include "tests/traveler/auth/AuthTestSupport.h"
#include "tests/traveler/features/account/profile/ProfileTestSupport.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIImagePickerController.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/app/KOZSettledWritesTeller.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/KOZOutbox.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_photo_change_tests {

namespace {

using namespace profile_test;

// Picker availability and camera permission are static state shared by the whole process, so they
// are reset on both sides of a test: before, against leftovers, and after, so that a refused
// camera does not reach the next one.
class ProfilePhotoTest : public ProfileTabTest {
protected:
    void SetUp() override {
        ProfileTabTest::SetUp();
        UIImagePickerController::resetForTesting();
        AVCaptureDevice::resetForTesting();
    }
    void TearDown() override {
        UIImagePickerController::resetForTesting();
        AVCaptureDevice::resetForTesting();
        ProfileTabTest::TearDown();
    }
    // The sheet the header's photo button shows, with its actions' titles.
    std::shared_ptr<UIAlertController> openSheet() {
        screen->changeProfileImage();
        // The result is null when nothing was presented or when the presented controller is not an
        // alert, so callers check it before use.
        return std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController());
    }
    void pickFromLibrary(const std::shared_ptr<UIImage>& image) {
        auto sheet = openSheet();
        // An EXPECT does not stop the function, so the null check sits inside the condition and
        // keeps tapAction from running on a missing sheet.
        EXPECT_TRUE(sheet && sheet->tapAction(std::string("라이브러리에서 사진 선택하기")));
        // The picker is presented by work left on the main run loop, so the loop has to run before
        // the picker can be found and fed an image.
        RunLoop::main().drain();
        ASSERT_EQ(screen->presentedViewController(), screen->imagePicker);
        screen->imagePicker->simulateFinishPicking(image);
    }
    // Four bytes for each pixel, all of the same value. With a scale of 1.0 the size in points
    // equals the size in pixels, so an 800 by 600 photo takes 1,920,000 bytes and reports 800 by
    // 600.
    static std::shared_ptr<UIImage> photo(std::size_t width, std::size_t height) {
        return std::make_shared<UIImage>(
            std::make_shared<CGImage>(width, height, std::vector<std::uint8_t>(width * height * 4, 0x80)), 1.0);
    }
    // Status 200 answers with an account record, the shape a successful change returns. Another
    // status answers with empty data and a failure message.
    static void answerWithAccount(int status = 200) {
        apiServer().setReply("PUT /v2/users",
                             status == 200 ? auth_test::reply(200, auth_test::record("tok", 7))
                                           : auth_test::reply(status, "{}", 0, "실패"));
    }
};

TEST_F(ProfilePhotoTest, TheSheetOffersCameraLibraryAndCancelWithoutATitle) {
    signIn();
    open();
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), std::nullopt);
    EXPECT_EQ(sheet->preferredStyle(), UIAlertControllerStyle::actionSheet);
    std::vector<std::string> titles;
    for (const auto& action : sheet->actions()) titles.push_back(action->title().value_or(""));
    EXPECT_EQ(titles, (std::vector<std::string>{"사진 촬영하기", "라이브러리에서 사진 선택하기", "취소"}));
    // Cancel has to be the last action as well as carry the cancel style.
    EXPECT_EQ(sheet->actions().back()->style(), UIAlertActionStyle::cancel);
}

// ---- sources --------------------------------------------------------------------------

struct SourceCase {
    const char* name;
    AVAuthorizationStatus camera;
    bool libraryAvailable;
    const char* action;
    // When false, nothing may be presented after the tap, and the source below is not compared.
    bool presents;
    UIImagePickerControllerSourceType source;
};

// Of the four camera states only denied keeps the picker closed. The Library row also sets the
// camera to denied, which shows that the library does not depend on camera permission.
const SourceCase kSourceCases[] = {
    {"CameraNotDeterminedOpensAtOnce", AVAuthorizationStatus::notDetermined, true, "사진 촬영하기", true,
     UIImagePickerControllerSourceType::camera},
    {"CameraRestrictedStillOpens", AVAuthorizationStatus::restricted, true, "사진 촬영하기", true,
     UIImagePickerControllerSourceType::camera},
    {"CameraAuthorized", AVAuthorizationStatus::authorized, true, "사진 촬영하기", true,
     UIImagePickerControllerSourceType::camera},
    {"CameraDeniedShowsNothing", AVAuthorizationStatus::denied, true, "사진 촬영하기", false,
     UIImagePickerControllerSourceType::camera},
    {"Library", AVAuthorizationStatus::denied, true, "라이브러리에서 사진 선택하기", true,
     UIImagePickerControllerSourceType::photoLibrary},
    {"NoLibraryShowsNothing", AVAuthorizationStatus::authorized, false, "라이브러리에서 사진 선택하기", false,
     UIImagePickerControllerSourceType::photoLibrary},
};

class ProfilePhotoSourceTest : public ProfilePhotoTest, public WithCase<SourceCase> {};

CASE_TEST(ProfilePhotoSourceTest, TheChosenSourceOpensTheCroppingPickerWhenAllowed) {
    const auto& c = GetParam();
    // Permission and availability are set before the sheet's action is tapped, since the choice is
    // made from them.
    AVCaptureDevice::setAuthorizationStatusForTesting(c.camera);
    UIImagePickerController::setSourceTypeAvailableForTesting(UIImagePickerControllerSourceType::photoLibrary,
                                                              c.libraryAvailable);
    signIn();
    open();
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->tapAction(std::string(c.action)));
    RunLoop::main().drain();
    if (!c.presents) {
        // A null here also means that the sheet itself has gone, not just that no picker followed
        // it.
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        return;
    }
    ASSERT_EQ(screen->presentedViewController(), screen->imagePicker);
    EXPECT_EQ(screen->imagePicker->sourceType, c.source);
    EXPECT_TRUE(screen->imagePicker->allowsEditing);
    // This holds for the undetermined camera too: the picker opens without the screen requesting
    // permission first.
    EXPECT_FALSE(AVCaptureDevice::isAskingForTesting()) << "asking for access is the picker's business";
}

INSTANTIATE_CASES(Sources, ProfilePhotoSourceTest, kSourceCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- the upload ---------------------------------------------------------------------

struct UploadCase {
    const char* name;
    std::size_t width, height;
    // The width sent is always 400 and the height keeps the proportions. 800 by 600 is halved to
    // 400 by 300, and 200 by 100 is doubled to 400 by 200.
    std::size_t sentWidth, sentHeight;
};

const UploadCase kUploadCases[] = {
    {"LargerPhotoIsScaledDown", 800, 600, 400, 300},
    {"SmallerPhotoIsEnlarged", 200, 100, 400, 200},
};

class ProfilePhotoUploadTest : public ProfilePhotoTest, public WithCase<UploadCase> {};

CASE_TEST(ProfilePhotoUploadTest, TheConfirmedPhotoIsSentAloneAsA400WidePng) {
    const auto& c = GetParam();
    signIn();
    open();
    answerWithAccount();
    pickFromLibrary(photo(c.width, c.height));
    // This check and the next come before the run loop is drained, while the upload is still under
    // way. Moved below the drain, the second would fail, because interaction is enabled again by
    // then.
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "the picker is dismissed";
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled()) << "the indicator covers the upload";
    ASSERT_TRUE(waitForRequests(1));
    // The server has the request by now, but the screen handles the answer on the main run loop.
    // The drain lets that happen before the toast and the interaction are checked.
    RunLoop::main().drain();
    const auto request = apiServer().requests().front();
    EXPECT_EQ(request.method + " " + request.path, "PUT /v2/users");
    EXPECT_TRUE(request.form.empty()) << "no other profile field";
    ASSERT_EQ(request.parts.size(), 1u);
    const auto& part = request.parts.front();
    EXPECT_EQ(part.name, "profile_image");
    EXPECT_EQ(part.fileName, "profile_image.png");
    EXPECT_EQ(part.contentType, "image/png");
    // The size is measured on the decoded bytes, because the file name and content type would look
    // right even around a broken or unscaled picture.
    const auto sent = UIImage::decodeBitmap(dataFromString(part.content));
    ASSERT_TRUE(sent) << "the part is a whole PNG";
    EXPECT_EQ(sent->size().width, c.sentWidth);
    EXPECT_EQ(sent->size().height, c.sentHeight);
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_EQ(toastText(), std::optional<std::string>("프로필 사진이 변경되었습니다."));
}

INSTANTIATE_CASES(Sizes, ProfilePhotoUploadTest, kUploadCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfilePhotoTest, AFailedUploadSaysSoAndKeepsTheAccount) {
    ProfileUser user;
    user.photo = "https://img.kozuna.com/old.png";
    signIn(user);
    open();
    // A refusal the request layer leaves to its caller (no central alert).
    answerWithAccount(409);
    // The picture's size plays no part here; it only needs pixels so that an upload takes place.
    pickFromLibrary(photo(40, 30));
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_EQ(toastText(), std::optional<std::string>("프로필 사진 변경이 실패했습니다."));
    ASSERT_TRUE(loginUser());
    // The name from the sign-in is still there, so the refused answer, whose data is empty, did
    // not overwrite the stored account.
    EXPECT_EQ(loginUser()->username(), "김여행");
}

TEST_F(ProfilePhotoTest, APictureWithoutPixelsIsNotSent) {
    signIn();
    open();
    // An image made from a name and a size has no bitmap to encode as a PNG. The change therefore
    // fails before any request, with the toast a refused upload also gives.
    pickFromLibrary(std::make_shared<UIImage>("named", CGSize{10, 10}));
    RunLoop::main().drain();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_EQ(toastText(), std::optional<std::string>("프로필 사진 변경이 실패했습니다."));
}

TEST_F(ProfilePhotoTest, TheToastStillComesWhenTheScreenIsGone) {
    signIn();
    open();
    answerWithAccount();
    pickFromLibrary(photo(40, 30));
    // Everything the test holds of the screen is let go after the upload has started and before
    // its answer is handled. The toast must therefore not depend on the screen still being alive.
    window.close();
    navigation.reset();
    screen.reset();
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    EXPECT_EQ(toastText(), std::optional<std::string>("프로필 사진이 변경되었습니다."));
}

// A photo whose every answer was lost is not known yet, never failed: the
// screen says "요청 결과를 확인하고 있습니다." and, once the outbox has
// settled it, the outcome once, in the photo's own words (with the
// application's teller installed, as the application installs it).
struct LostPhotoCase {
    const char* name;
    int status;         // what the server answers the outbox's try
    const char* told;   // the one thing said once settled
};

class ProfilePhotoLostTest : public ProfilePhotoTest, public WithCase<LostPhotoCase> {};

CASE_TEST(ProfilePhotoLostTest, SaysItIsNotKnownYetThenTheOutcomeOnce) {
    const auto& param = GetParam();
    // The teller is installed before the upload, so it is already listening when the outbox
    // settles the write.
    tellSettledWritesNobodyTold();
    signIn();
    open();
    ShortClientTimeout quick;
    // In the refused case the expected toast text is also the message the server sends, so the
    // final check proves that the server's words are passed on.
    LostAnswers network({{"PUT /v2/users", param.status == 200 ? auth_test::reply(200, auth_test::record("tok", 7))
                                                               : auth_test::reply(param.status, "{}", 0, param.told)}});
    pickFromLibrary(photo(40, 30));
    // The write reaches the outbox only after its answer has been given up, so the test waits for
    // a pending entry under "account" before it looks at the toast.
    ASSERT_TRUE(runMainUntil([] { return !KOZOutbox::shared().pending("account").empty(); }));
    settle();
    EXPECT_EQ(toastsShownOrWaiting(), std::vector<std::string>{std::string(kUnconfirmedWriteMessage)}) << "never failed";
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    // The first toast is cleared so that the list read later holds the outcome alone.
    ToastCenter::default_().cancelAll();

    // The network answers again before the notification is posted. In the other order a try set
    // off by the notification could be lost as well.
    network.answerAgain();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([] { return KOZOutbox::shared().count() == 0; }));
    settle();
    // Further drains give a second toast the chance to appear; without them "told once" could pass
    // too early.
    RunLoop::main().drain();
    RunLoop::main().drain();
    EXPECT_EQ(toastsShownOrWaiting(), std::vector<std::string>{param.told}) << "told once";
    // The count is 1 for the refused case as well as for the accepted one.
    EXPECT_EQ(network.done("PUT /v2/users"), 1);
}

INSTANTIATE_CASES(Outcomes, ProfilePhotoLostTest,
                  {LostPhotoCase{"Done", 200, "프로필 사진이 변경되었습니다."},
                   LostPhotoCase{"RefusedInTheServersWords", 422, "사진을 올릴 수 없습니다."}},
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace koz_profile_photo_change_tests
