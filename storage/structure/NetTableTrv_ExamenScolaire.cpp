#include "storage/structure/NetTableTrv_ExamenScolaire.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_ExamenScolaire.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"
#include "tables/marks/UtilitaireTrv_DefinitionBrevet.h"

MK_COPIES_STOCKEES(TypeNetExamenScolaire, TypeExamenScolaire);
MK_COPIES_STOCKEES_LECTURE(TypeNetExamenScolaireTRVAvant20_0_0, TypeExamenScolaire);
MK_COPIES_STOCKEES_LECTURE(TypeNetExamenScolaireVLMAvant12_0_0, TypeExamenScolaire);
MK_COPIES_STOCKEES_LECTURE(TypeNetExamenScolaireVLMAvant11_0_0, TypeExamenScolaire);

MK_DEFINIR_CLASSE(TNetExamenScolaire, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetExamenScolaireTRVAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetExamenScolaireVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetExamenScolaireVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxExamenScolaire, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_ExamenScolaire {

TypeExamenPredefini ExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine) {
  // The certificate's own definition lists the series in origin order; its
  // texts are taken untranslated: these series are recognised by them.
  const auto brevet = static_cast<TypeBrevet>(static_cast<int32_t>(AOrigine) - 1);
  auto fixe = [](const TResourceString* ATexte) { return ATexte != nullptr ? Chaine(ATexte->Defaut) : Chaine(); };
  TypeExamenPredefini examen;
  examen.Origine = AOrigine;
  examen.Abreviation = SeriesBrevet[brevet];
  examen.LibelleCourt = fixe(LibellesCourtsBrevet[brevet]);
  examen.LibelleLong = fixe(LibellesLongsBrevet[brevet]);
  examen.LibelleOption = fixe(LibellesOptionsBrevet[brevet]);
  return examen;
}

TypeOrigineCreationExamenScolaire OrigineDeLibelles(const Chaine& AAbreviation, const Chaine& ALibelleLong) {
  const Chaine abreviation = Trim(AAbreviation);
  const Chaine libelleLong = Trim(ALibelleLong);
  for (int32_t i = OCES_Pre_BrevetSCLV2_LATIN; i <= OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS; ++i) {
    const TypeExamenPredefini examen = ExamenPredefini(static_cast<TypeOrigineCreationExamenScolaire>(i));
    if (AnsiSameText(abreviation, Trim(examen.Abreviation)) && AnsiSameText(libelleLong, Trim(examen.LibelleLong)))
      return examen.Origine;
  }
  return OCES_Utilisateur;
}

}  // namespace NetTableTrv_ExamenScolaire

namespace {

template <class TCourte>
Chaine NetTableTrv_ExamenScolaireTexte(const void* ANet, size_t AOffset) {
  return LireNonAligne<TCourte>(static_cast<const uint8_t*>(ANet) + AOffset).EnChaine();
}

}  // namespace

void TNetExamenScolaire::ConvertirDepuisNet(const TypeNetExamenScolaire& ANet, TypeExamenScolaire& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationExamenScolaire>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation),
                               OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS + 1, u"OrigineCreation"));
}

void TNetExamenScolaireTRVAvant20_0_0::ConvertirDepuisNet(const TypeNetExamenScolaireTRVAvant20_0_0& ANet,
                                                          TypeExamenScolaire& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  using T = TypeNetExamenScolaireTRVAvant20_0_0;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationExamenScolaire>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation),
                               OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS + 1, u"OrigineCreation"));
  AArticle.Abreviation = NetTableTrv_ExamenScolaireTexte<TypeChaineCourte20>(&ANet, offsetof(T, Abreviation));
  AArticle.LibelleCourt = NetTableTrv_ExamenScolaireTexte<TypeChaineCourte50>(&ANet, offsetof(T, LibelleCourt));
  AArticle.LibelleLong = NetTableTrv_ExamenScolaireTexte<TypeChaineCourte80>(&ANet, offsetof(T, LibelleLong));
  AArticle.LibelleOption = NetTableTrv_ExamenScolaireTexte<TypeChaineCourte50>(&ANet, offsetof(T, LibelleOption));
}

void TNetExamenScolaireVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetExamenScolaireVLMAvant12_0_0& ANet,
                                                          TypeExamenScolaire& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  using T = TypeNetExamenScolaireVLMAvant12_0_0;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Abreviation = NetTableTrv_ExamenScolaireTexte<TypeChaineCourte20>(&ANet, offsetof(T, Abreviation));
  AArticle.LibelleCourt = NetTableTrv_ExamenScolaireTexte<TypeChaineCourte50>(&ANet, offsetof(T, LibelleCourt));
  AArticle.LibelleLong = NetTableTrv_ExamenScolaireTexte<TypeChaineCourte80>(&ANet, offsetof(T, LibelleLong));
  AArticle.LibelleOption = NetTableTrv_ExamenScolaireTexte<TypeChaineCourte50>(&ANet, offsetof(T, LibelleOption));
  AArticle.OrigineCreation = NetTableTrv_ExamenScolaire::OrigineDeLibelles(AArticle.Abreviation, AArticle.LibelleLong);
}

void TNetExamenScolaireVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetExamenScolaireVLMAvant11_0_0& ANet,
                                                          TypeExamenScolaire& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_ExamenScolaire::OrigineDeLibelles(AArticle.Abreviation, AArticle.LibelleLong);
}

void TGestionnaireArticlesInitiauxExamenScolaire::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiExamenScolaire* table = base->XiExamenScolaire();
  if (table == nullptr) return;
  for (int32_t i = OCES_Pre_BrevetSCLV2_LATIN; i <= OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS; ++i) {
    const NetTableTrv_ExamenScolaire::TypeExamenPredefini examen =
        NetTableTrv_ExamenScolaire::ExamenPredefini(static_cast<TypeOrigineCreationExamenScolaire>(i));
    uint32_t numero = table->NumeroExamenDeOrigine(examen.Origine);
    if (numero == 0) {
      numero = NumeroDeCle(table->FIndexAbreviationLibelleLong, {examen.Abreviation, examen.LibelleLong});
      if (!AServeur) {
        try {
          IPtr<IServiceExamenScolaire> service;
          ServiceTrv_ExamenScolaire::ServiceExamenScolaire(base->Services(), service);
          if (numero != 0) {
            service->ModifierOrigineCreation(numero, examen.Origine);
          } else {
            service->Creer(examen.Origine, examen.Abreviation, examen.LibelleCourt, examen.LibelleLong,
                           examen.LibelleOption, numero);
          }
        } catch (...) {
          // A default-row manager never raises: the series stays as it is,
          // or missing.
        }
      }
    }
    table->AjouterArticleProtege(numero);
  }
}

TNetXi* TInstanciateurExamenScolaire::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetExamenScolaire>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetExamenScolaireVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetExamenScolaireVLMAvant12_0_0>())});
  if (classe == ClasseNetXi<TNetExamenScolaire>() && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetExamenScolaireTRVAvant20_0_0>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiExamenScolaire::StaticClass(), u"EXAMENSCOLAIRE", u".EXA",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiExamenScolaire::StaticClass(),
                         new TGestionnaireArticlesInitiauxExamenScolaire(ANetBase->GetBaseXi()));
  return netXi;
}
