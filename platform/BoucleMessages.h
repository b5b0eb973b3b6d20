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

// The closing state of the application: once asked to close, waits that run
// the loop give up. Setting it wakes the loop. Any thread.
void DefinirFermetureEnCours(bool AFermeture);
bool FermetureEnCours();
