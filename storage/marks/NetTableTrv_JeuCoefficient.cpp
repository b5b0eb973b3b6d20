#include "storage/marks/NetTableTrv_JeuCoefficient.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/marks/NetTableTrv_Appreciation.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/Type_ChaineCourte12.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_COPIES_STOCKEES(TypeNetJeuCoefficient, TypeJeuCoefficient);

MK_DEFINIR_CLASSE(TNetJeuCoefficient, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetJeuCoefficientVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetJeuCoefficientVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// Every format: the ident, the label and the two required references.
void NetTableTrvJeuCoefficientDepuisNet(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentClasse,
                                        uint32_t AIdentPeriode, const Chaine& ALibelle, TypeJeuCoefficient& AArticle,
                                        IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  AArticle.NumeroClasse = IdentVersNumero(base->XiClasse(), AIdentClasse, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base->XiPeriodeNotation(), AIdentPeriode, true, 0, false, AErreur, proprietaire);
}

}  // namespace

void TNetJeuCoefficient::ConvertirDepuisNet(const TypeNetJeuCoefficient& ANet, TypeJeuCoefficient& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvJeuCoefficientDepuisNet(this, ANet.Ident, ANet.IdentClasse, ANet.IdentPeriode, ANet.Libelle, AArticle,
                                     AErreur);
}

void TNetJeuCoefficient::ConvertirVersNet(const TypeJeuCoefficient& AArticle, TypeNetJeuCoefficient& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentClasse = NumeroVersIdent(base->XiClasse(), AArticle.NumeroClasse, true, 0, false, AErreur, GetXi());
  ANet.IdentPeriode =
      NumeroVersIdent(base->XiPeriodeNotation(), AArticle.NumeroPeriodeNotation, true, 0, false, AErreur, GetXi());
}

void TNetJeuCoefficientVLMAvantTarvik::ConvertirDepuisNet(const TypeNetJeuCoefficientVLMAvantTarvik& ANet,
                                                          TypeJeuCoefficient& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  const TypeChaineCourte12 libelle = ANet.Libelle;
  NetTableTrvJeuCoefficientDepuisNet(this, ANet.Ident, ANet.IdentClasse, ANet.IdentPeriode,
                                     Type_ChaineCourte12::EnChaine(libelle), AArticle, AErreur);
}

void TNetJeuCoefficientVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetJeuCoefficientVLMAvant11_0_0& ANet,
                                                          TypeJeuCoefficient& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  const TypeChaineCourteNAnsi<15> libelle = ANet.Libelle;
  NetTableTrvJeuCoefficientDepuisNet(this, ANet.Ident, ANet.IdentClasse, ANet.IdentPeriode, libelle.EnChaine(),
                                     AArticle, AErreur);
}

void TNetJeuCoefficientVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                           IPtr<IResultat>& AErreur, void*) {
  AErreur.reset();
  const auto* stocke = static_cast<const TypeNetJeuCoefficientVLMAvant11_0_0*>(AAdresseStocke);
  NetTableTrv_Appreciation::SignalerSuppressionClient(this, stocke->SuppressionClient, ANumero);
}

TNetXi* TInstanciateurJeuCoefficient::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetJeuCoefficient>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetJeuCoefficientVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetJeuCoefficientVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiJeuCoefficient::StaticClass(), u"JEUCOEFFICIENT", u".JEU",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
