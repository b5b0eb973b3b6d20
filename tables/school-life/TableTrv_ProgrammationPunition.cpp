#include "tables/school-life/TableTrv_ProgrammationPunition.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_ReportPunition.h"

MK_DEFINIR_CLASSE(TXiProgrammationPunition_Base, TXiClientServeur<TypeProgrammationPunition>, nullptr)
MK_DEFINIR_CLASSE(TXiProgrammationPunition, TXiProgrammationPunition_Base, nullptr)

TXiProgrammationPunition_Base::TXiProgrammationPunition_Base(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels,
                                                             TXiProfesseur* AProfesseurs, TXiPunition* APunitions,
                                                             TXiReportPunition* AReports)
    : FLieux(ALieux), FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FPunitions(APunitions), FReports(AReports) {
  FIndexPunitionDatePlace = DeclarerIndex(false, {u"NumeroPunition", u"DateExecution", u"PlaceExecution"});
  FIndexLieu = DeclarerIndex(false, {u"NumeroLieuDossier"});
  FIndexPersonnelSurveillant = DeclarerIndex(false, {u"NumeroPersonnelSurveillant"});
  FIndexProfesseurSurveillant = DeclarerIndex(false, {u"NumeroProfesseurSurveillant"});
  FIndexReport = DeclarerIndex(false, {u"NumeroReportPunition"});
}

void TXiProgrammationPunition_Base::DeclarerReferences() {
  TXiClientServeur<TypeProgrammationPunition>::DeclarerReferences();
  DeclarerReference(u"NumeroLieuDossier", FLieux, true);
  DeclarerReference(u"NumeroPersonnelSurveillant", FPersonnels, true);
  DeclarerReference(u"NumeroProfesseurSurveillant", FProfesseurs, true);
  DeclarerReference(u"NumeroPunition", FPunitions, false);
  DeclarerReference(u"NumeroReportPunition", FReports, true);
}

TCardinalDynArray TXiProgrammationPunition_Base::NumerosProgrammationsDePunition(uint32_t ANumeroPunition) {
  return TableauNumerosDeCle(FIndexPunitionDatePlace, {ANumeroPunition});
}

TXiProgrammationPunition::TXiProgrammationPunition(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels,
                                                   TXiProfesseur* AProfesseurs, TXiPunition* APunitions,
                                                   TXiReportPunition* AReports)
    : TXiProgrammationPunition_Base(ALieux, APersonnels, AProfesseurs, APunitions, AReports) {}

uint32_t TXiProgrammationPunition::NumeroProgrammationUniqueDePunition(uint32_t ANumeroPunition, bool& APlusieurs) {
  const TCardinalDynArray numeros = NumerosProgrammationsDePunition(ANumeroPunition);
  APlusieurs = numeros.Length() > 1;
  return numeros.Length() == 1 ? numeros[0] : 0;
}

int64_t TXiProgrammationPunition::PlaceExecutionDe(uint32_t ANumero) {
  const TypeProgrammationPunition* programmation = RecordSiExiste(*this, ANumero);
  if (programmation == nullptr || programmation->PlaceExecution == 0) return -1;
  return static_cast<int64_t>(programmation->PlaceExecution) - 1;
}

TCardinalDynArray TXiProgrammationPunition::NumerosProgrammationsDeLieu(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexLieu, {ANumero});
}

TCardinalDynArray TXiProgrammationPunition::NumerosProgrammationsDePersonnel(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexPersonnelSurveillant, {ANumero});
}

TCardinalDynArray TXiProgrammationPunition::NumerosProgrammationsDeProfesseur(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexProfesseurSurveillant, {ANumero});
}

TCardinalDynArray TXiProgrammationPunition::NumerosProgrammationsDeReport(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexReport, {ANumero});
}
