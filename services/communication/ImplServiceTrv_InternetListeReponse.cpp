#include "services/communication/ImplServiceTrv_InternetListeReponse.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/communication/TableTrv_InternetListeReponse.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInternetListeReponse, IServiceInternetListeReponse,
                         DescriptionServiceInternetListeReponse, cMasqueClientsTrvEtVlm)

TXiInternetListeReponse& TServiceInternetListeReponse::Xi() const { return *BaseTrv().XiInternetListeReponse(); }

void TServiceInternetListeReponse::CreerSurModele(TypeInternetListeReponse& AInternetListeReponse,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetListeReponse);
}

void TServiceInternetListeReponse::Creer(uint32_t ANumeroEnumere, uint32_t ARangAffiche, const Chaine& ATexte,
                                         uint32_t& ANumeroCree) {
  BaseTrv().XiInternetEnumere()->VerifierArticleExiste(ANumeroEnumere, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetListeReponse& AChoix) {
    AChoix.NumeroEnumere = ANumeroEnumere;
    AChoix.RangAffiche = ARangAffiche;
    AChoix.Texte = ATexte;
  });
}

void TServiceInternetListeReponse::ModifierInternetEnumere(uint32_t ANumeroInternetListeReponse,
                                                           uint32_t ANumeroEnumere) {
  BaseTrv().XiInternetEnumere()->VerifierArticleExiste(ANumeroEnumere, false);
  ModificationChampSansControle(Xi(), ANumeroInternetListeReponse, &TypeInternetListeReponse::NumeroEnumere,
                                ANumeroEnumere);
}

void TServiceInternetListeReponse::Supprimer(uint32_t ANumeroInternetListeReponse) {
  Suppression(Xi(), ANumeroInternetListeReponse, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InternetListeReponse_Operations.inc"
