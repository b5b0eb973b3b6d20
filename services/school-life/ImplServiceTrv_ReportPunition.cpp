#include "services/school-life/ImplServiceTrv_ReportPunition.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_ReportPunition.h"

MK_DEFINIR_CADRE_SERVICE(TServiceReportPunition, IServiceReportPunition, DescriptionServiceReportPunition,
                         cMasqueClientsTrvEtVlm)

TXiReportPunition& TServiceReportPunition::Xi() const { return *BaseTrv().XiReportPunition(); }

void TServiceReportPunition::CreerSurModele(TypeReportPunition& AReportPunition, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AReportPunition);
}

void TServiceReportPunition::Creer(TDateTime ADateReport, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeReportPunition& AReport) { AReport.DateReport = ADateReport; });
}

void TServiceReportPunition::ModifierSurveillants(uint32_t ANumeroReportPunition, uint32_t ANumeroPersonnelSurveillant,
                                                  uint32_t ANumeroProfesseurSurveillant) {
  Modification(Xi(), ANumeroReportPunition, [&](TypeReportPunition& AReport) {
    AReport.NumeroPersonnelSurveillant = ANumeroPersonnelSurveillant;
    AReport.NumeroProfesseurSurveillant = ANumeroProfesseurSurveillant;
  });
}

void TServiceReportPunition::Supprimer(uint32_t ANumeroReportPunition) {
  SuppressionEnCascade(Xi(), ANumeroReportPunition, Controle::Supprimable, [&] {
    // Each slot lets go through its own service, one by one, so that its
    // own rules run; the table would refuse to delete a row still pointed to.
    const TCardinalDynArray programmations =
        BaseTrv().XiProgrammationPunition()->NumerosProgrammationsDeReport(ANumeroReportPunition);
    IPtr<IServiceProgrammationPunition> service = Service<IServiceProgrammationPunition>();
    for (const uint32_t programmation : programmations) service->ModifierReportPunition(programmation, 0);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ReportPunition_Operations.inc"
