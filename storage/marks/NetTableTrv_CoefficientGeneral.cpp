#include "storage/marks/NetTableTrv_CoefficientGeneral.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Simulation.h"

MK_COPIES_STOCKEES(TypeNetCoefficientGeneral, TypeCoefficientGeneral);

MK_DEFINIR_CLASSE(TNetCoefficientGeneral, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCoefficientGeneralVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// A deletion carries nothing to convert.
bool NetCoefficientGeneralSuppression(uint8_t AGenre) {
  return AGenre == static_cast<uint8_t>(TypeNetCommande::S);
}

template <class TStocke>
void NetCoefficientGeneralLire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeCoefficientGeneral& AArticle,
                               IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCoefficientGeneralSuppression(AGenre)) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* table = ANetXi->GetXi();
  AArticle.Ident = ANet.Ident;
  AArticle.Coefficient = ANet.Coefficient;
  AArticle.NumeroMatiere = IdentVersNumero(base->XiMatiere(), ANet.IdentMatiere, true, 0, false, AErreur, table);
  AArticle.NumeroSimulation =
      IdentVersNumero(base->XiSimulation(), ANet.IdentSimulation, false, 0, false, AErreur, table);
  AArticle.NumeroJeuCoefficient =
      IdentVersNumero(base->XiJeuCoefficient(), ANet.IdentJeuCoefficient, false, 0, false, AErreur, table);
  // A coefficient of a simulation needs no class.
  AArticle.NumeroClasse = IdentVersNumero(base->XiClasse(), ANet.IdentClasse, AArticle.NumeroSimulation == 0, 0,
                                          false, AErreur, table);
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base->XiPeriodeNotation(), ANet.IdentPeriode, true, 0, false, AErreur, table);
}

}  // namespace

void TNetCoefficientGeneral::ConvertirDepuisNet(const TypeNetCoefficientGeneral& ANet,
                                                TypeCoefficientGeneral& AArticle, IPtr<IResultat>& AErreur,
                                                uint8_t AGenre) {
  NetCoefficientGeneralLire(this, ANet, AArticle, AErreur, AGenre);
}

void TNetCoefficientGeneral::ConvertirVersNet(const TypeCoefficientGeneral& AArticle, TypeNetCoefficientGeneral& ANet,
                                              IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCoefficientGeneralSuppression(AGenre)) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentMatiere = NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiere, true, 0, false, AErreur, GetXi());
  ANet.IdentSimulation =
      NumeroVersIdent(base->XiSimulation(), AArticle.NumeroSimulation, false, 0, false, AErreur, GetXi());
  ANet.IdentJeuCoefficient =
      NumeroVersIdent(base->XiJeuCoefficient(), AArticle.NumeroJeuCoefficient, false, 0, false, AErreur, GetXi());
  ANet.IdentClasse = NumeroVersIdent(base->XiClasse(), AArticle.NumeroClasse, AArticle.NumeroSimulation == 0, 0,
                                     false, AErreur, GetXi());
  ANet.IdentPeriode =
      NumeroVersIdent(base->XiPeriodeNotation(), AArticle.NumeroPeriodeNotation, true, 0, false, AErreur, GetXi());
}

void TNetCoefficientGeneralVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetCoefficientGeneralVLMAvant11_0_0& ANet,
                                                              TypeCoefficientGeneral& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t AGenre) {
  NetCoefficientGeneralLire(this, ANet, AArticle, AErreur, AGenre);
}

TNetXi* TInstanciateurCoefficientGeneral::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetCoefficientGeneral>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetCoefficientGeneralVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiCoefficientGeneral::StaticClass(), u"COEFFICIENTGENERAL", u".COE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
