#include "storage/internships/NetTableTrv_RelationStageProfesseur.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/internships/TableTrv_Stage.h"

MK_COPIES_STOCKEES(TypeNetRelationStageProfesseur, TypeRelationStageProfesseur);

MK_DEFINIR_CLASSE(TNetRelationStageProfesseur, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationStageProfesseurVLMAvant21_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationStageProfesseur {

// The references both stored formats hold.
void RelationStageProfesseurLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentStage, uint32_t AIdentProfesseur,
                                 TypeRelationStageProfesseur& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroStage = IdentVersNumero(base->XiStage(), AIdentStage, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), AIdentProfesseur, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationStageProfesseur

void TNetRelationStageProfesseur::ConvertirDepuisNet(const TypeNetRelationStageProfesseur& ANet,
                                                     TypeRelationStageProfesseur& AArticle, IPtr<IResultat>& AErreur,
                                                     uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationStageProfesseur::RelationStageProfesseurLire(this, ANet.Ident, ANet.IdentStage,
                                                                   ANet.IdentProfesseur, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetRelationStageProfesseur::ConvertirVersNet(const TypeRelationStageProfesseur& AArticle,
                                                   TypeNetRelationStageProfesseur& ANet, IPtr<IResultat>& AErreur,
                                                   uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentStage = NumeroVersIdent(base->XiStage(), AArticle.NumeroStage, true, 0, false, AErreur, GetXi());
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, true, 0, false, AErreur, GetXi());
}

void TNetRelationStageProfesseurVLMAvant21_0_0::ConvertirDepuisNet(
    const TypeNetRelationStageProfesseurVLMAvant21_0_0& ANet, TypeRelationStageProfesseur& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationStageProfesseur::RelationStageProfesseurLire(this, ANet.Ident, ANet.IdentStage,
                                                                   ANet.IdentProfesseur, AArticle, AErreur);
  AArticle.OrdreHierarchique = 0;
  AArticle.Appreciation.clear();
}

TNetXi* TInstanciateurRelationStageProfesseur::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass avant21 = ClasseNetXi<TNetRelationStageProfesseurVLMAvant21_0_0>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationStageProfesseur>(),
                    {FormatAncien(PMK_TARVIK, {21}, avant21), FormatAncien(PMK_QEL, {21}, avant21),
                     FormatAncien(PMK_VIRAMEL, {21}, avant21)});
  return Enregistrer(ANetBase, classe, TXiRelationStageProfesseur::StaticClass(), u"RELATIONSTAGEPROFESSEUR", u".033",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}
