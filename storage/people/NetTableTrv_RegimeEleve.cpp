#include "storage/people/NetTableTrv_RegimeEleve.h"

#include "base/BaseXiTrv.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_RegimeEleve.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"

MK_COPIES_STOCKEES(TypeNetRegimeEleve, TypeRegimeEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetRegimeEleveVLMAvant11_0_0, TypeRegimeEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetRegimeEleveVLMAvant12_0_0, TypeRegimeEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetRegimeQELAvant1600, TypeRegimeEleve);

MK_DEFINIR_CLASSE(TNetRegimeEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRegimeEleveVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRegimeEleveVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRegimeQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxRegimeEleve, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TNetRegimeEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRegimeEleveVLMAvant11_0_0& ANet,
                                                       TypeRegimeEleve& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LibelleCourt.clear();
}

void TNetRegimeEleveVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetRegimeEleveVLMAvant12_0_0& ANet,
                                                       TypeRegimeEleve& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.LibelleCourt.clear();
}

void TNetRegimeQELAvant1600::ConvertirDepuisNet(const TypeNetRegimeQELAvant1600& ANet, TypeRegimeEleve& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.CodeSconet = ANet.CodeGEP.EnChaine();
  // The timetable product knew its regimes by their fixed labels only.
  if (AnsiSameText(AArticle.LibelleLong, u"INTERNE")) {
    AArticle.GenreRegime = TypeRepasEleve{RepasMidi, RepasSoir};
    AArticle.Internat = true;
  } else if (AnsiSameText(AArticle.LibelleLong, u"DEMI-PENSIONNAIRE")) {
    AArticle.GenreRegime = TypeRepasEleve{RepasMidi};
    AArticle.Internat = false;
  } else {
    AArticle.GenreRegime = TypeRepasEleve{};
    AArticle.Internat = false;
  }
}

void TGestionnaireArticlesInitiauxRegimeEleve::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (ANbArticles != 0) return;
  struct TypeRegimeParDefaut {
    const TResourceString* Libelle;
    TypeRepasEleve Repas;
    bool Internat;
  };
  const TypeRegimeParDefaut regimes[] = {{&rsStockageRegimeDemiPensionnaire, TypeRepasEleve{RepasMidi}, false},
                                         {&rsStockageRegimeExterne, TypeRepasEleve{}, false},
                                         {&rsStockageRegimeInterne, TypeRepasEleve{RepasMidi, RepasSoir}, true}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiRegimeEleve* table = base->XiRegimeEleve();
  if (table == nullptr) return;
  for (const TypeRegimeParDefaut& regime : regimes) {
    const Chaine libelle = LoadResString(*regime.Libelle);
    uint32_t numero = table->NumeroRegimeDeLibelle(libelle);
    if (numero == 0) {
      try {
        IPtr<IServiceRegimeEleve> service;
        ServiceTrv_RegimeEleve::ServiceRegimeEleve(base->Services(), service);
        service->Creer(libelle, regime.Repas, regime.Internat, numero);
      } catch (...) {
        // The default regimes are a convenience: a refused creation leaves
        // the regime out and the others are still made.
        numero = 0;
      }
    }
    ArticleInitialTraite(false, numero);
  }
}

TNetXi* TInstanciateurRegimeEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRegimeEleve>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRegimeEleveVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRegimeEleveVLMAvant12_0_0>()),
                     FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetRegimeQELAvant1600>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiRegimeEleve::StaticClass(), u"REGIMEELEVE", u".RGM",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiRegimeEleve::StaticClass(),
                         new TGestionnaireArticlesInitiauxRegimeEleve(ANetBase->GetBaseXi()));
  return netXi;
}
