#pragma once
// The absences of teachers, groups, classes, class parts and rooms: every
// change to their table goes through this service. Plain registration, mask
// 10. An absence is entered over a weekly slot and a set of weeks, holes are
// cut into absences week by week (one piece per week, never merged again),
// the absences of one resource that continue one another are merged, and the
// accompanying teachers of a class outing follow the outing. Deleting an
// absence deletes the course cancellations it caused, an outing's
// accompanying absences and its accompaniment links first (the cut and
// merge operations delete so too, then create the pieces bare). The
// cancellation step that follows each creation walks the courses the
// absence covers and changes nothing. After each creation, rewrite and
// deletion of a row, and at the end of ModifierLesPlaces and Trouer, the
// program-wide change notification, when one is registered, hears 1. The
// accompaniment links and the cancellations are reached through the
// service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"

class TXiAbsenceRessource;
class TRequetesAbsenceRessource;

class TServiceAbsenceRessource final : public TServiceLocal, public IServiceAbsenceRessource {
  MK_CLASSE(TServiceAbsenceRessource);

 public:
  TServiceAbsenceRessource(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // In one transaction: the span cut out of the resource's other absences
  // (each one met deleted with its cascade, its parts outside the span
  // created again without memo), the absence created (without the memo:
  // created as the service creates every absence), then the resource's
  // continuous absences merged keeping it.
  void Ajouter(const TypeAbsenceRessource& AAbsence, uint32_t& ANumeroCree) override;
  // The absence deleted with its cascade and created again week by week,
  // each piece with its memo, less the hole [APlaceQelTrouDebut,
  // APlaceQelTrouFin] (places within the week) in the weeks of ADomaineTrou.
  // The two flags change nothing in the base.
  void Trouer(uint32_t ANumeroAbsenceRessource, uint32_t APlaceQelTrouDebut, uint32_t APlaceQelTrouFin,
              const TypeDomaineHebdomadaire& ADomaineTrou, bool ASupprimerSubstituts,
              bool ASupprimerSubstitutsStd) override;
  // The plain setters: no transaction of their own.
  void ModifierLesPlaces(uint32_t ANumeroAbsenceRessource, uint32_t APlaceDebut, uint32_t APlaceFin) override;
  // Then the resource's continuous absences merged, keeping this one.
  void ModifierPlaceFin(uint32_t ANumeroAbsenceRessource, uint32_t APlaceFin) override;
  MK_OPERATIONS_GENEREES(TServiceAbsenceRessource);
  // "Modification impossible" for an absence that is no accompanied outing,
  // before anything changes. AProfsModifies: the teachers given and those
  // who accompanied the outing until now, ascending.
  void AffecterAccompagnateursANumero(uint32_t ANumeroAbsenceRessource, TOpenArray<uint32_t> AAccompagnateurs,
                                      bool ASuppressionTotaleAnciensAccompagnateurs,
                                      bool AAnnulerAussiExceptionnelsSiAnnulation,
                                      TCardinalDynArray& AProfsModifies) override;
  // ANumeroAConserver: the row that survives a merge (its span rewritten);
  // with any other number (0 say) both rows go and a new row takes them.
  void RegrouperContinues(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                          uint32_t ANumeroAConserver) override;
  // The cancellation step over every absence, or over those of the resource
  // and of the resources tied to it: nothing changes.
  void CreerLesAnnulationsCoursManquantesDues() override;
  void CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(uint32_t ANumeroRessource,
                                                                  TypeGenreRessource AGenreRessource) override;
  void RegrouperDeTouslesProfesseurs() override;
  // In one transaction: holes cut in the resource's absences over the slot
  // in the weeks of ADomaine, then (unless ASuppression, and for a reason)
  // one absence per week over the slot's teaching places, the merge, and
  // for a teacher's removal the links of the outings he accompanied there.
  void TraiterSaisieDeRessourceNumeroDuGenre(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                             uint32_t ANumeroMotif, uint32_t APlaceQeLDebut, uint32_t APlaceQeLFin,
                                             const TypeDomaine& ADomaine, bool ASuppression,
                                             bool ASupprimerAccompagnateurs,
                                             bool AAnnulerAussiExceptionnelsSiAnnulation) override;
  void Supprimer(uint32_t ANumeroAbsenceRessource) override;
  // Supprimer in a transaction of its own; the substitutes gathered on
  // request are left as they are.
  void TraiterSuppression(uint32_t ANumeroAbsenceRessource, bool ASupprimerSubstitutsStandard,
                          bool AGererSubstitutsLies) override;
  // A number that no longer exists is skipped; successes are not counted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauAbsences, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> TraiterSuppressionTableau(TOpenArray<uint32_t> ATableauAbsences, bool ASupprimerSubstitutsStandard,
                                            bool AGererSubstitutsLies, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
  // The caller's row as given: no transaction, cut or merge; answers nil.
  IPtr<IResultat> CreerSurModele(TypeAbsenceRessource& AAbsenceRessource, uint32_t& ANumeroCree) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAbsenceRessource& Xi() const;
  TRequetesAbsenceRessource& Requetes() const;
  // The registered change notification told 1; nothing when none is.
  static void Notifier();
  // A blank row over [APlaceDebut, APlaceFin] for the resource and the
  // reason, created in its own transaction, then the cancellation step when
  // asked; its number.
  uint32_t CreerUneAbsence(uint32_t APlaceDebut, uint32_t APlaceFin, TypeGenreRessource AGenre, uint32_t ARessource,
                           uint32_t AMotif, bool AAvecAnnulations);
  // The row rewritten over [APlaceDebut, APlaceFin] from a blank record (its
  // memo dropped), keeping its Ident; in its own transaction.
  void ReecrireUneAbsence(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin, TypeGenreRessource AGenre,
                          uint32_t ARessource, uint32_t AMotif, bool AAvecAnnulations);
  // Walks the courses the absence covers: no cancellation is created.
  void EtapeAnnulations(uint32_t ANumeroAbsence);
  // The resource's row must exist in the table of its genre (0 refused).
  void VerifierRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource) const;
};
