#include "storage/marks/NetTableTrv_RelationEleveJeuCoefficient.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_COPIES_STOCKEES(TypeNetRelationEleveJeuCoefficient, TypeRelationEleveJeuCoefficient);

MK_DEFINIR_CLASSE(TNetRelationEleveJeuCoefficient, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEleveJeuCoefficientVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// Both formats read the same way.
void NetTableTrv_RelationEleveJeuCoefficientLire(TNetXiTrv* ANetXi, const TypeNetRelationEleveJeuCoefficient& ANet,
                                                 TypeRelationEleveJeuCoefficient& AArticle, IPtr<IResultat>& AErreur,
                                                 uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroEleve = IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, ANet.IdentEleve, true, 0, false,
                                         AErreur, ANetXi->GetXi());
  AArticle.NumeroJeuCoefficient = IdentVersNumero(base != nullptr ? base->XiJeuCoefficient() : nullptr,
                                                  ANet.IdentJeuCoefficient, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroPeriodeNotation = IdentVersNumero(base != nullptr ? base->XiPeriodeNotation() : nullptr,
                                                   ANet.IdentPeriode, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetRelationEleveJeuCoefficient::ConvertirDepuisNet(const TypeNetRelationEleveJeuCoefficient& ANet,
                                                         TypeRelationEleveJeuCoefficient& AArticle,
                                                         IPtr<IResultat>& AErreur, uint8_t AGenre) {
  NetTableTrv_RelationEleveJeuCoefficientLire(this, ANet, AArticle, AErreur, AGenre);
}

void TNetRelationEleveJeuCoefficient::ConvertirVersNet(const TypeRelationEleveJeuCoefficient& AArticle,
                                                       TypeNetRelationEleveJeuCoefficient& ANet,
                                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base != nullptr ? base->XiEleve() : nullptr, AArticle.NumeroEleve, true, 0, false,
                                    AErreur, GetXi());
  ANet.IdentJeuCoefficient = NumeroVersIdent(base != nullptr ? base->XiJeuCoefficient() : nullptr,
                                             AArticle.NumeroJeuCoefficient, true, 0, false, AErreur, GetXi());
  ANet.IdentPeriode = NumeroVersIdent(base != nullptr ? base->XiPeriodeNotation() : nullptr,
                                      AArticle.NumeroPeriodeNotation, true, 0, false, AErreur, GetXi());
}

void TNetRelationEleveJeuCoefficientVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationEleveJeuCoefficientVLMAvant11_0_0& ANet, TypeRelationEleveJeuCoefficient& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  NetTableTrv_RelationEleveJeuCoefficientLire(this, ANet, AArticle, AErreur, AGenre);
}

TNetXi* TInstanciateurRelationEleveJeuCoefficient::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationEleveJeuCoefficient>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationEleveJeuCoefficientVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationEleveJeuCoefficient::StaticClass(), u"RELATIONELEVEJEUCOEFFICIENT",
                     u".REJ", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
