#pragma once

#include "platform/foundation/values/Object.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <string>

class UITextField;

// Sends the account's new name ("username", as typed: spaces kept) through
// the account service. A name blank after trimming is refused with the alert
// "이름을 입력해주세요."; a confirm while a request awaits its answer sends
// nothing. Every answer ends the loading state; a failure goes to the
// request layer's error alert, a success to `successHandler`. A change whose
// answers were lost on every try is the outbox's to settle, and pending
// until then (a confirm says "요청 결과를 확인하고 있습니다." and sends
// nothing); the account is read back (GET /auth), loading until then: the
// name sent read back closes the screen as an answer would, any other says
// "요청 결과를 확인하고 있습니다." once. Once the outbox settles it,
// the outcome is told once, by `screen` while it is shown (KOZWriteTeller:
// the alert still up is closed, done closes the screen, a refusal is said
// with the server's words, not done as "서버요청에 실패하였습니다."), else by
// the application; done, the account is read again unless the stored one
// holds the name already.
// Main thread only.
class KOZProfileSettingNameViewModel : public Object {
public:
    std::string name;
    RequestState state = RequestState::notLoaded;
    std::function<void(RequestState)> updateStateHandlerBlock;
    std::function<void()> successHandler;
    // The screen that tells a settled change while it is shown.
    std::weak_ptr<UIViewController> screen;
    // A change whose answers were lost is the outbox's until it settles.
    bool pendingWrite = false;
    // The outcome of the change not known yet was told (a read-back showed
    // it done, or its settling was said): nothing more is said of it.
    bool outcomeTold = false;

    void requestChangeName();

private:
    void setState(RequestState newState);
};

// "이름 변경하기": one field ("settings.name.field") holding the signed-in
// user's name, and "확인" in the bar, which posts the confirm click and asks
// the view model to send. The name starts as the pre-filled one, so a
// confirm without an edit sends it unchanged; only this screen's own field
// changes it. Presented as the root of its own navigation controller by the
// account settings; a sent name closes it. Main thread only.
class KOZProfileSettingNameViewController : public KOZViewController {
public:
    static constexpr std::string_view nameFieldIdentifier = "settings.name.field";

    KOZProfileSettingNameViewController();

    std::shared_ptr<UITextField> nameTextField;
    std::shared_ptr<KOZProfileSettingNameViewModel> viewModel;
    RequestState state() const { return state_; }
    void setState(RequestState state);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void rightButtonAction() override;

    virtual void initViewModel();
    virtual void textDidChange(UITextField& field);

private:
    RequestState state_ = RequestState::notLoaded;
};
