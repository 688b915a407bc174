#include "traveler/auth/KOZWishManager.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FBSDKAppEvents.h"
#include "platform/text/RegularExpression.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIButton.h"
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
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/KOZSession.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The cities whose wishes are all being removed, on their first try.
std::set<std::int64_t>& citiesBeingRemoved() {
    static auto* cities = new std::set<std::int64_t>();
    return *cities;
}

// What is pending belongs to the session that asked it: once another
// session is under way (a log-in, a log-out, a session the server ended),
// nothing of the ended one is laid over its lists or refuses its taps.
void forgetEndedSessionsWishes() {
    static KOZSession::Id session = KOZSession::current();
    if (std::exchange(session, KOZSession::current()) == KOZSession::current()) return;
    citiesBeingRemoved().clear();
    auto ids = wishedOfferIDsUnder();
    letGoOfEveryWish();
    showWishedOfferIDs(std::move(ids));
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
// the server's (but for the changes the outbox still owns), and `read`
// hears the ids; none when the read was lost.
void readWishedIDs(std::function<void(const std::optional<std::vector<std::int64_t>>&)> read) {
    KOZRequest::wishlists::list(1, [read = std::move(read)](const KOZRequestResult<KOZWishListProtocol>& result) {
        const auto* answer = result && *result ? dynamic_cast<const KOZResponseProtocol*>(result->get()) : nullptr;
        if (!answer || !answer->json()["wished_offer_ids"].optArray()) {
            read(std::nullopt);
            return;
        }
        showWishedOfferIDs(wishedOfferIDsFrom(answer->json()["wished_offer_ids"]));
        read(KOZWishManager::wishedOfferIDs().value());
    });
}

bool holds(const std::vector<std::int64_t>& ids, std::int64_t offerID, bool wished) {
    return (std::find(ids.begin(), ids.end(), offerID) != ids.end()) == wished;
}

void postWishResult(std::int64_t offerID, bool wished) {
    koz_auth::post(ext::NotificationName::wishResult, {{"offerID", Variant(offerID)}, {"wished", Variant(wished)}});
}

// Words that stopped being true are taken away before the outcome is said:
// the "checking" alert the lost answer raised closes first.
void sayOverTheCheckingAlert(std::function<void()> say) {
    closeAlertSaying(nullptr, kUnconfirmedWriteMessage, std::move(say));
}

// A wish change whose answer was lost on every try: said not known yet, once
// (the request layer's "checking" alert), and held, so every heart shows it
// as asked while the outbox owns it. Once the outbox settles it the change
// is let go, the wishes are read back (every heart shows what the server
// holds) and the traveller is told once, here, the checking alert closed
// first: a change the server made with the toast a heart shows for it and
// WishResult, a refusal with its words, one the server does not hold with
// the standard failure. Nothing is told as made before the outbox has
// settled it: a read-back taken meanwhile may come before the server ran
// it. A wait without a key (the network answering again) learns the outcome
// by the read alone; a read lost then waits for the network's next answer.
void awaitWishSettled(std::int64_t offerID, bool wished, const KOZErrorData& unconfirmed) {
    KOZWriteSettlement::await(unconfirmed, [offerID, wished](const KOZWriteSettlement::Settled& settled) {
        using Outcome = KOZWriteSettlement::Outcome;
        KOZWriteSettlement::markTold(settled.key);
        letGoOfWish(offerID);
        readWishedIDs([offerID, wished, settled](const std::optional<std::vector<std::int64_t>>& ids) {
            const bool keyless = settled.key.empty();
            if (keyless && !ids) {
                awaitWishSettled(offerID, wished, KOZErrorData::unconfirmed());
                return;
            }
            const bool made = keyless ? holds(*ids, offerID, wished) : settled.outcome == Outcome::done;
            if (made) {
                if (!ids) {
                    auto list = wishedOfferIDsUnder();
                    if (wished && !holds(list, offerID, true)) list.push_back(offerID);
                    if (!wished) ext::removeObject(list, offerID);
                    showWishedOfferIDs(std::move(list));
                }
                postWishResult(offerID, wished);
                sayOverTheCheckingAlert([wished] {
                    showServiceToast(std::string(wished ? Constants::StringValue::addedWishlist
                                                        : Constants::StringValue::removedWishlist));
                });
                return;
            }
            if (settled.outcome == Outcome::refused && settled.message && !settled.message->empty()) {
                sayOverTheCheckingAlert([message = *settled.message] { showServiceToast(message); });
                return;
            }
            sayOverTheCheckingAlert([] { KOZNetManager::showErrorAlertIfNeeded(KOZErrorData(0, std::nullopt)); });
        });
    });
}

// A wish change whose answer was lost on every try: held and said not known
// yet; the caller hears false and the heart shows the held wish
// (KOZWishManager::heldWish). The write is never taken as failed or made
// here: its outcome is told once the outbox settles it.
void holdLostWish(std::int64_t offerID, bool wished, const KOZWishManager::Completion& completion,
                  const KOZErrorData& unconfirmed) {
    auto ids = wishedOfferIDsUnder();
    holdWish(offerID, wished);
    showWishedOfferIDs(std::move(ids));
    KOZNetManager::showErrorAlertIfNeeded(unconfirmed);
    complete(completion, false);
    awaitWishSettled(offerID, wished, unconfirmed);
}

// A city's removal whose answer was lost: said not known yet, once, the
// caller hearing false. Once the outbox settles it the "checking" alert
// still up says nothing true any more and closes; the outcome is the
// application's to tell (KOZSettledWritesTeller), and the wishes are read
// back by followSettledWishes.
void awaitCityRemovalSettled(const KOZErrorData& unconfirmed) {
    KOZWriteSettlement::await(unconfirmed, [](const KOZWriteSettlement::Settled&) {
        closeAlertSaying(nullptr, kUnconfirmedWriteMessage, nullptr);
    });
}

// The answer of an add or a remove: the change stops pending first;
// success changes the list through `change` and posts the result, failure
// shows the standard alert and the list as it was, and one not known yet is
// held. An answer for a session that has ended changes nothing of the one
// under way.
KOZRequestCompletion<KOZWishListProtocol> wishAnswer(std::int64_t offerID, bool wished,
                                                     std::function<void(std::vector<std::int64_t>&)> change,
                                                     KOZWishManager::Completion completion) {
    return [offerID, wished, asker = KOZSession::asker(), change = std::move(change),
            completion = std::move(completion)](const KOZRequestResult<KOZWishListProtocol>& result) {
        forgetEndedSessionsWishes();
        if (KOZSession::ended(asker)) {
            complete(completion, false);
            return;
        }
        auto ids = wishedOfferIDsUnder();
        letGoOfPendingWish(offerID);
        if (!result && result.error().isUnconfirmed()) {
            holdLostWish(offerID, wished, completion, result.error());
            return;
        }
        if (!result) {
            showWishedOfferIDs(std::move(ids));
            KOZNetManager::showErrorAlertIfNeeded(result.error());
            complete(completion, false);
            return;
        }
        // A later change answered is what the heart shows, over one still held.
        letGoOfWish(offerID);
        change(ids);
        showWishedOfferIDs(std::move(ids));
        postWishResult(offerID, wished);
        complete(completion, true);
    };
}

// The answer of a city's removal: the city stops being removed; a failure
// shows the standard alert, and one not known yet waits for the outbox.
KOZRequestCompletion<KOZWishListOffersProtocol> cityRemovalAnswer(std::int64_t cityID,
                                                                  KOZWishManager::Completion completion) {
    return [cityID, asker = KOZSession::asker(), completion = std::move(completion)](
               const KOZRequestResult<KOZWishListOffersProtocol>& result) {
        forgetEndedSessionsWishes();
        if (KOZSession::ended(asker)) {
            complete(completion, false);
            return;
        }
        citiesBeingRemoved().erase(cityID);
        if (!result) {
            KOZNetManager::showErrorAlertIfNeeded(result.error());
            complete(completion, false);
            if (result.error().isUnconfirmed()) awaitCityRemovalSettled(result.error());
            return;
        }
        complete(completion, true);
    };
}

// A change of the offer's wish asked while one is on its first try is
// refused; the caller hears false. Any other is sent, marked pending, so
// every heart of the offer shows it as asked until it is answered.
bool refusedAsPending(std::int64_t offerID, const KOZWishManager::Completion& completion) {
    forgetEndedSessionsWishes();
    if (!pendingWish(offerID)) return false;
    complete(completion, false);
    return true;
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
    // A held wish is the signed-in account's: another account's hearts never show it.
    for (const auto name : {ext::NotificationName::successLogin, ext::NotificationName::successLogout})
        (void)NotificationCenter::defaultCenter().addObserver(name, [](const Notification&) { letGoOfEveryWish(); });
}

std::optional<bool> KOZWishManager::heldWish(std::int64_t offerID) { return ::heldWish(offerID); }

bool KOZWishManager::isWished(std::int64_t offerID) {
    const auto& ids = wishedOfferIDs().value();
    return std::find(ids.begin(), ids.end(), offerID) != ids.end();
}

bool KOZWishManager::isPending(std::int64_t offerID) {
    forgetEndedSessionsWishes();
    return pendingWish(offerID).has_value();
}

std::shared_ptr<Disposable> KOZWishManager::bindHeart(std::weak_ptr<UIButton> heart, std::int64_t offerID) {
    return wishedOfferIDs().subscribe([heart = std::move(heart), offerID](const std::vector<std::int64_t>& ids) {
        if (auto button = heart.lock()) button->setSelected(std::find(ids.begin(), ids.end(), offerID) != ids.end());
    });
}

// The list itself lives with the models, which read it without depending on this service.
Variable<std::vector<std::int64_t>>& KOZWishManager::wishedOfferIDs() { return wishedOfferIDsStore(); }

bool KOZWishManager::isProcessing() {
    forgetEndedSessionsWishes();
    return hasPendingWish() || !citiesBeingRemoved().empty();
}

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

    if (refusedAsPending(offerID, completeHandler)) return;
    followSettledWishes();
    markPendingWish(offerID, true);
    KOZRequest::wishlists::add({offerID}, wishAnswer(
                                              offerID, true, [offerID](auto& ids) { ids.push_back(offerID); },
                                              std::move(completeHandler)));
}

void KOZWishManager::remove(const std::shared_ptr<KOZOfferBasicProtocol>& offer, Completion completeHandler) {
    if (!offer) {
        complete(completeHandler, false);
        return;
    }
    if (sentToSignIn(completeHandler)) return;
    const std::int64_t offerID = offer->ID();
    if (refusedAsPending(offerID, completeHandler)) return;
    followSettledWishes();
    markPendingWish(offerID, false);
    KOZRequest::wishlists::delete_({offerID}, wishAnswer(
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
    forgetEndedSessionsWishes();
    if (!citiesBeingRemoved().insert(offerID).second) {
        complete(completeHandler, false);
        return;
    }
    followSettledWishes();
    KOZRequest::wishlistsCities::specificCityWishlist::delete_("/" + std::to_string(offerID), std::nullopt,
                                                               cityRemovalAnswer(offerID, std::move(completeHandler)));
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
