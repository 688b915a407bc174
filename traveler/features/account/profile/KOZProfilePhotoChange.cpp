/*
 * Takes a profile photo from the choice of a source to the toast that tells the outcome. The sheet
 * leads to openCamera or openLibrary, which prepare and present the same picker; upload later
 * receives the picker's result, scales and encodes it and sends it. The answer then takes one of
 * three paths: changed, not changed, or not known yet, the last being passed to KOZWriteTeller.
 * Sheet actions and the request's callback hold the screen weakly, so neither keeps a closed
 * screen alive.
 */
#include "traveler/features/account/profile/KOZProfilePhotoChange.h"

#include "platform/foundation/values/Data.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIImagePickerController.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/features/account/profile/KOZProfileTableBackgroundView.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

#include <utility>

namespace profile_photo {

namespace {

constexpr const char* kPhotoChanged = "프로필 사진이 변경되었습니다.";
constexpr const char* kPhotoNotChanged = "프로필 사진 변경이 실패했습니다.";

void photoToast(const char* text) { std::make_shared<KOZToast>(std::string(text))->show(); }

// The cast restores the type the reference already has, since sharedController is typed for a more
// general controller.
std::weak_ptr<KOZViewController> weakScreen(KOZViewController& screen) {
    return std::static_pointer_cast<KOZViewController>(screen.sharedController());
}

// A photo whose answer was lost is not known yet, never failed: the outbox
// settles it, and the screen, still shown, tells the outcome in its own
// words (else the application does), once.
void photoNotKnownYet(const std::weak_ptr<KOZViewController>& weak, const KOZErrorData& unconfirmed, const Data& bytes,
                      const std::function<void(const Data&)>& uploaded) {
    std::make_shared<KOZToast>(std::string(kUnconfirmedWriteMessage))->show();
    KOZWriteTeller::Telling telling;
    // Holds its own copies of the bytes and the callback, because it may run long after the
    // request's callback has returned.
    telling.done = [bytes, uploaded](UIViewController&) {
        photoToast(kPhotoChanged);
        if (uploaded) uploaded(bytes);
    };
    telling.say = [](UIViewController&, const std::string& words) { std::make_shared<KOZToast>(words)->show(); };
    telling.failed = kPhotoNotChanged;
    // The screen may be gone by now, in which case a null pointer is passed on.
    KOZWriteTeller::tell(unconfirmed, weak.lock(), std::move(telling));
}

}  // namespace

void presentSourceSheet(KOZViewController& screen, const std::shared_ptr<UIImagePickerController>& picker,
                        std::optional<std::string> title) {
    auto sheet = std::make_shared<UIAlertController>(std::move(title), std::nullopt, UIAlertControllerStyle::actionSheet);
    const auto weak = weakScreen(screen);
    std::weak_ptr<UIImagePickerController> weakPicker = picker;
    // Turns a step such as openCamera into a sheet action. The pointers are locked at the tap, not
    // when the sheet is built, and the step runs only if both the screen and the picker still
    // exist.
    auto withBoth = [weak, weakPicker](void (*step)(KOZViewController&, UIImagePickerController&)) {
        return [weak, weakPicker, step](UIAlertAction&) {
            auto owner = weak.lock();
            auto shownPicker = weakPicker.lock();
            if (owner && shownPicker) step(*owner, *shownPicker);
        };
    };
    sheet->addAction(std::make_shared<UIAlertAction>("사진 촬영하기", UIAlertActionStyle::default_, withBoth(&openCamera)));
    sheet->addAction(
        std::make_shared<UIAlertAction>("라이브러리에서 사진 선택하기", UIAlertActionStyle::default_, withBoth(&openLibrary)));
    sheet->addAction(
        std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel));
    KOZPresenter::present(sheet, screen.sharedController());
}

void openCamera(KOZViewController& screen, UIImagePickerController& picker) {
    KOZLog("촬영하기");
    // Only an explicit denial stops here; with any other status the picker is presented.
    if (AVCaptureDevice::authorizationStatusForVideo() == AVAuthorizationStatus::denied) return;
    picker.sourceType = UIImagePickerControllerSourceType::camera;
    // With editing on, the picker can return an edited image, which upload prefers to the
    // original.
    picker.allowsEditing = true;
    KOZPresenter::present(picker.sharedController(), screen.sharedController());
}

void openLibrary(KOZViewController& screen, UIImagePickerController& picker) {
    if (!UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::photoLibrary)) return;
    picker.sourceType = UIImagePickerControllerSourceType::photoLibrary;
    picker.allowsEditing = true;
    screen.setStatusBarStyleDefault();
    KOZPresenter::present(picker.sharedController(), screen.sharedController());
}

void upload(KOZViewController& screen, UIImagePickerController& picker, const UIImagePickerResult& info,
            std::function<void(const Data& pngBytes)> uploaded) {
    // The picture is read from info and not from the picker, so the picker can be dismissed first.
    picker.dismiss(true);
    const auto& picked = info.editedImage ? info.editedImage : info.originalImage;
    // Each step passes an empty result to the next: no picture gives no scaled image, and that
    // gives no PNG. The one test below therefore covers all three failures.
    const auto scaled = picked ? picked->resizedToWidth(static_cast<std::size_t>(PROFILE_IMAGEVIEW_SIZE)) : nullptr;
    const auto png = scaled ? scaled->pngData() : std::nullopt;
    if (!png) {
        // Nothing to send: say so rather than wait for an answer that never comes.
        photoToast(kPhotoNotChanged);
        return;
    }
    // Started only after the early return above, because the matching stop is in the request's
    // callback and a picture that is not sent would never reach it.
    screen.startIndicator();
    const auto weak = weakScreen(screen);
    // The callback keeps a copy of the PNG, so that uploaded receives the same bytes that were
    // sent.
    KOZAuthManager::updateAuth(std::nullopt, KOZAuthManager::ImageParameters{{"profile_image", *png}},
                               [weak, bytes = *png, uploaded = std::move(uploaded)](
                                   bool success, const std::optional<KOZErrorData>& error) {
                                   auto owner = weak.lock();
                                   // Stopped before the outcome is examined, so the unconfirmed
                                   // path, which returns early, ends the indicator too.
                                   if (owner) owner->stopIndicator();
                                   // Has to come before the general toast: an unconfirmed answer
                                   // also arrives with success false and would otherwise be told
                                   // as a failure. A failure without any error data goes on to the
                                   // failure toast.
                                   if (!success && error && error->isUnconfirmed()) {
                                       photoNotKnownYet(weak, *error, bytes, uploaded);
                                       return;
                                   }
                                   // The toast does not depend on the screen and appears even when
                                   // it has closed, whereas uploaded also needs the owner to be
                                   // alive.
                                   photoToast(success ? kPhotoChanged : kPhotoNotChanged);
                                   if (success && owner && uploaded) uploaded(bytes);
                               });
}

}  // namespace profile_photo
