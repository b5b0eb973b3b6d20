#include "shell/ApplicationDBMorvane.h"

#include "shell/EvenementsProgramme.h"

MK_DEFINIR_CLASSE(TApplicationDBMorvane, TApplicationMorvane, nullptr);

TApplicationDBMorvane::TApplicationDBMorvane() {
  TMulticastEventsManager& evenements = GestionnaireEvenementsProgramme();
  evenements.Event<TErreurVerificationEvent>().Add(
      TErreurVerificationEvent(this, &TApplicationDBMorvane::SurErreurVerification));
  evenements.Event<TActivationServiceEvent>().Add(
      TActivationServiceEvent(this, &TApplicationDBMorvane::SurActivationService));
}

TApplicationDBMorvane::~TApplicationDBMorvane() {
  TMulticastEventsManager& evenements = GestionnaireEvenementsProgramme();
  evenements.Event<TErreurVerificationEvent>().Remove(
      TErreurVerificationEvent(this, &TApplicationDBMorvane::SurErreurVerification));
  evenements.Event<TActivationServiceEvent>().Remove(
      TActivationServiceEvent(this, &TApplicationDBMorvane::SurActivationService));
}

void TApplicationDBMorvane::SurErreurVerification(IErreur*) {}

void TApplicationDBMorvane::SurActivationService(IServiceMorvane*) {}
