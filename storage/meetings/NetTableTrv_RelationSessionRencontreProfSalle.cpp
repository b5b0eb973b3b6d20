#include "storage/meetings/NetTableTrv_RelationSessionRencontreProfSalle.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_COPIES_STOCKEES(TypeNetRelationSessionRencontreProfSalle, TypeRelationSessionRencontreProfSalle);

MK_DEFINIR_CLASSE(TNetRelationSessionRencontreProfSalle, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationSessionRencontreProfSalle {

// Every stored format reads through here, with the idents of the current
// record.
void RelationSessionRencontreProfSalleLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentProfesseur,
                                           uint32_t AIdentSalle, uint32_t AIdentSessionRencontre,
                                           TypeRelationSessionRencontreProfSalle& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), AIdentProfesseur, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroSalle = IdentVersNumero(base->XiSalle(), AIdentSalle, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroSessionRencontre =
      IdentVersNumero(base->XiSessionRencontre(), AIdentSessionRencontre, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationSessionRencontreProfSalle

void TNetRelationSessionRencontreProfSalle::ConvertirDepuisNet(const TypeNetRelationSessionRencontreProfSalle& ANet,
                                                               TypeRelationSessionRencontreProfSalle& AArticle,
                                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationSessionRencontreProfSalle::RelationSessionRencontreProfSalleLire(
      this, ANet.Ident, ANet.IdentProfesseur, ANet.IdentSalle, ANet.IdentSessionRencontre, AArticle, AErreur);
}

void TNetRelationSessionRencontreProfSalle::ConvertirVersNet(const TypeRelationSessionRencontreProfSalle& AArticle,
                                                             TypeNetRelationSessionRencontreProfSalle& ANet,
                                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, true, 0, false, AErreur, GetXi());
  ANet.IdentSalle = NumeroVersIdent(base->XiSalle(), AArticle.NumeroSalle, true, 0, false, AErreur, GetXi());
  ANet.IdentSessionRencontre =
      NumeroVersIdent(base->XiSessionRencontre(), AArticle.NumeroSessionRencontre, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationSessionRencontreProfSalle::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationSessionRencontreProfSalle>(), {});
  return EnregistrerFichierPrincipal(
      dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiRelationSessionRencontreProfSalle::StaticClass(),
      u"RELATIONSESSIONRENCONTREPROFSALLE", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
