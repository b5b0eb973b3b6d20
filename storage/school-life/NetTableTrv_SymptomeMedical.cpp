#include "storage/school-life/NetTableTrv_SymptomeMedical.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "services/interfaces/ServiceTrv_SymptomeMedical.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetSymptomeMedical, TypeSymptomeMedical);
MK_COPIES_STOCKEES_LECTURE(TypeNetSymptomeMedicalVLMAvantTarvik, TypeSymptomeMedical);
MK_COPIES_STOCKEES_LECTURE(TypeNetSymptomeMedicalVLMAvant11_0_0, TypeSymptomeMedical);

MK_DEFINIR_CLASSE(TNetSymptomeMedical, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSymptomeMedicalVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSymptomeMedicalVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxSymptomeMedical, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TNetSymptomeMedical::ConvertirDepuisNet(const TypeNetSymptomeMedical& ANet, TypeSymptomeMedical& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationSymptomeMedical>(
      ValeurEnumerationStockee(this, AErreur, ANet.OrigineCreation, OCSM_Pre_MembreCasse + 1, u"OrigineCreation"));
}

void TNetSymptomeMedicalVLMAvantTarvik::ConvertirDepuisNet(const TypeNetSymptomeMedicalVLMAvantTarvik& ANet,
                                                           TypeSymptomeMedical& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte40>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetSymptomeMedicalVLMAvantTarvik, Libelle))
                         .EnChaine();
  AArticle.OrigineCreation = TXiSymptomeMedical::OrigineCreationDeLibelle(AArticle.Libelle);
}

void TNetSymptomeMedicalVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSymptomeMedicalVLMAvant11_0_0& ANet,
                                                           TypeSymptomeMedical& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = TXiSymptomeMedical::OrigineCreationDeLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxSymptomeMedical::InitialiserArticlesPredefinis(bool AServeur) {
  struct TypeSymptomePredefini {
    TypeOrigineCreationSymptomeMedical Origine;
    const TResourceString* Libelle;
  };
  static const TypeSymptomePredefini symptomes[] = {
      {OCSM_Pre_Brulure, &rsStockageSymptomeMedicalBrulure},
      {OCSM_Pre_Coupure, &rsStockageSymptomeMedicalCoupure},
      {OCSM_Pre_Fievre, &rsStockageSymptomeMedicalFievre},
      {OCSM_Pre_Foulure, &rsStockageSymptomeMedicalFoulure},
      {OCSM_Pre_MauxDeTete, &rsStockageSymptomeMedicalMauxDeTete},
      {OCSM_Pre_MauxDeVentre, &rsStockageSymptomeMedicalMauxDeVentre},
      {OCSM_Pre_MembreCasse, &rsStockageSymptomeMedicalMembreCasse}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiSymptomeMedical* table = base->XiSymptomeMedical();
  if (table == nullptr) return;
  for (const TypeSymptomePredefini& symptome : symptomes) {
    uint32_t numero = NumeroDeCle(table->FIndexOrigineCreation, {symptome.Origine});
    if (numero == 0 && !AServeur) {
      const Chaine libelle = LoadResString(*symptome.Libelle);
      numero = NumeroDeCle(table->FIndexLibelle, {libelle});
      try {
        if (numero == 0) {
          IPtr<IServiceSymptomeMedical> service;
          ServiceTrv_SymptomeMedical::ServiceSymptomeMedical(base->Services(), service);
          service->Creer(libelle, numero);
        }
        if (numero != 0) {
          TypeSymptomeMedical article;
          table->LireArticle(numero, article);
          article.OrigineCreation = symptome.Origine;
          table->Modifier(numero, article);
        }
      } catch (...) {
        // A built-in symptom the service refuses is left out; the others
        // are still put in place.
      }
    }
    ArticleInitialTraite(AServeur, numero);
  }
}

TNetXi* TInstanciateurSymptomeMedical::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSymptomeMedical>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSymptomeMedicalVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSymptomeMedicalVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiSymptomeMedical::StaticClass(), u"SYMPTOMEMEDICAL", u".SYM",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiSymptomeMedical::StaticClass(),
                         new TGestionnaireArticlesInitiauxSymptomeMedical(ANetBase->GetBaseXi()));
  return netXi;
}
