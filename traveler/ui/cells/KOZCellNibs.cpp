#include "traveler/ui/cells/contract/CellNib.h"

#include "traveler/ui/cells/generic/KOZCommonSeparatorForBlockTableViewCell.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"
#include "traveler/ui/cells/generic/KOZDefaultTableView2Cell.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZProductTopBannerTableViewCell.h"
#include "traveler/ui/cells/generic/KOZTitleOrderTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableOneButtonTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZReviewInformationTableViewCell.h"

void registerCellNibs() {
    registerCellNib<KOZMoreTableViewCell>();
    registerCellNib<KOZTitleOrderTableViewCell>();
    registerCellNib<KOZDefaultTableView2Cell>();
    registerCellNib<KOZDefaultTableViewCell>();
    registerCellNib<KOZProductTopBannerTableViewCell>();
    registerCellNib<KOZCardHeaderTableViewCell>();
    registerCellNib<KOZCommonSeparatorForBlockTableViewCell>();
    registerCellNib<KOZInsetableLabelTableViewCell>();
    registerCellNib<KOZInsetableOneButtonTableViewCell>();
    registerCellNib<KOZReviewInformationTableViewCell>();
}
