#pragma once
// The subjects of a school base. Plain registration, mask 10. Every subject
// belongs to a meta-subject: a new one without meta-subject gets the one
// whose label a dictionary gives for its own label (29 built-in labels,
// completed by the pairs of "Matieres.dbf" in the program's folder), found
// or created. A change of group size, discipline or meta-subject is carried
// over to the rows that copied the subject's value; a deletion first empties
// or deletes every row that refers to the subject, in a fixed order, in one
// transaction.
//
// The dictionary is owned by the service, filled at its first lookup and
// never refreshed afterwards. Main thread only.
#include <map>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Matiere.h"

class TXiMatiere;

class TServiceMatiere final : public TServiceLocal, public IServiceMatiere {
  MK_CLASSE(TServiceMatiere);

 public:
  TServiceMatiere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // In one transaction: a model without meta-subject (other than the empty
  // subject) gets the meta-subject of its dictionary label (its own label
  // when the dictionary has none), found ignoring case and accents or
  // created, and EstLVE when that meta-subject is "LV1", "LV2" or "LV3";
  // the row is created; with AAvecInitContraintes the subject's constraint
  // with itself (MemeJournee) is initialised.
  void CreerSurModele(TypeMatiere& AMatiere, bool AAvecInitContraintes, uint32_t& ANumeroCree) override;
  // In one transaction: the table's defaults with the label, code,
  // meta-subject and colour, created as CreerSurModele; unless it is the
  // empty subject: its sub-subjects "Écrit" and "Oral" when asked, its
  // meta-subject's colour set, and the pupils of the school exams of its
  // meta-subject linked to the meta-subject through it.
  void Creer(const Chaine& ALibelle, const Chaine& ACode, uint32_t ANumeroMetaMatiere, int32_t ACouleur,
             bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes, uint32_t& ANumeroCree) override;
  // One-field changes: the row checked as modifiable (the empty subject is
  // refused), read, set, written; the table keeps (label, code) unique. The
  // label's change leaves the meta-subject as it is.
  MK_OPERATIONS_GENEREES(TServiceMatiere);
  void ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const Chaine& ACode, const Chaine& ALibelle) override;
  // In one transaction: the value set, then the subject/MEF links that still
  // had the old value get the new one; the others keep theirs.
  void ModifierEffectifParGroupe(uint32_t ANumeroMatiere, uint32_t AEffectifParGroupe) override;
  // In one transaction: the discipline set, then the subject/MEF links and
  // the discipline links of the subject's forecast structures that carried
  // the old discipline get the new one.
  void ModifierDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) override;
  // In one transaction: the meta-subject set (EstLVE turned on when the new
  // one is a language, never turned off); the level links, teacher
  // statistics, history rows, annual appreciations and pupil links carried
  // over from the old meta-subject to the new one; the competence pillars
  // told of the language flag.
  void ModifierMetaMatiere(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere) override;
  // In one transaction: the meta-subject of exactly the dictionary label of
  // the subject's label (or of its label), created when missing, coloured,
  // given as by ModifierMetaMatiere; then the meta-subjects nothing uses
  // are deleted.
  void AffecterMetaMatiereParDefaut(uint32_t ANumeroMatiere, int32_t ACouleurAAffecter) override;
  // No transaction of its own: the flag set, then the competence pillars
  // told of the old and the new value.
  void ModifierEstLVE(uint32_t ANumeroMatiere, bool AEstLVE) override;
  // The deletability check, then in one transaction thirty steps over the
  // rows that refer to the subject (emptied towards the empty subject, or
  // deleted), then the row. Any failure undoes everything.
  void Supprimer(uint32_t ANumeroMatiere) override;
  // SupprimerTableau over every subject, in ascending numbers.
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  // ---- The dictionary of meta-subject labels
  // The label trimmed of its characters below 33 at both ends, unless one of
  // the rules (a French, mathematics, LV1, LV2, LV3, chemistry or technology
  // label), tested in order on the untrimmed label, matches: the last match
  // gives its label.
  static Chaine NormaliserLibelle(const Chaine& ALibelle);
  // The dictionary's value for the normalised label (keys compare exactly);
  // empty when it has none. Fills the dictionary when it is empty.
  Chaine LibelleMetaMatiereDe(const Chaine& ALibelle);
  // The full name of the file that completes the dictionary: "Matieres.dbf"
  // in the running program's folder.
  static Chaine NomFichierMatieres();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMatiere& Xi() const;
  // The 29 built-in labels, then the file's pairs when it exists.
  void RemplirDictMatieres();
  // AMat -> ACourt, unless ACourt is empty or AMat already a key.
  void AjouterLigneFichierMatieres(const Chaine& AMat, const Chaine& ACourt);
  // The history rows of the subject get the meta-subject.
  void ReporterMetaMatiereHistoriques(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere);
  // The annual appreciations of the subject's services get the meta-subject.
  void ReporterMetaMatiereAppreciationsAnnuelles(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere);
  // The pupils of each school exam of the meta-subject linked to it through
  // the subject.
  void LierElevesDesExamens(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere);
  // The meta-subject's label of the dictionary for the subject's label, or
  // that label itself.
  Chaine LibelleMetaMatiereOuLibelle(const Chaine& ALibelle);

  std::map<Chaine, Chaine> FDictMatieres;
};
