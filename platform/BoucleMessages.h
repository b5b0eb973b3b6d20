#pragma once
// The main thread's message loop: one Boost.Asio io_context run by the main
// thread, which carries its sockets, timers and the work other threads post to
// it. Threads other than the main one only post (PosterSurThreadPrincipal,
// ReveillerThreadPrincipal); everything else here is called by the thread that
// runs the loop. A handler that raises lets its exception leave the call that
// ran it.
//
// The loop always holds work, so a wait blocks until something is posted
// instead of returning for lack of work.
#include <chrono>
#include <functional>

namespace boost::asio {
class io_context;
}

// The main loop's context, created on first use and kept to program exit.
boost::asio::io_context& ContexteBouclePrincipale();

// Queues ATache to run on the main thread, in posting order. Any thread.
void PosterSurThreadPrincipal(std::function<void()> ATache);

// True while work posted by PosterSurThreadPrincipal waits to run: what a
// long task of the main thread looks at to give way. Any thread.
bool TravailEnAttenteBouclePrincipale();

// Wakes the main loop so that a pending wait returns. Any thread.
void ReveillerThreadPrincipal();

// Handles the pending messages once: runs every handler that is ready; when
// none was, waits for the next one and runs it.
void TraiterMessages();

// Runs one handler that is ready, without waiting; answers whether one ran.
bool TraiterMessagePret();

// Waits at most ADelai for a handler to become ready and runs it; answers
// whether one ran.
bool AttendreMessage(std::chrono::milliseconds ADelai);

// Runs the loop until ACondition holds or ADelai has passed; answers whether
// ACondition holds. ACondition is checked before each wait, on the main thread.
bool TraiterMessagesJusqua(const std::function<bool()>& ACondition, std::chrono::milliseconds ADelai);

// The window system's events, once windows are open: the waits above then
// handle them too, blocking in the window system's own wait (whose pump
// wakes at least every kIntervallePompe and runs the ready handlers before
// each block), so that windows stay alive while the loop waits.
class IPompeFenetres {
 public:
  // Handles the window events that are ready and, when AAttendre, waits
  // for more (kIntervallePompe at most) and handles them.
  virtual void TraiterEvenements(bool AAttendre) = 0;
  // Wakes a pending wait of the window system. Any thread.
  virtual void Reveiller() = 0;

 protected:
  ~IPompeFenetres() = default;
};
inline constexpr std::chrono::milliseconds kIntervallePompe{10};

// Installs the pump (nullptr removes it). Main thread.
void InstallerPompeFenetres(IPompeFenetres* APompe);
IPompeFenetres* PompeFenetres();
// Runs every handler that is ready, without waiting; answers how many ran.
// What the pump calls before the window system blocks and on its wake-ups.
int64_t TraiterMessagesPrets();
// True while one of the waits above runs (the main loop's own included):
// the pump's wake-ups then run no idle pass, as a wait runs none without
// windows. A modal loop of the windows suspends the waits around it
// (SuspendreAttentes answers what RetablirAttentes puts back), so that its
// idle passes come as a windowed program's do.
bool AttenteEnCours();
int32_t SuspendreAttentes();
void RetablirAttentes(int32_t AProfondeur);

// The closing state of the application: once asked to close, waits that run
// the loop give up. Setting it wakes the loop. Any thread.
void DefinirFermetureEnCours(bool AFermeture);
bool FermetureEnCours();
