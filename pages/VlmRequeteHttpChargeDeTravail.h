#pragma once
// TRequeteHttpChargeDeTravail: "ChargeDeTravail", the homework load of the
// classes of a course ("Cours") on a day ("Date") for the teachers'
// lesson-book input: "ListeClasses", holding one "Classe" per class with its
// HTML fragment "ChargeTAF". Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpChargeDeTravail : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpChargeDeTravail);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
