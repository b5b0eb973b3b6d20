#pragma once
// The classes of a school base: creation (level taken from the name when none
// is given, the default class's availabilities and subject constraints
// copied, the history of a former class of the same name taken over, one
// marking-period relation per period, one competence link per stage of the
// level, one staff link per staff member), the plain settings, the timetable
// constraints, the calendar, the level, the marking kind, and deletion with
// the rows of some thirty tables that refer to a class. The main interface
// is registered in the plain form. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Classe.h"

class TXiClasse;
class TXiContraintesClasse;

class TServiceClasse final : public TServiceLocal, public IServiceClasse {
  MK_CLASSE(TServiceClasse);

 public:
  TServiceClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- Creation and the plain settings of a class
  void Creer(const Chaine& ANom, bool ACreationClasseParDefaut, uint32_t& ANumeroCree) override;
  void CreerInfosCompletAvecContraintes(const Chaine& ANom, const Chaine& AInfos, uint32_t AEffectif, uint32_t ANumeroCalendrier, uint32_t ANumeroNiveau, uint32_t ANumeroProfPrincipal, uint32_t ANumeroProfPrincipal2, uint32_t ANumeroDivisionGEP, const Chaine& ANomDivisionGEP, uint32_t ANumeroEtablissementBase, int32_t ACouleur, TypeContraintesClasse& AContraintesClasse, TypeGenreNotation AGenreNotation, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroClasse, const Chaine& ANom) override;
  MK_OPERATIONS_GENEREES(TServiceClasse);
  void ModifierProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal) override;
  void ModifierProfPrincipal2(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal2) override;
  void ModifierDivisionGEP(uint32_t ANumeroClasse, uint32_t ANumeroDivisionGEP) override;
  void ModifierEtablissement(uint32_t ANumeroClasse, uint32_t ANumeroEtablissementBase) override;
  void ModifierExamenScolaire(uint32_t ANumeroClasse, uint32_t ANumeroExamenScolaire) override;
  void ModifierFiliere(uint32_t ANumeroClasse, uint32_t ANumeroFiliere) override;
  void ModifierDatesSaisieOrientations(uint32_t ANumeroClasse, TypeSetDateSaisieOrientation AEnsembleDates, TDateTime ADate) override;
  void ModifierPublierSaisieOrientations(uint32_t ANumeroClasse, TypeSetPublierSaisieOrientation AEnsemblePublier, bool APublier) override;
  IPtr<IResultat> ModifierPublierSaisieOrientationsTableau(TOpenArray<uint32_t> ATableauClasses, TypeSetPublierSaisieOrientation AEnsemblePublier, bool APublier, TypeOptionOperationTableau AOption) override;

  // ---- Timetable constraints, calendar, level and marking kind
  void ModifierTravailEnDemiJournee(uint32_t ANumeroClasse, bool ATravailEnDemiJournee) override;
  IPtr<IResultat> ModifierTravailEnDemiJourneeTableau(TOpenArray<uint32_t> ATableauClasses, bool ATravailEnDemiJournee, TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresParJour(uint32_t ANumeroClasse, uint32_t AMaxHeuresParJour) override;
  IPtr<IResultat> ModifierMaxHeuresParJourTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t AMaxHeuresParJour, TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresMatin(uint32_t ANumeroClasse, uint32_t AMaxHeuresMatin) override;
  IPtr<IResultat> ModifierMaxHeuresMatinTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t AMaxHeuresMatin, TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresApresMidi(uint32_t ANumeroClasse, uint32_t AMaxHeuresApresMidi) override;
  IPtr<IResultat> ModifierMaxHeuresApresMidiTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t AMaxHeuresApresMidi, TypeOptionOperationTableau AOption) override;
  void ModifierMaxMatinsTravailles(uint32_t ANumeroClasse, uint32_t AMaxMatinsTravailles) override;
  IPtr<IResultat> ModifierMaxMatinsTravaillesTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t AMaxMatinsTravailles, TypeOptionOperationTableau AOption) override;
  void ModifierMaxApresMidisTravailles(uint32_t ANumeroClasse, uint32_t AMaxApresMidisTravailles) override;
  IPtr<IResultat> ModifierMaxApresMidisTravaillesTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t AMaxApresMidisTravailles, TypeOptionOperationTableau AOption) override;
  void ModifierCalendrier(uint32_t ANumeroClasse, uint32_t ANumeroCalendrier) override;
  IPtr<IResultat> ModifierCalendrierTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t ANumeroCalendrier, TypeOptionOperationTableau AOption) override;
  void ModifierNiveau(uint32_t ANumeroClasse, uint32_t ANumeroNiveau, bool AAvecRepercutionSurGroupe) override;
  IPtr<IResultat> ModifierNiveauTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t ANumeroNiveau, bool AAvecRepercutionSurGroupe, TypeOptionOperationTableau AOption) override;
  void ModifierJoursEcourtesMatin(uint32_t ANumeroClasse, uint32_t AJoursEcourtesMatin) override;
  IPtr<IResultat> ModifierJoursEcourtesMatinTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t AJoursEcourtesMatin, TypeOptionOperationTableau AOption) override;
  void ModifierHeuresEcourteesMatin(uint32_t ANumeroClasse, uint32_t AHeuresEcourteesMatin) override;
  IPtr<IResultat> ModifierHeuresEcourteesMatinTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t AHeuresEcourteesMatin, TypeOptionOperationTableau AOption) override;
  void ModifierJoursEcourtesApresMidi(uint32_t ANumeroClasse, uint32_t AJoursEcourtesApresMidi) override;
  IPtr<IResultat> ModifierJoursEcourtesApresMidiTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t AJoursEcourtesApresMidi, TypeOptionOperationTableau AOption) override;
  void ModifierHeuresEcourteesApresMidi(uint32_t ANumeroClasse, uint32_t AHeuresEcourteesApresMidi) override;
  IPtr<IResultat> ModifierHeuresEcourteesApresMidiTableau(TOpenArray<uint32_t> ATableauClasses, uint32_t AHeuresEcourteesApresMidi, TypeOptionOperationTableau AOption) override;
  void ModifierJoursConcernesDemiPension(uint32_t ANumeroClasse, TypeJoursSemaine AJoursConcernes) override;
  IPtr<IResultat> ModifierJoursConcernesDemiPensionTableau(TOpenArray<uint32_t> ATableauClasses, TypeJoursSemaine AJoursConcernes, TypeOptionOperationTableau AOption) override;
  void AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroClasse, TypeJoursSemaine AJoursConcernes, bool AAjout) override;
  IPtr<IResultat> AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(TOpenArray<uint32_t> ATableauClasses, TypeJoursSemaine AJoursConcernes, bool AAjout, TypeOptionOperationTableau AOption) override;
  void AffecterContraintesInitiales(uint32_t ANumeroClasse) override;
  void ModifierGenreNotation(uint32_t ANumeroClasse, TypeGenreNotation AGenreNotation) override;
  IPtr<IResultat> ModifierGenreNotationTableau(TOpenArray<uint32_t> ATableauClasses, TypeGenreNotation AGenreNotation, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ReInitialiserContraintesTableau(TOpenArray<uint32_t> ATableauClasses, TypeOptionOperationTableau AOption) override;

  // ---- Deletion
  void Supprimer(uint32_t ANumeroClasse) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauClasses, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  // The default publication date of the national exam results for a
  // marking kind: the official second trimester's end plus one day
  // (trimesters), the official first semester's end plus one day
  // (semesters), the year's first date (year), 0 for any other kind.
  TDateTime DatePublierBrevetParDefaut(TypeGenreNotation AGenreNotation) const;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiClasse& Xi() const;
  // The former class whose name equals ANom without regard to case and
  // accents, ANom taken as the code page holds it; 0 when none.
  uint32_t ClasseHistoriqueDeNom(const Chaine& ANom) const;
  // The history rows of the former class pointed to the class, then the
  // former class deleted.
  void ReprendreClasseHistorique(uint32_t ANumeroClasseHistorique, uint32_t ANumeroClasse);
  // The level a class of that name gets when it is given none, created
  // when the base has none.
  uint32_t NiveauDuNom(const Chaine& ANom);
  // The creation steps both creations share, inside their transaction; the
  // new class's number.
  uint32_t CreerClasse(const TypeClasse& AClasse, bool ACreationClasseParDefaut);
  // ---- Deletion's steps
  void SupprimerDependances(uint32_t ANumeroClasse, const TypeClasse& AClasse);
};
