#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZOfferLeastProtocol;
class NSLayoutConstraint;
class UIButton;
class UIControl;
class UIGestureRecognizer;
class UILabel;
class UIStackView;
class UIView;

// One page of the paged offer row: a block's offers (the page shows the
// first three) under an optional header of the block's name and a more
// button. A page without a name, key or more title is simple: no header.
// A value copied into its cell; the callbacks belong to the row's owner.
class KOZCountryCityMultiPairOffersCollectionViewCellModel : public CollectionViewCellModel {
public:
    using SelectOfferHandler = std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&)>;
    using SelectMoreHandler = std::function<void(const std::string&)>;

    KOZCountryCityMultiPairOffersCollectionViewCellModel(std::optional<std::string> name,
                                                         std::optional<std::string> parameterKey,
                                                         std::optional<std::string> moreTitle,
                                                         std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers,
                                                         SelectOfferHandler selectOfferHandler,
                                                         SelectMoreHandler selectMoreHandler);

    std::optional<std::string> name;
    std::optional<std::string> parameterKey;
    std::optional<std::string> moreTitle;
    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers;
    SelectOfferHandler selectOfferHandler;
    SelectMoreHandler selectMoreHandler;

    // A titled page needs all three texts.
    bool isSimpleMode() const { return !name || !parameterKey || !moreTitle; }

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// What one offer slot of a page shows; every answer but `offer` has a
// default read from the offer (none when there is no offer): the first
// photo's small address, the title, the main price's server text, and the
// instant-booking mark for offers confirmed without waiting.
class StackViewOfferProtocol {
public:
    virtual ~StackViewOfferProtocol() = default;
    virtual std::shared_ptr<KOZOfferLeastProtocol> offer() const = 0;
    virtual bool isHidden() const;
    virtual std::optional<std::string> imageUrl() const;
    virtual std::optional<std::string> title() const;
    virtual std::optional<std::string> priceString() const;
    virtual bool isHiddenInstantBookingImage() const;
};

// The page's cell: a header (upper line, title, more button) over a
// vertical stack of five views — offer, line, offer, line, offer — that
// the interface file holds and every binding only shows, hides and fills.
// Each offer view carries its photo, title, price and instant mark under
// the tags of TagInStackView. A tap on an offer view hands that offer to
// the model's offer callback; a tap anywhere else in the stack (a line, a
// slot whose index the shown model has no offer for) does nothing. Missing
// outlets stop the process. Owned by its collection; main thread only.
class KOZCountryCityMultiPairOffersCollectionViewCell : public KOZCollectionViewCell2 {
public:
    enum class TagInStackView : std::int64_t {
        imageView = 100,
        titleLabel = 101,
        priceLabel = 102,
        instantBookingImageView = 103,
    };
    enum class StackViewSubviewsIndex : int { firstView = 0, firstLineView = 1, secondView = 2, lastLineView = 3, lastView = 4 };
    // The tag the interface file gives the two lines: never an offer index.
    static constexpr std::int64_t lineTag = -1;
    // The space above the stack of a titled page, room for its header.
    static constexpr CGFloat headerSpacing = 45;

    KOZCountryCityMultiPairOffersCollectionViewCell();

    std::weak_ptr<UIView> upperLineView;
    std::weak_ptr<UIStackView> stackView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIButton> moreButton;
    std::weak_ptr<NSLayoutConstraint> stackViewTopSpacingConstraint;

    const std::optional<KOZCountryCityMultiPairOffersCollectionViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZCountryCityMultiPairOffersCollectionViewCellModel> model);
    void configureWithModel(const KOZCountryCityMultiPairOffersCollectionViewCellModel& model) { setModel(model); }

    void tappedOffer(UIGestureRecognizer& sender);
    void moreAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    void bind(const KOZCountryCityMultiPairOffersCollectionViewCellModel& model);
    static void setStackView(UIView& subview, const StackViewOfferProtocol& stackViewOffer);

    std::optional<KOZCountryCityMultiPairOffersCollectionViewCellModel> model_;
};
