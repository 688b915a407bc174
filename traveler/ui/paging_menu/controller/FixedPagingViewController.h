#pragma once

#include "traveler/ui/paging_menu/controller/PagingViewController.h"

#include <memory>
#include <vector>

// A paging view controller over a fixed array of pages, titled by the
// pages' own titles (an untitled page gets an empty title). It is its own
// data source; make one with create().
class FixedPagingViewController : public PagingViewController, public PagingViewControllerDataSource {
public:
    static std::shared_ptr<FixedPagingViewController> create(std::vector<std::shared_ptr<UIViewController>> pages);
    explicit FixedPagingViewController(std::vector<std::shared_ptr<UIViewController>> viewControllers)
        : viewControllers(std::move(viewControllers)) {}

    const std::vector<std::shared_ptr<UIViewController>> viewControllers;

    int numberOfViewControllers(PagingViewController& pagingViewController) override;
    std::shared_ptr<UIViewController> viewControllerForIndex(PagingViewController& pagingViewController,
                                                             int index) override;
    AnyPagingItem pagingItemForIndex(PagingViewController& pagingViewController, int index) override;
};
