#include "traveler/auth/KOZWishManager.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FBSDKAppEvents.h"
#include "platform/text/RegularExpression.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/auth/internal/KOZAuthSupport.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestWishList.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/KOZServiceToast.h"

#include <algorithm>
#include <utility>

namespace {

bool& processing() {
    static bool value = false;
    return value;
}

void complete(const KOZWishManager::Completion& completion, bool success) {
    if (completion) completion(success);
}

// Not logged in: the sign-in route instead, and the caller hears false.
bool sentToSignIn(const KOZWishManager::Completion& completion) {
    if (isLogin()) return false;
    if (KOZAuthScreens::shared().presentSignin) KOZAuthScreens::shared().presentSignin();
    complete(completion, false);
    return true;
}

// The wished offers as the server holds them, read back: the list becomes
// the server's, and `read` hears the ids; none when the read was lost.
void readWishedIDs(std::function<void(const std::optional<std::vector<std::int64_t>>&)> read) {
    KOZRequest::wishlists::list(1, [read = std::move(read)](const KOZRequestResult<KOZWishListProtocol>& result) {
        const auto* answer = result && *result ? dynamic_cast<const KOZResponseProtocol*>(result->get()) : nullptr;
        if (!answer || !answer->json()["wished_offer_ids"].optArray()) {
            read(std::nullopt);
            return;
        }
        auto ids = wishedOfferIDsFrom(answer->json()["wished_offer_ids"]);
        KOZWishManager::wishedOfferIDs().set(ids);
        read(ids);
    });
}

bool holds(const std::vector<std::int64_t>& ids, std::int64_t offerID, bool wished) {
    return (std::find(ids.begin(), ids.end(), offerID) != ids.end()) == wished;
}

// A wish change not known yet, the outbox settling it: once settled the
// wishes are read back, so every heart and list shows what the server holds,
// and the traveller is told once, here: the change the server made with the
// toast a heart shows for it, a refusal with its words, a change the server
// does not hold as a failure. A read lost again waits for the network's next
// answer, saying nothing. `shown` says the change is already shown as made
// (an early read found it): the settling then only reads the wishes again.
void awaitWishSettled(std::int64_t offerID, bool wished, const KOZErrorData& unconfirmed, bool shown) {
    KOZWriteSettlement::await(unconfirmed, [offerID, wished, shown](const KOZWriteSettlement::Settled& settled) {
        // Told here once the wishes are read, so the application's own line
        // for a settled write would be a second telling.
        KOZWriteSettlement::markTold(settled.key);
        readWishedIDs([offerID, wished, shown, settled](const std::optional<std::vector<std::int64_t>>& ids) {
            if (!ids) {
                awaitWishSettled(offerID, wished, KOZErrorData::unconfirmed(), shown);
                return;
            }
            if (holds(*ids, offerID, wished)) {
                if (shown) return;
                koz_auth::post(ext::NotificationName::wishResult,
                               {{"offerID", Variant(offerID)}, {"wished", Variant(wished)}});
                showServiceToast(std::string(wished ? Constants::StringValue::addedWishlist
                                                    : Constants::StringValue::removedWishlist));
                return;
            }
            if (settled.outcome == KOZWriteSettlement::Outcome::refused && settled.message) {
                showServiceToast(settled.message);
                return;
            }
            KOZNetManager::showErrorAlertIfNeeded(KOZErrorData(0, std::nullopt));
        });
    });
}

// A wish change whose answer was lost on every try: the wished offers are
// read back from the server at once. Holding the change, the list is the
// server's and the change is told as one answered; not holding it (yet), or
// the list unread too, the traveller is told it is not known yet and the
// caller hears false (the heart shows the list as it stands): the outbox
// asks it again, and its outcome is told once it settles. The write is never
// taken as failed by this read: the server may not have run it yet. The flag
// stays set until the server has been heard or the read is lost.
void readWishesBack(std::int64_t offerID, bool wished, KOZWishManager::Completion completion,
                    const KOZErrorData& unconfirmed) {
    processing() = true;
    readWishedIDs([offerID, wished, completion = std::move(completion),
                   unconfirmed](const std::optional<std::vector<std::int64_t>>& ids) {
        processing() = false;
        if (!ids || !holds(*ids, offerID, wished)) {
            KOZNetManager::showErrorAlertIfNeeded(KOZErrorData::unconfirmed());
            complete(completion, false);
            awaitWishSettled(offerID, wished, unconfirmed, false);
            return;
        }
        koz_auth::post(ext::NotificationName::wishResult, {{"offerID", Variant(offerID)}, {"wished", Variant(wished)}});
        complete(completion, true);
        awaitWishSettled(offerID, wished, unconfirmed, true);
    });
}

// The answer of an add or a remove: the flag is cleared first; success
// changes the list through `change` and posts the result, failure shows the
// standard alert, and one not known yet reads the wishes back.
template <class Model>
KOZRequestCompletion<Model> wishAnswer(std::int64_t offerID, bool wished,
                                       std::function<void(std::vector<std::int64_t>&)> change,
                                       KOZWishManager::Completion completion) {
    return [offerID, wished, change = std::move(change), completion = std::move(completion)](
               const KOZRequestResult<Model>& result) {
        processing() = false;
        if (!result && result.error().isUnconfirmed() && change) {
            readWishesBack(offerID, wished, completion, result.error());
            return;
        }
        if (!result) {
            KOZNetManager::showErrorAlertIfNeeded(result.error());
            complete(completion, false);
            return;
        }
        if (change) {
            auto ids = KOZWishManager::wishedOfferIDs().value();
            change(ids);
            KOZWishManager::wishedOfferIDs().set(std::move(ids));
            koz_auth::post(ext::NotificationName::wishResult,
                           {{"offerID", Variant(offerID)}, {"wished", Variant(wished)}});
        }
        complete(completion, true);
    };
}

}  // namespace

void KOZWishManager::followSettledWishes() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    static bool scheduled = false;
    // Lives as long as the process.
    (void)NotificationCenter::defaultCenter().addObserver(ext::NotificationName::writeSettled, [](const Notification& note) {
        const auto found = note.userInfo.find("subject");
        const auto* subject = found == note.userInfo.end() ? nullptr : found->second.text();
        if (!subject || *subject != "wishes" || !isLogin() || std::exchange(scheduled, true)) return;
        DispatchQueue::main().async([] {
            scheduled = false;
            if (isLogin()) readWishedIDs([](const std::optional<std::vector<std::int64_t>>&) {});
        });
    });
}

// The list itself lives with the models, which read it without depending on this service.
Variable<std::vector<std::int64_t>>& KOZWishManager::wishedOfferIDs() { return wishedOfferIDsStore(); }

bool KOZWishManager::isProcessing() { return processing(); }

void KOZWishManager::get(std::int64_t page, KOZRequestCompletion<KOZWishListProtocol> completeHandler) {
    KOZRequest::wishlists::list(page, [completeHandler = std::move(completeHandler)](
                                          const KOZRequestResult<KOZWishListProtocol>& result) {
        if (completeHandler) completeHandler(result);
    });
}

void KOZWishManager::add(const std::shared_ptr<KOZOfferLeastProtocol>& offer, Completion completeHandler) {
    if (!offer) {
        complete(completeHandler, false);
        return;
    }
    // A flag never stored reads as neither true nor false: only a stored
    // false counts.
    if (KOZUserDefault::boolean(KOZKeys::haveEverBeenWish) == std::optional<bool>(false) &&
        KOZUserDefault::boolean(KOZKeys::shouldShowToastViewForWishList) == std::optional<bool>(false)) {
        KOZUserDefault::setValue(KOZKeys::shouldShowToastViewForWishList, Variant(true));
    }
    KOZUserDefault::setValue(KOZKeys::haveEverBeenWish, Variant(true));
    if (sentToSignIn(completeHandler)) return;

    const std::int64_t offerID = offer->ID();
    FBSDKAppEvents::logEvent(std::string(FBSDKAppEventNameAddedToCart), 1.0,
                             {{std::string(FBSDKAppEventParameterNameCurrency), Variant(Constants::Currency::krw)},
                              {std::string(FBSDKAppEventParameterNameContentType), Variant("product")},
                              {std::string(FBSDKAppEventParameterNameContentID), Variant(std::to_string(offerID))}});
    KOZStatistics::event(KOZStatistics::event::addToWishlist{offer, KOZStatistics::event::Channel::Case::offer}).post();

    if (processing()) {
        complete(completeHandler, false);
        return;
    }
    followSettledWishes();
    processing() = true;
    KOZRequest::wishlists::add({offerID}, wishAnswer<KOZWishListProtocol>(
                                              offerID, true, [offerID](auto& ids) { ids.push_back(offerID); },
                                              std::move(completeHandler)));
}

void KOZWishManager::remove(const std::shared_ptr<KOZOfferBasicProtocol>& offer, Completion completeHandler) {
    if (!offer) {
        complete(completeHandler, false);
        return;
    }
    if (sentToSignIn(completeHandler)) return;
    if (processing()) {
        complete(completeHandler, false);
        return;
    }
    followSettledWishes();
    processing() = true;
    const std::int64_t offerID = offer->ID();
    KOZRequest::wishlists::delete_({offerID}, wishAnswer<KOZWishListProtocol>(
                                                  offerID, false, [offerID](auto& ids) { ext::removeObject(ids, offerID); },
                                                  std::move(completeHandler)));
}

void KOZWishManager::removeItemsInCity(std::int64_t offerID, Completion completeHandler) {
    if (!isLogin()) {
        auto window = UIApplication::shared().keyWindow();
        auto root = window ? window->rootViewController() : nullptr;
        const auto& makeLogin = KOZAuthScreens::shared().makeLogin;
        if (root && makeLogin) koz_auth::presentWrapped(root, makeLogin());
        complete(completeHandler, false);
        return;
    }
    if (processing()) {
        complete(completeHandler, false);
        return;
    }
    followSettledWishes();
    processing() = true;
    KOZRequest::wishlistsCities::specificCityWishlist::delete_(
        "/" + std::to_string(offerID), std::nullopt,
        wishAnswer<KOZWishListOffersProtocol>(offerID, false, nullptr, std::move(completeHandler)));
}

// ---- Sign-up entries --------------------------------------------------------

std::optional<std::string> KOZWishManager::userName(const std::optional<std::string>& text) {
    if (!text) return std::string(Constants::StringValue::inputName);
    std::string trimmed = ext::trimWhiteSpaceAndNewLine(*text);
    if (trimmed.empty()) return std::string(Constants::StringValue::inputName);
    if (text::graphemeCount(trimmed) == 1) return std::string(Constants::StringValue::inputNameMinCount);
    return std::nullopt;
}

std::optional<std::string> KOZWishManager::email(const std::optional<std::string>& text) {
    const std::string message(Constants::StringValue::inputEmail);
    if (!text) return message;
    std::string trimmed = ext::trimWhiteSpaceAndNewLine(*text);
    if (trimmed.empty()) return message;
    if (!isEmailFormat(trimmed)) return message;
    return std::nullopt;
}

bool KOZWishManager::isEmailFormat(std::string_view text) {
    // Checked at every key of an e-mail field: a text without the "@" the
    // pattern needs is refused at once, without the pattern's trial of
    // every place the "@" could have been.
    if (text.find('@') == std::string_view::npos) return false;
    static const auto pattern = RegularExpression::make(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})");
    return pattern && pattern->matchesEntireString(text);
}

std::optional<std::string> KOZWishManager::password(const std::optional<std::string>& text) {
    if (!text) return std::string(Constants::StringValue::inputPassword);
    std::string trimmed = ext::trimWhiteSpaceAndNewLine(*text);
    if (trimmed.empty()) return std::string(Constants::StringValue::inputPassword);
    if (text::graphemeCount(trimmed) <= 5) return std::string(Constants::StringValue::inputPasswordMinCount);
    return std::nullopt;
}

std::optional<std::string> KOZWishManager::passwordCheck(const std::optional<std::string>& text,
                                                         const std::optional<std::string>& reText) {
    if (!text || !reText) return std::string(Constants::StringValue::inputPassword);
    if (!text::canonicallyEqual(*text, *reText)) return std::string("입력하신 비밀번호와 일치하지 않습니다.");
    return std::nullopt;
}
