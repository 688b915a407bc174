#pragma once

#include "platform/rx/Variable.h"
#include "traveler/models/core/Requestable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KOZOfferBasicProtocol;
class UIButton;
class KOZOfferLeastProtocol;
class KOZWishListProtocol;

// The wish service: the process-wide list of the ids of the offers the user
// has wished (heart marks subscribe to it; answers that carry wished ids
// replace it while they are built; login and logout empty it), adding and
// removing one wish, removing a city's wishes and reading a page of the
// list. An add or a remove is pending from the moment it is sent to its
// answer: every list shows it as asked meanwhile (laid over the answers'
// lists as held wishes are), so every heart of the offer does, and a
// failure puts the list back as it was under it. Another add or remove of
// the same offer, or removal of the same city, asked meanwhile completes
// with false at once, without a request; one of another offer or city goes
// out. What is pending is its session's: an answer that comes once the
// session has ended (a log-out, another sign-in) changes nothing of the one
// under way, and refuses none of its taps. A user
// who is not logged in is sent to sign in instead; the completion then gets
// false. Completions run once, on the main queue. An add or a remove whose
// answer was lost on every try (KOZErrorData::isUnconfirmed) is said not
// known yet, once (the request layer's "checking" alert), and the completion
// gets false; the change is held meanwhile (heldWish): every list an answer
// or a read-back brings shows it as asked, so the heart shows the value
// asked while the outbox owns the write. Once the outbox settles it
// (KOZWriteSettlement) the hold ends, the wishes are read back, the list is
// the server's, and the outcome is told once (marked told), the "checking"
// alert closed first: only a change the server made posts "WishResult" and
// shows its toast ("위시리스트에 추가되었습니다." or "위시리스트에서
// 제외되었습니다.", through the services' toast); a refusal its words; a
// change the server does not hold the standard failure. Nothing is told as
// made before the outbox settles it.
//
// Beside it, the checks of the sign-up form's entries: each gives the
// message to show, or none when the entry is valid.
//
// Static members only; main thread only.
class KOZWishManager {
public:
    KOZWishManager() = delete;

    using Completion = std::function<void(bool success)>;

    static Variable<std::vector<std::int64_t>>& wishedOfferIDs();
    // Whether the offer's heart shows it wished: in wishedOfferIDs, which
    // holds the changes pending or held laid over the answers.
    static bool isWished(std::int64_t offerID);
    // Binds a heart to the offer: selected exactly while isWished, from now
    // and at every change of the list, for as long as the subscription
    // lives. Every heart shows the one list so, whenever it is drawn.
    [[nodiscard]] static std::shared_ptr<Disposable> bindHeart(std::weak_ptr<UIButton> heart, std::int64_t offerID);
    // Whether an add, remove or city removal is waiting for its answer.
    static bool isProcessing();
    // Whether an add or a remove of this offer is waiting for its answer
    // (its heart's next tap is refused).
    static bool isPending(std::int64_t offerID);
    // The wish asked for the offer while the outbox owns the change (its
    // answer lost, not settled yet): what its heart shows; none otherwise.
    static std::optional<bool> heldWish(std::int64_t offerID);

    // GET /wishlists with "page"; the result is handed on unchanged.
    static void get(std::int64_t page, KOZRequestCompletion<KOZWishListProtocol> completeHandler = nullptr);
    // POST /wishlists with the offer's id. Sets the first-wish flags, logs the
    // added-to-cart app event and posts the addToWishlist analytics event
    // before anything else (also when refused as busy). Success appends the
    // id and posts "WishResult" {"offerID", "wished": true}.
    static void add(const std::shared_ptr<KOZOfferLeastProtocol>& offer, Completion completeHandler = nullptr);
    // DELETE /wishlists with the offer's id. Success takes out its first
    // occurrence and posts "WishResult" {"offerID", "wished": false}.
    static void remove(const std::shared_ptr<KOZOfferBasicProtocol>& offer, Completion completeHandler = nullptr);
    // DELETE /wishlists/cities/<id>: every wish of that city. One whose
    // answer was lost is said not known yet; once the outbox settles it the
    // "checking" alert closes and the application tells the outcome.
    static void removeItemsInCity(std::int64_t offerID, Completion completeHandler = nullptr);
    // From now on, every wish change the outbox settles ("wishes", whoever
    // asked it, in this run or an earlier one) reads the wished offers back,
    // so every heart shows what the server holds; the reads of one turn's
    // settlings are one. Says nothing: telling is the asker's or the
    // application's. A log-in or a log-out lets go of every held wish.
    // Installed once; the start calls it, and an add or a
    // remove makes sure of it.
    static void followSettledWishes();

    static std::optional<std::string> userName(const std::optional<std::string>& text);
    static std::optional<std::string> email(const std::optional<std::string>& text);
    // Whether the whole text, untrimmed, has the form of an e-mail address:
    // name@domain.tld, a top-level part of two or more letters. The one
    // pattern every address check of the application uses.
    static bool isEmailFormat(std::string_view text);
    static std::optional<std::string> password(const std::optional<std::string>& text);
    static std::optional<std::string> passwordCheck(const std::optional<std::string>& text,
                                                    const std::optional<std::string>& reText);
};
