#include "storage/people/NetTableTrv_RelationProfessionSituation.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Situation.h"

MK_COPIES_STOCKEES(TypeNetRelationProfessionSituation, TypeRelationProfessionSituation);

MK_DEFINIR_CLASSE(TNetRelationProfessionSituation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationProfessionSituationVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// Both stored forms.
template <typename TStocke>
void NetTableTrv_RelationProfessionSituationLire(TNetXiTrv* ANetXi, const TStocke& ANet,
                                                 TypeRelationProfessionSituation& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroProfession = IdentVersNumero(base != nullptr ? base->XiProfession() : nullptr, ANet.IdentProfession,
                                              true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroSituation = IdentVersNumero(base != nullptr ? base->XiSituation() : nullptr, ANet.IdentSituation, true,
                                             0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetRelationProfessionSituation::ConvertirDepuisNet(const TypeNetRelationProfessionSituation& ANet,
                                                         TypeRelationProfessionSituation& AArticle,
                                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationProfessionSituationLire(this, ANet, AArticle, AErreur);
}

void TNetRelationProfessionSituation::ConvertirVersNet(const TypeRelationProfessionSituation& AArticle,
                                                       TypeNetRelationProfessionSituation& ANet,
                                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProfession = NumeroVersIdent(base != nullptr ? base->XiProfession() : nullptr, AArticle.NumeroProfession,
                                         true, 0, false, AErreur, GetXi());
  ANet.IdentSituation = NumeroVersIdent(base != nullptr ? base->XiSituation() : nullptr, AArticle.NumeroSituation, true,
                                        0, false, AErreur, GetXi());
}

void TNetRelationProfessionSituationVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationProfessionSituationVLMAvant11_0_0& ANet, TypeRelationProfessionSituation& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationProfessionSituationLire(this, ANet, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationProfessionSituation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationProfessionSituation>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationProfessionSituationVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationProfessionSituation::StaticClass(), u"RELATIONPROFESSIONSITUATION",
                     u".RPN", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {10, 0, 0, 0}));
}
