#pragma once
// TRequeteHttpHttpListeContenuTAFsEtContenus: "ListeContenuTAFsEtContenus",
// the full text of progression elements the teacher names ("ElementCDT",
// G 37 a course content, G 38 a homework), each written only when it lies in
// one of his progressions: "ListeTravauxAFaire" and "Contenus", in the
// order asked. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpHttpListeContenuTAFsEtContenus : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpHttpListeContenuTAFsEtContenus);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
