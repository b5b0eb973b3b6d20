#include "services/internships/ImplServiceTrv_FonctionEntreprise.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"

MK_DEFINIR_CADRE_SERVICE(TServiceFonctionEntreprise, IServiceFonctionEntreprise, DescriptionServiceFonctionEntreprise,
                         cMasqueClientsTrvEtVlm)

TXiFonctionEntreprise& TServiceFonctionEntreprise::Xi() const { return *BaseTrv().XiFonctionEntreprise(); }

void TServiceFonctionEntreprise::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeFonctionEntreprise& AFonction) { AFonction.Nom = ANom; });
}

void TServiceFonctionEntreprise::Supprimer(uint32_t ANumeroFonctionEntreprise) {
  Suppression(Xi(), ANumeroFonctionEntreprise, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_FonctionEntreprise_Operations.inc"
