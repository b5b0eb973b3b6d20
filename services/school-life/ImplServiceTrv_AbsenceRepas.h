#pragma once
// Pupils' absences from the canteen's meals, one row per pupil and day with
// a state set per meal (announced, observed, validated). Beyond the plain
// setters: the states of a meal move together (slot 20's rules), a creation
// observed and validated opens a follow-up, a creation or deletion tells the
// canteen's daily control (fetched from the school base's own list, so that
// the counts move where the rows live), and a school absence plans or
// unplans the meals it covers. Plain registration, mask 10. The setters open
// no transaction and tell nobody; Creer, Supprimer and slots 20 and 21 run in
// one transaction each. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"

class TXiAbsenceRepas;

// The new state set of a meal when AEtat is toggled, removed or added (as
// AAction says) in ASet: the other states follow it (announcing makes the
// absence observed, validating a meal still to come announces it, and so
// on). AAVenir: the meal is still to come; APermettreEnleverPrevue: a
// removal of the validation may take the announcement with it.
TypeSetEtatAbsenceRepas EtatAbsenceRepasApresAction(TypeSetEtatAbsenceRepas ASet, TypeEtatAbsenceRepas AEtat,
                                                    TypeGenreActionEtatAbsenceRepas AAction, bool AAVenir,
                                                    bool APermettreEnleverPrevue);

class TServiceAbsenceRepas final : public TServiceLocal, public IServiceAbsenceRepas {
  MK_CLASSE(TServiceAbsenceRepas);

 public:
  TServiceAbsenceRepas(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row with the meal's set (the other meal's empty); a set observed
  // and validated opens a follow-up; the canteen is told (old set empty).
  void Creer(uint32_t ANumeroEleve, TDateTime ADateRepas, TypeGenreRepasEleve AGenreRepas,
             TypeSetEtatAbsenceRepas ASetEtatRepas, uint32_t& ANumeroCree) override;
  // The partial result names the pupils that failed, in the pupils' table.
  IPtr<IResultat> CreerPourTableauEleves(TOpenArray<uint32_t> ATableauEleves, TDateTime ADateRepas,
                                         TypeGenreRepasEleve AGenreRepas, TypeSetEtatAbsenceRepas ASetEtatRepas,
                                         TypeOptionOperationTableau AOption) override;
  void Modifier(uint32_t ANumeroAbsenceRepas, TypeAbsenceRepas& AAbsenceRepas) override;
  void ModifierGenreRepas(uint32_t ANumeroAbsenceRepas, TypeGenreRepasEleve AGenreRepas,
                          TypeEtatAbsenceRepas AEtatRepas) override;
  void ModifierGenresRepas(uint32_t ANumeroAbsenceRepas, TypeGenreRepasEleve AGenreRepas,
                           TypeSetEtatAbsenceRepas ASetEtatRepas) override;
  MK_OPERATIONS_GENEREES(TServiceAbsenceRepas);
  // The template must exist (0 accepted), checked before the row is read.
  void ModifierLettreType(uint32_t ANumeroAbsenceRepas, uint32_t ANumeroLettreType) override;
  void ModifierSMSType(uint32_t ANumeroAbsenceRepas, uint32_t ANumeroSMSType) override;
  void ModifierPourPublipostage(uint32_t ANumeroAbsenceRepas, uint32_t ANumeroLettreType, TDateTime ADateEcheance,
                                bool AEnvoyerLettre) override;
  // Slot 20 per pupil; the partial result counts no success.
  IPtr<IResultat> CreerSupprimerOuModifierPourTableauElevesALaDate(TOpenArray<uint32_t> ATableauEleves, TDateTime ADate,
                                                                   const TypeGenreRepasEleve& AGenreDuRepas,
                                                                   const TypeEtatAbsenceRepas& AEtatDuRepas,
                                                                   const TypeGenreActionEtatAbsenceRepas& AGenreAction,
                                                                   bool ATjsPermettreEnleverEtatPrevu,
                                                                   TypeOptionOperationTableau AOption) override;
  // One state of one meal of the pupil at ADate changed by the state rules:
  // the row created, changed, or deleted once both its meals are empty. An
  // announcement on a locked meal, or on a meal whose announced absences are
  // not in use, changes nothing. A pupil without row whom the rules leave
  // with nothing gets no row.
  void CreerSupprimerOuModifierPourEleveNumeroALaDate(uint32_t ANoEleve, TDateTime ADate,
                                                      const TypeGenreRepasEleve& AGenreDuRepas,
                                                      const TypeEtatAbsenceRepas& AEtatDuRepas,
                                                      const TypeGenreActionEtatAbsenceRepas& AGenreAction,
                                                      bool ATjsPermettreEnleverEtatPrevu) override;
  // Each meal of the pupil's weekly regime that the places APlaceDebut to
  // APlaceFin cover (lunch: the morning's last place; dinner: the day's
  // last place) and that is not locked: at creation, announced (added, so
  // a meal announced already stays so) while its place is still ahead; at
  // deletion, its announcement removed when it has one. No meal is planned
  // after the year's last date.
  void CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(uint32_t ANoEleve,
                                                                                       uint32_t APlaceDebut,
                                                                                       uint32_t APlaceFin,
                                                                                       bool APourCreation) override;
  // The row's follow-ups deleted, the canteen told of both meals emptied,
  // then the row deleted, in one transaction.
  void Supprimer(uint32_t ANumeroAbsenceRepas) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAbsenceRepas& Xi() const;
  // The canteen's daily control told that the pupil's set of the meal at
  // ADate went from AAvant to AApres.
  void InformerControle(TypeGenreRepasEleve AGenreRepas, TDateTime ADate, TypeSetEtatAbsenceRepas AAvant,
                        TypeSetEtatAbsenceRepas AApres) const;
};
