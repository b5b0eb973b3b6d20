#include "storage/lesson-book/NetTableTrv_RelationTravailAFaireEleve.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_COPIES_STOCKEES(TypeNetRelationTravailAFaireEleve, TypeRelationTravailAFaireEleve);

MK_DEFINIR_CLASSE(TNetRelationTravailAFaireEleve, TNetXiTrv, nullptr)

void TNetRelationTravailAFaireEleve::ConvertirDepuisNet(const TypeNetRelationTravailAFaireEleve& ANet,
                                                        TypeRelationTravailAFaireEleve& AArticle,
                                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, true, 0, false, AErreur, GetXi());
  AArticle.NumeroTravailAFaire =
      IdentVersNumero(base->XiTravailAFaire(), ANet.IdentTravailAFaire, true, 0, false, AErreur, GetXi());
}

void TNetRelationTravailAFaireEleve::ConvertirVersNet(const TypeRelationTravailAFaireEleve& AArticle,
                                                      TypeNetRelationTravailAFaireEleve& ANet,
                                                      IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentTravailAFaire =
      NumeroVersIdent(base->XiTravailAFaire(), AArticle.NumeroTravailAFaire, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationTravailAFaireEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationTravailAFaireEleve>(), {});
  return Enregistrer(ANetBase, classe, TXiRelationTravailAFaireEleve::StaticClass(), u"RELATIONTRAVAILAFAIREELEVE",
                     u".RTE", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}
