#include "services/communication/ImplServiceTrv_InternetReponseQuest.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_InternetInfosDiverses.h"
#include "tables/reference/TableTrv_InternetReponseQuest.h"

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

void TServiceInternetReponseQuest::ModifierTexteReponse(uint32_t ANumeroInternetReponseQuest,
                                                        const Chaine& ATexteReponse) {
  ModificationChampSansControle(Xi(), ANumeroInternetReponseQuest, &TypeInternetReponseQuest::TexteReponse,
                                ATexteReponse);
}

void TServiceInternetReponseQuest::ModifierReponseSurInternet(uint32_t ANumeroInternetReponseQuest,
                                                              bool AReponseSurInternet) {
  ModificationChampSansControle(Xi(), ANumeroInternetReponseQuest, &TypeInternetReponseQuest::ReponseSurInternet,
                                Boolean(AReponseSurInternet));
}

void TServiceInternetReponseQuest::ModifierReponseEnumere(uint32_t ANumeroInternetReponseQuest,
                                                          const TypeDomaineHebdomadaire& AReponseEnumere) {
  ModificationChampSansControle(Xi(), ANumeroInternetReponseQuest, &TypeInternetReponseQuest::ReponseEnumere,
                                ReponsesInternetDeDomaine(AReponseEnumere));
}

void TServiceInternetReponseQuest::ModifierDateReponse(uint32_t ANumeroInternetReponseQuest, TDateTime ADateReponse) {
  ModificationChampSansControle(Xi(), ANumeroInternetReponseQuest, &TypeInternetReponseQuest::DateReponse,
                                ADateReponse);
}

void TServiceInternetReponseQuest::Supprimer(uint32_t ANumeroInternetReponseQuest) {
  Suppression(Xi(), ANumeroInternetReponseQuest, Controle::Existence);
}

IPtr<IResultat> TServiceInternetReponseQuest::SupprimerTableau(TOpenArray<uint32_t> ATableauReponses,
                                                               TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauReponses, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
