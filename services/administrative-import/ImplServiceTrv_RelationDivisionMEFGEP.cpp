#include "services/administrative-import/ImplServiceTrv_RelationDivisionMEFGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/administrative-import/TableTrv_RelationDivisionMEFGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationDivisionMEFGEP, IServiceRelationDivisionMEFGEP,
                         DescriptionServiceRelationDivisionMEFGEP, cMasqueClientsTrvEtVlm)

TXiRelationDivisionMEFGEP& TServiceRelationDivisionMEFGEP::Xi() const { return *BaseTrv().XiRelationDivisionMEFGEP(); }

void TServiceRelationDivisionMEFGEP::Creer(uint32_t ANumeroDivision, uint32_t ANumeroMEF, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationDivisionMEFGEP& ARelation) {
    ARelation.NumeroDivision = ANumeroDivision;
    ARelation.NumeroMEF = ANumeroMEF;
  });
}

void TServiceRelationDivisionMEFGEP::Supprimer(uint32_t ANumeroRelationDivisionMEFGEP) {
  Suppression(Xi(), ANumeroRelationDivisionMEFGEP, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationDivisionMEFGEP_Operations.inc"
