#include "services/forecast/ImplServiceTrv_RelationNiveauMetaMatiere.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationNiveauMetaMatiere, IServiceRelationNiveauMetaMatiere,
                         DescriptionServiceRelationNiveauMetaMatiere, cMasqueClientsTrvEtVlm)

TXiRelationNiveauMetaMatiere& TServiceRelationNiveauMetaMatiere::Xi() const {
  return *BaseTrv().XiRelationNiveauMetaMatiere();
}

void TServiceRelationNiveauMetaMatiere::CreerSurModele(TypeRelationNiveauMetaMatiere& ARelationNiveauMetaMatiere,
                                                       uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationNiveauMetaMatiere);
}

void TServiceRelationNiveauMetaMatiere::AffecterNiveauALaMetaMatiere(uint32_t ANumeroNiveau,
                                                                     uint32_t ANumeroMetaMatiere,
                                                                     uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiNiveau()->VerifierArticleExiste(ANumeroNiveau, false);
  base.XiMetaMatiere()->VerifierArticleExiste(ANumeroMetaMatiere, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationNiveauMetaMatiere& ARelation) {
    ARelation.NumeroNiveau = ANumeroNiveau;
    ARelation.NumeroMetaMatiere = ANumeroMetaMatiere;
  });
}

void TServiceRelationNiveauMetaMatiere::Supprimer(uint32_t ANumeroRelationNiveauMetaMatiere) {
  Suppression(Xi(), ANumeroRelationNiveauMetaMatiere, Controle::Existence);
}
