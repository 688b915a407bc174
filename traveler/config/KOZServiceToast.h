#pragma once

#include <functional>
#include <optional>
#include <string>

// Services and the account service sit below the UI kits, so the toast they
// show is drawn by what start-up installs here (the application's wiring
// installs its bottom toast). With nothing installed the toast is not shown.
// Main thread only.
using KOZServiceToastPresenter = std::function<void(std::optional<std::string> text)>;
void setServiceToastPresenter(KOZServiceToastPresenter presenter);
void showServiceToast(std::optional<std::string> text);
