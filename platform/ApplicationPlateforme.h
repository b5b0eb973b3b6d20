#pragma once
// The program's platform application: the state the main thread's message
// loop (BoucleMessages.h) shares with the application shell. A quit request
// is posted to the loop, so that work queued before it still runs, and sets
// the terminated flag when the loop reaches it; SIGTERM and SIGINT post one
// while the signal watch is on. The idle handler runs when no message waits;
// the loop blocks only when the handler reports it is done, and then for one
// tick at most, which keeps idle passes coming as a windowed program's
// messages would. Everything but Terminate runs on the main thread.
#include <chrono>
#include <functional>
#include <memory>

namespace ApplicationPlateforme {

// ADone starts true; a handler with more work to do sets it false.
using TGestionnaireIdle = std::function<void(bool& ADone)>;

inline constexpr std::chrono::milliseconds kIntervalleTic{100};

// Starts watching SIGTERM and SIGINT, ahead of Initialize: the program
// calls it first thing, so that a stop asked while it starts takes the same
// way as one asked later (the loop ends at its first pass). Already
// watching: nothing.
void SurveillerSignaux();
// Clears the terminated flag, but for a stop a signal asked for before it,
// and starts watching SIGTERM and SIGINT.
void Initialize();
// Stops watching the signals (their default action comes back).
void Finalize();
// While on, the end of the user's session (SIGHUP) does not stop the
// program; each one received runs ASurFinDeSession (when set) on the main
// thread, from the loop.
void IgnorerFinDeSession(bool AIgnorer, std::function<void()> ASurFinDeSession = {});
// Posts a quit request. Any thread.
void Terminate();
bool Terminated();

// Whether a stop is asked for: the application is closing (BoucleMessages.h)
// or terminated, outside the respite of a TSursisArret. A wait that runs
// the loop for an answer (a main server's reply, a box left open) gives up
// then: a peer that no longer answers must not hold the stop back. Main
// thread.
bool ArretDemande();

// The respite the stop gives its own work (the queued inputs sent to the
// main server before the program ends): while one lives, a termination
// does not count as a stop asked for until ADelai has passed, and the loop
// is woken then, so that a wait begun meanwhile gives up at that moment.
// Respites nest; the innermost one holds. Main thread.
class TSursisArret {
 public:
  explicit TSursisArret(std::chrono::milliseconds ADelai);
  ~TSursisArret();
  TSursisArret(const TSursisArret&) = delete;
  TSursisArret& operator=(const TSursisArret&) = delete;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

void SetRunning(bool ARunning);
bool Running();

// An empty handler removes the current one.
void SetOnIdle(TGestionnaireIdle AGestionnaire);
const TGestionnaireIdle& OnIdle();

// The window pump's wake-up (while windows are open, also inside their
// modal loops): runs the ready handlers; when none was, and no wait of the
// main loop is under way (BoucleMessages.h: a modal loop suspends them),
// runs the idle pass when it is due (the last one was not done, or a tick
// has passed since it). Never inside an idle pass.
void TicFenetres();

// Runs one message that is ready. When none is, runs the idle handler and,
// when it is done, waits one tick at most for a message and runs it.
void HandleMessage();

}  // namespace ApplicationPlateforme
