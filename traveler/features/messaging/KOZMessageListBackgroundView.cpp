/*
 * Builds the empty-list view from a registered nib: registerMessagingNibs supplies the content,
 * and make loads it and fits it to the view. Registration has to come first, or make returns a
 * view with no content.
 */
#include "traveler/features/messaging/KOZMessageListBackgroundView.h"

#include "platform/ui/controllers/UINib.h"
#include "traveler/features/messaging/KOZAskListTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <string>

std::shared_ptr<KOZMessageListBackgroundView> KOZMessageListBackgroundView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZMessageListBackgroundView>(frame);
    if (auto content = view->loadViewFromNib()) {
        content->setFrame(view->bounds());
        view->addSubview(content);
    }
    return view;
}

std::shared_ptr<UIView> KOZMessageListBackgroundView::loadViewFromNib() {
    const std::string name(kKOZMessageListBackgroundView);
    if (!UINib::isRegistered(name)) return nullptr;
    // shared_from_this needs a shared_ptr to own the view already, so make loads the nib after
    // construction.
    return UINib::loadNibNamed(name, shared_from_this());
}

void registerMessagingNibs() {
    registerCellNib<KOZAskListTableViewCell>();
    UINib::registerNib(std::string(kKOZMessageListBackgroundView), [](const AnyObject& owner) {
        auto content = std::make_shared<UIView>();
        // Another kind of owner still gets the content, just without the outlet set.
        if (auto background = std::dynamic_pointer_cast<KOZMessageListBackgroundView>(owner))
            background->forEmptyListView = content;
        return content;
    });
}
