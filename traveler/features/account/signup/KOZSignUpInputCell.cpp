#include "traveler/features/account/signup/KOZSignUpInputCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/kit/controls/InsetControls.h"

KOZSignUpInputModel::KOZSignUpInputModel(SignUpInputType type, UIReturnKeyType returnKeyType, std::string originText,
                                         UIEdgeInsets cellInsets, bool editable, ChangeHandler changeHandler,
                                         DidEndEditingHandler didEndEditingHandler, ReturnKeyHandler returnKeyHandler)
    : KOZSignUpRowModel(ext::reuseIdentifier<KOZSignUpInputCell>()), originText(std::move(originText)), type(type),
      changeHandler(std::move(changeHandler)), didEndEditingHandler(std::move(didEndEditingHandler)),
      returnKeyHandler(std::move(returnKeyHandler)), returnKeyType(returnKeyType), editable(editable),
      cellInsets(cellInsets) {}

std::shared_ptr<UITableViewCell> KOZSignUpInputModel::cellForTableView(UITableView& tableView,
                                                                     const IndexPath& indexPath) {
    auto inputCell = configuredCell(tableView, indexPath);
    cell = inputCell;
    return inputCell;
}

std::string KOZSignUpInputModel::title(SignUpInputType type) {
    switch (type) {
    case SignUpInputType::name: return "이름 *";
    case SignUpInputType::email: return "이메일 주소 *";
    case SignUpInputType::password: return "비밀번호 *";
    case SignUpInputType::rePassword: return "비밀번호 확인 *";
    }
    return "";
}

std::string KOZSignUpInputModel::placeHolderText(SignUpInputType type) {
    switch (type) {
    case SignUpInputType::name: return "이름을 입력해주세요.";
    case SignUpInputType::email: return "example@email.com";
    case SignUpInputType::password: return "비밀번호";
    case SignUpInputType::rePassword: return "비밀번호 확인";
    }
    return "";
}

namespace {

const char* signUpInputIdentifier(KOZSignUpInputModel::SignUpInputType type) {
    using Type = KOZSignUpInputModel::SignUpInputType;
    switch (type) {
    case Type::name: return "signUp.name";
    case Type::email: return "signUp.email";
    case Type::password: return "signUp.password";
    case Type::rePassword: return "signUp.rePassword";
    }
    return "";
}

}  // namespace

KOZSignUpInputCell::KOZSignUpInputCell() : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZSignUpInputCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    auto content = contentView();
    auto title = std::make_shared<UILabel>(CGRect{16, 0, width - 32, 20});
    title->setFont(ext::font::medium(13));
    title->setTextColor(ColorName::gray800.color());
    content->addSubview(title);
    titleLabel = title;
    auto top = std::make_shared<NSLayoutConstraint>(title, NSLayoutAttribute::top, NSLayoutRelation::equal, content,
                                                    NSLayoutAttribute::top, 1, 0);
    top->setActive(true);
    titleLabelConstraintTop = top;

    auto field = std::make_shared<TextField>(CGRect{16, 28, width - 32, 44});
    content->addSubview(field);
    inputTextField = field;

    auto error = std::make_shared<UILabel>(CGRect{16, 76, width - 32, 16});
    error->setFont(ext::font::regular(12));
    error->setTextColor(ColorName::red300.color());
    content->addSubview(error);
    errorLabel = error;
}

void KOZSignUpInputCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
    auto field = inputTextField.lock();
    if (!field) return;
    field->setLeftView(std::make_shared<UIView>(CGRect{0, 0, 14, 44}));
    field->leftViewMode = UITextFieldViewMode::always;
    field->layer().cornerRadius = 2;
    field->layer().borderColor = ColorName::gray300.color();
    field->layer().borderWidth = 1;
    field->layer().masksToBounds = true;
    field->setDelegate(std::static_pointer_cast<KOZSignUpInputCell>(sharedView()));
    std::weak_ptr<KOZSignUpInputCell> weak = std::static_pointer_cast<KOZSignUpInputCell>(sharedView());
    field->addTarget(
        [weak](UIControl& sender) {
            if (auto self = weak.lock()) self->textFieldDidChange(static_cast<UITextField&>(sender));
        },
        UIControlEvents::editingChanged);
}

void KOZSignUpInputCell::configureWithModel(const std::shared_ptr<KOZSignUpInputModel>& newModel) {
    model = newModel;
    if (!newModel) return;
    auto field = inputTextField.lock();
    auto title = titleLabel.lock();
    if (title) title->setText(KOZSignUpInputModel::title(newModel->type));
    if (field) {
        field->setAccessibilityIdentifier(signUpInputIdentifier(newModel->type));
        field->returnKeyType = newModel->returnKeyType;
        field->setPlaceholder(KOZSignUpInputModel::placeHolderText(newModel->type));
        field->setText(newModel->originText);
        field->keyboardType = UIKeyboardType::defaultType;
        switch (newModel->type) {
        case KOZSignUpInputModel::SignUpInputType::name: field->isSecureTextEntry = false; break;
        case KOZSignUpInputModel::SignUpInputType::email:
            field->isSecureTextEntry = false;
            field->keyboardType = UIKeyboardType::emailAddress;
            break;
        case KOZSignUpInputModel::SignUpInputType::password:
        case KOZSignUpInputModel::SignUpInputType::rePassword: field->isSecureTextEntry = true; break;
        }
    }
    if (auto top = titleLabelConstraintTop.lock()) top->setConstant(newModel->cellInsets.top);
    if (!field) return;
    if (newModel->editable) {
        field->setEnabled(true);
        field->textColor = ColorName::gray800.color();
        field->layer().borderColor = ColorName::gray300.color();
        field->setBackgroundColor(UIColor::white());
    } else {
        field->setEnabled(false);
        field->textColor = ColorName::gray400.color();
        field->layer().borderColor = ColorName::gray100.color();
        field->setBackgroundColor(ext::RGBA(248, 249, 250, 1.0));
        if (newModel->type == KOZSignUpInputModel::SignUpInputType::email && title) {
            title->setText(std::string("이메일 주소"));
        }
    }
}

void KOZSignUpInputCell::invalidTextFieldBorder(const std::string& errorText) {
    if (auto field = inputTextField.lock()) field->layer().borderColor = ColorName::red300.color();
    if (auto error = errorLabel.lock()) error->setText(errorText);
}

void KOZSignUpInputCell::resetTextFieldBorder() {
    if (auto field = inputTextField.lock()) field->layer().borderColor = ColorName::gray200.color();
    if (auto error = errorLabel.lock()) error->setText(std::string());
}

void KOZSignUpInputCell::textFieldDidChange(UITextField& textField) {
    // Hold the model: a handler may reconfigure this cell with another one.
    const auto current = model;
    const std::string text = textField.text();
    if (current && current->changeHandler) current->changeHandler(text);
    if (current) current->originText = text;
    resetTextFieldBorder();
}

bool KOZSignUpInputCell::textFieldShouldReturn(UITextField& textField) {
    const auto current = model;
    if (current && current->returnKeyHandler) current->returnKeyHandler(current->type, textField);
    return true;
}

void KOZSignUpInputCell::textFieldDidBeginEditing(UITextField&) { resetTextFieldBorder(); }

void KOZSignUpInputCell::textFieldDidEndEditing(UITextField&) {
    const auto current = model;
    if (current && current->didEndEditingHandler) current->didEndEditingHandler();
}
