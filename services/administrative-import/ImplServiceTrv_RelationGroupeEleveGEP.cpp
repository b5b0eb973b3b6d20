#include "services/administrative-import/ImplServiceTrv_RelationGroupeEleveGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationGroupeEleveGEP, IServiceRelationGroupeEleveGEP,
                         DescriptionServiceRelationGroupeEleveGEP, cMasqueClientsTrvEtVlm)

TXiRelationGroupeEleveGEP& TServiceRelationGroupeEleveGEP::Xi() const { return *BaseTrv().XiRelationGroupeEleveGEP(); }

void TServiceRelationGroupeEleveGEP::CreerSurModele(TypeRelationGroupeEleveGEP& ARelationGroupeEleveGEP,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationGroupeEleveGEP);
}

void TServiceRelationGroupeEleveGEP::Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationGroupeEleveGEP& ARelation) {
    ARelation.NumeroEleveGEP = ANumeroEleveGEP;
    ARelation.NumeroGroupeGEP = ANumeroGroupeGEP;
  });
}

void TServiceRelationGroupeEleveGEP::Supprimer(uint32_t ANumeroRelationGroupeEleveGEP) {
  Suppression(Xi(), ANumeroRelationGroupeEleveGEP, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationGroupeEleveGEP_Operations.inc"
