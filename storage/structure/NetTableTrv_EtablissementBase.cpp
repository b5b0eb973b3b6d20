#include "storage/structure/NetTableTrv_EtablissementBase.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_EtablissementBase.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"

MK_COPIES_STOCKEES(TypeNetEtablissementBase, TypeEtablissementBase);
MK_COPIES_STOCKEES_LECTURE(TypeNetEtablissementBaseAvantQEL2000, TypeEtablissementBase);

MK_DEFINIR_CLASSE(TNetEtablissementBase, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEtablissementBaseAvantQEL2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEtablissementBaseAvantQEL1602VLM2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxEtablissementBase, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

// The fields every form holds.
template <class TStocke>
void NetTableTrvEtablissementBaseCommun(TNetXiTrv* ANetXi, const TStocke& ANet, TypeEtablissementBase& AArticle,
                                        IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.Rang = static_cast<TypeRangEtablissement>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(ANet.Rang & 0xFF), 2, u"Rang"));
  AArticle.Sensible = ANet.Sensible;
  AArticle.DateFichiersSconet = ANet.DateFichiersSconet;
  AArticle.NumeroRNESconet = ANet.NumeroRNESconet;
  AArticle.AnneeScolaireSconet = ANet.AnneeScolaireSconet;
  AArticle.OrigineConstruction = static_cast<TypeOrigineConstruction>(ValeurEnumerationStockee(
      ANetXi, AErreur, static_cast<uint8_t>(ANet.OrigineConstruction & 0xFF), 4, u"OrigineConstruction"));
  AArticle.CheminExportationViramel = ANet.CheminExportationViramel;
  AArticle.NumeroHebergement = ANet.NumeroHebergement;
  AArticle.NumeroEtablissement =
      IdentVersNumero(base->XiEtablissement(), ANet.IdentEtablissement, true, 0, false, AErreur, ANetXi->GetXi());
}

// The old forms had no default header: the base's main header stands in.
uint32_t NetTableTrvEtablissementBaseEntetePrincipal(TNetXiTrv* ANetXi) {
  TXiEntete* entetes = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv())->XiEntete();
  return entetes != nullptr ? entetes->NumeroEntetePrincipal() : 0;
}

}  // namespace

void TNetEtablissementBase::ConvertirDepuisNet(const TypeNetEtablissementBase& ANet, TypeEtablissementBase& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvEtablissementBaseCommun(this, ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEnteteParDefaut =
      IdentVersNumero(TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv())->XiEntete(), ANet.IdentEnteteParDefaut, true, 0,
                      false, AErreur, GetXi());
}

void TNetEtablissementBase::ConvertirVersNet(const TypeEtablissementBase& AArticle, TypeNetEtablissementBase& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.Rang = static_cast<uint32_t>(AArticle.Rang);
  ANet.OrigineConstruction = static_cast<uint32_t>(AArticle.OrigineConstruction);
  ANet.IdentEtablissement =
      NumeroVersIdent(base->XiEtablissement(), AArticle.NumeroEtablissement, true, 0, false, AErreur, GetXi());
  ANet.IdentEnteteParDefaut =
      NumeroVersIdent(base->XiEntete(), AArticle.NumeroEnteteParDefaut, true, 0, false, AErreur, GetXi());
}

void TNetEtablissementBaseAvantQEL2000::ConvertirDepuisNet(const TypeNetEtablissementBaseAvantQEL2000& ANet,
                                                           TypeEtablissementBase& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  NetTableTrvEtablissementBaseCommun(this, ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEnteteParDefaut = NetTableTrvEtablissementBaseEntetePrincipal(this);
}

void TNetEtablissementBaseAvantQEL1602VLM2000::ConvertirDepuisNet(
    const TypeNetEtablissementBaseAvantQEL1602VLM2000& ANet, TypeEtablissementBase& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvEtablissementBaseCommun(this, ANet, AArticle, AErreur);
  AArticle.CheminExportationSocleEnt.clear();
  AArticle.NumeroEnteteParDefaut = NetTableTrvEtablissementBaseEntetePrincipal(this);
}

void TGestionnaireArticlesInitiauxEtablissementBase::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (ANbArticles != 0) return;
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiEtablissementBase* table = base->XiEtablissementBase();
  if (table == nullptr) return;
  TypeEtablissementBase cle{};
  table->InitialiserArticle(cle);
  cle.Rang = Et_Principal;
  uint32_t numero = table->FIndexRang->NumeroPremierEgal(cle, 1);
  if (numero == 0) {
    try {
      IPtr<IServiceEtablissementBase> service;
      ServiceTrv_EtablissementBase::ServiceEtablissementBase(base->Services(), service);
      service->Creer(Et_Principal, LoadResString(rsStockageNomEtablissementPrincipal), Chaine(), numero);
    } catch (...) {
      // A new base without its principal establishment still opens; the
      // user creates it.
      numero = 0;
    }
  }
  ArticleInitialTraite(false, numero);
}

TNetXi* TInstanciateurEtablissementBase::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetEtablissementBase>(),
                    {FormatAncien(PMK_QEL, {16, 0, 2}, ClasseNetXi<TNetEtablissementBaseAvantQEL1602VLM2000>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetEtablissementBaseAvantQEL2000>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetEtablissementBaseAvantQEL1602VLM2000>())});
  TNetXi* netXi = EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                              TXiEtablissementBase::StaticClass(), u"ETABLISSEMENTBASE",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
  if (ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiEtablissementBase::StaticClass(),
                         new TGestionnaireArticlesInitiauxEtablissementBase(ANetBase->GetBaseXi()));
  return netXi;
}
