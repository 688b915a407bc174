#pragma once

#include "platform/rx/Disposable.h"
#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZHotelProtocol;
class KOZOfferLeastProtocol;
class UIButton;
class UIImageView;
class UILabel;

// What the small product tile shows, one answer per view. Every answer has a
// default, so content that answers nothing shows an empty tile with the
// heart, both marks and the point badge hidden.
class KOZSmallProductCollectionViewCellProtocol {
public:
    struct WishButton {
        bool isHidden = true;
        bool isSelected = false;
    };

    virtual ~KOZSmallProductCollectionViewCellProtocol() = default;

    virtual WishButton wishButton() const { return {}; }
    virtual std::optional<std::string> subInformation() const { return std::nullopt; }
    virtual bool isHiddenInstantBookingMarking() const { return true; }
    // The review point the badge shows; none or empty hides the badge.
    virtual std::optional<std::string> hotel() const { return std::nullopt; }
    virtual std::optional<std::string> image() const { return std::nullopt; }
    virtual std::optional<NSAttributedString> title() const { return std::nullopt; }
    virtual std::optional<NSAttributedString> price() const { return std::nullopt; }
    virtual std::optional<NSAttributedString> originalPrice() const { return std::nullopt; }
    virtual bool isHiddenGuaranteePriceLabel() const { return true; }

protected:
    KOZSmallProductCollectionViewCellProtocol() = default;
    KOZSmallProductCollectionViewCellProtocol(const KOZSmallProductCollectionViewCellProtocol&) = default;
    KOZSmallProductCollectionViewCellProtocol& operator=(const KOZSmallProductCollectionViewCellProtocol&) = default;
};

// An offer's answers, read afresh from the offer at every call: the heart
// shown and selected while the offer's id is among the wished ids now, the
// medium photo of its first photo, the server's price texts ("₩ 0" without
// a main price text, an empty struck text without an original one), the
// instant-booking mark and the guarantee label from the offer's flags. The
// point badge stays hidden.
class KOZSmallProductCollectionViewCellOfferProtocol : public KOZSmallProductCollectionViewCellProtocol {
public:
    using WishHandler = std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&, bool)>;

    virtual std::shared_ptr<KOZOfferLeastProtocol> offer() const = 0;
    // Hears a wish change of the offer that succeeded: the offer and whether
    // it is wished now.
    virtual WishHandler wishActionCompleteHandler() const { return nullptr; }

    WishButton wishButton() const override;
    bool isHiddenInstantBookingMarking() const override;
    std::optional<std::string> image() const override;
    std::optional<NSAttributedString> title() const override;
    std::optional<NSAttributedString> price() const override;
    std::optional<NSAttributedString> originalPrice() const override;
    bool isHiddenGuaranteePriceLabel() const override;
};

// A partner hotel's answers: its picture, name, "₩ " and the lowest price
// with the locale's grouping, and its review point (tenths, halves away from
// zero, "10" for a full score, empty without reviews or for a zero score).
// No heart, marks, sub line or struck price.
class KOZSmallProductCollectionViewCellHotelProtocol : public KOZSmallProductCollectionViewCellProtocol {
public:
    // The hotel record; `hotel()` is the point text the badge shows.
    virtual std::shared_ptr<KOZHotelProtocol> hotelRecord() const = 0;

    std::optional<std::string> hotel() const override;
    std::optional<std::string> image() const override;
    std::optional<NSAttributedString> title() const override;
    std::optional<NSAttributedString> price() const override;
};

// The small product tile's item for one offer, with what its sub line says:
// the category, or the category and the first city joined by " ・ " (the
// joiner always there, a missing side empty). A value the tile copies at
// each binding.
class KOZSmallProductCollectionViewCellOfferModel : public CollectionViewCellModel,
                                                    public KOZSmallProductCollectionViewCellOfferProtocol {
public:
    enum class SubInformationType { offerType, offerTypeCityName, cityName };

    KOZSmallProductCollectionViewCellOfferModel(std::shared_ptr<KOZOfferLeastProtocol> offer,
                                                SubInformationType subInformationType = SubInformationType::offerType,
                                                WishHandler wishActionCompleteHandler = nullptr);

    SubInformationType subInformationType;

    std::shared_ptr<KOZOfferLeastProtocol> offer() const override { return offer_; }
    WishHandler wishActionCompleteHandler() const override { return wishActionCompleteHandler_; }
    std::optional<std::string> subInformation() const override;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;

private:
    std::shared_ptr<KOZOfferLeastProtocol> offer_;
    WishHandler wishActionCompleteHandler_;
};

// The small product tile's item for one partner hotel. A value the tile
// copies at each binding.
class KOZSmallProductCollectionViewCellHotelModel : public CollectionViewCellModel,
                                                    public KOZSmallProductCollectionViewCellHotelProtocol {
public:
    explicit KOZSmallProductCollectionViewCellHotelModel(std::shared_ptr<KOZHotelProtocol> hotel);

    std::shared_ptr<KOZHotelProtocol> hotelRecord() const override { return hotel_; }

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;

private:
    std::shared_ptr<KOZHotelProtocol> hotel_;
};

// The small product tile of offer and hotel carousels, the wish list and the
// accommodation list. Binding (setting a model; none changes nothing) sets
// every view both ways, so a reused tile shows only its new product, and
// gives the heart its touches back. The heart (accessibility identifier
// "tile.heart") of an offer asks the wish service to add or remove it:
// nobody signed in opens sign-in and changes nothing; otherwise the heart
// takes no touches until the answer. A success selects or empties it, tells
// the tapped model's handler and shows the change's toast; a failure or a
// refusal puts it back with neither. An answer that comes after the tile was
// bound to another product leaves the heart to that product. A view missing
// from the tile's interface stops the process when the tile binds. Main
// thread only.
class KOZSmallProductCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZSmallProductCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 160, 201}) {}

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> productTitleLabel;
    std::weak_ptr<UILabel> originalPriceLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UIImageView> instantBookingImageView;
    std::weak_ptr<UILabel> subInformationLabel;
    std::weak_ptr<UIButton> wishButton;
    std::weak_ptr<UILabel> hotelPointLabel;
    std::weak_ptr<UILabel> guaranteeLabel;

    const std::shared_ptr<const KOZSmallProductCollectionViewCellProtocol>& model() const { return model_; }
    void setModel(std::shared_ptr<const KOZSmallProductCollectionViewCellProtocol> model);
    void configure(std::shared_ptr<const KOZSmallProductCollectionViewCellProtocol> model);
    void wishButtonAction(UIButton& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    void initializeSubviews();
    // Whether the tile shows the offer with this id now.
    bool showsOffer(std::int64_t offerID) const;

    std::shared_ptr<const KOZSmallProductCollectionViewCellProtocol> model_;
    std::shared_ptr<Disposable> heartWatch_;
};
