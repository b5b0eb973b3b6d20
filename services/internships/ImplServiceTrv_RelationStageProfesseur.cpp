#include "services/internships/ImplServiceTrv_RelationStageProfesseur.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/internships/TableTrv_Stage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationStageProfesseur, IServiceRelationStageProfesseur,
                         DescriptionServiceRelationStageProfesseur, cMasqueClientsTrvEtVlm)

TXiRelationStageProfesseur& TServiceRelationStageProfesseur::Xi() const {
  return *BaseTrv().XiRelationStageProfesseur();
}

void TServiceRelationStageProfesseur::Creer(uint32_t ANumeroStage, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  Verifier(BaseTrv().XiStage(), ANumeroStage, Controle::Existence);
  Verifier(BaseTrv().XiProfesseur(), ANumeroProfesseur, Controle::Existence);
  const int32_t ordre = Xi().NumerosRelationsDeStage(ANumeroStage).Length() + 1;
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationStageProfesseur& ARelation) {
    ARelation.NumeroStage = ANumeroStage;
    ARelation.NumeroProfesseur = ANumeroProfesseur;
    ARelation.OrdreHierarchique = ordre;
  });
}

void TServiceRelationStageProfesseur::Supprimer(uint32_t ANumeroRelationStageProfesseur) {
  Suppression(Xi(), ANumeroRelationStageProfesseur, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationStageProfesseur_Operations.inc"
