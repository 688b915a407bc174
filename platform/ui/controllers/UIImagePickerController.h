#pragma once

#include "platform/ui/controllers/UIViewController.h"

#include <functional>
#include <memory>

class UIImage;
class UIImagePickerController;

// Where the picker takes its image from, with the phone's raw values.
enum class UIImagePickerControllerSourceType : int { photoLibrary = 0, camera = 1, savedPhotosAlbum = 2 };

// What the user picked (the phone's info dictionary): the image as it was
// taken (UIImagePickerControllerOriginalImage) and, when the picker had an
// editing step, the image as the user cropped it
// (UIImagePickerControllerEditedImage). Either may be missing.
struct UIImagePickerResult {
    std::shared_ptr<UIImage> originalImage;
    std::shared_ptr<UIImage> editedImage;
};

// Told how the user left the picker. After a pick the delegate dismisses
// the picker; cancelling dismisses it unless overridden, and so does a
// cancel with no delegate left, as on the phone.
class UIImagePickerControllerDelegate {
public:
    virtual ~UIImagePickerControllerDelegate() = default;
    virtual void imagePickerControllerDidFinishPicking(UIImagePickerController& picker,
                                                       const UIImagePickerResult& info) = 0;
    virtual void imagePickerControllerDidCancel(UIImagePickerController& picker);
};

// The system's image picker: the photo library or the camera, optionally
// with an editing (cropping) step. Headless, it holds what the application
// set; a test or the console plays the user with simulateFinishPicking
// (an image) or simulateCancel, which tell the delegate (held weakly).
// isSourceTypeAvailable says whether a source exists on this device (every
// one does unless the harness says otherwise); callers ask before
// presenting a source. Main thread only.
class UIImagePickerController : public UIViewController {
public:
    UIImagePickerController() = default;

    static bool isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType);

    UIImagePickerControllerSourceType sourceType = UIImagePickerControllerSourceType::photoLibrary;
    bool allowsEditing = false;

    void setPickerDelegate(std::weak_ptr<UIImagePickerControllerDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<UIImagePickerControllerDelegate> pickerDelegate() const { return delegate_.lock(); }

    // --- harness
    static void setSourceTypeAvailableForTesting(UIImagePickerControllerSourceType sourceType, bool available);
    // Every source available again.
    static void resetForTesting();
    // The user picked `image`: the original is the image; with an editing
    // step the edited image is the same image (the user kept the whole
    // frame). A null image reports a result without one.
    void simulateFinishPicking(const std::shared_ptr<UIImage>& image);
    void simulateFinishPicking(const UIImagePickerResult& info);
    void simulateCancel();

private:
    std::weak_ptr<UIImagePickerControllerDelegate> delegate_;
};

// Whether the application may use the camera (the phone's AVCaptureDevice
// authorisation for video). The status starts notDetermined; asking
// (requestAccess) keeps the completion until the harness answers with
// the user's choice, which becomes the status; asking once the status is
// decided answers at once with it. Completions run on the main queue, as
// the phone's do after the caller hops to it. Main thread only.
enum class AVAuthorizationStatus : int { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

class AVCaptureDevice {
public:
    static AVAuthorizationStatus authorizationStatusForVideo();
    static void requestAccessForVideo(std::function<void(bool granted)> completion);

    // --- harness
    static void setAuthorizationStatusForTesting(AVAuthorizationStatus status);
    // Answers every waiting request: granted → authorized, else denied.
    static void answerAccessForTesting(bool granted);
    static bool isAskingForTesting();
    static void resetForTesting();
};
