#include "traveler/ui/cells/insetable_rows/KOZInsetableCollectionTableViewCell.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableItemCells.h"

#include <cassert>
#include <set>

namespace {
std::set<std::string>& itemCellNames() {
    static std::set<std::string> names;
    return names;
}

bool known(const std::shared_ptr<CollectionViewCellModel>& item) {
    const bool found = item && insetable::isItemCell(item->reuseIdentifier);
    assert(found && "an insetable collection item names a cell class that is not registered");
    return found;
}
}  // namespace

void insetable::addItemCellName(const std::string& name) { itemCellNames().insert(name); }

bool insetable::isItemCell(const std::string& name) { return itemCellNames().contains(name); }

// ---- Attributes -----------------------------------------------------------------

std::vector<std::string> CollectionViewCellAttributes::cellTypes() const {
    std::vector<std::string> names;
    for (const auto& item : items)
        if (known(item)) names.push_back(item->reuseIdentifier);
    return names;
}

std::vector<std::shared_ptr<CollectionViewCellModel>> CollectionViewCellAttributes::knownItems() const {
    std::vector<std::shared_ptr<CollectionViewCellModel>> kept;
    for (const auto& item : items)
        if (known(item)) kept.push_back(item);
    return kept;
}

CGSize CollectionViewCellAttributes::size(const IndexPath& indexPath) const {
    if (const auto* fixed = std::get_if<statical>(&itemSize)) return fixed->size;
    const auto& lists = std::get<dynamic>(itemSize).sizes;
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(lists.size())) return {};
    const auto& list = lists[static_cast<std::size_t>(indexPath.section)];
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(indexPath.row)];
}

// ---- Model --------------------------------------------------------------------

KOZInsetableCollectionTableViewCellModel::KOZInsetableCollectionTableViewCellModel(
    CollectionViewCellAttributes attributes, CGFloat height, UIEdgeInsets contentInset, UIEdgeInsets inset,
    UIColor backgroundColor, DidSelect didSelect)
    : TableViewCellModel(ext::reuseIdentifier<KOZInsetableCollectionTableViewCell>()), Insetable(inset),
      backgroundColor(std::move(backgroundColor)), contentInset(contentInset), contentOffset{-contentInset.left, 0},
      height(height), attributes(std::move(attributes)), didSelect(std::move(didSelect)) {}

std::shared_ptr<UITableViewCell> KOZInsetableCollectionTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                            const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableCollectionTableViewCell>(tableView, indexPath);
    if (!dataSource) {
        dataSource = CollectionViewDataSource::make(cell->collectionView.lock());
        dataSource->addSection(std::make_shared<CollectionViewSection>(0, attributes.knownItems()));
    }
    cell->configureWithModel(sharedSelf<KOZInsetableCollectionTableViewCellModel>());
    return cell;
}

// ---- Cell -----------------------------------------------------------------------

KOZInsetableCollectionTableViewCell::KOZInsetableCollectionTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 45}) {}

void KOZInsetableCollectionTableViewCell::buildInterface() {
    auto container = std::make_shared<UIView>(contentView()->bounds());
    auto collection = std::make_shared<UICollectionView>(CGRect{0, 0, container->bounds().size.width, 45},
                                                         std::make_shared<UICollectionViewFlowLayout>());
    contentView()->addSubview(container);
    container->addSubview(collection);
    mainView = container;
    collectionView = collection;
}

void KOZInsetableCollectionTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    auto container = mainView.lock();
    auto collection = collectionView.lock();
    if (container)
        makeConstraints(container, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{}); });
    if (collection) {
        makeConstraints(collection, [](ConstraintMaker& make) {
            make.height.equalTo(45);
            make.edges.equalToSuperview().inset(UIEdgeInsets{});
        });
        collection->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
        collection->showsVerticalScrollIndicator = false;
        collection->showsHorizontalScrollIndicator = false;
    }
}

void KOZInsetableCollectionTableViewCell::setModel(std::shared_ptr<KOZInsetableCollectionTableViewCellModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    const CGPoint saved = model_->contentOffset;
    binding_ = true;
    const UIEdgeInsets inset = model_->inset;
    const CGFloat height = model_->height;
    if (auto container = mainView.lock())
        ::updateConstraints(container, [&](ConstraintMaker& make) { make.edges.equalToSuperview().inset(inset); });
    if (auto collection = collectionView.lock()) {
        ::updateConstraints(collection, [&](ConstraintMaker& make) { make.height.equalTo(height); });
        collection->setBackgroundColor(model_->backgroundColor);
        collection->setDataSource(model_->dataSource);
        // The item cells are registered before the reload asks for them.
        for (const auto& name : model_->attributes.cellTypes()) collection->registerNib(name, name);
        if (auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(collection->collectionViewLayout());
            flow && flow->scrollDirection != model_->attributes.scrollDirection) {
            flow->scrollDirection = model_->attributes.scrollDirection;
            flow->invalidateLayout();
        }
        collection->setContentInset(model_->contentInset);
        place();
        collection->reloadData();
        collection->layoutIfNeeded();
        collection->setContentOffset(saved);
    }
    binding_ = false;
    model_->contentOffset = saved;
}

void KOZInsetableCollectionTableViewCell::configureWithModel(
    const std::shared_ptr<KOZInsetableCollectionTableViewCellModel>& model) {
    setModel(model);
}

void KOZInsetableCollectionTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    place();
}

// Placed at once, as the next layout would: the container is the content view
// less the model's inset, the collection its full width at the model's
// height.
void KOZInsetableCollectionTableViewCell::place() {
    auto container = mainView.lock();
    auto collection = collectionView.lock();
    if (!container || !collection) return;
    const UIEdgeInsets inset = model_ ? model_->inset : UIEdgeInsets{};
    const CGRect bounds = contentView()->bounds();
    const CGFloat height = model_ ? model_->height : 45;
    const CGRect frame{inset.left, inset.top, std::max<CGFloat>(0, bounds.size.width - inset.left - inset.right),
                       std::max<CGFloat>(height, bounds.size.height - inset.top - inset.bottom)};
    if (!(container->frame() == frame)) container->setFrame(frame);
    const CGRect strip{0, 0, frame.size.width, height};
    if (!(collection->frame() == strip)) collection->setFrame(strip);
}

void KOZInsetableCollectionTableViewCell::scrollViewDidScroll(UIScrollView& scrollView) {
    if (model_ && !binding_) model_->contentOffset = scrollView.contentOffset();
}

std::optional<CGSize> KOZInsetableCollectionTableViewCell::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                                         const IndexPath& indexPath) {
    return model_ ? model_->attributes.size(indexPath) : CGSize{};
}

std::optional<CGFloat> KOZInsetableCollectionTableViewCell::minimumLineSpacingForSectionAt(UICollectionView&,
                                                                                          UICollectionViewLayout&,
                                                                                          int) {
    return model_ ? model_->attributes.spacing : 8;
}

std::optional<CGFloat> KOZInsetableCollectionTableViewCell::minimumInteritemSpacingForSectionAt(
    UICollectionView&, UICollectionViewLayout&, int) {
    return model_ ? model_->attributes.spacing : 8;
}

void KOZInsetableCollectionTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (!model_ || !model_->dataSource || !model_->didSelect) return;
    if (auto item = model_->dataSource->item(indexPath)) model_->didSelect(item, indexPath);
}
