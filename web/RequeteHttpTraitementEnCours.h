#pragma once
// TRequeteHttpTraitementEnCours: "TraitementEnCours", the request with which
// the browser polls the input it queued, named by the category node
// "Traitement" whose G is the input's request id. While the input is held
// in the input ring the answer repeats that node; once the input is done,
// the first poll receives its result ("MessageSucces", "MessageAnnulation"
// or "MessageErreur"); later polls of the same id receive nothing.
// Registered without the request check. Main thread only.
#include "web/RequeteHttpConsultation.h"

class THttpBufferSaisieClientLeger;

class TRequeteHttpTraitementEnCours : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpTraitementEnCours);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 protected:
  // The program's input ring; nil while it is not started (nothing is
  // answered then).
  virtual THttpBufferSaisieClientLeger* Buffer() const;
};
