#pragma once
// What a verification asks of its surroundings: a count of milliseconds
// (the timing of the business checks), whether the main loop has work
// waiting (a verification nobody asked for gives way to it), and the trace
// that receives the ranking of the checks' costs. Each can be replaced, by
// tests above all; nil puts the program's own back. Main thread only.
#include <cstdint>
#include <functional>

#include "platform/Texte.h"

class TEnvironnementVerification {
 public:
  using THorloge = std::function<uint32_t()>;
  using TSondeTravail = std::function<bool()>;
  using TSortieTrace = std::function<void(const Chaine&)>;

  // Milliseconds of a steady clock, wrapping at 2^32 like a tick count.
  static uint32_t Millisecondes();
  // True when the main loop holds work posted to it and not yet run.
  static bool TravailEnAttente();
  // The trace of the costs: the "DebugME" trace.
  static void Tracer(const Chaine& ALigne);

  static void SetHorloge(THorloge AHorloge);
  static void SetSondeTravail(TSondeTravail ASonde);
  static void SetSortieTrace(TSortieTrace ASortie);
};
