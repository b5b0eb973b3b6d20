#include "queries/RequetesVisuVlm_Evaluation.h"

#include "platform/DateHeure.h"
#include "queries/RequetesVisu_Individu.h"
#include "queries/RequetesVisu_Personnel.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/RequetesVisu_ProfesseurHistorique.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/common/UtilitaireFormatage.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TRequetesVisuEvaluation, TRequetesVisu, nullptr)

TRequetesVisuEvaluation::TRequetesVisuEvaluation(
    TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiEvaluation* AEvaluations,
    TXiEvaluationHistorique* AEvaluationsHistoriques, TXiRelationEvaluationEleve* ARelationsEvaluationEleve,
    TXiService* AServices, TXiProfesseur* AProfesseurs, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
    TRequetesVisuProfesseur* ARequetesVisuProfesseur,
    TRequetesVisuProfesseurHistorique* ARequetesVisuProfesseurHistorique,
    TRequetesVisuPersonnel* ARequetesVisuPersonnel, TRequetesVisuCompetence* ARequetesVisuCompetence,
    TRequetesVisuClasse* ARequetesVisuClasse, TRequetesVisuGroupe* ARequetesVisuGroupe)
    : FNiveauxDAcquisition(ANiveauxDAcquisition),
      FEvaluations(AEvaluations),
      FEvaluationsHistoriques(AEvaluationsHistoriques),
      FRelationsEvaluationEleve(ARelationsEvaluationEleve),
      FServices(AServices),
      FProfesseurs(AProfesseurs),
      FMatieres(AMatieres),
      FNiveaux(ANiveaux),
      FRequetesVisuProfesseur(ARequetesVisuProfesseur),
      FRequetesVisuProfesseurHistorique(ARequetesVisuProfesseurHistorique),
      FRequetesVisuPersonnel(ARequetesVisuPersonnel),
      FRequetesVisuCompetence(ARequetesVisuCompetence),
      FRequetesVisuClasse(ARequetesVisuClasse),
      FRequetesVisuGroupe(ARequetesVisuGroupe) {}

bool TRequetesVisuEvaluation::EvaluationExiste(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation) const {
  return AGenre == tGE_EvaluationHistorique ? FEvaluationsHistoriques->ArticleExiste(ANumeroEvaluation)
                                            : FEvaluations->ArticleExiste(ANumeroEvaluation);
}

void TRequetesVisuEvaluation::LibelleEvaluation(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation,
                                                bool AUneLigne, Chaine& ATexte) const {
  ATexte.clear();
  if (!EvaluationExiste(AGenre, ANumeroEvaluation)) return;
  ATexte = AGenre == tGE_EvaluationHistorique ? RecordDe(*FEvaluationsHistoriques, ANumeroEvaluation).Libelle
                                              : RecordDe(*FEvaluations, ANumeroEvaluation).Libelle;
  if (AUneLigne) ATexte = UtilitaireFormatage::TUtilitaireChaine::EnleveRetourChariot(ATexte);
}

void TRequetesVisuEvaluation::DateEvaluation(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation,
                                             const Chaine& AFormat, Chaine& ATexte) const {
  ATexte.clear();
  if (!EvaluationExiste(AGenre, ANumeroEvaluation)) return;
  const TDateTime date = AGenre == tGE_EvaluationHistorique
                             ? RecordDe(*FEvaluationsHistoriques, ANumeroEvaluation).DateValidation
                             : RecordDe(*FEvaluations, ANumeroEvaluation).DateValidation;
  if (!(date > 0)) return;
  const Chaine format =
      AFormat.empty() ? UtilitaireFormatage::TUtilitaireDate::GetFormatDateCourt(true, true) : AFormat;
  ATexte = FormatDateTime(format, date);
}

void TRequetesVisuEvaluation::AuteurEvaluation(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation,
                                               bool AAvecMatiere, Chaine& ATexte) const {
  ATexte.clear();
  if (!EvaluationExiste(AGenre, ANumeroEvaluation)) return;
  TypeGenreIndividu genre = tGI_Administratif;
  uint32_t individu = 0;
  uint32_t matiere = 0;
  if (AGenre == tGE_EvaluationHistorique) {
    const TypeEvaluationHistorique& evaluation = RecordDe(*FEvaluationsHistoriques, ANumeroEvaluation);
    genre = evaluation.GenreIndividu;
    individu = evaluation.NumeroIndividu;
    matiere = evaluation.NumeroMatiere;
  } else {
    const TypeEvaluation& evaluation = RecordDe(*FEvaluations, ANumeroEvaluation);
    genre = evaluation.GenreIndividu;
    individu = evaluation.NumeroIndividu;
    matiere = evaluation.NumeroMatiere;
  }
  if (genre != tGI_Personnel) {
    MatiereEtProfesseursEvaluation(AGenre, ANumeroEvaluation, ATexte);
    return;
  }
  ATexte = FRequetesVisuPersonnel->NomEtFonctionPersonnel(individu, MNP_Civ_Prenom_Nom);
  if (!AAvecMatiere) return;
  const Chaine libelleMatiere = FMatieres->GetLibelle(matiere);
  if (!libelleMatiere.empty()) ATexte = libelleMatiere + u" - " + ATexte;
}

void TRequetesVisuEvaluation::MatiereEtProfesseursEvaluation(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation,
                                                             Chaine& ATexte) const {
  ATexte.clear();
  if (!EvaluationExiste(AGenre, ANumeroEvaluation)) return;
  if (AGenre == tGE_EvaluationHistorique) {
    const TypeEvaluationHistorique& evaluation = RecordDe(*FEvaluationsHistoriques, ANumeroEvaluation);
    Chaine auteur;
    if (evaluation.GenreIndividu == tGI_Professeur)
      auteur = FRequetesVisuProfesseur->NomProfesseurDeNumero(evaluation.NumeroIndividu, MNP_Nom_IPrenom);
    else if (evaluation.GenreIndividu == tGI_ProfesseurHistorique)
      auteur = FRequetesVisuProfesseurHistorique->NomProfesseurHistoriqueDeNumero(evaluation.NumeroIndividu,
                                                                                 MNP_Nom_IPrenom);
    ATexte = FMatieres->GetLibelle(evaluation.NumeroMatiere) + u" - " + auteur;
    return;
  }
  const uint32_t service = RecordDe(*FEvaluations, ANumeroEvaluation).NumeroService;
  Chaine professeurs;
  const TDynArray<uint32_t> numeros = FServices->NumerosProfesseursCoEnseignement(service, true).VersTableau();
  if (numeros.Length() > 0)
    FRequetesVisuProfesseur->ListeNomsProfesseurs(numeros, numeros.Length() - 1, MNP_Nom_IPrenom, u", ", false, false,
                                                  professeurs);
  ATexte = FMatieres->GetLibelle(FServices->NumeroMatiereDeService(service)) + u" - " + professeurs;
}

void TRequetesVisuEvaluation::TexteEvaluation(TypeGenreEvaluation AGenre, uint32_t ANumeroEvaluation, bool AUneLigne,
                                              Chaine& ATexte) const {
  ATexte.clear();
  if (!EvaluationExiste(AGenre, ANumeroEvaluation)) return;
  Chaine date;
  Chaine auteur;
  Chaine libelle;
  DateEvaluation(AGenre, ANumeroEvaluation, Chaine(), date);
  AuteurEvaluation(AGenre, ANumeroEvaluation, true, auteur);
  LibelleEvaluation(AGenre, ANumeroEvaluation, AUneLigne, libelle);
  ATexte = date + u" - " + auteur + u" - " + libelle;
}
