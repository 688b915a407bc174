/*
 * Plays the system's picker and camera permission without a device: the harness supplies the
 * outcome, and the code passes it to the delegate or to the waiting completions. Source
 * availability and camera access are process-wide, each with its own reset, and so outlast any one
 * picker. Completions go through the main queue, never straight from the call that asks or
 * answers.
 */
#include "platform/ui/controllers/UIImagePickerController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/images/UIImage.h"

#include <map>
#include <vector>

namespace {

// The value is the availability last set, which may be true; a source with no entry counts as
// available.
std::map<UIImagePickerControllerSourceType, bool>& unavailableSources() {
    static std::map<UIImagePickerControllerSourceType, bool> sources;
    return sources;
}

struct CameraAccess {
    AVAuthorizationStatus status = AVAuthorizationStatus::notDetermined;
    std::vector<std::function<void(bool)>> waiting;
};

CameraAccess& cameraAccess() {
    static CameraAccess access;
    return access;
}

void answerOnMain(std::function<void(bool)> completion, bool granted) {
    if (!completion) return;
    DispatchQueue::main().async([completion = std::move(completion), granted] { completion(granted); });
}

}  // namespace

void UIImagePickerControllerDelegate::imagePickerControllerDidCancel(UIImagePickerController& picker) {
    picker.dismiss(true);
}

bool UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType) {
    auto found = unavailableSources().find(sourceType);
    return found == unavailableSources().end() || found->second;
}

void UIImagePickerController::setSourceTypeAvailableForTesting(UIImagePickerControllerSourceType sourceType,
                                                               bool available) {
    unavailableSources()[sourceType] = available;
}

void UIImagePickerController::resetForTesting() { unavailableSources().clear(); }

void UIImagePickerController::simulateFinishPicking(const std::shared_ptr<UIImage>& image) {
    UIImagePickerResult info;
    info.originalImage = image;
    if (allowsEditing) info.editedImage = image;
    simulateFinishPicking(info);
}

void UIImagePickerController::simulateFinishPicking(const UIImagePickerResult& info) {
    if (auto delegate = delegate_.lock()) delegate->imagePickerControllerDidFinishPicking(*this, info);
}

void UIImagePickerController::simulateCancel() {
    if (auto delegate = delegate_.lock()) {
        delegate->imagePickerControllerDidCancel(*this);
    } else {
        dismiss(true);
    }
}

AVAuthorizationStatus AVCaptureDevice::authorizationStatusForVideo() { return cameraAccess().status; }

void AVCaptureDevice::requestAccessForVideo(std::function<void(bool granted)> completion) {
    auto& access = cameraAccess();
    if (access.status == AVAuthorizationStatus::notDetermined) {
        // An unanswered request is kept, and several may wait together; one call of
        // answerAccessForTesting answers them all.
        access.waiting.push_back(std::move(completion));
        return;
    }
    // Only authorized counts as granted, so restricted answers false just as denied does.
    answerOnMain(std::move(completion), access.status == AVAuthorizationStatus::authorized);
}

// Changes the status alone: requests already waiting stay so until answerAccessForTesting or
// resetForTesting.
void AVCaptureDevice::setAuthorizationStatusForTesting(AVAuthorizationStatus status) { cameraAccess().status = status; }

void AVCaptureDevice::answerAccessForTesting(bool granted) {
    auto& access = cameraAccess();
    // The status changes before the completions are queued, so one that reads it finds the
    // decision.
    access.status = granted ? AVAuthorizationStatus::authorized : AVAuthorizationStatus::denied;
    auto waiting = std::move(access.waiting);
    access.waiting.clear();
    for (auto& completion : waiting) answerOnMain(std::move(completion), granted);
}

bool AVCaptureDevice::isAskingForTesting() { return !cameraAccess().waiting.empty(); }

void AVCaptureDevice::resetForTesting() {
    cameraAccess().status = AVAuthorizationStatus::notDetermined;
    // Waiting completions are dropped without being called.
    cameraAccess().waiting.clear();
}
