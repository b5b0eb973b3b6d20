#include "services/communication/ImplServiceTrv_InternetEnumere.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetListeReponse.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetListeReponse.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInternetEnumere, IServiceInternetEnumere, DescriptionServiceInternetEnumere,
                         cMasqueClientsTrvEtVlm)

TXiInternetEnumere& TServiceInternetEnumere::Xi() const { return *BaseTrv().XiInternetEnumere(); }

void TServiceInternetEnumere::CreerSurModele(TypeInternetEnumere& AInternetEnumere, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetEnumere);
}

void TServiceInternetEnumere::Creer(const Chaine& ANom, bool AChoixMultiple, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetEnumere& AEnumere) {
    AEnumere.Nom = ANom;
    AEnumere.ChoixMultiple = AChoixMultiple;
  });
}

void TServiceInternetEnumere::Supprimer(uint32_t ANumeroInternetEnumere) {
  SuppressionEnCascade(Xi(), ANumeroInternetEnumere, Controle::Existence, [&] {
    // The items that ask from the list keep existing, without list.
    const TypeListeCardinal infos = BaseTrv().XiInternetInfosDiverses()->NumerosInfosDEnumere(ANumeroInternetEnumere);
    if (infos.Count() != 0) {
      IPtr<IServiceInternetInfosDiverses> service = Service<IServiceInternetInfosDiverses>();
      for (const uint32_t info : infos.VersTableau()) service->ModifierEnumere(info, 0);
    }
    // Its choices go with it.
    const TypeListeCardinal choix =
        BaseTrv().XiInternetListeReponse()->NumerosReponsesDEnumere(ANumeroInternetEnumere);
    if (choix.Count() != 0) {
      IPtr<IServiceInternetListeReponse> service = Service<IServiceInternetListeReponse>();
      for (const uint32_t c : choix.VersTableau()) service->Supprimer(c);
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InternetEnumere_Operations.inc"
