#include "storage/school-life/NetTableTrv_InfoMedicale.h"

#include <iterator>

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_InfoMedicale.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetInfoMedicale, TypeInfoMedicale);

MK_DEFINIR_CLASSE(TNetInfoMedicale, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInfoMedicaleVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInfoMedicaleVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxInfoMedicale, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

constexpr uint8_t kNetInfoMedicaleNbOrigines = OCIFM_Pre_Restriction_Vegetarien + 1;
constexpr uint8_t kNetInfoMedicaleNbGenres = IFM_Restriction + 1;

// One built-in information: old bases are recognised by the fixed label,
// new rows take the translated one.
struct TypeNetInfoMedicalePredefinie {
  TypeOrigineCreationInfoMedicale Origine;
  TypeGenreInfoMedicale TypeInfo;
  bool Alimentaire;
  const char16_t* LibelleFixe;
  const TResourceString* Libelle;
};

const TypeNetInfoMedicalePredefinie kNetInfoMedicalePredefinies[] = {
    {OCIFM_Pre_Vaccin_Tetanos, IFM_Vaccination, false, u"Tétanos", &rsStockageInfoMedicaleTetanos},
    {OCIFM_Pre_Vaccin_BCG, IFM_Vaccination, false, u"BCG", &rsStockageInfoMedicaleBCG},
    {OCIFM_Pre_Vaccin_HepatiteB, IFM_Vaccination, false, u"Hépatite B", &rsStockageInfoMedicaleHepatiteB},
    {OCIFM_Pre_Vaccin_ROR, IFM_Vaccination, false, u"ROR", &rsStockageInfoMedicaleROR},
    {OCIFM_Pre_Vaccin_DTPolio, IFM_Vaccination, false, u"DTPolio", &rsStockageInfoMedicaleDTPolio},
    {OCIFM_Pre_Allergene_Arachide, IFM_Allergie, true, u"Arachide", &rsStockageInfoMedicaleArachide},
    {OCIFM_Pre_Allergene_Oeuf, IFM_Allergie, true, u"Oeuf", &rsStockageInfoMedicaleOeuf},
    {OCIFM_Pre_Allergene_Lait, IFM_Allergie, true, u"Lait", &rsStockageInfoMedicaleLait},
    {OCIFM_Pre_Allergene_Soja, IFM_Allergie, true, u"Soja", &rsStockageInfoMedicaleSoja},
    {OCIFM_Pre_Allergene_Poisson, IFM_Allergie, true, u"Poisson", &rsStockageInfoMedicalePoisson},
    {OCIFM_Pre_Allergene_Gluten, IFM_Allergie, true, u"Gluten", &rsStockageInfoMedicaleGluten},
    {OCIFM_Pre_Allergene_FruitsCoques, IFM_Allergie, true, u"Fruits à coques", &rsStockageInfoMedicaleFruitsCoques},
    {OCIFM_Pre_Allergene_Crustaces, IFM_Allergie, true, u"Crustacés", &rsStockageInfoMedicaleCrustaces},
    {OCIFM_Pre_Allergene_Acariens, IFM_Allergie, false, u"Acariens", &rsStockageInfoMedicaleAcariens},
    {OCIFM_Pre_Allergene_Graminees, IFM_Allergie, false, u"Graminées", &rsStockageInfoMedicaleGraminees},
    {OCIFM_Pre_Allergene_Pollens, IFM_Allergie, false, u"Pollens", &rsStockageInfoMedicalePollens},
    {OCIFM_Pre_Allergene_Aspirine, IFM_Allergie, false, u"Aspirine", &rsStockageInfoMedicaleAspirine},
    {OCIFM_Pre_Allergene_Chlore, IFM_Allergie, false, u"Chlore", &rsStockageInfoMedicaleChlore},
    {OCIFM_Pre_Allergene_Peniciline, IFM_Allergie, false, u"Pénicilline", &rsStockageInfoMedicalePenicilline},
    {OCIFM_Pre_Allergene_Cortisone, IFM_Allergie, false, u"Cortisone", &rsStockageInfoMedicaleCortisone},
    {OCIFM_Pre_Restriction_Casher, IFM_Restriction, false, u"Casher", &rsStockageInfoMedicaleCasher},
    {OCIFM_Pre_Restriction_Halal, IFM_Restriction, false, u"Halâl", &rsStockageInfoMedicaleHalal},
    {OCIFM_Pre_Restriction_Vegetarien, IFM_Restriction, false, u"Végétarien", &rsStockageInfoMedicaleVegetarien},
};
static_assert(std::size(kNetInfoMedicalePredefinies) == kNetInfoMedicaleNbOrigines - 1);

// The fields every older record shares, once its label is read.
void NetInfoMedicaleLireAncien(TNetXi* ANetXi, uint32_t AIdent, const Chaine& ALibelle, uint8_t ATypeInfo,
                               Boolean AAlimentaire, TypeInfoMedicale& AArticle, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  AArticle.TypeInfo = static_cast<TypeGenreInfoMedicale>(
      ValeurEnumerationStockee(ANetXi, AErreur, ATypeInfo, kNetInfoMedicaleNbGenres, u"TypeInfo"));
  AArticle.Alimentaire = AAlimentaire;
  AArticle.OrigineCreation = NetTableTrv_InfoMedicale::OrigineDeLibelle(AArticle.TypeInfo, AArticle.Libelle);
}

}  // namespace

namespace NetTableTrv_InfoMedicale {

TypeOrigineCreationInfoMedicale OrigineDeLibelle(TypeGenreInfoMedicale ATypeInfo, const Chaine& ALibelle) {
  const Chaine libelle = Trim(ALibelle);
  for (const TypeNetInfoMedicalePredefinie& info : kNetInfoMedicalePredefinies)
    if (info.TypeInfo == ATypeInfo && AnsiSameText(libelle, info.LibelleFixe)) return info.Origine;
  return OCIFM_Utilisateur;
}

}  // namespace NetTableTrv_InfoMedicale

void TNetInfoMedicale::ConvertirDepuisNet(const TypeNetInfoMedicale& ANet, TypeInfoMedicale& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationInfoMedicale>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), kNetInfoMedicaleNbOrigines, u"OrigineCreation"));
  AArticle.TypeInfo = static_cast<TypeGenreInfoMedicale>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.TypeInfo), kNetInfoMedicaleNbGenres, u"TypeInfo"));
}

void TNetInfoMedicaleVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetInfoMedicaleVLMAvant12_0_0& ANet,
                                                        TypeInfoMedicale& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  const Chaine libelle = LireNonAligne<TypeChaineCourte50>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                           offsetof(TypeNetInfoMedicaleVLMAvant12_0_0, Libelle))
                             .EnChaine();
  NetInfoMedicaleLireAncien(this, ANet.Ident, libelle, ANet.TypeInfo, ANet.Alimentaire, AArticle, AErreur);
}

void TNetInfoMedicaleVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInfoMedicaleVLMAvant11_0_0& ANet,
                                                        TypeInfoMedicale& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  NetInfoMedicaleLireAncien(this, ANet.Ident, ANet.Libelle.EnChaine(), ANet.TypeInfo, ANet.Alimentaire, AArticle,
                            AErreur);
}

void TGestionnaireArticlesInitiauxInfoMedicale::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiInfoMedicale* table = base->XiInfoMedicale();
  if (table == nullptr) return;
  for (const TypeNetInfoMedicalePredefinie& info : kNetInfoMedicalePredefinies) {
    uint32_t numero = NumeroDeCle(table->FIndexOrigineCreation, {info.Origine});
    if (numero == 0 && !AServeur) {
      const Chaine libelle = LoadResString(*info.Libelle);
      try {
        IPtr<IServiceInfoMedicale> service;
        ServiceTrv_InfoMedicale::ServiceInfoMedicale(base->Services(), service);
        numero = NumeroDeCle(table->FIndexTypeLibelle, {info.TypeInfo, libelle});
        if (numero != 0) {
          service->ModifierOrigineCreation(numero, info.Origine);
        } else {
          TypeInfoMedicale article;
          table->InitialiserArticle(article);
          article.Ident = 0;
          article.OrigineCreation = info.Origine;
          article.TypeInfo = info.TypeInfo;
          article.Libelle = libelle;
          article.Alimentaire = info.Alimentaire;
          service->CreerSurModele(article, numero);
        }
      } catch (...) {
        // A built-in row the service refuses is left out (or keeps its old
        // origin); the others are still put in place.
      }
    }
    table->AjouterArticleProtege(numero);
    ArticleInitialTraite(AServeur, numero);
  }
}

TNetXi* TInstanciateurInfoMedicale::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetInfoMedicale>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetInfoMedicaleVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetInfoMedicaleVLMAvant12_0_0>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiInfoMedicale::StaticClass(), u"INFOMEDICALE", u".IFM",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiInfoMedicale::StaticClass(),
                         new TGestionnaireArticlesInitiauxInfoMedicale(ANetBase->GetBaseXi()));
  return netXi;
}
