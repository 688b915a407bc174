#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/models/places/KOZLocationType.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class UIImageView;
class UILabel;

// The card of one place, for the rows that list places (the search results'
// and the home screen's): its picture and, over it in white and centred, a
// country's name in bold 18, or a city's name in bold 18 with a line break
// and its country's name in semi-bold 12. The key names and the featured
// flag change nothing. The rows handle taps; the card has none.
class KOZNewSearchUnifiedLocationCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZNewSearchUnifiedLocationCollectionViewCellModel(KOZLocationType type);

    const KOZLocationType& type() const { return type_; }

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;

private:
    friend class KOZNewSearchUnifiedLocationCollectionViewCell;

    struct LocationNameAndImageUrl {
        NSAttributedString text;
        std::optional<std::string> imageUrl;
    };
    // Derived from `type` at each read.
    LocationNameAndImageUrl locationNameAndImageUrl() const;

    KOZLocationType type_;
    TextStyle bigStyle;
    TextStyle smallStyle;
};

// Each configuration replaces the stored model, the label's whole text and
// the picture, so a reused card shows nothing of its earlier place. A place
// without a usable picture address shows the name over the loader's
// background. Main thread only.
class KOZNewSearchUnifiedLocationCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZNewSearchUnifiedLocationCollectionViewCell();

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> locationLabel;

    const std::optional<KOZNewSearchUnifiedLocationCollectionViewCellModel>& model() const { return model_; }
    virtual void configureWithModel(const KOZNewSearchUnifiedLocationCollectionViewCellModel& model);

    void buildInterface();

private:
    void updateSubviews(const KOZNewSearchUnifiedLocationCollectionViewCellModel& model);

    std::optional<KOZNewSearchUnifiedLocationCollectionViewCellModel> model_;
};
