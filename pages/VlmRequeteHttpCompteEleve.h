#pragma once
// TRequeteHttpCompteEleve: "PageCompteEleve", a guardian's view of his
// child's own login and password ("Eleve" of the request). The password is
// left out when the school hides it on that credential (MasquerMDP); an
// unknown pupil gives an empty answer. The request check has already made
// sure the pupil is one of the guardian's children. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpCompteEleve : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpCompteEleve);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
