#include "storage/settings/NetParametresTrv_DEP.h"

#include "foundation/FormatsSerialisation.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_DEP.h"
#include "tables/settings/Type_ArrayDemiJourOfTDateTime.h"

MK_DEFINIR_CLASSE(TNetParametresDEP, TNetParametresBaseTarvik, nullptr)

TNetParametresDEP::TNetParametresDEP(TNetBase* ANetBase, TParametresDEP* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresDEP), FBloc(AParametres) {}

void TNetParametresDEP::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  if (VersionInferieureA({20, 0, 0, 0})) return;
  FBloc->SetSeuilDEP(LireF(AFormatter));
  LireJoursEtDemiJournees(AFormatter, FBloc);
}

void TNetParametresDEP::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireF(AFormatter, FBloc->GetSeuilDEP());
  EcrireJoursEtDemiJournees(AFormatter, FBloc);
}

void TNetParametresDEP::LireJoursEtDemiJournees(IFormatter* AFormatter, TParametresDEP* ABloc) {
  VerifierCanary(AFormatter);
  TArrayDemiJourOfTDateTime jours;
  jours.Deserialiser(AFormatter, TFSComplet::Classe());
  ABloc->SetJoursFermeture(jours);
  VerifierCanary(AFormatter);
  ABloc->SetNbDemiJourneesOuvrees(LireI(AFormatter));
}

void TNetParametresDEP::EcrireJoursEtDemiJournees(IFormatter* AFormatter, TParametresDEP* ABloc) {
  EcrireCanary(AFormatter);
  // The block's array is only read here; its serialiser is not const.
  TArrayDemiJourOfTDateTime jours;
  jours.Assigner(ABloc->GetJoursFermeture());
  jours.Serialiser(AFormatter, TFSComplet::Classe());
  EcrireCanary(AFormatter);
  EcrireI(AFormatter, ABloc->GetNbDemiJourneesOuvrees());
}
