#include "storage/marks/NetTableTrv_RelationEleveService.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

MK_COPIES_STOCKEES(TypeNetRelationEleveService, TypeRelationEleveService);

MK_DEFINIR_CLASSE(TNetRelationEleveService, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEleveServiceVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// Both formats read the same fields.
template <class TNet>
void NetTableTrv_RelationEleveServiceLire(TNetXiTrv* ANetXi, const TNet& ANet, TypeRelationEleveService& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroEleve = IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, ANet.IdentEleve, true, 0, false,
                                         AErreur, ANetXi->GetXi());
  AArticle.NumeroRelationPeriodeNotationService =
      IdentVersNumero(base != nullptr ? base->XiRelationPeriodeNotationService() : nullptr,
                      ANet.IdentRelationPeriodeService, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.Bonus = ANet.Bonus;
}

}  // namespace

void TNetRelationEleveService::ConvertirDepuisNet(const TypeNetRelationEleveService& ANet,
                                                  TypeRelationEleveService& AArticle, IPtr<IResultat>& AErreur,
                                                  uint8_t AGenre) {
  NetTableTrv_RelationEleveServiceLire(this, ANet, AArticle, AErreur, AGenre);
}

void TNetRelationEleveService::ConvertirVersNet(const TypeRelationEleveService& AArticle,
                                                TypeNetRelationEleveService& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base != nullptr ? base->XiEleve() : nullptr, AArticle.NumeroEleve, true, 0, false,
                                    AErreur, GetXi());
  ANet.IdentRelationPeriodeService =
      NumeroVersIdent(base != nullptr ? base->XiRelationPeriodeNotationService() : nullptr,
                      AArticle.NumeroRelationPeriodeNotationService, true, 0, false, AErreur, GetXi());
}

void TNetRelationEleveServiceVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationEleveServiceVLMAvant11_0_0& ANet,
                                                                TypeRelationEleveService& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t AGenre) {
  NetTableTrv_RelationEleveServiceLire(this, ANet, AArticle, AErreur, AGenre);
}

TNetXi* TInstanciateurRelationEleveService::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationEleveService>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationEleveServiceVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationEleveService::StaticClass(), u"RELATIONELEVESERVICE", u".RES",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
