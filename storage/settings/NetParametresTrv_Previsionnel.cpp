#include "storage/settings/NetParametresTrv_Previsionnel.h"

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"

MK_DEFINIR_CLASSE(TNetParametresPrevisionnel, TNetParametresBaseTarvik, nullptr)

TNetParametresPrevisionnel::TNetParametresPrevisionnel(TNetBase* ANetBase, TParametresPrevisionnel* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresPrevisionnel), FBloc(AParametres) {}

void TNetParametresPrevisionnel::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  TypePreferencesPrev preferences;
  preferences.CalculParClassePrev = LireB(AFormatter);
  preferences.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(LireC(AFormatter));
  preferences.DateRecuperation = LireD(AFormatter);
  FBloc->SetPreferences(preferences);
  FBloc->SetAffecterServicesSansDiscipline(LireB(AFormatter));
  FBloc->SetTenirCompteIndisposRepartition(LireB(AFormatter));
  FBloc->SetTotalDGH(LireF(AFormatter));
  FBloc->SetTotalHS(LireF(AFormatter));
  FBloc->SetNombreElevesParClasseParDefaut(LireC(AFormatter));
  FBloc->SetNombreElevesParGroupeParDefaut(LireC(AFormatter));
}

void TNetParametresPrevisionnel::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  const TypePreferencesPrev& preferences = FBloc->GetPreferences();
  EcrireB(AFormatter, preferences.CalculParClassePrev);
  EcrireC(AFormatter, TMethodesOptionsColService::EnsembleEnCardinal(preferences.ColsMasquees));
  EcrireD(AFormatter, preferences.DateRecuperation);
  EcrireB(AFormatter, FBloc->GetAffecterServicesSansDiscipline());
  EcrireB(AFormatter, FBloc->GetTenirCompteIndisposRepartition());
  EcrireF(AFormatter, FBloc->GetTotalDGH());
  EcrireF(AFormatter, FBloc->GetTotalHS());
  EcrireC(AFormatter, FBloc->GetNombreElevesParClasseParDefaut());
  EcrireC(AFormatter, FBloc->GetNombreElevesParGroupeParDefaut());
}
