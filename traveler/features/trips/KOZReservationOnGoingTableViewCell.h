#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include <memory>
#include <string_view>

class KOZReservationProtocol;
class NSLayoutConstraint;
class UILabel;
class UIView;

inline constexpr std::string_view kKOZReservationOnGoingTableViewCell = "KOZReservationOnGoingTableViewCell";

// One reservation as a card: the server's status text in the status's
// colour, the product title, two columns of facts (dates, travellers, the
// amount) chosen by the reservation's kind, the server's notice, a preview
// row whose button asks the reservations tab for the quote (a
// "UpdateRoomList" notification carrying the card as "cell"), and a
// connector towards a following card. A tap anywhere reports the card to
// its delegate.
//
// Every assignment of `reservation` rewrites everything the card shows, so
// a reused card keeps nothing of its last reservation (a collapsed notice
// is also emptied). Absent fields give empty texts and "₩ 0"; a date that
// is not "yyyy-MM-dd" gives an empty line. Makes no request. Owned by its
// table; main thread only.
class KOZReservationOnGoingTableViewCell : public KOZCommonTableViewCell {
public:
    KOZReservationOnGoingTableViewCell() = default;

    std::weak_ptr<UIView> outerView;
    std::weak_ptr<UILabel> statusLabel;
    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UILabel> contentsTitleLabel;
    std::weak_ptr<UILabel> contentsLabel;
    std::weak_ptr<UILabel> noticeLabel;
    // The row holding the preview button.
    std::weak_ptr<UIView> previewView;
    std::weak_ptr<UIView> linkView;
    std::shared_ptr<NSLayoutConstraint> linkViewHeightConstraint;
    std::shared_ptr<NSLayoutConstraint> noticeViewHeightLessThanConstraint;
    std::shared_ptr<NSLayoutConstraint> previewViewHeightConstraint;

    bool linked() const { return linked_; }
    // Shows the connector (height 5) or hides it (height 10), then lays out.
    void setLinked(bool linked);

    const std::shared_ptr<KOZReservationProtocol>& reservation() const { return reservation_; }
    void setReservation(std::shared_ptr<KOZReservationProtocol> reservation);

    // Posts the quote request for this card.
    void previewButtonAction();

    void buildInterface();
    void awakeFromNib() override;

private:
    void bind(const KOZReservationProtocol& reservation);

    bool linked_ = false;
    std::shared_ptr<KOZReservationProtocol> reservation_;
};
