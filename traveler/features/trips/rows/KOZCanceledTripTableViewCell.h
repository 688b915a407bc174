#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZReservationProtocol;
class UILabel;
class UIView;

// The card of one canceled reservation: the server's status text ("예약
// 취소" when it sends none), the offer title, rows of dates, travellers
// and the amount as the server formats them, and the reason of the
// cancellation. A tap anywhere on the card goes to the delegate. Setting
// a reservation sets every text of the card; setting none leaves it as it
// is. Main thread only.
class KOZCanceledTripTableViewCell : public KOZCommonTableViewCell {
public:
    KOZCanceledTripTableViewCell();

    // The title and value columns, row n of one beside row n of the other.
    struct Contents {
        std::vector<std::string> titles;
        std::vector<std::string> values;
    };
    // `userName` is the signed-in traveller's, "" for nobody.
    static Contents contents(const KOZReservationProtocol& reservation, const std::string& userName);

    std::weak_ptr<UIView> outerView;
    std::weak_ptr<UILabel> statusLabel;
    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UILabel> contentsTitleLabel;
    std::weak_ptr<UILabel> contentsLabel;
    std::weak_ptr<UILabel> cancelReasonLabel;

    const std::shared_ptr<KOZReservationProtocol>& reservation() const { return reservation_; }
    void setReservation(std::shared_ptr<KOZReservationProtocol> reservation);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::shared_ptr<KOZReservationProtocol> reservation_;
};
