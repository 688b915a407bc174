#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "platform/foundation/values/Geometry.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"
#include "traveler/ui/kit/paging/CMPageControl.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZBannerInOffersProtocol;
class NSLayoutConstraint;
class UIButton;
class UIControl;
class UIView;

// A full-width button row ("더 보기" unless its builder names it) whose tap
// runs the model's handler. The model carries the button's title, height and
// margins, so several screens share the row. Shared by its section and its
// cell, which reads the handler at tap time: update() changes the next tap
// at once, the title, margins and height at the next configuration. Owners
// capture themselves weakly in the handler.
class KOZMoreButtonTableViewCellModel : public TableViewCellModel {
public:
    static constexpr UIEdgeInsets defaultViewMargin{0, 16, 16, 16};

    explicit KOZMoreButtonTableViewCellModel(std::string title = "더 보기", CGFloat buttonHeight = 40,
                                             UIEdgeInsets viewMargin = defaultViewMargin,
                                             std::function<void()> moreHandler = nullptr);
    KOZMoreButtonTableViewCellModel(std::string title, std::function<void()> moreHandler);

    std::string title;
    std::function<void()> moreHandler;
    UIEdgeInsets viewMargin;
    CGFloat buttonHeight;

    // Changes the model only; a shown cell follows at its next configuration.
    void update(std::string title = "더 보기", CGFloat buttonHeight = 40, UIEdgeInsets viewMargin = defaultViewMargin,
                std::function<void()> moreHandler = nullptr);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The more-button row's cell: one bordered button (`tourTicket.more`)
// placed by the model's margins and height and titled from it. No
// highlight; a bottom line inset 16 points on both sides.
class KOZMoreButtonTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UIButton> moreButton;
    std::weak_ptr<NSLayoutConstraint> viewConstraintTop;
    std::weak_ptr<NSLayoutConstraint> viewConstraintBottom;
    std::weak_ptr<NSLayoutConstraint> viewConstraintLeft;
    std::weak_ptr<NSLayoutConstraint> viewConstraintRight;
    std::weak_ptr<NSLayoutConstraint> buttonConstraintHeight;

    const std::shared_ptr<KOZMoreButtonTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const std::shared_ptr<KOZMoreButtonTableViewCellModel>& model);
    void moreButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::shared_ptr<KOZMoreButtonTableViewCellModel> model_;
};

// The event-banner row of the tour-and-ticket home: a banner pager under a
// top spacing (32 points unless its builder says otherwise) with a row of
// dots, one per banner (one for none). A tap on a banner hands it to
// `touchButtonHandler`. Shared by its section and its cell; owners capture
// themselves weakly in the handler.
class KOZPagingDotIndicatorTableViewCellModel : public TableViewCellModel {
public:
    using Banners = std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>;
    using TouchHandler = std::function<void(const std::shared_ptr<KOZBannerInOffersProtocol>&)>;

    explicit KOZPagingDotIndicatorTableViewCellModel(Banners banners, float viewConstraintTop = 32.0f,
                                                     TouchHandler touchButtonHandler = nullptr);

    Banners banners;
    TouchHandler touchButtonHandler;
    float viewConstraintTop;

    // The iOS-medium address of the banner's first photo; none out of range.
    std::optional<std::string> imageURL(std::size_t page) const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The event-banner row's cell: the pager (`tourTicket.banner`, sliding every
// 7.0 s with two or more banners) and its dots (`tourTicket.banner.dots`),
// which take no touches. The current dot follows the pager: the page at
// least half in view, wrapping to the first dot past the middle between
// the last banner and the first after it.
class KOZPagingDotIndicatorTableViewCell : public KOZBannerPagerTableViewCell, public CMPageControlDelegate {
public:
    static constexpr double AUTOMATIC_SLIDING_INTERVAL = 7.0;

    KOZPagingDotIndicatorTableViewCell() : KOZBannerPagerTableViewCell(AUTOMATIC_SLIDING_INTERVAL) {}

    bool needUpdateLabel = false;
    std::weak_ptr<NSLayoutConstraint> viewConstraintTop;
    std::weak_ptr<CMPageControl> pageControl() const { return pageControl_; }
    // Connects the dots: this cell becomes their delegate and they stop taking touches.
    void setPageControl(const std::shared_ptr<CMPageControl>& control);

    const std::shared_ptr<KOZPagingDotIndicatorTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const std::shared_ptr<KOZPagingDotIndicatorTableViewCellModel>& model);

    // The dots are an indicator only.
    void elementClicked(CMPageControl& pageControl, int atIndex) override;
    bool shouldChangeIndex(int from, int to) override;

    void buildInterface();
    void awakeFromNib() override;

protected:
    const Banners& shownBanners() const override;
    std::optional<std::string> pageImageURL(std::size_t page) const override;
    void pageTapped(std::size_t page) override;
    void pagerScrolled(InfiniteCollectionView& pager) override;

private:
    std::shared_ptr<CMPageControl> dots() const;

    std::shared_ptr<KOZPagingDotIndicatorTableViewCellModel> model_;
    std::weak_ptr<CMPageControl> pageControl_;
};
