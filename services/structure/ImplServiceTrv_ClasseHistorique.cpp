#include "services/structure/ImplServiceTrv_ClasseHistorique.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"

MK_DEFINIR_CADRE_SERVICE(TServiceClasseHistorique, IServiceClasseHistorique, DescriptionServiceClasseHistorique,
                         cMasqueClientsTrvEtVlm)

TXiClasseHistorique& TServiceClasseHistorique::Xi() const { return *BaseTrv().XiClasseHistorique(); }

void TServiceClasseHistorique::Creer(const Chaine& ANom, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeClasseHistorique>(Xi(), [&](TypeClasseHistorique& AClasse) {
    AClasse.Nom = ANom;
    AClasse.NumeroNiveau = ANumeroNiveau;
  });
}

void TServiceClasseHistorique::Supprimer(uint32_t ANumeroClasseHistorique) {
  Suppression(Xi(), ANumeroClasseHistorique, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ClasseHistorique_Operations.inc"
