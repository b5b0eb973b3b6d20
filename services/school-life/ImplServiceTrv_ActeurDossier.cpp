#include "services/school-life/ImplServiceTrv_ActeurDossier.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/school-life/TableTrv_Dossier.h"

MK_DEFINIR_CADRE_SERVICE(TServiceActeurDossier, IServiceActeurDossier, DescriptionServiceActeurDossier,
                         cMasqueClientsTrvEtVlm)

TXiActeurDossier& TServiceActeurDossier::Xi() const { return *BaseTrv().XiActeurDossier(); }

void TServiceActeurDossier::Creer(TypeActeurDossier& AActeurDossier, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AActeurDossier);
}

void TServiceActeurDossier::Modifier(uint32_t ANumeroActeurDossier, TypeActeurDossier& AActeurDossier) {
  RemplacementSurModele(Xi(), ANumeroActeurDossier, AActeurDossier);
}

void TServiceActeurDossier::Supprimer(uint32_t ANumeroActeurDossier) {
  TXiDossier& dossiers = *BaseTrv().XiDossier();
  SuppressionEnCascade(Xi(), ANumeroActeurDossier, Controle::Existence, [&] {
    for (const uint32_t dossier : dossiers.NumerosDossiersDeVictime(ANumeroActeurDossier))
      Service<IServiceDossier>()->ModifierVictime(dossier, 0);
    for (const uint32_t dossier : dossiers.NumerosDossiersDeTemoin(ANumeroActeurDossier))
      Service<IServiceDossier>()->ModifierTemoin(dossier, 0);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ActeurDossier_Operations.inc"
