#include "web/RessourcesServiceWebENT.h"

const TResourceString rsServiceWebENTPagePasDePublication{
    "serviceWebENT.PagePasDePublication",
    u"<HTML><BODY>Erreur pas de publication. <BR>Connexion impossible.</BODY></HTML>"};
const TResourceString rsServiceWebENTPageErreurAleas{
    "serviceWebENT.PageErreurAleas", u"<HTML><BODY>Erreur dans les aleas. <BR>Connexion impossible.</BODY></HTML>"};
const TResourceString rsServiceWebENTPageErreurProfesseur{
    "serviceWebENT.PageErreurProfesseur",
    u"<HTML><BODY>Erreur Identification Professeur. <BR>Connexion impossible.</BODY></HTML>"};
const TResourceString rsServiceWebENTPageErreurResponsable{
    "serviceWebENT.PageErreurResponsable",
    u"<HTML><BODY>Erreur Identifiant Responsable. <BR>Connexion impossible.</BODY></HTML>"};
const TResourceString rsServiceWebENTPageErreurEleve{
    "serviceWebENT.PageErreurEleve", u"<HTML><BODY>Erreur Identifiant Eleve. <BR>Connexion impossible.</BODY></HTML>"};
const TResourceString rsServiceWebENTParametresAbsents{"serviceWebENT.ParametresAbsents",
                                                       u"Les paramètres ENT ne sont pas disponibles."};
const TResourceString rsServiceWebENTOperationInconnue{"serviceWebENT.OperationInconnue",
                                                       u"Opération %d inconnue du service IJvSvcWPage."};
