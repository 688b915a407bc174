#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZBannerInOffersProtocol;
class UIButton;
class UIControl;
class UIImageView;

// A pager of banners, one page per banner. With `needUseSecontPhoto` a page
// shows its banner's second photo when the banner has more than one, else
// its first. A tap on a page hands that page's banner to
// `touchButtonHandler`. A value copied into its cell; owners capture
// themselves weakly in the handler.
class KOZHotdealBannerTableViewCellModel : public TableViewCellModel {
public:
    using TouchHandler = std::function<void(const std::shared_ptr<KOZBannerInOffersProtocol>&)>;
    explicit KOZHotdealBannerTableViewCellModel(std::vector<std::shared_ptr<KOZBannerInOffersProtocol>> banners,
                                                bool needUseSecontPhoto = false, TouchHandler touchButtonHandler = nullptr);

    std::vector<std::shared_ptr<KOZBannerInOffersProtocol>> banners;
    bool needUseSecontPhoto;
    TouchHandler touchButtonHandler;

    // The medium image address a page shows; none for a page out of range or
    // a banner without photos.
    std::optional<std::string> imageURL(std::size_t page) const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The banner pager's cell: the current page's image under a tap control
// (`hotdeal.banner`). Each configuration starts again at page 0.
class KOZHotdealBannerTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UIImageView> bannerImageView;
    std::weak_ptr<UIButton> bannerButton;

    const std::optional<KOZHotdealBannerTableViewCellModel>& model() const { return model_; }
    std::size_t currentPage() const { return currentPage_; }
    void configureWithModel(const KOZHotdealBannerTableViewCellModel& model);
    // Shows the page; a page out of range is ignored.
    void showPage(std::size_t page);
    void bannerTapAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZHotdealBannerTableViewCellModel> model_;
    std::size_t currentPage_ = 0;
};
