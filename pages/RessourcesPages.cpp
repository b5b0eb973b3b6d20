#include "pages/RessourcesPages.h"

const TResourceString AucuneMention{"pages.AucuneMention", u"Aucune"};

const TResourceString VlmHttpPeriodeTousLesDevoirs{"pages.VlmHttpPeriodeTousLesDevoirs", u"Tous les devoirs"};
const TResourceString VlmHttpPeriodeAnneeTrimestres{"pages.VlmHttpPeriodeAnneeTrimestres",
                                                    u"Année (Trois trimestres)"};
const TResourceString VlmHttpPeriodeAnneeSemestres{"pages.VlmHttpPeriodeAnneeSemestres", u"Année (Deux semestres)"};
const TResourceString VlmHttpPeriodeAnneeComplete{"pages.VlmHttpPeriodeAnneeComplete", u"Année complète"};
const TResourceString VlmHttpPeriodeAujourdhui{"pages.VlmHttpPeriodeAujourdhui", u"Aujourd'hui"};
const TResourceString VlmHttpPeriodeSemainePrecedente{"pages.VlmHttpPeriodeSemainePrecedente",
                                                      u"Semaine précédente"};
const TResourceString VlmHttpPeriodeSemaineEnCours{"pages.VlmHttpPeriodeSemaineEnCours", u"Semaine en cours"};
const TResourceString VlmHttpPeriodeMoisEnCours{"pages.VlmHttpPeriodeMoisEnCours", u"Mois en cours"};
namespace {
const TResourceString VlmHttpMois1{"pages.VlmHttpMois1", u"janvier"};
const TResourceString VlmHttpMois2{"pages.VlmHttpMois2", u"février"};
const TResourceString VlmHttpMois3{"pages.VlmHttpMois3", u"mars"};
const TResourceString VlmHttpMois4{"pages.VlmHttpMois4", u"avril"};
const TResourceString VlmHttpMois5{"pages.VlmHttpMois5", u"mai"};
const TResourceString VlmHttpMois6{"pages.VlmHttpMois6", u"juin"};
const TResourceString VlmHttpMois7{"pages.VlmHttpMois7", u"juillet"};
const TResourceString VlmHttpMois8{"pages.VlmHttpMois8", u"août"};
const TResourceString VlmHttpMois9{"pages.VlmHttpMois9", u"septembre"};
const TResourceString VlmHttpMois10{"pages.VlmHttpMois10", u"octobre"};
const TResourceString VlmHttpMois11{"pages.VlmHttpMois11", u"novembre"};
const TResourceString VlmHttpMois12{"pages.VlmHttpMois12", u"décembre"};
}  // namespace
const TResourceString* const VlmHttpNomsMois[12] = {&VlmHttpMois1, &VlmHttpMois2,  &VlmHttpMois3,  &VlmHttpMois4,
                                                    &VlmHttpMois5, &VlmHttpMois6,  &VlmHttpMois7,  &VlmHttpMois8,
                                                    &VlmHttpMois9, &VlmHttpMois10, &VlmHttpMois11, &VlmHttpMois12};
const TResourceString VlmHttpAucunRelevePublie{"pages.VlmHttpAucunRelevePublie",
                                               u"Aucun relevé de notes n'est publié pour cet élève"};
const TResourceString VlmHttpAucunBulletinPublie{"pages.VlmHttpAucunBulletinPublie",
                                                 u"Aucun bulletin n'est publié pour cet élève"};
const TResourceString VlmHttpAucunConseilDeClassePublie{
    "pages.VlmHttpAucunConseilDeClassePublie", u"Aucun compte rendu de conseil de classe n'est publié pour cet élève"};
const TResourceString VlmHttpSelectionEleves{"pages.VlmHttpSelectionEleves", u"Sélection"};

const TResourceString VlmHttpMotifNonPrecise{"pages.VlmHttpMotifNonPrecise", u"Motif non précisé"};
const TResourceString VlmHttpPasAccesFeuilleAppelClasse{
    "pages.VlmHttpPasAccesFeuilleAppelClasse", u"Vous n'avez pas accès à la feuille d'appel de cette classe"};
const TResourceString VlmHttpPasAccesFeuilleAppelGroupe{
    "pages.VlmHttpPasAccesFeuilleAppelGroupe", u"Vous n'avez pas accès à la feuille d'appel de ce groupe"};
const TResourceString VlmHttpAbsencesNonPubliees{
    "pages.VlmHttpAbsencesNonPubliees", u"Il n'est pas possible de consulter les absences / retards / repas / exclusions."};
const TResourceString VlmHttpCahierDeTextesPourLe{"pages.VlmHttpCahierDeTextesPourLe", u"Pour le"};
const TResourceString VlmHttpCahierDeTextesAConsulter{"pages.VlmHttpCahierDeTextesAConsulter",
                                                      u"Documents à consulter"};
const TResourceString VlmHttpChargeTAFDonneLe{"pages.VlmHttpChargeTAFDonneLe", u"Donné le %s [%d jours]"};
const TResourceString VlmHttpChargeTAFAucunTravail{"pages.VlmHttpChargeTAFAucunTravail",
                                                   u"Cette classe n'a aucun travail à faire pour ce jour là "};
const TResourceString VlmHttpCompetenceMultiple{"pages.VlmHttpCompetenceMultiple", u"Multiple"};
const TResourceString VlmHttpCompetenceA2NonPrevue{
    "pages.VlmHttpCompetenceA2NonPrevue",
    u"L'évaluation au niveau A2 de la langue vivante étrangère n'est pas prévue pour la classe de l'élève."};
const TResourceString VlmHttpEvaluationInexistante{"pages.VlmHttpEvaluationInexistante",
                                                   u"L'évaluation n'existe pas"};
