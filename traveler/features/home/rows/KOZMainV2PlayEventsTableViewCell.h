#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZBannerProtocol;
class UIButton;
class UIImageView;

// The play-events row: one banner's image with a play button that hands
// the banner back to the screen.
class KOZMainV2PlayEventsTableViewCellModel : public TableViewCellModel {
public:
    using SelectHandler = std::function<void(std::shared_ptr<KOZBannerProtocol>)>;

    explicit KOZMainV2PlayEventsTableViewCellModel(std::shared_ptr<KOZBannerProtocol> banner,
                                                   SelectHandler selectEventHandler = nullptr);

    SelectHandler selectEventHandler;
    std::shared_ptr<KOZBannerProtocol> banner;

    // The iOS-medium address of the banner's first photo, if any.
    std::optional<std::string> imageUrl() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Each configuration stores the model, loads its image and subscribes the
// play button in the cell's reuse-scoped bag, so after reuse a tap reaches
// only the handler of the model shown last. No bottom line. Main thread only.
class KOZMainV2PlayEventsTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZMainV2PlayEventsTableViewCell();

    std::optional<KOZMainV2PlayEventsTableViewCellModel> model;
    std::weak_ptr<UIImageView> bannerImageView;
    std::weak_ptr<UIButton> playButton;

    void configureWithModel(const KOZMainV2PlayEventsTableViewCellModel& model);

    void buildInterface();
    void awakeFromNib() override;
};
