#pragma once
// The lines a server journals for an event that a flood repeats (a client
// refused at the cap on connections, an idle connection closed to make
// room): the first event after a quiet interval is said at once; the
// others are counted, and their number is said once the interval since the
// line before has passed (then a new interval begins), so that a flood
// writes one line an interval whatever its rate. Times are the program's
// clock. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"

class TCompteurIntervalleHttp {
 public:
  explicit TCompteurIntervalleHttp(int32_t AIntervalleSecondes) : FIntervalle(AIntervalleSecondes) {}

  // One more event at AMaintenant: true when its own line is due (no line
  // in the last interval), false when it is only counted. Call Solder
  // first, so that what was counted is said before.
  bool Noter(TDateTime AMaintenant);
  // The events counted since the last line once an interval has passed
  // since it (or at once with AForcer, at a stop): they are then said and a
  // new interval begins; 0 otherwise. An interval that passed with nothing
  // counted ends the flood: the next event is said at once.
  int32_t Solder(TDateTime AMaintenant, bool AForcer = false);
  // Events counted and not said yet.
  bool EnAttente() const { return FOmis > 0; }
  int32_t Intervalle() const { return FIntervalle; }

 private:
  // Whether an interval has passed since the last line (or the clock went
  // back before it).
  bool IntervalleEcoule(TDateTime AMaintenant) const;

  int32_t FIntervalle;
  bool FLigneRecente = false;
  TDateTime FDerniereLigne = 0;
  int32_t FOmis = 0;
};
