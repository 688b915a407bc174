#pragma once

#include "platform/rx/Disposable.h"
#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZOfferLeastProtocol;
class UIButton;
class UIImageView;
class UILabel;
class UIView;

// What a small card shows. Every member has a default, so content that
// supplies nothing shows an empty card with the instant-booking mark, the
// information line, the score badge and the heart hidden.
class KOZSmallCardCollectionViewCellProtocol {
public:
    using WishHandler = std::function<void(std::shared_ptr<KOZOfferLeastProtocol>, bool)>;
    struct WishButton { bool isHidden = true; bool isSelected = false; };
    struct AdditionInformation { bool isHidden = true; std::optional<std::string> value; };
    struct HotelPoint { bool isHidden = true; std::optional<std::string> point; };
    struct Image { std::optional<std::string> url; std::optional<CGFloat> cornerRadius; };

    virtual ~KOZSmallCardCollectionViewCellProtocol() = default;

    virtual WishButton wishButton() const { return {}; }
    virtual WishHandler wishActionHandler() const { return nullptr; }
    virtual AdditionInformation additionInformation() const { return {}; }
    virtual bool isHiddenInstantBookingMarking() const { return true; }
    // The score badge's text; the badge shows exactly when it is not empty.
    virtual HotelPoint hotelPoint() const { return {}; }
    virtual Image image() const { return {}; }
    virtual std::optional<NSAttributedString> title() const { return std::nullopt; }
    virtual std::optional<NSAttributedString> price() const { return std::nullopt; }
    virtual bool isHiddenBorder() const { return false; }

protected:
    KOZSmallCardCollectionViewCellProtocol() = default;
    KOZSmallCardCollectionViewCellProtocol(const KOZSmallCardCollectionViewCellProtocol&) = default;
    KOZSmallCardCollectionViewCellProtocol& operator=(const KOZSmallCardCollectionViewCellProtocol&) = default;
};

// Content of an offer: the heart acts on its offer and reports a change.
class KOZSmallCardCollectionViewCellOfferProtocol : public virtual KOZSmallCardCollectionViewCellProtocol {
public:
    virtual std::shared_ptr<KOZOfferLeastProtocol> offer() const = 0;
    virtual WishHandler wishActionCompleteHandler() const = 0;
};

// The small product card. Each configure shows the content's photo, texts,
// marks, badge and heart, and lets the heart take touches again; storing no
// content changes nothing. The heart of offer content adds or removes the
// offer's wish (sign-in first when nobody is signed in) and takes no
// touches while the request runs. Main thread only.
class KOZSmallCardCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZSmallCardCollectionViewCell();

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UIImageView> instantBookingImageView;
    std::weak_ptr<UIView> additionInformationView;
    std::weak_ptr<UILabel> informationLabel;
    std::weak_ptr<UIButton> wishButton;
    std::weak_ptr<UILabel> hotelPointLabel;

    const std::shared_ptr<const KOZSmallCardCollectionViewCellProtocol>& content() const { return content_; }
    void setContent(std::shared_ptr<const KOZSmallCardCollectionViewCellProtocol> content);
    void configure(std::shared_ptr<const KOZSmallCardCollectionViewCellProtocol> content) {
        setContent(std::move(content));
    }
    void wishButtonAction(UIButton& button);

    void buildInterface();
    void awakeFromNib() override;

private:
    void initializeSubviews();

    std::shared_ptr<const KOZSmallCardCollectionViewCellProtocol> content_;
    // The heart follows the wished list while the card shows its offer.
    std::shared_ptr<Disposable> heartWatch_;
};
