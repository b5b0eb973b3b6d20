#include "tables/school-life/TableTrv_ReportPunition.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_LieuDossier.h"

MK_DEFINIR_CLASSE(TXiReportPunition_Base, TXiClientServeur<TypeReportPunition>, nullptr)
MK_DEFINIR_CLASSE(TXiReportPunition, TXiReportPunition_Base, nullptr)

TXiReportPunition_Base::TXiReportPunition_Base(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels,
                                               TXiProfesseur* AProfesseurs)
    : FLieux(ALieux), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
  FIndexDatePlace = DeclarerIndex(false, {u"DateReport", u"PlaceReport"});
  FIndexLieu = DeclarerIndex(false, {u"NumeroLieuDossier"});
  FIndexPersonnelSurveillant = DeclarerIndex(false, {u"NumeroPersonnelSurveillant"});
  FIndexProfesseurSurveillant = DeclarerIndex(false, {u"NumeroProfesseurSurveillant"});
}

void TXiReportPunition_Base::DeclarerReferences() {
  TXiClientServeur<TypeReportPunition>::DeclarerReferences();
  DeclarerReference(u"NumeroLieuDossier", FLieux, true);
  DeclarerReference(u"NumeroPersonnelSurveillant", FPersonnels, true);
  DeclarerReference(u"NumeroProfesseurSurveillant", FProfesseurs, true);
}

TXiReportPunition::TXiReportPunition(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs)
    : TXiReportPunition_Base(ALieux, APersonnels, AProfesseurs) {}

TCardinalDynArray TXiReportPunition::NumerosReportsDeLieu(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexLieu, {ANumero});
}

TCardinalDynArray TXiReportPunition::NumerosReportsDePersonnel(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexPersonnelSurveillant, {ANumero});
}

TCardinalDynArray TXiReportPunition::NumerosReportsDeProfesseur(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexProfesseurSurveillant, {ANumero});
}
