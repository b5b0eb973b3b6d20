#pragma once
// TRequeteHttpCompte: "PageCompte", the frame of the account page. The
// teachers' space has two account sections (G 0 and 1), the parents',
// pupils', companies', academy's and establishment's spaces one (G 0);
// other spaces get nothing. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpCompte : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpCompte);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
