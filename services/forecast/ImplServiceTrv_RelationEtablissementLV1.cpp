#include "services/forecast/ImplServiceTrv_RelationEtablissementLV1.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_LV1.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationEtablissementLV1, IServiceRelationEtablissementLV1,
                         DescriptionServiceRelationEtablissementLV1, cMasqueClientsTrvEtVlm)

TXiRelationEtablissementLV1& TServiceRelationEtablissementLV1::Xi() const {
  return *BaseTrv().XiRelationEtablissementLV1();
}

void TServiceRelationEtablissementLV1::CreerSurModele(TypeRelationEtablissementLV1& ARelationEtablissementLV1,
                                                      uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationEtablissementLV1);
}

void TServiceRelationEtablissementLV1::Creer(uint32_t ANumeroEtablissementAccueil, uint32_t ANumeroLV1,
                                             uint32_t& ANumeroCree) {
  BaseTrv().XiEtablissement()->VerifierArticleExiste(ANumeroEtablissementAccueil, false);
  BaseTrv().XiLV1()->VerifierArticleExiste(ANumeroLV1, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationEtablissementLV1& ARelation) {
    ARelation.NumeroEtablissement = ANumeroEtablissementAccueil;
    ARelation.NumeroLV1 = ANumeroLV1;
  });
}

void TServiceRelationEtablissementLV1::Supprimer(uint32_t ANumeroRelationEtablissementLV1) {
  Suppression(Xi(), ANumeroRelationEtablissementLV1, Controle::Existence);
}

IPtr<IResultat> TServiceRelationEtablissementLV1::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationEtablissementLV1, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationEtablissementLV1, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
