#include "traveler/ui/cells/generic/KOZVerticalImageTextCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {
std::string mediumLandscapeURL(const KOZLandmark* landmark) {
    if (!landmark) return "";
    auto landscape = landmark->landscape();
    auto urls = landscape ? landscape->urls() : nullptr;
    auto medium = urls ? urls->medium() : std::nullopt;
    return medium.value_or("");
}
}  // namespace

KOZCountryCityLandmarkCollectionViewModel::KOZCountryCityLandmarkCollectionViewModel(
    std::shared_ptr<KOZLandmark> landmark)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZVerticalImageTextCollectionViewCell>()),
      landmark(std::move(landmark)), imageURL_(mediumLandscapeURL(this->landmark.get())),
      titleText_("#" + (this->landmark ? this->landmark->name() : std::string())) {}

std::shared_ptr<UICollectionViewCell> KOZCountryCityLandmarkCollectionViewModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZVerticalImageTextCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(sharedSelf<KOZVerticalImageTextCollectionViewCellProtocol>());
    return cell;
}

void KOZVerticalImageTextCollectionViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto photo = std::make_shared<UIImageView>();
    photo->setContentMode(UIViewContentMode::scaleAspectFill);
    photo->setClipsToBounds(true);
    auto title = std::make_shared<UILabel>();
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{photo, title}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
        pinConstraint(view, A::left, content, A::left);
        pinConstraint(content, A::right, view, A::right);
    }
    pinConstraint(photo, A::top, content, A::top);
    pinConstraint(title, A::top, photo, A::bottom, 8);
    pinConstraint(content, A::bottom, title, A::bottom);
    photoImageView = photo;
    titleLabel = title;
}

void KOZVerticalImageTextCollectionViewCell::configureWithModel(
    std::shared_ptr<KOZVerticalImageTextCollectionViewCellProtocol> newModel) {
    model = std::move(newModel);
    if (!model) return;
    if (auto photo = photoImageView.lock()) ext::load(*photo, model->imageURL());
    if (auto title = titleLabel.lock()) title->setText(model->titleText());
}
