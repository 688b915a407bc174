#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/config/TableViewHeightable.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZBannerProtocol;
class CollectionViewDataSource;
class NSLayoutConstraint;
class UICollectionView;
class UIImageView;
class UILabel;

// The home feed's events carousel: every event banner as an image, with a
// page counter "k / N" under it. The row is as tall as the screen's width
// makes the banners, so the home table reads its height from the model.
class KOZMainV2EventsTableViewCellModel : public TableViewCellModel, public TableViewHeightable {
public:
    using SelectHandler = std::function<void(std::shared_ptr<KOZBannerProtocol>)>;

    KOZMainV2EventsTableViewCellModel(std::vector<std::shared_ptr<KOZBannerProtocol>> events,
                                      SelectHandler selectEventHandler = nullptr);

    std::vector<std::shared_ptr<KOZBannerProtocol>> events;
    // The home's handler for a tapped banner; the row opens the banner's
    // link itself and never calls it.
    SelectHandler selectEventHandler;

    int eventsCount() const { return static_cast<int>(events.size()); }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// One banner of the carousel.
class KOZMainV2EventCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZMainV2EventCollectionViewCellModel(std::shared_ptr<KOZBannerProtocol> event);

    std::shared_ptr<KOZBannerProtocol> event;

    // The iOS-medium address of the banner's first photo, if any.
    std::optional<std::string> imageUrl() const;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The banner's image; every model set, none included, loads it again.
class KOZMainV2EventCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZMainV2EventCollectionViewCell();

    std::weak_ptr<UIImageView> imageView;

    const std::optional<KOZMainV2EventCollectionViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZMainV2EventCollectionViewCellModel> model);
    void configureWithModel(const KOZMainV2EventCollectionViewCellModel& model) { setModel(model); }

    void buildInterface();

private:
    std::optional<KOZMainV2EventCollectionViewCellModel> model_;
};

// The carousel row. Every model rebuilds the banners and puts the counter
// back on page 1 (hidden when there are none); a swipe that comes to rest
// moves the counter to the nearest page. A tap posts the banner click in
// both analytics generations around opening the banner's link. Owned by its
// table; main thread only.
class KOZMainV2EventsTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    KOZMainV2EventsTableViewCell();

    TextStyle currentPageTextStyle;
    TextStyle defaultPageTextStyle;
    std::weak_ptr<UILabel> pageLabel;
    std::weak_ptr<UICollectionView> collectionView;
    std::weak_ptr<NSLayoutConstraint> collectionViewHeightConstraint;
    std::shared_ptr<CollectionViewDataSource> dataSource;

    const std::optional<KOZMainV2EventsTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZMainV2EventsTableViewCellModel> model);
    void configureWithModel(const KOZMainV2EventsTableViewCellModel& model) { setModel(model); }

    // The page a carousel `width` wide shows at offset `x`, counted from 1:
    // the nearest whole page, an exact half counting as the next one.
    static int pageNumber(CGFloat x, CGFloat width);

    void buildInterface();
    void awakeFromNib() override;
    void layoutSubviews() override;

    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

private:
    void setupDataSource();
    void showPage(int page);

    std::optional<KOZMainV2EventsTableViewCellModel> model_;
};
