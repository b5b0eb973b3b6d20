#include "queries/RequetesVisuVlm_InfosBrevetEleve.h"

#include "queries/RessourcesRequetes.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"

MK_DEFINIR_CLASSE(TRequetesVisuInfosBrevetEleve, TRequetesVisu, nullptr)

TRequetesVisuInfosBrevetEleve::TRequetesVisuInfosBrevetEleve(
    TXiInfosBrevetEleve* AInfosBrevetEleve, TXiAvisChefDEtablissement* AAvisChefDEtablissement,
    TRequetesVisuServiceNotation* ARequetesVisuServiceNotation)
    : FInfosBrevetEleve(AInfosBrevetEleve),
      FAvisChefDEtablissement(AAvisChefDEtablissement),
      FRequetesVisuServiceNotation(ARequetesVisuServiceNotation) {}

Chaine TRequetesVisuInfosBrevetEleve::AvisChefDEtablissement(uint32_t ANumeroEleve, bool AParDefaut) const {
  const TypeAvisChefDEtablissement* avis =
      RecordSiExiste(*FAvisChefDEtablissement, FInfosBrevetEleve->NumeroAvisChefDEtablissementP3(ANumeroEleve));
  if (avis != nullptr) return avis->Libelle;
  return AParDefaut ? LoadResString(rsAvisNonRempli) : Chaine();
}

Chaine TRequetesVisuInfosBrevetEleve::TexteEtatValidation(uint32_t AEtat, bool ANonRempli) const {
  switch (AEtat) {
    case 1:
      return LoadResString(rsEtatValidationValide);
    case 2:
      return LoadResString(rsEtatValidationNonValide);
    case 3:
      return LoadResString(rsEtatValidationAbsent);
    default:
      return ANonRempli ? LoadResString(rsEtatValidationNonRempli) : Chaine();
  }
}

Chaine TRequetesVisuInfosBrevetEleve::EtatEvaluationA2(uint32_t ANumeroEleve, bool ANonRempli) const {
  return TexteEtatValidation(FInfosBrevetEleve->EvaluationA2LangueRegionaleP3(ANumeroEleve), ANonRempli);
}
