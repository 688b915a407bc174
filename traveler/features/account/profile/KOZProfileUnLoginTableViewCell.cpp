/*
 * Lays out the signed-out row and passes its button taps on to the handlers held by the row's
 * model. The model dequeues a cell and gives the cell a shared pointer to itself; the cell's
 * button methods read that pointer when a tap arrives, so a reused cell runs the handlers of the
 * model it was given last. Nothing about logging in is decided here.
 */
#include "traveler/features/account/profile/KOZProfileUnLoginTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellActions.h"

#include <utility>

namespace {

// Styles one button in the given frame. The identifier is the name the button is found by, so it
// must stay distinct within the row.
std::shared_ptr<UIButton> unLoginButton(const CGRect& frame, const char* title, const char* identifier) {
    auto button = std::make_shared<UIButton>(frame);
    button->setTitle(std::string(title), UIControlState::normal);
    button->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    button->setAccessibilityIdentifier(identifier);
    return button;
}

// The test matters because calling an empty std::function throws std::bad_function_call.
void runUnLoginHandler(const KOZProfileUnLoginModel::Action& action) {
    if (action) action();
}

}  // namespace

// Inside the initialiser list the moved names are the parameters, not the members they share a
// name with. The members are const, so the handlers cannot be replaced later; a change of handler
// needs a new model.
KOZProfileUnLoginModel::KOZProfileUnLoginModel(Action fbLoginActionHandler, Action naverLoginActionHandler,
                                               Action emailLoginActionHandler, Action signupActionHandler)
    : TableViewCellModel(std::string(kKOZProfileUnLoginTableViewCell)),
      fbLoginActionHandler(std::move(fbLoginActionHandler)),
      naverLoginActionHandler(std::move(naverLoginActionHandler)),
      emailLoginActionHandler(std::move(emailLoginActionHandler)),
      signupActionHandler(std::move(signupActionHandler)) {}

std::shared_ptr<UITableViewCell> KOZProfileUnLoginModel::cellForTableView(UITableView& tableView,
                                                                          const IndexPath& indexPath) {
    auto cell = dequeue<KOZProfileUnLoginTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZProfileUnLoginModel>());
    return cell;
}

// Positions are fixed points in a row 300 high: heading 30 to 78, Facebook 96 to 144, Naver 152 to
// 200, then e-mail and sign-up side by side from 208 to 252.
void KOZProfileUnLoginTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    setFrame(CGRect{0, 0, width, 300});
    auto content = contentView();
    content->setFrame(bounds());
    auto heading = std::make_shared<UILabel>(CGRect{20, 30, width - 40, 48});
    heading->setNumberOfLines(2);
    heading->setFont(ext::font::semiBold(20));
    heading->setTextColor(ColorName::gray800.color());
    heading->setText(std::string("로그인하고 코주나의\n다양한 혜택을 받아보세요."));
    content->addSubview(heading);

    auto facebookArea = std::make_shared<UIView>(CGRect{20, 96, width - 40, 48});
    // The button fills its area, so it takes the area's bounds, whose origin is 0, 0, and not its
    // frame.
    auto facebook = unLoginButton(facebookArea->bounds(), "페이스북으로 로그인", "profile.login.facebook");
    facebookArea->addSubview(facebook);
    auto naver = unLoginButton(CGRect{20, 152, width - 40, 48}, "네이버로 로그인", "profile.login.naver");
    auto emailArea = std::make_shared<UIView>(CGRect{20, 208, (width - 48) / 2, 44});
    auto email = unLoginButton(emailArea->bounds(), "이메일로 로그인", "profile.login.email");
    emailArea->addSubview(email);
    // The two halves share the width left by 20-point margins and an 8-point gap. At width 375
    // each is 163.5 wide: e-mail ends at 183.5, sign-up runs from 191.5 to 355.
    auto signUp = unLoginButton(CGRect{28 + (width - 48) / 2, 208, (width - 48) / 2, 44}, "회원가입", "profile.signup");
    // The element type is spelled out because the list mixes views and buttons, from which no
    // common type could be deduced.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{facebookArea, naver, emailArea, signUp})
        content->addSubview(view);
    loginFacebookView = facebookArea;
    loginEmailView = emailArea;
    signUpButton = signUp;
    connectAction(*this, *facebook, &KOZProfileUnLoginTableViewCell::fbLoginButtonAction);
    connectAction(*this, *naver, &KOZProfileUnLoginTableViewCell::naverLoginButtonAction);
    connectAction(*this, *email, &KOZProfileUnLoginTableViewCell::emailLoginButtonAction);
    connectAction(*this, *signUp, &KOZProfileUnLoginTableViewCell::signUpAction);
}

void KOZProfileUnLoginTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    bottomBorder->setBackgroundColor(ColorName::gray100.color());
    // One physical pixel in points: at a screen scale of 3 the line is a third of a point high.
    bottomSeparatorFrame = CGRect{0, 0, SCREEN_WIDTH(), 1 / UIWindow::screenScale()};
}

void KOZProfileUnLoginTableViewCell::fbLoginButtonAction(UIControl&) {
    if (model) runUnLoginHandler(model->fbLoginActionHandler);
}

void KOZProfileUnLoginTableViewCell::naverLoginButtonAction(UIControl&) {
    if (model) runUnLoginHandler(model->naverLoginActionHandler);
}

void KOZProfileUnLoginTableViewCell::emailLoginButtonAction(UIControl&) {
    if (model) runUnLoginHandler(model->emailLoginActionHandler);
}

void KOZProfileUnLoginTableViewCell::signUpAction(UIControl&) {
    if (model) runUnLoginHandler(model->signupActionHandler);
}
