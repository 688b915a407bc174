#pragma once

#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZGuideProtocol;
class UIButton;
class UIControl;
class UIImageView;
class UILabel;

// The guide who runs the offer: photo, name, the certified-guide badge and
// a message button. The two flags are read from the guide once, when the
// model is made. Shared by its section and its cell; the handler receives
// the cell it was pressed in.
class KOZNewOfferDetailAboutGuideModel : public TableViewCellModel {
public:
    using MessageActionHandler = std::function<void(const std::shared_ptr<UITableViewCell>&)>;

    KOZNewOfferDetailAboutGuideModel(std::shared_ptr<KOZGuideProtocol> guide, MessageActionHandler messageActionHandler);

    bool isHiddenMessageButton = true;
    bool isHiddenKozunaGuideBadge = true;
    MessageActionHandler messageActionHandler;
    std::shared_ptr<KOZGuideProtocol> guide;

    // The profile photo's small address; none when any step is missing.
    std::optional<std::string> url() const;
    std::string name() const;

    void messageAction(const std::shared_ptr<UITableViewCell>& cell);
    // What a tap on the row does, for the screen to call after it deselects
    // the row: "click_guide", then the first-generation guide-profile click,
    // both before the guide's own page is presented through the router. A
    // model without a guide does nothing.
    void didSelect() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The row keeps the platform's selection style over its gray60 background.
// Every binding sets the photo (placeholder "default_profile_m" when the
// guide has none), the name and both flags, so a reused cell shows only its
// new guide. The message button ("offerDetail.guide.message") of a cell
// never bound does nothing. Main thread only.
class KOZNewOfferDetailAboutGuideTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    std::weak_ptr<UIImageView> guideProfileImageView;
    std::weak_ptr<UILabel> guideNameLabel;
    std::weak_ptr<UIButton> messageButton;
    std::weak_ptr<UIImageView> kozunaGuideBadgeImageView;

    const std::shared_ptr<KOZNewOfferDetailAboutGuideModel>& model() const { return model_; }
    void configureWithModel(std::shared_ptr<KOZNewOfferDetailAboutGuideModel> model);
    void messageButtonAction(UIControl& sender);

    void buildInterface();

private:
    std::shared_ptr<KOZNewOfferDetailAboutGuideModel> model_;
};
