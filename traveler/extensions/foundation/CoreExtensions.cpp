#include "traveler/extensions/foundation/CoreExtensions.h"

#include "platform/foundation/dates/NumberFormatter.h"
#include "platform/foundation/values/Object.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"

namespace ext {

namespace {

// Its address is the key the bag is kept under on a cell or header view.
const char prepareForReuseBag = 0;

template <class View>
std::shared_ptr<DisposeBag> bagOf(View& view) {
    if (auto existing = view.associatedObject(&prepareForReuseBag)) return std::static_pointer_cast<DisposeBag>(existing);

    auto bag = std::make_shared<DisposeBag>();
    view.setAssociatedObject(&prepareForReuseBag, bag);
    // The observer lives inside the view and runs only from it, so the raw
    // pointer cannot outlive what it points to.
    View* target = &view;
    view.addPrepareForReuseObserver(
        [target] { target->setAssociatedObject(&prepareForReuseBag, std::make_shared<DisposeBag>()); });
    return bag;
}

}  // namespace

std::string className(const Object& object) { return unqualifiedTypeName(typeid(object)); }

std::shared_ptr<DisposeBag> disposeBag(UITableViewCell& cell) { return bagOf(cell); }

std::shared_ptr<DisposeBag> disposeBag(UITableViewHeaderFooterView& view) { return bagOf(view); }

std::string DecimalString(std::int64_t value) {
    NumberFormatter formatter;
    formatter.setNumberStyle(NumberFormatter::Style::decimal);
    formatter.setMaximumFractionDigits(0);
    return formatter.string(value);
}

std::string hexadecimalString(const Data& data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string result;
    result.reserve(data.size() * 2);
    for (std::uint8_t byte : data) {
        result += kDigits[byte >> 4];
        result += kDigits[byte & 0xF];
    }
    return result;
}

std::shared_ptr<UIView> statusBarView(UIApplication& application) {
    (void)application;
    return nullptr;
}

}  // namespace ext
