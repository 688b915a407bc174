/*
 * Shows the sign-up form as a table whose rows come from the view model, and serves both the
 * e-mail form and the social ones, told apart by the model's type. Loading the view builds and
 * pins the table, then connects it to the model and to the keyboard and login notifications. The
 * model reports back through its delegate, for request states and invalid fields, and through
 * handlers. A social sign-up runs on a further instance of the same screen, filled with the
 * account's data and pushed on the stack, so the type has to be set before an instance appears.
 */
#include "traveler/features/account/KOZSignUpViewController.h"

#include "platform/foundation/values/Variant.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/account/signup/KOZSignUpConfirmCell.h"
#include "traveler/features/account/signup/KOZSignUpInputCell.h"
#include "traveler/features/account/signup/KOZSignUpTermsCell.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

namespace {

// Used both to register the scene and to look it up in startSignup(), so the two cannot drift
// apart.
constexpr const char* kSignUpSceneIdentifier = "KOZSignUpViewController";

}  // namespace

// The callbacks hold the screen weakly and would do nothing once it is gone, but their
// registrations would stay in the shared center if they were not removed here.
KOZSignUpViewController::~KOZSignUpViewController() {
    for (const auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

void KOZSignUpViewController::registerStoryboard() {
    UIStoryboard::registerScene(std::string(Storyboard::profile.filename()), kSignUpSceneIdentifier,
                                [] { return std::make_shared<KOZSignUpViewController>(); });
    registerSignUpRowNibs();
}

// States other than these two are stored and leave the indicator as it is, so an indicator started
// here runs until loaded arrives, whatever comes between.
void KOZSignUpViewController::setState(KOZSignUpRequestState state) {
    state_ = state;
    if (state == KOZSignUpRequestState::isLoading) startIndicator();
    if (state == KOZSignUpRequestState::loaded) stopIndicator();
}

void KOZSignUpViewController::loadView() {
    KOZViewController::loadView();
    auto root = view();
    root->setBackgroundColor(UIColor::white());
    auto table = std::make_shared<UITableView>(root->bounds());
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    table->setAccessibilityIdentifier("signUp.table");
    // Pinned to the screen's edges, its bottom above the keyboard when one shows.
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The table must be in the root before the constraints between them are activated, since they
    // need a common ancestor. The member set below is weak, so from then on the view hierarchy is
    // what keeps the table alive.
    root->addSubview(table);
    registerSignUpPrototypeRows(*table);
    tableView = table;
    // The root is the first item, so a positive constant lifts the table's bottom edge: with a
    // root 800 high and a constant of 300, 800 = bottom + 300 puts it at 500. Swapping the items
    // would turn the sign around.
    auto bottom = std::make_shared<NSLayoutConstraint>(root, NSLayoutAttribute::bottom, NSLayoutRelation::equal, table,
                                                       NSLayoutAttribute::bottom, 1, 0);
    NSLayoutConstraint::activate({table->topAnchor().constraintEqualTo(root->topAnchor()),
                                  table->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                  table->trailingAnchor().constraintEqualTo(root->trailingAnchor()), bottom});
    tableViewBottomSpaceConstraint = bottom;
}

void KOZSignUpViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    std::weak_ptr<KOZSignUpViewController> weak = std::static_pointer_cast<KOZSignUpViewController>(shared_from_this());
    auto& center = NotificationCenter::defaultCenter();
    // The table ends on the keyboard's top edge as it shows and on the
    // screen's as it hides.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(
        std::vector<std::string_view>{UIKeyboardWillShowNotification, UIKeyboardWillHideNotification},
        KOZKeyboardFollower::constant(view(), tableViewBottomSpaceConstraint));
    // Observed by name alone, so a login made on another screen while this one is alive also ends
    // up in didSuccessLogin().
    observers_.push_back(center.addObserver(ext::NotificationName::successLogin, [weak](const Notification&) {
        if (auto self = weak.lock()) self->didSuccessLogin();
    }));
    // The table gets its delegate, row sizes and nibs before the view model is handed the table to
    // set up its sections.
    setup(tableView.lock());
    setupViewModel();
}

// The view model gets its delegate even when there is no table, so its reports still reach the
// screen; the rest of the setup is skipped.
void KOZSignUpViewController::setup(const std::shared_ptr<UITableView>& table) {
    viewModel->delegate = std::static_pointer_cast<KOZSignUpViewController>(shared_from_this());
    if (!table) return;
    table->setDelegate(std::static_pointer_cast<KOZSignUpViewController>(shared_from_this()));
    table->estimatedRowHeight = 120;
    table->rowHeight = UITableViewAutomaticDimension;
    table->setContentInset(UIEdgeInsets{0, 0, 40, 0});
    // A screen made before the application registered the rows' nibs (a
    // link opened early, a test) registers them itself rather than stop.
    if (!UINib::isRegistered(ext::nibName<KOZSignUpSNSCell>()) ||
        !UINib::isRegistered(ext::nibName<KOZSignUpORTableViewCell>())) {
        registerSignUpRowNibs();
    }
    table->registerNib(ext::nibName<KOZSignUpSNSCell>(), ext::reuseIdentifier<KOZSignUpSNSCell>());
    table->registerNib(ext::nibName<KOZSignUpORTableViewCell>(), ext::reuseIdentifier<KOZSignUpORTableViewCell>());
    std::weak_ptr<KOZSignUpViewController> weak = std::static_pointer_cast<KOZSignUpViewController>(shared_from_this());
    // The table keeps this recognizer and the view hierarchy keeps the table, so a strong capture
    // would tie the screen to its own view.
    auto tap = std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->tapped();
    });
    // A recognised tap cancels the touch for the view beneath it, as in UIKit, so putting the
    // keyboard away is not also delivered there as an ordinary touch.
    tap->cancelsTouchesInView = true;
    table->addGestureRecognizer(tap);
}

// Runs after setup(), once the nibs are registered. The finish handler is stored in a model the
// screen itself holds, hence the weak capture; the cancel handler is set to a function that does
// nothing, so it can be called without a check.
void KOZSignUpViewController::setupViewModel() {
    viewModel->setupTableViewSection(tableView.lock());
    std::weak_ptr<KOZSignUpViewController> weak = std::static_pointer_cast<KOZSignUpViewController>(shared_from_this());
    viewModel->didFinishSignUpHandler = [weak] {
        if (auto self = weak.lock()) self->dismiss(false);
    };
    viewModel->didCancelAuthSignUpHandler = [] {};
}

void KOZSignUpViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false});
    // Read again at each appearance. The e-mail form has the bare title, while another type puts
    // its own title and a space in front of it.
    if (viewModel->type == SignUpType::email) {
        updateNavigation(std::optional<std::string>("회원가입"));
    } else {
        updateNavigation(std::optional<std::string>(std::string(viewModel->type.title()) + " 회원가입"));
    }
}

// Posts on each appearance, so coming back to this screen counts again. Any type besides the two
// named ones, e-mail included, is reported as plain signup.
void KOZSignUpViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    const auto type = viewModel->type;
    if (type == SignUpType::facebook) {
        KOZStatistics2::Screen::make.signup_facebook().post();
        ext::setCurrentScreenName(*this, "signup_facebook");
    } else if (type == SignUpType::naver) {
        KOZStatistics2::Screen::make.signup_naver().post();
        ext::setCurrentScreenName(*this, "signup_naver");
    } else {
        KOZStatistics2::Screen::make.signup().post();
        ext::setCurrentScreenName(*this, "signup");
    }
}

std::optional<CGFloat> KOZSignUpViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

std::optional<CGFloat> KOZSignUpViewController::estimatedHeightForRowAt(UITableView&, const IndexPath& indexPath) {
    // Rows size themselves; the stand-in table takes the estimate, so each
    // row answers the height its layout is made for.
    const auto dataSource = viewModel->tableViewDataSource;
    const auto item = dataSource ? dataSource->item(indexPath) : nullptr;
    // A missing item fails each cast below and ends in nullopt. An input row adds just its top
    // inset, so an inset of 10 gives layoutHeight + 10, whereas a social row counts its top and
    // bottom insets.
    if (auto input = std::dynamic_pointer_cast<KOZSignUpInputModel>(item)) {
        return KOZSignUpInputCell::layoutHeight + input->cellInsets.top;
    }
    if (auto social = std::dynamic_pointer_cast<KOZSignUpSNSCellModel>(item)) {
        return social->cellInsets.top + KOZSignUpSNSCell::buttonHeight + social->cellInsets.bottom;
    }
    if (std::dynamic_pointer_cast<KOZSignUpORTableViewCellModel>(item)) return KOZSignUpORTableViewCell::layoutHeight;
    if (std::dynamic_pointer_cast<KOZSignUpTermsModel>(item)) return KOZSignUpTermsCell::layoutHeight;
    if (std::dynamic_pointer_cast<KOZSignUpConfirmModel>(item)) return KOZSignUpConfirmCell::layoutHeight;
    return std::nullopt;
}

void KOZSignUpViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
}

void KOZSignUpViewController::tapped() {
    if (auto table = tableView.lock()) table->endEditing(true);
}

// Points the user to the field the view model rejected: focuses it, marks it with the message and
// scrolls it to the top.
void KOZSignUpViewController::updateInvalidComponent(KOZSignUpComponentType componentType,
                                                     const std::string& errorString) {
    auto table = tableView.lock();
    int row = -1;
    // These numbers are positions in the input section and must follow the order in which the form
    // lists its rows: a rejected password, for example, becomes row 2 of that section. Reordering
    // the form means changing them too.
    switch (componentType.caseValue()) {
    case KOZSignUpComponentType::Case::name: row = 0; break;
    case KOZSignUpComponentType::Case::email: row = 1; break;
    case KOZSignUpComponentType::Case::password: row = 2; break;
    case KOZSignUpComponentType::Case::rePassword: row = 3; break;
    default: break;
    }
    // A component without an input row has nothing to focus, so the keyboard is closed and the
    // message is not shown here.
    if (row < 0) {
        if (table) table->endEditing(true);
        return;
    }
    const IndexPath indexPath(row, KOZSignUpSection::input.rawValue());
    const auto dataSource = viewModel->tableViewDataSource;
    const auto item = dataSource ? dataSource->item(indexPath) : nullptr;
    if (auto model = std::dynamic_pointer_cast<KOZSignUpInputModel>(item)) {
        // The model refers to its cell weakly. With no live cell, focus and error look are
        // skipped, but the scroll below can still bring the row into view.
        if (auto cell = model->cell.lock()) {
            // Focus first: focusing clears the error look, which must stay.
            if (auto field = cell->inputTextField.lock()) field->becomeFirstResponder();
            cell->invalidTextFieldBorder(errorString);
        }
    }
    // A row the form does not hold (a password row of a social sign-up) is
    // never scrolled to.
    if (table && row < table->numberOfRows(indexPath.section)) {
        table->scrollToRow(indexPath, UITableViewScrollPosition::top, true);
    }
}

void KOZSignUpViewController::didSuccessLogin() {
    dismiss(false);
    back();
}

void KOZSignUpViewController::startFacebookSignup(std::optional<std::string> name, std::optional<std::string> email,
                                                  std::string facebookToken) {
    startSignup(SignUpType::facebook, std::move(name), std::move(email), std::move(facebookToken));
}

void KOZSignUpViewController::startNaverSignup(std::optional<std::string> name, std::optional<std::string> email,
                                               std::string token) {
    startSignup(SignUpType::naver, std::move(name), std::move(email), std::move(token));
}

// Opens a second sign-up screen for a social account on this screen's navigation stack, and does
// nothing when there is no such stack.
void KOZSignUpViewController::startSignup(SignUpType type, std::optional<std::string> name,
                                          std::optional<std::string> email, std::string token) {
    auto navigation = navigationController();
    if (!navigation) return;
    const std::string profile(Storyboard::profile.filename());
    // Before the scene is registered the screen is made directly. If the scene yields another
    // class, the cast gives null and nothing is pushed.
    auto screen = UIStoryboard::hasScene(profile, kSignUpSceneIdentifier)
                      ? std::dynamic_pointer_cast<KOZSignUpViewController>(
                            UIStoryboard::storyboard(profile).instantiateViewController(kSignUpSceneIdentifier))
                      : std::make_shared<KOZSignUpViewController>();
    if (!screen) return;
    // Filled before the push, because loading the view hands the model to the table and the title
    // is chosen from the type as the screen appears.
    screen->viewModel->type = type;
    // An absent name or e-mail leaves the model's own value in place instead of overwriting it
    // with an empty text; the token is set in every case.
    if (name) screen->viewModel->name = std::move(*name);
    if (email) screen->viewModel->email = std::move(*email);
    screen->viewModel->token = std::move(token);
    std::weak_ptr<KOZSignUpViewController> weak = std::static_pointer_cast<KOZSignUpViewController>(shared_from_this());
    screen->viewModel->didFinishSignUpHandler = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto finish = self->viewModel->didFinishSignUpHandler) finish();
        self->dismiss(false);
    };
    navigation->pushViewController(screen, false);
}
