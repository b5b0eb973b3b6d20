#include "services/structure/ImplServiceTrv_ModaliteService.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "tables/structure/TableTrv_ModaliteService.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CADRE_SERVICE(TServiceModaliteService, IServiceModaliteService, DescriptionServiceModaliteService,
                         cMasqueClientsTrvEtVlm)

TXiModaliteService& TServiceModaliteService::Xi() const { return *BaseTrv().XiModaliteService(); }

void TServiceModaliteService::CreerSurModele(TypeModaliteService& AModaliteService, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AModaliteService);
}

void TServiceModaliteService::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeModaliteService& AModalite) { AModalite.Libelle = ALibelle; });
}

void TServiceModaliteService::Supprimer(uint32_t ANumeroModaliteService) {
  SuppressionEnCascade(Xi(), ANumeroModaliteService, Controle::Supprimable, [&] {
    Service<IServiceProfesseur>()->ModifierModaliteServiceTableau(
        BaseTrv().XiProfesseur()->GetProfesseursDeModaliteService(ANumeroModaliteService).VersTableau(), 0, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ModaliteService_Operations.inc"
