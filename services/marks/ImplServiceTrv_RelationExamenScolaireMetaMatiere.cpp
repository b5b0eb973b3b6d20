#include "services/marks/ImplServiceTrv_RelationExamenScolaireMetaMatiere.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationExamenScolaireMetaMatiere, IServiceRelationExamenScolaireMetaMatiere,
                         DescriptionServiceRelationExamenScolaireMetaMatiere, cMasqueClientsTrvEtVlm)

TXiRelationExamenScolaireMetaMatiere& TServiceRelationExamenScolaireMetaMatiere::Xi() const {
  return *BaseTrv().XiRelationExamenScolaireMetaMatiere();
}

void TServiceRelationExamenScolaireMetaMatiere::CreerSurModele(
    TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationExamenScolaireMetaMatiere);
}

void TServiceRelationExamenScolaireMetaMatiere::AjouterMetaMatiereALExamenScolaire(
    uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire, uint32_t AOrdre, const Chaine& ACodeEpreuve,
    uint16_t ACoefficient, bool ANonCalculee, bool AFacultatif, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiMetaMatiere()->VerifierArticleExiste(ANumeroMetaMatiere, false);
  base.XiExamenScolaire()->VerifierArticleExiste(ANumeroExamenScolaire, false);
  const auto donner = [&](TypeRelationExamenScolaireMetaMatiere& ARelation) {
    ARelation.Ordre = AOrdre;
    ARelation.CodeEpreuve = ACodeEpreuve;
    ARelation.Coefficient = ACoefficient;
    ARelation.NonCalculee = ANonCalculee;
    ARelation.Facultatif = AFacultatif;
  };
  const uint32_t epreuve = Xi().NumeroRelation(ANumeroExamenScolaire, ANumeroMetaMatiere);
  if (epreuve != 0) {
    TypeRelationExamenScolaireMetaMatiere relation;
    Xi().LireArticle(epreuve, relation);
    if (relation.Ordre == AOrdre && relation.CodeEpreuve == ACodeEpreuve && relation.Coefficient == ACoefficient &&
        static_cast<bool>(relation.NonCalculee) == ANonCalculee &&
        static_cast<bool>(relation.Facultatif) == AFacultatif)
      return;
    donner(relation);
    Ecriture(Xi(), epreuve, relation);
    return;
  }
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationExamenScolaireMetaMatiere& ARelation) {
    ARelation.NumeroExamenScolaire = ANumeroExamenScolaire;
    ARelation.NumeroMetaMatiere = ANumeroMetaMatiere;
    donner(ARelation);
  });
}

void TServiceRelationExamenScolaireMetaMatiere::Modifier(
    uint32_t ANumeroRelationExamenScolaireMetaMatiere,
    TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere) {
  Verifier(&Xi(), ANumeroRelationExamenScolaireMetaMatiere, Controle::Modifiable);
  RemplacementSurModele(Xi(), ANumeroRelationExamenScolaireMetaMatiere, ARelationExamenScolaireMetaMatiere);
}

void TServiceRelationExamenScolaireMetaMatiere::Supprimer(uint32_t ANumeroRelationExamenScolaireMetaMatiere) {
  Suppression(Xi(), ANumeroRelationExamenScolaireMetaMatiere, Controle::Existence);
}
