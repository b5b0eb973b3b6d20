#include "services/marks/ImplServiceTrv_InfosBrevetEleve.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInfosBrevetEleve, IServiceInfosBrevetEleve, DescriptionServiceInfosBrevetEleve,
                         cMasqueClientsTrvEtVlm)

TXiInfosBrevetEleve& TServiceInfosBrevetEleve::Xi() const { return *BaseTrv().XiInfosBrevetEleve(); }

void TServiceInfosBrevetEleve::CreerSurModele(TypeInfosBrevetEleve& AInfosBrevetEleve, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInfosBrevetEleve);
}

void TServiceInfosBrevetEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier, uint32_t ANumeroRelationElevePilier,
                                     uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInfosBrevetEleve& AInfos) {
    AInfos.NumeroEleve = ANumeroEleve;
    AInfos.NumeroPalier = ANumeroPalier;
    AInfos.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  });
}

void TServiceInfosBrevetEleve::ModifierRelationElevePilier(uint32_t ANumeroInfosBrevetEleve,
                                                           uint32_t ANumeroRelationElevePilier) {
  BaseTrv().XiRelationElevePilierDeCompetence()->VerifierArticleExiste(ANumeroRelationElevePilier, true);
  ModificationChampSansControle(Xi(), ANumeroInfosBrevetEleve, &TypeInfosBrevetEleve::NumeroRelationElevePilier,
                                ANumeroRelationElevePilier);
}

IPtr<IResultat> TServiceInfosBrevetEleve::ModifierNiveauDAcquisitionSocleTableau(
    TOpenArray<uint32_t> ATableauInfosBrevet, uint32_t ANumeroNiveauDAcquisitionSocle,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauInfosBrevet, AOption,
      [&](uint32_t ANumero) { ModifierNiveauDAcquisitionSocle(ANumero, ANumeroNiveauDAcquisitionSocle); });
}

void TServiceInfosBrevetEleve::Supprimer(uint32_t ANumeroInfosBrevetEleve) {
  Suppression(Xi(), ANumeroInfosBrevetEleve, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InfosBrevetEleve_Operations.inc"
