#include "domain/ServiceTrv_Sanction.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"

namespace ServiceTrv_Sanction {

namespace {

uint32_t SanctionCourante() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return OutilsCurseur::NumeroCourant(base != nullptr ? base->XiSanction() : nullptr);
}

}  // namespace

bool ModifierDateDebut(uint32_t ANumero, TDateTime ADate) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceSanction,
                               u"ServiceTrv_Sanction.ModifierDateDebut",
                               [&](IServiceSanction& S) { S.ModifierDateDebut(ANumero, ADate); });
}

bool ModifierDateDebutCourante(TDateTime ADate) { return ModifierDateDebut(SanctionCourante(), ADate); }

bool ModifierDateFin(uint32_t ANumero, TDateTime ADate) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceSanction,
                               u"ServiceTrv_Sanction.ModifierDateFin",
                               [&](IServiceSanction& S) { S.ModifierDateFin(ANumero, ADate); });
}

bool ModifierDateFinCourante(TDateTime ADate) { return ModifierDateFin(SanctionCourante(), ADate); }

bool DepersonnaliserTableau(TOpenArray<uint32_t> ATableau) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesCourante(), ServiceSanction, u"ServiceTrv_Sanction.DepersonnaliserTableau", ATableau,
      [&](IServiceSanction& S) { S.DepersonnaliserTableau(ATableau, OOT_ContinuerSiErreur); });
}

bool SupprimerToutes() {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceSanction,
                               u"ServiceTrv_Sanction.SupprimerToutes",
                               [&](IServiceSanction& S) { return S.SupprimerToutes(OOT_ContinuerSiErreur); });
}

}  // namespace ServiceTrv_Sanction
