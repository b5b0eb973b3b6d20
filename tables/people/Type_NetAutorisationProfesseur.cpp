#include "tables/people/Type_NetAutorisationProfesseur.h"

namespace {

// The fields that every older form of a part shares with the current record,
// by name.

template <class TAncien>
void CopierProfPrincipal(const TAncien& AAncien, TypeAutorisationProfPrincipal& ANouveau) {
  ANouveau = {};
  ANouveau.SaisieAppGenerale = AAncien.SaisieAppGenerale;
  ANouveau.ModifAppAutresProfs = AAncien.ModifAppAutresProfs;
  ANouveau.ModifPhotoEleve = AAncien.ModifPhotoEleve;
  ANouveau.ImpressionBulletin = AAncien.ImpressionBulletin;
  ANouveau.SaisieOrientation = AAncien.SaisieOrientation;
  ANouveau.ModifierMaquetteReleve = AAncien.ModifierMaquetteReleve;
  ANouveau.AccesModeConseilDeClasse = AAncien.AccesModeConseilDeClasse;
}

// Without AutProfPrincipal, which each form converts with its own converter.
template <class TAncien>
void CopierTessarin(const TAncien& AAncien, TypeAutorisationTessarin& ANouveau) {
  ANouveau = {};
  ANouveau.SaisieNotes = AAncien.SaisieNotes;
  ANouveau.CreationSousService = AAncien.CreationSousService;
  ANouveau.AccesOrientation = AAncien.AccesOrientation;
  ANouveau.AccesHistorique = AAncien.AccesHistorique;
  ANouveau.AccesAssistantSaisie = AAncien.AccesAssistantSaisie;
  ANouveau.AccesCorrecteurOrthographique = AAncien.AccesCorrecteurOrthographique;
  ANouveau.SaisirNiveauA2 = AAncien.SaisirNiveauA2;
  ANouveau.SaisirB2i = AAncien.SaisirB2i;
}

template <class TAncien>
void CopierPunition(const TAncien& AAncien, TypeAutorisationPunition& ANouveau) {
  ANouveau = {};
  ANouveau.AccesPunitions = AAncien.AccesPunitions;
  ANouveau.SaisiePunitions = AAncien.SaisiePunitions;
  ANouveau.CreerMotif = AAncien.CreerMotif;
  ANouveau.AccesStatsPunitions = AAncien.AccesStatsPunitions;
}

template <class TAncien>
void CopierSanction(const TAncien& AAncien, TypeAutorisationSanction& ANouveau) {
  ANouveau = {};
  ANouveau.AccesSanctions = AAncien.AccesSanctions;
  ANouveau.SaisieSanctions = AAncien.SaisieSanctions;
  ANouveau.AccesStatsSanctions = AAncien.AccesStatsSanctions;
}

template <class TAncien>
void CopierCahierDeTexte(const TAncien& AAncien, TypeAutorisationCahierDeTexte& ANouveau) {
  ANouveau = {};
  ANouveau.SaisieCahierDeTexte = AAncien.SaisieCahierDeTexte;
  ANouveau.ToutConsulter = AAncien.ToutConsulter;
  ANouveau.JoindreDocument = AAncien.JoindreDocument;
  ANouveau.TailleMaxDocJoint = AAncien.TailleMaxDocJoint;
}

template <class TAncien>
void CopierNet(const TAncien& AAncien, TypeAutorisationNet& ANouveau) {
  ANouveau = {};
  ANouveau.AccesLoginEleve = AAncien.AccesLoginEleve;
  ANouveau.AccesActualites = AAncien.AccesActualites;
  ANouveau.SaisirActualites = AAncien.SaisirActualites;
  ANouveau.SaisirFournituresScolaires = AAncien.SaisirFournituresScolaires;
}

// The eight permissions of the oldest internship forms. Every form restricted
// the consultation to the teacher's own pupils, and the entry to his
// classes, as soon as it allowed consultation.
template <class TAncien>
void CopierStage(const TAncien& AAncien, TypeAutorisationStage& ANouveau) {
  ANouveau = {};
  ANouveau.ConsulterStage = AAncien.ConsulterStage;
  ANouveau.SaisieStage = AAncien.SaisieStage;
  ANouveau.AccesOffreDeStage = AAncien.AccesOffreDeStage;
  ANouveau.SaisieOffreDeStage = AAncien.SaisieOffreDeStage;
  ANouveau.AccesEntreprise = AAncien.AccesEntreprise;
  ANouveau.SaisieEntreprise = AAncien.SaisieEntreprise;
  ANouveau.AccesMaitreDeStage = AAncien.AccesMaitreDeStage;
  ANouveau.SaisieMaitreDeStage = AAncien.SaisieMaitreDeStage;
  ANouveau.LimiterConsultEleves = AAncien.ConsulterStage;
  ANouveau.LimiterSaisieClasse = AAncien.ConsulterStage;
}

// The competence forms before the personal pillar and the evaluations: who
// entered competences entered those too.
template <class TAncien>
void CopierCompetence(const TAncien& AAncien, TypeAutorisationCompetence& ANouveau) {
  ANouveau = {};
  ANouveau.SaisirCompetences = AAncien.SaisirCompetences;
  ANouveau.SaisirPilier1 = AAncien.SaisirPilier1;
  ANouveau.SaisirNiveauA2 = AAncien.SaisirNiveauA2;
  ANouveau.SaisirPilier3 = AAncien.SaisirPilier3;
  ANouveau.SaisirPilier4 = AAncien.SaisirPilier4;
  ANouveau.SaisirPilier5 = AAncien.SaisirPilier5;
  ANouveau.SaisirPilier6 = AAncien.SaisirPilier6;
  ANouveau.SaisirPilier7 = AAncien.SaisirPilier7;
  ANouveau.SaisirPilierPerso = AAncien.SaisirCompetences;
  ANouveau.SaisirEvaluations = AAncien.SaisirCompetences;
}

// The top-level permissions that every older teacher-mode form has; the
// other fields are set by each converter.
template <class TAncien>
void CopierModeEnseignant(const TAncien& AAncien, TypeAutorisationModeEnseignant& ANouveau) {
  ANouveau = {};
  ANouveau.SaisieNotes = AAncien.SaisieNotes;
  ANouveau.CreationSousService = AAncien.CreationSousService;
  ANouveau.AccesServiceAutreProfs = AAncien.AccesServiceAutreProfs;
  ANouveau.MasquerAppreciation = AAncien.MasquerAppreciation;
  ANouveau.AccesOrientation = AAncien.AccesOrientation;
  ANouveau.AccesDossierEleve = AAncien.AccesDossierEleve;
  ANouveau.AccesStage = AAncien.AccesStage;
  ANouveau.AccesFicheInfirmerie = AAncien.AccesFicheInfirmerie;
  ANouveau.AccesDossierVieScolaire = AAncien.AccesDossierVieScolaire;
  ANouveau.AccesPhotoEleve = AAncien.AccesPhotoEleve;
  ANouveau.AccesHistorique = AAncien.AccesHistorique;
  ANouveau.AccesToutBulletin = AAncien.AccesToutBulletin;
  ANouveau.AccesAgenda = AAncien.AccesAgenda;
  ANouveau.AccesMenu = AAncien.AccesMenu;
  ANouveau.AccesAssistantSaisie = AAncien.AccesAssistantSaisie;
  ANouveau.AccesCorrecteurOrthographique = AAncien.AccesCorrecteurOrthographique;
  ANouveau.ImportTessarin = AAncien.ImportTessarin;
  ANouveau.DeciderReceptionMailParents = AAncien.DeciderReceptionMailParents;
  ANouveau.AccesNotesEtDevoirs = AAncien.AccesNotesEtDevoirs;
  ANouveau.ModifierFicheService = AAncien.ModifierFicheService;
  ANouveau.ModifCoefGeneral = AAncien.ModifCoefGeneral;
  ANouveau.AccesTrombinoProf = AAncien.AccesTrombinoProf;
  ANouveau.AccesEmploiDuTemps = AAncien.AccesEmploiDuTemps;
  ANouveau.AccesFicheResponsables = AAncien.AccesFicheResponsables;
  // The export to calendars came with every profile when it appeared.
  ANouveau.AccesExportICAL = true;
}

}  // namespace

void ConvertirModeEnseignantAvant21(const TypeNetAutorisationModeEnseignantAvant21& AAncien,
                                    TypeAutorisationModeEnseignant& ANouveau) {
  CopierModeEnseignant(AAncien, ANouveau);
  ANouveau.CreerDossierVieScolaire = AAncien.CreerDossierVieScolaire;
  ANouveau.ModifierDossierVieScolaire = AAncien.ModifierDossierVieScolaire;
  ANouveau.AutAbsence = AAncien.AutAbsence;
  ANouveau.AutPunition = AAncien.AutPunition;
  ANouveau.AutSanction = AAncien.AutSanction;
  ANouveau.AutCahierDeTexte = AAncien.AutCahierDeTexte;
  ANouveau.AutProfPrincipal = AAncien.AutProfPrincipal;
  ANouveau.AutNet = AAncien.AutNet;
  ANouveau.AutCompetence = AAncien.AutCompetence;
  ANouveau.AutStage = AAncien.AutStage;
  ANouveau.ModifierFicheProf = AAncien.ModifierFicheProf;
}

void ConvertirModeEnseignantQELAvant20(const TypeNetAutorisationModeEnseignantQELAvant20& AAncien,
                                       TypeAutorisationModeEnseignant& ANouveau) {
  CopierModeEnseignant(AAncien, ANouveau);
  ANouveau.AutAbsence = AAncien.AutAbsence;
  ANouveau.AutPunition = AAncien.AutPunition;
  ANouveau.AutSanction = AAncien.AutSanction;
  ANouveau.AutCahierDeTexte = AAncien.AutCahierDeTexte;
  ANouveau.AutProfPrincipal = AAncien.AutProfPrincipal;
  ANouveau.AutNet = AAncien.AutNet;
  ConvertirCompetenceQELAvant20(AAncien.AutCompetence, ANouveau.AutCompetence);
  ConvertirStageQELAvant20(AAncien.AutStage, ANouveau.AutStage);
  // The teacher's own form was not editable from the timetabling product.
  ANouveau.ModifierFicheProf = false;
}

void ConvertirModeEnseignantVLMAvant20(const TypeNetAutorisationModeEnseignantVLMAvant20& AAncien,
                                       TypeAutorisationModeEnseignant& ANouveau) {
  CopierModeEnseignant(AAncien, ANouveau);
  ANouveau.AutAbsence = AAncien.AutAbsence;
  ANouveau.AutPunition = AAncien.AutPunition;
  ANouveau.AutSanction = AAncien.AutSanction;
  ANouveau.AutCahierDeTexte = AAncien.AutCahierDeTexte;
  ANouveau.AutProfPrincipal = AAncien.AutProfPrincipal;
  ANouveau.AutNet = AAncien.AutNet;
  ANouveau.AutCompetence = AAncien.AutCompetence;
  ConvertirStageVLMAvant20(AAncien.AutStage, ANouveau.AutStage);
  ANouveau.ModifierFicheProf = AAncien.ModifierFicheProf;
}

void ConvertirModeEnseignantVLMAvant12(const TypeNetAutorisationModeEnseignantVLMAvant12& AAncien,
                                       TypeAutorisationModeEnseignant& ANouveau) {
  CopierModeEnseignant(AAncien, ANouveau);
  ConvertirAbsenceVLMAvant12(AAncien.AutAbsence, ANouveau.AutAbsence);
  ConvertirPunitionVLMAvant12(AAncien.AutPunition, ANouveau.AutPunition);
  ConvertirSanctionVLMAvant12(AAncien.AutSanction, ANouveau.AutSanction);
  ConvertirCahierDeTexteVLMAvant12(AAncien.AutCahierDeTexte, ANouveau.AutCahierDeTexte);
  ConvertirProfPrincipalVLMAvant12(AAncien.AutProfPrincipal, ANouveau.AutProfPrincipal);
  ConvertirNetVLMAvant12(AAncien.AutNet, ANouveau.AutNet);
  ConvertirCompetenceVLMAvant12(AAncien.AutCompetence, ANouveau.AutCompetence);
  ConvertirStageVLMAvant12(AAncien.AutStage, ANouveau.AutStage);
  // The computing certificate (B2i) became the fourth pillar.
  ANouveau.AutCompetence.SaisirPilier4 = AAncien.SaisirB2i;
}

void ConvertirModeEnseignantVLMAvant11(const TypeNetAutorisationModeEnseignantVLMAvant11& AAncien,
                                       TypeAutorisationModeEnseignant& ANouveau) {
  CopierModeEnseignant(AAncien, ANouveau);
  ConvertirAbsenceVLMAvant11(AAncien.AutAbsence, ANouveau.AutAbsence);
  ConvertirPunitionVLMAvant11(AAncien.AutPunition, ANouveau.AutPunition);
  ConvertirSanctionVLMAvant11(AAncien.AutSanction, ANouveau.AutSanction);
  ConvertirCahierDeTexteVLMAvant11(AAncien.AutCahierDeTexte, ANouveau.AutCahierDeTexte);
  ConvertirProfPrincipalVLMAvant11(AAncien.AutProfPrincipal, ANouveau.AutProfPrincipal);
  ConvertirNetVLMAvant11(AAncien.AutNet, ANouveau.AutNet);
  ConvertirStageVLMAvant11(AAncien.AutStage, ANouveau.AutStage);
  // This form had no competence part: the language level was the only
  // competence entered then, so it gives the entry of competences too. The
  // computing certificate was not a competence right: SaisirB2i is not read.
  ANouveau.AutCompetence = {};
  ANouveau.AutCompetence.SaisirCompetences = AAncien.SaisirNiveauA2;
  ANouveau.AutCompetence.SaisirNiveauA2 = AAncien.SaisirNiveauA2;
}

void ConvertirTessarinQELAvant20(const TypeNetAutorisationTessarinQELAvant20& AAncien,
                                 TypeAutorisationTessarin& ANouveau) {
  CopierTessarin(AAncien, ANouveau);
  ConvertirProfPrincipalQELAvant20(AAncien.AutProfPrincipal, ANouveau.AutProfPrincipal);
}

void ConvertirTessarinVLMAvant12(const TypeNetAutorisationTessarinVLMAvant12& AAncien,
                                 TypeAutorisationTessarin& ANouveau) {
  CopierTessarin(AAncien, ANouveau);
  ConvertirProfPrincipalVLMAvant12(AAncien.AutProfPrincipal, ANouveau.AutProfPrincipal);
}

void ConvertirTessarinVLMAvant11(const TypeNetAutorisationTessarinVLMAvant11& AAncien,
                                 TypeAutorisationTessarin& ANouveau) {
  CopierTessarin(AAncien, ANouveau);
  ConvertirProfPrincipalVLMAvant11(AAncien.AutProfPrincipal, ANouveau.AutProfPrincipal);
}

void ConvertirAbsenceVLMAvant12(const TypeNetAutorisationAbsenceVLMAvant12& AAncien,
                                TypeAutorisationAbsence& ANouveau) {
  ANouveau = {};
  ANouveau.AccederToutesAbsences = AAncien.AccederToutesAbsences;
  ANouveau.AccederAbsencesSemaineEnCours = AAncien.AccederAbsencesSemaineEnCours;
  ANouveau.NbSemainesAvant = AAncien.NbSemainesAvant;
  ANouveau.NbSemainesApres = AAncien.NbSemainesApres;
  ANouveau.AutoriserSaisie = AAncien.AutoriserSaisie;
  ANouveau.SaisieNbJoursAvant = AAncien.SaisieNbJoursAvant;
  ANouveau.AccederStatistiqueParClasse = AAncien.AccederStatistiqueParClasse;
  ANouveau.SaisirAbsenceHorsDeSesCours = AAncien.SaisirAbsenceHorsDeSesCours;
  ANouveau.SaisieAbsenceOuverte = AAncien.SaisieAbsenceOuverte;
  ANouveau.SaisieSimplifiee = AAncien.SaisieSimplifiee;
}

void ConvertirAbsenceVLMAvant11(const TypeNetAutorisationAbsenceVLMAvant11& AAncien,
                                TypeAutorisationAbsence& ANouveau) {
  ANouveau = {};
  ANouveau.AccederToutesAbsences = AAncien.AccederToutesAbsences;
  ANouveau.AccederAbsencesSemaineEnCours = AAncien.AccederAbsencesSemaineEnCours;
  ANouveau.NbSemainesAvant = AAncien.NbSemainesAvant;
  ANouveau.NbSemainesApres = AAncien.NbSemainesApres;
  // The entry was limited to the day itself: one day back when it was allowed,
  // none otherwise.
  ANouveau.AutoriserSaisie = AAncien.SaisirAbsenceDuJour;
  ANouveau.SaisieNbJoursAvant = AAncien.SaisirAbsenceDuJour ? 1 : 0;
  ANouveau.AccederStatistiqueParClasse = AAncien.AccederStatistiqueParClasse;
  ANouveau.SaisirAbsenceHorsDeSesCours = AAncien.SaisirAbsenceHorsDeSesCours;
  ANouveau.SaisieAbsenceOuverte = AAncien.SaisieAbsenceOuverte;
}

void ConvertirSanctionVLMAvant12(const TypeNetAutorisationSanctionVLMAvant12& AAncien,
                                 TypeAutorisationSanction& ANouveau) {
  CopierSanction(AAncien, ANouveau);
}

void ConvertirSanctionVLMAvant11(const TypeNetAutorisationSanctionVLMAvant11& AAncien,
                                 TypeAutorisationSanction& ANouveau) {
  CopierSanction(AAncien, ANouveau);
}

void ConvertirPunitionVLMAvant12(const TypeNetAutorisationPunitionVLMAvant12& AAncien,
                                 TypeAutorisationPunition& ANouveau) {
  CopierPunition(AAncien, ANouveau);
}

void ConvertirPunitionVLMAvant11(const TypeNetAutorisationPunitionVLMAvant11& AAncien,
                                 TypeAutorisationPunition& ANouveau) {
  CopierPunition(AAncien, ANouveau);
}

void ConvertirCahierDeTexteVLMAvant12(const TypeNetAutorisationCahierDeTexteVLMAvant12& AAncien,
                                      TypeAutorisationCahierDeTexte& ANouveau) {
  CopierCahierDeTexte(AAncien, ANouveau);
}

void ConvertirCahierDeTexteVLMAvant11(const TypeNetAutorisationCahierDeTexteVLMAvant11& AAncien,
                                      TypeAutorisationCahierDeTexte& ANouveau) {
  CopierCahierDeTexte(AAncien, ANouveau);
}

void ConvertirProfPrincipalQELAvant20(const TypeNetAutorisationProfPrincipalQELAvant20& AAncien,
                                      TypeAutorisationProfPrincipal& ANouveau) {
  CopierProfPrincipal(AAncien, ANouveau);
}

void ConvertirProfPrincipalVLMAvant12(const TypeNetAutorisationProfPrincipalVLMAvant12& AAncien,
                                      TypeAutorisationProfPrincipal& ANouveau) {
  CopierProfPrincipal(AAncien, ANouveau);
}

void ConvertirProfPrincipalVLMAvant11(const TypeNetAutorisationProfPrincipalVLMAvant11& AAncien,
                                      TypeAutorisationProfPrincipal& ANouveau) {
  CopierProfPrincipal(AAncien, ANouveau);
}

void ConvertirNetVLMAvant12(const TypeNetAutorisationNetVLMAvant12& AAncien, TypeAutorisationNet& ANouveau) {
  CopierNet(AAncien, ANouveau);
}

void ConvertirNetVLMAvant11(const TypeNetAutorisationNetVLMAvant11& AAncien, TypeAutorisationNet& ANouveau) {
  CopierNet(AAncien, ANouveau);
}

void ConvertirStageQELAvant20(const TypeNetAutorisationStageQELAvant20& AAncien, TypeAutorisationStage& ANouveau) {
  CopierStage(AAncien, ANouveau);
  ANouveau.AccesSession = AAncien.AccesSession;
  ANouveau.SaisieSession = AAncien.SaisieSession;
  ANouveau.SaisieSuivi = AAncien.SaisieSuivi;
  ANouveau.PublipostageConvention = AAncien.PublipostageConvention;
}

void ConvertirStageVLMAvant20(const TypeNetAutorisationStageVLMAvant20& AAncien, TypeAutorisationStage& ANouveau) {
  // The form's own LimiterConsultEleves and LimiterSaisieClasse are not
  // used: both follow ConsulterStage, as in the older forms.
  CopierStage(AAncien, ANouveau);
  ANouveau.LimiterConsultClasse = AAncien.LimiterConsultClasse;
  ANouveau.LimiterSaisieEleves = AAncien.LimiterSaisieEleves;
  ANouveau.AccesSession = AAncien.AccesSession;
  ANouveau.SaisieSession = AAncien.SaisieSession;
  ANouveau.SaisieSuivi = AAncien.SaisieSuivi;
  ANouveau.PublipostageConvention = AAncien.PublipostageConvention;
  ANouveau.PublipostageAbsence = AAncien.PublipostageAbsence;
}

void ConvertirStageVLMAvant12(const TypeNetAutorisationStageVLMAvant12& AAncien, TypeAutorisationStage& ANouveau) {
  CopierStage(AAncien, ANouveau);
}

void ConvertirStageVLMAvant11(const TypeNetAutorisationStageVLMAvant11& AAncien, TypeAutorisationStage& ANouveau) {
  CopierStage(AAncien, ANouveau);
  ANouveau.LimiterSaisieEleves = true;
  ANouveau.LimiterSaisieClasse = false;
}

void ConvertirCompetenceQELAvant20(const TypeNetAutorisationCompetenceQELAvant20& AAncien,
                                   TypeAutorisationCompetence& ANouveau) {
  // The form's own SaisirPilierPerso, SaisirGrille and SaisirSousItems are
  // not used.
  CopierCompetence(AAncien, ANouveau);
}

void ConvertirCompetenceVLMAvant12(const TypeNetAutorisationCompetenceVLMAvant12& AAncien,
                                   TypeAutorisationCompetence& ANouveau) {
  CopierCompetence(AAncien, ANouveau);
}
