#include "storage/settings/NetParametresTrv_Brevet.h"

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Brevet.h"

MK_DEFINIR_CLASSE(TNetParametresBrevet, TNetParametresBaseTarvik, nullptr)

TNetParametresBrevet::TNetParametresBrevet(TNetBase* ANetBase, TParametresBrevet* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresBrevet), FBloc(AParametres) {}

void TNetParametresBrevet::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  // A byte-sized rounding kind kept in a Cardinal.
  FBloc->SetArrondiGeneral(static_cast<Type_Arrondi::TypeArrondi>(LireC(AFormatter) & 0xFF));
  VerifierCanary(AFormatter);
  LireSeuils(AFormatter);
  VerifierCanary(AFormatter);
  FBloc->SetMasquerMatiereHistoireDesArts(LireB(AFormatter));
}

void TNetParametresBrevet::LireSeuils(IFormatter* AFormatter) {
  FBloc->SetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2, LireC(AFormatter));
  FBloc->SetSeuilAffectationMaitrise(Aff_Auto_Avis, LireC(AFormatter));
}

void TNetParametresBrevet::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireC(AFormatter, static_cast<uint8_t>(FBloc->GetArrondiGeneral()));
  EcrireCanary(AFormatter);
  EcrireC(AFormatter, FBloc->GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2));
  EcrireC(AFormatter, FBloc->GetSeuilAffectationMaitrise(Aff_Auto_Avis));
  EcrireCanary(AFormatter);
  EcrireB(AFormatter, FBloc->GetMasquerMatiereHistoireDesArts());
}
