#pragma once
// TServiceCoursVlm: the product's own writes of a course's weeks, place and
// duration and of the weeks in which its register was taken
// (IServiceCoursVlm, mask 8), and the shift of every course's weeks when the
// school year moves. The single-course writes go straight to the course
// table, without the course rules' low-level operations and without a
// transaction of their own: they change no dependent row. The year shift
// rewrites each course through the low-level operations of the list, and
// deletes through the course API a course it leaves without a week.
// Main thread only.
#include <cstdint>

#include "services/framework/ServiceVlm.h"
#include "services/interfaces/ServiceVlm_Cours.h"

class TXiCours;

class TServiceCoursVlm final : public TServiceVlm, public IServiceCoursVlm {
  MK_CLASSE(TServiceCoursVlm);

 public:
  TServiceCoursVlm(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // Each reads the course (EExceptionArticleInexistant when it has no row),
  // changes it and writes it back through the table.
  MK_OPERATIONS_GENEREES(TServiceCoursVlm);
  void ModifierPlaceEtDuree(uint32_t ANumeroCours, uint32_t APlace, uint32_t ADuree) override;
  // A week of DomaineAppel is taken off it and off DomaineAppelSaisieProf;
  // any other week up to 55 is put into DomaineAppel, and into
  // DomaineAppelSaisieProf too when the teacher entered it. Weeks above 55
  // are never in a set and are never put in.
  void ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, uint32_t ASemaine, bool ASaisieProfesseur) override;
  // Every course, in number order: its course weeks and both register week
  // sets moved by ADecalage (week w of 1 to 52 to w + ADecalage, kept only
  // within 1 to 51), then cut to the school year's weeks; its potential
  // weeks stay. A course left without a course week is deleted by the
  // course API (locked or on closed weeks alike, its refusal ignored); any
  // other is rewritten by the low-level course operations of the list.
  void DecalerTousCoursPourAnneeScolaire(int32_t ADecalage, const TypeDomaine& ADomaineAnneeScolaire) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCours& Xi() const;
};
