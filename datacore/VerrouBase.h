#pragma once
// The readers-writer lock of the bases held in memory. Page requests built
// on the request threads read the tables under the shared side
// (TGardeLectureBase); whatever changes the tables (the main server's change
// orders, the replies that apply changes, a base replaced or closed) holds
// the exclusive side (TGardeEcritureBase) and so waits until the readers in
// progress are done, while new readers wait for the change.
//
// The exclusive side is re-entrant on the thread that holds it: a change
// order that runs the message loop may see another change arrive. The
// shared side is taken only by threads that never write the tables, and
// never while the same thread holds the exclusive side.
//
// The main thread reads the tables without taking the shared side: it is
// the only thread that writes them, always under the exclusive side.
//
// In builds with assertions the contract is checked at every change of a
// table the request threads may read (TXi::LueParLesFils), while they exist
// (FilsInscritsExistent, platform/SlotsFils.h): a change made without the
// exclusive side held on its thread, or made from a request thread, stops
// the program with a message naming the table. Nothing of it in release.
#include <cstdint>
#include <string>

class TGardeEcritureBase {
 public:
  TGardeEcritureBase();
  ~TGardeEcritureBase();
  TGardeEcritureBase(const TGardeEcritureBase&) = delete;
  TGardeEcritureBase& operator=(const TGardeEcritureBase&) = delete;
};

class TGardeLectureBase {
 public:
  TGardeLectureBase();
  ~TGardeLectureBase();
  TGardeLectureBase(const TGardeLectureBase&) = delete;
  TGardeLectureBase& operator=(const TGardeLectureBase&) = delete;
};

namespace VerrouBase::Detail {
// How many times this thread holds the exclusive side.
extern constinit thread_local int32_t tProfondeurEcriture;
// A breach of the contract: the message and, in sanitized builds, the
// stack on the standard error stream, then the program stops. Stopped
// rather than raised: the pages' and services' handlers would swallow an
// exception, and the race would go on unseen.
[[noreturn]] void ArreterSurViolation(const std::string& AMessage);
}  // namespace VerrouBase::Detail

// True while this thread holds the exclusive side. A request thread (one
// that occupies a thread slot) never holds it: in builds with assertions,
// taking it there stops the program.
inline bool EcritureBaseEnCours() { return VerrouBase::Detail::tProfondeurEcriture > 0; }
// How many times the exclusive side has been taken since the start (for
// tests and measures).
uint64_t NombreEcrituresBase();
