#pragma once
// TRequeteHttpAbsencesEtRetards: "PageAbsencesEtRetards", the school-life
// staff's list of every pupil's absences and lateness between two dates
// ("ListeAbsencesEtRetards"), left empty for a staff member without the
// right to consult absences; each item only for a class the member is
// linked to. Created once per published base by the request registry;
// keeps no state. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpAbsencesEtRetards : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpAbsencesEtRetards);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
