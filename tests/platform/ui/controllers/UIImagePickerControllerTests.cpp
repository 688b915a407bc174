/*
 * Checks the image picker's results and dismissal, the availability of its sources, and the camera
 * permission question. The picker tests present a picker over a shown screen, drive it with
 * simulated picks and cancels, and drain the main run loop before looking at what is still
 * presented. The delegate, not the picker, closes the picker after a pick, so a pick with no
 * delegate leaves it up. Source availability and camera permission are static state shared between
 * tests, which is why the fixture resets both.
 */
#include "platform/ui/controllers/UIImagePickerController.h"

#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Keeps a copy of each result and dismisses the picker itself, so a test can tell a pick that was
// delivered from one nobody took.
class RecordingPickerDelegate : public UIImagePickerControllerDelegate {
public:
    void imagePickerControllerDidFinishPicking(UIImagePickerController& picker,
                                               const UIImagePickerResult& info) override {
        picked.push_back(info);
        picker.dismiss(false);
    }
    std::vector<UIImagePickerResult> picked;
};

class UIImagePickerTest : public ControllerTest {
protected:
    void TearDown() override {
        // Both hold static state: a source switched off or an access answer given in one test
        // would otherwise still be there in the next.
        UIImagePickerController::resetForTesting();
        AVCaptureDevice::resetForTesting();
        ControllerTest::TearDown();
    }

    // A picker presented over a shown screen, reporting to `delegate`.
    std::shared_ptr<UIImagePickerController> presentPicker(bool allowsEditing) {
        // Each call replaces the presenter with a new shown screen, so a test that presents twice
        // checks the second picker against the second presenter.
        presenter = screen("Form");
        show(presenter);
        auto picker = std::make_shared<UIImagePickerController>();
        picker->allowsEditing = allowsEditing;
        picker->setPickerDelegate(delegate);
        presenter->present(picker, false);
        RunLoop::main().drain();
        return picker;
    }

    std::shared_ptr<UIViewController> presenter;
    std::shared_ptr<RecordingPickerDelegate> delegate = std::make_shared<RecordingPickerDelegate>();
    std::shared_ptr<UIImage> photo = std::make_shared<UIImage>(std::make_shared<CGImage>(4, 3), 1.0);
};

TEST_F(UIImagePickerTest, PickingHandsTheImageAndTheEditedOneOnlyWithAnEditingStep) {
    for (bool editing : {false, true}) {
        delegate->picked.clear();
        auto picker = presentPicker(editing);
        picker->simulateFinishPicking(photo);
        ASSERT_EQ(delegate->picked.size(), 1u) << editing;
        EXPECT_EQ(delegate->picked[0].originalImage, photo);
        // The simulated editing step changes nothing, so the edited image is the same object as
        // the original; without editing the field stays null.
        EXPECT_EQ(delegate->picked[0].editedImage, editing ? photo : nullptr);
        RunLoop::main().drain();
        EXPECT_EQ(presenter->presentedViewController(), nullptr);
    }
}

TEST_F(UIImagePickerTest, CancellingDismissesThePickerWithOrWithoutADelegate) {
    auto picker = presentPicker(false);
    picker->simulateCancel();
    RunLoop::main().drain();
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    EXPECT_TRUE(delegate->picked.empty());

    picker = presentPicker(false);
    // This drops the fixture's reference. The picker staying up after the pick below shows that it
    // does not keep its delegate alive, since a living one would have dismissed it.
    delegate.reset();
    picker->simulateFinishPicking(photo);
    RunLoop::main().drain();
    EXPECT_EQ(presenter->presentedViewController(), picker) << "nobody takes the image";
    picker->simulateCancel();
    RunLoop::main().drain();
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

TEST_F(UIImagePickerTest, SourcesAreAvailableUntilTheHarnessTakesOneAway) {
    EXPECT_TRUE(UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::camera));
    UIImagePickerController::setSourceTypeAvailableForTesting(UIImagePickerControllerSourceType::camera, false);
    EXPECT_FALSE(UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::camera));
    EXPECT_TRUE(UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::photoLibrary));
}

TEST_F(UIImagePickerTest, CameraAccessIsAskedOnceThenAnsweredFromTheStatus) {
    EXPECT_EQ(AVCaptureDevice::authorizationStatusForVideo(), AVAuthorizationStatus::notDetermined);
    std::vector<bool> answers;
    AVCaptureDevice::requestAccessForVideo([&](bool granted) { answers.push_back(granted); });
    EXPECT_TRUE(AVCaptureDevice::isAskingForTesting());
    AVCaptureDevice::answerAccessForTesting(false);
    EXPECT_TRUE(answers.empty()) << "answers come later on the main queue";
    RunLoop::main().drain();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(AVCaptureDevice::authorizationStatusForVideo(), AVAuthorizationStatus::denied);

    // Decided: no second question, the status answers.
    AVCaptureDevice::requestAccessForVideo([&](bool granted) { answers.push_back(granted); });
    EXPECT_FALSE(AVCaptureDevice::isAskingForTesting());
    // The request above was made while access was denied and is drained only after this change,
    // yet it still answers false: the answer is settled when asked, not when delivered. The three
    // answers are false from the question, false from denied, true from authorized.
    AVCaptureDevice::setAuthorizationStatusForTesting(AVAuthorizationStatus::authorized);
    AVCaptureDevice::requestAccessForVideo([&](bool granted) { answers.push_back(granted); });
    RunLoop::main().drain();
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
}

}  // namespace
