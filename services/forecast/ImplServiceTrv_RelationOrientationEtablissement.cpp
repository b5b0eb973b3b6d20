#include "services/forecast/ImplServiceTrv_RelationOrientationEtablissement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationOrientationEtablissement, IServiceRelationOrientationEtablissement,
                         DescriptionServiceRelationOrientationEtablissement, cMasqueClientsTrvEtVlm)

TXiRelationOrientationEtablissement& TServiceRelationOrientationEtablissement::Xi() const {
  return *BaseTrv().XiRelationOrientationEtablissement();
}

void TServiceRelationOrientationEtablissement::CreerSurModele(TypeRelationOrientationEtablissement& ARelation,
                                                              uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelation);
}

void TServiceRelationOrientationEtablissement::Creer(uint32_t ANumeroOrientation, uint32_t ANumeroEtablissement,
                                                     uint32_t& ANumeroCree) {
  BaseTrv().XiOrientation()->VerifierArticleExiste(ANumeroOrientation, false);
  BaseTrv().XiEtablissement()->VerifierArticleExiste(ANumeroEtablissement, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationOrientationEtablissement& ARelation) {
    ARelation.NumeroOrientation = ANumeroOrientation;
    ARelation.NumeroEtablissement = ANumeroEtablissement;
  });
}

void TServiceRelationOrientationEtablissement::Supprimer(uint32_t ANumeroRelationOrientationEtablissement) {
  Suppression(Xi(), ANumeroRelationOrientationEtablissement, Controle::Existence);
}

IPtr<IResultat> TServiceRelationOrientationEtablissement::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationOrientationEtablissement, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationOrientationEtablissement,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
