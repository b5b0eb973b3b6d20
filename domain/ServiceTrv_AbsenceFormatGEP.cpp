#include "domain/ServiceTrv_AbsenceFormatGEP.h"

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "domain/OutilsAbsences.h"
#include "domain/OutilsCurseur.h"
#include "services/interfaces/ServiceTrv_AbsenceFormatGEP.h"
#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"

using AppelService::Appeler;
using AppelService::ListeServicesCourante;

namespace ServiceTrv_AbsenceFormatGEP {

bool CreerAbsenceEtAcceder(uint32_t ANumeroEleve, uint32_t ANumeroMotif, TDateTime ADateHeureDebut,
                           TDateTime ADateHeureFin, float ADjAjustees) {
  uint32_t cree = 0;
  if (!Appeler(ListeServicesCourante(), ServiceAbsenceFormatGEP, u"ServiceTrv_AbsenceFormatGEP.CreerAbsenceEtAcceder",
               [&](IServiceAbsenceFormatGEP& S) {
                 S.CreerAbsence(ANumeroEleve, ANumeroMotif, ADateHeureDebut, ADateHeureFin, ADjAjustees, cree);
               }))
    return false;
  return OutilsAbsences::BaseCourante().XiAbsenceFormatGEP()->GestionCourant()->Acceder(cree);
}

bool CreerRetardEtAcceder(uint32_t ANumeroEleve, uint32_t ANumeroMotif, TDateTime ADateHeureDebut,
                          TDateTime ADateHeureFin, uint32_t ANbRetards) {
  uint32_t cree = 0;
  if (!Appeler(ListeServicesCourante(), ServiceAbsenceFormatGEP, u"ServiceTrv_AbsenceFormatGEP.CreerRetardEtAcceder",
               [&](IServiceAbsenceFormatGEP& S) {
                 S.CreerRetard(ANumeroEleve, ANumeroMotif, ADateHeureDebut, ADateHeureFin, ANbRetards, cree);
               }))
    return false;
  return OutilsAbsences::BaseCourante().XiAbsenceFormatGEP()->GestionCourant()->Acceder(cree);
}

bool Supprimer(uint32_t ANumero) {
  return Appeler(ListeServicesCourante(), ServiceAbsenceFormatGEP, u"ServiceTrv_AbsenceFormatGEP.Supprimer",
                 [&](IServiceAbsenceFormatGEP& S) { S.Supprimer(ANumero); });
}

bool SupprimerCourant() {
  return Supprimer(OutilsCurseur::NumeroCourant(OutilsAbsences::BaseCourante().XiAbsenceFormatGEP()));
}

}  // namespace ServiceTrv_AbsenceFormatGEP
