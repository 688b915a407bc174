#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class CollectionViewDataSource;
class KOZHotelProtocol;
class KOZOfferLeastProtocol;
class NSLayoutConstraint;
class UICollectionView;
class UILabel;

// A titled strip of small product cards: offers viewed together with this
// one, recommended hotels of the offer's city, or a guide's registered
// offers. The kind decides the title, the cards, the space below the strip
// and what a tap on a card does. Shared by its section and its cell; the
// offer cards' wish callbacks keep it alive.
class KOZNewOfferDetailRecommendModel : public TableViewCellModel {
public:
    // Only chooses the analytics of a tap on an offer card.
    enum class CellPosition { none, offerList, offerRecommend, wishlist };

    struct CellType {
        struct offer {
            std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers;
            CGFloat bottomSpace = 0;
            CellPosition channel = CellPosition::none;
        };
        struct hotel {
            std::optional<std::string> countryKeyName;
            std::optional<std::string> cityKeyName;
            std::optional<std::string> cityName;
            std::vector<std::shared_ptr<KOZHotelProtocol>> hotels;
            CGFloat bottomSpace = 0;
        };
        struct guideOffers {
            std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers;
            CGFloat bottomSpace = 0;
        };
        std::variant<offer, hotel, guideOffers> value;
    };

    using DidSelectHandler = std::function<void(std::shared_ptr<KOZOfferLeastProtocol>)>;
    using WishActionCompleteHandler = std::function<void(std::shared_ptr<KOZOfferLeastProtocol>, bool)>;

    KOZNewOfferDetailRecommendModel(CellType type, DidSelectHandler didSelectHandler = nullptr,
                                    WishActionCompleteHandler wishActionCompleteHandler = nullptr);

    DidSelectHandler didSelectHandler;
    WishActionCompleteHandler wishActionCompleteHandler;
    CellType type;

    CGFloat bottomSpace() const;
    // "이 상품을 본 여행자가 함께 본 상품", the city's name followed by
    // " 추천 숙소" (its blank kept when the city has no name), or "등록된 상품".
    std::string title() const;
    // One card model per entry, in list order.
    std::vector<std::shared_ptr<CollectionViewCellModel>> cardModels();
    // A tap on the card at `index`; an index past the list does nothing.
    void didSelectItem(std::size_t index);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The row: a title over a horizontal strip of cards, the model's bottom
// space below it. Each new model rebuilds title and cards, so a reused row
// shows only its new model; the same model again keeps them as they are.
// An empty list shows the title over an empty strip. Main thread only.
class KOZNewOfferDetailRecommendTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UICollectionView> collectionView;
    std::weak_ptr<NSLayoutConstraint> collectionViewBottomSpaceConstraint;

    const std::shared_ptr<KOZNewOfferDetailRecommendModel>& model() const { return model_; }
    void setModel(std::shared_ptr<KOZNewOfferDetailRecommendModel> model);
    void configureWithModel(std::shared_ptr<KOZNewOfferDetailRecommendModel> model);

    void buildInterface();
    void awakeFromNib() override;
    void setupDataSource();
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    std::shared_ptr<CollectionViewDataSource> dataSource;
    std::shared_ptr<KOZNewOfferDetailRecommendModel> model_;
};
