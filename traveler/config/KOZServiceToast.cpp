#include "traveler/config/KOZServiceToast.h"

namespace {
KOZServiceToastPresenter& toastPresenter() {
    static KOZServiceToastPresenter presenter;
    return presenter;
}
}  // namespace

void setServiceToastPresenter(KOZServiceToastPresenter presenter) { toastPresenter() = std::move(presenter); }

void showServiceToast(std::optional<std::string> text) {
    if (toastPresenter()) toastPresenter()(std::move(text));
}
