#include "storage/people/NetTableTrv_Civilite.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_Civilite.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetCivilite, TypeCivilite);

MK_DEFINIR_CLASSE(TNetCivilite, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCiviliteVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCiviliteVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCiviliteQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

// The table holds one civility per built-in origin, yet a base may hold two
// (an older product recognised them from names compared trimmed and without
// regard to case; another writer or a damage may have doubled one). While a
// base is read, a civility whose built-in origin an earlier row of the read
// holds is read as a user's civility: refused, it would be lost with every
// reference to it, where only its built-in role is in excess. The event
// journal names it. Outside a read (a record received as a service's
// parameter) the record keeps its origin, for the table to judge.
void NetTableTrv_CiviliteOrigineUnique(TNetXi* ANetXi, TypeCivilite& AArticle) {
  if (AArticle.OrigineCreation < OCC_Pre_Monsieur || AArticle.OrigineCreation > OCC_Pre_MonsieurMadame) return;
  TNetBase* netBase = ANetXi->GetNetBase();
  auto* civilites = dynamic_cast<TXiCivilite*>(ANetXi->GetXi());
  if (netBase == nullptr || !netBase->EstOperationEnCours(onb_Lecture) || civilites == nullptr) return;
  const uint32_t tenante = civilites->FIndexOrigineCreation->NumeroPremierEgal(AArticle, 1);
  // The row itself, read again (a change command), keeps its origin.
  if (tenante == 0 || civilites->GetIdentDeNumero(tenante) == AArticle.Ident) return;
  const Chaine origine = TypeInfo_TypeOrigineCreationCivilite
                             .NomsValeurs[AArticle.OrigineCreation - TypeInfo_TypeOrigineCreationCivilite.Min];
  AArticle.OrigineCreation = OCC_Utilisateur;
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  TypeCivilite tenue;
  civilites->LireArticle(tenante, tenue);
  journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                             LoadResString(I_JournalEvenements_RS_PrioriteWarning),
                             Format(LoadResString(rsStockageCiviliteOrigineDejaLue),
                                    {AArticle.Nom, static_cast<int64_t>(AArticle.Ident), tenue.Nom, origine}),
                             Chaine(), 0);
}

void NetTableTrv_CiviliteAncienne(TNetXi* ANetXi, uint32_t AIdent, const Chaine& ANom, TypeProduitMorvaneKelsa AProduit,
                                  TypeCivilite& AArticle) {
  AArticle.Ident = AIdent;
  AArticle.Nom = ANom;
  AArticle.OrigineCreation = TXiCivilite::OrigineDeNom(ANom, AProduit);
  NetTableTrv_CiviliteOrigineUnique(ANetXi, AArticle);
}

}  // namespace

void TNetCivilite::ConvertirDepuisNet(const TypeNetCivilite& ANet, TypeCivilite& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  // Stored on four bytes: a value beyond one byte is as unknown as any other.
  const uint8_t origine = ANet.OrigineCreation > 0xFF ? 0xFF : static_cast<uint8_t>(ANet.OrigineCreation);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationCivilite>(
      ValeurEnumerationStockee(this, AErreur, origine, OCC_Pre_MonsieurMadame + 1, u"OrigineCreation"));
  NetTableTrv_CiviliteOrigineUnique(this, AArticle);
}

void TNetCiviliteVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetCiviliteVLMAvant12_0_0& ANet, TypeCivilite& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte20 nom = ANet.Nom;
  NetTableTrv_CiviliteAncienne(this, ANet.Ident, nom.EnChaine(), PMK_VIRAMEL, AArticle);
}

void TNetCiviliteVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetCiviliteVLMAvant11_0_0& ANet, TypeCivilite& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_CiviliteAncienne(this, ANet.Ident, ANet.Nom.EnChaine(), PMK_VIRAMEL, AArticle);
}

void TNetCiviliteQELAvant1600::ConvertirDepuisNet(const TypeNetCiviliteQELAvant1600& ANet, TypeCivilite& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte5 libelle = ANet.Libelle;
  NetTableTrv_CiviliteAncienne(this, ANet.Ident, libelle.EnChaine(), PMK_QEL, AArticle);
}

void TGestionnaireArticlesInitiauxCivilite::InitialiserArticlesPredefinis(bool AServeur) {
  struct TypeCivilitePredefinie {
    TypeOrigineCreationCivilite Origine;
    const TResourceString* Libelle;
    bool Reetiquetee;
  };
  static const TypeCivilitePredefinie cPredefinies[] = {
      {OCC_Pre_Monsieur, &rsStockageCiviliteMonsieur, false},
      {OCC_Pre_Mademoiselle, &rsStockageCiviliteMademoiselle, false},
      {OCC_Pre_Madame, &rsStockageCiviliteMadame, false},
      {OCC_Pre_MonsieurMadame, &rsStockageCiviliteMonsieurMadame, true},
  };
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiCivilite* table = base != nullptr ? base->XiCivilite() : nullptr;
  if (table == nullptr) return;
  for (const TypeCivilitePredefinie& predefinie : cPredefinies) {
    TypeCivilite cle{};
    cle.OrigineCreation = predefinie.Origine;
    cle.Nom = LoadResString(*predefinie.Libelle);
    TypeArticleInitial article;
    article.ChercherParGenre = [&] { return table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1); };
    article.ChercherParLibelle = [&] { return table->FIndexNom->NumeroPremierEgal(cle, 1); };
    if (predefinie.Reetiquetee && FReetiqueter) {
      // Relabelled in the table itself, not through the service.
      article.Reetiqueter = [&](uint32_t ANumero) {
        TypeCivilite civilite;
        table->LireArticle(ANumero, civilite);
        civilite.Nom = cle.Nom;
        table->Modifier(ANumero, civilite);
      };
    }
    article.DonnerGenre = [&](uint32_t ANumero) {
      IPtr<IServiceCivilite> service;
      ServiceTrv_Civilite::ServiceCivilite(base->Services(), service);
      service->ModifierOrigineCreation(ANumero, cle.OrigineCreation);
    };
    article.Creer = [&] {
      IPtr<IServiceCivilite> service;
      ServiceTrv_Civilite::ServiceCivilite(base->Services(), service);
      TypeCivilite modele = cle;
      uint32_t numero = 0;
      service->CreerSurModele(modele, numero);
      return numero;
    };
    const uint32_t numero = TrouverOuCreerArticle(AServeur, article);
    if (numero != 0) table->AjouterArticleProtege(numero);
  }
}

TNetXi* TInstanciateurCivilite::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetCivilite>(),
                                           {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetCiviliteVLMAvant11_0_0>()),
                                            FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetCiviliteVLMAvant12_0_0>()),
                                            FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetCiviliteQELAvant1600>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiCivilite::StaticClass(), u"CIVILITE", u".CIV",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (BaseXiTrv(ANetBase) != nullptr) {
    auto* gestionnaire = new TGestionnaireArticlesInitiauxCivilite(BaseXiTrv(ANetBase));
    gestionnaire->FReetiqueter = Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16});
    DeclarerGestionnaire(ANetBase, TXiCivilite::StaticClass(), gestionnaire);
  }
  return netXi;
}
