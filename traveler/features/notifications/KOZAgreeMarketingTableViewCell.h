#pragma once

#include "traveler/ui/cells/contract/CellModel.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <functional>
#include <memory>
#include <string_view>

class UIButton;

inline constexpr std::string_view kKOZAgreeMarketingTableViewCell = "KOZAgreeMarketingTableViewCell";

// The prompt at the top of the notification centre asking for the marketing
// consent. It decides nothing: each button hands the row's cell to its
// owner's handler (close first, accept second), which finds the row and acts.
class KOZAgreeMarketingModel : public TableViewCellModel {
public:
    using Handler = std::function<void(const std::shared_ptr<UITableViewCell>& cell)>;

    KOZAgreeMarketingModel(Handler agreeMarketingCloseActionHandler, Handler agreeMarketingAcceptActionHandler);

    Handler agreeMarketingCloseActionHandler;
    Handler agreeMarketingAcceptActionHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The consent prompt's cell: its text and the two buttons "marketing.accept"
// and "marketing.close". A tap runs the handler of the last model given,
// once, with this cell; a cell never configured does nothing. Main thread
// only.
class KOZAgreeMarketingTableViewCell : public UITableViewCell, public ReusableView, public NibLoadableView {
public:
    std::shared_ptr<KOZAgreeMarketingModel> model;
    std::weak_ptr<UIButton> closeButton;
    std::weak_ptr<UIButton> acceptButton;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZAgreeMarketingModel> newModel);
    void acceptAction();
    void closeAction();
};
