#include "services/marks/ImplServiceTrv_SurMatiere.h"

#include "base/BaseXiTrv.h"
#include "foundation/TypeListe.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_SurMatiere.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSurMatiere, IServiceSurMatiere, DescriptionServiceSurMatiere, cMasqueClientsTrvEtVlm)

TXiSurMatiere& TServiceSurMatiere::Xi() const { return *BaseTrv().XiSurMatiere(); }

void TServiceSurMatiere::CreerSurModele(TypeSurMatiere& ASurMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASurMatiere);
}

void TServiceSurMatiere::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSurMatiere& ASurMatiere) { ASurMatiere.Libelle = ALibelle; });
}

void TServiceSurMatiere::Supprimer(uint32_t ANumeroSurMatiere) {
  SuppressionEnCascade(Xi(), ANumeroSurMatiere, Controle::Aucun, [&] {
    Xi().VerifierArticleExiste(ANumeroSurMatiere, false);
    UnParUn<IServiceService>(
        BaseTrv().XiService()->NumerosServicesDeSurMatiere(ANumeroSurMatiere).VersTableau(),
        [](IServiceService& AService, uint32_t ANumeroService) { AService.ModifierSurMatiere(ANumeroService, 0); });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SurMatiere_Operations.inc"
