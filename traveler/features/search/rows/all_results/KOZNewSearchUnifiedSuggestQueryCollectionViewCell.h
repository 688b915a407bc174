#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class UILabel;

// One related query the server suggests, an item of the related-query row:
// it shows the query unchanged and hands it back through its model, which
// the row reads on a tap.
class KOZNewSearchUnifiedSuggestQueryCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZNewSearchUnifiedSuggestQueryCollectionViewCellModel(std::string query);

    std::string query;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// Each configuration replaces the stored model and the label's text, so a
// reused item shows only its latest query. Main thread only.
class KOZNewSearchUnifiedSuggestQueryCollectionViewCell : public KOZCollectionViewCell2 {
public:
    // The height of one item, the row's line height.
    static constexpr CGFloat itemHeight = 32;

    KOZNewSearchUnifiedSuggestQueryCollectionViewCell();

    std::weak_ptr<UILabel> queryLabel;
    std::optional<KOZNewSearchUnifiedSuggestQueryCollectionViewCellModel> model;

    void buildInterface();
    virtual void configureWithModel(const KOZNewSearchUnifiedSuggestQueryCollectionViewCellModel& model);
};
