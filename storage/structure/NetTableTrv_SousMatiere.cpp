#include "storage/structure/NetTableTrv_SousMatiere.h"

#include "base/BaseXiTrv.h"
#include "queries/Requetes_SuppressionArticleTessarin.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_COPIES_STOCKEES(TypeNetSousMatiere, TypeSousMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetSousMatiereVLMAvantTarvik, TypeSousMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetSousMatiereVLMAvant11_0_0, TypeSousMatiere);

MK_DEFINIR_CLASSE(TNetSousMatiere, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSousMatiereVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSousMatiereVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_SousMatiereMatieres(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMatiere()) : nullptr;
}

uint32_t NetTableTrv_SousMatiereMere(TNetXiTrv* ANetXi, uint32_t AIdent, IPtr<IResultat>& AErreur) {
  return IdentVersNumero(NetTableTrv_SousMatiereMatieres(ANetXi), AIdent, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetSousMatiere::ConvertirDepuisNet(const TypeNetSousMatiere& ANet, TypeSousMatiere& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroMatiereMere = NetTableTrv_SousMatiereMere(this, ANet.IdentMatiereMere, AErreur);
}

void TNetSousMatiere::ConvertirVersNet(const TypeSousMatiere& AArticle, TypeNetSousMatiere& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentMatiereMere = NumeroVersIdent(NetTableTrv_SousMatiereMatieres(this), AArticle.NumeroMatiereMere, true, 0,
                                          false, AErreur, GetXi());
}

void TNetSousMatiereVLMAvantTarvik::ConvertirDepuisNet(const TypeNetSousMatiereVLMAvantTarvik& ANet,
                                                       TypeSousMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.NumeroMatiereMere = NetTableTrv_SousMatiereMere(this, ANet.IdentMatiereMere, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetSousMatiereVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSousMatiereVLMAvant11_0_0& ANet,
                                                       TypeSousMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.NumeroMatiereMere = NetTableTrv_SousMatiereMere(this, ANet.IdentMatiereMere, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetSousMatiereVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                        IPtr<IResultat>& AErreur, void*) {
  AErreur.reset();
  const auto& stocke = *static_cast<const TypeNetSousMatiereVLMAvant11_0_0*>(AAdresseStocke);
  if (!stocke.SuppressionClient || !InstanciateurNetXiTrv::EstBaseTessarin(GetNetBase())) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  if (base == nullptr || base->RequetesSuppressionArticleTessarin() == nullptr || GetXi() == nullptr) return;
  try {
    base->RequetesSuppressionArticleTessarin()->EnregistrerSuppression(GetXi()->ClassName(), ANumero);
  } catch (const Exception& e) {
    // The row stays loaded; the grade book only misses this deletion.
    AjouterErreurConversionLecture(AErreur, e.Message());
  }
}

TNetXi* TInstanciateurSousMatiere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSousMatiere>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSousMatiereVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSousMatiereVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiSousMatiere::StaticClass(), u"SOUSMATIERE", u".SSM",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
