#include "storage/meetings/NetTableTrv_CoursGenantSession.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_COPIES_STOCKEES(TypeNetCoursGenantSession, TypeCoursGenantSession);
MK_COPIES_STOCKEES_LECTURE(TypeNetCoursGenantSessionQELAvant1600, TypeCoursGenantSession);

MK_DEFINIR_CLASSE(TNetCoursGenantSession, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCoursGenantSessionQELAvant1600, TNetXiTrv, nullptr)

namespace {

void NetTableTrv_CoursGenantSessionReferences(TNetXiTrv* ANetXi, uint32_t AIdentSession, uint32_t AIdentCours,
                                              TypeCoursGenantSession& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.NumeroSession =
      IdentVersNumero(base->XiSessionConseil(), AIdentSession, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroCours = IdentVersNumero(base->XiCours(), AIdentCours, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetCoursGenantSession::ConvertirDepuisNet(const TypeNetCoursGenantSession& ANet, TypeCoursGenantSession& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_CoursGenantSessionReferences(this, ANet.IdentSession, ANet.IdentCours, AArticle, AErreur);
  AArticle.Priorite = static_cast<TypePrioriteCoursGenant>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.Priorite), pcgAnnule + 1, u"Priorite"));
}

void TNetCoursGenantSession::ConvertirVersNet(const TypeCoursGenantSession& AArticle, TypeNetCoursGenantSession& ANet,
                                              IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSession =
      NumeroVersIdent(base->XiSessionConseil(), AArticle.NumeroSession, true, 0, false, AErreur, GetXi());
  ANet.IdentCours = NumeroVersIdent(base->XiCours(), AArticle.NumeroCours, true, 0, false, AErreur, GetXi());
}

void TNetCoursGenantSessionQELAvant1600::ConvertirDepuisNet(const TypeNetCoursGenantSessionQELAvant1600& ANet,
                                                            TypeCoursGenantSession& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_CoursGenantSessionReferences(this, ANet.IdentSession, ANet.IdentCours, AArticle, AErreur);
  AArticle.Priorite = ANet.EstGenant ? pcgObligatoire : pcgNonObligatoire;
}

TNetXi* TInstanciateurCoursGenantSession::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetCoursGenantSession>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetCoursGenantSessionQELAvant1600>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiCoursGenantSession::StaticClass(), u"COURSGENANTSESSION",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
