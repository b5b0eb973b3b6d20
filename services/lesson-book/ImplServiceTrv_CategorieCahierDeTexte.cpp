#include "services/lesson-book/ImplServiceTrv_CategorieCahierDeTexte.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "tables/teaching/TableTrv_CategorieCahierDeTexte.h"
#include "tables/teaching/TableTrv_ContenuDeCours.h"

MK_DEFINIR_CADRE_SERVICE(TServiceCategorieCahierDeTexte, IServiceCategorieCahierDeTexte,
                         DescriptionServiceCategorieCahierDeTexte, cMasqueClientsTrvEtVlm)

TXiCategorieCahierDeTexte& TServiceCategorieCahierDeTexte::Xi() const { return *BaseTrv().XiCategorieCahierDeTexte(); }

void TServiceCategorieCahierDeTexte::CreerSurModele(TypeCategorieCahierDeTexte& ACategorieCahierDeTexte,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ACategorieCahierDeTexte);
}

void TServiceCategorieCahierDeTexte::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree =
      CreationInitialisee(Xi(), [&](TypeCategorieCahierDeTexte& ACategorie) { ACategorie.Libelle = ALibelle; });
}

void TServiceCategorieCahierDeTexte::Modifier(uint32_t ANumeroCategorieCahierDeTexte,
                                              TypeCategorieCahierDeTexte& ACategorieCahierDeTexte) {
  Verifier(&Xi(), ANumeroCategorieCahierDeTexte, Controle::Modifiable);
  RemplacementSurModele(Xi(), ANumeroCategorieCahierDeTexte, ACategorieCahierDeTexte);
}

void TServiceCategorieCahierDeTexte::ModifierLibelle(uint32_t ANumeroCategorieCahierDeTexte, const Chaine& ALibelle) {
  ModificationChamp(Xi(), ANumeroCategorieCahierDeTexte, &TypeCategorieCahierDeTexte::Libelle, ALibelle);
}

void TServiceCategorieCahierDeTexte::Supprimer(uint32_t ANumeroCategorieCahierDeTexte) {
  SuppressionEnCascade(Xi(), ANumeroCategorieCahierDeTexte, Controle::Supprimable, [&] {
    // The contents stay, without category: the table would refuse to
    // delete a category still named.
    const TypeListeCardinal contenus =
        BaseTrv().XiContenuDeCours()->NumerosContenusDeCategorie(ANumeroCategorieCahierDeTexte);
    if (contenus.Count() == 0) return;
    IPtr<IServiceContenuDeCours> service = Service<IServiceContenuDeCours>();
    for (const uint32_t contenu : contenus.VersTableau()) service->ModifierCategorie(contenu, 0);
  });
}

IPtr<IResultat> TServiceCategorieCahierDeTexte::SupprimerTableau(TOpenArray<uint32_t> ATableauCategoriesCahierDeTexte,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauCategoriesCahierDeTexte, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
