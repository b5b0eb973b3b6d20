#pragma once
// "PageEmploiDuTemps": the timetable page of every space but the common
// one, written by the timetable builder from the request as it came.
// Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpEmploiDuTemps : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpEmploiDuTemps);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
