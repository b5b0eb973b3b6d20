#include "services/forecast/ImplServiceTrv_RelationOptionEtablissement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationOptionEtablissement, IServiceRelationOptionEtablissement,
                         DescriptionServiceRelationOptionEtablissement, cMasqueClientsTrvEtVlm)

TXiRelationOptionEtablissement& TServiceRelationOptionEtablissement::Xi() const {
  return *BaseTrv().XiRelationOptionEtablissement();
}

void TServiceRelationOptionEtablissement::Creer(uint32_t ANumeroRelationSpecialiteOption, uint32_t ANumeroEtablissement,
                                                uint32_t& ANumeroCree) {
  BaseTrv().XiRelationSpecialiteOption()->VerifierArticleExiste(ANumeroRelationSpecialiteOption, false);
  BaseTrv().XiEtablissement()->VerifierArticleExiste(ANumeroEtablissement, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationOptionEtablissement& ARelation) {
    ARelation.NumeroRelationSpecialiteOption = ANumeroRelationSpecialiteOption;
    ARelation.NumeroEtablissement = ANumeroEtablissement;
  });
}

void TServiceRelationOptionEtablissement::Supprimer(uint32_t ANumeroRelationOptionEtablissement) {
  Suppression(Xi(), ANumeroRelationOptionEtablissement, Controle::Supprimable);
}

IPtr<IResultat> TServiceRelationOptionEtablissement::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationOptionEtablissement, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationOptionEtablissement,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
