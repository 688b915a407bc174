#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "platform/foundation/values/Geometry.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class NSLayoutConstraint;
class UIButton;
class UIControl;
class UIView;

// A full-width button row ("더 보기" unless its builder names it) whose tap
// runs the model's handler. The model carries the button's title, height and
// margins, so several screens share the row. A value copied into its cell;
// owners capture themselves weakly in the handler.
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

    const std::optional<KOZMoreButtonTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZMoreButtonTableViewCellModel& model);
    void moreButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZMoreButtonTableViewCellModel> model_;
};

// The paging-dot row under a pager of the tour-and-ticket home: a strip of
// dots, one per page, the current one filled. The home registers it; no row
// of the home uses it yet.
class KOZPagingDotIndicatorTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UIView> dotsView;

    void buildInterface();
    void awakeFromNib() override;
};
