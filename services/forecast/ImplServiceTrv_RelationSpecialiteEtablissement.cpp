#include "services/forecast/ImplServiceTrv_RelationSpecialiteEtablissement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/forecast/TableTrv_Specialite.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationSpecialiteEtablissement, IServiceRelationSpecialiteEtablissement,
                         DescriptionServiceRelationSpecialiteEtablissement, cMasqueClientsTrvEtVlm)

TXiRelationSpecialiteEtablissement& TServiceRelationSpecialiteEtablissement::Xi() const {
  return *BaseTrv().XiRelationSpecialiteEtablissement();
}

void TServiceRelationSpecialiteEtablissement::Creer(uint32_t ANumeroSpecialite, uint32_t ANumeroEtablissementAccueil,
                                                    uint32_t& ANumeroCree) {
  BaseTrv().XiSpecialite()->VerifierArticleExiste(ANumeroSpecialite, false);
  BaseTrv().XiEtablissement()->VerifierArticleExiste(ANumeroEtablissementAccueil, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationSpecialiteEtablissement& ARelation) {
    ARelation.NumeroSpecialite = ANumeroSpecialite;
    ARelation.NumeroEtablissement = ANumeroEtablissementAccueil;
  });
}

void TServiceRelationSpecialiteEtablissement::Supprimer(uint32_t ANumeroRelationSpecialiteEtablissement) {
  Suppression(Xi(), ANumeroRelationSpecialiteEtablissement, Controle::Existence);
}
