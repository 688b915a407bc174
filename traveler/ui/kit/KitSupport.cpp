#include "traveler/ui/kit/KitSupport.h"

#include "platform/ui/controllers/UINib.h"

namespace kit {

std::shared_ptr<UIView> loadNib(UIView& owner, const std::string& nibName,
                                const std::function<std::shared_ptr<UIView>(const AnyObject&)>& factory) {
    if (!UINib::isRegistered(nibName)) UINib::registerNib(nibName, factory);
    return UINib(nibName).instantiate(owner.sharedView());
}

void installContent(UIView& host, const std::shared_ptr<UIView>& content, bool flexible) {
    if (!content) return;
    content->setFrame(host.bounds());
    if (flexible) content->setAutoresizingMask(kFlexibleSize);
    host.addSubview(content);
}

}  // namespace kit
