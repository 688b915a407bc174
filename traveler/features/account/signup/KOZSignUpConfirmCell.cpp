#include "traveler/features/account/signup/KOZSignUpConfirmCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/account/signup/KOZSignUpInputCell.h"
#include "traveler/features/account/signup/KOZSignUpTermsCell.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/kit/KitSupport.h"

namespace {

// The look every small row of the form shares once woken.
void wakeSignUpRow(KOZSeparatorTableViewCell& cell) {
    cell.selectionStyle = UITableViewCellSelectionStyle::none;
    cell.setIsShowBottomLine(false);
}

// A tap hands over to the model's handler, if any; the copy survives a
// handler that replaces the row's model.
template <class Model>
void runSignUpRowHandler(const std::shared_ptr<Model>& model) {
    if (!model) return;
    auto handler = model->actionHandler;
    if (handler) handler();
}

std::shared_ptr<UIButton> wideSignUpButton(UIView& content, CGRect frame, const std::string& identifier) {
    auto button = std::make_shared<UIButton>(frame);
    button->setAccessibilityIdentifier(identifier);
    button->titleLabel()->setFont(ext::font::medium(15));
    button->layer().cornerRadius = 2;
    content.addSubview(button);
    return button;
}

}  // namespace

KOZSignUpConfirmModel::KOZSignUpConfirmModel(std::function<void()> actionHandler)
    : KOZSignUpRowModel(kKOZSignUpConfirmCell), actionHandler(std::move(actionHandler)) {}

KOZSignUpSNSCellModel::KOZSignUpSNSCellModel(SignUpType signupType, UIEdgeInsets cellInsets,
                                             std::function<void()> actionHandler)
    : KOZSignUpRowModel(ext::reuseIdentifier<KOZSignUpSNSCell>()), cellInsets(cellInsets), signupType(signupType),
      actionHandler(std::move(actionHandler)) {}

KOZSignUpORTableViewCellModel::KOZSignUpORTableViewCellModel()
    : KOZSignUpRowModel(ext::reuseIdentifier<KOZSignUpORTableViewCell>()) {}

KOZSignUpFacebookHeaderModel::KOZSignUpFacebookHeaderModel(std::function<void()> actionHandler)
    : KOZSignUpRowModel(kKOZSignUpFacebookHeaderCell), actionHandler(std::move(actionHandler)) {}

// ---- confirm

KOZSignUpConfirmCell::KOZSignUpConfirmCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZSignUpConfirmCell::buildInterface() {
    auto button = wideSignUpButton(*contentView(), CGRect{16, 24, bounds().size.width - 32, 48}, "signUp.confirm");
    button->setTitle(std::string("회원가입"), UIControlState::normal);
    button->setTitleColor(UIColor::white(), UIControlState::normal);
    button->setBackgroundColor(ColorName::blue500.color());
    kit::connectAction(*button, std::static_pointer_cast<KOZSignUpConfirmCell>(sharedView()),
                       &KOZSignUpConfirmCell::confirmAction);
    confirmButton = button;
}

void KOZSignUpConfirmCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    wakeSignUpRow(*this);
}

void KOZSignUpConfirmCell::configureWithModel(const std::shared_ptr<KOZSignUpConfirmModel>& newModel) {
    model = newModel;
}

void KOZSignUpConfirmCell::confirmAction(const AnyObject&) { runSignUpRowHandler(model); }

// ---- social

KOZSignUpSNSCell::KOZSignUpSNSCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), buttonHeight + defaultInsetsHeight()}) {}

CGFloat KOZSignUpSNSCell::defaultInsetsHeight() {
    return KOZSignUpSNSCellModel::defaultCellInsets.top + KOZSignUpSNSCellModel::defaultCellInsets.bottom;
}

void KOZSignUpSNSCell::buildInterface() {
    auto content = contentView();
    const auto insets = KOZSignUpSNSCellModel::defaultCellInsets;
    auto button = wideSignUpButton(
        *content, CGRect{insets.left, insets.top, bounds().size.width - insets.left - insets.right, buttonHeight}, "");
    button->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    button->layer().borderWidth = 1;
    button->layer().borderColor = ColorName::gray300.color();
    kit::connectAction(*button, std::static_pointer_cast<KOZSignUpSNSCell>(sharedView()),
                       &KOZSignUpSNSCell::snsButtonAction);
    snsButton = button;
    auto pin = [&](NSLayoutAttribute buttonSide, NSLayoutAttribute contentSide, CGFloat constant) {
        // Right and bottom run from the button's edge to the content's.
        const bool outward = buttonSide == NSLayoutAttribute::trailing || buttonSide == NSLayoutAttribute::bottom;
        auto constraint = outward ? std::make_shared<NSLayoutConstraint>(content, contentSide, NSLayoutRelation::equal,
                                                                         button, buttonSide, 1, constant)
                                  : std::make_shared<NSLayoutConstraint>(button, buttonSide, NSLayoutRelation::equal,
                                                                         content, contentSide, 1, constant);
        constraint->setActive(true);
        return constraint;
    };
    snsButtonConstraintTop = pin(NSLayoutAttribute::top, NSLayoutAttribute::top, insets.top);
    snsButtonConstraintLeft = pin(NSLayoutAttribute::leading, NSLayoutAttribute::leading, insets.left);
    snsButtonConstraintRight = pin(NSLayoutAttribute::trailing, NSLayoutAttribute::trailing, insets.right);
    snsButtonConstraintBottom = pin(NSLayoutAttribute::bottom, NSLayoutAttribute::bottom, insets.bottom);
}

void KOZSignUpSNSCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    wakeSignUpRow(*this);
}

void KOZSignUpSNSCell::configureWithModel(const std::shared_ptr<KOZSignUpSNSCellModel>& newModel) {
    model = newModel;
    if (!newModel) return;
    const auto& insets = newModel->cellInsets;
    if (auto c = snsButtonConstraintTop.lock()) c->setConstant(insets.top);
    if (auto c = snsButtonConstraintLeft.lock()) c->setConstant(insets.left);
    if (auto c = snsButtonConstraintRight.lock()) c->setConstant(insets.right);
    if (auto c = snsButtonConstraintBottom.lock()) c->setConstant(insets.bottom);
    auto button = snsButton.lock();
    if (!button) return;
    // The frames follow the constraints at once, as the next layout would.
    const CGFloat width = bounds().size.width;
    button->setFrame(CGRect{insets.left, insets.top, width - insets.left - insets.right, buttonHeight});
    setFrame(CGRect{frame().origin.x, frame().origin.y, width, insets.top + buttonHeight + insets.bottom});
    button->setImage(UIImage::named(newModel->signupType.logoImageName()), UIControlState::normal);
    button->setTitle(std::string(newModel->signupType.signupTitle()), UIControlState::normal);
    button->setImageEdgeInsets(UIEdgeInsets{0, 0, 0, 6});
    button->setTitleEdgeInsets(UIEdgeInsets{0, 8, 0, 0});
    button->setAccessibilityIdentifier("signUp." + std::string(newModel->signupType.rawValue()));
}

void KOZSignUpSNSCell::snsButtonAction(const AnyObject&) { runSignUpRowHandler(model); }

// ---- "or"

KOZSignUpORTableViewCell::KOZSignUpORTableViewCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZSignUpORTableViewCell::buildInterface() {
    auto content = contentView();
    const CGFloat width = bounds().size.width;
    for (CGFloat x : {CGFloat(16), width / 2 + 24}) {
        auto line = std::make_shared<UIView>(CGRect{x, layoutHeight / 2, width / 2 - 40, 1});
        line->setBackgroundColor(ColorName::gray200.color());
        content->addSubview(line);
    }
    auto label = std::make_shared<UILabel>(CGRect{width / 2 - 24, 12, 48, 20});
    label->setText(std::string("또는"));
    label->setFont(ext::font::regular(13));
    label->setTextColor(ColorName::gray500.color());
    label->setTextAlignment(NSTextAlignment::center);
    content->addSubview(label);
}

void KOZSignUpORTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    wakeSignUpRow(*this);
}

void KOZSignUpORTableViewCell::configureWithModel(const std::shared_ptr<KOZSignUpORTableViewCellModel>& newModel) {
    model = newModel;
}

// ---- single Facebook button

KOZSignUpFacebookHeaderCell::KOZSignUpFacebookHeaderCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), KOZSignUpConfirmCell::layoutHeight}) {}

void KOZSignUpFacebookHeaderCell::buildInterface() {
    auto button = wideSignUpButton(*contentView(), CGRect{16, 24, bounds().size.width - 32, 48}, "");
    button->setTitle(std::string(SignUpType::facebook.signupTitle()), UIControlState::normal);
    button->setTitleColor(UIColor::white(), UIControlState::normal);
    kit::connectAction(*button, std::static_pointer_cast<KOZSignUpFacebookHeaderCell>(sharedView()),
                       &KOZSignUpFacebookHeaderCell::facebookSignUpAction);
    facebookSignUpButton = button;
}

void KOZSignUpFacebookHeaderCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    wakeSignUpRow(*this);
}

void KOZSignUpFacebookHeaderCell::configureWithModel(const std::shared_ptr<KOZSignUpFacebookHeaderModel>& newModel) {
    model = newModel;
}

void KOZSignUpFacebookHeaderCell::facebookSignUpAction(const AnyObject&) { runSignUpRowHandler(model); }

// ---- registration

namespace {

template <class Cell>
void registerSignUpPrototype(UITableView& tableView, const std::string& reuseIdentifier) {
    tableView.registerCell(
        [] {
            auto cell = std::make_shared<Cell>();
            cell->buildInterface();
            cell->awakeFromNib();
            return cell;
        },
        reuseIdentifier);
}

}  // namespace

void registerSignUpRowNibs() {
    registerCellNib<KOZSignUpSNSCell>();
    registerCellNib<KOZSignUpORTableViewCell>();
}

void registerSignUpPrototypeRows(UITableView& tableView) {
    registerSignUpPrototype<KOZSignUpInputCell>(tableView, ext::reuseIdentifier<KOZSignUpInputCell>());
    registerSignUpPrototype<KOZSignUpTermsCell>(tableView, kKOZSignUpTermsCell);
    registerSignUpPrototype<KOZSignUpConfirmCell>(tableView, kKOZSignUpConfirmCell);
}
