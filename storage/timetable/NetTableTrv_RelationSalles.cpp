#include "storage/timetable/NetTableTrv_RelationSalles.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_COPIES_STOCKEES(TypeNetRelationSalles, TypeRelationSalles);

MK_DEFINIR_CLASSE(TNetRelationSalles, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationSalles {

void Lire(TNetXiTrv* ANetXi, const TypeNetRelationSalles& ANet, TypeRelationSalles& AArticle,
          IPtr<IResultat>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroGroupe = IdentVersNumero(base->XiSalle(), ANet.IdentGroupe, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroSalle = IdentVersNumero(base->XiSalle(), ANet.IdentSalle, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.PrioriteSalle = ANet.PrioriteSalle;
}

}  // namespace NetTableTrv_RelationSalles

void TNetRelationSalles::ConvertirDepuisNet(const TypeNetRelationSalles& ANet, TypeRelationSalles& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationSalles::Lire(this, ANet, AArticle, AErreur);
}

void TNetRelationSalles::ConvertirVersNet(const TypeRelationSalles& AArticle, TypeNetRelationSalles& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentGroupe = NumeroVersIdent(base->XiSalle(), AArticle.NumeroGroupe, true, 0, false, AErreur, GetXi());
  ANet.IdentSalle = NumeroVersIdent(base->XiSalle(), AArticle.NumeroSalle, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationSalles::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ClasseNetXi<TNetRelationSalles>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiRelationSalles::StaticClass(), u"RELATIONSALLES",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
