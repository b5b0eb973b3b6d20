#include "storage/structure/NetTableTrv_ModaliteService.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_ModaliteService.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetModaliteService, TypeModaliteService);
MK_COPIES_STOCKEES_LECTURE(TypeNetModaliteServiceTrvAvant2000, TypeModaliteService);
MK_COPIES_STOCKEES_LECTURE(TypeNetModaliteServiceQELAvant1600, TypeModaliteService);

MK_DEFINIR_CLASSE(TNetModaliteService, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetModaliteServiceTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetModaliteServiceQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxModaliteService, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

struct TypeNetTableTrv_ModaliteServicePredefini {
  TypeOrigineCreationModaliteService Origine;
  const char16_t* LibelleAncien;  // as the older bases wrote it
  const TResourceString* Libelle;
};

// In the order the manager creates them.
const TypeNetTableTrv_ModaliteServicePredefini cNetTableTrv_ModaliteServicePredefinis[] = {
    {OCMS_Pre_MiTemps, u"MI-TMPS", &rsStockageModaliteServiceMiTemps},
    {OCMS_Pre_TempsPlein, u"TMPS PLEIN", &rsStockageModaliteServiceTempsPlein},
    {OCMS_Pre_TempsPartage, u"TMPS PART", &rsStockageModaliteServiceTempsPartage},
};

TypeOrigineCreationModaliteService NetTableTrv_ModaliteServiceOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur) {
  return static_cast<TypeOrigineCreationModaliteService>(
      ValeurEnumerationStockee(ANetXi, AErreur, AValeur, static_cast<uint8_t>(OCMS_Pre_MiTemps) + 1, u"OrigineCreation"));
}

}  // namespace

namespace NetTableTrv_ModaliteService {

TypeOrigineCreationModaliteService OrigineDeLibelle(const Chaine& ALibelle) {
  for (const TypeNetTableTrv_ModaliteServicePredefini& predefini : cNetTableTrv_ModaliteServicePredefinis)
    if (AnsiSameText(ALibelle, predefini.LibelleAncien)) return predefini.Origine;
  return static_cast<TypeOrigineCreationModaliteService>(0);
}

}  // namespace NetTableTrv_ModaliteService

void TNetModaliteService::ConvertirDepuisNet(const TypeNetModaliteService& ANet, TypeModaliteService& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation =
      NetTableTrv_ModaliteServiceOrigine(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation));
}

void TNetModaliteServiceTrvAvant2000::ConvertirDepuisNet(const TypeNetModaliteServiceTrvAvant2000& ANet, TypeModaliteService& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_ModaliteServiceOrigine(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation));
  AArticle.Libelle = LireNonAligne<TypeChaineCourte25>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetModaliteServiceTrvAvant2000, Libelle))
                         .EnChaine();
}

void TNetModaliteServiceQELAvant1600::ConvertirDepuisNet(const TypeNetModaliteServiceQELAvant1600& ANet, TypeModaliteService& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte25>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetModaliteServiceQELAvant1600, Libelle))
                         .EnChaine();
  AArticle.OrigineCreation = NetTableTrv_ModaliteService::OrigineDeLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxModaliteService::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  if (base == nullptr || base->XiModaliteService() == nullptr) return;
  TXiModaliteService* table = base->XiModaliteService();
  for (const TypeNetTableTrv_ModaliteServicePredefini& predefini : cNetTableTrv_ModaliteServicePredefinis) {
    try {
      if (NumeroDeCle(table->FIndexOrigineCreation, {predefini.Origine}) != 0) continue;
      const Chaine libelle = LoadResString(*predefini.Libelle);
      uint32_t numero = NumeroDeCle(table->FIndexLibelle, {libelle});
      if (numero == 0 && !AServeur) {
        try {
          IPtr<IServiceModaliteService> service;
          ServiceTrv_ModaliteService::ServiceModaliteService(base->Services(), service);
          service->Creer(libelle, numero);
        } catch (const Exception&) {
          // A refused creation leaves the row out.
          numero = 0;
        }
      }
      if (numero == 0) continue;
      // A row of that label is adopted whatever the mode.
      TypeModaliteService article;
      table->LireArticle(numero, article);
      article.OrigineCreation = predefini.Origine;
      table->Modifier(numero, &article);
    } catch (const Exception&) {
      // The manager never raises: the row is left as it is.
    }
  }
}

TNetXi* TInstanciateurModaliteService::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetModaliteService>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetModaliteServiceQELAvant1600>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetModaliteServiceTrvAvant2000>();
  TNetXi* netXi =
      EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiModaliteService::StaticClass(),
                                  u"MODALITESERVICE", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiModaliteService::StaticClass(),
                         new TGestionnaireArticlesInitiauxModaliteService(ANetBase->GetBaseXi()));
  return netXi;
}
