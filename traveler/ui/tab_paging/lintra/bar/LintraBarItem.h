#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

class UIImage;

// One tab as a screen describes it to the bar: a title, an image or both,
// and whatever the screen wants to carry along (the kit never reads
// `context`). `LintraBar::Item`.
struct LintraBarItem {
    std::optional<std::string> title;
    std::shared_ptr<UIImage> image;
    std::any context;

    explicit LintraBarItem(std::string title, std::any context = {})
        : title(std::move(title)), context(std::move(context)) {}
    explicit LintraBarItem(std::shared_ptr<UIImage> image, std::any context = {})
        : image(std::move(image)), context(std::move(context)) {}
    LintraBarItem(std::string title, std::shared_ptr<UIImage> image, std::any context = {})
        : title(std::move(title)), image(std::move(image)), context(std::move(context)) {}
};
