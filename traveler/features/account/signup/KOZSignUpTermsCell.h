#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/features/account/signup/KOZSignUpRowModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class KOZSignUpTermsCell;
class UIButton;

inline constexpr const char* kKOZSignUpTermsCell = "KOZSignUpTermsCell";

// The agreements of the sign-up form: eight flags the terms row mirrors
// after every tap, and the handlers through which it reports a change and
// asks for one of the three terms documents. The view model reads the flags;
// the row decides nothing about validity. Main thread only.
class KOZSignUpTermsModel : public KOZSignUpRowModel<KOZSignUpTermsModel, KOZSignUpTermsCell> {
public:
    using Handler = std::function<void()>;

    KOZSignUpTermsModel(Handler updateAgreeDataHandler, Handler signUpAgreeTermsHandler,
                        Handler privateInfoAgreeTermsHandler, Handler locationInfoAgreeTermsHandler);

    int index = 0;
    bool allAgree = false;
    bool signUpAgree = false;
    bool privateInfoAgree = false;
    bool locationInfoAgree = false;
    bool marketingAllAgree = false;
    bool marketingEmailAgree = false;
    bool marketingSmsAgree = false;
    bool marketingNotificationAgree = false;
    Handler updateAgreeDataHandler;
    Handler signUpAgreeTermsHandler;
    Handler privateInfoAgreeTermsHandler;
    Handler locationInfoAgreeTermsHandler;
};

// The terms row: eight check boxes (a box's selected state is its ticked
// state) and three document buttons. Two group rules keep the boxes
// consistent: all agree sets or clears every other box, marketing all the
// three marketing boxes, and clearing a member clears its group box; no rule
// ever ticks a group box. After every box tap the boxes are copied into the
// model, then the model's change handler runs once. A configure shows the
// model's flags exactly. Boxes answer to "signUp.terms.<flag>" (allAgree,
// signUpAgree, ...), the documents to "signUp.terms.<flag>Terms". Main
// thread only.
class KOZSignUpTermsCell : public KOZSeparatorTableViewCell {
public:
    KOZSignUpTermsCell();

    std::shared_ptr<KOZSignUpTermsModel> model;
    std::weak_ptr<UIButton> allAgreeButton;
    std::weak_ptr<UIButton> signUpAgreeButton;
    std::weak_ptr<UIButton> privateInfoAgreeButton;
    std::weak_ptr<UIButton> locationInfoAgreeButton;
    std::weak_ptr<UIButton> marketingAllAgreeButton;
    std::weak_ptr<UIButton> marketingEmailAgreeButton;
    std::weak_ptr<UIButton> marketingSmsAgreeButton;
    std::weak_ptr<UIButton> marketingNotificationAgreeButton;
    std::weak_ptr<UIButton> signUpAgreeTermsButton;
    std::weak_ptr<UIButton> privateInfoAgreeTermsButton;
    std::weak_ptr<UIButton> locationInfoAgreeTermsButton;
    std::weak_ptr<UIButton> marketingAllAgreeTermsButton;
    // The seven member boxes of all agree, filled on awake.
    std::vector<std::shared_ptr<UIButton>> buttons;

    virtual void signUpAgreeTermsAction(const AnyObject& sender);
    virtual void privateInfoAgreeTermsAction(const AnyObject& sender);
    virtual void locationInfoAgreeTermsAction(const AnyObject& sender);
    virtual void allAgreeAction(const AnyObject& sender);
    virtual void signUpAgreeAction(const AnyObject& sender);
    virtual void privateInfoAgreeAction(const AnyObject& sender);
    virtual void locationInfoAgreeAction(const AnyObject& sender);
    virtual void marketingAllAgreeAction(const AnyObject& sender);
    virtual void marketingEmailAgreeAction(const AnyObject& sender);
    virtual void marketingSmsAgreeAction(const AnyObject& sender);
    virtual void marketingNotificationAgreeAction(const AnyObject& sender);
    virtual void updateAgreeData();
    virtual void configureWithModel(const std::shared_ptr<KOZSignUpTermsModel>& model);

    void buildInterface();
    void awakeFromNib() override;

    static constexpr CGFloat layoutHeight = 300;

private:
    void toggle(const std::weak_ptr<UIButton>& box);
};
