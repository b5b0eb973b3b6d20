#include "services/school-life/ImplServiceTrv_ActeMedical.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"

MK_DEFINIR_CADRE_SERVICE(TServiceActeMedical, IServiceActeMedical, DescriptionServiceActeMedical,
                         cMasqueClientsTrvEtVlm)

TXiActeMedical& TServiceActeMedical::Xi() const { return *BaseTrv().XiActeMedical(); }

void TServiceActeMedical::CreerSurModele(TypeActeMedical& AActeMedical, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AActeMedical);
}

void TServiceActeMedical::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeActeMedical& AActe) { AActe.Libelle = ALibelle; });
}

void TServiceActeMedical::Supprimer(uint32_t ANumeroActeMedical) {
  const uint32_t acte = ANumeroActeMedical;
  SuppressionEnCascade(Xi(), acte, Controle::Existence, [&] {
    TCardinalDynArray passages;
    BaseTrv().XiPassageInfirmerie()->NumerosPassagesDActeMedical(acte, passages);
    if (passages.Length() == 0) return;
    const IPtr<IServicePassageInfirmerie> service = Service<IServicePassageInfirmerie>();
    for (const uint32_t passage : passages) service->ModifierActeMedical(passage, 0);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ActeMedical_Operations.inc"
