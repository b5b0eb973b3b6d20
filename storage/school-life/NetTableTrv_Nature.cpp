#include "storage/school-life/NetTableTrv_Nature.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "services/interfaces/ServiceTrv_Nature.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetNature, TypeNature);

MK_DEFINIR_CLASSE(TNetNature, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNatureVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNatureVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNatureTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxNature, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

void NetTableTrv_NatureAncienne(uint32_t AIdent, const Chaine& ALibelle, uint32_t AOrdre, TypeNature& AArticle) {
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  AArticle.Ordre = AOrdre;
  AArticle.OrigineCreation = TXiNature::OrigineCreationDeLibelle(ALibelle);
}

}  // namespace

void TNetNature::ConvertirDepuisNet(const TypeNetNature& ANet, TypeNature& AArticle, IPtr<IResultat>& AErreur,
                                    uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationNature>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation, static_cast<uint8_t>(TypeOrigineCreationNature::OCN_Pre_VieActive) + 1,
      u"OrigineCreation"));
  AArticle.Ordre = 0;
}

void TNetNature::ConvertirVersNet(const TypeNature& AArticle, TypeNetNature& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                  uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
}

void TNetNature::ApresModificationArticle(uint8_t AGenre, uint32_t ANumero) {
  TNetXiTrvType::ApresModificationArticle(AGenre, ANumero);
  if (NetCommandeDeGenre(AGenre) != TypeNetCommande::C || ANumero == 0) return;
  auto* table = dynamic_cast<TXiNature*>(GetXi());
  TypeNature nature;
  if (table == nullptr || !table->TryLireArticle(ANumero, nature)) return;
  nature.Ordre = table->NbArticles();
  // Straight into the table: the stored table is its modification delegate.
  table->TXiCourant::Modifier(ANumero, &nature);
}

void TNetNatureVLMAvantTarvik::ConvertirDepuisNet(const TypeNetNatureVLMAvantTarvik& ANet, TypeNature& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_NatureAncienne(ANet.Ident,
                             LireNonAligne<TypeChaineCourte20>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                               offsetof(TypeNetNatureVLMAvantTarvik, Libelle))
                                 .EnChaine(),
                             0, AArticle);
}

void TNetNatureVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetNatureVLMAvant11_0_0& ANet, TypeNature& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_NatureAncienne(ANet.Ident, ANet.Libelle.EnChaine(), 0, AArticle);
}

void TNetNatureTessarinVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetNatureTessarinVLMAvant11_0_0& ANet,
                                                          TypeNature& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_NatureAncienne(ANet.Ident, ANet.Libelle.EnChaine(), ANet.Ordre, AArticle);
}

void TGestionnaireArticlesInitiauxNature::InitialiserArticlesPredefinis(bool AServeur) {
  using O = TypeOrigineCreationNature;
  struct TypeNaturePredefinie {
    TypeOrigineCreationNature Origine;
    const TResourceString* Libelle;
  };
  const TypeNaturePredefinie natures[] = {{O::OCN_Pre_Apprentissage, &rsStockageNatureApprentissage},
                                          {O::OCN_Pre_Passage, &rsStockageNaturePassage},
                                          {O::OCN_Pre_Redoublement, &rsStockageNatureRedoublement},
                                          {O::OCN_Pre_ReOrientation, &rsStockageNatureReOrientation},
                                          {O::OCN_Pre_VieActive, &rsStockageNatureVieActive}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiNature* table = base->XiNature();
  if (table == nullptr) return;
  for (const TypeNaturePredefinie& nature : natures) {
    const Chaine libelle = LoadResString(*nature.Libelle);
    TypeArticleInitial article;
    article.ChercherParGenre = [table, &nature]() {
      return NumeroDeCle(table->FIndexOrigineCreation, {nature.Origine});
    };
    article.ChercherParLibelle = [table, &libelle]() { return NumeroDeCle(table->FIndexLibelle, {libelle}); };
    article.DonnerGenre = [table, &nature](uint32_t ANumero) {
      TypeNature ligne;
      table->LireArticle(ANumero, ligne);
      ligne.OrigineCreation = nature.Origine;
      table->Modifier(ANumero, &ligne);
    };
    article.Creer = [base, &libelle, &article]() {
      IPtr<IServiceNature> service;
      ServiceTrv_Nature::ServiceNature(base->Services(), service);
      uint32_t numero = 0;
      service->Creer(libelle, numero);
      if (numero != 0) article.DonnerGenre(numero);
      return numero;
    };
    TrouverOuCreerArticle(AServeur, article);
  }
}

TNetXi* TInstanciateurNature::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetNature>(),
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetNatureTessarinVLMAvant11_0_0>(), TypeConditionTessarin::Tessarin),
       FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetNatureVLMAvant11_0_0>(), TypeConditionTessarin::NonTessarin),
       FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetNatureVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiNature::StaticClass(), u"NATURE", u".NAT",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiNature::StaticClass(),
                         new TGestionnaireArticlesInitiauxNature(ANetBase->GetBaseXi()));
  return netXi;
}
