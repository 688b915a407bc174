#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

// The row a country or city page shows while its content loads. It carries
// nothing; its cell is handed out as it comes.
class KOZCountryCityLoaderTableViewCellModel : public TableViewCellModel {
public:
    KOZCountryCityLoaderTableViewCellModel();
    KOZCountryCityLoaderTableViewCellModel(std::string reuseIdentifier, bool selected);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// A skeleton of the content to come: placeholder shapes laid out like the
// page's first rows, turned once, when the row wakes, into the shimmering
// loader (the shapes clear holes in a white mask over a sweeping gradient;
// a hidden shape stays hidden). A reused row keeps its one loader. A tap
// shows no highlight. Main thread only.
class KOZCountryCityLoaderTableViewCell : public KOZTableViewCell {
public:
    KOZCountryCityLoaderTableViewCell() : KOZTableViewCell(CGRect{0, 0, 375, 420}) {}

    void buildInterface();
    void awakeFromNib() override;
};
