#include "services/lesson-book/ImplServiceTrv_CategorieCahierDeTexte.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"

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

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_CategorieCahierDeTexte_Operations.inc"
