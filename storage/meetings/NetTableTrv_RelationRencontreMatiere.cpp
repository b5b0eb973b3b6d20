#include "storage/meetings/NetTableTrv_RelationRencontreMatiere.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/meetings/TableTrv_Rencontre.h"

MK_COPIES_STOCKEES(TypeNetRelationRencontreMatiere, TypeRelationRencontreMatiere);

MK_DEFINIR_CLASSE(TNetRelationRencontreMatiere, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationRencontreMatiere {

// Every stored format reads through here, with the idents of the current
// record.
void RelationRencontreMatiereLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentRencontre, uint32_t AIdentMatiere,
                                  uint32_t AIdentMatiereUtilisateur, TypeRelationRencontreMatiere& AArticle,
                                  IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroRencontre =
      IdentVersNumero(base->XiRencontre(), AIdentRencontre, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMatiere = IdentVersNumero(base->XiMatiere(), AIdentMatiere, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMatiereUtilisateur =
      IdentVersNumero(base->XiMatiere(), AIdentMatiereUtilisateur, false, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationRencontreMatiere

void TNetRelationRencontreMatiere::ConvertirDepuisNet(const TypeNetRelationRencontreMatiere& ANet,
                                                      TypeRelationRencontreMatiere& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationRencontreMatiere::RelationRencontreMatiereLire(
      this, ANet.Ident, ANet.IdentRencontre, ANet.IdentMatiere, ANet.IdentMatiereUtilisateur, AArticle, AErreur);
}

void TNetRelationRencontreMatiere::ConvertirVersNet(const TypeRelationRencontreMatiere& AArticle,
                                                    TypeNetRelationRencontreMatiere& ANet, IPtr<IResultat>& AErreur,
                                                    uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentRencontre =
      NumeroVersIdent(base->XiRencontre(), AArticle.NumeroRencontre, true, 0, false, AErreur, GetXi());
  ANet.IdentMatiere = NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiere, false, 0, false, AErreur, GetXi());
  ANet.IdentMatiereUtilisateur =
      NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiereUtilisateur, false, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationRencontreMatiere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationRencontreMatiere>(), {});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationRencontreMatiere::StaticClass(), u"RELATIONRENCONTREMATIERE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {20, 0, 0, 0}));
}
