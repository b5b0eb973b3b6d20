#include "storage/school-life/NetTableTrv_ReportPunition.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_LieuDossier.h"

MK_COPIES_STOCKEES(TypeNetReportPunition, TypeReportPunition);

MK_DEFINIR_CLASSE(TNetReportPunition, TNetXiTrv, nullptr)

void TNetReportPunition::ConvertirDepuisNet(const TypeNetReportPunition& ANet, TypeReportPunition& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroLieuDossier =
      IdentVersNumero(base->XiLieuDossier(), ANet.IdentLieuDossier, false, 0, false, AErreur, GetXi());
  AArticle.NumeroPersonnelSurveillant =
      IdentVersNumero(base->XiPersonnel(), ANet.IdentPersonnelSurveillant, false, 0, false, AErreur, GetXi());
  AArticle.NumeroProfesseurSurveillant =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfesseurSurveillant, false, 0, false, AErreur, GetXi());
  AArticle.Etat =
      static_cast<TypeEtatPunition>(ValeurEnumerationStockee(this, AErreur, ANet.Etat, EP_NonEffectuee + 1, u"Etat"));
}

void TNetReportPunition::ConvertirVersNet(const TypeReportPunition& AArticle, TypeNetReportPunition& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentLieuDossier =
      NumeroVersIdent(base->XiLieuDossier(), AArticle.NumeroLieuDossier, false, 0, false, AErreur, GetXi());
  ANet.IdentPersonnelSurveillant =
      NumeroVersIdent(base->XiPersonnel(), AArticle.NumeroPersonnelSurveillant, false, 0, false, AErreur, GetXi());
  ANet.IdentProfesseurSurveillant =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseurSurveillant, false, 0, false, AErreur, GetXi());
  ANet.Etat = static_cast<uint8_t>(AArticle.Etat);
}

TNetXi* TInstanciateurReportPunition::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Bases kept in one file per table cannot hold it.
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetReportPunition>(), TXiReportPunition::StaticClass(),
                                     u"REPORTPUNITION", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0},
                                                                         {12, 0, 0, 0}));
}
