#include "storage/lesson-book/NetTableTrv_CategorieCahierDeTexte.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_CategorieCahierDeTexte.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetCategorieCahierDeTexte, TypeCategorieCahierDeTexte);

MK_DEFINIR_CLASSE(TNetCategorieCahierDeTexte, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCategorieCahierDeTexteVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCategorieCahierDeTexteVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxCategorieCahierDeTexte, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TNetCategorieCahierDeTexte::ConvertirDepuisNet(const TypeNetCategorieCahierDeTexte& ANet,
                                                    TypeCategorieCahierDeTexte& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationCategorieCahierDeTexte>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCCCDT_Pre_TP + 1, u"OrigineCreation"));
}

void TNetCategorieCahierDeTexteVLMAvantTarvik::ConvertirDepuisNet(
    const TypeNetCategorieCahierDeTexteVLMAvantTarvik& ANet, TypeCategorieCahierDeTexte& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  const TypeChaineCourte150 libelle = ANet.Libelle;
  AArticle.Libelle = libelle.EnChaine();
  AArticle.OrigineCreation = TXiCategorieCahierDeTexte::OrigineCreationDeLibelle(AArticle.Libelle);
}

void TNetCategorieCahierDeTexteVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetCategorieCahierDeTexteVLMAvant11_0_0& ANet, TypeCategorieCahierDeTexte& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle.EnChaine();
  AArticle.OrigineCreation = TXiCategorieCahierDeTexte::OrigineCreationDeLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxCategorieCahierDeTexte::InitialiserArticlesPredefinis(bool AServeur) {
  struct TypeCategoriePredefinie {
    TypeOrigineCreationCategorieCahierDeTexte Origine;
    const TResourceString* Libelle;
  };
  const TypeCategoriePredefinie predefinies[] = {
      {OCCCDT_Pre_Cours, &rsStockageCategorieCahierDeTexteCours},
      {OCCCDT_Pre_Correction, &rsStockageCategorieCahierDeTexteCorrection},
      {OCCCDT_Pre_Devoir, &rsStockageCategorieCahierDeTexteDevoir},
      {OCCCDT_Pre_Interro, &rsStockageCategorieCahierDeTexteInterro},
      {OCCCDT_Pre_TD, &rsStockageCategorieCahierDeTexteTD},
      {OCCCDT_Pre_TP, &rsStockageCategorieCahierDeTexteTP}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiCategorieCahierDeTexte* table = base->XiCategorieCahierDeTexte();
  if (table == nullptr) return;
  for (const TypeCategoriePredefinie& predefinie : predefinies) {
    TypeCategorieCahierDeTexte cle{};
    table->InitialiserArticle(cle);
    cle.OrigineCreation = predefinie.Origine;
    uint32_t numero = table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
    if (numero == 0) {
      cle.Libelle = LoadResString(*predefinie.Libelle);
      numero = table->FIndexLibelle->NumeroPremierEgal(cle, 1);
      // In the server's copy the rows are the server's: nothing is created
      // nor adopted.
      if (!AServeur) {
        try {
          if (numero == 0) {
            IPtr<IServiceCategorieCahierDeTexte> service;
            ServiceTrv_CategorieCahierDeTexte::ServiceCategorieCahierDeTexte(base->Services(), service);
            service->CreerSurModele(cle, numero);
          }
          if (numero != 0) {
            TypeCategorieCahierDeTexte article;
            table->LireArticle(numero, article);
            article.OrigineCreation = predefinie.Origine;
            table->Modifier(numero, article);
          }
        } catch (...) {
          // A built-in category that cannot be made or adopted is left out;
          // the others are still handled.
        }
      }
    }
    try {
      ArticleInitialTraite(AServeur, numero);
    } catch (...) {
      // A manager never raises.
    }
  }
}

TNetXi* TInstanciateurCategorieCahierDeTexte::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetCategorieCahierDeTexte>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetCategorieCahierDeTexteVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetCategorieCahierDeTexteVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiCategorieCahierDeTexte::StaticClass(), u"CATEGORIECAHIERDETEXTE",
                              u".CCT", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiCategorieCahierDeTexte::StaticClass(),
                         new TGestionnaireArticlesInitiauxCategorieCahierDeTexte(ANetBase->GetBaseXi()));
  return netXi;
}
