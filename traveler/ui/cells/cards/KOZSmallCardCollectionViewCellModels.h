#pragma once

#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class KOZHotelProtocol;
struct TextStyle;

// The card content of an offer: the heart follows the wished ids as they
// are at each read, the city line, the instant-booking mark, the medium
// photo, the styled title and the server's price text ("₩ 0" without one).
class KOZSmallCardOfferContent : public KOZSmallCardCollectionViewCellOfferProtocol {
public:
    WishButton wishButton() const override;
    WishHandler wishActionHandler() const override { return wishActionCompleteHandler(); }
    AdditionInformation additionInformation() const override;
    bool isHiddenInstantBookingMarking() const override;
    Image image() const override;
    std::optional<NSAttributedString> title() const override;
    std::optional<NSAttributedString> price() const override;
};

// Recommended offers show no information line.
class KOZSmallCardCollectionViewCellRecommendedOfferProtocol : public KOZSmallCardOfferContent {
public:
    AdditionInformation additionInformation() const override { return {}; }
};

// Nearby offers show their distance, "1.23km"; none hides the line.
class KOZSmallCardCollectionViewCellNearbyOfferProtocol : public KOZSmallCardOfferContent {
public:
    AdditionInformation additionInformation() const override;
    // The distance text of `kilometres`: rounded to hundredths, halves away
    // from zero, in the shortest decimal form with one digit after the point.
    static std::string distanceText(double kilometres);
};

// A partner hotel: its score badge, photo, name and lowest price.
class KOZSmallCardCollectionViewCellHotelProtocol : public virtual KOZSmallCardCollectionViewCellProtocol {
public:
    virtual std::shared_ptr<KOZHotelProtocol> hotel() const = 0;

    HotelPoint hotelPoint() const override;
    Image image() const override;
    std::optional<NSAttributedString> title() const override;
    std::optional<NSAttributedString> price() const override;

    // The badge text of a score: tenths, halves away from zero; "10" for a
    // full score; empty without reviews or for a zero score.
    static std::string pointText(double reviewScore, std::int64_t reviewCount);
};

// The five card models, one per product; all show in a
// KOZSmallCardCollectionViewCell. Made with std::make_shared: the card keeps
// the model as its content.
template <class Content>
class KOZSmallCardOfferModelBase : public CollectionViewCellModel, public Content {
public:
    KOZSmallCardOfferModelBase(std::shared_ptr<KOZOfferLeastProtocol> offer,
                               typename Content::WishHandler wishActionCompleteHandler)
        : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallCardCollectionViewCell>()), offer_(std::move(offer)),
          handler_(std::move(wishActionCompleteHandler)) {}

    std::shared_ptr<KOZOfferLeastProtocol> offer() const override { return offer_; }
    typename Content::WishHandler wishActionCompleteHandler() const override { return handler_; }

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override {
        auto cell = dequeue<KOZSmallCardCollectionViewCell>(collectionView, indexPath);
        cell->configure(sharedSelf<KOZSmallCardOfferModelBase>());
        return cell;
    }

private:
    std::shared_ptr<KOZOfferLeastProtocol> offer_;
    typename Content::WishHandler handler_;
};

class KOZSmallCardCollectionViewCellOfferModel : public KOZSmallCardOfferModelBase<KOZSmallCardOfferContent> {
public:
    explicit KOZSmallCardCollectionViewCellOfferModel(std::shared_ptr<KOZOfferLeastProtocol> offer,
                                                      WishHandler wishActionCompleteHandler = nullptr)
        : KOZSmallCardOfferModelBase(std::move(offer), std::move(wishActionCompleteHandler)) {}
};

class KOZSmallCardCollectionViewCellRecommendedOfferModel
    : public KOZSmallCardOfferModelBase<KOZSmallCardCollectionViewCellRecommendedOfferProtocol> {
public:
    explicit KOZSmallCardCollectionViewCellRecommendedOfferModel(std::shared_ptr<KOZOfferLeastProtocol> offer,
                                                                 WishHandler wishActionCompleteHandler = nullptr)
        : KOZSmallCardOfferModelBase(std::move(offer), std::move(wishActionCompleteHandler)) {}
};

class KOZSmallCardCollectionViewCellNearbyOfferModel
    : public KOZSmallCardOfferModelBase<KOZSmallCardCollectionViewCellNearbyOfferProtocol> {
public:
    explicit KOZSmallCardCollectionViewCellNearbyOfferModel(std::shared_ptr<KOZOfferLeastProtocol> offer,
                                                            WishHandler wishActionCompleteHandler = nullptr)
        : KOZSmallCardOfferModelBase(std::move(offer), std::move(wishActionCompleteHandler)) {}
};

class KOZSmallCardCollectionViewCellHotelModel : public CollectionViewCellModel,
                                                 public KOZSmallCardCollectionViewCellHotelProtocol {
public:
    explicit KOZSmallCardCollectionViewCellHotelModel(std::shared_ptr<KOZHotelProtocol> hotel);

    std::shared_ptr<KOZHotelProtocol> hotel() const override { return hotel_; }
    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;

private:
    std::shared_ptr<KOZHotelProtocol> hotel_;
};

// The hotel card with a semi-bold title.
class KOZSmallCardCollectionViewCellHotelV2Model : public KOZSmallCardCollectionViewCellHotelModel {
public:
    using KOZSmallCardCollectionViewCellHotelModel::KOZSmallCardCollectionViewCellHotelModel;

    bool border = true;

    std::optional<NSAttributedString> title() const override;
};
