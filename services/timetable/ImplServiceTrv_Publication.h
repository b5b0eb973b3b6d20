#pragma once
// The publication dates of the resources' timetables: for a resource and a
// kind of publication, the moment from which each of the 52 school weeks
// is published (0: not published). Plain registration, mask 10. A date
// given as plus or minus infinity means "from now" (the program clock). No
// modifiability check, no cascade; the array operations count no success.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Publication.h"

class TServicePublication final : public TServiceLocal, public IServicePublication {
  MK_CLASSE(TServicePublication);

 public:
  TServicePublication(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // Each infinite date of the caller's record becomes now (in the record
  // too), then the record is created.
  void CreerSurModele(TypePublication& APublication, uint32_t& ANumeroCree) override;
  // The table's defaults with the resource, the kind and the calendar, no
  // week published but those of ADomaine, from ADate.
  void Creer(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource, TypeGenrePublication AGenrePublication,
             TDateTime ADate, const TypeDomaine& ADomaine, uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) override;
  // The weeks of ADomaine published from ADate, the others unchanged.
  void ModifierDates(uint32_t ANumeroPublication, TDateTime ADate, const TypeDomaine& ADomaine) override;
  MK_OPERATIONS_GENEREES(TServicePublication);
  void Supprimer(uint32_t ANumeroPublication) override;

  // The date of each week of ADomaine, 1 to 52, set to ADate (now when it
  // is infinite); a domain's weeks past 52 have no date to set.
  static void AppliquerDates(TypeDatesParSemaine& ADates, TDateTime ADate, const TypeDomaine& ADomaine);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPublication& Xi() const;
};
