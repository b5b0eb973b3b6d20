#include "storage/timetable/NetTableTrv_AnnulationCours.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_COPIES_STOCKEES(TypeNetAnnulationCours, TypeAnnulationCours);
MK_COPIES_STOCKEES_LECTURE(TypeNetAnnulationCoursQELAvantTarvik, TypeAnnulationCours);
MK_COPIES_STOCKEES_LECTURE(TypeNetAnnulationCoursQELAvant1600, TypeAnnulationCours);
MK_COPIES_STOCKEES_LECTURE(TypeNetAnnulationCoursVLMAvantTarvik, TypeAnnulationCours);
MK_COPIES_STOCKEES_LECTURE(TypeNetAnnulationCoursVLMAvant11_0_0, TypeAnnulationCours);

MK_DEFINIR_CLASSE(TNetAnnulationCours, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAnnulationCoursQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAnnulationCoursQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAnnulationCoursVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAnnulationCoursVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

uint32_t NetTableTrvAnnulationCoursCours(TNetXiTrv* ANetXi, uint32_t AIdentCours, IPtr<IResultat>& AErreur) {
  return IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)->XiCours(), AIdentCours, true, 0, false,
                         AErreur, ANetXi->GetXi());
}

uint32_t NetTableTrvAnnulationCoursAbsence(TNetXiTrv* ANetXi, uint32_t AIdentAbsence, bool AObligatoire,
                                           IPtr<IResultat>& AErreur) {
  return IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)->XiAbsenceRessource(), AIdentAbsence,
                         AObligatoire, 0, false, AErreur, ANetXi->GetXi());
}

// The signed cause of the older formats (step common to both products; the
// grades product's -3 is handled by its caller). The domain and the course
// are already read.
void NetTableTrvAnnulationCoursCause(TNetXiTrv* ANetXi, int32_t ACause, bool AConseil, TypeAnnulationCours& AArticle,
                                     IPtr<IResultat>& AErreur) {
  AArticle.NumeroCauseAnnulation = 0;
  if (ACause > 0) {
    AArticle.GenreCauseAnnulation = cacAbsence;
    AArticle.NumeroCauseAnnulation =
        NetTableTrvAnnulationCoursAbsence(ANetXi, static_cast<uint32_t>(ACause), true, AErreur);
    return;
  }
  switch (ACause) {
    case 0: AArticle.GenreCauseAnnulation = cacManuelle; break;
    case -1: AArticle.GenreCauseAnnulation = cacPourFairePlace; break;
    case -2: AArticle.GenreCauseAnnulation = cacTemporaire; break;
    case -3:
      if (!AConseil) break;
      AArticle.GenreCauseAnnulation = cacManuelle;
      try {
        auto* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
        IPtr<IServiceRelationCoursEtiquette> service;
        ServiceTrv_RelationCoursEtiquette::ServiceRelationCoursEtiquette(base->Services(), service);
        service->EtiqueterCoursPourConseilSiPasDeja(AArticle.NumeroCours, AArticle.DomaineAnnulation);
      } catch (const Exception&) {
        // The cancellation is read whatever becomes of the label.
      }
      break;
    default:
      // No cause: the row keeps its new-row cause.
      break;
  }
}

}  // namespace

void TNetAnnulationCours::ConvertirDepuisNet(const TypeNetAnnulationCours& ANet, TypeAnnulationCours& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCours = NetTableTrvAnnulationCoursCours(this, ANet.IdentCours, AErreur);
  AArticle.GenreCauseAnnulation = static_cast<TypeCauseAnnulationCours>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenreCauseAnnulation, 8, u"GenreCauseAnnulation"));
  AArticle.NumeroCauseAnnulation =
      AArticle.GenreCauseAnnulation == cacAbsence
          ? NetTableTrvAnnulationCoursAbsence(this, ANet.IdentCauseAnnulation, false, AErreur)
          : 0;
}

void TNetAnnulationCours::ConvertirVersNet(const TypeAnnulationCours& AArticle, TypeNetAnnulationCours& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCours = NumeroVersIdent(base->XiCours(), AArticle.NumeroCours, true, 0, false, AErreur, GetXi());
  ANet.GenreCauseAnnulation = static_cast<uint8_t>(AArticle.GenreCauseAnnulation);
  ANet.IdentCauseAnnulation = AArticle.GenreCauseAnnulation == cacAbsence
                                  ? NumeroVersIdent(base->XiAbsenceRessource(), AArticle.NumeroCauseAnnulation, true, 0,
                                                    false, AErreur, GetXi())
                                  : 0;
}

void TNetAnnulationCoursQELAvantTarvik::ConvertirDepuisNet(const TypeNetAnnulationCoursQELAvantTarvik& ANet,
                                                           TypeAnnulationCours& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCours = NetTableTrvAnnulationCoursCours(this, ANet.IdentCours, AErreur);
  AArticle.NumeroCauseAnnulation = 0;
  switch (static_cast<TypeGenreCauseAnnulation>(ANet.GenreCauseAnnulation)) {
    case TypeGenreCauseAnnulation::gcaPourFairePlace: AArticle.GenreCauseAnnulation = cacPourFairePlace; break;
    case TypeGenreCauseAnnulation::gcaManuelle: AArticle.GenreCauseAnnulation = cacManuelle; break;
    case TypeGenreCauseAnnulation::gcaAbsence:
      AArticle.GenreCauseAnnulation = cacAbsence;
      AArticle.NumeroCauseAnnulation =
          NetTableTrvAnnulationCoursAbsence(this, ANet.IdentCauseAnnulation, false, AErreur);
      break;
    default: AArticle.GenreCauseAnnulation = cacTemporaire; break;
  }
}

void TNetAnnulationCoursQELAvant1600::ConvertirDepuisNet(const TypeNetAnnulationCoursQELAvant1600& ANet,
                                                         TypeAnnulationCours& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCours = NetTableTrvAnnulationCoursCours(this, ANet.IdentCours, AErreur);
  NetTableTrvAnnulationCoursCause(this, ANet.IdentCauseAnnulation, false, AArticle, AErreur);
}

void TNetAnnulationCoursVLMAvantTarvik::ConvertirDepuisNet(const TypeNetAnnulationCoursVLMAvantTarvik& ANet,
                                                           TypeAnnulationCours& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCours = NetTableTrvAnnulationCoursCours(this, ANet.IdentCours, AErreur);
  AArticle.DomaineAnnulation = ANet.Domaine;
  NetTableTrvAnnulationCoursCause(this, ANet.IdentCauseAnnulation, true, AArticle, AErreur);
}

void TNetAnnulationCoursVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetAnnulationCoursVLMAvant11_0_0& ANet,
                                                           TypeAnnulationCours& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCours = NetTableTrvAnnulationCoursCours(this, ANet.IdentCours, AErreur);
  const TypeDomaineHebdomadaire semaines = ANet.Domaine;
  AArticle.DomaineAnnulation = TypeDomaine(semaines);
  NetTableTrvAnnulationCoursCause(this, ANet.IdentCauseAnnulation, true, AArticle, AErreur);
}

TNetXi* TInstanciateurAnnulationCours::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetAnnulationCours>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetAnnulationCoursQELAvant1600>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetAnnulationCoursQELAvantTarvik>()),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetAnnulationCoursVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetAnnulationCoursVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiAnnulationCours::StaticClass(), u"ANNULATIONCOURS", u".ANC",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {8, 0, 1, 0}));
}
