/*
 * Shows one record as a row of two labels. The model dequeues a cell under the identifier it gave
 * its base class and passes itself over; setModel stores a copy and fills the labels through
 * title() and content(). buildInterface has to run before that, because the weak label pointers
 * are empty until then and a missing label is skipped silently.
 */
#include "traveler/features/trips/detail/extra_required/KOZReservationExtraInfosTableViewCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/trips/KOZReservationExtraRequired.h"

// The identifier is derived from the cell class, which ties this model to the class the table
// registers. In the initialiser `instance` inside the move is the parameter, so the caller's
// pointer is moved into the member.
KOZReservationExtraInfosTableViewCellModel::KOZReservationExtraInfosTableViewCellModel(
    std::shared_ptr<KOZReservationExtraInfoProtocol> instance)
    : TableViewCellModel(ext::reuseIdentifier<KOZReservationExtraInfosTableViewCell>()),
      instance(std::move(instance)) {}

// A null record does not fail; it gives a row with a blank title and blank content.
std::string KOZReservationExtraInfosTableViewCellModel::title() const {
    return instance ? instance->subject() : std::string();
}

std::string KOZReservationExtraInfosTableViewCellModel::content() const {
    return instance ? instance->content() : std::string();
}

std::shared_ptr<UITableViewCell> KOZReservationExtraInfosTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZReservationExtraInfosTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZReservationExtraInfosTableViewCell::buildInterface() {
    auto content = contentView();
    auto title = std::make_shared<UILabel>();
    title->setFont(ext::font::regular(13));
    title->setTextColor(ColorName::gray600.color());
    title->setNumberOfLines(0);
    auto text = std::make_shared<UILabel>();
    text->setFont(ext::font::regular(15));
    text->setTextColor(ColorName::gray800.color());
    text->setNumberOfLines(0);
    for (const auto& label : {title, text}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(label);
    }
    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    auto pin = [](const std::shared_ptr<UIView>& a, A first, const std::shared_ptr<UIView>& b, A second,
                  CGFloat constant) {
        return std::make_shared<NSLayoutConstraint>(a, first, R::equal, b, second, 1, constant);
    };
    // The vertical pins form an unbroken chain from top to bottom, which lets the table work out
    // the row's height from its text. Labels 16 and 18 points high give 14 + 16 + 6 + 18 + 14 =
    // 68; breaking the chain would leave the height undefined.
    NSLayoutConstraint::activate({
        pin(title, A::top, content, A::top, 14),
        pin(title, A::leading, content, A::leading, 20),
        pin(content, A::trailing, title, A::trailing, 20),
        pin(text, A::top, title, A::bottom, 6),
        pin(text, A::leading, content, A::leading, 20),
        pin(content, A::trailing, text, A::trailing, 20),
        pin(content, A::bottom, text, A::bottom, 14),
    });
    titleLabel = title;
    contentLabel = text;
}

void KOZReservationExtraInfosTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}

void KOZReservationExtraInfosTableViewCell::setModel(std::optional<KOZReservationExtraInfosTableViewCellModel> model) {
    // Stored before the check, so after nullopt model() is empty while the labels still show the
    // earlier texts. From here on only model_ may be read, as the parameter has been moved from.
    model_ = std::move(model);
    if (!model_) return;
    if (auto label = titleLabel.lock()) label->setText(model_->title());
    if (auto label = contentLabel.lock()) label->setText(model_->content());
}
