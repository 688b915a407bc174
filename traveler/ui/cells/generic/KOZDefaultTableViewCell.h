#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/text/UIFont.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIImage;
class UIControl;
class UISwitch;
class KOZDefaultTableViewCell;

// The settings row model's initialiser's arguments, in order, with their defaults.
struct KOZDefaultTableModelArguments {
    std::optional<std::string> reuseIdentifier{};  // none: the cell's class name
    std::optional<std::string> title = std::string();
    std::optional<UIFont> titleFont{};
    std::optional<UIColor> titleColor{};
    NSTextAlignment titleTextAlignment = NSTextAlignment::left;
    std::optional<NSAttributedString> titleAttributedString{};
    std::optional<std::string> detailText{};
    std::optional<UIFont> detailTextFont{};
    std::optional<UIColor> detailTextColor{};
    std::optional<NSAttributedString> detailTextAttributedString{};
    std::shared_ptr<UIImage> image{};
    UITableViewCellAccessoryType accessoryType = UITableViewCellAccessoryType::none;
    std::shared_ptr<KOZSeparatorView> topSeparatorView{};
    std::shared_ptr<KOZSeparatorView> bottomSeparatorView{};
    bool isSelectable = true;
    std::function<void(bool)> switchHandler{};
    std::function<void()> dequeueCellHandler{};
};


// The general row of the profile and settings screens: title, optional
// detail, icon, accessory mark or an on-off switch in its place, and
// optional top and bottom lines. Shared by its section, the screen and its
// cell. `cell()` names the cell last produced, weakly: the model never keeps
// its cell alive. `dequeueCellHandler` runs after each production, when
// `cell()` already names the configured cell, so the screen can finish it
// (the switch's real state). Fonts and colours are optional: absent, the
// cell's own look stays.
class KOZDefaultTableModel : public TableViewCellModel {
public:
    using Arguments = KOZDefaultTableModelArguments;

    KOZDefaultTableModel() : KOZDefaultTableModel(Arguments{}) {}
    explicit KOZDefaultTableModel(Arguments arguments);

    std::optional<std::string> title;
    std::optional<UIFont> titleFont;
    std::optional<UIColor> titleColor;
    NSTextAlignment titleTextAlignment;
    std::optional<NSAttributedString> titleAttributedString;
    std::optional<std::string> detailText;
    std::optional<UIFont> detailTextFont;
    std::optional<UIColor> detailTextColor;
    std::optional<NSAttributedString> detailTextAttributedString;
    std::shared_ptr<UIImage> image;
    UITableViewCellAccessoryType accessoryType;
    std::shared_ptr<KOZSeparatorView> topSeparatorView;
    std::shared_ptr<KOZSeparatorView> bottomSeparatorView;
    bool isSelectable;
    std::function<void(bool)> switchHandler;
    std::function<void()> dequeueCellHandler;

    using TableViewCellModel::cell;
    std::shared_ptr<KOZDefaultTableViewCell> cell() const { return cell_.lock(); }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::weak_ptr<KOZDefaultTableViewCell> cell_;
};

// The settings row's cell, drawn with the platform cell's own title label,
// detail label, image view and accessory. Every configure sets everything
// again: a row with a switch handler gets a new switch, set off, in place of
// the accessory; a row without one loses any switch of an earlier model.
class KOZDefaultTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZDefaultTableViewCell();

    std::shared_ptr<KOZDefaultTableModel> model;

    void configureWithModel(std::shared_ptr<KOZDefaultTableModel> newModel);
    std::shared_ptr<UISwitch> addSwitch();
    void removeSwitch();
    void touchSwitch(UIControl& sender);
};
