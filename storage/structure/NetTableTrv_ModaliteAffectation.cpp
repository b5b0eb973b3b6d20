#include "storage/structure/NetTableTrv_ModaliteAffectation.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_ModaliteAffectation.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetModaliteAffectation, TypeModaliteAffectation);
MK_COPIES_STOCKEES_LECTURE(TypeNetModaliteAffectationTrvAvant2000, TypeModaliteAffectation);
MK_COPIES_STOCKEES_LECTURE(TypeNetModaliteAffectationQELAvant1600, TypeModaliteAffectation);

MK_DEFINIR_CLASSE(TNetModaliteAffectation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetModaliteAffectationTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetModaliteAffectationQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxModaliteAffectation, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

struct TypeNetTableTrv_ModaliteAffectationPredefini {
  TypeOrigineCreationModaliteAffectation Origine;
  const char16_t* LibelleAncien;  // as the older bases wrote it
  const TResourceString* Libelle;
};

// In the order the manager creates them.
const TypeNetTableTrv_ModaliteAffectationPredefini cNetTableTrv_ModaliteAffectationPredefinis[] = {
    {OCMA_Pre_PosteDefinitif, u"POSTE DEF", &rsStockageModaliteAffectationPosteDefinitif},
    {OCMA_Pre_Remplacement, u"REMPLACEME", &rsStockageModaliteAffectationRemplacement},
};

TypeOrigineCreationModaliteAffectation NetTableTrv_ModaliteAffectationOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur) {
  return static_cast<TypeOrigineCreationModaliteAffectation>(
      ValeurEnumerationStockee(ANetXi, AErreur, AValeur, static_cast<uint8_t>(OCMA_Pre_Remplacement) + 1, u"OrigineCreation"));
}

}  // namespace

namespace NetTableTrv_ModaliteAffectation {

TypeOrigineCreationModaliteAffectation OrigineDeLibelle(const Chaine& ALibelle) {
  for (const TypeNetTableTrv_ModaliteAffectationPredefini& predefini : cNetTableTrv_ModaliteAffectationPredefinis)
    if (AnsiSameText(ALibelle, predefini.LibelleAncien)) return predefini.Origine;
  return static_cast<TypeOrigineCreationModaliteAffectation>(0);
}

}  // namespace NetTableTrv_ModaliteAffectation

void TNetModaliteAffectation::ConvertirDepuisNet(const TypeNetModaliteAffectation& ANet, TypeModaliteAffectation& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation =
      NetTableTrv_ModaliteAffectationOrigine(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation));
}

void TNetModaliteAffectationTrvAvant2000::ConvertirDepuisNet(const TypeNetModaliteAffectationTrvAvant2000& ANet, TypeModaliteAffectation& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_ModaliteAffectationOrigine(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation));
  AArticle.Libelle = LireNonAligne<TypeChaineCourte25>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetModaliteAffectationTrvAvant2000, Libelle))
                         .EnChaine();
}

void TNetModaliteAffectationQELAvant1600::ConvertirDepuisNet(const TypeNetModaliteAffectationQELAvant1600& ANet, TypeModaliteAffectation& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte25>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetModaliteAffectationQELAvant1600, Libelle))
                         .EnChaine();
  AArticle.OrigineCreation = NetTableTrv_ModaliteAffectation::OrigineDeLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxModaliteAffectation::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  if (base == nullptr || base->XiModaliteAffectation() == nullptr) return;
  TXiModaliteAffectation* table = base->XiModaliteAffectation();
  for (const TypeNetTableTrv_ModaliteAffectationPredefini& predefini : cNetTableTrv_ModaliteAffectationPredefinis) {
    try {
      if (NumeroDeCle(table->FIndexOrigineCreation, {predefini.Origine}) != 0) continue;
      const Chaine libelle = LoadResString(*predefini.Libelle);
      uint32_t numero = NumeroDeCle(table->FIndexLibelle, {libelle});
      if (numero == 0 && !AServeur) {
        try {
          IPtr<IServiceModaliteAffectation> service;
          ServiceTrv_ModaliteAffectation::ServiceModaliteAffectation(base->Services(), service);
          service->Creer(libelle, numero);
        } catch (const Exception&) {
          // A refused creation leaves the row out.
          numero = 0;
        }
      }
      if (numero == 0) continue;
      // A row of that label is adopted whatever the mode.
      TypeModaliteAffectation article;
      table->LireArticle(numero, article);
      article.OrigineCreation = predefini.Origine;
      table->Modifier(numero, &article);
    } catch (const Exception&) {
      // The manager never raises: the row is left as it is.
    }
  }
}

TNetXi* TInstanciateurModaliteAffectation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetModaliteAffectation>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetModaliteAffectationQELAvant1600>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetModaliteAffectationTrvAvant2000>();
  TNetXi* netXi =
      EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiModaliteAffectation::StaticClass(),
                                  u"MODALITEAFFECTATION", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiModaliteAffectation::StaticClass(),
                         new TGestionnaireArticlesInitiauxModaliteAffectation(ANetBase->GetBaseXi()));
  return netXi;
}
