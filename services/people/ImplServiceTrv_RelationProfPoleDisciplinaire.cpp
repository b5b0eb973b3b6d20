#include "services/people/ImplServiceTrv_RelationProfPoleDisciplinaire.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationProfPoleDisciplinaire, IServiceRelationProfPoleDisciplinaire, DescriptionServiceRelationProfPoleDisciplinaire, cMasqueClientsTrvEtVlm)

TXiRelationProfPoleDisciplinaire& TServiceRelationProfPoleDisciplinaire::Xi() const { return *BaseTrv().XiRelationProfPoleDisciplinaire(); }

void TServiceRelationProfPoleDisciplinaire::Creer(uint32_t ANumeroProf, uint32_t ANumeroPole, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationProfPoleDisciplinaire& ARelation) {
    ARelation.NumeroProf = ANumeroProf;
    ARelation.NumeroPole = ANumeroPole;
  });
}

void TServiceRelationProfPoleDisciplinaire::Supprimer(uint32_t ANumeroRelationProfPoleDisciplinaire) {
  Suppression(Xi(), ANumeroRelationProfPoleDisciplinaire, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationProfPoleDisciplinaire_Operations.inc"
