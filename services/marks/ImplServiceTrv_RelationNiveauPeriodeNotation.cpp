#include "services/marks/ImplServiceTrv_RelationNiveauPeriodeNotation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationNiveauPeriodeNotation, IServiceRelationNiveauPeriodeNotation,
                         DescriptionServiceRelationNiveauPeriodeNotation, cMasqueClientsTrvEtVlm)

TXiRelationNiveauPeriodeNotation& TServiceRelationNiveauPeriodeNotation::Xi() const {
  return *BaseTrv().XiRelationNiveauPeriodeNotation();
}

void TServiceRelationNiveauPeriodeNotation::CreerSurModele(
    TypeRelationNiveauPeriodeNotation& ARelationNiveauPeriodeNotation, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationNiveauPeriodeNotation);
}

void TServiceRelationNiveauPeriodeNotation::Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroNiveau,
                                                  uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodeNotation, false);
  base.XiNiveau()->VerifierArticleExiste(ANumeroNiveau, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationNiveauPeriodeNotation& ARelation) {
    ARelation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    ARelation.NumeroNiveau = ANumeroNiveau;
  });
}

void TServiceRelationNiveauPeriodeNotation::Supprimer(uint32_t ANumeroRelationNiveauPeriodeNotation) {
  Suppression(Xi(), ANumeroRelationNiveauPeriodeNotation, Controle::Existence);
}
