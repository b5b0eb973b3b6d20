#pragma once
// The groups of a school base. Plain registration, mask 10. A group bears a
// timetable name (NomQEL) and a display name (NomVIRAMEL, at most 16
// characters): the side that created the group gives one as typed, the other
// is derived from it so that it stays unique among the groups. In a private
// establishment built from the STS-WEB import, a group's contract follows the
// import divisions of its classes. A group merges into another (its courses
// handed over, then deleted), and a deletion first hands the group's
// dependent rows to their services, in a fixed order, in one transaction.
// The service keeps nothing between calls. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Groupe.h"

class TXiGroupe;

class TServiceGroupe final : public TServiceLocal, public IServiceGroupe {
  MK_CLASSE(TServiceGroupe);

 public:
  TServiceGroupe(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- Creation
  // The record inserted as given.
  void CreerSurModele(TypeGroupe& AGroupe, uint32_t& ANumeroCree) override;
  // The table's defaults, no marking kind. From the timetable side the name
  // is the timetable name, the display name is derived from it and the
  // level comes from its first character (built-in levels only); from the
  // grades side the name is the display name and the timetable name is
  // derived from it, no level.
  void Creer(const Chaine& ANom, bool ACreeParQEL, bool AMAJAutoDepuisQEL, uint32_t& ANumeroCree) override;
  // As from the timetable side, marked as made by a distribution of pupils
  // (none is assigned here); the references checked before the insertion.
  void CreerParRepartition(const Chaine& ANom, uint32_t& ANumeroCree) override;

  // ---- Names
  // The timetable name set as given. The display name follows it when it
  // equalled the timetable name (case and accents aside) or was the one the
  // display rule derives from it; a display name the user set apart stays.
  void ModifierNomQEL(uint32_t ANumeroGroupe, const Chaine& ANomQEL) override;
  // The display name set as given; a group not created by the timetabling
  // product also gets its timetable name derived from it.
  void ModifierNomVIRAMEL(uint32_t ANumeroGroupe, const Chaine& ANomVIRAMEL) override;

  // ---- One-field changes: the referenced row checked (0 allowed), then the
  // group as modifiable, read, set, written
  MK_OPERATIONS_GENEREES(TServiceGroupe);
  void ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) override;
  // The import group's display name goes with it.
  void ModifierGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP) override;
  void ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) override;
  // The marking kind of the group's classes over the year.
  void ActualiserGenreNotation(uint32_t ANumeroGroupe) override;
  // Every group but the reserved empty one loses its import group's name.
  IPtr<IResultat> ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) override;

  // ---- Contracts (private establishments built from STS-WEB only;
  // elsewhere nothing happens, not even a check)
  // The contract the import divisions of the group's classes agree on, when
  // the group's own disagrees with them.
  void MettreAJourContratSiNecessaire(uint32_t ANumeroGroupe) override;
  // The groups of the class's pupils over the year, each brought in line;
  // their failures are dropped.
  void MettreAJourContratDeClasse(uint32_t ANumeroClasse) override;

  // ---- Merge and deletion
  // In one transaction: the courses of ANumeroGroupe2 in the weeks ADomaine
  // (parent courses aside) take ANumeroGroupe1 in its place, then
  // ANumeroGroupe2 is deleted; any refusal of the course service gives
  // "Modification impossible" and keeps everything.
  void Identifier(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2, const TypeDomaine& ADomaine) override;
  // The deletability check, then in one transaction thirteen steps over the
  // rows that depend on the group, then the row.
  void Supprimer(uint32_t ANumeroGroupe) override;
  // SupprimerTableau over every group, in ascending numbers.
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

  // ---- The name rules
  // A display name of at most 16 characters for the name ANom that no
  // group but ANumeroGroupe (0: none) shows, by the table's rule
  // (TXiGroupe::ChercherNomVIRAMELUnique); "Modification impossible" when no
  // candidate is free.
  Chaine NomVIRAMELUnique(const Chaine& ANom, uint32_t ANumeroGroupe);
  // Two names equal once through code page 1252 (what it cannot hold
  // becomes "?"), then compared by the French collator without case or
  // accents.
  static bool MemesNoms(const Chaine& A, const Chaine& B);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiGroupe& Xi() const;
  // A base built from the STS-WEB import whose main establishment is
  // private.
  bool EstEtablissementPriveSTSWEB() const;
};
