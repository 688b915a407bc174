#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <streambuf>

#include <signal.h>
#include <sys/types.h>

// SIGINT, SIGTERM and SIGHUP as the phone's system ending the application:
// a request to end, handed to the main run loop, so the application's own
// termination runs on the main thread and what it holds is kept before the
// process goes.
//
// hold() blocks the three signals in the calling thread, first thing in
// main(), so every thread made after inherits the mask and none is ever
// interrupted by them; one thread of its own then takes each with
// sigwaitinfo (no handler runs at all, so nothing unsafe runs in one). The
// first is a request: its number is noted, the wake descriptor becomes
// readable, and the work given to onRequest() is queued on the main run loop,
// where it runs at the loop's next turn, whatever the main thread is waiting
// for. A second request ends the process at once, by that signal, its held
// writes untried; a signal that is the same request as the first
// (sameRequest) changes nothing, so every held write still gets its last try.
//
// One end is often asked for more than once, by more than one sender, within
// a few milliseconds: a terminal closed hangs up its shell, which passes the
// hang-up on to its jobs, and the kernel hangs up the terminal's group as the
// shell exits; `timeout` signals its command and then its whole group; a
// parent passes on the signal its group got. A person asking twice is the one
// sender (the terminal's key, the one `kill`) coming back once the first has
// shown no end. So a signal is the same request as the first when it comes
// from the process named by setParent() (the program that started the run,
// passing on the end it was asked for, or the kernel's note of its end), at
// any moment; from another sender within kOtherSenderMoment of the first; or
// from the first's own sender within kSameSenderMoment, as one program's two
// signals sent together are.
namespace TerminationSignals {

// Another sender's signal within this of the first is the same request. Half
// a second holds the machine-made pairs (a hang-up passed on and the kernel's
// as the shell exits, after writing its history; `timeout`'s two) on a busy
// machine, while no person could send a signal from another place (a `kill`
// typed in another terminal) so soon after the first.
inline constexpr std::chrono::milliseconds kOtherSenderMoment{500};
// The first's own sender again within this is the same request: one
// program's signals sent together (a group signalled twice in a row), taken
// apart by a busy scheduler, and a key struck twice by accident. A tenth of a
// second is under the quickest a person presses Ctrl-C again on purpose, so
// a second Ctrl-C a beat later ends the process at once.
inline constexpr std::chrono::milliseconds kSameSenderMoment{100};
// Whether `next`, taken `sinceFirst` after `first` (the signal that asked
// for the end), is the same request, the process named by setParent() being
// `parent` (0 for none). A sender is a process (si_code SI_USER, SI_QUEUE,
// SI_TKILL: its si_pid) or, for a signal the kernel sends (si_code above 0,
// si_pid 0), the kernel for that signal's cause: the terminal's interrupt
// key is one sender, the terminal's hang-up another.
bool sameRequest(const siginfo_t& first, const siginfo_t& next, std::chrono::milliseconds sinceFirst, pid_t parent);

void hold();
// The three signals, for a program that holds and takes them its own way.
sigset_t endSignals();
// Ends the process by `signal` as though it had never been held: its
// default action, taken in the calling thread.
[[noreturn]] void endBy(int signal);
// The process whose signals only ask for the end, never force it.
void setParent(pid_t parent);
// The clock the time between two signals is read by, in milliseconds: the
// monotonic clock unless set (a test sets its own, before hold()).
void setClock(std::int64_t (*milliseconds)());
// What the main run loop runs for the request (once, on the main thread). Set
// before a request came or after: a request waiting is handed to it at the
// loop's next turn.
void onRequest(std::function<void()> work);
// The signal that asked for the end; 0 while none has.
int requested();
// Readable from the first request on: a wait for input adds it to its poll.
int wakeDescriptor();
// Ends the process by the signal that asked (its status is that of a process
// the signal killed), standard output and error flushed first. Without a
// request, returns.
void endBySignal();

// Standard input as a stream buffer that ends (as at the end of the input)
// once a request comes, however long a read of the terminal or a pipe would
// wait: a console waiting for its next command ends as it does at the end of
// its input.
class Input : public std::streambuf {
public:
    explicit Input(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    char buffer_[4096];
};

}  // namespace TerminationSignals
