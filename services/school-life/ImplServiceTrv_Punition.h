#pragma once
// The punishments given to pupils. Plain registration, mask 10. A
// punishment is created with its first scheduled execution and, when its
// incident object calls for one, its incident file; a course exclusion
// takes its subject, requesting teacher and length from the pupil's
// timetable at the exclusion place; a detention's length in minutes
// follows to its single execution; a change of incident object opens,
// re-labels or drops the punishment's file. The one-field changes of
// nature, templates, texts and flags check the row may be modified; the
// changes of place, date, length, requesters and object, and the whole-row
// change, do not. The executions and incident files are reached through
// the service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Punition.h"

class TXiPunition;

class TServicePunition final : public TServiceLocal, public IServicePunition {
  MK_CLASSE(TServicePunition);

 public:
  TServicePunition(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // A copy of the record is created (the caller's record is left as it
  // was), with the course's values when asked and the nature's templates
  // where it gives none; then its file (when its object requires one) and
  // its first execution. One transaction; a record with broken references
  // is refused before anything is created.
  void CreerSurModele(TypePunition& APunition, bool AAffecterDureeSelonCours, uint32_t ANumeroProfesseur,
                      uint32_t& ANumeroCree) override;
  // The whole row replaced; APunition receives the stored Ident.
  void Modifier(uint32_t ANumeroPunition, TypePunition& APunition) override;
  MK_OPERATIONS_GENEREES(TServicePunition);
  // The object written, then the punishment's file kept in step in one
  // transaction: the files that had the old object take the new one when
  // it requires a file; otherwise the punishment leaves its files (a file
  // of which it is the only element goes with it); a file is opened when
  // the new object requires one and the punishment is in none.
  void ModifierObjetDossier(uint32_t ANumeroPunition, uint32_t ANumeroObjetDossier,
                            uint32_t ANumeroProfesseur) override;
  // The place written and the course's values taken again.
  void ModifierPlaceExclusion(uint32_t ANumeroPunition, uint32_t APlace) override;
  // The length written; a detention done in one execution, and that has
  // exactly one, gives it the same length in minutes. One transaction.
  void ModifierDuree(uint32_t ANumeroPunition, uint32_t ADuree) override;
  // Both written as given, nothing taken from the timetable.
  void ModifierPlaceEtDureeExclusion(uint32_t ANumeroPunition, uint32_t APlace, uint32_t ADuree) override;
  // The exclusion place keeps its slot of the day on the new date, then the
  // course's values are taken again.
  void ModifierDateDemande(uint32_t ANumeroPunition, TDateTime ADate) override;
  // Both requesters written (each 0 or an existing row); the subject is the
  // one MatiereSelonDemandeur gives for the row as it was stored before.
  void ModifierDemandeurs(uint32_t ANumeroPunition, uint32_t ANumeroPersonnelDemandeur,
                          uint32_t ANumeroProfesseurDemandeur) override;
  // Each punishment leaves its files and its pupil, the whole array in one
  // transaction: the first failure undoes them all and reaches the caller,
  // whatever AOption (which is not used).
  void DepersonnaliserTableau(TOpenArray<uint32_t> ATableauPunitions, TypeOptionOperationTableau AOption) override;
  // The executions, the file elements (and the files opened for this
  // punishment alone), then the row; one transaction.
  void Supprimer(uint32_t ANumeroPunition) override;
  // SupprimerTableau over every punishment, by ascending number.
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  // For a punishment of the built-in course-exclusion nature: the subject
  // and teacher of the pupil's course at the exclusion place (no staff
  // requester), and as length the course's places still to come there (at
  // least 1; 1 when there is no course at all or none there).
  void AffecterDureeSelonCours(TypePunition& APunition);
  // The exclusion place moved to ADate, keeping its slot of the day, then
  // AffecterDureeSelonCours.
  void DeplacerPlaceALaDate(TypePunition& APunition, TDateTime ADate);
  // The subject a stored course exclusion keeps for its requesting teacher:
  // the course's subject when that teacher teaches the course, else 0; for
  // another kind, or no requesting teacher, its own subject; 0 when there
  // is no such punishment.
  uint32_t MatiereSelonDemandeur(uint32_t ANumeroPunition);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPunition& Xi() const;
};
