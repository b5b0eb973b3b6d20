#include "storage/school-life/NetTableTrv_NatureSanction.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_NatureSanction.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetNatureSanction, TypeNatureSanction);

MK_DEFINIR_CLASSE(TNetNatureSanction, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNatureSanctionVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNatureSanctionVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxNatureSanction, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

// What the older forms share once the label is read: the kind, the two
// templates, and the origin that the label stands for.
void NetTableTrv_NatureSanctionAncienne(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& ALibelle, uint8_t AGenre,
                                        uint32_t AIdentLettreType, uint32_t AIdentSMSType,
                                        TypeNatureSanction& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  AArticle.OrigineCreation = TXiNatureSanction::OrigineCreationDeLibelle(ALibelle);
  AArticle.GenreSanction = static_cast<TypeGenreSanction>(
      ValeurEnumerationStockee(ANetXi, AErreur, AGenre, GS_Autre_Sanction + 1, u"GenreSanction"));
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), AIdentLettreType, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroSMSType = IdentVersNumero(base->XiSMSType(), AIdentSMSType, false, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetNatureSanction::ConvertirDepuisNet(const TypeNetNatureSanction& ANet, TypeNatureSanction& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationNatureSanction>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation,
      static_cast<uint8_t>(TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDP) + 1, u"OrigineCreation"));
  AArticle.GenreSanction = static_cast<TypeGenreSanction>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenreSanction, GS_Autre_Sanction + 1, u"GenreSanction"));
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), ANet.IdentLettreType, false, 0, false, AErreur, GetXi());
  AArticle.NumeroSMSType = IdentVersNumero(base->XiSMSType(), ANet.IdentSMSType, false, 0, false, AErreur, GetXi());
}

void TNetNatureSanction::ConvertirVersNet(const TypeNatureSanction& AArticle, TypeNetNatureSanction& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.GenreSanction = static_cast<uint8_t>(AArticle.GenreSanction);
  ANet.IdentLettreType =
      NumeroVersIdent(base->XiLettreType(), AArticle.NumeroLettreType, false, 0, false, AErreur, GetXi());
  ANet.IdentSMSType = NumeroVersIdent(base->XiSMSType(), AArticle.NumeroSMSType, false, 0, false, AErreur, GetXi());
}

void TNetNatureSanctionVLMAvantTarvik::ConvertirDepuisNet(const TypeNetNatureSanctionVLMAvantTarvik& ANet,
                                                          TypeNatureSanction& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  const Chaine libelle = LireNonAligne<TypeChaineCourte50>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                           offsetof(TypeNetNatureSanctionVLMAvantTarvik, Libelle))
                             .EnChaine();
  NetTableTrv_NatureSanctionAncienne(this, ANet.Ident, libelle, ANet.GenreSanction, ANet.IdentLettreType,
                                     ANet.IdentSMSType, AArticle, AErreur);
}

void TNetNatureSanctionVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetNatureSanctionVLMAvant11_0_0& ANet,
                                                          TypeNatureSanction& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  NetTableTrv_NatureSanctionAncienne(this, ANet.Ident, ANet.Libelle.EnChaine(), ANet.GenreSanction,
                                     ANet.IdentLettreType, ANet.IdentSMSType, AArticle, AErreur);
}

void TGestionnaireArticlesInitiauxNatureSanction::InitialiserArticlesPredefinis(bool AServeur) {
  struct TypeNatureSanctionPredefinie {
    TypeOrigineCreationNatureSanction Origine;
    const TResourceString* Libelle;
    TypeGenreSanction Genre;
  };
  const TypeNatureSanctionPredefinie natures[] = {
      {TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement, &rsStockageNatureSanctionAvertissement,
       GS_Avertissement},
      {TypeOrigineCreationNatureSanction::OCNS_Pre_Blame, &rsStockageNatureSanctionBlame, GS_Blame},
      {TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionTemporaire, &rsStockageNatureSanctionExclusionTemporaire,
       GS_ExclusionTemporaire},
      {TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDefinitive, &rsStockageNatureSanctionExclusionDefinitive,
       GS_ExclusionDefinitive},
      {TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionInternat, &rsStockageNatureSanctionExclusionInternat,
       GS_ExclusionInternat},
      {TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDP, &rsStockageNatureSanctionExclusionDP, GS_ExclusionDP}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiNatureSanction* table = base->XiNatureSanction();
  if (table == nullptr) return;
  for (const TypeNatureSanctionPredefinie& nature : natures) {
    const Chaine libelle = LoadResString(*nature.Libelle);
    TypeArticleInitial article;
    article.ChercherParGenre = [table, &nature]() {
      return NumeroDeCle(table->FIndexOrigineCreation, {nature.Origine});
    };
    article.ChercherParLibelle = [table, &libelle]() { return NumeroDeCle(table->FIndexLibelle, {libelle}); };
    // Only the origin changes: the label and kind keep what the row holds.
    article.DonnerGenre = [table, &nature](uint32_t ANumero) {
      TypeNatureSanction ligne;
      table->LireArticle(ANumero, ligne);
      ligne.OrigineCreation = nature.Origine;
      table->Modifier(ANumero, &ligne);
    };
    article.Creer = [base, &nature, &libelle, &article]() {
      IPtr<IServiceNatureSanction> service;
      ServiceTrv_NatureSanction::ServiceNatureSanction(base->Services(), service);
      uint32_t numero = 0;
      service->Creer(libelle, nature.Genre, numero);
      if (numero != 0) article.DonnerGenre(numero);
      return numero;
    };
    TrouverOuCreerArticle(AServeur, article);
  }
}

TNetXi* TInstanciateurNatureSanction::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetNatureSanction>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetNatureSanctionVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetNatureSanctionVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiNatureSanction::StaticClass(), u"NATURESANCTION", u".NAS",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiNatureSanction::StaticClass(),
                         new TGestionnaireArticlesInitiauxNatureSanction(ANetBase->GetBaseXi()));
  return netXi;
}
