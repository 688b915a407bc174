#pragma once

#include "traveler/app/console/ScreenFeedback.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AppConsole;
struct Tappable;
class UIPageViewController;
class UIScrollView;

// One form of a console command: the word typed first, its arguments as
// help writes them ("" for none), one line of help, and what runs it (none
// for quit). A command with several forms has one row for each.
struct ConsoleCommand {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    void (*run)(AppConsole& console, const std::string& argument) = nullptr;
};

// The command line of the headless application: one command per line,
// acting on the running application as a user (or the phone) would. The
// commands are the rows of commands(), which help prints. Toasts, alerts,
// presented screens and the push banner are printed when they appear,
// whatever command brought them (ScreenFeedback). An unknown command, a tap
// that matches nothing or several (the candidates are named), a link that
// opens nothing: one line, and the console goes on. Output goes to `out`.
// Main thread only.
class AppConsole {
public:
    explicit AppConsole(std::ostream& out) : out_(out) {}

    // Every command, in the order help lists them.
    static std::span<const ConsoleCommand> commands();

    // Runs one line; false once the line asks to quit.
    bool execute(const std::string& line);
    // Runs the main loop for `seconds`, printing what appears meanwhile.
    void runFor(double seconds);
    // Prints what has appeared since the last report; `settled`, once the
    // application is at rest, the screens presented meanwhile too.
    void report(bool settled = false) { feedback_.report(out_, settled); }
    // Called between the run loop's turns while a command waits; prints
    // what appears.
    std::function<bool()> reportingCondition();

    // Runs the main loop until the application has come to rest, printing
    // what appears meanwhile: the API session's requests answered and their
    // completions run, the real-time channel's handshakes done, slides and
    // scrolling ended, and nothing queued, nor deferred by at most
    // shortDelaySeconds (a transition's or an animation's end, a step put
    // off by half a second), left to run. What the clock times for longer (a
    // toast's life, a countdown, a typing pause) is left to `wait`. After
    // settleLimitSeconds it prints one line naming what is still under way
    // and returns. Every command ends with it.
    void settle();

    // The longest delay a deferred step may have and still be waited for.
    static constexpr double shortDelaySeconds = 0.5;
    // How long settle() waits at most.
    double settleLimitSeconds = 10;

private:
    void help();
    void wait(const std::string& argument);
    void screen();
    void open(const std::string& argument);
    void dispatch(const std::string& argument);
    void tap(const std::string& argument);
    void type(const std::string& argument);
    // Deletes an input's text as a held delete key does and says how many
    // characters went.
    void clear(const std::string& argument);
    // The one field or text view of that name on screen, focused as a finger
    // focuses it (what that brought is printed); else a line naming what went
    // wrong and none. The input is the caller's own copy: what the screen
    // offers is read anew after every key, so nothing points into a list
    // that a later read replaces.
    std::optional<Tappable> focusInput(const std::string& command, const std::string& name);
    // The field or text view in focus on the screen on top, read anew; none
    // while no input has focus.
    static std::optional<Tappable> focusedInput();
    // The keyboard's return key, by the name the input in focus gives it.
    void press(const std::string& argument);
    void scroll(const std::string& argument);
    // Swipes the screen's pager by a page, as a finger flicks it (else the
    // one strip of cards outside rows) and prints where it rests.
    void page(bool forward);
    // Swipes a gallery's photo to the one beside it and prints the photo it
    // then shows; one photo, or the first or last, does not turn.
    void turnPhoto(UIPageViewController& gallery, bool forward);
    // Swipes the strip of cards in the row or item of that printed index by
    // about its width and prints the cards it shows then.
    void swipeStrip(bool forward, const std::string& row);
    void swipe(const std::string& argument);
    void edit(const std::string& argument);
    // The one table row of that printed index or text, else a line naming
    // what went wrong and none.
    const Tappable* tableRow(const std::vector<Tappable>& candidates, const std::string& command,
                             const std::string& name);
    // Whether no finger reaches the control a command would touch: then a
    // line says what lies over it (or what keeps a finger from it) and
    // nothing is touched. A tab bar's tab, an alert's or a bar's button is
    // the bar's to press.
    bool outOfReach(const Tappable& target, const std::string& command, const std::string& name);
    void background();
    void foreground();
    // From the background (or inactive) to active, the phone's steps in
    // order; `whileInactive` runs between them.
    void comeToFront(const std::function<void()>& whileInactive);
    void push(const std::string& argument);
    void pick(const std::string& argument);
    void back();
    void realtime(const std::string& argument);
    // What keeps the application from rest now, by name; empty at rest.
    // Unless `every` is asked, only the first found: whether the application
    // is at rest is asked at every turn of the run loop while it settles.
    std::vector<std::string> underWay(bool every) const;

    std::ostream& out_;
    ScreenFeedback feedback_;
    // The scrolls down that moved the list on screen since it stood at its
    // top, and where the last scroll left it: as many scrolls up bring it
    // back, the last of them to its top, whatever its rows measured on the
    // way. Another list, or one something else moved, starts a trail anew.
    struct ScrollTrail {
        std::weak_ptr<UIScrollView> list;
        int downs = 0;
        double endedAt = 0;
    };
    ScrollTrail scrollTrail_;
    // Whether settle() gave up during the command running now.
    bool gaveUpSettling_ = false;
};
