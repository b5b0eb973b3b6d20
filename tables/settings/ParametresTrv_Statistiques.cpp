#include "tables/settings/ParametresTrv_Statistiques.h"

#include "tables/settings/Type_ParametresCalculateur.h"

MK_DEFINIR_CLASSE(TParametresStatistiques, TParametresBase, nullptr)

TParametresStatistiques::TParametresStatistiques() { Initialiser(); }

void TParametresStatistiques::Initialiser() {
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FCompterTrousAutourDPProf = pays.CompterTrousAutourDPProfDef;
  FCompterTrousAutourDPClasse = pays.CompterTrousAutourDPClasseDef;
}

void TParametresStatistiques::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationCompterTrousAutourDPProf:
      SetCompterTrousAutourDPProf(AParametres.GetBoolean(u""));
      break;
    case cOperationCompterTrousAutourDPClasse:
      SetCompterTrousAutourDPClasse(AParametres.GetBoolean(u""));
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresStatistiques::SetCompterTrousAutourDPProf(Boolean AValeur) {
  ChangerBooleen(FCompterTrousAutourDPProf, AValeur, cOperationCompterTrousAutourDPProf);
}

void TParametresStatistiques::SetCompterTrousAutourDPClasse(Boolean AValeur) {
  ChangerBooleen(FCompterTrousAutourDPClasse, AValeur, cOperationCompterTrousAutourDPClasse);
}
