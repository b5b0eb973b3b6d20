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
#include <cstdint>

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

// True while this thread holds the exclusive side.
bool EcritureBaseEnCours();
// How many times the exclusive side has been taken since the start (for
// tests and measures).
uint64_t NombreEcrituresBase();
