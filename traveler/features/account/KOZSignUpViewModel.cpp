/*
 * Builds the sign-up table row by row, gathers what is typed and ticked, and turns a tap on the
 * confirm row into a checked request to the account service. Entry rows write straight into string
 * members as text changes, while the terms row holds its own flags, which are copied over when it
 * reports a change. Confirming runs the check, then possibly the marketing prompt, then the
 * request, whose completion stops the indicator and calls a finish or cancel handler. The social
 * buttons take another path: they log in outside first, and the answer opens a separate sign-up
 * screen. Section raw values double as index path sections, so the sections must be added before
 * any row is appended or looked up.
 */
#include "traveler/features/account/KOZSignUpViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZSNSAuthorizeFacebook.h"
#include "traveler/auth/KOZSNSAuthorizeNaver.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/account/signup/KOZSignUpConfirmCell.h"
#include "traveler/features/account/signup/KOZSignUpInputCell.h"
#include "traveler/features/account/signup/KOZSignUpTermsCell.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/dialogs/KOZAlertViewController.h"
#include "traveler/ui/kit/KOZToast.h"

namespace {

using SignUpInputType = KOZSignUpInputModel::SignUpInputType;

// Strips spaces and line breaks at both ends only, so " Kim Lee \n" becomes "Kim Lee" with its
// inner space kept.
std::string trimmedSignUpText(const std::string& text) {
    return text::trimming(text, text::CharacterSet::whitespacesAndNewlines);
}

// A handler that reaches the view model only while it exists; the log line
// is written either way.
std::function<void()> signUpRowAction(const std::weak_ptr<KOZSignUpViewModel>& weak, const char* logLine,
                                      void (KOZSignUpViewModel::*action)()) {
    // Only the pointer to the log text is captured, so callers must pass text that outlives the
    // handler, as string literals do. Calling through the member pointer still reaches an override
    // of a virtual action, and the locked pointer keeps the view model alive until the action
    // returns.
    return [weak, logLine, action] {
        KOZLog(logLine);
        if (auto self = weak.lock()) ((*self).*action)();
    };
}

// Captures nothing but the term, so opening a terms page does not depend on the view model or its
// screen.
std::function<void()> presentTermsPage(TermType term) {
    return [term] { navigator().present(KOZWebLink(WebViewType::accessTerms{term})); };
}

}  // namespace

// A null table leaves any earlier data source as it was. Otherwise the sections go in by raw
// value, 0 to 3, which is what lets later code build an index path from a section's raw value.
// Rows come last, because they need the sections to exist.
void KOZSignUpViewModel::setupTableViewSection(const std::shared_ptr<UITableView>& tableView) {
    if (!tableView) return;
    tableViewDataSource = TableViewDataSource::make(tableView);
    tableViewDataSource->removeAllSections();
    for (auto section : Section::allCases) tableViewDataSource->addSection(Section(section).rawValue());
    tableView->reloadData();
    updateNewValue();
}

// Only appends and never clears, so a second call on the same data source would double the rows.
// Choose the channel and fill in the name and address beforehand: both the set of rows and their
// starting texts are read here once.
void KOZSignUpViewModel::updateNewValue() {
    const auto dataSource = tableViewDataSource;
    if (!dataSource) return;
    std::weak_ptr<KOZSignUpViewModel> weak = weak_from_this();
    const bool social = type != SignUpType::email;

    // An outside-account form leaves the header section empty rather than dropping it, so the
    // entries stay in section 1 and the terms in section 2 for every channel.
    if (!social) {
        auto header = dataSource->section(Section::header.rawValue());
        header->append(std::make_shared<KOZSignUpSNSCellModel>(
            SignUpType::facebook, UIEdgeInsets{24, 16, 0, 16},
            signUpRowAction(weak, "signUpByFacebookButtonAction", &KOZSignUpViewModel::signUpByFacebookButtonAction)));
        header->append(std::make_shared<KOZSignUpSNSCellModel>(
            SignUpType::naver, UIEdgeInsets{8, 16, 0, 16},
            signUpRowAction(weak, "signUpByNaverButtonAction", &KOZSignUpViewModel::signUpByNaverButtonAction)));
        header->append(std::make_shared<KOZSignUpORTableViewCellModel>());
    }

    // Each entry stores its text into one member of the view model.
    auto store = [weak](std::string KOZSignUpViewModel::*member) {
        // The text is kept exactly as typed; trimming waits until the request is sent.
        return [weak, member](const std::string& text) {
            if (auto self = weak.lock()) (*self).*member = text;
        };
    };
    std::weak_ptr<TableViewDataSource> weakSource = dataSource;
    auto focusRow = [weak](int row) {
        return [weak, row](SignUpInputType, UITextField&) {
            if (auto self = weak.lock()) self->moveFocus(row);
        };
    };
    auto endEditing = [](SignUpInputType, UITextField& field) { field.resignFirstResponder(); };

    auto input = dataSource->section(Section::input.rawValue());
    // The name is row 0, so its return key leads to row 1, the address. With no social buttons
    // above it, the outside-account form gives this row a top inset of 24 instead of 0.
    input->append(std::make_shared<KOZSignUpInputModel>(
        SignUpInputType::name, UIReturnKeyType::next, name, UIEdgeInsets{social ? 24.0 : 0.0, 0, 0, 0}, true,
        store(&KOZSignUpViewModel::name), nullptr, focusRow(1)));
    // An outside-account form ends at the address, so that entry carries the done key and closes
    // the keyboard. The flag after its insets is true only when the account supplied no address,
    // whereas the e-mail form passes true regardless.
    if (social) {
        input->append(std::make_shared<KOZSignUpInputModel>(SignUpInputType::email, UIReturnKeyType::done, email,
                                                            UIEdgeInsets{}, email.empty(),
                                                            store(&KOZSignUpViewModel::email), nullptr, endEditing));
    } else {
        // Each focus target is the row number of the next entry: address at row 1 leads to 2,
        // password at row 2 leads to 3, and the repeated password at row 3 ends editing. Adding or
        // reordering an entry means renumbering these.
        input->append(std::make_shared<KOZSignUpInputModel>(SignUpInputType::email, UIReturnKeyType::next, email,
                                                            UIEdgeInsets{}, true, store(&KOZSignUpViewModel::email),
                                                            nullptr, focusRow(2)));
        input->append(std::make_shared<KOZSignUpInputModel>(SignUpInputType::password, UIReturnKeyType::next, "",
                                                            UIEdgeInsets{}, true,
                                                            store(&KOZSignUpViewModel::password), nullptr,
                                                            focusRow(3)));
        input->append(std::make_shared<KOZSignUpInputModel>(SignUpInputType::rePassword, UIReturnKeyType::done, "",
                                                            UIEdgeInsets{}, true,
                                                            store(&KOZSignUpViewModel::rePassword), nullptr,
                                                            endEditing));
    }

    dataSource->section(Section::terms.rawValue())
        ->append(std::make_shared<KOZSignUpTermsModel>(
            [weak] {
                if (auto self = weak.lock()) self->updateTerms();
            },
            presentTermsPage(TermType::policy), presentTermsPage(TermType::privacy),
            presentTermsPage(TermType::locationPolicy)));
    dataSource->section(Section::confirm.rawValue())
        ->append(std::make_shared<KOZSignUpConfirmModel>(
            signUpRowAction(weak, "KOZSignUpConfirmModel", &KOZSignUpViewModel::signUp)));
    dataSource->reloadData();
}

// Expects a row of the input section. The scroll starts at once and the focus follows later, so
// the table has time to move before the keyboard goes to the new field.
void KOZSignUpViewModel::moveFocus(int row) {
    const auto dataSource = tableViewDataSource;
    if (!dataSource) return;
    const IndexPath indexPath(row, Section::input.rawValue());
    std::weak_ptr<KOZSignUpInputCell> target;
    if (auto model = std::dynamic_pointer_cast<KOZSignUpInputModel>(dataSource->item(indexPath))) target = model->cell;
    if (auto table = dataSource->tableView()) {
        CGRect rect = table->rectForRow(indexPath);
        // Shifting the rectangle down makes the table scroll past the entry itself: a row at y 200
        // asks for 300 to be visible, leaving room beneath it.
        rect.origin.y += 100;
        table->scrollRectToVisible(rect, true);
    }
    // The cell is held weakly across the delay, so one that has gone by then is skipped and focus
    // stays where it is.
    DispatchQueue::main().asyncAfter(0.2, [target] {
        auto cell = target.lock();
        if (!cell) return;
        if (auto field = cell->inputTextField.lock()) field->becomeFirstResponder();
    });
}

// Relies on the terms section having its row at index 0. Gives null before the data source exists
// or when that item is of another type, so callers test the result.
std::shared_ptr<KOZSignUpTermsModel> KOZSignUpViewModel::termsModel() const {
    if (!tableViewDataSource) return nullptr;
    return std::dynamic_pointer_cast<KOZSignUpTermsModel>(
        tableViewDataSource->item(IndexPath(0, Section::terms.rawValue())));
}

// The request sends these copies, while the form check reads the row itself, so every change to
// the row's flags has to pass through here to be sent. Without a terms row the earlier copies
// stay.
void KOZSignUpViewModel::updateTerms() {
    const auto terms = termsModel();
    if (!terms) return;
    signUpAgree = terms->signUpAgree;
    privateInfoAgree = terms->privateInfoAgree;
    locationInfoAgree = terms->locationInfoAgree;
    marketingEmailAgree = terms->marketingEmailAgree;
    marketingSmsAgree = terms->marketingSmsAgree;
    marketingNotificationAgree = terms->marketingNotificationAgree;
}

KOZSignUpValidity KOZSignUpViewModel::isValid() {
    // Before the table is set up the form counts as invalid, but with no message and no element,
    // so a confirm then ends without a toast or highlight.
    if (!tableViewDataSource) return {false, "", ComponentType::none};
    std::string message;
    ComponentType component = ComponentType::none;
    auto take = [&](const std::optional<std::string>& failure, ComponentType failed) {
        // The first failure wins: with a bad name and unticked terms, the name's message and
        // element are kept and the later calls change nothing. The order of the calls below is
        // therefore the order in which problems are reported.
        if (!failure || !message.empty()) return;
        message = *failure;
        component = failed;
    };
    take(KOZWishManager::userName(name), ComponentType::name);
    take(KOZWishManager::email(email), ComponentType::email);
    if (type == SignUpType::facebook && token.empty()) message = "페이스북 토큰이 없습니다.";
    // Only the e-mail form has password rows; checking them for an outside account would refuse a
    // form that offers no way to type one.
    if (type == SignUpType::email) {
        take(KOZWishManager::password(password), ComponentType::password);
        take(KOZWishManager::passwordCheck(password, rePassword), ComponentType::rePassword);
    }
    if (const auto terms = termsModel()) {
        if (!terms->signUpAgree) take(std::string("회원가입 및 운영약관에 동의해 주세요."), ComponentType::signUpAgree);
        if (!terms->privateInfoAgree) {
            take(std::string("개인정보 수집 및 이용에 동의해 주세요."), ComponentType::privateInfoAgree);
        }
    }
    if (!message.empty()) return {false, message, component};
    return {true, "", ComponentType::none};
}

void KOZSignUpViewModel::signUp() {
    const auto validity = isValid();
    if (!validity.valid) {
        if (!validity.message.empty()) std::make_shared<KOZToast>(validity.message)->show();
        // An element of none gives the screen nothing to highlight, so it is not called.
        if (validity.component != ComponentType::none) {
            if (auto screen = delegate.lock()) screen->updateInvalidComponent(validity.component, validity.message);
        }
        return;
    }
    const auto terms = termsModel();
    // The check passes over the consents when there is no terms row, so this stop keeps a request
    // from going out without them.
    if (!terms) return;
    // One ticked channel is enough to skip the prompt: with SMS alone ticked the request goes out
    // directly, with e-mail and notification sent as refused.
    if (!terms->marketingEmailAgree && !terms->marketingSmsAgree && !terms->marketingNotificationAgree) {
        showMarketingPrompt(terms);
    } else {
        requestSignUp();
    }
}

void KOZSignUpViewModel::showMarketingPrompt(const std::shared_ptr<KOZSignUpTermsModel>& terms) {
    auto screen = delegate.lock();
    if (!screen) return;
    auto prompt = std::make_shared<KOZAlertViewController>(std::string(KOZAlertViewController::nibNameDefault));
    // The view has to be loaded before its alpha can be set. It is presented unanimated and fully
    // transparent, then faded in over 0.3 s once presentation completes.
    prompt->loadViewIfNeeded();
    prompt->view()->setAlpha(0);
    prompt->modalPresentationStyle = UIModalPresentationStyle::overCurrentContext;

    std::weak_ptr<KOZSignUpViewModel> weak = weak_from_this();
    // Sends whatever consents the view model holds at that moment, without looking at the answer
    // given. If the view model has gone, nothing is dismissed or sent.
    prompt->closeHandler = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto owner = self->delegate.lock()) owner->dismiss(true);
        self->requestSignUp();
    };
    // The prompt owns the handler below, so a strong capture of the prompt there would form a
    // cycle and keep it alive.
    std::weak_ptr<KOZAlertViewController> weakPrompt = prompt;
    std::weak_ptr<KOZSignUpTermsModel> weakTerms = terms;
    // One answer only: a second tap during the fade would send a second request.
    auto answered = std::make_shared<bool>(false);
    // The flag is shared because the handler may be copied, and each copy must see the same
    // answer.
    prompt->buttonActionHandler = [weak, weakPrompt, weakTerms, answered](bool agreed) {
        if (*answered) return;
        *answered = true;
        if (auto shown = weakPrompt.lock()) shown->close();
        if (!agreed) return;
        auto row = weakTerms.lock();
        if (!row) return;
        // One yes covers all three channels. The row is changed first, then copied to the view
        // model, and the reload lets the table show the new ticks.
        row->marketingAllAgree = true;
        row->marketingEmailAgree = true;
        row->marketingSmsAgree = true;
        row->marketingNotificationAgree = true;
        if (auto self = weak.lock()) {
            self->updateTerms();
            if (self->tableViewDataSource) self->tableViewDataSource->reloadData();
        }
    };
    KOZPresenter::present(prompt, screen, false, [weakPrompt] {
        auto shown = weakPrompt.lock();
        if (!shown) return;
        auto view = shown->view();
        UIView::animate(0.3, [view] { view->setAlpha(1); });
    });
}

void KOZSignUpViewModel::startIndicator() {
    if (auto screen = delegate.lock()) screen->startIndicator();
}

void KOZSignUpViewModel::stopIndicator() {
    if (auto screen = delegate.lock()) screen->stopIndicator();
}

// Does no checking of its own, so callers go through the form check first. The indicator started
// here is stopped in the completion, for success and failure alike.
void KOZSignUpViewModel::requestSignUp() {
    startIndicator();
    std::weak_ptr<KOZSignUpViewModel> weak = weak_from_this();
    auto completion = [weak](bool success, const std::optional<KOZErrorData>& error) {
        auto self = weak.lock();
        if (!self) return;
        self->stopIndicator();
        if (success) {
            // The handler is copied before the call, so it stays valid even if it replaces or
            // clears the member while running.
            if (auto finish = self->didFinishSignUpHandler) finish();
            return;
        }
        // Only status 401 together with code 0 counts as a cancelled authorisation. Any other
        // failure, or one without error data, just stops the indicator and leaves the form as
        // filled in.
        if (error && error->statusCode == 401 && error->code == 0) {
            if (auto cancel = self->didCancelAuthSignUpHandler) cancel();
        }
    };
    // The checks ran on the trimmed name and address, so those are sent.
    const std::string sentName = trimmedSignUpText(name);
    const std::string sentEmail = trimmedSignUpText(email);
    if (type == SignUpType::email) {
        KOZAuthManager::signUpByEmail(sentEmail, sentName, password, marketingSmsAgree, marketingEmailAgree,
                                      marketingNotificationAgree, locationInfoAgree, completion);
    } else {
        // Anything that is not e-mail or Facebook is sent as Naver, so a new channel would need
        // its own case here. The outside token takes the place of the password.
        KOZAuthManager::signUpBySNS(token, type == SignUpType::facebook ? SNSProvider::facebook : SNSProvider::naver,
                                    sentEmail, sentName, marketingSmsAgree, marketingEmailAgree,
                                    marketingNotificationAgree, locationInfoAgree, completion);
    }
}

namespace {

// What both social buttons do with the outside login's answer: the new
// sign-up screen opens even when this form is gone.
void finishSignUpSocialLogin(const std::weak_ptr<KOZSignUpViewModel>& weak, SignUpType channel,
                             const KOZSNSLoginResult& result) {
    auto self = weak.lock();
    if (self) {
        if (auto screen = self->delegate.lock()) screen->stopIndicator();
    }
    // A successful login creates no account yet: its name, address and token are handed to a new
    // sign-up screen. If no opener is set, nothing opens.
    if (const auto* success = std::get_if<KOZSNSLoginSuccess>(&result)) {
        if (const auto& present = KOZProfileScreens::shared().presentSignupSNS) {
            present(channel, success->name, success->email, success->accessToken);
        }
        return;
    }
    // A failed login is only logged; the form stays open with its entries, and the button can be
    // tapped again.
    KOZLog("signUp social login failed:", std::string(channel.rawValue()));
}

}  // namespace

// The indicator runs until the login answers, and the shared completion stops it on either
// outcome. The weak capture means a pending login does not keep this form alive.
void KOZSignUpViewModel::signUpByFacebookButtonAction() {
    KOZLog("signUpByFacebookButtonAction");
    startIndicator();
    std::weak_ptr<KOZSignUpViewModel> weak = weak_from_this();
    KOZSNSAuthorizeFacebook::sharedInstance()->login(true, [weak](const KOZSNSLoginResult& result) {
        finishSignUpSocialLogin(weak, SignUpType::facebook, result);
    });
}

void KOZSignUpViewModel::signUpByNaverButtonAction() {
    startIndicator();
    std::weak_ptr<KOZSignUpViewModel> weak = weak_from_this();
    KOZSNSAuthorizeNaver::sharedInstance()->login([weak](const KOZSNSLoginResult& result) {
        finishSignUpSocialLogin(weak, SignUpType::naver, result);
    });
}
