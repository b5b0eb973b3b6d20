#include "services/timetable/ImplServiceTrv_RelationProfsIncompatibles.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_RelationProfsIncompatibles.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationProfsIncompatibles, IServiceRelationProfsIncompatibles, DescriptionServiceRelationProfsIncompatibles, cMasqueClientsTrvEtVlm)

TXiRelationProfsIncompatibles& TServiceRelationProfsIncompatibles::Xi() const { return *BaseTrv().XiRelationProfsIncompatibles(); }

void TServiceRelationProfsIncompatibles::Creer(uint32_t ANumeroProf1, uint32_t ANumeroProf2, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationProfsIncompatibles& ARelation) {
    ARelation.NumeroProf1 = ANumeroProf1;
    ARelation.NumeroProf2 = ANumeroProf2;
  });
}

void TServiceRelationProfsIncompatibles::Supprimer(uint32_t ANumeroRelationProfsIncompatibles) {
  Suppression(Xi(), ANumeroRelationProfsIncompatibles, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationProfsIncompatibles_Operations.inc"
