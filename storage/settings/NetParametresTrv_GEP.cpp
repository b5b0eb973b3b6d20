#include "storage/settings/NetParametresTrv_GEP.h"

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_GEP.h"

MK_DEFINIR_CLASSE(TNetParametresGEP, TNetParametresBaseTarvik, nullptr)

TNetParametresGEP::TNetParametresGEP(TNetBase* ANetBase, TParametresGEP* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresGEP), FBloc(AParametres) {}

void TNetParametresGEP::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  FBloc->SetConformiteMEFSDepuisGEP(LireB(AFormatter));
  FBloc->SetNumeroServiceGEPAGenerer(LireC(AFormatter));
  FBloc->SetBaseCreeeAPartirDePROECO(LireB(AFormatter));
  FBloc->SetVersionImportGEP(static_cast<TypeVersionImportGEP>(LireC(AFormatter) & 0xFF));
}

void TNetParametresGEP::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireB(AFormatter, FBloc->GetConformiteMEFSDepuisGEP());
  EcrireC(AFormatter, FBloc->GetNumeroServiceGEPAGenerer());
  EcrireB(AFormatter, FBloc->GetBaseCreeeAPartirDePROECO());
  EcrireC(AFormatter, FBloc->GetVersionImportGEP());
}
