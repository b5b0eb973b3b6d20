#pragma once
// TRequetesEtiquetteCours: holds, for the course-label pages, the course
// labels, the courses and the substitution queries of the base; it answers
// nothing itself. None of them is owned. Main thread only.
#include "datacore/RequetesXi.h"

class TXiEtiquetteCours;
class TXiCours;
class TRequetesSubstituts;

class TRequetesEtiquetteCours : public TRequetesXi {
  MK_CLASSE(TRequetesEtiquetteCours);

 public:
  TRequetesEtiquetteCours(TXiEtiquetteCours* AEtiquettesCours, TXiCours* ACours,
                          TRequetesSubstituts* ARequetesSubstituts);

  TXiEtiquetteCours* EtiquettesCours() const { return FEtiquettesCours; }
  TXiCours* Cours() const { return FCours; }
  TRequetesSubstituts* RequetesSubstituts() const { return FRequetesSubstituts; }

 private:
  TXiEtiquetteCours* FEtiquettesCours;
  TXiCours* FCours;
  TRequetesSubstituts* FRequetesSubstituts;
};
