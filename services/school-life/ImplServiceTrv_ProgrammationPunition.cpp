#include "services/school-life/ImplServiceTrv_ProgrammationPunition.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"

MK_DEFINIR_CADRE_SERVICE(TServiceProgrammationPunition, IServiceProgrammationPunition,
                         DescriptionServiceProgrammationPunition, cMasqueClientsTrvEtVlm)

TXiProgrammationPunition& TServiceProgrammationPunition::Xi() const { return *BaseTrv().XiProgrammationPunition(); }

void TServiceProgrammationPunition::CreerSurModele(TypeProgrammationPunition& AProgrammationPunition,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AProgrammationPunition);
}

void TServiceProgrammationPunition::Creer(uint32_t ANumeroPunition, uint32_t& ANumeroCree) {
  TXi::VerifierArticleExiste(BaseTrv().XiPunition(), ANumeroPunition, false);
  ANumeroCree = CreationInitialisee(
      Xi(), [&](TypeProgrammationPunition& AProgrammation) { AProgrammation.NumeroPunition = ANumeroPunition; });
}

void TServiceProgrammationPunition::ModifierLieu(uint32_t ANumeroProgrammationPunition, uint32_t ANumeroLieu) {
  TXi::VerifierArticleExiste(BaseTrv().XiLieuDossier(), ANumeroLieu, true);
  ModificationChampSansControle(Xi(), ANumeroProgrammationPunition, &TypeProgrammationPunition::NumeroLieuDossier,
                                ANumeroLieu);
}

void TServiceProgrammationPunition::ModifierSurveillants(uint32_t ANumeroProgrammationPunition,
                                                         uint32_t ANumeroPersonnelSurveillant,
                                                         uint32_t ANumeroProfesseurSurveillant) {
  Modification(Xi(), ANumeroProgrammationPunition, [&](TypeProgrammationPunition& AProgrammation) {
    AProgrammation.NumeroPersonnelSurveillant = ANumeroPersonnelSurveillant;
    AProgrammation.NumeroProfesseurSurveillant = ANumeroProfesseurSurveillant;
  });
}

IPtr<IResultat> TServiceProgrammationPunition::ModifierSurveillantsTableau(
    TOpenArray<uint32_t> ATableauProgrammationsPunition, uint32_t ANumeroPersonnelSurveillant,
    uint32_t ANumeroProfesseurSurveillant, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProgrammationsPunition, AOption,
                          [&](uint32_t ANumero) {
                            ModifierSurveillants(ANumero, ANumeroPersonnelSurveillant, ANumeroProfesseurSurveillant);
                          });
}

void TServiceProgrammationPunition::ModifierDateRealisation(uint32_t ANumeroProgrammationPunition,
                                                            TDateTime ADateRealisation) {
  ModificationSansControle(Xi(), ANumeroProgrammationPunition, [&](TypeProgrammationPunition& AProgrammation) {
    AProgrammation.DateRealisation = ADateRealisation;
    if (ADateRealisation > 0) AProgrammation.Etat = EP_Effectuee;
  });
}

void TServiceProgrammationPunition::Supprimer(uint32_t ANumeroProgrammationPunition) {
  TXiProgrammationPunition& table = Xi();
  const uint32_t programmation = ANumeroProgrammationPunition;
  SuppressionEnCascade(table, programmation, Controle::Existence, [&] {
    TypeProgrammationPunition record;
    table.LireArticle(programmation, record);
    if (record.NumeroReportPunition == 0) return;
    // A postponement that other executions share stays theirs: its own
    // deletion would detach them all and lose the date, place and
    // supervision it gives them. The last one takes it along, detached
    // by the postponement's deletion before it goes.
    if (table.NumerosProgrammationsDeReport(record.NumeroReportPunition).Length() > 1) return;
    Service<IServiceReportPunition>()->Supprimer(record.NumeroReportPunition);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ProgrammationPunition_Operations.inc"
