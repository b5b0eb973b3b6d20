#include "storage/people/NetTableTrv_NatureSupport.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_NatureSupport.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetNatureSupport, TypeNatureSupport);
MK_COPIES_STOCKEES_LECTURE(TypeNetNatureSupportTrvAvant2000, TypeNatureSupport);
MK_COPIES_STOCKEES_LECTURE(TypeNetNatureSupportQELAvant1600, TypeNatureSupport);

MK_DEFINIR_CLASSE(TNetNatureSupport, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNatureSupportTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNatureSupportQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxNatureSupport, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_NatureSupport {

TypeOrigineCreationNatureSupport OrigineCreationDeLibelle(const Chaine& ALibelle) {
  // The timetable product's labels of the built-in natures, as it wrote them.
  static constexpr struct {
    const char16_t* Libelle;
    TypeOrigineCreationNatureSupport Origine;
  } cLibelles[] = {{u"BMP", OCNS_Pre_BMP}, {u"CH", OCNS_Pre_CH}, {u"PEPS", OCNS_Pre_PEPS}, {u"SNB", OCNS_Pre_SNB}};
  for (const auto& l : cLibelles)
    if (AnsiSameText(ALibelle, l.Libelle)) return l.Origine;
  return OCNS_Utilisateur;
}

}  // namespace NetTableTrv_NatureSupport

namespace {

TypeOrigineCreationNatureSupport NetTableTrv_NatureSupportOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                                  uint8_t AValeur) {
  return static_cast<TypeOrigineCreationNatureSupport>(
      ValeurEnumerationStockee(ANetXi, AErreur, AValeur, OCNS_Pre_SNB + 1, u"OrigineCreation"));
}

Chaine NetTableTrv_NatureSupportLibelle(const void* AAdresse) {
  return LireNonAligne<TypeChaineCourte25>(AAdresse).EnChaine();
}

}  // namespace

void TNetNatureSupport::ConvertirDepuisNet(const TypeNetNatureSupport& ANet, TypeNatureSupport& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_NatureSupportOrigine(this, AErreur, ANet.OrigineCreation);
}

void TNetNatureSupport::ConvertirVersNet(const TypeNatureSupport& AArticle, TypeNetNatureSupport& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
}

void TNetNatureSupportTrvAvant2000::ConvertirDepuisNet(const TypeNetNatureSupportTrvAvant2000& ANet,
                                                       TypeNatureSupport& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_NatureSupportOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Libelle = NetTableTrv_NatureSupportLibelle(reinterpret_cast<const uint8_t*>(&ANet) +
                                                      offsetof(TypeNetNatureSupportTrvAvant2000, Libelle));
}

void TNetNatureSupportQELAvant1600::ConvertirDepuisNet(const TypeNetNatureSupportQELAvant1600& ANet,
                                                       TypeNatureSupport& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = NetTableTrv_NatureSupportLibelle(reinterpret_cast<const uint8_t*>(&ANet) +
                                                      offsetof(TypeNetNatureSupportQELAvant1600, Libelle));
  AArticle.OrigineCreation = NetTableTrv_NatureSupport::OrigineCreationDeLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxNatureSupport::InitialiserArticlesPredefinis(bool AServeur) {
  struct TypeNatureSupportPredefinie {
    TypeOrigineCreationNatureSupport Origine;
    const TResourceString* Libelle;
  };
  const TypeNatureSupportPredefinie natures[] = {{OCNS_Pre_CH, &rsStockageNatureSupportCH},
                                                 {OCNS_Pre_PEPS, &rsStockageNatureSupportPEPS},
                                                 {OCNS_Pre_BMP, &rsStockageNatureSupportBMP},
                                                 {OCNS_Pre_SNB, &rsStockageNatureSupportSNB}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiNatureSupport* table = base->XiNatureSupport();
  if (table == nullptr) return;
  for (const TypeNatureSupportPredefinie& nature : natures) {
    // A manager never raises: each nature is tried on its own.
    try {
      if (NumeroDeCle(table->FIndexOrigineCreation, {nature.Origine}) != 0) continue;
      const Chaine libelle = LoadResString(*nature.Libelle);
      uint32_t numero = NumeroDeCle(table->FIndexLibelle, {libelle});
      if (numero == 0 && !AServeur) {
        IPtr<IServiceNatureSupport> service;
        ServiceTrv_NatureSupport::ServiceNatureSupport(base->Services(), service);
        service->Creer(libelle, numero);
      }
      if (numero == 0) continue;
      // Even in the main server's base: the label makes the row built in.
      TypeNatureSupport ligne;
      table->LireArticle(numero, ligne);
      ligne.OrigineCreation = nature.Origine;
      table->Modifier(numero, &ligne);
    } catch (const Exception&) {
      // The nature stays absent, or keeps its origin.
    }
  }
}

TNetXi* TInstanciateurNatureSupport::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass courante = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetNatureSupportTrvAvant2000>()
                                                                 : ClasseNetXi<TNetNatureSupport>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, courante, {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetNatureSupportQELAvant1600>())});
  // Bases kept in one file per table cannot hold it.
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                              TXiNatureSupport::StaticClass(), u"NATURESUPPORT",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiNatureSupport::StaticClass(),
                         new TGestionnaireArticlesInitiauxNatureSupport(ANetBase->GetBaseXi()));
  return netXi;
}
