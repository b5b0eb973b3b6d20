#pragma once
// The sanctions given to pupils, and what follows them: the meals an
// excluded pupil will not take, planned as meal absences through the
// meal-absence service (removed before a change of the sanction, added
// again after it); the incident files that hold a sanction, which follow a
// change of its object and go with it when it was their own element; and a
// definitive exclusion's end and pupil's leaving date, set at the year's
// end and at its first day. Plain registration, mask 10.
//
// Every method that changes a sanction with its meals runs in one
// transaction, so that a refused write never leaves the planned meal
// absences removed. The meal follow-up itself never raises: a meal the
// meal-absence service refuses is left as it was, the others go on. Main
// thread only.
#include <functional>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Sanction.h"

class TXiSanction;
enum TypeGenreActionEtatAbsenceRepas : uint8_t;

class TServiceSanction final : public TServiceLocal, public IServiceSanction {
  MK_CLASSE(TServiceSanction);

 public:
  TServiceSanction(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record's references checked before anything; templates left at 0
  // take the nature's; a duration 0 with both dates set becomes the days
  // from the first to the last; then the row, its meals, and for a
  // definitive exclusion its end and its pupil's leaving date. ASanction
  // comes back as created.
  void Creer(TypeSanction& ASanction, uint32_t& ANumeroCree) override;
  // The whole row replaced (ASanction takes the stored Ident), its meals
  // moved with it.
  void Modifier(uint32_t ANumeroSanction, TypeSanction& ASanction) override;
  // The template must exist (0 accepted).
  void ModifierLettreType(uint32_t ANumeroSanction, uint32_t ANumeroLettreType) override;
  MK_OPERATIONS_GENEREES(TServiceSanction);
  void ModifierSMSType(uint32_t ANumeroSanction, uint32_t ANumeroSMSType) override;
  // The incident files that hold the sanction under its current object
  // take the new object with it.
  void ModifierObjetDossier(uint32_t ANumeroSanction, uint32_t ANumeroObjetDossier) override;
  void ModifierNature(uint32_t ANumeroSanction, uint32_t ANumeroNatureSanction) override;
  // The date of the request.
  void ModifierDate(uint32_t ANumeroSanction, TDateTime ADate) override;
  // The end follows: cleared with the start, moved after a start that
  // passes it (by the duration, taken in days), kept otherwise; then as
  // Creer for a definitive exclusion.
  void ModifierDateDebut(uint32_t ANumeroSanction, TDateTime ADate) override;
  // Except for a temporary exclusion, the duration becomes the period's
  // day count, in days.
  void ModifierDateFin(uint32_t ANumeroSanction, TDateTime ADate) override;
  // The end of a period follows the new duration, capped at the year's
  // last date (the duration then counted in days up to it).
  void ModifierDuree(uint32_t ANumeroSanction, float ADuree, TypeGenreDureeSanction AGenreDuree) override;
  void ModifierGenreDuree(uint32_t ANumeroSanction, TypeGenreDureeSanction AGenreDuree) override;
  // In one transaction, whatever AOption: each sanction taken out of its
  // incident files and given no pupil; the first failure undoes them all
  // and reaches the caller.
  void DepersonnaliserTableau(TOpenArray<uint32_t> ATableauSanctions, TypeOptionOperationTableau AOption) override;
  // In one transaction: out of its incident files (a file it was the own
  // element of goes too), its planned meals removed, then the row.
  void Supprimer(uint32_t ANumeroSanction) override;
  // SupprimerTableau of every sanction, ascending.
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSanction& Xi() const;
  // In one transaction: the row read, its meals removed, AChangement
  // (TypeSanction&) applied, the row written, its meals added.
  void ChangementAvecRepas(uint32_t ANumeroSanction, const std::function<void(TypeSanction&)>& AChangement);
  // The meals the stored sanction excludes its pupil from, from today on,
  // each removed or added as a planned absence (AAction); never raises.
  void SuivreRepas(uint32_t ANumeroSanction, TypeGenreActionEtatAbsenceRepas AAction);
  // A definitive exclusion starting within the year ends on its last date
  // and its pupil leaves on its first day; one without start loses both.
  void SuivreExclusionDefinitive(uint32_t ANumeroSanction);
};
