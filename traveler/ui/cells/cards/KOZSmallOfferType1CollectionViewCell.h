#pragma once

#include "platform/rx/Disposable.h"
#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZOfferLeastProtocol;
class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;

// What the older offer card shows. Every member has a default, so content
// that supplies nothing shows an empty card with both marks and the heart
// hidden.
class KOZSmallOfferType1CollectionViewCellProtocol {
public:
    using WishHandler = std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&, bool)>;
    using Image = KOZSmallCardCollectionViewCellProtocol::Image;
    using WishButton = KOZSmallCardCollectionViewCellProtocol::WishButton;

    virtual ~KOZSmallOfferType1CollectionViewCellProtocol() = default;

    virtual Image image() const { return {}; }
    virtual WishButton wishButton() const { return {}; }
    virtual WishHandler wishActionHandler() const { return nullptr; }
    virtual std::optional<NSAttributedString> title() const { return std::nullopt; }
    virtual std::optional<std::string> subInformation() const { return std::nullopt; }
    virtual bool isHiddenInstantBookingMarking() const { return true; }
    virtual std::optional<NSAttributedString> price() const { return std::nullopt; }
    virtual std::optional<NSAttributedString> originalPrice() const { return std::nullopt; }
    virtual bool isHiddenPriceGuarantee() const { return true; }

protected:
    KOZSmallOfferType1CollectionViewCellProtocol() = default;
    KOZSmallOfferType1CollectionViewCellProtocol(const KOZSmallOfferType1CollectionViewCellProtocol&) = default;
    KOZSmallOfferType1CollectionViewCellProtocol& operator=(const KOZSmallOfferType1CollectionViewCellProtocol&) = default;
};

// One offer of the older offer carousel. Every value is read afresh from
// the offer (and the wished ids) on each call: the server's price texts as
// they are ("0원" without one), the original price struck through, and the
// sub line the subtitle type names. Made with std::make_shared.
class KOZSmallOfferType1CollectionViewCellModel : public CollectionViewCellModel,
                                                  public KOZSmallOfferType1CollectionViewCellProtocol {
public:
    // The card's sub line: the first city's name, the category's name, or
    // both as "city · category" (city first, whatever the name says).
    enum class SubtitleType : int { city = 0, category = 1, categoryCity = 2 };

    KOZSmallOfferType1CollectionViewCellModel(std::shared_ptr<KOZOfferLeastProtocol> offer,
                                              SubtitleType subtitleType = SubtitleType::category,
                                              WishHandler wishActionCompleteHandler = nullptr);

    const std::shared_ptr<KOZOfferLeastProtocol> offer;
    const SubtitleType subtitleType;
    const WishHandler wishActionCompleteHandler;

    std::optional<std::string> subInformation() const override;
    WishButton wishButton() const override;
    WishHandler wishActionHandler() const override { return wishActionCompleteHandler; }
    bool isHiddenInstantBookingMarking() const override;
    Image image() const override;
    std::optional<NSAttributedString> title() const override;
    std::optional<NSAttributedString> originalPrice() const override;
    std::optional<NSAttributedString> price() const override;
    bool isHiddenPriceGuarantee() const override;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The older offer card. Each configure shows the content's photo, texts,
// marks and heart, closes the gap before the price when there is no struck
// price, and lets the heart take touches again; storing no content changes
// nothing. The heart adds or removes the offer's wish (sign-in first when
// nobody is signed in); a success reports to the model's handler, shows a
// toast and posts "WishResult" without user information. Main thread only.
class KOZSmallOfferType1CollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZSmallOfferType1CollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 160, 213}) {}

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> productTitleLabel;
    std::weak_ptr<UILabel> originalPriceLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UIImageView> instantBookingImageView;
    std::weak_ptr<UILabel> subInformationLabel;
    std::weak_ptr<UIButton> wishButton;
    std::weak_ptr<NSLayoutConstraint> priceLabelConstraintLeft;
    std::weak_ptr<UILabel> priceGuaranteeLabel;

    const std::shared_ptr<const KOZSmallOfferType1CollectionViewCellProtocol>& model() const { return model_; }
    void setModel(std::shared_ptr<const KOZSmallOfferType1CollectionViewCellProtocol> model);
    void configure(std::shared_ptr<const KOZSmallOfferType1CollectionViewCellProtocol> model);
    void wishButtonAction(UIButton& button);
    // A wish add (true) or removal (false) of the shown offer succeeded: the
    // model's handler hears it.
    void wishActionCompleted(bool wished);

    void buildInterface();
    void awakeFromNib() override;

private:
    void initializeSubviews();

    std::shared_ptr<const KOZSmallOfferType1CollectionViewCellProtocol> model_;
    // The heart follows the wished list while the card shows its offer.
    std::shared_ptr<Disposable> heartWatch_;
};

// Nothing makes, registers or shows it; it exists under its name.
class KOZSmallOfferType2CollectionViewCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
};
