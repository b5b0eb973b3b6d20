#include "services/communication/ImplServiceTrv_InternetReponseQuest.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInternetReponseQuest, IServiceInternetReponseQuest,
                         DescriptionServiceInternetReponseQuest, cMasqueClientsTrvEtVlm)

TXiInternetReponseQuest& TServiceInternetReponseQuest::Xi() const { return *BaseTrv().XiInternetReponseQuest(); }

void TServiceInternetReponseQuest::CreerSurModele(TypeInternetReponseQuest& AInternetReponseQuest,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInternetReponseQuest);
}

void TServiceInternetReponseQuest::Creer(uint32_t ANumeroInternetInfosDiverses, uint32_t ANumeroEleve,
                                         TDateTime ADateReponse, const TypeDomaineHebdomadaire& AReponseEnumere,
                                         const Chaine& ATexteReponse, bool AReponseSurInternet,
                                         uint32_t& ANumeroCree) {
  BaseTrv().XiInternetInfosDiverses()->VerifierArticleExiste(ANumeroInternetInfosDiverses, false);
  BaseTrv().XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInternetReponseQuest& AReponse) {
    AReponse.NumeroInternetInfosDiverses = ANumeroInternetInfosDiverses;
    AReponse.NumeroEleve = ANumeroEleve;
    AReponse.DateReponse = ADateReponse;
    AReponse.ReponseEnumere = ReponsesInternetDeDomaine(AReponseEnumere);
    AReponse.TexteReponse = ATexteReponse;
    AReponse.ReponseSurInternet = AReponseSurInternet;
  });
}

void TServiceInternetReponseQuest::ModifierReponseEnumere(uint32_t ANumeroInternetReponseQuest,
                                                          const TypeDomaineHebdomadaire& AReponseEnumere) {
  ModificationChampSansControle(Xi(), ANumeroInternetReponseQuest, &TypeInternetReponseQuest::ReponseEnumere,
                                ReponsesInternetDeDomaine(AReponseEnumere));
}

void TServiceInternetReponseQuest::Supprimer(uint32_t ANumeroInternetReponseQuest) {
  Suppression(Xi(), ANumeroInternetReponseQuest, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InternetReponseQuest_Operations.inc"
