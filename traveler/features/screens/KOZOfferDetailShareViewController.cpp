/*
 * Lays out an offer's card and six channel buttons in code, fills them from `offer` and starts the
 * channel the user taps. loadView creates the outlets and constraints; viewDidLoad checks for the
 * offer and then has setupSubviews dress them, so `offer` must be set before the view loads. A tap
 * leads through the button's tag to shareButtonAction, which builds the link and text, hands them
 * to a share item or the mail composer and posts one statistics event. The composers report back
 * to the two delegate methods at the end, which dismiss them.
 */
#include "traveler/features/screens/KOZOfferDetailShareViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/system/Device.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIVisualEffectView.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/ShareButtonTag.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UILabelExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/kit/CatchExceptionBridge.h"
#include "traveler/ui/kit/KOZShare.h"
#include "traveler/ui/kit/KOZToast.h"

#include <string>

namespace {

constexpr CGFloat kShareButtonSize = 70;
// Half of kShareButtonSize, which rounds the square button into a full circle; the two must change
// together.
constexpr CGFloat kShareButtonCornerRadius = 35;
// A channel's title stands inside its circle: at 13 points the longest,
// four Korean letters, leaves room on both sides where the circle is widest.
constexpr CGFloat kShareTitleSize = 13;
constexpr CGFloat kNavigationHeight = 44;
// The card's frame and the gap between the channels use the same margin as a literal 20 per side,
// so a new value has to be carried over to them.
constexpr CGFloat kSheetMargin = 20;
// Two rows of three channels, 16 points apart.
constexpr CGFloat kButtonsHeight = 2 * kShareButtonSize + 16;
constexpr double kNoOfferClosingDelay = 1.0;
// The platform's flexible width and flexible height.
constexpr UIViewAutoresizing kShareFlexibleSize = (1u << 1) | (1u << 4);

// The six channels in the order the sheet lays them out.
struct ShareChannelButton {
    // Decides the channel: shareButtonAction turns it into a ShareButtonTag case.
    int tag;
    const char* identifier;
    const char* title;
};
// Entry i dresses outlet i in loadView, so this order and the outlet list there must stay in step:
// index 3 joins tag 103, "share.email" and emailButton.
constexpr ShareChannelButton kShareChannelButtons[] = {
    {100, "share.kakao", "카카오톡"}, {101, "share.line", "라인"},     {102, "share.facebook", "페이스북"},
    {103, "share.email", "이메일"},   {104, "share.sms", "문자"},      {105, "share.url", "URL 복사"},
};

// Looks at the first photo alone: if that one is null or has no medium address the result is
// nullopt, even when a later photo has one.
std::optional<std::string> firstPhotoMedium(const KOZOfferProtocol& offer) {
    const auto photos = offer.photos();
    if (photos.empty() || !photos.front()) return std::nullopt;
    const auto urls = photos.front()->urls();
    return urls ? urls->medium() : std::nullopt;
}

// Each missing link in the chain, whether guide, picture or addresses, passes a null on to the
// next step and ends as nullopt.
std::optional<std::string> guideThumb(const KOZOfferProtocol& offer) {
    const auto guide = offer.guide();
    const auto picture = guide ? guide->profileImage() : nullptr;
    const auto urls = picture ? picture->urls() : nullptr;
    return urls ? urls->thumb() : std::nullopt;
}

// Has no handler, so tapping it just closes the alert. A new action is made for each alert.
std::shared_ptr<UIAlertAction> confirmAction() {
    return std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm), UIAlertActionStyle::cancel);
}

}  // namespace

void KOZOfferDetailShareViewController::loadView() {
    const CGFloat width = SCREEN_WIDTH();
    const CGFloat height = SCREEN_HEIGHT();
    // The root must be set before view() is read below: asking for the view while none is set
    // would start loading it again.
    setView(std::make_shared<UIView>(CGRect{0, 0, width, height}));
    auto root = view();
    root->setBackgroundColor(UIColor::clear());
    // The button handlers are owned by views that this controller owns, so they hold it weakly to
    // avoid a cycle.
    std::weak_ptr<KOZOfferDetailShareViewController> weak =
        std::static_pointer_cast<KOZOfferDetailShareViewController>(sharedController());

    // Added first, so the blur that setupSubviews puts into it lies behind the bar, the card and
    // the channels.
    backgroundView = std::make_shared<UIView>(CGRect{0, 0, width, height});
    root->addSubview(backgroundView);

    auto navigationView = std::make_shared<UIView>(CGRect{0, 20, width, kNavigationHeight});
    navigationView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(navigationView);
    // Placed whole: a finger reaches only what lies inside the area.
    auto top = navigationView->topAnchor().constraintEqualTo(root->topAnchor(), 20);
    NSLayoutConstraint::activate({top, navigationView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                  navigationView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                  navigationView->heightAnchor().constraintEqualToConstant(kNavigationHeight)});
    // Kept as a weak reference to the active constraint, so setupSubviews has to lock it before
    // moving the bar.
    navigationViewTopSpaceConstraint = top;

    // Ends 8 points short of the right edge: on a 375-point screen it spans 323 to 367.
    closeButton = std::make_shared<UIButton>(CGRect{width - 52, 0, 44, 44});
    closeButton->setAccessibilityIdentifier(closeButtonIdentifier);
    closeButton->setImage(UIImage::named("btn_close_white"), UIControlState::normal);
    closeButton->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->closeButtonAction();
        },
        UIControlEvents::touchUpInside);
    navigationView->addSubview(closeButton);

    auto card = std::make_shared<UIView>(CGRect{20, 96, width - 40, 300});
    card->setBackgroundColor(ColorName::white.color());
    root->addSubview(card);
    profileImageView = std::make_shared<UIImageView>(CGRect{16, 16, 32, 32});
    partnerNameLabel = std::make_shared<UILabel>(CGRect{56, 16, width - 112, 32});
    partnerNameLabel->setFont(ext::font::medium(14));
    partnerNameLabel->setTextColor(ColorName::gray800.color());
    offerTitleLabel = std::make_shared<UILabel>(CGRect{16, 56, width - 72, 44});
    offerTitleLabel->setNumberOfLines(2);
    // The empty string carries the font and colour; setupSubviews supplies the title's words later
    // through changeAttributedText.
    offerTitleLabel->setAttributedText(NSAttributedString(
        "", NSAttributes{{std::string(NSAttributedStringKey::font), ext::font::semiBold(16)},
                         {std::string(NSAttributedStringKey::foregroundColor), ColorName::gray800.color()}}));
    photoImageView = std::make_shared<UIImageView>(CGRect{0, 108, width - 40, 192});
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{profileImageView, partnerNameLabel, offerTitleLabel,
                                                                 photoImageView})
        card->addSubview(part);

    // 436 is the card's bottom, 96 + 300, plus the 40 points of the constraint below, so the
    // starting frame agrees with the layout.
    auto buttons = std::make_shared<UIView>(CGRect{kSheetMargin, 436, width - 2 * kSheetMargin, kButtonsHeight});
    buttons->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(buttons);
    betweenViewsSpaceConstraint = buttons->topAnchor().constraintEqualTo(card->bottomAnchor(), 40);
    NSLayoutConstraint::activate({betweenViewsSpaceConstraint,
                                  buttons->leadingAnchor().constraintEqualTo(root->leadingAnchor(), kSheetMargin),
                                  buttons->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -kSheetMargin),
                                  buttons->heightAnchor().constraintEqualToConstant(kButtonsHeight)});
    // Spreads three columns over the sheet's inner width. At 375 points the gap is (375 - 40 -
    // 210) / 2 = 62.5, so the columns start at 0, 132.5 and 265 and the last one ends at 335, the
    // width of the container.
    const CGFloat gap = (width - 40 - 3 * kShareButtonSize) / 2;
    // Pointers to the members, so the loop can store each new button in its outlet. Without that
    // store setupSubviews would find the outlet null and skip the button.
    std::vector<std::shared_ptr<UIButton>*> outlets{&kakaoButton, &lineButton,    &facebookButton,
                                                    &emailButton, &messageButton, &urlButton};
    for (std::size_t i = 0; i < outlets.size(); ++i) {
        const auto& channel = kShareChannelButtons[i];
        // The remainder picks the column and the quotient the row: i = 4, the text message, lands
        // in the middle of the second row, 86 points down.
        auto button = std::make_shared<UIButton>(CGRect{static_cast<CGFloat>(i % 3) * (kShareButtonSize + gap),
                                                        static_cast<CGFloat>(i / 3) * (kShareButtonSize + 16),
                                                        kShareButtonSize, kShareButtonSize});
        button->setTag(channel.tag);
        button->setAccessibilityIdentifier(channel.identifier);
        button->setTitle(std::string(channel.title), UIControlState::normal);
        button->setTitleColor(ColorName::white.color(), UIControlState::normal);
        button->titleLabel()->setFont(ext::font::medium(kShareTitleSize));
        button->addTarget(
            [weak](UIControl& control) {
                auto self = weak.lock();
                // The handler receives a plain UIControl; the cast gets back the button whose tag
                // names the channel.
                if (auto* tapped = dynamic_cast<UIButton*>(&control); self && tapped) self->shareButtonAction(*tapped);
            },
            UIControlEvents::touchUpInside);
        buttons->addSubview(button);
        *outlets[i] = button;
    }
}

void KOZOfferDetailShareViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // With no offer the outlets stay undressed: the toast explains, the closing is scheduled, and
    // neither setupSubviews nor the root's blur runs.
    if (!offer) {
        std::make_shared<KOZToast>(std::string(noOfferMessage))->show();
        // Held until it has run, so the sheet closes even if its presenter
        // lets go of it.
        auto self = std::static_pointer_cast<KOZOfferDetailShareViewController>(sharedController());
        DispatchQueue::main().asyncAfter(kNoOfferClosingDelay, [self] { self->back(); });
        return;
    }
    setupSubviews();
    auto root = view();
    // Follows the root's bounds through its resizing mask, unlike the blur in backgroundView,
    // which is made once at the screen's size.
    auto blur = std::make_shared<UIVisualEffectView>(UIBlurEffect(UIBlurEffect::Style::dark), root->bounds());
    blur->setAutoresizingMask(kShareFlexibleSize);
    root->addSubview(blur);
    // addSubview has just put the blur on top, where it would cover the card and the buttons.
    root->sendSubviewToBack(blur);
}

// Needs the outlets from loadView. It adds a blur and, on one model, shifts a constraint relative
// to its present value, so it is written to run once per loaded view.
void KOZOfferDetailShareViewController::setupSubviews() {
    auto blur = std::make_shared<UIVisualEffectView>(UIBlurEffect(UIBlurEffect::Style::dark),
                                                     CGRect{0, 0, SCREEN_WIDTH(), SCREEN_HEIGHT()});
    if (backgroundView) backgroundView->addSubview(blur);

    for (const auto& button : {kakaoButton, lineButton, facebookButton, emailButton, messageButton, urlButton}) {
        if (!button) continue;
        button->layer().cornerRadius = kShareButtonCornerRadius;
        // The radius alone shapes the layer's own background; clipping also keeps the button's
        // content inside the circle.
        button->layer().masksToBounds = true;
    }

    const auto& model = UIDevice::current().modelName();
    // A 320-point screen is a 3.5- or 4-inch phone's whatever model name the
    // device reports: the card and the two rows of channels fit its height
    // only without the spacing between them.
    if (model == "iPhone 4" || model == "iPhone 4S" || model == "iPhone 5" || model == "iPhone 5c" ||
        model == "iPhone 5s" || model == "iPhone SE" || deviceVersion() < 6) {
        // The channels then start at 396, right where the card ends, instead of 436.
        if (betweenViewsSpaceConstraint) betweenViewsSpaceConstraint->setConstant(0);
    } else if (model == "iPhone X") {
        // Moves the bar from 20 to 40 points, clear of the taller status bar area.
        if (auto top = navigationViewTopSpaceConstraint.lock()) top->setConstant(top->constant() + 20);
    }

    // viewDidLoad has already checked this, but the method is virtual and can be called on its
    // own; the styling above works without an offer, the rest does not.
    if (!offer) return;
    const auto& shared = *offer;
    (void)CatchExceptionBridge::catchException([&] {
        // Both loads share one block, so an exception from the first also skips the second. The
        // bridge's result is dropped: missing pictures are no reason to hold back the texts and
        // buttons below.
        if (profileImageView) ext::load(*profileImageView, guideThumb(shared));
        if (photoImageView) ext::load(*photoImageView, firstPhotoMedium(shared));
    });
    const auto guide = shared.guide();
    // An offer without a guide clears the label.
    if (partnerNameLabel) partnerNameLabel->setText(guide ? std::optional<std::string>(guide->name()) : std::nullopt);
    if (offerTitleLabel) ext::changeAttributedText(*offerTitleLabel, shared.title());
    // Asked of the device each time the sheet is set up; a disabled button sends no tap, so
    // shareButtonAction is not reached for a composer the device cannot open.
    if (emailButton) emailButton->setEnabled(MFMailComposeViewController::canSendMail());
    if (messageButton) messageButton->setEnabled(MFMessageComposeViewController::canSendText());
}

void KOZOfferDetailShareViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // Requested at every appearance, since the sheet's dark background needs light status bar
    // text.
    setStatusBarStyleLight();
}

void KOZOfferDetailShareViewController::closeButtonAction() { dismiss(true, [] {}); }

void KOZOfferDetailShareViewController::shareButtonAction(const UIButton& sender) {
    const auto tag = ShareButtonTag::fromRawValue(static_cast<int>(sender.tag()));
    // Leaves before the log line and the event, so a tap that shares nothing is not counted.
    if (!tag || !offer) return;
    KOZLog(std::to_string(tag->rawValue()));

    // Offer 42 gives the web domain followed by "/offers/42".
    const std::string link = WEB_DOMAIN_STRING() + "/offers/" + std::to_string(offer->ID());
    const auto& user = loginUser();
    // With a user the text has two lines, the recommendation and the link; signed out it is the
    // bare link. LINE, mail and text messages use it.
    const std::string text = user ? user->username() + "님이 추천하는 진짜 여행!\n" + link : link;
    auto self = std::static_pointer_cast<KOZOfferDetailShareViewController>(sharedController());

    ShareType provider = ShareType::url;
    switch (tag->caseValue()) {
    case ShareButtonTag::Case::kakao: {
        provider = ShareType::kakao;
        // KakaoTalk receives the link in a field of its own, so this text stops after the
        // recommendation. Signed out, the service's name takes the place of the user's.
        const std::string desc = user ? user->username() + "님이 추천하는 진짜 여행!\n"
                                      : std::string(Constants::StringValue::kozuna) + "이 추천하는 진짜 여행!\n";
        // Runs until KakaoTalk answers; both callbacks below have to stop it.
        startIndicator(0);
        std::weak_ptr<KOZOfferDetailShareViewController> weak = self;
        KOZShareKakao::Content content;
        content.title = offer->title();
        content.desc = desc;
        content.imageURL = firstPhotoMedium(*offer);
        content.link = link;
        // The first callback keeps the sheet alive for as long as the share item holds it. The
        // failure callback holds the sheet weakly, and its alert appears even if the sheet has
        // gone.
        KOZShareManager::item(std::make_shared<KOZShareKakao>(
                                  std::move(content), [self] { self->stopIndicator(); },
                                  [weak](const std::string& message) {
                                      if (auto sheet = weak.lock()) sheet->stopIndicator();
                                      showAlert(nullptr, std::nullopt,
                                                std::string(Constants::StringValue::shareKakaoFail) + "(" + message +
                                                    ")",
                                                UIAlertControllerStyle::alert, {confirmAction()});
                                  }))
            .share();
        break;
    }
    case ShareButtonTag::Case::line:
        provider = ShareType::line;
        KOZShareManager::item(std::make_shared<KOZShareLine>(text)).share();
        break;
    case ShareButtonTag::Case::facebook:
        provider = ShareType::facebook;
        // Facebook gets the link and a hashtag instead of the prepared text, and the sheet as the
        // controller to work from.
        KOZShareManager::item(std::make_shared<KOZShareFacebook>(
                                  link, "#" + std::string(Constants::StringValue::kozuna), self))
            .share();
        break;
    case ShareButtonTag::Case::eMail: {
        provider = ShareType::email;
        auto composer = std::make_shared<MFMailComposeViewController>();
        // The mail composer does not close itself; without this delegate mailComposeController
        // would not be called and the composer would stay open.
        composer->setMailComposeDelegate(std::static_pointer_cast<MFMailComposeViewControllerDelegate>(self));
        composer->setSubject(offer->title());
        // The false marks the body as plain text, so its line break is kept as it is.
        composer->setMessageBody(text, false);
        KOZPresenter::present(composer, self);
        break;
    }
    case ShareButtonTag::Case::message:
        provider = ShareType::sms;
        KOZShareManager::item(std::make_shared<KOZShareSMS>(text, self)).share();
        break;
    case ShareButtonTag::Case::urlCopy:
        provider = ShareType::url;
        // Copies the bare link, without the recommendation, so it can be pasted straight into an
        // address field.
        KOZShareManager::item(std::make_shared<KOZShareURLLink>(link)).share();
        std::make_shared<KOZToast>(std::string(copiedMessage))->show();
        break;
    }
    // Each case ends in a break and arrives here with its own provider, so one tap posts one
    // event: the mail button, for example, posts "email".
    KOZStatistics::event(KOZStatistics::event::share{offer, std::string(provider.rawValue())}).post();
}

void KOZOfferDetailShareViewController::mailComposeController(MFMailComposeViewController& controller,
                                                               MFMailComposeResult, const std::optional<std::string>&) {
    // Dismisses the composer through its own controller. The result is not looked at, so sent,
    // saved, cancelled and failed mails end alike.
    controller.dismiss(true);
}

void KOZOfferDetailShareViewController::messageComposeViewController(MFMessageComposeViewController& controller,
                                                                     MessageComposeResult) {
    // As with mail, closing is left to the delegate, and a cancelled message is treated like a
    // sent one.
    controller.dismiss(true);
}
