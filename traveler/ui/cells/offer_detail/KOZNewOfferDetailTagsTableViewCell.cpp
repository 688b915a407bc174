#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailTagsTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <algorithm>

namespace {
// Around the tags: 16 points on either side, 24 above and below.
constexpr CGFloat kTagsSideMargin = 16;
constexpr CGFloat kTagsVerticalMargin = 24;
}  // namespace

KOZNewOfferDetailTagsModel::KOZNewOfferDetailTagsModel(std::shared_ptr<KOZOfferProtocol> offer,
                                                       TouchedTagHandler touchedTagHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailTagsTableViewCell>()),
      TableViewHeightable(UITableViewAutomaticDimension), offer(std::move(offer)),
      tagListView(TagListView::make({0, 0, SCREEN_WIDTH() - 2 * kTagsSideMargin, 44})),
      touchedTagHandler_(std::move(touchedTagHandler)) {
    if (this->offer) {
        if (const auto categories = this->offer->categories()) {
            for (const auto& category : *categories)
                if (category) tags_.emplace_back(category);
        }
        if (const auto keywords = this->offer->popularKeywords()) {
            for (const auto& keyword : *keywords) tags_.emplace_back(keyword);
        }
    }
    setupTagListView();
}

KOZNewOfferDetailTagsModel::TagType KOZNewOfferDetailTagsModel::tagType(const Tag& tag) {
    if (const auto* category = std::get_if<std::shared_ptr<KOZClassificationProtocol>>(&tag)) {
        return Classification{*category ? (*category)->name() : "", *category ? (*category)->code() : ""};
    }
    return Keyword{std::get<std::string>(tag)};
}

std::string KOZNewOfferDetailTagsModel::title(const Tag& tag) {
    const TagType type = tagType(tag);
    if (const auto* category = std::get_if<Classification>(&type)) return "#" + category->classification;
    return "#" + std::get<Keyword>(type).keyword;
}

void KOZNewOfferDetailTagsModel::setupTagListView() {
    TagListStyle style = tagListView->style();
    style.tagBackgroundColor = ColorName::white.color();
    style.paddingX = 10;
    style.paddingY = 10;
    style.marginX = 8;
    style.marginY = 8;
    style.tagSelectedBackgroundColor = ColorName::white.color();
    style.textColor = ColorName::gray600.color();
    style.selectedTextColor = ColorName::gray600.color();
    style.tagHighlightedBackgroundColor = ColorName::white.color();
    style.cornerRadius = 16;
    style.borderWidth = 0.5;
    style.borderColor = ColorName::gray400.color();
    style.selectedBorderColor = ColorName::gray400.color();
    tagListView->setStyle(style);
    for (const auto& tag : tags_) tagListView->addTag(title(tag));
    const CGSize size = tagListView->intrinsicContentSize();
    height = size.height + 2 * kTagsVerticalMargin;
    tagListView->setFrame({tagListView->frame().origin, size});
}

void KOZNewOfferDetailTagsModel::touchTag(std::size_t index) const {
    if (touchedTagHandler_ && index < tags_.size()) touchedTagHandler_(tags_[index]);
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailTagsModel::cellForTableView(UITableView& tableView,
                                                                             const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailTagsTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    cell->configureWithModel(sharedSelf<KOZNewOfferDetailTagsModel>());
    return cell;
}

void KOZNewOfferDetailTagsTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto host = std::make_shared<UIView>(CGRect{kTagsSideMargin, kTagsVerticalMargin,
                                                SCREEN_WIDTH() - 2 * kTagsSideMargin, 0});
    host->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(host);
    pinConstraint(host, A::left, content, A::left, kTagsSideMargin);
    pinConstraint(content, A::right, host, A::right, kTagsSideMargin);
    pinConstraint(host, A::top, content, A::top, kTagsVerticalMargin);
    pinConstraint(content, A::bottom, host, A::bottom, kTagsVerticalMargin);
    tagBGView = host;
}

void KOZNewOfferDetailTagsTableViewCell::configureWithModel(std::shared_ptr<KOZNewOfferDetailTagsModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& list = model_->tagListView;
    list->delegate = std::dynamic_pointer_cast<TagListViewDelegate>(sharedView());
    auto host = tagBGView.lock();
    if (!host) return;
    const auto shown = host->subviews();
    if (shown.size() == 1 && shown.front() == list) return;
    for (const auto& view : shown) view->removeFromSuperview();
    host->addSubview(list);
}

void KOZNewOfferDetailTagsTableViewCell::tagPressed(const std::string& title, TagView& tagView, TagListView& sender) {
    (void)title;
    if (!model_ || &sender != model_->tagListView.get()) return;
    const auto& tags = sender.tagViews();
    const auto found =
        std::find_if(tags.begin(), tags.end(), [&](const auto& candidate) { return candidate.get() == &tagView; });
    if (found == tags.end()) return;
    model_->touchTag(static_cast<std::size_t>(found - tags.begin()));
}
