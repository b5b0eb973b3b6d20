#pragma once
// The database layer of the application: listens, for the application's
// whole life, to the verification errors of the base and to the activation
// changes of the application services (program-wide events). Main thread only.
#include "foundation/I_Resultat.h"
#include "shell/ApplicationMorvane.h"
#include "shell/ServiceMorvane.h"

// Raised by the verification of the base when a verifier finds an error.
using TErreurVerificationEvent = TMethode<void(IErreur* AErreur), struct EtiquetteErreurVerification>;

class TApplicationDBMorvane : public TApplicationMorvane {
  MK_CLASSE(TApplicationDBMorvane);

 public:
  TApplicationDBMorvane();
  ~TApplicationDBMorvane() override;

  // Nothing here.
  virtual void SurErreurVerification(IErreur* AErreur);
  virtual void SurActivationService(IServiceMorvane* AServiceMorvane);
};
