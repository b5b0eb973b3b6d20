#pragma once
// "PageEmploiDuTemps_DomainePresence": the weeks in which the timetable's
// resource has courses, and a pupil's internship days, written by the
// timetable builder. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpEmploiDuTempsDomainePresence : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpEmploiDuTempsDomainePresence);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
