#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UIImagePickerController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/features/reviews/KOZRegistReviewViewModel.h"
#include "traveler/features/reviews/KOZWriteReviewTextViewController.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

#include <memory>
#include <optional>
#include <vector>

class NSLayoutConstraint;

// The width, in pixels, a review photo is scaled to before it is encoded.
inline constexpr std::size_t REVIEW_PHOTO_WIDTH = 600;

// One step of the review form (the state and rows: KOZRegistReviewViewModel).
// The opener sets the view model's reservationID (new review) or
// reservation (edit), and may set reservationForReview and rating, then
// presents the form's navigation controller. Titles and bar buttons by step:
// "후기등록 1/2" 취소/다음, "후기등록 2/2" 이전/등록, "후기수정" 취소/저장.
// "다음" pushes a new screen over a copy of the view model once a rating is
// chosen and the form data is there; without a rating it toasts and shakes
// the stars. Leaving step 1 or the edit asks first; leaving step 2 goes
// back to step 1 as it was. A picked photo is scaled to 600 pixels wide and
// kept as PNG; a picked file that is no image changes nothing. The table's
// bottom follows the keyboard. Made with make_shared; main thread only.
class KOZRegistReviewViewController : public KOZViewController,
                                      public UITableViewDelegate,
                                      public UIImagePickerControllerDelegate,
                                      public KOZWriteReviewTextViewControllerDelegate {
public:
    KOZRegistReviewViewController();
    ~KOZRegistReviewViewController() override;

    // Registers the "Reservation" storyboard's scenes
    // "KOZRegistReviewNavigationController" (a navigation controller whose
    // first screen is a new form) and "KOZRegistReviewViewController".
    static void registerStoryboard();

    std::shared_ptr<KOZRegistReviewViewModel> viewModel = std::make_shared<KOZRegistReviewViewModel>();
    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<NSLayoutConstraint> tableViewBottomSpaceConstraint;
    bool isSendStatRegistReview1 = false;
    bool isSendStatRegistReview2 = false;

    RequestState state() const { return state_; }
    // Loading shows the indicator, which blocks the screen's touches.
    void setState(RequestState state);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void leftButtonAction() override;
    void rightButtonAction() override;
    // The bottom row's cancel side: step 2 goes back, the others ask first.
    void bottomCancelAction();
    void quit();
    void moveStep2();

    void openImagePicker();
    void deletePhoto();
    void focusReviewWriteView();
    // Lets a growing text row grow without animation or a jump.
    void updateTextViewInTableView();
    void openTextInputView(WriteViewControllerType type = WriteViewControllerType::review);
    void didFinishInput(const std::string& text, WriteViewControllerType type) override;

    void dismissKeyboard();

    // UIImagePickerControllerDelegate
    void imagePickerControllerDidFinishPicking(UIImagePickerController& picker,
                                               const UIImagePickerResult& info) override;
    void imagePickerControllerDidCancel(UIImagePickerController& picker) override;

    // UITableViewDelegate
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void setup(const std::shared_ptr<UITableView>& tableView);
    void setupViewModel();
    void updateNavigationView();
    void sendScreenStatistics();
    void showLeaveAlert(const std::string& message);

    RequestState state_ = RequestState::notLoaded;
    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;
};
