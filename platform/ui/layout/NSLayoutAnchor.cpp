/*
 * Turns an anchor, and a second one if given, into a constraint that nothing has installed yet.
 */
#include "platform/ui/layout/NSLayoutAnchor.h"

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchorBase::make(NSLayoutRelation relation,
                                                             const NSLayoutAnchorBase* other, CGFloat multiplier,
                                                             CGFloat constant) const {
    // When other's item is gone, item() gives null and the constructor records notAnAttribute, as
    // for a null other.
    return std::make_shared<NSLayoutConstraint>(item(), attribute_, relation, other ? other->item() : nullptr,
                                                other ? other->attribute() : NSLayoutAttribute::notAnAttribute,
                                                multiplier, constant);
}
