#include "storage/school-life/NetTableTrv_Media.h"


#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetMedia, TypeMedia);

namespace {

bool NetTableTrvMediaSuppression(uint8_t AGenre) { return NetCommandeDeGenre(AGenre) == TypeNetCommande::S; }

// A medium read from a format without origin.
void NetTableTrvMediaSansOrigine(TypeMedia& AArticle, uint32_t AIdent, const Chaine& ACode, const Chaine& ALibelle,
                                 bool AEnvoi, uint32_t AOrdre) {
  AArticle.Ident = AIdent;
  AArticle.Code = ACode;
  AArticle.Libelle = ALibelle;
  AArticle.OrigineCreation = TXiMedia::OrigineCreationDeLibelle(ALibelle);
  AArticle.Envoi = AEnvoi;
  AArticle.Ordre = AOrdre;
}

}  // namespace

MK_DEFINIR_CLASSE(TNetMedia, TNetXiTrv, nullptr)

void TNetMedia::ConvertirDepuisNet(const TypeNetMedia& ANet, TypeMedia& AArticle, IPtr<IResultat>& AErreur,
                                   uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvMediaSuppression(AGenre)) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationMedia>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCM_Pre_SMS + 1, u"OrigineCreation"));
  AArticle.Ordre = 0;
}

void TNetMedia::ConvertirVersNet(const TypeMedia& AArticle, TypeNetMedia& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                 uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvMediaSuppression(AGenre)) return;
  CopierChampsVersNet(AArticle, ANet);
}

MK_DEFINIR_CLASSE(TNetMediaVLMAvantTarvik, TNetXiTrv, nullptr)

void TNetMediaVLMAvantTarvik::ConvertirDepuisNet(const TypeNetMediaVLMAvantTarvik& ANet, TypeMedia& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvMediaSuppression(AGenre)) return;
  const TypeChaineCourte5 code = ANet.Code;
  const TypeChaineCourte25 libelle = ANet.Libelle;
  NetTableTrvMediaSansOrigine(AArticle, ANet.Ident, code.EnChaine(), libelle.EnChaine(), ANet.Envoi, 0);
}

MK_DEFINIR_CLASSE(TNetActionDeSuiviVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetActionDeSuiviVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetActionDeSuiviVLMAvant11_0_0& ANet,
                                                         TypeMedia& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvMediaSuppression(AGenre)) return;
  NetTableTrvMediaSansOrigine(AArticle, ANet.Ident, ANet.Code.EnChaine(), ANet.Libelle.EnChaine(), ANet.Envoi, 0);
}

MK_DEFINIR_CLASSE(TNetActionDeSuiviTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetActionDeSuiviTessarinVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetActionDeSuiviTessarinVLMAvant11_0_0& ANet, TypeMedia& AArticle, IPtr<IResultat>& AErreur,
    uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvMediaSuppression(AGenre)) return;
  NetTableTrvMediaSansOrigine(AArticle, ANet.Ident, ANet.Code.EnChaine(), ANet.Libelle.EnChaine(), ANet.Envoi,
                              ANet.Ordre);
}

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxMedia, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TGestionnaireArticlesInitiauxMedia::InitialiserArticlesPredefinis(bool AServeur) {
  const Chaine libelles[] = {LoadResString(rsStockageVlmActionDeSuiviTelephone),
                             LoadResString(rsStockageVlmActionDeSuiviCourrier),
                             LoadResString(rsStockageVlmActionDeSuiviFax),
                             LoadResString(rsStockageVlmActionDeSuiviMail),
                             LoadResString(rsStockageVlmActionDeSuiviEntretien),
                             LoadResString(rsStockageVlmActionDeSuiviSMS)};
  const Chaine codes[] = {LoadResString(rsStockageVlmActionDeSuiviCodeTelephone),
                          LoadResString(rsStockageVlmActionDeSuiviCodeCourrier),
                          LoadResString(rsStockageVlmActionDeSuiviCodeFax),
                          LoadResString(rsStockageVlmActionDeSuiviCodeMail),
                          LoadResString(rsStockageVlmActionDeSuiviCodeEntretien),
                          LoadResString(rsStockageVlmActionDeSuiviCodeSMS)};
  for (int i = 0; i < 6; ++i) {
    const auto origine = static_cast<TypeOrigineCreationMedia>(i + 1);
    CreerMediaPredefini(AServeur, origine, libelles[i], codes[i], true);
    CreerMediaPredefini(AServeur, origine, libelles[i], codes[i], false);
  }
}

uint32_t TGestionnaireArticlesInitiauxMedia::CreerMediaPredefini(bool ALectureSeule, TypeOrigineCreationMedia AOrigine,
                                                                 const Chaine& ALibelle, const Chaine& ACode,
                                                                 bool AEnvoi) {
  TXiMedia* medias = GetBaseXiTrv()->XiMedia();
  if (medias == nullptr) return 0;
  TypeMedia media{};
  media.OrigineCreation = AOrigine;
  media.Code = ACode;
  media.Libelle = ALibelle;
  media.Envoi = AEnvoi;
  uint32_t numero = 0;
  try {
    numero = medias->FIndexLibelleEnvoi->NumeroPremierEgal(media, 2);
    if (numero == 0 && !ALectureSeule) numero = medias->Creer(media);
  } catch (...) {
    // A refused creation leaves the medium absent.
    numero = 0;
  }
  return numero;
}

TNetXi* TInstanciateurMedia::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetMedia>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = EstBaseTessarin(ANetBase) ? ClasseNetXi<TNetActionDeSuiviTessarinVLMAvant11_0_0>()
                                       : ClasseNetXi<TNetActionDeSuiviVLMAvant11_0_0>();
  else if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetMediaVLMAvantTarvik>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiMedia::StaticClass(), u"MEDIA", u".ADS",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiMedia::StaticClass(),
                         new TGestionnaireArticlesInitiauxMedia(ANetBase->GetBaseXi()));
  return netXi;
}
