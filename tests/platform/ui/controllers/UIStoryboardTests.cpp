/*
 * Registers factories for storyboard scenes and nibs under string names, instantiates them, and
 * checks what comes back, that it was woken and what a missing name throws. A scene is found by
 * storyboard and identifier together, while the initial scene has a registration of its own. Both
 * registries are static, so the fixture empties them after each test.
 */
#include "platform/ui/controllers/UIStoryboard.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/controllers/UIViewController.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Awake : UIViewController {
    bool awake = false;
    void awakeFromNib() override { awake = true; }
};

class UIStoryboardTest : public ::testing::Test {
protected:
    void TearDown() override {
        UIStoryboard::unregisterAll();
        UINib::unregisterAll();
    }
};

TEST_F(UIStoryboardTest, ScenesAreMadeByIdentifierAndWoken) {
    UIStoryboard::registerScene("Profile", "KOZProfileViewController", [] { return std::make_shared<Awake>(); });
    UIStoryboard::registerInitialScene("Profile", [] { return std::make_shared<Awake>(); });
    auto board = UIStoryboard("Profile");
    auto vc = std::dynamic_pointer_cast<Awake>(board.instantiateViewController("KOZProfileViewController"));
    ASSERT_NE(vc, nullptr);
    EXPECT_TRUE(vc->awake);
    EXPECT_EQ(vc->storyboardName(), "Profile");
    // The first screen is still held by vc, so a different pointer means a second object and
    // cannot be a reused address.
    EXPECT_NE(board.instantiateViewController("KOZProfileViewController"), vc) << "each call makes a new screen";
    EXPECT_NE(board.instantiateInitialViewController(), nullptr);
    // A storyboard without an initial scene gives null, unlike an unknown identifier, which
    // throws.
    EXPECT_EQ(UIStoryboard("Search").instantiateInitialViewController(), nullptr);
}

TEST_F(UIStoryboardTest, MissingSceneFailsNamingStoryboardAndIdentifier) {
    UIStoryboard::registerScene("Profile", "A", [] { return std::make_shared<UIViewController>(); });
    try {
        UIStoryboard("Profile").instantiateViewController("KOZMissing");
        FAIL();
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("KOZMissing"), std::string::npos) << what;
        EXPECT_NE(what.find("Profile"), std::string::npos) << what;
    }
    // "A" is registered under "Profile" alone; another storyboard does not find it.
    EXPECT_THROW(UIStoryboard("Other").instantiateViewController("A"), std::logic_error);
}

struct Woken : UIView {
    std::shared_ptr<std::string> trace;
    std::string name;
    // Writes through the shared trace, so the factory must set it before the view is woken.
    void awakeFromNib() override { *trace += name + " "; }
};

TEST_F(UIStoryboardTest, NibBuildsTheTreeThenWakesEveryViewChildrenFirst) {
    auto trace = std::make_shared<std::string>();
    AnyObject seenOwner;
    UINib::registerNib("KOZHeaderView", [&](const AnyObject& owner) {
        seenOwner = owner;
        auto top = std::make_shared<Woken>();
        top->trace = trace;
        top->name = "top";
        auto child = std::make_shared<Woken>();
        child->trace = trace;
        child->name = "child";
        top->addSubview(child);
        return top;
    });
    auto owner = std::make_shared<UIViewController>();
    auto view = UINib::loadNibNamed("KOZHeaderView", owner);
    ASSERT_NE(view, nullptr);
    // The factory only builds and names the views; the waking comes after it returns. The parent,
    // though made first, wakes last.
    EXPECT_EQ(*trace, "child top ");
    EXPECT_EQ(seenOwner, owner);
    try {
        UINib("KOZNoSuchNib").instantiate();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("KOZNoSuchNib"), std::string::npos);
    }
}

}  // namespace
