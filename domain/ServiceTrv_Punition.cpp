#include "domain/ServiceTrv_Punition.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "tables/school-life/TableTrv_Punition.h"

namespace ServiceTrv_Punition {

namespace {

uint32_t PunitionCourante() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return OutilsCurseur::NumeroCourant(base != nullptr ? base->XiPunition() : nullptr);
}

}  // namespace

bool ModifierNature(uint32_t ANumero, uint32_t ANature) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServicePunition,
                               u"ServiceTrv_Punition.ModifierNature",
                               [&](IServicePunition& S) { S.ModifierNature(ANumero, ANature); });
}

bool ModifierNatureCourante(uint32_t ANature) { return ModifierNature(PunitionCourante(), ANature); }

bool ModifierDateDemande(uint32_t ANumero, TDateTime ADate) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServicePunition,
                               u"ServiceTrv_Punition.ModifierDateDemande",
                               [&](IServicePunition& S) { S.ModifierDateDemande(ANumero, ADate); });
}

bool ModifierDateDemandeCourante(TDateTime ADate) { return ModifierDateDemande(PunitionCourante(), ADate); }

bool ModifierRetenueMultiple(uint32_t ANumero, bool AValeur) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServicePunition,
                               u"ServiceTrv_Punition.ModifierRetenueMultiple",
                               [&](IServicePunition& S) { S.ModifierRetenueMultiple(ANumero, AValeur); });
}

bool DepersonnaliserTableau(TOpenArray<uint32_t> ATableau) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesCourante(), ServicePunition, u"ServiceTrv_Punition.DepersonnaliserTableau", ATableau,
      [&](IServicePunition& S) { S.DepersonnaliserTableau(ATableau, OOT_ContinuerSiErreur); });
}

bool SupprimerToutes() {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServicePunition,
                               u"ServiceTrv_Punition.SupprimerToutes",
                               [&](IServicePunition& S) { return S.SupprimerToutes(OOT_ContinuerSiErreur); });
}

}  // namespace ServiceTrv_Punition
