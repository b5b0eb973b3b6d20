#include "storage/timetable/NetTableTrv_RelationViolationCours.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_Violation.h"

MK_COPIES_STOCKEES(TypeNetRelationViolationCours, TypeRelationViolationCours);

MK_DEFINIR_CLASSE(TNetRelationViolationCours, TNetXiTrv, nullptr)

void TNetRelationViolationCours::ConvertirDepuisNet(const TypeNetRelationViolationCours& ANet,
                                                    TypeRelationViolationCours& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.FDomaineVioleSiCoursAbsent = ANet.FDomaineVioleSiCoursAbsent;
  AArticle.FContribution.FDomaineContribue = ANet.FNetContribution.FDomaineContribue;
  AArticle.FContribution.FQuantiteContribuee = ANet.FNetContribution.FQuantiteContribuee;
  AArticle.FNumeroCours = IdentVersNumero(base->XiCours(), ANet.FIdentCours, true, 0, false, AErreur, GetXi());
  AArticle.FNumeroViolation =
      IdentVersNumero(base->XiViolation(), ANet.FIdentViolation, true, 0, false, AErreur, GetXi());
  AArticle.FContribution.FNumeroCompliceEsclave =
      IdentVersNumero(base->XiCours(), ANet.FNetContribution.FIdentCompliceEsclave, false, 0, false, AErreur, GetXi());
  // Course links are read before: a course without parent is its own
  // parent, and no accomplice has no parent.
  TXiRelationCours* relations = base->XiRelationCours();
  AArticle.FNumeroCoursPere = relations->NumeroCoursPere(AArticle.FNumeroCours);
  AArticle.FContribution.FNumeroPereDeCompliceEsclave =
      AArticle.FContribution.FNumeroCompliceEsclave != 0
          ? relations->NumeroCoursPere(AArticle.FContribution.FNumeroCompliceEsclave)
          : 0;
}

void TNetRelationViolationCours::ConvertirVersNet(const TypeRelationViolationCours& AArticle,
                                                  TypeNetRelationViolationCours& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t AGenre) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  // A deletion command carries the ident alone.
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  ANet.FDomaineVioleSiCoursAbsent = AArticle.FDomaineVioleSiCoursAbsent;
  ANet.FNetContribution.FDomaineContribue = AArticle.FContribution.FDomaineContribue;
  ANet.FNetContribution.FQuantiteContribuee = AArticle.FContribution.FQuantiteContribuee;
  ANet.FIdentCours = NumeroVersIdent(base->XiCours(), AArticle.FNumeroCours, true, 0, false, AErreur, GetXi());
  ANet.FIdentViolation =
      NumeroVersIdent(base->XiViolation(), AArticle.FNumeroViolation, true, 0, false, AErreur, GetXi());
  ANet.FNetContribution.FIdentCompliceEsclave = NumeroVersIdent(
      base->XiCours(), AArticle.FContribution.FNumeroCompliceEsclave, false, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationViolationCours::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationViolationCours>(), {});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationViolationCours::StaticClass(), u"RELATIONVIOLATIONCOURS",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
