#include "services/communication/ImplServiceTrv_InternetRelationEvenementPublic.h"

#include "base/BaseXiTrv.h"
#include "services/communication/ImplServiceTrv_InternetRelationActualitePublic.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInternetRelationEvenementPublic, IServiceInternetRelationEvenementPublic,
                         DescriptionServiceInternetRelationEvenementPublic, cMasqueClientsTrvEtVlm)

TXiInternetRelationEvenementPublic& TServiceInternetRelationEvenementPublic::Xi() const {
  return *BaseTrv().XiInternetRelationEvenementPublic();
}

void TServiceInternetRelationEvenementPublic::CreerSurModele(
    TypeInternetRelationEvenementPublic& AInternetRelationEvenementPublic, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetRelationEvenementPublic);
}

void TServiceInternetRelationEvenementPublic::AjouterPublicAEvenement(TypeGenreInternetPublic AGenrePublic,
                                                                      uint32_t ANumeroPublic,
                                                                      uint32_t ANumeroInternetEvenement,
                                                                      uint32_t& ANumeroCree) {
  InternetPublics::VerifierPublic(BaseTrv(), AGenrePublic, ANumeroPublic);
  BaseTrv().XiInternetEvenement()->VerifierArticleExiste(ANumeroInternetEvenement, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetRelationEvenementPublic& ARelation) {
    ARelation.GenrePublic = AGenrePublic;
    ARelation.NumeroPublic = ANumeroPublic;
    ARelation.NumeroInternetEvenement = ANumeroInternetEvenement;
  });
}

IPtr<IResultat> TServiceInternetRelationEvenementPublic::AjouterTableauPublicsAEvenement(
    TypeGenreInternetPublic AGenrePublic, TOpenArray<uint32_t> ATableauPublics, uint32_t ANumeroInternetEvenement,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Creation, Comptage::Succes,
                          InternetPublics::TableDesPublics(BaseTrv(), AGenrePublic, Xi()), ATableauPublics, AOption,
                          [&](uint32_t ANumeroPublic) {
                            uint32_t cree = 0;
                            AjouterPublicAEvenement(AGenrePublic, ANumeroPublic, ANumeroInternetEvenement, cree);
                          });
}

void TServiceInternetRelationEvenementPublic::Supprimer(uint32_t ANumeroInternetRelationEvenementPublic) {
  Suppression(Xi(), ANumeroInternetRelationEvenementPublic, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic_Operations.inc"
