#include "services/people/ImplServiceTrv_RelationProfAHE.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_RelationProfAHE.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationProfAHE, IServiceRelationProfAHE, DescriptionServiceRelationProfAHE,
                         cMasqueClientsTrvEtVlm)

TXiRelationProfAHE& TServiceRelationProfAHE::Xi() const { return *BaseTrv().XiRelationProfAHE(); }

void TServiceRelationProfAHE::CreerSurModele(TypeRelationProfAHE& ARelationProfAHE, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationProfAHE);
}

void TServiceRelationProfAHE::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE, const TypeDuree& ADureeAHE,
                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationProfAHE& ARelation) {
    ARelation.NumeroProfesseur = ANumeroProfesseur;
    ARelation.NumeroAHE = ANumeroAHE;
    ARelation.DureeAHE = ADureeAHE;
  });
}

void TServiceRelationProfAHE::Supprimer(uint32_t ANumeroRelationProfAHE) {
  Suppression(Xi(), ANumeroRelationProfAHE, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationProfAHE_Operations.inc"
