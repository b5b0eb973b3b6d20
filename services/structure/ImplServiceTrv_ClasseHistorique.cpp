#include "services/structure/ImplServiceTrv_ClasseHistorique.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/teaching/TableTrv_ClasseHistorique.h"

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

IPtr<IResultat> TServiceClasseHistorique::SupprimerTableau(TOpenArray<uint32_t> ATableauClassesHistoriques,
                                                           TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauClassesHistoriques, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
