#include "domain/ServiceTrv_AbsenceEleve.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"

using AppelService::Appeler;
using AppelService::ListeServicesCourante;

namespace ServiceTrv_AbsenceEleve {

namespace {

uint32_t AbsenceCourante() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? OutilsCurseur::NumeroCourant(base->XiAbsenceEleve()) : 0;
}

}  // namespace

bool CreerEtAcceder(TypeAbsenceEleve& AAbsenceEleve, Boolean AAffecterStatutMotif) {
  uint32_t cree = 0;
  if (!Appeler(ListeServicesCourante(), ServiceAbsenceEleve, u"ServiceTrv_AbsenceEleve.CreerEtAcceder",
               [&](IServiceAbsenceEleve& S) { S.Creer(AAbsenceEleve, AAffecterStatutMotif, cree); }))
    return false;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && base->XiAbsenceEleve()->GestionCourant()->Acceder(cree);
}

bool ModifierPlaceFin(uint32_t ANumero, uint32_t APlaceFin) {
  return Appeler(ListeServicesCourante(), ServiceAbsenceEleve, u"ServiceTrv_AbsenceEleve.ModifierPlaceFin",
                 [&](IServiceAbsenceEleve& S) { S.ModifierPlaceFin(ANumero, APlaceFin); });
}

bool ModifierPlaceFinCourante(uint32_t APlaceFin) { return ModifierPlaceFin(AbsenceCourante(), APlaceFin); }

bool ModifierDJBulletin(uint32_t ANumero, uint32_t ADJBulletin) {
  return Appeler(ListeServicesCourante(), ServiceAbsenceEleve, u"ServiceTrv_AbsenceEleve.ModifierDJBulletin",
                 [&](IServiceAbsenceEleve& S) { S.ModifierDJBulletin(ANumero, ADJBulletin); });
}

bool ModifierDJBulletinCourante(uint32_t ADJBulletin) { return ModifierDJBulletin(AbsenceCourante(), ADJBulletin); }

bool ConvertirSuivantJoursOuvresEtFeries(Boolean AActualiserDJBulletin) {
  return Appeler(ListeServicesCourante(), ServiceAbsenceEleve,
                 u"ServiceTrv_AbsenceEleve.ConvertirSuivantJoursOuvresEtFeries",
                 [&](IServiceAbsenceEleve& S) { S.ConvertirSuivantJoursOuvresEtFeries(AActualiserDJBulletin); });
}

bool Supprimer(uint32_t ANumero) {
  return Appeler(ListeServicesCourante(), ServiceAbsenceEleve, u"ServiceTrv_AbsenceEleve.Supprimer",
                 [&](IServiceAbsenceEleve& S) { S.Supprimer(ANumero); });
}

bool SupprimerCourante() { return Supprimer(AbsenceCourante()); }

bool SupprimerTableau(TOpenArray<uint32_t> ATableau) {
  return AppelService::AppelerTableau(
      ListeServicesCourante(), ServiceAbsenceEleve, u"ServiceTrv_AbsenceEleve.SupprimerTableau", ATableau,
      [&](IServiceAbsenceEleve& S) { return S.SupprimerTableau(ATableau, OOT_ContinuerSiErreur); });
}

}  // namespace ServiceTrv_AbsenceEleve
