#pragma once

#include "platform/ui/lists/UICollectionViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class UIImage;
class UIImageView;
class UILabel;

// One summary chip: an icon, a short title and its content.
class KOZNewOfferDetailCategoryProtocol {
public:
    virtual ~KOZNewOfferDetailCategoryProtocol() = default;
    virtual std::shared_ptr<UIImage> image() const = 0;
    virtual std::string title() const = 0;
    virtual std::string content() const = 0;

protected:
    KOZNewOfferDetailCategoryProtocol() = default;
    KOZNewOfferDetailCategoryProtocol(const KOZNewOfferDetailCategoryProtocol&) = default;
    KOZNewOfferDetailCategoryProtocol& operator=(const KOZNewOfferDetailCategoryProtocol&) = default;
};

// The chip data the chips row derives from its offer.
struct KOZNewOfferDetailCategory final : KOZNewOfferDetailCategoryProtocol {
    KOZNewOfferDetailCategory(std::shared_ptr<UIImage> image, std::string title, std::string content)
        : image_(std::move(image)), title_(std::move(title)), content_(std::move(content)) {}

    std::shared_ptr<UIImage> image() const override { return image_; }
    std::string title() const override { return title_; }
    std::string content() const override { return content_; }

private:
    std::shared_ptr<UIImage> image_;
    std::string title_;
    std::string content_;
};

// The nib names, and reuse identifiers, of the two chip layouts.
inline constexpr const char* kKOZNewOfferDetailCategoriesCollectionViewCell =
    "KOZNewOfferDetailCategoriesCollectionViewCell";
inline constexpr const char* kKOZNewOfferDetailSingleCategoryCollectionViewCell =
    "KOZNewOfferDetailSingleCategoryCollectionViewCell";

// One chip as a collection item. `single` picks the compact layout (icon
// and content only) that a row of one chip uses.
class KOZNewOfferDetailCategoryModel : public CollectionViewCellModel, public KOZNewOfferDetailCategoryProtocol {
public:
    explicit KOZNewOfferDetailCategoryModel(const KOZNewOfferDetailCategoryProtocol& categoryData, bool single = false);

    std::shared_ptr<UIImage> image() const override { return image_; }
    std::string title() const override { return title_; }
    std::string content() const override { return content_; }
    const bool single;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;

private:
    std::shared_ptr<UIImage> image_;
    std::string title_;
    std::string content_;
};

// The base of both chip cells: it keeps the chip it shows.
class KOZNewOfferDetailCategoryCollectionViewCell : public UICollectionViewCell,
                                                    public ReusableView,
                                                    public NibLoadableView {
public:
    using UICollectionViewCell::UICollectionViewCell;

    const std::shared_ptr<KOZNewOfferDetailCategoryModel>& model() const { return model_; }
    virtual void configureWithModel(std::shared_ptr<KOZNewOfferDetailCategoryModel> model) { model_ = std::move(model); }

protected:
    // Both layouts show the chip's icon and content.
    void showImageAndContent(const std::weak_ptr<UIImageView>& imageView, const std::weak_ptr<UILabel>& contentLabel);

private:
    std::shared_ptr<KOZNewOfferDetailCategoryModel> model_;
};

// A chip among several: icon, title and content, the content wrapping onto
// as many lines as it needs in the measuring font (12-point regular).
class KOZNewOfferDetailCategoriesCollectionViewCell : public KOZNewOfferDetailCategoryCollectionViewCell {
public:
    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> contentLabel;

    void configureWithModel(std::shared_ptr<KOZNewOfferDetailCategoryModel> model) override;
    void buildInterface();
};

// The one chip of a single-chip row: icon and content, no title.
class KOZNewOfferDetailSingleCategoryCollectionViewCell : public KOZNewOfferDetailCategoryCollectionViewCell {
public:
    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> contentLabel;

    void configureWithModel(std::shared_ptr<KOZNewOfferDetailCategoryModel> model) override;
    void buildInterface();
};
