#include "storage/communication/NetTableTrv_InternetReponseQuest.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"

MK_COPIES_STOCKEES(TypeNetInternetReponseQuest, TypeInternetReponseQuest);

namespace {

// What every format shares.
void NetTableTrvInternetReponseQuestCommun(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentInfos,
                                           uint32_t AIdentEleve, TDateTime ADateReponse,
                                           const TypeDomaineHebdomadaire& AReponses, Boolean AReponseSurInternet,
                                           TypeInternetReponseQuest& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = AIdent;
  AArticle.NumeroInternetInfosDiverses =
      IdentVersNumero(base->XiInternetInfosDiverses(), AIdentInfos, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), AIdentEleve, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.DateReponse = ADateReponse;
  AArticle.ReponseEnumere = ReponsesInternetDeDomaine(AReponses);
  AArticle.ReponseSurInternet = AReponseSurInternet;
}

}  // namespace

MK_DEFINIR_CLASSE(TNetInternetReponseQuest, TNetXiTrv, nullptr)

void TNetInternetReponseQuest::ConvertirDepuisNet(const TypeNetInternetReponseQuest& ANet,
                                                  TypeInternetReponseQuest& AArticle, IPtr<IResultat>& AErreur,
                                                  uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrvInternetReponseQuestCommun(this, ANet.Ident, ANet.IdentInternetInfosDiverses, ANet.IdentEleve,
                                        ANet.DateReponse, ANet.ReponseEnumere, ANet.ReponseSurInternet, AArticle,
                                        AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetInternetReponseQuest::ConvertirVersNet(const TypeInternetReponseQuest& AArticle,
                                                TypeNetInternetReponseQuest& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentInternetInfosDiverses = NumeroVersIdent(
      base->XiInternetInfosDiverses(), AArticle.NumeroInternetInfosDiverses, true, 0, false, AErreur, GetXi());
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  for (int i = 0; i < 7; ++i) ANet.ReponseEnumere.Octets[i] = AArticle.ReponseEnumere.FOctets[i];
}

MK_DEFINIR_CLASSE(TNetInternetReponseQuestVLMAvant12_0_0, TNetXiTrv, nullptr)

void TNetInternetReponseQuestVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetInternetReponseQuestVLMAvant12_0_0& ANet,
                                                                TypeInternetReponseQuest& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeDomaineHebdomadaire reponses = ANet.ReponseEnumere;
  NetTableTrvInternetReponseQuestCommun(this, ANet.Ident, ANet.IdentInternetInfosDiverses, ANet.IdentEleve,
                                        ANet.DateReponse, reponses, ANet.ReponseSurInternet, AArticle, AErreur);
  TNetTexteVlmAvant1200::TexteDIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANet.IdentTexteReponse,
                                     AArticle.TexteReponse, GetXi());
}

MK_DEFINIR_CLASSE(TNetInternetReponseQuestVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetInternetReponseQuestVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInternetReponseQuestVLMAvant11_0_0& ANet,
                                                                TypeInternetReponseQuest& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeDomaineHebdomadaire reponses = ANet.ReponseEnumere;
  NetTableTrvInternetReponseQuestCommun(this, ANet.Ident, ANet.IdentInternetInfosDiverses, ANet.IdentEleve,
                                        ANet.DateReponse, reponses, ANet.ReponseSurInternet, AArticle, AErreur);
  TNetTexteVlmAvant1200::TexteDIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANet.IdentTexteReponse,
                                     AArticle.TexteReponse, GetXi());
}

TNetXi* TInstanciateurInternetReponseQuest::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetInternetReponseQuest>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetInternetReponseQuestVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetInternetReponseQuestVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiInternetReponseQuest::StaticClass(), u"INTERNETREPONSEQUEST", u".IRQ",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
