/*
 * Builds and fills a page of up to three offers stacked with separator lines. buildInterface
 * creates five arranged views, offer slots at even positions and lines at odd ones, and
 * awakeFromNib then attaches tap recognisers to them, so the stack must exist by that time. For
 * each model, bind shows or hides these views and writes the offer's index into its slot's tag;
 * tappedOffer later uses that tag to find the offer in the stored model. Slot contents come
 * through StackViewOfferProtocol, whose default answers are derived from a single offer.
 */
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersCollectionViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"

namespace {

// The one offer a page slot shows, with every default answer.
struct MultiPairStackViewOffer final : StackViewOfferProtocol {
    // The offer may be null; that is how bind marks a slot with nothing to show.
    explicit MultiPairStackViewOffer(std::shared_ptr<KOZOfferLeastProtocol> offer) : offer_(std::move(offer)) {}
    std::shared_ptr<KOZOfferLeastProtocol> offer() const override { return offer_; }
    std::shared_ptr<KOZOfferLeastProtocol> offer_;
};

constexpr std::string_view kMultiPairCell = "KOZCountryCityMultiPairOffersCollectionViewCell";

// The title of an offer slot: medium 14, letter spacing -0.2, tail cut.
TextStyle multiPairOfferTitleStyle() {
    auto style = ext::textStyle::font(ext::font::medium(14));
    ext::textStyle::letterSpacing(style, -0.2f);
    return ext::textStyle::lineBreak(style, NSLineBreakMode::byTruncatingTail);
}

template <class View>
std::shared_ptr<View> taggedView(UIView& container, KOZCountryCityMultiPairOffersCollectionViewCell::TagInStackView tag) {
    // Gives null when no view carries the tag or when the view found is of another type, so
    // callers test the result. The search in UIKit begins with the container itself, so a part's
    // tag must differ from the index that bind writes into the slot's own tag; otherwise the slot
    // is found first and the cast fails.
    return std::dynamic_pointer_cast<View>(container.viewWithTag(static_cast<std::int64_t>(tag)));
}

// One offer's slot, at the page's width whatever the screen's: the photo at
// the leading edge, the title beside it up to the trailing edge, the price
// under the title and the instant-booking mark at the trailing edge, the
// price giving way to it.
void buildMultiPairOfferSlot(const std::shared_ptr<UIView>& holder) {
    using A = NSLayoutAttribute;
    using Tag = KOZCountryCityMultiPairOffersCollectionViewCell::TagInStackView;
    auto photo = std::make_shared<UIImageView>(CGRect{0, 8, 64, 64});
    photo->setTag(static_cast<std::int64_t>(Tag::imageView));
    auto name = std::make_shared<UILabel>(CGRect{76, 8, 258, 36});
    name->setNumberOfLines(2);
    name->setTag(static_cast<std::int64_t>(Tag::titleLabel));
    auto price = std::make_shared<UILabel>(CGRect{76, 48, 200, 18});
    price->setTag(static_cast<std::int64_t>(Tag::priceLabel));
    // One below UIKit's default of 750, so when space runs short the price is cut before views of
    // default priority are.
    price->setContentCompressionResistancePriority(UILayoutPriority(749), UILayoutConstraintAxis::horizontal);
    auto instant = std::make_shared<UIImageView>(CGRect{280, 48, 54, 18});
    instant->setImage(UIImage::named("icInstantBooking"));
    instant->setTag(static_cast<std::int64_t>(Tag::instantBookingImageView));
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{photo, name, price, instant}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        holder->addSubview(part);
    }
    pinConstraint(photo, A::left, holder, A::left);
    pinConstraint(photo, A::top, holder, A::top, 8);
    sizeConstraint(photo, A::width, 64);
    sizeConstraint(photo, A::height, 64);
    pinConstraint(name, A::left, photo, A::right, 12);
    pinConstraint(name, A::top, holder, A::top, 8);
    pinConstraint(holder, A::right, name, A::right);
    sizeConstraint(name, A::height, 36);
    pinConstraint(price, A::left, name, A::left);
    pinConstraint(price, A::top, holder, A::top, 48);
    sizeConstraint(price, A::height, 18);
    // In a slot 334 wide the mark starts at 334 - 54 = 280 and the price at 64 + 12 = 76, which
    // leaves the price at most 280 - 4 - 76 = 200. The relation is an inequality so that a short
    // price keeps its own width.
    relateConstraint(instant, A::left, NSLayoutRelation::greaterThanOrEqual, price, A::right, 4);
    pinConstraint(holder, A::right, instant, A::right);
    pinConstraint(instant, A::top, holder, A::top, 48);
    sizeConstraint(instant, A::width, 54);
    sizeConstraint(instant, A::height, 18);
    // The slot's height is fixed: 8 above the photo, 64 for it and 8 below. Three slots and two
    // lines of 1 make a full stack 242 high.
    sizeConstraint(holder, A::height, 80);
}

}  // namespace

// A missing offer is what hides a slot; an offer lacking only a photo or a price is still shown.
bool StackViewOfferProtocol::isHidden() const { return offer() == nullptr; }

// Only the first photo is considered. If it is null or has no urls the answer is empty, even when
// later photos could supply one.
std::optional<std::string> StackViewOfferProtocol::imageUrl() const {
    auto shown = offer();
    if (!shown) return std::nullopt;
    const auto photos = shown->photos();
    if (photos.empty() || !photos.front()) return std::nullopt;
    auto urls = photos.front()->urls();
    return urls ? urls->small() : std::nullopt;
}

std::optional<std::string> StackViewOfferProtocol::title() const {
    auto shown = offer();
    return shown ? std::optional<std::string>(shown->title()) : std::nullopt;
}

// Empty in three cases: no offer, no main price, or a price that presents no text.
std::optional<std::string> StackViewOfferProtocol::priceString() const {
    auto shown = offer();
    if (!shown) return std::nullopt;
    auto price = shown->mainPrice();
    return price ? price->present() : std::nullopt;
}

// The mark is shown only for an offer whose ignoreWaitConfirm is true; without an offer it counts
// as hidden.
bool StackViewOfferProtocol::isHiddenInstantBookingImage() const {
    auto shown = offer();
    return !shown || !shown->ignoreWaitConfirm();
}

// The offers are stored as given, without trimming. The cell has three slots, so a fourth offer
// would be kept but not displayed.
KOZCountryCityMultiPairOffersCollectionViewCellModel::KOZCountryCityMultiPairOffersCollectionViewCellModel(
    std::optional<std::string> name, std::optional<std::string> parameterKey, std::optional<std::string> moreTitle,
    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers, SelectOfferHandler selectOfferHandler,
    SelectMoreHandler selectMoreHandler)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZCountryCityMultiPairOffersCollectionViewCell>()),
      name(std::move(name)), parameterKey(std::move(parameterKey)), moreTitle(std::move(moreTitle)),
      offers(std::move(offers)), selectOfferHandler(std::move(selectOfferHandler)),
      selectMoreHandler(std::move(selectMoreHandler)) {}

std::shared_ptr<UICollectionViewCell> KOZCountryCityMultiPairOffersCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZCountryCityMultiPairOffersCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZCountryCityMultiPairOffersCollectionViewCell::KOZCountryCityMultiPairOffersCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{0, 0, 334, 297}) {}

void KOZCountryCityMultiPairOffersCollectionViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto line = std::make_shared<UIView>();
    line->setBackgroundColor(ColorName::gray200.color());
    auto title = std::make_shared<UILabel>();
    title->setFont(ext::font::bold(18));
    auto more = std::make_shared<UIButton>();
    more->setTitleColor(ColorName::gray600.color(), UIControlState::normal);
    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::vertical);
    // Positions 0, 2 and 4 become offer slots, and 1 and 3 become lines. bind relies on this same
    // even and odd order.
    for (int position = 0; position < 5; ++position) {
        auto slot = std::make_shared<UIView>();
        if (position % 2 == 1) {
            // Lines keep this tag, as bind renumbers only the even positions. They receive a tap
            // recogniser too, so the tag has to lie outside the offers' indexes for tappedOffer to
            // ignore a tap on a line.
            slot->setTag(lineTag);
            slot->setBackgroundColor(ColorName::gray200.color());
            sizeConstraint(slot, A::height, 1);
        } else {
            buildMultiPairOfferSlot(slot);
        }
        stack->addArrangedSubview(slot);
    }
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{line, title, more, stack}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    pinConstraint(line, A::top, content, A::top);
    pinConstraint(line, A::left, content, A::left);
    pinConstraint(content, A::right, line, A::right);
    sizeConstraint(line, A::height, 1);
    pinConstraint(title, A::top, content, A::top, 14);
    pinConstraint(title, A::left, content, A::left);
    pinConstraint(more, A::centerY, title, A::centerY);
    pinConstraint(content, A::right, more, A::right);
    pinConstraint(stack, A::left, content, A::left);
    pinConstraint(content, A::right, stack, A::right);
    connectAction(*this, *more, &KOZCountryCityMultiPairOffersCollectionViewCell::moreAction);

    upperLineView = line;
    titleLabel = title;
    moreButton = more;
    stackView = stack;
    // Kept so that bind can close the gap to 0 in simple mode, where the header is hidden. The
    // stack has no bottom constraint, so hidden slots shorten it and the remaining ones are not
    // stretched.
    stackViewTopSpacingConstraint = pinConstraint(stack, A::top, content, A::top, headerSpacing);
}

void KOZCountryCityMultiPairOffersCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    auto stack = koz_cells::outlet(stackView, kMultiPairCell, "stackView");
    // The recognisers are held by views inside this cell, so a strong capture would form a cycle
    // and keep the cell alive.
    std::weak_ptr<KOZCountryCityMultiPairOffersCollectionViewCell> weakSelf =
        std::dynamic_pointer_cast<KOZCountryCityMultiPairOffersCollectionViewCell>(sharedView());
    // Recognisers are attached on waking and not in bind, which runs again for each new model and
    // would add another set each time.
    for (const auto& subview : stack->arrangedSubviews()) {
        subview->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weakSelf](UIGestureRecognizer& sender) {
            if (auto cell = weakSelf.lock()) cell->tappedOffer(sender);
        }));
        subview->setUserInteractionEnabled(true);
    }
}

void KOZCountryCityMultiPairOffersCollectionViewCell::setModel(
    std::optional<KOZCountryCityMultiPairOffersCollectionViewCellModel> model) {
    // Without a model the previous page and its stored model both stay, so a tap still matches
    // what is on screen.
    if (!model) return;
    // The model is stored as well as drawn, because tappedOffer and moreAction read it later.
    model_ = std::move(model);
    bind(*model_);
}

void KOZCountryCityMultiPairOffersCollectionViewCell::bind(const KOZCountryCityMultiPairOffersCollectionViewCellModel& model) {
    // All five outlets are looked up before any view is changed.
    auto line = koz_cells::outlet(upperLineView, kMultiPairCell, "upperLineView");
    auto stack = koz_cells::outlet(stackView, kMultiPairCell, "stackView");
    auto title = koz_cells::outlet(titleLabel, kMultiPairCell, "titleLabel");
    auto more = koz_cells::outlet(moreButton, kMultiPairCell, "moreButton");
    auto spacing = koz_cells::outlet(stackViewTopSpacingConstraint, kMultiPairCell, "stackViewTopSpacingConstraint");

    const bool simple = model.isSimpleMode();
    const std::size_t count = model.offers.size();
    spacing->setConstant(simple ? 0 : headerSpacing);
    const auto& subviews = stack->arrangedSubviews();
    for (std::size_t position = 0; position < subviews.size(); ++position) {
        // A slot and the line beneath it share one index: positions 0 and 1 give 0, positions 2
        // and 3 give 1, and position 4 gives 2.
        const std::size_t k = position / 2;
        auto& subview = *subviews[position];
        // With two offers the third slot is hidden. In simple mode the first line shows (2 > 1)
        // and the second does not (2 > 2 fails); a titled page shows both (2 > 0 and 2 > 1).
        if (position % 2 == 0) {
            // This must match the offer's place in model.offers, since tappedOffer has nothing
            // else to tell the slots apart.
            subview.setTag(static_cast<std::int64_t>(k));
            // An index past the last offer gives a null offer, which makes setStackView hide the
            // slot.
            MultiPairStackViewOffer slot(k < count ? model.offers[k] : nullptr);
            setStackView(subview, slot);
        } else {
            // A simple page draws a line only between two shown offers; a
            // titled one under every shown offer but the third.
            subview.setHidden(simple ? !(count > k + 1) : !(count > k));
        }
    }
    title->setHidden(simple);
    more->setHidden(simple);
    line->setHidden(simple);
    title->setText(model.name);
    more->setTitle(model.moreTitle, UIControlState::normal);
}

void KOZCountryCityMultiPairOffersCollectionViewCell::setStackView(UIView& subview,
                                                                  const StackViewOfferProtocol& stackViewOffer) {
    // Visibility is written in both directions, so a slot hidden for an earlier model reappears. A
    // hidden slot returns early and keeps its old contents; they are overwritten before it is
    // shown again, as each part found is set whenever an offer is present.
    subview.setHidden(stackViewOffer.isHidden());
    if (stackViewOffer.isHidden()) return;
    // The load is requested even without a url, so the slot is not simply left with the previous
    // offer's photo.
    if (auto photo = taggedView<UIImageView>(subview, TagInStackView::imageView)) ext::load(*photo, stackViewOffer.imageUrl());
    if (auto name = taggedView<UILabel>(subview, TagInStackView::titleLabel)) {
        name->setText(std::nullopt);
        auto text = stackViewOffer.title();
        name->setAttributedText(text ? std::optional<NSAttributedString>(multiPairOfferTitleStyle().apply(*text))
                                     : std::nullopt);
    }
    if (auto price = taggedView<UILabel>(subview, TagInStackView::priceLabel)) price->setText(stackViewOffer.priceString());
    if (auto instant = taggedView<UIImageView>(subview, TagInStackView::instantBookingImageView))
        instant->setHidden(stackViewOffer.isHiddenInstantBookingImage());
}

void KOZCountryCityMultiPairOffersCollectionViewCell::tappedOffer(UIGestureRecognizer& sender) {
    auto view = sender.view();
    if (!view) return;
    // For an offer slot the tag is the index that bind wrote last; for a line it is still lineTag.
    const std::int64_t index = view->tag();
    KOZLog("index = " + std::to_string(index));
    // The lower bound is tested before the index is converted to an unsigned type, where a
    // negative value would become a huge one. With two offers only 0 and 1 pass.
    if (!model_ || index < 0 || index >= static_cast<std::int64_t>(model_->offers.size())) return;
    auto offer = model_->offers[static_cast<std::size_t>(index)];
    if (model_->selectOfferHandler) model_->selectOfferHandler(offer);
}

void KOZCountryCityMultiPairOffersCollectionViewCell::moreAction(UIControl&) {
    // The callback needs the key as its argument, so a model without parameterKey ignores the tap
    // even if its button is visible.
    if (model_ && model_->parameterKey && model_->selectMoreHandler) model_->selectMoreHandler(*model_->parameterKey);
}
