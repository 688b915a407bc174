#pragma once

#include "platform/ui/controllers/MFMailComposeViewController.h"
#include "platform/ui/controllers/MFMessageComposeViewController.h"
#include "traveler/extensions/foundation/RawValueEnum.h"
#include "traveler/ui/base/KOZViewController.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <utility>

class KOZOfferProtocol;
class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;

struct KOZOfferShareTypeCases {
    enum class Case : std::uint8_t { url, kakao, line, facebook, email, sms };
    static constexpr std::array<std::pair<Case, std::string_view>, 6> rawValues{{
        {Case::url, "url"},
        {Case::kakao, "kakao"},
        {Case::line, "line"},
        {Case::facebook, "facebook"},
        {Case::email, "email"},
        {Case::sms, "sms"},
    }};
};

// The share sheet of an offer: a card of the offer (the partner's picture
// and name, the title, the first photo) over a dark blur, and six round
// channel buttons: KakaoTalk, LINE, Facebook, e-mail, text message and copy
// link ("share.kakao", "share.line", "share.facebook", "share.email",
// "share.sms", "share.url"), tagged 100 to 105.
//
// Every channel shares the offer's web page (WEB_DOMAIN_STRING + "/offers/"
// + id, no query); the text channels put "<user>님이 추천하는 진짜 여행!\n"
// before it while a user is logged in. Each tap posts the share event with
// the channel's provider (ShareType), after the channel has been started —
// for KakaoTalk before it answers, for LINE also when LINE is missing. The
// mail and message buttons are disabled on a device that cannot send.
// The sheet stays after a share; its close button ("offerShare.close") or a
// drag closes it. Without an offer it shows "오류가 발생하여 공유할 수가
// 없습니다." and closes itself a second later.
//
// The offer detail screen presents it from the bottom with its own
// transition and sets `offer` first. Main thread only.
class KOZOfferDetailShareViewController : public KOZViewController,
                                          public MFMailComposeViewControllerDelegate,
                                          public MFMessageComposeViewControllerDelegate {
public:
    class ShareType : public RawValueEnum<ShareType, KOZOfferShareTypeCases> {
    public:
        using RawValueEnum::RawValueEnum;
        static const ShareType url, kakao, line, facebook, email, sms;
    };

    static constexpr const char* identifier = "KOZOfferDetailShareViewController";
    // The console taps the close button by this name.
    static constexpr const char* closeButtonIdentifier = "offerShare.close";
    static constexpr const char* noOfferMessage = "오류가 발생하여 공유할 수가 없습니다.";
    static constexpr const char* copiedMessage = "URL이 클립보드에 복사되었습니다.";

    KOZOfferDetailShareViewController() = default;

    std::shared_ptr<UIView> backgroundView;
    std::shared_ptr<UIImageView> profileImageView;
    std::shared_ptr<UILabel> partnerNameLabel;
    std::shared_ptr<UILabel> offerTitleLabel;
    std::shared_ptr<UIImageView> photoImageView;
    std::shared_ptr<UIButton> kakaoButton;
    std::shared_ptr<UIButton> lineButton;
    std::shared_ptr<UIButton> facebookButton;
    std::shared_ptr<UIButton> emailButton;
    std::shared_ptr<UIButton> messageButton;
    std::shared_ptr<UIButton> urlButton;
    std::shared_ptr<UIButton> closeButton;
    // Space between the card and the buttons; none on 3.5- and 4-inch phones.
    std::shared_ptr<NSLayoutConstraint> betweenViewsSpaceConstraint;
    // The top bar's distance from the top; 20 more on the iPhone X.
    std::weak_ptr<NSLayoutConstraint> navigationViewTopSpaceConstraint;

    std::shared_ptr<KOZOfferProtocol> offer;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Dresses the outlets from `offer`.
    virtual void setupSubviews();

    // Dismisses the sheet, animated.
    void closeButtonAction();
    // Shares through the channel of the button's tag; another tag does nothing.
    void shareButtonAction(const UIButton& sender);

    // The composers close whatever the user did; the sheet stays.
    void mailComposeController(MFMailComposeViewController& controller, MFMailComposeResult result,
                               const std::optional<std::string>& error) override;
    void messageComposeViewController(MFMessageComposeViewController& controller,
                                      MessageComposeResult result) override;
};

inline constexpr KOZOfferDetailShareViewController::ShareType KOZOfferDetailShareViewController::ShareType::url{
    KOZOfferShareTypeCases::Case::url};
inline constexpr KOZOfferDetailShareViewController::ShareType KOZOfferDetailShareViewController::ShareType::kakao{
    KOZOfferShareTypeCases::Case::kakao};
inline constexpr KOZOfferDetailShareViewController::ShareType KOZOfferDetailShareViewController::ShareType::line{
    KOZOfferShareTypeCases::Case::line};
inline constexpr KOZOfferDetailShareViewController::ShareType KOZOfferDetailShareViewController::ShareType::facebook{
    KOZOfferShareTypeCases::Case::facebook};
inline constexpr KOZOfferDetailShareViewController::ShareType KOZOfferDetailShareViewController::ShareType::email{
    KOZOfferShareTypeCases::Case::email};
inline constexpr KOZOfferDetailShareViewController::ShareType KOZOfferDetailShareViewController::ShareType::sms{
    KOZOfferShareTypeCases::Case::sms};
