#include "traveler/features/reviews/KOZRegistReviewViewController.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/reviews/rows/KOZRegistReviewRowNibs.h"
#include "traveler/features/reviews/rows/KOZRegistReviewWriteTextCell.h"
#include "traveler/features/reviews/rows/PlaceholderTextView.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

namespace {

constexpr const char* kRegistReviewScene = "KOZRegistReviewViewController";

std::shared_ptr<KOZRegistReviewViewController> makeRegistReviewScreen() {
    return std::make_shared<KOZRegistReviewViewController>();
}

}  // namespace

KOZRegistReviewViewController::KOZRegistReviewViewController() : KOZViewController(std::string(kRegistReviewScene)) {}

KOZRegistReviewViewController::~KOZRegistReviewViewController() = default;

void KOZRegistReviewViewController::registerStoryboard() {
    const std::string storyboard(Storyboard::reservation.filename());
    UIStoryboard::registerScene(storyboard, "KOZRegistReviewNavigationController", [] {
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<KOZNavigationController>(makeRegistReviewScreen()));
    });
    UIStoryboard::registerScene(storyboard, kRegistReviewScene,
                                [] { return std::static_pointer_cast<UIViewController>(makeRegistReviewScreen()); });
}

void KOZRegistReviewViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::isLoading) startIndicator();
    if (state == RequestState::loaded) stopIndicator();
}

void KOZRegistReviewViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // What the scene held: the table over the view, its bottom pinned to the
    // view's bottom by the constraint the keyboard moves.
    auto root = view();
    auto table = std::make_shared<UITableView>(root->bounds());
    table->setAccessibilityIdentifier("review.table");
    // Placed by its pins, as the scene's table is.
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    root->addSubview(table);
    using A = NSLayoutAttribute;
    auto pin = [](const std::shared_ptr<UIView>& a, A first, const std::shared_ptr<UIView>& b, A second) {
        return std::make_shared<NSLayoutConstraint>(a, first, NSLayoutRelation::equal, b, second, 1, 0);
    };
    auto bottom = pin(root, A::bottom, table, A::bottom);
    NSLayoutConstraint::activate({pin(table, A::top, root, A::top), pin(table, A::leading, root, A::leading),
                                  pin(root, A::trailing, table, A::trailing), bottom});
    tableView = table;
    tableViewBottomSpaceConstraint = bottom;
    // The table ends on the keyboard's top as it shows or takes another
    // height, and on the screen's as it hides; the platform's one rule
    // scrolls the input in focus into sight above it.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(
        std::vector<std::string_view>{UIKeyboardWillShowNotification, UIKeyboardWillChangeFrameNotification,
                                      UIKeyboardWillHideNotification},
        KOZKeyboardFollower::constant(root, bottom));

    setup(table);
    setupViewModel();
    updateNavigationView();
}

void KOZRegistReviewViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (viewModel) viewModel->shown();
    auto navigation = navigationController();
    auto bar = navigation ? navigation->navigationBar() : nullptr;
    if (!bar) return;
    ext::makeOpaque(*bar, {.hidesBottomLine = false});
}

void KOZRegistReviewViewController::setup(const std::shared_ptr<UITableView>& table) {
    table->setDelegate(std::static_pointer_cast<KOZRegistReviewViewController>(sharedController()));
    table->estimatedRowHeight = 120;
    table->rowHeight = UITableViewAutomaticDimension;
    table->setContentInset(UIEdgeInsets{0, 0, 46, 0});
    // The rows' nibs come with the screen, so every opener finds them.
    registerRegistReviewRowNibs();
    registerRegistReviewRows(*table);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    std::weak_ptr<KOZRegistReviewViewController> weak =
        std::static_pointer_cast<KOZRegistReviewViewController>(sharedController());
    tap->addTarget([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->dismissKeyboard();
    });
    tap->cancelsTouchesInView = true;
    table->addGestureRecognizer(tap);
}

void KOZRegistReviewViewController::setupViewModel() {
    std::weak_ptr<KOZRegistReviewViewController> weak =
        std::static_pointer_cast<KOZRegistReviewViewController>(sharedController());
    viewModel->delegate = weak;
    viewModel->setupTableViewSection(tableView.lock());
    viewModel->reviewedHandler = [weak] {
        auto self = weak.lock();
        if (!self) return;
        showAlert(std::nullopt, std::string("아이코, 후기를 이미 작성하셨어요!"),
                  {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                   UIAlertActionStyle::default_, [weak](UIAlertAction&) {
                                                       if (auto screen = weak.lock()) screen->quit();
                                                   })});
    };
    viewModel->focusReviewWriteViewHandler = [weak] {
        if (auto self = weak.lock()) self->focusReviewWriteView();
    };
    viewModel->updateData();
}

void KOZRegistReviewViewController::updateNavigationView() {
    using Step = KOZRegistReviewViewModel::ReviewStep;
    switch (viewModel->registReviewStep) {
    case Step::step1:
        updateNavigation(std::optional<std::string>("후기등록 1/2"));
        updateNavigationBar(std::string(Constants::StringValue::cancel), nullptr, std::string("다음"));
        break;
    case Step::step2:
        updateNavigation(std::optional<std::string>("후기등록 2/2"));
        updateNavigationBar(std::string("이전"), nullptr, std::string("등록"));
        break;
    case Step::edit:
        updateNavigation(std::optional<std::string>("후기수정"));
        updateNavigationBar(std::string(Constants::StringValue::cancel), nullptr, std::string("저장"));
        return;
    }
    sendScreenStatistics();
}

void KOZRegistReviewViewController::sendScreenStatistics() {
    using Step = KOZRegistReviewViewModel::ReviewStep;
    if (viewModel->registReviewStep == Step::step1) {
        if (!isSendStatRegistReview1) {
            KOZStatistics2::Screen::make.register_review1().post();
            ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::register_review1.identifier()));
        }
        isSendStatRegistReview1 = true;
    } else if (viewModel->registReviewStep == Step::step2) {
        if (!isSendStatRegistReview2) {
            KOZStatistics2::Screen::make.register_review2().post();
            ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::register_review2.identifier()));
        }
        isSendStatRegistReview2 = true;
    }
}

void KOZRegistReviewViewController::showLeaveAlert(const std::string& message) {
    std::weak_ptr<KOZRegistReviewViewController> weak =
        std::static_pointer_cast<KOZRegistReviewViewController>(sharedController());
    showAlert(std::nullopt, message,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel),
               std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                               UIAlertActionStyle::default_, [weak](UIAlertAction&) {
                                                   if (auto self = weak.lock()) self->quit();
                                               })});
}

void KOZRegistReviewViewController::leftButtonAction() {
    using Step = KOZRegistReviewViewModel::ReviewStep;
    switch (viewModel->registReviewStep) {
    case Step::step1: showLeaveAlert("후기를 작성 하면 쿠폰이 지급됩니다. 작성을 그만하시겠습니까?"); return;
    case Step::step2: KOZViewController::leftButtonAction(); return;
    case Step::edit: showLeaveAlert("후기 수정을 그만하시겠습니까?"); return;
    }
}

void KOZRegistReviewViewController::bottomCancelAction() {
    // Leaving the edit from the bottom asks first, as the bar button does.
    if (viewModel->registReviewStep == KOZRegistReviewViewModel::ReviewStep::step2) {
        back();
    } else {
        leftButtonAction();
    }
}

void KOZRegistReviewViewController::rightButtonAction() {
    const std::string screen2(KOZStatistics2::Screen::register_review2.identifier());
    if (viewModel->registReviewStep == KOZRegistReviewViewModel::ReviewStep::step1) {
        KOZStatistics2::EventBuilder::click_next(KOZStatistics2::Screen::register_review1.identifier()).post();
        moveStep2();
        return;
    }
    KOZStatistics2::EventBuilder::click_complete(screen2).post();
    viewModel->requestPOST();
}

void KOZRegistReviewViewController::quit() { KOZViewController::leftButtonAction(); }

void KOZRegistReviewViewController::moveStep2() {
    if (!viewModel->rating) {
        std::make_shared<KOZToast>(std::string("별점을 선택해주세요."))->show();
        (void)viewModel->shakeRatingView();
        return;
    }
    // The second step is built from the form data; until it has come there
    // is nothing to go on with.
    if (!viewModel->reviewNew) return;
    auto navigation = navigationController();
    if (!navigation) return;
    auto next = std::dynamic_pointer_cast<KOZRegistReviewViewController>(
        UIStoryboard(std::string(Storyboard::reservation.filename())).instantiateViewController(kRegistReviewScene));
    if (!next) return;
    next->viewModel = viewModel->copy();
    next->viewModel->registReviewStep = KOZRegistReviewViewModel::ReviewStep::step2;
    navigation->pushViewController(next, true);
}

void KOZRegistReviewViewController::openImagePicker() {
    auto picker = std::make_shared<UIImagePickerController>();
    picker->setPickerDelegate(std::static_pointer_cast<KOZRegistReviewViewController>(sharedController()));
    picker->sourceType = UIImagePickerControllerSourceType::photoLibrary;
    picker->allowsEditing = false;
    setStatusBarStyleDefault();
    KOZPresenter::present(picker, sharedController(), true);
    KOZStatistics2::EventBuilder::click_regiterphoto(KOZStatistics2::Screen::register_review2.identifier()).post();
}

void KOZRegistReviewViewController::imagePickerControllerDidFinishPicking(UIImagePickerController& picker,
                                                                         const UIImagePickerResult& info) {
    if (info.originalImage) {
        auto scaled = info.originalImage->resizedToWidth(REVIEW_PHOTO_WIDTH);
        // An image that cannot be scaled or encoded leaves the photo as it was.
        if (auto png = UIImagePNGRepresentation(scaled)) {
            viewModel->insertedPhotoData = std::move(*png);
            viewModel->updatePhotoDataCell();
        }
    }
    picker.dismiss(true);
}

void KOZRegistReviewViewController::imagePickerControllerDidCancel(UIImagePickerController& picker) {
    picker.dismiss(true);
}

void KOZRegistReviewViewController::deletePhoto() {
    std::weak_ptr<KOZRegistReviewViewModel> weak = viewModel;
    showAlert(std::nullopt, std::string("사진을 삭제하시겠습니까?"),
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel),
               std::make_shared<UIAlertAction>(std::string("삭제"), UIAlertActionStyle::default_,
                                               [weak](UIAlertAction&) {
                                                   if (auto model = weak.lock()) model->removePhoto();
                                               })});
}

void KOZRegistReviewViewController::focusReviewWriteView() {
    auto table = tableView.lock();
    const int section = static_cast<int>(KOZRegistReviewViewModel::Section::tips);
    if (!table || table->numberOfSections() <= section || table->numberOfRows(section) < 1) return;
    const IndexPath path(0, section);
    table->scrollToRow(path, UITableViewScrollPosition::top, true);
    auto cell = std::dynamic_pointer_cast<KOZRegistReviewWriteTextCell>(table->cellForRow(path));
    if (auto text = cell ? cell->textView.lock() : nullptr) text->becomeFirstResponder();
}

void KOZRegistReviewViewController::updateTextViewInTableView() {
    auto table = tableView.lock();
    if (!table) return;
    const CGPoint offset = table->contentOffset();
    UIView::setAnimationsEnabled(false);
    table->beginUpdates();
    table->endUpdates();
    UIView::setAnimationsEnabled(true);
    table->setContentOffset(offset, false);
}

void KOZRegistReviewViewController::openTextInputView(WriteViewControllerType type) {
    auto editor = std::dynamic_pointer_cast<KOZWriteReviewTextViewController>(
        UIStoryboard(std::string(Storyboard::reservation.filename()))
            .instantiateViewController("KOZWriteReviewTextViewController"));
    if (!editor) return;
    editor->modalPresentationStyle = UIModalPresentationStyle::custom;
    editor->type = type;
    editor->delegate = std::static_pointer_cast<KOZRegistReviewViewController>(sharedController());
    editor->content = type == WriteViewControllerType::review ? std::optional<std::string>(viewModel->reviewString)
                                                              : viewModel->commentToGuide;
    KOZPresenter::present(std::make_shared<KOZNavigationController>(editor), sharedController(), true);
}

void KOZRegistReviewViewController::didFinishInput(const std::string& text, WriteViewControllerType type) {
    if (type == WriteViewControllerType::review) {
        viewModel->updateReview(text);
    } else {
        viewModel->updateCommentToGuide(text);
    }
}

void KOZRegistReviewViewController::dismissKeyboard() { view()->endEditing(true); }

std::optional<CGFloat> KOZRegistReviewViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

void KOZRegistReviewViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
}
