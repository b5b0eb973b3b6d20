#include "services/timetable/ImplServiceVlm_Cours_Direct.h"

#include "services/framework/ServiceVlm.h"

MK_DEFINIR_CLASSE(TServiceCoursDirect, TServicePartielCoursDirect, nullptr)

void TServiceCoursDirect::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceCours_DirectBasNiveau, cMasqueClientsVlm);
  EnregistrerAuto(DescriptionServiceCoursDirect, cMasqueClientsVlm);
}

uint32_t TServiceCoursDirect::DupliquerFils(uint32_t) { ServiceVlm::MethodeNonImplementee(); }

TypeRefusMultiple TServiceCoursDirect::AncrerSeancesPere(uint32_t, bool) { ServiceVlm::MethodeNonImplementee(); }

TypeRefusMultiple TServiceCoursDirect::CoursPeresEnSimples(TOpenArray<uint32_t>, bool) {
  ServiceVlm::MethodeNonImplementee();
}

void TServiceCoursDirect::MajDomainesTousCoursSurModificationPeriode(uint32_t, const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&) {
  ServiceVlm::MethodeNonImplementee();
}
