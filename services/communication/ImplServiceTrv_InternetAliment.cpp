#include "services/communication/ImplServiceTrv_InternetAliment.h"

#include "base/BaseXiTrv.h"
#include "services/communication/ImplServiceTrv_InternetRelationRepasAliment.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_InternetAliment.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInternetAliment, IServiceInternetAliment, DescriptionServiceInternetAliment,
                         cMasqueClientsTrvEtVlm)

TXiInternetAliment& TServiceInternetAliment::Xi() const { return *BaseTrv().XiInternetAliment(); }

void TServiceInternetAliment::CreerSurModele(TypeInternetAliment& AInternetAliment, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetAliment);
}

void TServiceInternetAliment::Creer(const Chaine& ANom, TypeGenrePlat APlat, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetAliment& AAliment) {
    AAliment.Nom = ANom;
    AAliment.Plat = APlat;
  });
}

void TServiceInternetAliment::Supprimer(uint32_t ANumeroInternetAliment) {
  MenusInternet::SuppressionAvecRelations(*this, Xi(), ANumeroInternetAliment, [&] {
    return BaseTrv().XiInternetRelationRepasAliment()->NumerosRelationsDAliment(ANumeroInternetAliment);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InternetAliment_Operations.inc"
