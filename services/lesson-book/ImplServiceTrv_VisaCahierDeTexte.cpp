#include "services/lesson-book/ImplServiceTrv_VisaCahierDeTexte.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"

MK_DEFINIR_CADRE_SERVICE(TServiceVisaCahierDeTexte, IServiceVisaCahierDeTexte, DescriptionServiceVisaCahierDeTexte,
                         cMasqueClientsTrvEtVlm)

TXiVisaCahierDeTexte& TServiceVisaCahierDeTexte::Xi() const { return *BaseTrv().XiVisaCahierDeTexte(); }

void TServiceVisaCahierDeTexte::CreerSurModele(TypeVisaCahierDeTexte& AVisaCahierDeTexte, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AVisaCahierDeTexte);
}

void TServiceVisaCahierDeTexte::Creer(uint32_t ANumeroCahierDeTexte, TypeGenreIndividu AGenreIndividu,
                                      uint32_t ANumeroIndividu, TDateTime ADateVisa, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeVisaCahierDeTexte& AVisa) {
    AVisa.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    AVisa.GenreIndividu = AGenreIndividu;
    AVisa.NumeroIndividu = ANumeroIndividu;
    AVisa.DateVisa = ADateVisa;
  });
}

void TServiceVisaCahierDeTexte::Supprimer(uint32_t ANumeroVisaCahierDeTexte) {
  Suppression(Xi(), ANumeroVisaCahierDeTexte, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte_Operations.inc"
