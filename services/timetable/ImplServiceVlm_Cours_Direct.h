#pragma once
// TServiceCoursDirect: the product's course rules, the class the registry
// creates. It is the school layer's course rules as they are, plus the four
// methods the school layer leaves to the product, which the product does
// not give either; it registers both course interfaces (the rules and the
// six low-level operations) for the product's clients. Main thread only.
#include "services/timetable/ImplServiceTrv_Cours_Direct.h"

class TServiceCoursDirect final : public TServicePartielCoursDirect {
  MK_CLASSE(TServiceCoursDirect);

 public:
  using TServicePartielCoursDirect::TServicePartielCoursDirect;

  // IServiceCours_DirectBasNiveau, then IServiceCoursDirect, both with the
  // mask of the product's clients.
  void EnregistrerProxies() override;

  // Each raises EOperationNonApplicable "méthode de service non
  // implémentée sur Viramel", whatever the course.
  uint32_t DupliquerFils(uint32_t ACoursFils) override;
  TypeRefusMultiple AncrerSeancesPere(uint32_t ACours, bool AAncrer) override;
  TypeRefusMultiple CoursPeresEnSimples(TOpenArray<uint32_t> AListeCoursPeres, bool AAutoriserDepose) override;
  void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                  const TypeDomaineHebdomadaire& AAncienDomaine1,
                                                  const TypeDomaineHebdomadaire& ANouveauDomaine1,
                                                  const TypeDomaineHebdomadaire& AAncienDomaine2,
                                                  const TypeDomaineHebdomadaire& ANouveauDomaine2) override;
};
