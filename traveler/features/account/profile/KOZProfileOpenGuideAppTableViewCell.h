#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <string_view>

class UIButton;
class UIControl;

inline constexpr std::string_view kKOZProfileOpenGuideAppTableViewCell = "KOZProfileOpenGuideAppTableViewCell";

// The row that opens the makers' guide application, for a signed-in
// traveller who is also a guide. It knows nothing of that application: its
// button runs the handler it was made with.
class KOZProfileOpenGuideAppModel : public TableViewCellModel {
public:
    explicit KOZProfileOpenGuideAppModel(std::function<void()> openActionHandler = nullptr);

    const std::function<void()> openActionHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The guide-app row's cell: no highlight, no bottom line; its button
// ("profile.guideApp") runs the last configured model's handler once per
// tap. Main thread only.
class KOZProfileOpenGuideAppTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZProfileOpenGuideAppModel> model;
    std::weak_ptr<UIButton> openButton;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(std::shared_ptr<KOZProfileOpenGuideAppModel> newModel) { model = std::move(newModel); }
    void settingAction(UIControl& sender);
};
