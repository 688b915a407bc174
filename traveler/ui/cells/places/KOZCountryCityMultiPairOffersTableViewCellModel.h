#pragma once

#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZCountryCityMultiPairOffersProtocol.h"

#include <functional>
#include <memory>
#include <string>

class KOZOfferLeastProtocol;

// The paged three-offer row: one page per block of `datas` (a city's best
// sellers by kind, its popular offers alone in simple mode, or a country's
// popular cities), screen width − 41 wide, 13 apart, so a page advances the
// strip by screen width − 28. A row is 297 high, but a simple best-seller
// row only as high as its one page needs: 89 for one popular offer, 170
// for two, 251 otherwise.
//
// A drag comes to rest on a page start: a flick moves one page from the
// page the row rests on, in its direction, never before the first; a
// release without velocity goes to the nearest page start. A resting place
// past the last page is left to the strip. The page the row rests on is
// the model's and survives reuse of its cell; since a reused cell may show
// the strip at another offset, each drag first takes the page from where
// the strip actually stands. Taps on offers and more buttons go to the two
// callbacks the owner gave. Shared with its cell (std::make_shared); main
// thread only.
class KOZCountryCityMultiPairOffersTableViewCellModel : public KOZBaseCollectionViewTableViewCellProtocol,
                                                       public KOZCountryCityMultiPairOffersProtocol {
public:
    enum class Section { contents = 0 };
    using SelectOfferHandler = std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&)>;
    using SelectMoreHandler = std::function<void(const std::string&)>;

    KOZCountryCityMultiPairOffersTableViewCellModel(MultiPairOffersViewType viewType,
                                                    SelectOfferHandler selectOfferHandler,
                                                    SelectMoreHandler selectMoreHandler);

    CGFloat cellViewHeight() const { return cellViewHeight_; }
    void setCellViewHeight(CGFloat height) { cellViewHeight_ = height; }
    UIEdgeInsets collectionViewMargin() const override { return {}; }
    CGFloat collectionViewHeight() const override { return cellViewHeight_; }
    UIEdgeInsets sectionInsets() const override { return UIEdgeInsets{0, -16, 0, 0}; }

    int currentPage = 0;
    MultiPairOffersViewType viewType() const override { return viewType_; }

    void setupCollectionView(UICollectionView& collectionView) override;
    void updateModel() override;

    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) override;

private:
    // The page count: the items of the data source's last section.
    int pageCount() const;

    CGFloat cellViewHeight_ = 297;
    SelectOfferHandler selectOfferHandler_;
    SelectMoreHandler selectMoreHandler_;
    MultiPairOffersViewType viewType_;
};
