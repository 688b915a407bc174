#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/config/vocabulary/SignUpType.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/features/account/signup/KOZSignUpRowModel.h"

#include <functional>
#include <memory>

class NSLayoutConstraint;
class UIButton;
class KOZSignUpConfirmCell;
class KOZSignUpSNSCell;
class KOZSignUpORTableViewCell;
class KOZSignUpFacebookHeaderCell;

// The small rows of the sign-up form: the confirm button, a social sign-up
// button, the "or" separator and the single Facebook sign-up button row
// (nothing lists the last one). They keep nothing beyond their model and
// hand a button tap to the model's handler; a tap without a model or
// handler does nothing. None shows a highlight or a bottom line. Main
// thread only.

inline constexpr const char* kKOZSignUpConfirmCell = "KOZSignUpConfirmCell";
inline constexpr const char* kKOZSignUpFacebookHeaderCell = "KOZSignUpFacebookHeaderCell";

class KOZSignUpConfirmModel : public KOZSignUpRowModel<KOZSignUpConfirmModel, KOZSignUpConfirmCell> {
public:
    explicit KOZSignUpConfirmModel(std::function<void()> actionHandler);

    int index = 0;
    std::function<void()> actionHandler;

};

class KOZSignUpSNSCellModel : public KOZSignUpRowModel<KOZSignUpSNSCellModel, KOZSignUpSNSCell> {
public:
    static constexpr UIEdgeInsets defaultCellInsets{8, 16, 8, 16};

    KOZSignUpSNSCellModel(SignUpType signupType, UIEdgeInsets cellInsets, std::function<void()> actionHandler);
    KOZSignUpSNSCellModel(SignUpType signupType, std::function<void()> actionHandler)
        : KOZSignUpSNSCellModel(signupType, defaultCellInsets, std::move(actionHandler)) {}

    UIEdgeInsets cellInsets;
    SignUpType signupType;
    std::function<void()> actionHandler;

};

class KOZSignUpORTableViewCellModel
    : public KOZSignUpRowModel<KOZSignUpORTableViewCellModel, KOZSignUpORTableViewCell> {
public:
    KOZSignUpORTableViewCellModel();

};

class KOZSignUpFacebookHeaderModel
    : public KOZSignUpRowModel<KOZSignUpFacebookHeaderModel, KOZSignUpFacebookHeaderCell> {
public:
    explicit KOZSignUpFacebookHeaderModel(std::function<void()> actionHandler);

    int index = 0;
    std::function<void()> actionHandler;

};

// The form's sign-up button; answers to "signUp.confirm".
class KOZSignUpConfirmCell : public KOZSeparatorTableViewCell {
public:
    KOZSignUpConfirmCell();

    std::shared_ptr<KOZSignUpConfirmModel> model;
    std::weak_ptr<UIButton> confirmButton;

    virtual void configureWithModel(const std::shared_ptr<KOZSignUpConfirmModel>& model);
    virtual void confirmAction(const AnyObject& sender);

    void buildInterface();
    void awakeFromNib() override;

    static constexpr CGFloat layoutHeight = 96;
};

// A wide button with a channel's logo and sign-up title; its margins inside
// the row come from the model on every configure. Answers to
// "signUp.<channel>" (signUp.facebook, signUp.naver).
class KOZSignUpSNSCell : public KOZSeparatorTableViewCell {
public:
    KOZSignUpSNSCell();

    std::shared_ptr<KOZSignUpSNSCellModel> model;
    std::weak_ptr<UIButton> snsButton;
    std::weak_ptr<NSLayoutConstraint> snsButtonConstraintTop;
    std::weak_ptr<NSLayoutConstraint> snsButtonConstraintLeft;
    std::weak_ptr<NSLayoutConstraint> snsButtonConstraintRight;
    std::weak_ptr<NSLayoutConstraint> snsButtonConstraintBottom;

    virtual void configureWithModel(const std::shared_ptr<KOZSignUpSNSCellModel>& model);
    virtual void snsButtonAction(const AnyObject& sender);

    void buildInterface();
    void awakeFromNib() override;

    static constexpr CGFloat buttonHeight = 48;
    static CGFloat defaultInsetsHeight();
};

// "또는" between two lines; no action.
class KOZSignUpORTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZSignUpORTableViewCell();

    std::shared_ptr<KOZSignUpORTableViewCellModel> model;

    virtual void configureWithModel(const std::shared_ptr<KOZSignUpORTableViewCellModel>& model);

    void buildInterface();
    void awakeFromNib() override;

    static constexpr CGFloat layoutHeight = 44;
};

class KOZSignUpFacebookHeaderCell : public KOZSeparatorTableViewCell {
public:
    KOZSignUpFacebookHeaderCell();

    std::shared_ptr<KOZSignUpFacebookHeaderModel> model;
    std::weak_ptr<UIButton> facebookSignUpButton;

    virtual void configureWithModel(const std::shared_ptr<KOZSignUpFacebookHeaderModel>& model);
    virtual void facebookSignUpAction(const AnyObject& sender);

    void buildInterface();
    void awakeFromNib() override;
};

// Registers the nibs of the social and "or" rows (the screen registers them
// with its table by nib); the application calls it once at start.
void registerSignUpRowNibs();
// Registers the rows the sign-up table holds as prototype cells (input,
// terms, confirm) with that table, made and woken as the scene would.
void registerSignUpPrototypeRows(UITableView& tableView);
