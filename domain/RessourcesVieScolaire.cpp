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
const TResourceString rsDomaineSans{"domaine.Sans", u"Sans"};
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
