#pragma once

#include "platform/rx/Disposable.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/text/TextStyle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZOfferLeastProtocol;
class UIFont;
class UILabel;

// What the product cards of this folder share: their text looks, the score
// badge, and the heart's wiring and round trip to the wish service.
namespace koz_cards {

// Put before an amount the cards write themselves.
inline constexpr std::string_view won = "\u20A9 ";

// Whether the offer's id is among the wished ids as they are now.
bool isWished(const KOZOfferLeastProtocol* offer);

// Product name: gray800, tail truncated, line spacing 2, letter spacing -0.2.
TextStyle titleStyle(const UIFont& font);
// Price: medium, gray600, tail truncated, letter spacing -0.5.
TextStyle priceStyle(CGFloat size);

// The score badge: rounded but for its bottom-left corner, from its size
// now; shown exactly when it has a text that is not empty.
void roundBadge(UILabel& badge);
void showBadge(UILabel& badge, const std::optional<std::string>& point);

// A heart tapped on a card of `offer`. Nobody signed in: the sign-in screen
// opens and the heart stays as it was. Otherwise the heart takes no touches
// until the wish service answers (a removal when it shows selected, else an
// addition), then takes touches again; what it shows is the wished list's
// (watchHeart): the change as asked while it is pending, put back when it
// failed or was refused, with no toast. A success calls
// `succeeded(wished)`, shows the change's toast, then calls `afterToast`.
// The answer lands on the tapped button if it still exists.
void toggleWish(UIButton& button, std::shared_ptr<KOZOfferLeastProtocol> offer, std::function<void(bool)> succeeded,
                std::function<void()> afterToast = nullptr);

// The heart shows whether `offer` is wished, now and at every change of the
// wished list, while the returned subscription lives (none without an
// offer): a card on screen follows a wish made on any other heart.
std::shared_ptr<Disposable> watchHeart(const std::weak_ptr<UIButton>& heart, const KOZOfferLeastProtocol* offer);

// The heart's two pictures, as the cards' interface files give them: the
// empty heart, and the filled one while it shows the offer wished.
void drawHeart(UIButton& heart);

// A tap on `heart` reaches `cell`'s wishButtonAction while the cell lives;
// the heart shows its pictures.
template <class Cell>
void connectHeart(Cell& cell, UIButton& heart) {
    drawHeart(heart);
    std::weak_ptr<UIView> weak = cell.sharedView();
    heart.addTarget(
        [weak](UIControl& sender) {
            auto owner = std::dynamic_pointer_cast<Cell>(weak.lock());
            if (auto button = dynamic_cast<UIButton*>(&sender); owner && button) owner->wishButtonAction(*button);
        },
        UIControlEvents::touchUpInside);
}

}  // namespace koz_cards
