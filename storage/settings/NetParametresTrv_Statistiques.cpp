#include "storage/settings/NetParametresTrv_Statistiques.h"

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Statistiques.h"

MK_DEFINIR_CLASSE(TNetParametresStatistiques, TNetParametresBaseTarvik, nullptr)

TNetParametresStatistiques::TNetParametresStatistiques(TNetBase* ANetBase, TParametresStatistiques* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresStatistiques), FBloc(AParametres) {}

void TNetParametresStatistiques::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  FBloc->SetCompterTrousAutourDPProf(LireB(AFormatter));
  FBloc->SetCompterTrousAutourDPClasse(LireB(AFormatter));
}

void TNetParametresStatistiques::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireB(AFormatter, FBloc->GetCompterTrousAutourDPProf());
  EcrireB(AFormatter, FBloc->GetCompterTrousAutourDPClasse());
}
