/*
 * Builds the external hotel row, fills it and answers its button. When a table asks the model for
 * a cell, the model dequeues one and passes itself to configure, which keeps a copy. A later tap
 * works from that copy, so changes made to the caller's model after configure have no effect until
 * the row is configured again. The interface has to be built before configure runs, because the
 * label and the top constraint that configure changes are created there.
 */
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailExternalHotelTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZNewOfferDetailExternalHotelModel::KOZNewOfferDetailExternalHotelModel(std::string cityName, std::string urlString,
                                                                         float topConstraint,
                                                                         std::function<void()> clickHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailExternalHotelTableViewCell>()),
      cityName(std::move(cityName)), urlString(std::move(urlString)), clickHandler(std::move(clickHandler)),
      topConstraint(topConstraint) {}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailExternalHotelModel::cellForTableView(UITableView& tableView,
                                                                                       const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailExternalHotelTableViewCell>(tableView, indexPath);
    cell->configure(*this);
    return cell;
}

void KOZNewOfferDetailExternalHotelTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto box = std::make_shared<UIView>();
    box->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(box);
    // This pin alone is kept, since configure later replaces its constant with the model's top
    // space.
    viewConstraintTop = pinConstraint(box, A::top, content, A::top);
    pinConstraint(box, A::left, content, A::left, 16);
    pinConstraint(content, A::right, box, A::right, 16);
    pinConstraint(content, A::bottom, box, A::bottom, 16);

    auto label = std::make_shared<UILabel>();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setFont(ext::font::medium(14));
    label->setTextColor(ColorName::gray800.color());
    box->addSubview(label);
    pinConstraint(label, A::top, box, A::top, 14);
    pinConstraint(label, A::left, box, A::left);

    auto button = std::make_shared<UIButton>();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->setAccessibilityIdentifier(openButtonIdentifier);
    button->setTitle("검색", UIControlState::normal);
    box->addSubview(button);
    pinConstraint(button, A::top, box, A::top);
    pinConstraint(box, A::right, button, A::right);
    pinConstraint(box, A::bottom, button, A::bottom);
    // The box is pinned to the button's top and bottom, so this height sets the box's height and
    // through it the row's: a top space of 20 gives 20 + 44 + 16 = 80 points. The label is not
    // pinned at its bottom and adds nothing.
    sizeConstraint(button, A::height, 44);
    // The button sits inside this cell, so a strong capture in its handler would make a cycle and
    // keep both alive. shared_from_this also needs the cell to be owned by a shared_ptr already,
    // which rules out calling this from the constructor.
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    button->addTarget(
        [weak](UIControl&) {
            if (auto cell = std::dynamic_pointer_cast<KOZNewOfferDetailExternalHotelTableViewCell>(weak.lock()))
                cell->openExternalHotelAction();
        },
        UIControlEvents::touchUpInside);

    cityNameLabel = label;
    openExternalHotelButton = button;
}

void KOZNewOfferDetailExternalHotelTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}

void KOZNewOfferDetailExternalHotelTableViewCell::configure(const KOZNewOfferDetailExternalHotelModel& newModel) {
    model = newModel;
    if (auto label = cityNameLabel.lock()) label->setText(newModel.cityName + " 숙소 검색하기");
    setConstant(viewConstraintTop, newModel.topConstraint);
}

void KOZNewOfferDetailExternalHotelTableViewCell::openExternalHotelAction() {
    // The address is checked at the tap and not in configure, so a row with an unusable address
    // still appears with its button.
    if (!model || !ext::isWebAddress(model->urlString)) return;
    // Copies: presenting may reconfigure or release this cell.
    const auto clickHandler = model->clickHandler;
    navigator().present(KOZWebLink(WebViewType::customUrl{model->urlString, model->cityName + " 숙소 예약"}));
    // The handler defaults to null, and calling an empty std::function throws, hence the test.
    if (clickHandler) clickHandler();
}
