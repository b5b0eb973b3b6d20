#pragma once
// TExportIcalEmploi: the timetable of a teacher or a pupil of the current
// base as an iCalendar file (RFC 5545): one event per course and week in
// which it takes place within the export's weeks, its texts as the course
// rendering asks (the subject and the course's label in SUMMARY, the rooms
// and their site in LOCATION, the teachers, classes and groups in
// DESCRIPTION), an identifier stable per course and week, cancelled
// occurrences marked STATUS:CANCELLED. Times are either UTC instants or
// wall-clock times of the server's zone described by a VTIMEZONE.
//
// The base holds wall-clock times of the school, which is taken to be in the
// server's zone (the factory's zone when one is given, as the tests do).
//
// TFabriqueExportIcalEmploi makes exports; EnregistrerExportIcalEmploi puts
// one in the extension registry, where the web server's calendar files find
// it. Main thread only.
#include <cstdint>
#include <vector>

#include "domain/I_ExportIcalEmploi.h"
#include "foundation/ObjetInterfacable.h"

class TBaseXiTrv;

class TExportIcalEmploi : public TObjetInterfacable, public IExportIcalEmploi {
  MK_CLASSE(TExportIcalEmploi);

 public:
  // AFuseau: the IANA zone of the base's wall-clock times.
  TExportIcalEmploi(const TRenduCoursTRV& ARendu, const TypeDomaine& ADomaine, bool AAvecCoursAnnules,
                    bool AGestionFuseauHoraire, TDateTime ADateCreation, const Chaine& AFuseau);

  // Raises Exception "Aucune base courante" without a current base.
  void GenererFluxICAL(TypeRessourceExportICal AGenre, uint32_t ARessource, uint8_t AFiltre,
                       std::vector<Chaine>& AFlux) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  struct TypeEvenement;

  // The occurrence of course ACours in week ASemaine, when it is to be
  // exported.
  bool LireEvenement(TBaseXiTrv& ABase, TypeRessourceExportICal AGenre, uint32_t ARessource, uint8_t AFiltre,
                     uint32_t ACours, uint32_t ASemaine, TypeEvenement& AEvenement);
  void EcrireEvenement(const TypeEvenement& AEvenement, TDateTime AHorodatage, Chaine& ATexte) const;

  TRenduCoursTRV FRendu;
  TypeDomaine FDomaine;
  bool FAvecCoursAnnules;
  bool FGestionFuseauHoraire;
  TDateTime FDateCreation;
  Chaine FFuseau;
};

class TFabriqueExportIcalEmploi : public TObjetInterfacable, public IFabriqueExportIcalEmploi {
  MK_CLASSE(TFabriqueExportIcalEmploi);

 public:
  // AFuseau: the IANA zone of the base's wall-clock times; empty for the
  // server's own zone.
  explicit TFabriqueExportIcalEmploi(const Chaine& AFuseau = Chaine());

  IPtr<IExportIcalEmploi> CreerExportIcalEmploi(const TRenduCoursTRV& ARendu, const TypeDomaine& ADomaine,
                                                bool AAvecCoursAnnules, bool AGestionFuseauHoraire,
                                                TDateTime ADateCreation) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  Chaine FFuseau;
};

// Registers a factory (over AFuseau, as above) in the extension registry,
// and takes it out again.
void EnregistrerExportIcalEmploi(const Chaine& AFuseau = Chaine());
void RetirerExportIcalEmploi();
