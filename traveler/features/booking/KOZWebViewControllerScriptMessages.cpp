#include "traveler/features/booking/KOZWebViewController.h"

#include "platform/foundation/url/URLComponents.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FBSDKAppEvents.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/web/WKUserContentController.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/KOZStatisticsData.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/ui/kit/KOZShare.h"
#include "traveler/ui/kit/KOZToast.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// A page's message body read as a JSON object: only a text holding one
// counts; anything else carries no keys.
std::optional<JSON> scriptMessageObject(const Variant& body) {
    const auto* text = body.text();
    if (!text) return std::nullopt;
    auto json = JSON::parse(*text);
    if (!json || !json->isObject()) return std::nullopt;
    return json;
}

// Numbers are JSON numbers only: a page that sends "12000" as text has sent
// no amount.
std::optional<double> scriptMessageNumber(const JSON& object, std::string_view key) {
    return object[key].optDouble();
}

// A whole number is a JSON number without a fraction; 2.5 travellers or a
// reservation numbered 7.3 is no value at all, not a rounded one.
std::optional<std::int64_t> scriptMessageWholeNumber(const JSON& object, std::string_view key) {
    const JSON value = object[key];
    const auto whole = value.optInt();
    const auto real = value.optDouble();
    if (!whole || !real || *real != static_cast<double>(*whole)) return std::nullopt;
    return whole;
}

std::optional<std::string> scriptMessageText(const JSON& object, std::string_view key) {
    return object[key].optString();
}

// The body as the log may show it: outside data, so only through the
// redaction (a text that is no JSON shows its length).
std::string scriptMessageLogForm(const Variant& body) {
    if (const auto* text = body.text()) {
        if (auto json = JSON::parse(*text)) return koz_log::redactedValue(json->toVariant()).describe();
        return koz_log::masked(*text);
    }
    return koz_log::redactedValue(body).describe();
}

// Messages are trusted only from the web host's own pages: the main frame,
// over https, the host compared whole and on the web host's port (the
// default one unless the host names another), as the client token is. An
// iframe, or a page the traveller followed elsewhere, could otherwise report
// purchases or start shares in the application's name.
bool isFromWebHostMainPage(const WKFrameInfo& frame) {
    if (!frame.isMainFrame) return false;
    const auto& origin = frame.securityOrigin;
    return WebViewType::isWebHostOverHTTPS(origin.protocol, origin.host,
                                           origin.port != 0 ? std::optional<int>(origin.port) : std::nullopt);
}

std::string scriptMessageOriginLogForm(const WKFrameInfo& frame) {
    const auto& origin = frame.securityOrigin;
    std::string text = origin.protocol + "://" + origin.host;
    if (origin.port != 0) text += ":" + std::to_string(origin.port);
    return koz_log::redactedLink(text) + (frame.isMainFrame ? "" : " (subframe)");
}

void showShareKakaoFailAlert() {
    showAlert(nullptr, std::nullopt, std::string(Constants::StringValue::shareKakaoFail),
              UIAlertControllerStyle::alert,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                               UIAlertActionStyle::cancel)});
}

// One purchase to the Facebook app events and to the first-generation
// analytics. Facebook hears won whatever the offer's currency: payments on
// the web host are made in won.
void requestStatistics(const std::shared_ptr<KOZOfferProtocol>& offer, const std::string& reservationID,
                       double price, std::int64_t quantity) {
    FBSDKAppEvents::logPurchase(price, std::string(Constants::Currency::krw),
                                {{std::string(FBSDKAppEventParameterNameContentType), Variant("product")},
                                 {std::string(FBSDKAppEventParameterNameContentID),
                                  Variant(std::to_string(offer->ID()))}});
    KOZStatistics::event(KOZStatistics::event::purchase{offer, reservationID, price, quantity}).post();
}

// "callbackHandler": a booking or purchase was made on the page. The account
// is refreshed whatever the body held, so a traveller's bookings and points
// are current when the web view closes.
void receivePurchaseMessage(const WebViewType& type, const Variant& body) {
    KOZLog("JavaScript is sending a message " + scriptMessageLogForm(body));
    const auto object = scriptMessageObject(body);
    const auto offer = type.offer();
    if (object && offer && type.isBookingKind()) {
        const auto price = scriptMessageNumber(*object, "price");
        const auto quantity = scriptMessageWholeNumber(*object, "quantity");
        const auto reservationID = scriptMessageWholeNumber(*object, "reservation_id");
        if (price && quantity && reservationID) {
            requestStatistics(offer, std::to_string(*reservationID), *price, *quantity);
            const auto screen = type.is<WebViewType::reserveTourByDovarevev>() ? KOZStatistics2::Screen::reservation
                                                                                : KOZStatistics2::Screen::purchase;
            const auto category = offer->categoryInfo();
            const auto mainPrice = offer->mainPrice();
            const auto currency = mainPrice ? mainPrice->currencyCode() : std::nullopt;
            KOZStatistics2::Event::make
                .ecommerce_purchase(screen.identifier(), offer->ID(), category ? category->code() : std::string(),
                                    offer->type(), *price,
                                    currency.value_or(std::string(Constants::Currency::krw)), *quantity)
                .post();
        }
    }
    KOZAuthManager::getAuth(true);
}

// "shareKakao": a feed message through KakaoTalk. The indicator covers the
// switch to KakaoTalk and back; the handlers hold the screen weakly and the
// failure is told even when the screen has gone.
void receiveShareKakaoMessage(const std::shared_ptr<KOZWebViewController>& screen, const Variant& body) {
    const auto object = scriptMessageObject(body);
    if (!object) return;
    auto title = scriptMessageText(*object, "title");
    auto desc = scriptMessageText(*object, "description");
    auto imageURL = scriptMessageText(*object, "imageUrl");
    auto link = scriptMessageText(*object, "link");
    if (!title || !desc || !imageURL || !link) {
        showShareKakaoFailAlert();
        return;
    }
    screen->startIndicator();
    std::weak_ptr<KOZWebViewController> weakScreen = screen;
    auto channel = std::make_shared<KOZShareKakao>(
        KOZShareKakao::Content{.title = std::move(*title),
                               .desc = std::move(desc),
                               .webButtonTitle = std::string(KOZShareKakao::defaultWebButtonTitle),
                               .imageURL = std::move(imageURL),
                               .link = std::move(link)},
        [weakScreen] {
            if (auto self = weakScreen.lock()) self->stopIndicator();
        },
        [weakScreen](const std::string&) {
            if (auto self = weakScreen.lock()) self->stopIndicator();
            showShareKakaoFailAlert();
        });
    KOZShareManager::item(channel).share();
}

// "shareFacebook": the share dialog for the page's link, from the screen.
void receiveShareFacebookMessage(const std::shared_ptr<KOZWebViewController>& screen, const Variant& body) {
    const auto object = scriptMessageObject(body);
    const auto link = object ? scriptMessageText(*object, "link") : std::nullopt;
    if (!link) return;
    auto channel = std::make_shared<KOZShareFacebook>(*link);
    channel->setViewController(screen);
    KOZShareManager::item(channel).share();
}

// "shareLink": the link to the pasteboard, and the traveller is told.
void receiveShareLinkMessage(const Variant& body) {
    const auto object = scriptMessageObject(body);
    const auto link = object ? scriptMessageText(*object, "link") : std::nullopt;
    if (!link) return;
    KOZShareManager::item(std::make_shared<KOZShareURLLink>(*link)).share();
    std::make_shared<KOZToast>(std::string(Constants::StringValue::shareLinkSuccess))->show();
}

}  // namespace

void KOZWebViewController::userContentController(WKUserContentController&, const WKScriptMessage& message) {
    const auto& name = message.name;
    if (std::ranges::find(WebInterfaces::all, name) == WebInterfaces::all.end()) return;
    if (!isFromWebHostMainPage(message.frameInfo)) {
        KOZLog("Script message " + name + " ignored, not from the web host's page: " +
               scriptMessageOriginLogForm(message.frameInfo));
        return;
    }
    const auto self = std::dynamic_pointer_cast<KOZWebViewController>(sharedController());
    if (name == WebInterfaces::callbackHandler) {
        receivePurchaseMessage(type, message.body);
    } else if (name == WebInterfaces::shareKakao) {
        if (self) receiveShareKakaoMessage(self, message.body);
    } else if (name == WebInterfaces::shareFacebook) {
        if (self) receiveShareFacebookMessage(self, message.body);
    } else {
        receiveShareLinkMessage(message.body);
    }
}
