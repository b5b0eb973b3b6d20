#pragma once
// TChronometre: measures elapsed time with the high-resolution performance
// counter and renders it in the most readable unit ("12,345 ms" with the
// French number format). The tick count converts to nanoseconds with the
// ratio (FNanosecondesParTop, FFrequence), their common powers of ten
// removed; the product is computed on 128 bits, so that long counts do not
// overflow. It is traceable: its name, state and counts can appear in a
// trace. Belongs to the code that created it; no lock.
#include <cstdint>
#include <functional>

#include "foundation/Trace.h"

class TChronometre : public TCustomTracable {
  MK_CLASSE(TChronometre);

 public:
  using TLectureCompteur = std::function<int64_t()>;

  // On the system's performance counter.
  explicit TChronometre(const Chaine& ANom);
  // On a counter of AFrequence ticks per second read by ALireCompteur
  // (0: no counter, durations are empty).
  TChronometre(const Chaine& ANom, int64_t AFrequence, TLectureCompteur ALireCompteur);

  // Starts, unless running (the first start is kept).
  void Demarrer();
  // Stops, when running (the first stop is kept).
  void Arreter();
  // ATops as text, e.g. "1,235 ms"; empty without a counter.
  Chaine FormaterDuree(int64_t ATops) const;
  // "Total = <duration> (<name>)" from the last start to now (when running,
  // which it stays) or to the stop; empty when the trace flag is off.
  Chaine Resume();
  // The attributes Name, Started, PerfCountOnStart and PerfCountOnStop
  // through ATraceur (the default traceur when nil); empty when the trace
  // flag is off.
  Chaine TracerAttributs(TCustomTraceur* ATraceur);

  Chaine TracerContenu(TCustomTraceur* ATraceur) override { return TracerAttributs(ATraceur); }
  Chaine Description() override { return Resume(); }

  bool Demarre() const { return FDemarre; }
  int64_t CompteurDebut() const { return FCompteurDebut; }
  int64_t CompteurFin() const { return FCompteurFin; }
  int64_t Frequence() const { return FFrequence; }
  int64_t NanosecondesParTop() const { return FNanosecondesParTop; }

 private:
  Chaine FNom;
  bool FDemarre = false;
  int64_t FCompteurDebut = 0;
  int64_t FCompteurFin = 0;
  int64_t FFrequence = 0;
  int64_t FNanosecondesParTop = 1000000000;
  TLectureCompteur FLireCompteur;
};
