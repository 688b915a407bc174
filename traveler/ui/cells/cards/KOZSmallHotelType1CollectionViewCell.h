#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class KOZHotelProtocol;
class UIImageView;
class UILabel;

// What the older hotel card shows; nothing by default.
class KOZSmallHotelType1CollectionViewCellProtocol {
public:
    using Image = KOZSmallCardCollectionViewCellProtocol::Image;

    virtual ~KOZSmallHotelType1CollectionViewCellProtocol() = default;

    virtual Image image() const { return {}; }
    virtual std::optional<NSAttributedString> title() const { return std::nullopt; }
    virtual std::optional<NSAttributedString> price() const { return std::nullopt; }
    // The score badge's text; the badge shows exactly when it is not empty.
    virtual std::optional<std::string> hotelPoint() const { return std::nullopt; }

protected:
    KOZSmallHotelType1CollectionViewCellProtocol() = default;
    KOZSmallHotelType1CollectionViewCellProtocol(const KOZSmallHotelType1CollectionViewCellProtocol&) = default;
    KOZSmallHotelType1CollectionViewCellProtocol& operator=(const KOZSmallHotelType1CollectionViewCellProtocol&) = default;
};

// One hotel of the older hotel carousel, read afresh from the hotel on each
// call: its photo, its name, "₩ " and its lowest price in the locale's
// grouping, and its score in tenths. Made with std::make_shared.
class KOZSmallHotelType1CollectionViewCellModel : public CollectionViewCellModel,
                                                  public KOZSmallHotelType1CollectionViewCellProtocol {
public:
    explicit KOZSmallHotelType1CollectionViewCellModel(std::shared_ptr<KOZHotelProtocol> hotel);

    const std::shared_ptr<KOZHotelProtocol> hotel;

    Image image() const override;
    std::optional<NSAttributedString> title() const override;
    std::optional<std::string> hotelPoint() const override;
    std::optional<NSAttributedString> price() const override;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The older hotel card: each configure rewrites the photo, name, price and
// score badge (hidden without a score); storing no content changes nothing.
// It has no actions. Main thread only.
class KOZSmallHotelType1CollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZSmallHotelType1CollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 160, 192}) {}

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> productTitleLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UILabel> hotelPointLabel;

    const std::shared_ptr<const KOZSmallHotelType1CollectionViewCellProtocol>& model() const { return model_; }
    void setModel(std::shared_ptr<const KOZSmallHotelType1CollectionViewCellProtocol> model);
    void configure(std::shared_ptr<const KOZSmallHotelType1CollectionViewCellProtocol> model) {
        setModel(std::move(model));
    }

    void buildInterface();
    void awakeFromNib() override;

private:
    void initializeSubviews();

    std::shared_ptr<const KOZSmallHotelType1CollectionViewCellProtocol> model_;
};
