#include "services/communication/ImplServiceTrv_InternetRepas.h"

#include "base/BaseXiTrv.h"
#include "services/communication/ImplServiceTrv_InternetRelationRepasAliment.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"
#include "tables/communication/TableTrv_InternetRepas.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInternetRepas, IServiceInternetRepas, DescriptionServiceInternetRepas,
                         cMasqueClientsTrvEtVlm)

TXiInternetRepas& TServiceInternetRepas::Xi() const { return *BaseTrv().XiInternetRepas(); }

void TServiceInternetRepas::CreerSurModele(TypeInternetRepas& AInternetRepas, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetRepas);
}

void TServiceInternetRepas::Creer(TDateTime ADate, const Chaine& ANom, bool APublie, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetRepas& ARepas) {
    ARepas.Date = ADate;
    ARepas.Nom = ANom;
    ARepas.Publie = APublie;
  });
}

void TServiceInternetRepas::Supprimer(uint32_t ANumeroInternetRepas) {
  MenusInternet::SuppressionAvecRelations(*this, Xi(), ANumeroInternetRepas, [&] {
    return BaseTrv().XiInternetRelationRepasAliment()->NumerosRelationsDeRepas(ANumeroInternetRepas);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InternetRepas_Operations.inc"
