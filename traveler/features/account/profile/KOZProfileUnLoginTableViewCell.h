#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <string_view>

class UIButton;
class UIControl;
class UIView;

inline constexpr std::string_view kKOZProfileUnLoginTableViewCell = "KOZProfileUnLoginTableViewCell";

// The profile tab's row for a traveller who is not signed in: Facebook,
// Naver and e-mail login and sign-up. It decides nothing: each button calls
// its handler, fixed when the model is made; an absent handler does nothing.
class KOZProfileUnLoginModel : public TableViewCellModel {
public:
    using Action = std::function<void()>;

    KOZProfileUnLoginModel(Action fbLoginActionHandler, Action naverLoginActionHandler, Action emailLoginActionHandler,
                           Action signupActionHandler);

    const Action fbLoginActionHandler;
    const Action naverLoginActionHandler;
    const Action emailLoginActionHandler;
    const Action signupActionHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The logged-out row's cell, with a full-width one-pixel bottom line. Its
// buttons answer to "profile.login.facebook", "profile.login.naver",
// "profile.login.email" and "profile.signup". Main thread only.
class KOZProfileUnLoginTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZProfileUnLoginModel> model;
    std::weak_ptr<UIView> loginFacebookView;
    std::weak_ptr<UIView> loginEmailView;
    std::weak_ptr<UIButton> signUpButton;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZProfileUnLoginModel> newModel) { model = std::move(newModel); }

    void fbLoginButtonAction(UIControl& sender);
    void naverLoginButtonAction(UIControl& sender);
    void emailLoginButtonAction(UIControl& sender);
    void signUpAction(UIControl& sender);
};
