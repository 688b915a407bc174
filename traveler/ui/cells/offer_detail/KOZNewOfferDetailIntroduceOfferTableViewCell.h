#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/config/TableViewHeightable.h"
#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZNewOfferDetailIntroduceOfferTableViewCell;
class KOZOfferProtocol;
class NSLayoutConstraint;
class UIButton;
class UIControl;
class UILabel;

// The offer's lead line (its subtitle) over its introduction. Shared by its
// section and its cell: the cell writes the opened row's height into
// `height` (the automatic height until then) and the screen reads it back;
// `expanded` keeps that the text was opened, so any cell that shows the
// model later shows it open too. The more handler hears the first opening
// only, after the height is written.
class KOZNewOfferDetailIntroduceOfferModel : public TableViewCellModel, public TableViewHeightable {
public:
    using MoreActionHandler = std::function<void(KOZNewOfferDetailIntroduceOfferTableViewCell& cell)>;

    KOZNewOfferDetailIntroduceOfferModel(const KOZOfferProtocol& offer, MoreActionHandler moreActionHandler);

    const std::optional<std::string>& title() const { return title_; }
    const std::optional<std::string>& content() const { return content_; }
    bool expanded = false;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    friend class KOZNewOfferDetailIntroduceOfferTableViewCell;
    void moreAction(KOZNewOfferDetailIntroduceOfferTableViewCell& cell);

    std::optional<std::string> title_;
    std::optional<std::string> content_;
    MoreActionHandler moreActionHandler_;
};

// The introduction row: title, then 7 points below the introduction, held
// to at most 440 points, then the more button (40 points while shown, 0 and
// hidden otherwise), 23 points of margin above and below. The button shows
// when the text reaches the limit. The first more tap opens the text for
// good (the limit goes), writes the open height, 23 + title + 7 + text +
// 23, into the model and reports. Every binding shows the model's texts
// (an empty one shows nothing) in the labels' designed look and the
// model's fold state, so a reused cell keeps nothing of its last row. The
// height limit is held strongly, as it is switched off and on again.
// Main thread only.
class KOZNewOfferDetailIntroduceOfferTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    static constexpr CGFloat limitedHeight = 440;
    static constexpr CGFloat moreButtonHeight = 40;
    static constexpr CGFloat verticalMargin = 23;
    static constexpr CGFloat titleSpacing = 7;
    static constexpr const char* moreButtonIdentifier = "offerDetail.introduction.more";

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> contentLabel;
    std::shared_ptr<NSLayoutConstraint> contentLabelHeightConstraint;
    std::weak_ptr<UIButton> moreButton;
    std::weak_ptr<NSLayoutConstraint> moreButtonHeightConstraint;

    const std::shared_ptr<KOZNewOfferDetailIntroduceOfferModel>& model() const { return model_; }
    void configureWithModel(std::shared_ptr<KOZNewOfferDetailIntroduceOfferModel> model);
    void moreButtonAction(UIControl& sender);
    CGFloat expandedHeight() const;

    void buildInterface();
    void awakeFromNib() override;

private:
    // Opens the text; false when it was open already.
    bool expand();
    void setLimited(bool limited);
    void updateSubviewLayout();

    std::shared_ptr<KOZNewOfferDetailIntroduceOfferModel> model_;
    bool shouldExpand_ = false;
    CGFloat limitedContentHeight_ = limitedHeight;
    NSAttributes titleLook_;
    NSAttributes contentLook_;
};
