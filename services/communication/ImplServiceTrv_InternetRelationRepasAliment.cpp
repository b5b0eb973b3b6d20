#include "services/communication/ImplServiceTrv_InternetRelationRepasAliment.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_InternetAliment.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"
#include "tables/communication/TableTrv_InternetRepas.h"

namespace MenusInternet {

void SuppressionAvecRelations(TServiceLocal& AService, TXiClientServeur_& ATable, uint32_t ANumero,
                              const std::function<TypeListeCardinal()>& ARelations) {
  AService.DansTransaction([&] {
    TServiceLocal::Verifier(&ATable, ANumero, Controle::Existence);
    const TypeListeCardinal relations = ARelations();
    AService.Service<IServiceInternetRelationRepasAliment>()->SupprimerTableauRelationAlimentDuRepas(
        relations.VersTableau(), OOT_AnnulerSiErreur);
    TServiceLocal::Suppression(ATable, ANumero, Controle::Aucun);
  });
}

}  // namespace MenusInternet

MK_DEFINIR_CADRE_SERVICE(TServiceInternetRelationRepasAliment, IServiceInternetRelationRepasAliment,
                         DescriptionServiceInternetRelationRepasAliment, cMasqueClientsTrvEtVlm)

TXiInternetRelationRepasAliment& TServiceInternetRelationRepasAliment::Xi() const {
  return *BaseTrv().XiInternetRelationRepasAliment();
}

void TServiceInternetRelationRepasAliment::CreerSurModele(
    TypeInternetRelationRepasAliment& AInternetRelationRepasAliment, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetRelationRepasAliment);
}

void TServiceInternetRelationRepasAliment::AjouterRelationAlimentAuRepas(uint32_t ANumeroInternetAliment,
                                                                         uint32_t ANumeroInternetRepas,
                                                                         uint32_t& ANumeroCree) {
  BaseTrv().XiInternetAliment()->VerifierArticleExiste(ANumeroInternetAliment, false);
  BaseTrv().XiInternetRepas()->VerifierArticleExiste(ANumeroInternetRepas, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetRelationRepasAliment& ARelation) {
    ARelation.NumeroInternetRepas = ANumeroInternetRepas;
    ARelation.NumeroInternetAliment = ANumeroInternetAliment;
  });
}

IPtr<IResultat> TServiceInternetRelationRepasAliment::AjouterTableauRelationAlimentAuRepas(
    TOpenArray<uint32_t> ATableauInternetAliments, uint32_t ANumeroInternetRepas, TypeOptionOperationTableau AOption) {
  // Bound to the dishes' table: the failed elements are dishes, and travel
  // as their idents.
  return OperationTableau(GenreTableau::Creation, Comptage::Succes, *BaseTrv().XiInternetAliment(),
                          ATableauInternetAliments, AOption, [&](uint32_t ANumeroInternetAliment) {
                            uint32_t cree = 0;
                            AjouterRelationAlimentAuRepas(ANumeroInternetAliment, ANumeroInternetRepas, cree);
                          });
}

void TServiceInternetRelationRepasAliment::Supprimer(uint32_t ANumeroInternetRelationRepasAliment) {
  Suppression(Xi(), ANumeroInternetRelationRepasAliment, Controle::Existence);
}

IPtr<IResultat> TServiceInternetRelationRepasAliment::SupprimerTableauRelationAlimentDuRepas(
    TOpenArray<uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
