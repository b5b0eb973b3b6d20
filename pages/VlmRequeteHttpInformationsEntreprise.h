#pragma once
// TRequeteHttpInformationsEntreprise: "InfosEntreprise", the details of the
// connected internship supervisor's company and of its person in charge,
// with the list of civilities the form offers. Companies' space only;
// nothing when the supervisor's row no longer exists. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpInformationsEntreprise : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpInformationsEntreprise);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
