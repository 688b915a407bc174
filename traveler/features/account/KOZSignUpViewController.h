#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/account/KOZSignUpViewModel.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class NSLayoutConstraint;
class UITableView;

// Where the sign-up screen is in loading, as a screen state; the sign-up flow
// itself drives the indicator through the view model.
enum class KOZSignUpRequestState { notLoaded, isLoading, loaded };

// The screen on which a traveller signs up by e-mail, Facebook or Naver: the
// form its view model builds as a table (social buttons and separator on an
// e-mail sign-up only, the entries, the terms row, the confirm row).
//
// Openers take it from the "Profile" storyboard (or make it), set
// `viewModel->type` and, for an outside account, its name, address and
// token before the view loads; left alone it is an e-mail sign-up. The
// screen titles itself for the channel, posts its screen view on each
// appearance, keeps the table above the keyboard, highlights and focuses the
// entry the check found wrong, and leaves when the sign-up finishes or a
// login succeeds anywhere ("SuccessLogin").
//
// Owns its view model, which holds it weakly; every closure it hands out
// holds it weakly; its observations end with it. Main thread only.
class KOZSignUpViewController : public KOZViewController, public UITableViewDelegate {
public:
    KOZSignUpViewController() = default;
    ~KOZSignUpViewController() override;

    std::weak_ptr<UITableView> tableView;
    const std::shared_ptr<KOZSignUpViewModel> viewModel = std::make_shared<KOZSignUpViewModel>();
    KOZSignUpRequestState state() const { return state_; }
    // isLoading shows the indicator, loaded hides it, notLoaded does nothing.
    void setState(KOZSignUpRequestState state);
    std::weak_ptr<NSLayoutConstraint> tableViewBottomSpaceConstraint;

    virtual void didSuccessLogin();
    virtual void setup(const std::shared_ptr<UITableView>& tableView);
    virtual void tapped();
    virtual void setupViewModel();
    // A follow-up sign-up for an outside account, pushed on this screen's
    // stack; finishing it finishes this screen too.
    virtual void startFacebookSignup(std::optional<std::string> name, std::optional<std::string> email,
                                     std::string facebookToken);
    virtual void startNaverSignup(std::optional<std::string> name, std::optional<std::string> email,
                                  std::string token);
    // Red border, message, focus and scroll for an input; only closes the
    // keyboard for anything else.
    virtual void updateInvalidComponent(KOZSignUpComponentType componentType, const std::string& errorString);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> estimatedHeightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    // The scene under its class name in the "Profile" storyboard, and the
    // nibs of the rows the screen registers by nib. The application calls it
    // once at start.
    static void registerStoryboard();

private:
    void startSignup(SignUpType type, std::optional<std::string> name, std::optional<std::string> email,
                     std::string token);

    KOZSignUpRequestState state_ = KOZSignUpRequestState::notLoaded;
    std::vector<NotificationToken> observers_;
    std::unique_ptr<KOZKeyboardFollower> keyboardFollower_;
};
