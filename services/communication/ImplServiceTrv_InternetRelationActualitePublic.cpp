#include "services/communication/ImplServiceTrv_InternetRelationActualitePublic.h"

#include "base/BaseXiTrv.h"
#include "datacore/Referencement.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"

namespace InternetPublics {

TXiClientServeur_* TableDuPublic(TBaseXi& ABase, TypeGenreInternetPublic AGenrePublic) {
  const TAssocParGenreValeurEtTable* assoc = ABase.AssocParGenreValeurEtTable();
  return assoc != nullptr ? assoc->TableDuGenre(&TypeInfo_TypeGenreInternetPublic, AGenrePublic) : nullptr;
}

void VerifierPublic(TBaseXi& ABase, TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic) {
  TXi::VerifierArticleExiste(TableDuPublic(ABase, AGenrePublic), ANumeroPublic, true);
}

TXiClientServeur_& TableDesPublics(TBaseXi& ABase, TypeGenreInternetPublic AGenrePublic,
                                   TXiClientServeur_& ARelations) {
  TXiClientServeur_* table = TableDuPublic(ABase, AGenrePublic);
  return table != nullptr ? *table : ARelations;
}

}  // namespace InternetPublics

MK_DEFINIR_CADRE_SERVICE(TServiceInternetRelationActualitePublic, IServiceInternetRelationActualitePublic,
                         DescriptionServiceInternetRelationActualitePublic, cMasqueClientsTrvEtVlm)

TXiInternetRelationActualitePublic& TServiceInternetRelationActualitePublic::Xi() const {
  return *BaseTrv().XiInternetRelationActualitePublic();
}

void TServiceInternetRelationActualitePublic::CreerSurModele(
    TypeInternetRelationActualitePublic& AInternetRelationActualitePublic, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetRelationActualitePublic);
}

void TServiceInternetRelationActualitePublic::AjouterPublicAActualite(TypeGenreInternetPublic AGenrePublic,
                                                                      uint32_t ANumeroPublic,
                                                                      uint32_t ANumeroInternetActualite,
                                                                      uint32_t& ANumeroCree) {
  InternetPublics::VerifierPublic(BaseTrv(), AGenrePublic, ANumeroPublic);
  BaseTrv().XiInternetInfosDiverses()->VerifierArticleExiste(ANumeroInternetActualite, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetRelationActualitePublic& ARelation) {
    ARelation.GenrePublic = AGenrePublic;
    ARelation.NumeroPublic = ANumeroPublic;
    ARelation.NumeroInternetActualite = ANumeroInternetActualite;
    ARelation.ActualiteLu = false;
  });
}

IPtr<IResultat> TServiceInternetRelationActualitePublic::AjouterTableauPublicsAActualite(
    TypeGenreInternetPublic AGenrePublic, TOpenArray<uint32_t> ATableauPublics, uint32_t ANumeroInternetActualite,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Creation, Comptage::Succes,
                          InternetPublics::TableDesPublics(BaseTrv(), AGenrePublic, Xi()), ATableauPublics, AOption,
                          [&](uint32_t ANumeroPublic) {
                            uint32_t cree = 0;
                            AjouterPublicAActualite(AGenrePublic, ANumeroPublic, ANumeroInternetActualite, cree);
                          });
}

void TServiceInternetRelationActualitePublic::Supprimer(uint32_t ANumeroInternetRelationActualitePublic) {
  Suppression(Xi(), ANumeroInternetRelationActualitePublic, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic_Operations.inc"
