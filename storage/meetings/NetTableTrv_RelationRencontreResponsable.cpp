#include "storage/meetings/NetTableTrv_RelationRencontreResponsable.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"

MK_COPIES_STOCKEES(TypeNetRelationRencontreResponsable, TypeRelationRencontreResponsable);

MK_DEFINIR_CLASSE(TNetRelationRencontreResponsable, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationRencontreResponsable {

// Every stored format reads through here, with the idents of the current
// record.
void RelationRencontreResponsableLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentRencontre,
                                      uint32_t AIdentResponsable, TypeRelationRencontreResponsable& AArticle,
                                      IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroRencontre =
      IdentVersNumero(base->XiRencontre(), AIdentRencontre, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroResponsable =
      IdentVersNumero(base->XiResponsable(), AIdentResponsable, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationRencontreResponsable

void TNetRelationRencontreResponsable::ConvertirDepuisNet(const TypeNetRelationRencontreResponsable& ANet,
                                                          TypeRelationRencontreResponsable& AArticle,
                                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationRencontreResponsable::RelationRencontreResponsableLire(this, ANet.Ident, ANet.IdentRencontre,
                                                                             ANet.IdentResponsable, AArticle, AErreur);
}

void TNetRelationRencontreResponsable::ConvertirVersNet(const TypeRelationRencontreResponsable& AArticle,
                                                        TypeNetRelationRencontreResponsable& ANet,
                                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentRencontre =
      NumeroVersIdent(base->XiRencontre(), AArticle.NumeroRencontre, true, 0, false, AErreur, GetXi());
  ANet.IdentResponsable =
      NumeroVersIdent(base->XiResponsable(), AArticle.NumeroResponsable, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationRencontreResponsable::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationRencontreResponsable>(), {});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationRencontreResponsable::StaticClass(), u"RELATIONRENCONTRERESPONSABLE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
