#include "services/school-life/ImplServiceTrv_ElementDossier.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"

MK_DEFINIR_CADRE_SERVICE(TServiceElementDossier, IServiceElementDossier, DescriptionServiceElementDossier,
                         cMasqueClientsTrvEtVlm)

TXiElementDossier& TServiceElementDossier::Xi() const { return *BaseTrv().XiElementDossier(); }

void TServiceElementDossier::CreerSurModele(TypeElementDossier& AElementDossier, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AElementDossier);
}

void TServiceElementDossier::ModifierPublicationWeb(uint32_t ANumeroElementDossier, bool AEstPublie) {
  TypeElementDossier element;
  ModificationSansControle(Xi(), ANumeroElementDossier, [&](TypeElementDossier& AElement) {
    AElement.PublicationWeb = Boolean(AEstPublie);
    element = AElement;
  });
  if (!AEstPublie) return;
  TypeDossier dossier;
  if (!BaseTrv().XiDossier()->TryLireArticle(element.NumeroDossier, dossier) || dossier.PublicationWeb) return;
  Service<IServiceDossier>()->ModifierPublicationWeb(element.NumeroDossier, true, false);
}

void TServiceElementDossier::Supprimer(uint32_t ANumeroElementDossier) {
  SuppressionEnCascade(Xi(), ANumeroElementDossier, Controle::Existence, [] {});
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ElementDossier_Operations.inc"
