#include "queries/RequetesVisu_Authentifiant.h"

#include "tables/people/TableTrv_Authentifiant.h"

MK_DEFINIR_CLASSE(TRequetesVisuAuthentifiant, TRequetesVisu, nullptr)

Chaine TRequetesVisuAuthentifiant::Identifiant(const TypeAuthentifiant& AAuthentifiant) {
  return AAuthentifiant.Login.GetLogin();
}

Chaine TRequetesVisuAuthentifiant::IdentifiantAffiche(const TypeAuthentifiant& AAuthentifiant, bool AAfficher) {
  return AAfficher ? Identifiant(AAuthentifiant) : Chaine(cTexteMasque);
}

Chaine TRequetesVisuAuthentifiant::MotDePasseAffiche(const TypeAuthentifiant& AAuthentifiant, bool AMasquer) {
  if (AMasquer && AAuthentifiant.MasquerMDP) return Chaine(cTexteMasque);
  return AAuthentifiant.MotDePasse.GetMotDePasse();
}
