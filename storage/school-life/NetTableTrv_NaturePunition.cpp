#include "storage/school-life/NetTableTrv_NaturePunition.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_NaturePunition.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetNaturePunition, TypeNaturePunition);

MK_DEFINIR_CLASSE(TNetNaturePunition, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNaturePunitionVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNaturePunitionVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxNaturePunition, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

// What the older forms share once the label is read: the kind, the two
// templates, and the origin that the label stands for.
void NetTableTrv_NaturePunitionAncienne(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& ALibelle, uint8_t AGenre,
                                        uint32_t AIdentLettreType, uint32_t AIdentSMSType,
                                        TypeNaturePunition& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  AArticle.OrigineCreation = TXiNaturePunition::OrigineCreationDeLibelle(ALibelle);
  AArticle.GenrePunition = static_cast<TypeGenrePunition>(
      ValeurEnumerationStockee(ANetXi, AErreur, AGenre, GP_Autre + 1, u"GenrePunition"));
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), AIdentLettreType, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroSMSType = IdentVersNumero(base->XiSMSType(), AIdentSMSType, false, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetNaturePunition::ConvertirDepuisNet(const TypeNetNaturePunition& ANet, TypeNaturePunition& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationNaturePunition>(
      ValeurEnumerationStockee(this, AErreur, ANet.OrigineCreation, OCNP_Pre_DevoirsSupp + 1, u"OrigineCreation"));
  AArticle.GenrePunition = static_cast<TypeGenrePunition>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenrePunition, GP_Autre + 1, u"GenrePunition"));
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), ANet.IdentLettreType, false, 0, false, AErreur, GetXi());
  AArticle.NumeroSMSType = IdentVersNumero(base->XiSMSType(), ANet.IdentSMSType, false, 0, false, AErreur, GetXi());
}

void TNetNaturePunition::ConvertirVersNet(const TypeNaturePunition& AArticle, TypeNetNaturePunition& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.GenrePunition = static_cast<uint8_t>(AArticle.GenrePunition);
  ANet.IdentLettreType =
      NumeroVersIdent(base->XiLettreType(), AArticle.NumeroLettreType, false, 0, false, AErreur, GetXi());
  ANet.IdentSMSType = NumeroVersIdent(base->XiSMSType(), AArticle.NumeroSMSType, false, 0, false, AErreur, GetXi());
}

void TNetNaturePunitionVLMAvantTarvik::ConvertirDepuisNet(const TypeNetNaturePunitionVLMAvantTarvik& ANet,
                                                          TypeNaturePunition& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  const Chaine libelle = LireNonAligne<TypeChaineCourte50>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                           offsetof(TypeNetNaturePunitionVLMAvantTarvik, Libelle))
                             .EnChaine();
  NetTableTrv_NaturePunitionAncienne(this, ANet.Ident, libelle, ANet.GenrePunition, ANet.IdentLettreType,
                                     ANet.IdentSMSType, AArticle, AErreur);
}

void TNetNaturePunitionVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetNaturePunitionVLMAvant11_0_0& ANet,
                                                          TypeNaturePunition& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  NetTableTrv_NaturePunitionAncienne(this, ANet.Ident, ANet.Libelle.EnChaine(), ANet.GenrePunition,
                                     ANet.IdentLettreType, ANet.IdentSMSType, AArticle, AErreur);
}

void TGestionnaireArticlesInitiauxNaturePunition::InitialiserArticlesPredefinis(bool AServeur) {
  struct TypeNaturePredefinie {
    TypeOrigineCreationNaturePunition Origine;
    const TResourceString* Libelle;
    TypeGenrePunition Genre;
  };
  const TypeNaturePredefinie natures[] = {
      {OCNP_Pre_ExclusionCours, &rsStockageNaturePunitionExclusionCours, GP_ExclusionCours},
      {OCNP_Pre_Retenue, &rsStockageNaturePunitionRetenue, GP_Retenues},
      {OCNP_Pre_TIG, &rsStockageNaturePunitionTIG, GP_TIG},
      {OCNP_Pre_DevoirsSupp, &rsStockageNaturePunitionDevoirsSupp, GP_Devoir}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiNaturePunition* table = base->XiNaturePunition();
  if (table == nullptr) return;
  for (const TypeNaturePredefinie& nature : natures) {
    const Chaine libelle = LoadResString(*nature.Libelle);
    TypeArticleInitial article;
    article.ChercherParGenre = [table, &nature]() {
      return NumeroDeCle(table->FIndexOrigineCreation, {nature.Origine});
    };
    article.ChercherParLibelle = [table, &libelle]() { return NumeroDeCle(table->FIndexLibelle, {libelle}); };
    // Only the origin changes: the label and kind keep what the row holds.
    article.DonnerGenre = [table, &nature](uint32_t ANumero) {
      TypeNaturePunition ligne;
      table->LireArticle(ANumero, ligne);
      ligne.OrigineCreation = nature.Origine;
      table->Modifier(ANumero, &ligne);
    };
    article.Creer = [base, &nature, &libelle, &article]() {
      IPtr<IServiceNaturePunition> service;
      ServiceTrv_NaturePunition::ServiceNaturePunition(base->Services(), service);
      uint32_t numero = 0;
      service->Creer(libelle, nature.Genre, numero);
      if (numero != 0) article.DonnerGenre(numero);
      return numero;
    };
    TrouverOuCreerArticle(AServeur, article);
  }
}

TNetXi* TInstanciateurNaturePunition::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetNaturePunition>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetNaturePunitionVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetNaturePunitionVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiNaturePunition::StaticClass(), u"NATUREPUNITION", u".NAP",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiNaturePunition::StaticClass(),
                         new TGestionnaireArticlesInitiauxNaturePunition(ANetBase->GetBaseXi()));
  return netXi;
}
