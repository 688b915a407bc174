#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZBanner;
class UIImageView;

// A banner row: the banner's first photo (its iOS-large address) across the
// screen's width less the side insets, as tall as that width times `ratio`,
// rounded to the nearest whole point (halves up). A tap on the image calls
// `handler`. A value the cell copies.
class KOZInsetableBannerTableViewCellModel : public TableViewCellModel, public Insetable {
public:
    KOZInsetableBannerTableViewCellModel(std::shared_ptr<KOZBanner> banner, CGFloat ratio = 0.2,
                                         UIEdgeInsets inset = {}, std::function<void()> handler = nullptr);

    std::function<void()> handler;
    CGFloat ratio;
    std::shared_ptr<KOZBanner> banner;

    // The iOS-large address of the banner's first photo, if any.
    std::optional<std::string> photoUrl() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The banner row's cell: an image view that takes touches, pinned inside
// the inset at the worked-out height (45 before the first model). Every
// model set, none included, works the height out again and loads the image;
// a tap calls the handler of the model shown at that moment. Main thread only.
class KOZInsetableBannerTableViewCell : public KOZTableViewCell {
public:
    KOZInsetableBannerTableViewCell();

    std::weak_ptr<UIImageView> bannerImageView;

    CGFloat bannerHeight() const { return bannerHeight_; }
    const std::optional<KOZInsetableBannerTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZInsetableBannerTableViewCellModel> model);
    void configureWithModel(const KOZInsetableBannerTableViewCellModel& model) { setModel(model); }
    void tapped();

    void buildInterface();
    void awakeFromNib() override;
    void updateConstraints() override;
    void layoutSubviews() override;

private:
    void place();

    CGFloat bannerHeight_ = 0;
    std::optional<KOZInsetableBannerTableViewCellModel> model_;
};
