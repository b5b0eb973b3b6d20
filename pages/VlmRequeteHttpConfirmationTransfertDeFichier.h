#pragma once
// TRequeteHttpConfirmationTransfertDeFichier: "ConfirmationTransfertDeFichier",
// the teacher's browser acknowledging that the file it announced has been
// uploaded. The session ends its transfer on this request (the requests it
// held back meanwhile are served again); the answer is the bare answer root.
// Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpConfirmationTransfertDeFichier : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpConfirmationTransfertDeFichier);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  // Writes nothing.
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
