#include "domain/RessourcesVieScolaire.h"

const TResourceString rsDomaineSuffixeHeures{"domaine.SuffixeHeures", u"h"};
const TResourceString rsDomaineSuffixeMinutes{"domaine.SuffixeMinutes", u"min"};

const TResourceString rsDomainePassageLe{"domaine.PassageLe", u"Le"};
const TResourceString rsDomaineDe{"domaine.De", u"de"};
const TResourceString rsDomaineA{"domaine.A", u"à"};
const TResourceString rsDomaineDureeInconnue{"domaine.DureeInconnue", u"?"};
const TResourceString rsDomaineInterventionBreve{"domaine.InterventionBreve", u"Brève"};
const TResourceString rsDomaineInterventionProlongee{"domaine.InterventionProlongee", u"Prolongée"};
const TResourceString rsDomaineInterventionTemporaire{"domaine.InterventionTemporaire", u"Temporaire"};
const TResourceString rsDomaineIssueHospitalisation{"domaine.IssueHospitalisation", u"Hospitalisation"};
const TResourceString rsDomaineIssueRetourClasse{"domaine.IssueRetourClasse", u"Retour en classe"};
const TResourceString rsDomaineIssueRetourDomicile{"domaine.IssueRetourDomicile", u"Retour au domicile"};

const TResourceString rsDomaineInterrompuLe{"domaine.InterrompuLe", u"Interrompu le"};
const TResourceString rsDomaineStagePrevu{"domaine.StagePrevu", u"prévu"};
const TResourceString rsDomaineStageEnCours{"domaine.StageEnCours", u"En cours"};
const TResourceString rsDomaineStageInterrompu{"domaine.StageInterrompu", u"Interrompu"};
const TResourceString rsDomaineStageTermine{"domaine.StageTermine", u"Terminé"};
const TResourceString rsDomaineMasque{"domaine.Masque", u"*****"};

const TResourceString rsDomaineCategorieComportement{"domaine.CategorieComportement", u"Comportement"};
const TResourceString rsDomaineCategorieSante{"domaine.CategorieSante", u"Santé"};
const TResourceString rsDomaineCategorieSocial{"domaine.CategorieSocial", u"Famille / Social"};
const TResourceString rsDomaineCategorieDivers{"domaine.CategorieDivers", u"Divers"};

const TResourceString rsDomaineJournalDossier{"domaine.JournalDossier", u"Dossier de vie scolaire"};
const TResourceString rsDomaineRaisonDossierEnDouble{
    "domaine.RaisonDossierEnDouble", u"dossier en double d'une punition, qui n'en contient pas d'autre élément"};

const TResourceString rsDomaineQuestionSansReponse{"domaine.QuestionSansReponse",
                                                   u"Question laissée sans réponse (pas d'écran) : non"};
const TResourceString rsDomaineQuestionNonPosee{"domaine.QuestionNonPosee", u"%0:s (%1:d lignes concernées)"};
const TResourceString rsDomaineInformation{"domaine.Information", u"Information"};
const TResourceString rsDomaineCorrectionApresChargement{"domaine.CorrectionApresChargement",
                                                         u"Correction après le chargement de la base"};
const TResourceString rsDomaineLigneCorrectionApresChargement{"domaine.LigneCorrectionApresChargement",
                                                              u"%0:s d'ident %1:d : %2:s"};

const TResourceString rsDomaineDureeDemi{"domaine.DureeDemi", u"1/2 "};
const TResourceString rsDomaineJournee{"domaine.Journee", u"journée"};
const TResourceString rsDomaineJour{"domaine.Jour", u"jour"};
const TResourceString rsDomaineJours{"domaine.Jours", u"jours"};
const TResourceString rsDomaineNuit{"domaine.Nuit", u"nuit"};
const TResourceString rsDomaineNuits{"domaine.Nuits", u"nuits"};
const TResourceString rsDomaineSemaineDuree{"domaine.SemaineDuree", u"semaine"};
const TResourceString rsDomaineSemaines{"domaine.Semaines", u"semaines"};
const TResourceString rsDomaineMois{"domaine.Mois", u"mois"};
const TResourceString rsDomaineQuestionDepersonnaliserSanctions{
    "domaine.QuestionDepersonnaliserSanctions", u"Voulez-vous supprimer les sanctions datant de plus d'un an ?"};
const TResourceString rsDomaineSanctionsDepersonnalisees{"domaine.SanctionsDepersonnalisees",
                                                         u"sanctions de plus d'un an ont été supprimées."};
const TResourceString rsDomaineJournalSanction{"domaine.JournalSanction", u"Sanction"};
const TResourceString rsDomaineCorrectionDatesSanction{"domaine.CorrectionDatesSanction",
                                                       u"dates de début et de fin ramenées au jour"};

const TResourceString rsDomaineExclusionDeCours{"domaine.ExclusionDeCours", u"Exclusion de cours"};
const TResourceString rsDomaineQuestionDepersonnaliserPunitions{
    "domaine.QuestionDepersonnaliserPunitions", u"Voulez-vous supprimer les punitions datant de plus d'un an ?"};
const TResourceString rsDomainePunitionsDepersonnalisees{"domaine.PunitionsDepersonnalisees",
                                                         u"punitions de plus d'un an ont été supprimées."};
const TResourceString rsDomaineJournalPunition{"domaine.JournalPunition", u"Punition"};
const TResourceString rsDomaineCorrectionDossierPunition{"domaine.CorrectionDossierPunition",
                                                         u"dossier créé, son motif l'exige"};
const TResourceString rsDomaineCorrectionNaturePunition{"domaine.CorrectionNaturePunition",
                                                        u"nature remplacée par l'exclusion de cours prédéfinie"};
const TResourceString rsDomaineCorrectionProgrammationPunition{"domaine.CorrectionProgrammationPunition",
                                                               u"programmation vide créée"};
const TResourceString rsDomaineCorrectionDateDemandePunition{"domaine.CorrectionDateDemandePunition",
                                                             u"date de demande fixée au premier jour de l'année"};
