#pragma once

#include "traveler/config/vocabulary/SignUpType.h"
#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

class KOZSignUpTermsModel;
class KOZSignUpViewController;
class TableViewDataSource;
class UITableView;

struct KOZSignUpSectionCases {
    enum class Case : int { header, input, terms, confirm };
    static constexpr std::array<std::pair<Case, int>, 4> rawValues{{
        {Case::header, 0},
        {Case::input, 1},
        {Case::terms, 2},
        {Case::confirm, 3},
    }};
};

// A section of the sign-up form; its raw value is both its sort order and
// its position in the data source.
class KOZSignUpSection : public RawValueEnum<KOZSignUpSection, KOZSignUpSectionCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const KOZSignUpSection header;
    static const KOZSignUpSection input;
    static const KOZSignUpSection terms;
    static const KOZSignUpSection confirm;
    static constexpr std::array<Case, 4> allCases{Case::header, Case::input, Case::terms, Case::confirm};
};

inline constexpr KOZSignUpSection KOZSignUpSection::header{KOZSignUpSection::Case::header};
inline constexpr KOZSignUpSection KOZSignUpSection::input{KOZSignUpSection::Case::input};
inline constexpr KOZSignUpSection KOZSignUpSection::terms{KOZSignUpSection::Case::terms};
inline constexpr KOZSignUpSection KOZSignUpSection::confirm{KOZSignUpSection::Case::confirm};

struct KOZSignUpComponentTypeCases {
    enum class Case : int { none = -1, name, email, password, rePassword, signUpAgree, privateInfoAgree };
    static constexpr std::array<std::pair<Case, int>, 7> rawValues{{
        {Case::none, -1},
        {Case::name, 0},
        {Case::email, 1},
        {Case::password, 2},
        {Case::rePassword, 3},
        {Case::signUpAgree, 4},
        {Case::privateInfoAgree, 5},
    }};
};

// The form element a failed check points at, for the screen to highlight.
class KOZSignUpComponentType : public RawValueEnum<KOZSignUpComponentType, KOZSignUpComponentTypeCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const KOZSignUpComponentType none;
    static const KOZSignUpComponentType name;
    static const KOZSignUpComponentType email;
    static const KOZSignUpComponentType password;
    static const KOZSignUpComponentType rePassword;
    static const KOZSignUpComponentType signUpAgree;
    static const KOZSignUpComponentType privateInfoAgree;
};

inline constexpr KOZSignUpComponentType KOZSignUpComponentType::none{KOZSignUpComponentType::Case::none};
inline constexpr KOZSignUpComponentType KOZSignUpComponentType::name{KOZSignUpComponentType::Case::name};
inline constexpr KOZSignUpComponentType KOZSignUpComponentType::email{KOZSignUpComponentType::Case::email};
inline constexpr KOZSignUpComponentType KOZSignUpComponentType::password{KOZSignUpComponentType::Case::password};
inline constexpr KOZSignUpComponentType KOZSignUpComponentType::rePassword{KOZSignUpComponentType::Case::rePassword};
inline constexpr KOZSignUpComponentType KOZSignUpComponentType::signUpAgree{KOZSignUpComponentType::Case::signUpAgree};
inline constexpr KOZSignUpComponentType KOZSignUpComponentType::privateInfoAgree{
    KOZSignUpComponentType::Case::privateInfoAgree};

// What the form check answers: whether the form may be sent, the first
// failure's message ("" when valid) and the element to highlight.
struct KOZSignUpValidity {
    bool valid = false;
    std::string message;
    KOZSignUpComponentType component = KOZSignUpComponentType::none;
};

// The logic behind the sign-up screen, for one sign-up through one channel:
// e-mail (the traveller types everything) or Facebook / Naver (the outside
// account is authorised already; its token, name and address arrive with
// the screen).
//
// It builds the form's four sections and their rows, keeps what was typed
// and ticked, checks the form when the confirm row is tapped (first failure
// as a toast and to the screen), asks for marketing consent when none was
// ticked, and sends the sign-up to the account service. The service reports
// request failures itself; this reports only how the request ended.
//
// Owned by the screen, which it holds weakly as `delegate`; it owns the data
// source, which owns the row models. Every handler it puts into a row holds
// it weakly and does nothing (beyond its log line) once it is gone. Names
// and addresses go out trimmed, as they were checked. Main thread only; the
// focus move after a return key waits 0.2 s on the main queue.
class KOZSignUpViewModel : public std::enable_shared_from_this<KOZSignUpViewModel> {
public:
    using Section = KOZSignUpSection;
    using ComponentType = KOZSignUpComponentType;

    KOZSignUpViewModel() = default;
    explicit KOZSignUpViewModel(const std::shared_ptr<KOZSignUpViewController>& delegate) : delegate(delegate) {}
    virtual ~KOZSignUpViewModel() = default;

    SignUpType type = SignUpType::email;
    std::weak_ptr<KOZSignUpViewController> delegate;
    std::shared_ptr<TableViewDataSource> tableViewDataSource;
    std::function<void()> didFinishSignUpHandler;
    std::function<void()> didCancelAuthSignUpHandler;
    std::string name;
    std::string email;
    std::string password;
    std::string rePassword;
    bool signUpAgree = false;
    bool privateInfoAgree = false;
    bool locationInfoAgree = false;
    bool marketingEmailAgree = false;
    bool marketingSmsAgree = false;
    bool marketingNotificationAgree = false;
    std::string token;

    // Makes the data source for the table, its four empty sections, reloads
    // the table and fills the rows for `type`. Called once by the screen.
    virtual void setupTableViewSection(const std::shared_ptr<UITableView>& tableView);
    // Appends the rows of `type` to the sections; nothing without a data source.
    virtual void updateNewValue();
    // Copies the terms row's six agreement flags into the view model.
    virtual void updateTerms();
    virtual void signUpByFacebookButtonAction();
    virtual void signUpByNaverButtonAction();
    // Checks the form, then shows the failure, asks for marketing consent or
    // sends the request.
    virtual void signUp();
    virtual void requestSignUp();
    virtual KOZSignUpValidity isValid();

    // A social sign-up opens its own sign-up screen through
    // KOZProfileScreens::presentSignupSNS.

private:
    std::shared_ptr<KOZSignUpTermsModel> termsModel() const;
    void moveFocus(int row);
    void showMarketingPrompt(const std::shared_ptr<KOZSignUpTermsModel>& terms);
    void startIndicator();
    void stopIndicator();
};
