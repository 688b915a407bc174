#include "traveler/features/home/rows/KOZMainV3VerticalButtonsTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <array>
#include <string>
#include <utility>

using VerticalCase = KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase;

std::optional<VerticalCase> VerticalCase::fromRawValue(std::int64_t raw) {
    if (raw < 101 || raw > 104) return std::nullopt;
    return VerticalCase(static_cast<Case>(raw - 101));
}

KOZMainV3VerticalButtonsTableViewCellModel::KOZMainV3VerticalButtonsTableViewCellModel(Action action)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV3VerticalButtonsTableViewCell>()), action(std::move(action)) {}

std::shared_ptr<UITableViewCell> KOZMainV3VerticalButtonsTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV3VerticalButtonsTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZMainV3VerticalButtonsTableViewCell::KOZMainV3VerticalButtonsTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 96}) {}

void KOZMainV3VerticalButtonsTableViewCell::buildInterface() {
    static const std::array<std::pair<int, const char*>, 4> buttons{
        {{101, "투어·티켓"}, {102, "항공"}, {103, "숙소"}, {104, "항공+호텔"}}};
    const CGFloat width = (bounds().size.width - 32) / 4;
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto button = std::make_shared<UIButton>(CGRect{16 + width * static_cast<CGFloat>(i), 16, width, 64});
        button->setTag(buttons[i].first);
        button->setTitle(std::string(buttons[i].second), UIControlState::normal);
        // A caption's size, so the longest title fits a quarter of a narrow phone.
        if (auto title = button->titleLabel()) title->setFont(ext::font::regular(14));
        button->addTarget(
            [weak](UIControl& sender) {
                if (auto cell = std::dynamic_pointer_cast<KOZMainV3VerticalButtonsTableViewCell>(weak.lock()))
                    cell->buttonAction(sender);
            },
            UIControlEvents::touchUpInside);
        contentView()->addSubview(button);
    }
}

void KOZMainV3VerticalButtonsTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}

void KOZMainV3VerticalButtonsTableViewCell::buttonAction(const UIControl& sender) {
    const auto vertical = VerticalCase::fromRawValue(sender.tag());
    if (!vertical || !model || !model->action) return;
    model->action(*vertical);
}
