#pragma once
// TRequeteHttpInfosMedicales: "PageInfoMedicales", a guardian's view of his
// child's ("Eleve" of the request) medical file: the doctor, the comment
// written for the family, whether the child eats at the canteen, and the
// allergies and restrictions the school lists, each marked "Actif" when the
// child's file holds it. An unknown pupil gives an empty answer; a pupil
// without a file gets empty texts and nothing active. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpInfosMedicales : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpInfosMedicales);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
