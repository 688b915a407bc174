#pragma once

#include "platform/ui/lists/InfiniteCollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZBannerInOffersProtocol;
class UIImageView;
class UILabel;

// One page of a banner pager: an image view filling it, the photo cut to
// the page (aspect fill, clipped).
class KOZBannerPageCell : public UICollectionViewCell {
public:
    KOZBannerPageCell();
    std::shared_ptr<UIImageView> imageView;
};

// What the banner rows share: the cell is its pager's data source and
// delegate (held weakly by the pager). Pages are registered as "cell", each
// as large as the pager; with two or more banners the pager loops and slides
// on every `slidingInterval` seconds on the main run loop, with one or none
// it neither loops nor slides. bindBanners() re-binds a reused row: it goes
// back to the first banner when the first banner's id changed, and when
// only the number of banners changed it keeps the page in view, moved back
// onto the last banner when that page is gone. A page with no photo address
// stays empty on the loader's grey. Main thread only.
class KOZBannerPagerTableViewCell : public KOZSeparatorTableViewCell,
                                    public InfiniteCollectionViewDataSource,
                                    public InfiniteCollectionViewDelegate {
public:
    using Banners = std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>;

    explicit KOZBannerPagerTableViewCell(double slidingInterval) : slidingInterval_(slidingInterval) {}

    std::weak_ptr<InfiniteCollectionView> pagerView() const { return pagerView_; }
    // Connects the pager and sets it up: page class, full-size pages, the
    // sliding interval.
    void setPagerView(const std::shared_ptr<InfiniteCollectionView>& pager);

    int numberOfItems(InfiniteCollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(InfiniteCollectionView& collectionView,
                                                        const IndexPath& dequeueIndexPath,
                                                        const IndexPath& usableIndexPath) override;
    std::optional<CGSize> sizeForItemAt(InfiniteCollectionView& collectionView, const IndexPath& indexPath) override;
    void didSelectItemAt(InfiniteCollectionView& collectionView, const IndexPath& usableIndexPath) override;
    void didScroll(InfiniteCollectionView& collectionView) override;

protected:
    // What re-binding did, for the row to bring its counter along: kept the
    // position, must go back to the first banner (the row selects it), or
    // moved to `page` because the number of banners changed.
    enum class Rebind { kept, toFirst, clamped };
    struct Binding {
        Rebind how = Rebind::kept;
        int page = 0;
    };
    // The banners the pager shows now.
    virtual const Banners& shownBanners() const = 0;
    virtual std::optional<std::string> pageImageURL(std::size_t page) const = 0;
    // After the pager scrolled to a tapped page.
    virtual void pageTapped(std::size_t page) = 0;
    virtual void pagerScrolled(InfiniteCollectionView& pager) = 0;
    // Call with the banners shown so far; `store` puts the new model in place
    // before the pager reloads. Returns what became of the position.
    Binding bindBanners(const Banners& before, const std::function<void()>& store);
    std::shared_ptr<InfiniteCollectionView> pager() const;

private:
    std::weak_ptr<InfiniteCollectionView> pagerView_;
    double slidingInterval_;
};

// A pager of banners with a page counter. With `needUseSecontPhoto` a page
// shows its banner's second photo and nothing when there is none; without
// it, the first. A tap on a page hands that page's banner to
// `touchButtonHandler`. Shared by its section and its cell; owners capture
// themselves weakly in the handler.
class KOZHotdealBannerTableViewCellModel : public TableViewCellModel {
public:
    using TouchHandler = std::function<void(const std::shared_ptr<KOZBannerInOffersProtocol>&)>;
    explicit KOZHotdealBannerTableViewCellModel(std::vector<std::shared_ptr<KOZBannerInOffersProtocol>> banners,
                                                bool needUseSecontPhoto = false, TouchHandler touchButtonHandler = nullptr);

    std::vector<std::shared_ptr<KOZBannerInOffersProtocol>> banners;
    bool needUseSecontPhoto;
    TouchHandler touchButtonHandler;

    // The iOS-medium image address a page shows; none for a page out of
    // range, a missing chosen photo or size.
    std::optional<std::string> imageURL(std::size_t page) const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The hot-deal banner row: the pager (`hotdeal.banner`, sliding every 5.0 s)
// with a "3 / 5" counter over it, the current number in white and the rest
// in 80 % white. The counter follows every scroll and tap; a new first
// banner brings back page 1 and "1 / N".
class KOZHotdealBannerTableViewCell : public KOZBannerPagerTableViewCell {
public:
    static constexpr double AUTOMATIC_SLIDING_INTERVAL = 5.0;

    KOZHotdealBannerTableViewCell() : KOZBannerPagerTableViewCell(AUTOMATIC_SLIDING_INTERVAL) {}

    std::weak_ptr<UILabel> pageLabel;
    bool needUpdateLabel = false;

    const std::shared_ptr<KOZHotdealBannerTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const std::shared_ptr<KOZHotdealBannerTableViewCellModel>& model);
    // Writes "i+1 / count" for the zero-based page.
    void updateNumberLabel(int currentIndex);

    void buildInterface();
    void awakeFromNib() override;

protected:
    const Banners& shownBanners() const override;
    std::optional<std::string> pageImageURL(std::size_t page) const override;
    void pageTapped(std::size_t page) override;
    void pagerScrolled(InfiniteCollectionView& pager) override;

private:
    std::shared_ptr<KOZHotdealBannerTableViewCellModel> model_;
};
