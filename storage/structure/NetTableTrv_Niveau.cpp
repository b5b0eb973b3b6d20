#include "storage/structure/NetTableTrv_Niveau.h"

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/RessourcesTablesReference.h"

MK_COPIES_STOCKEES(TypeNetNiveau, TypeNiveau);
MK_COPIES_STOCKEES_LECTURE(TypeNetNiveauTarvikAvant21_0_0, TypeNiveau);
MK_COPIES_STOCKEES_LECTURE(TypeNetNiveauQELAvant1600, TypeNiveau);

MK_DEFINIR_CLASSE(TNetNiveau, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNiveauTarvikAvant21_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNiveauQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNiveauVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNiveauVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxNiveau, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_Niveau {

TypeOrigineCreationNiveau OrigineDeLibelle(const Chaine& ALibelle) {
  // The older bases named the built-in levels this way whatever the
  // language of the program; the fifth one was "2ND".
  static constexpr const char16_t* cLibelles[] = {u"6EME", u"5EME", u"4EME", u"3EME", u"2ND", u"1ERE", u"TERMINALE"};
  for (size_t i = 0; i < std::size(cLibelles); ++i)
    if (AnsiSameText(ALibelle, cLibelles[i])) return static_cast<TypeOrigineCreationNiveau>(i + 1);
  return TypeOrigineCreationNiveau::OCN_Utilisateur;
}

}  // namespace NetTableTrv_Niveau

namespace {

TypeOrigineCreationNiveau NetTableTrv_NiveauOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur) {
  return static_cast<TypeOrigineCreationNiveau>(ValeurEnumerationStockee(
      ANetXi, AErreur, AValeur, static_cast<uint8_t>(TypeOrigineCreationNiveau::OCN_Pre_TERMINALE) + 1,
      u"OrigineCreation"));
}

bool NetTableTrv_NiveauSuppression(uint8_t AGenre) { return NetCommandeDeGenre(AGenre) == TypeNetCommande::S; }

// The grades product's two older forms.
void NetTableTrv_NiveauVLM(uint32_t AIdent, const Chaine& ALibelle, const Chaine& ATexteInformatif,
                           Boolean APublierTexteInformatif, TypeNiveau& AArticle) {
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  AArticle.OrigineCreation = NetTableTrv_Niveau::OrigineDeLibelle(ALibelle);
  AArticle.TexteInformatif = ATexteInformatif;
  AArticle.PublierTexteInformatif = APublierTexteInformatif;
}

}  // namespace

void TNetNiveau::ConvertirDepuisNet(const TypeNetNiveau& ANet, TypeNiveau& AArticle, IPtr<IResultat>& AErreur,
                                    uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_NiveauSuppression(AGenre)) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_NiveauOrigine(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation));
}

void TNetNiveau::ConvertirVersNet(const TypeNiveau& AArticle, TypeNetNiveau& ANet, IPtr<IResultat>& AErreur,
                                  uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_NiveauSuppression(AGenre)) return;
  CopierChampsVersNet(AArticle, ANet);
}

void TNetNiveauTarvikAvant21_0_0::ConvertirDepuisNet(const TypeNetNiveauTarvikAvant21_0_0& ANet,
                                                     TypeNiveau& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  // Only the low byte of the field ever held the origin.
  AArticle.OrigineCreation =
      NetTableTrv_NiveauOrigine(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation & 0xFF));
}

void TNetNiveauQELAvant1600::ConvertirDepuisNet(const TypeNetNiveauQELAvant1600& ANet, TypeNiveau& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte10>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetNiveauQELAvant1600, Libelle))
                         .EnChaine();
  AArticle.OrigineCreation = NetTableTrv_Niveau::OrigineDeLibelle(AArticle.Libelle);
  AArticle.TexteInformatif.clear();
  AArticle.PublierTexteInformatif = false;
}

void TNetNiveauVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetNiveauVLMAvant12_0_0& ANet, TypeNiveau& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_NiveauSuppression(AGenre)) return;
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  NetTableTrv_NiveauVLM(
      ANet.Ident, LireNonAligne<TypeChaineCourte10>(octets + offsetof(TypeNetNiveauVLMAvant12_0_0, Libelle)).EnChaine(),
      LireNonAligne<TypeChaineCourte255>(octets + offsetof(TypeNetNiveauVLMAvant12_0_0, TexteInformatif)).EnChaine(),
      ANet.PublierTexteInformatif, AArticle);
}

void TNetNiveauVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetNiveauVLMAvant11_0_0& ANet, TypeNiveau& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_NiveauSuppression(AGenre)) return;
  NetTableTrv_NiveauVLM(ANet.Ident, Type_ChaineCourte10::EnChaine(ANet.Libelle), ANet.TexteInformatif.EnChaine(),
                        ANet.PublierTexteInformatif, AArticle);
}

void TGestionnaireArticlesInitiauxNiveau::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiNiveau* table = base->XiNiveau();
  if (table == nullptr) return;
  static const TResourceString* const cLibelles[] = {&rsNiveau6EME, &rsNiveau5EME, &rsNiveau4EME,     &rsNiveau3EME,
                                                     &rsNiveau2NDE, &rsNiveau1ERE, &rsNiveauTERMINALE};
  for (int32_t position = 1; position <= TXiNiveau::cNbNiveauxPredefinis; ++position) {
    const auto origine = static_cast<TypeOrigineCreationNiveau>(position);
    const Chaine libelle = LoadResString(*cLibelles[position - 1]);
    auto donnerOrigine = [table, origine](uint32_t ANumero) {
      TypeNiveau niveau;
      table->LireArticle(ANumero, niveau);
      niveau.OrigineCreation = origine;
      if (!table->Modifier(ANumero, niveau)) throw EExceptionModificationImpossible();
    };
    TypeArticleInitial article;
    article.ChercherParGenre = [table, origine]() { return table->NumeroNiveauDeOrigine(origine); };
    article.ChercherParLibelle = [table, &libelle]() { return table->NumeroNiveauDeLibelle(libelle); };
    article.DonnerGenre = donnerOrigine;
    article.Creer = [base, &libelle, donnerOrigine]() {
      IPtr<IServiceNiveau> service;
      ServiceTrv_Niveau::ServiceNiveau(base->Services(), service);
      uint32_t numero = 0;
      service->Creer(libelle, numero);
      if (numero != 0) donnerOrigine(numero);
      return numero;
    };
    TrouverOuCreerArticle(AServeur, article);
    // Only a level that bears the origin is the built-in one.
    try {
      table->SetNumeroNiveauPredefini(position, table->NumeroNiveauDeOrigine(origine));
    } catch (...) {
      // A manager never raises.
    }
  }
}

TNetXi* TInstanciateurNiveau::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetNiveau>(),
                                     {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetNiveauVLMAvant11_0_0>()),
                                      FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetNiveauVLMAvant12_0_0>()),
                                      FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetNiveauQELAvant1600>())});
  // Below 21 every other base kept the record without the orientation
  // options.
  if (classe == ClasseNetXi<TNetNiveau>() && VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetNiveauTarvikAvant21_0_0>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiNiveau::StaticClass(), u"NIVEAU", u".NIV",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiNiveau::StaticClass(),
                         new TGestionnaireArticlesInitiauxNiveau(ANetBase->GetBaseXi()));
  return netXi;
}
