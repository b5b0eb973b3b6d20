#include "services/lesson-book/ImplServiceTrv_RelationProgressionProfesseur.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationProgressionProfesseur, IServiceRelationProgressionProfesseur, DescriptionServiceRelationProgressionProfesseur, cMasqueClientsTrvEtVlm)

TXiRelationProgressionProfesseur& TServiceRelationProgressionProfesseur::Xi() const { return *BaseTrv().XiRelationProgressionProfesseur(); }

void TServiceRelationProgressionProfesseur::Creer(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationProgressionProfesseur& ARelation) {
    ARelation.NumeroProgression = ANumeroProgression;
    ARelation.NumeroProfesseur = ANumeroProfesseur;
  });
}

void TServiceRelationProgressionProfesseur::Supprimer(uint32_t ANumeroRelationProgressionProfesseur) {
  Suppression(Xi(), ANumeroRelationProgressionProfesseur, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationProgressionProfesseur_Operations.inc"
