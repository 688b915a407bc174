/*
 * Lays out a fixed two-line prompt above a thin separator line and supplies it to a table.
 * buildInterface makes the views and remembers the line's height constraint; awakeFromNib has to
 * run after it, because it thins that constraint to one device pixel. No text depends on a model,
 * so a reused cell needs no refreshing.
 */
#include "traveler/features/home/rows/KOZMainV2JoinTableViewCell.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

KOZMainV2JoinTableViewCellModel::KOZMainV2JoinTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV2JoinTableViewCell>()) {}

KOZMainV2JoinTableViewCellModel::KOZMainV2JoinTableViewCellModel(std::string reuseIdentifier, bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZMainV2JoinTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                   const IndexPath& indexPath) {
    return cell(tableView, indexPath);
}

KOZMainV2JoinTableViewCell::KOZMainV2JoinTableViewCell() : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 80}) {}

// Scale 2 gives 0.5 point, scale 3 a third of a point. A scale of zero or less can't be divided by
// sensibly, so the line stays a full point thick.
CGFloat KOZMainV2JoinTableViewCell::lineHeight(CGFloat screenScale) {
    return screenScale > 0 ? 1 / screenScale : 1;
}

void KOZMainV2JoinTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    auto title = std::make_shared<UILabel>(CGRect{16, 20, width - 32, 20});
    title->setFont(ext::font::semiBold(16));
    title->setTextColor(ColorName::gray800.color());
    title->setText(std::string("로그인하고 나만을 위한 여행 정보를 받아보세요"));
    title->setNumberOfLines(0);
    contentView()->addSubview(title);
    auto subtitle = std::make_shared<UILabel>(CGRect{16, 44, width - 32, 16});
    subtitle->setFont(ext::font::regular(13));
    subtitle->setTextColor(ColorName::gray600.color());
    subtitle->setText(std::string("로그인 / 회원가입"));
    contentView()->addSubview(subtitle);
    // The frame puts the line at the foot of the 80-point cell, 79 + 1; the constraints below keep
    // it on the bottom edge at other heights.
    auto line = std::make_shared<UIView>(CGRect{0, 79, width, 1});
    line->setBackgroundColor(ColorName::gray300.color());
    contentView()->addSubview(line);
    std::shared_ptr<Constraint> height;
    makeConstraints(line, [&](ConstraintMaker& make) {
        make.left.right().bottom().equalToSuperview();
        height = make.height.equalTo(1).constraint();
    });
    // The field is weak and doesn't keep the constraint alive. If it stays empty, awakeFromNib
    // changes nothing.
    if (height && !height->layoutConstraints().empty()) lineViewHeightConstraint = height->layoutConstraints().front();
}

void KOZMainV2JoinTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (auto constraint = lineViewHeightConstraint.lock()) constraint->setConstant(lineHeight(UIWindow::screenScale()));
}
