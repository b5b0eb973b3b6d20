#include "services/structure/ImplServiceTrv_RelationClasseMEF.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationClasseMEF, IServiceRelationClasseMEF, DescriptionServiceRelationClasseMEF,
                         cMasqueClientsTrvEtVlm)

TXiRelationClasseMEF& TServiceRelationClasseMEF::Xi() const { return *BaseTrv().XiRelationClasseMEF(); }

void TServiceRelationClasseMEF::CreerSurModele(TypeRelationClasseMEF& ARelationClasseMEF, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationClasseMEF);
}

void TServiceRelationClasseMEF::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMEF, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationClasseMEF& ARelation) {
    ARelation.NumeroClasse = ANumeroClasse;
    ARelation.NumeroMEF = ANumeroMEF;
  });
}

void TServiceRelationClasseMEF::Supprimer(uint32_t ANumeroRelationClasseMEF) {
  Suppression(Xi(), ANumeroRelationClasseMEF, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationClasseMEF_Operations.inc"
