#include "domain/ServiceTrv_AbsenceInternat.h"

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "domain/OutilsAbsences.h"
#include "platform/DateHeure.h"
#include "services/interfaces/ServiceTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"

namespace ServiceTrv_AbsenceInternat {

bool SupprimerTableau(TOpenArray<uint32_t> ATableau) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesCourante(), ServiceAbsenceInternat, u"ServiceTrv_AbsenceInternat.SupprimerTableau",
      ATableau, [&](IServiceAbsenceInternat& S) { return S.SupprimerTableau(ATableau, OOT_ContinuerSiErreur); });
}

Chaine StrAbsenceInternat(uint32_t ANumero) {
  TypeAbsenceInternat absence;
  if (!OutilsAbsences::BaseCourante().XiAbsenceInternat()->TryLireArticle(ANumero, absence)) return Chaine();
  if (absence.DateDebut != absence.DateFin)
    return u"du " + FormatDateTime(u"dd/mm", absence.DateDebut) + u" au " + FormatDateTime(u"dd/mm", absence.DateFin);
  return FormatDateTime(u"ddd", absence.DateDebut) + u" " + FormatDateTime(u"dd/mm", absence.DateDebut);
}

}  // namespace ServiceTrv_AbsenceInternat
