#pragma once
// TRequetesVisuEvaluation: the texts of a competence evaluation, of the
// current year (tGE_Evaluation) or a former one (tGE_EvaluationHistorique):
// its label, its date, its author and the subject and teachers it belongs
// to. An evaluation that does not exist gives empty texts. The tables and
// queries are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"
#include "tables/marks/Type_GenreEvaluation.h"

class TXiNiveauDAcquisition;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiRelationEvaluationEleve;
class TXiService;
class TXiProfesseur;
class TXiMatiere;
class TXiNiveau;
class TRequetesVisuProfesseur;
class TRequetesVisuProfesseurHistorique;
class TRequetesVisuPersonnel;
class TRequetesVisuCompetence;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;

class TRequetesVisuEvaluation : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuEvaluation);

 public:
  TRequetesVisuEvaluation(TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiEvaluation* AEvaluations,
                          TXiEvaluationHistorique* AEvaluationsHistoriques,
                          TXiRelationEvaluationEleve* ARelationsEvaluationEleve, TXiService* AServices,
                          TXiProfesseur* AProfesseurs, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                          TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                          TRequetesVisuProfesseurHistorique* ARequetesVisuProfesseurHistorique,
                          TRequetesVisuPersonnel* ARequetesVisuPersonnel,
                          TRequetesVisuCompetence* ARequetesVisuCompetence, TRequetesVisuClasse* ARequetesVisuClasse,
                          TRequetesVisuGroupe* ARequetesVisuGroupe);

  // Its Libelle, each CR LF made one space with AUneLigne.
  void LibelleEvaluation(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation, bool AUneLigne,
                         Chaine& ATexte) const;
  // DateValidation in AFormat, or in the program's short date format when
  // AFormat is empty; empty when the date is not above 0.
  void DateEvaluation(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation, const Chaine& AFormat,
                      Chaine& ATexte) const;
  // A staff member's evaluation: "<name and function>", after "<subject> -
  // " with AAvecMatiere when the subject has a label; any other author:
  // MatiereEtProfesseursEvaluation.
  void AuteurEvaluation(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation, bool AAvecMatiere,
                        Chaine& ATexte) const;
  // "<subject> - <teachers>": for a current evaluation its service's
  // subject and teachers (co-teachers included) joined by ", "; for a
  // former one its subject and its author (a teacher or a former teacher).
  void MatiereEtProfesseursEvaluation(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation, Chaine& ATexte) const;
  // "<date> - <author with subject> - <label>".
  void TexteEvaluation(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation, bool AUneLigne, Chaine& ATexte) const;

 private:
  bool EvaluationExiste(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation) const;

  TXiNiveauDAcquisition* FNiveauxDAcquisition;
  TXiEvaluation* FEvaluations;
  TXiEvaluationHistorique* FEvaluationsHistoriques;
  TXiRelationEvaluationEleve* FRelationsEvaluationEleve;
  TXiService* FServices;
  TXiProfesseur* FProfesseurs;
  TXiMatiere* FMatieres;
  TXiNiveau* FNiveaux;
  TRequetesVisuProfesseur* FRequetesVisuProfesseur;
  TRequetesVisuProfesseurHistorique* FRequetesVisuProfesseurHistorique;
  TRequetesVisuPersonnel* FRequetesVisuPersonnel;
  TRequetesVisuCompetence* FRequetesVisuCompetence;
  TRequetesVisuClasse* FRequetesVisuClasse;
  TRequetesVisuGroupe* FRequetesVisuGroupe;
};
