/*
 * Opens the phone number screen, the e-mail sheet and the photo picker over a settings screen,
 * drives them by typing and tapping, then reads what came of it: the request the test server got,
 * the toast, and which controller is still presented. The phone tests share a fixture that must
 * open its screen before the code picker can be used. Replies are set before the action that asks
 * for them, and the main run loop is drained after a presentation or an answer, since the checks
 * read state that arrives through it. A closed screen is recognised by the settings presenting
 * nothing.
 */
#include "tests/traveler/features/account/settings/SettingsTestSupport.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIImagePickerController.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "tests/support/CaseTable.h"
#include "traveler/features/account/settings/KOZProfileSettingEmailViewController.h"
#include "traveler/features/account/settings/KOZProfileSettingPhoneNumberViewController.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_setting_sheets_tests {

namespace {

using namespace settings_test;

// The phone number screen presented over the settings, on the bundled
// calling-code list (its first lines: 미국 1, 일본 81, 대한민국 82).
class PhoneNumberTest : public SettingsTest {
protected:
    // Fatal checks here end this helper alone, not the test that called it, so a screen that
    // failed to load shows up again as later failures in the test.
    void openPhone(const SettingsUser& user) {
        openSettings(user);
        phone = std::make_shared<KOZProfileSettingPhoneNumberViewController>();
        settings->present(phone, false);
        RunLoop::main().drain();
        ASSERT_TRUE(phone->isViewLoaded());
    }
    std::string buttonTitle() const { return phone->countryNumberButton->title(UIControlState::normal).value_or(""); }
    // Goes through the dialog as a user does: opens it, moves the wheel, confirms with "선택".
    // Moving the wheel is not enough to change the code, as the cancelling test shows. Row 0 is 미국
    // 1, so pick(0) ends with "+1" on the button.
    void pick(int row) {
        phone->countryCodeButtonAction();
        RunLoop::main().drain();
        ASSERT_EQ(phone->presentedViewController(), phone->alertController);
        EXPECT_EQ(phone->pickerView->selectedRow(0), 2) << "every opening starts on the third entry";
        phone->pickerView->selectRow(row, 0, false);
        EXPECT_TRUE(phone->alertController->tapAction(std::string("선택")));
        RunLoop::main().drain();
    }
    // The screen is let go first, while the settings it was presented over still exist.
    void TearDown() override {
        phone.reset();
        SettingsTest::TearDown();
    }
    std::shared_ptr<KOZProfileSettingPhoneNumberViewController> phone;
};

struct PhoneStartCase {
    const char* name;
    // The stored phone record as raw JSON; nullopt is an account without one.
    std::optional<std::string> phone;
    const char* number;
    // Written with its plus sign, which the screen's countryCode does not carry.
    const char* button;
};

class PhoneStartTest : public PhoneNumberTest, public WithCase<PhoneStartCase> {};

// The title and the held code are compared with the same expected text, so the two cannot drift
// apart. A stored icc of 81 gives countryCode "81" and the title "+81"; with no record both come
// from the third entry, 82.
CASE_TEST(PhoneStartTest, TheButtonShowsTheCodeThatWillBeSent) {
    const auto& param = GetParam();
    SettingsUser user;
    user.phone = param.phone;
    openPhone(user);
    EXPECT_EQ(phone->phoneNumberTextField->text(), param.number);
    EXPECT_EQ(buttonTitle(), param.button);
    EXPECT_EQ("+" + phone->countryCode.value_or(""), param.button);
    // Row 2 stays 대한민국 82 in both cases: a stored code changes the button, not the order of the
    // list.
    EXPECT_EQ(phone->pickerView->title(2, 0), std::optional<std::string>("대한민국 82"));
    EXPECT_TRUE(phone->phoneNumberTextField->isFirstResponder());
}

INSTANTIATE_CASES(Users, PhoneStartTest,
                  {PhoneStartCase{"StoredJapaneseNumber", R"({"icc": 81, "number": "9012"})",
                                  "9012", "+81"},
                   PhoneStartCase{"NoPhoneStartsOnTheThirdEntry", std::nullopt, "", "+82"}},
                  [](const auto& info) { return std::string(info.param.name); });

// One entry is sent twice, first refused and then accepted. Nothing is picked again in between, so
// the second request proves that the refusal did not reset the code to the default 82.
TEST_F(PhoneNumberTest, APickedCodeIsShownAndSentAndAFailureKeepsTheEntries) {
    openPhone(SettingsUser{});
    pick(0);
    EXPECT_EQ(buttonTitle(), "+1");
    ASSERT_TRUE(phone->phoneNumberTextField->simulateTyping("01012345678"));
    apiServer().setReply("PUT /v2/users", auth_test::reply(500, "{}", 0, "실패"));
    phone->confirmAction();
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    // The number goes out as typed, its leading zero kept, and the code without its plus sign.
    EXPECT_EQ(apiServer().requests().front().form,
              (std::map<std::string, std::string>{{"phone_icc", "1"}, {"phone_number", "01012345678"}}));
    EXPECT_EQ(toastText(), std::string("전화번호 등록에 실패했습니다."));
    EXPECT_EQ(settings->presentedViewController(), phone);
    // Touches have to come back after a refusal, or the user could not try again.
    EXPECT_TRUE(phone->view()->isUserInteractionEnabled());
    // The request layer's alert for the refusal, if any, is closed first.
    if (auto alert = std::dynamic_pointer_cast<UIAlertController>(phone->presentedViewController()))
        (void)alert->tapAction(0);
    RunLoop::main().drain();
    apiServer().setReply("PUT /v2/users", accountReply(SettingsUser{}));
    phone->confirmAction();
    // The count runs over the whole test, so 2 means one more request than before, and back() is
    // the second try.
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(apiServer().requests().back().form.at("phone_icc"), "1");
    ASSERT_TRUE(runMainUntil([&] { return settings->presentedViewController() == nullptr; }, 3));
}

// The stored record has a code but an empty number, so one screen serves both checks: the code
// survives a cancelled dialog, and the empty number stops the confirmation.
TEST_F(PhoneNumberTest, CancellingTheDialogKeepsTheCodeAndAnEmptyNumberSendsNothing) {
    SettingsUser user;
    user.phone = R"({"icc": 81, "number": ""})";
    openPhone(user);
    phone->countryCodeButtonAction();
    RunLoop::main().drain();
    // The wheel rests on 미국 1 when the dialog is cancelled; were the wheel read directly, the
    // title would turn to "+1".
    phone->pickerView->selectRow(0, 0, false);
    EXPECT_TRUE(phone->alertController->tapAction(std::string("취소")));
    EXPECT_EQ(buttonTitle(), "+81");
    EXPECT_EQ(phone->countryCode, std::optional<std::string>("81"));
    phone->confirmAction();
    RunLoop::main().drain();
    EXPECT_EQ(toastText(), std::string("번호를 정확히 입력해주세요."));
    EXPECT_TRUE(apiServer().requests().empty());
}

// ---- e-mail sheet ----------------------------------------------------------------------

TEST_F(SettingsTest, TheEmailSheetShowsItsAddressAndBothButtonsOnlyClose) {
    openSettings();
    // A fresh sheet for each button, cancel first and then confirm. The empty request list checked
    // after the loop covers both.
    for (bool confirms : {false, true}) {
        auto sheet = std::make_shared<KOZProfileSettingEmailViewController>();
        // Set before the sheet is presented, so the address has to be kept until there is a text
        // field to put it in.
        sheet->setEmailAddress(std::string("early@example.com"));
        settings->present(sheet, false);
        RunLoop::main().drain();
        EXPECT_EQ(sheet->emailTextField->text(), "early@example.com") << "given before the view loaded";
        sheet->setEmailAddress(std::string("a@b.co"));
        // A missing address leaves the shown one alone instead of clearing the field.
        sheet->setEmailAddress(std::nullopt);
        EXPECT_EQ(sheet->emailTextField->text(), "a@b.co");
        if (confirms) sheet->confirmAction();
        else sheet->cancelAction();
        ASSERT_TRUE(runMainUntil([&] { return settings->presentedViewController() == nullptr; }, 3));
    }
    EXPECT_TRUE(apiServer().requests().empty());
}

}  // namespace

// ---- photo from the settings ------------------------------------------------------------

namespace {

using namespace settings_test;

// The picker and the capture device keep state outside the fixture, so both are reset before and
// after each test and nothing set here reaches another one.
class SettingsPhotoTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        UIImagePickerController::resetForTesting();
        AVCaptureDevice::resetForTesting();
    }
    void TearDown() override {
        UIImagePickerController::resetForTesting();
        AVCaptureDevice::resetForTesting();
        SettingsTest::TearDown();
    }
};

TEST_F(SettingsPhotoTest, TheTitledSheetUploadsA400WidePngAndTheViewShowsIt) {
    openSettings();
    apiServer().setReply("PUT /v2/users", accountReply(SettingsUser{}));
    // Must exist before the tap, as the line it looks for is logged by the tap.
    ScopedKOZLogCapture log;
    auto button = findIdentified(*settings->view(), "settings.photo");
    ASSERT_TRUE(button);
    ASSERT_TRUE(std::dynamic_pointer_cast<UIControl>(button)->simulateTap());
    const auto lines = log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"(["프로필 사진 변경"])"), lines.end());
    auto sheet = std::dynamic_pointer_cast<UIAlertController>(settings->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), std::optional<std::string>("Select Sharing option"));
    EXPECT_TRUE(sheet->tapAction(std::string("라이브러리에서 사진 선택하기")));
    RunLoop::main().drain();
    ASSERT_EQ(settings->presentedViewController(), settings->imagePicker);
    // Twice the expected width, so a picture sent unscaled would fail the check for 400. The
    // buffer takes four bytes a pixel, 1,280,000 in all.
    const std::size_t width = 800, height = 400;
    settings->imagePicker->simulateFinishPicking(std::make_shared<UIImage>(
        std::make_shared<CGImage>(width, height, std::vector<std::uint8_t>(width * height * 4, 0x80)), 1.0));
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    const auto request = apiServer().requests().front();
    const auto& parts = request.parts;
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.front().name, "profile_image");
    // The part is decoded again, so the width is that of the bytes really sent, not of a picture
    // held in memory.
    const auto sent = UIImage::decodeBitmap(dataFromString(parts.front().content));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->size().width, 400);
    auto shown = settings->profileImageView.lock();
    ASSERT_TRUE(shown && shown->image());
    // The view holds the 400 wide picture too, not the 800 wide one that was picked.
    EXPECT_EQ(shown->image()->size().width, 400);
}

}  // namespace

}  // namespace koz_profile_setting_sheets_tests
