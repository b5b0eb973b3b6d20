#pragma once
// TRequeteHttpCahierDeTextes: "PageCahierDeTexte", the lesson-book page of
// every space but the common one. The lesson-book builder writes the whole
// answer from the request's weeks or dates. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpCahierDeTextes : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpCahierDeTextes);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
