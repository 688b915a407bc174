#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/controls/UITextField.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/features/account/signup/KOZSignUpRowModel.h"

#include <functional>
#include <memory>
#include <string>

class KOZSignUpInputCell;
class NSLayoutConstraint;
class UILabel;

// One entry of the sign-up form: its kind, the text it holds and the
// handlers through which it reports edits, the end of editing and the return
// key. The view model makes one per entry and keeps the values itself; the
// screen reaches the entry's cell through `cell` to show an invalid entry.
// Holds its cell weakly (a reused cell is no longer the row's). Main thread only.
class KOZSignUpInputModel : public KOZSignUpRowModel<KOZSignUpInputModel, KOZSignUpInputCell> {
public:
    enum class SignUpInputType { name, email, password, rePassword };

    using ChangeHandler = std::function<void(const std::string& text)>;
    using DidEndEditingHandler = std::function<void()>;
    using ReturnKeyHandler = std::function<void(SignUpInputType type, UITextField& textField)>;

    KOZSignUpInputModel(SignUpInputType type, UIReturnKeyType returnKeyType, std::string originText,
                        UIEdgeInsets cellInsets, bool editable, ChangeHandler changeHandler,
                        DidEndEditingHandler didEndEditingHandler, ReturnKeyHandler returnKeyHandler);
    KOZSignUpInputModel(ChangeHandler changeHandler, DidEndEditingHandler didEndEditingHandler,
                        ReturnKeyHandler returnKeyHandler)
        : KOZSignUpInputModel(SignUpInputType::name, UIReturnKeyType::next, "", UIEdgeInsets{}, true,
                              std::move(changeHandler), std::move(didEndEditingHandler),
                              std::move(returnKeyHandler)) {}

    int index = 0;
    std::weak_ptr<KOZSignUpInputCell> cell;
    std::string originText;
    const SignUpInputType type;
    const ChangeHandler changeHandler;
    const DidEndEditingHandler didEndEditingHandler;
    const ReturnKeyHandler returnKeyHandler;
    const UIReturnKeyType returnKeyType;
    bool editable;
    UIEdgeInsets cellInsets;

    bool isEditable() const override { return editable; }
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

    static std::string title(SignUpInputType type);
    static std::string placeHolderText(SignUpInputType type);
};

// The cell of an entry: a title, a bordered field and an error line under
// it. It shows its model, keeps the model's text current on every edit and
// clears its error look when the field is edited or focused. The field
// answers to "signUp.<entry>" (name, email, password, rePassword). Password
// entries are secure. Main thread only.
class KOZSignUpInputCell : public KOZSeparatorTableViewCell, public UITextFieldDelegate {
public:
    KOZSignUpInputCell();

    std::shared_ptr<KOZSignUpInputModel> model;
    std::weak_ptr<NSLayoutConstraint> titleLabelConstraintTop;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UITextField> inputTextField;
    std::weak_ptr<UILabel> errorLabel;

    virtual void configureWithModel(const std::shared_ptr<KOZSignUpInputModel>& model);
    // Red border and the message under the field.
    virtual void invalidTextFieldBorder(const std::string& errorText = "");
    // Gray200 border, no message.
    virtual void resetTextFieldBorder();
    virtual void textFieldDidChange(UITextField& textField);

    bool textFieldShouldReturn(UITextField& textField) override;
    void textFieldDidBeginEditing(UITextField& textField) override;
    void textFieldDidEndEditing(UITextField& textField) override;

    void buildInterface();
    void awakeFromNib() override;

    // The height the built layout is made for.
    static constexpr CGFloat layoutHeight = 96;
};
