/*
 * Turns a sub-title row model into a cell and draws it. The model dequeues a cell and passes
 * itself to configure(), which copies texts, colours and line limit into two labels.
 * buildInterface() must have made those labels first; the cell holds them weakly, so the content
 * view keeps them alive, and a label that is gone is skipped.
 */
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"

KOZTripConfirmationFormSubTitleTableViewCellModel::KOZTripConfirmationFormSubTitleTableViewCellModel(
    KOZReservationDetailRow row, CellFormData data, bool open)
    : KOZReservationDetailFormRowModel(ext::reuseIdentifier<KOZTripConfirmationFormSubTitleTableViewCell>(), row,
                                       std::move(data)),
      open_(open) {}

std::shared_ptr<UITableViewCell> KOZTripConfirmationFormSubTitleTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZTripConfirmationFormSubTitleTableViewCell>(tableView, indexPath);
    cell->configure(sharedSelf<KOZTripConfirmationFormSubTitleTableViewCellModel>());
    return cell;
}

void KOZTripConfirmationFormSubTitleTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    // The starting frames agree with the pins below: 15 + 20 + 6 = 41 is the detail's top. The
    // last pin ties the content's bottom to the detail's, so a longer detail makes the row taller.
    auto title = std::make_shared<UILabel>(CGRect{20, 15, 335, 20});
    title->setFont(ext::font::medium(14));
    auto detail = std::make_shared<UILabel>(CGRect{20, 41, 335, 20});
    detail->setFont(ext::font::medium(12));
    detail->setNumberOfLines(closedDetailLines);
    for (const auto& label : {title, detail}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(false);  // its pins place it
        content->addSubview(label);
    }
    koz_trips::pinSides(title, content, 20);
    koz_trips::pinSides(detail, content, 20);
    (void)koz_trips::pin(title, A::top, content, A::top, 15);
    (void)koz_trips::pin(detail, A::top, title, A::bottom, 6);
    (void)koz_trips::pin(content, A::bottom, detail, A::bottom, 15);
    titleLabel = title;
    detailLabel = detail;
}

void KOZTripConfirmationFormSubTitleTableViewCell::configure(
    std::shared_ptr<KOZTripConfirmationFormSubTitleTableViewCellModel> model) {
    // A null model leaves the cell as it was, with its earlier model and texts.
    if (!model) return;
    model_ = std::move(model);
    const CellFormData data = model_->cellFormData();
    if (auto title = titleLabel.lock()) {
        title->setText(data.title);
        title->setTextColor(data.titleTextColor);
    }
    if (auto detail = detailLabel.lock()) {
        detail->setText(data.detail);
        detail->setTextColor(data.detailTextColor);
        detail->setNumberOfLines(model_->open() ? openDetailLines : closedDetailLines);
    }
    applyDisclosure(*this, data.disclosureIndicator);
}

NSAttributedString KOZTripConfirmationFormSubTitleTableViewCell::moreToken() {
    NSMutableAttributedString token(NSAttributedString(" + 더 보기"));
    // The range is measured from the token itself, so a changed wording is still styled to its
    // last character.
    const NSRange whole{0, token.length()};
    token.addAttribute(NSAttributedStringKey::font, ext::font::semiBold(12), whole);
    token.addAttribute(NSAttributedStringKey::foregroundColor, ColorName::blue500.color(), whole);
    token.addAttribute("more", Variant(true), whole);
    return token;
}

void KOZTripConfirmationFormSubTitleTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    // Set once per cell, as configure() never touches the token. The detail label must exist by
    // now, or the cell goes without it.
    if (auto detail = detailLabel.lock()) detail->setTruncationToken(moreToken());
}
