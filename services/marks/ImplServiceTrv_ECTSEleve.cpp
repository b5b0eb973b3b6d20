#include "services/marks/ImplServiceTrv_ECTSEleve.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/marks/TableTrv_ECTSEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceECTSEleve, IServiceECTSEleve, DescriptionServiceECTSEleve, cMasqueClientsTrvEtVlm)

TXiECTSEleve& TServiceECTSEleve::Xi() const { return *BaseTrv().XiECTSEleve(); }

void TServiceECTSEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService, int32_t ANbECTS,
                              uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeECTSEleve& AECTS) {
    AECTS.NumeroEleve = ANumeroEleve;
    AECTS.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    AECTS.NbECTS = ANbECTS;
  });
}

void TServiceECTSEleve::Supprimer(uint32_t ANumeroECTSEleve) {
  Suppression(Xi(), ANumeroECTSEleve, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ECTSEleve_Operations.inc"
