#include "services/internships/ImplServiceTrv_DomaineProfessionnel.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Entreprise.h"
#include "tables/internships/TableTrv_DomaineProfessionnel.h"
#include "tables/internships/TableTrv_Entreprise.h"

MK_DEFINIR_CADRE_SERVICE(TServiceDomaineProfessionnel, IServiceDomaineProfessionnel,
                         DescriptionServiceDomaineProfessionnel, cMasqueClientsTrvEtVlm)

TXiDomaineProfessionnel& TServiceDomaineProfessionnel::Xi() const { return *BaseTrv().XiDomaineProfessionnel(); }

void TServiceDomaineProfessionnel::CreerSurModele(TypeDomaineProfessionnel& ADomaineProfessionnel,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ADomaineProfessionnel);
}

void TServiceDomaineProfessionnel::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeDomaineProfessionnel& ADomaine) { ADomaine.Libelle = ALibelle; });
}

void TServiceDomaineProfessionnel::Supprimer(uint32_t ANumeroDomaineProfessionnel) {
  SuppressionEnCascade(Xi(), ANumeroDomaineProfessionnel, Controle::Existence, [&] {
    const TCardinalDynArray entreprises =
        BaseTrv().XiEntreprise()->NumerosEntreprisesDeDomaineProfessionnel(ANumeroDomaineProfessionnel);
    if (entreprises.Length() == 0) return;
    const IPtr<IServiceEntreprise> service = Service<IServiceEntreprise>();
    for (const uint32_t entreprise : entreprises) service->ModifierDomaineProfessionnel(entreprise, 0);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_DomaineProfessionnel_Operations.inc"
