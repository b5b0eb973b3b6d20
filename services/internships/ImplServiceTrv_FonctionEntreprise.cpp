#include "services/internships/ImplServiceTrv_FonctionEntreprise.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/teaching/TableTrv_FonctionEntreprise.h"

MK_DEFINIR_CADRE_SERVICE(TServiceFonctionEntreprise, IServiceFonctionEntreprise, DescriptionServiceFonctionEntreprise,
                         cMasqueClientsTrvEtVlm)

TXiFonctionEntreprise& TServiceFonctionEntreprise::Xi() const { return *BaseTrv().XiFonctionEntreprise(); }

void TServiceFonctionEntreprise::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeFonctionEntreprise& AFonction) { AFonction.Nom = ANom; });
}

void TServiceFonctionEntreprise::ModifierNom(uint32_t ANumeroFonctionEntreprise, const Chaine& ANom) {
  ModificationChamp(Xi(), ANumeroFonctionEntreprise, &TypeFonctionEntreprise::Nom, ANom);
}

void TServiceFonctionEntreprise::Supprimer(uint32_t ANumeroFonctionEntreprise) {
  Suppression(Xi(), ANumeroFonctionEntreprise, Controle::Supprimable);
}

IPtr<IResultat> TServiceFonctionEntreprise::SupprimerTableau(TOpenArray<uint32_t> ATableauFonctionsEntreprise,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauFonctionsEntreprise, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
