#pragma once

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZTableViewCell.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class KOZOfferLeastProtocol;
class KOZReviewProtocol;
class NSLayoutConstraint;
class UIImageView;
class UILabel;

// The rows of the older country page, each registered and dequeued by the
// identifier that names its class.
inline constexpr std::string_view kKOZCountryActivityInnerProductTableViewCell =
    "KOZCountryActivityInnerProductTableViewCell";
inline constexpr std::string_view kKOZCountryFooterTableViewCell = "KOZCountryFooterTableViewCell";
inline constexpr std::string_view kKOZCountryPhotoCollectionTableViewCell = "KOZCountryPhotoCollectionTableViewCell";
inline constexpr std::string_view kKOZCountryPhotoCollectionViewCell = "KOZCountryPhotoCollectionViewCell";

// One offer line of the activities row: photo, name and price. Each update
// rewrites all three; an absent offer leaves the line as it was. A price
// without an amount or a currency symbol shows no price. Main thread only.
class KOZCountryActivityInnerProductTableViewCell : public KOZTableViewCell {
public:
    KOZCountryActivityInnerProductTableViewCell() : KOZTableViewCell(CGRect{0, 0, 375, 90}) {}

    std::weak_ptr<UIImageView> productImageView;
    std::weak_ptr<UILabel> productNameLabel;
    std::weak_ptr<UILabel> productPriceLabel;

    void buildInterface();
    void updateCellWithOffer(const std::shared_ptr<KOZOfferLeastProtocol>& offer);
    // A selected line shows no highlight colour.
    void awakeFromNib() override;
};

// The empty footer of the older country page; all its look is its layout.
class KOZCountryFooterTableViewCell : public KOZTableViewCell {
public:
    KOZCountryFooterTableViewCell() : KOZTableViewCell(CGRect{0, 0, 375, 40}) {}
};

// Hears a tap on a traveller photo of the grid (the older country page).
class kKOZCountryPhotoCollectionTableViewCellDelegate {
public:
    virtual ~kKOZCountryPhotoCollectionTableViewCellDelegate() = default;
    virtual void showPhotoReviewGalleryWithIndex(int index, const std::shared_ptr<UIView>& displacedView) = 0;
    virtual void presentPhotoViewController(int index) = 0;
};

// One traveller photo of the grid: setting `review` loads the small image of
// the review's photo.
class KOZCountryPhotoCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZCountryPhotoCollectionViewCell();

    std::shared_ptr<UIImageView> photoImageView;
    const std::shared_ptr<KOZReviewProtocol>& review() const { return review_; }
    void setReview(std::shared_ptr<KOZReviewProtocol> review);

private:
    std::shared_ptr<KOZReviewProtocol> review_;
};

// The grid of travellers' review photos, three square photos a row, and the
// height such a grid needs. A tap on a photo tells the delegate its index
// and the photo's view. Main thread only.
class KOZCountryPhotoCollectionTableViewCell : public KOZTableViewCell,
                                               public UICollectionViewDataSource,
                                               public UICollectionViewDelegateFlowLayout {
public:
    KOZCountryPhotoCollectionTableViewCell() : KOZTableViewCell(CGRect{0, 0, 375, 125}) {}

    std::shared_ptr<UICollectionView> collectionView;
    std::weak_ptr<NSLayoutConstraint> collectionViewHeightConstraint;
    std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>> reviews;
    int count = 0;
    std::optional<IndexPath> indexPathAtTableView;
    std::weak_ptr<kKOZCountryPhotoCollectionTableViewCellDelegate> delegate;
    // The side of one photo; a third of the screen until the grid lays out.
    CGFloat width = 0;

    void buildInterface();
    void awakeFromNib() override;
    // New reviews replace the shown ones and reload; none keeps them. The
    // row's place is kept either way.
    void updateCellWithPhotos(const std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>>& photos,
                              const IndexPath& indexPath);
    // The row height for that many photos: one photo side per started row.
    CGFloat heightCell(int count) const;

    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
};

// The nibs of the older country page's rows; once, before a table uses them.
void registerCountryPageNibs();
