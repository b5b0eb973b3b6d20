#include "link/RessourcesLien.h"

const TResourceString rsLienImpossiblePublierDeuxBases{"lien.ImpossiblePublierDeuxBases",
                                                        u"Impossible de publier deux bases"};

const TResourceString rsLienNiveauInformations{"lien.NiveauInformations", u"Informations"};
const TResourceString rsLienNiveauAvertissement{"lien.NiveauAvertissement", u"Avertissement"};
const TResourceString rsLienSuppressionSurErreurFatale{"lien.SuppressionSurErreurFatale",
                                                        u"Suppression sur erreur fatale"};
const TResourceString rsLienSuppressionSurErreursMultiples{"lien.SuppressionSurErreursMultiples",
                                                            u"Suppression sur erreurs multiples"};
const TResourceString rsLienMiseEnErreur{"lien.MiseEnErreur", u"Mise en erreur"};
const TResourceString rsLienChangementPriorite{"lien.ChangementPriorite", u"Changement priorité"};
const TResourceString rsLienExceptionSurOrdre{"lien.ExceptionSurOrdre", u"Exception sur Ordre"};
const TResourceString rsLienSousRepertoireCourrier{"lien.SousRepertoireCourrier", u"Courrier"};
const TResourceString rsLienSousRepertoireOriginaux{"lien.SousRepertoireOriginaux", u"Originaux"};
const TResourceString rsLienSousRepertoireCourrierEnvoye{"lien.SousRepertoireCourrierEnvoye",
                                                          u"Courriers envoyés"};
const TResourceString rsLienSousRepertoireRapportImport{"lien.SousRepertoireRapportImport", u"Rapports import"};
const TResourceString rsLienAucunEnvoiOrdresFichierExterne{
    "lien.AucunEnvoiOrdresFichierExterne",
    u"Aucun envoi des ordres de téléchargement de fichier externe n'est installé"};
const TResourceString rsLienAucunInterlocuteur{"lien.AucunInterlocuteur", u"Aucun interlocuteur de genre %d"};
const TResourceString rsLienCompteRenduFichierExterneInconnu{"lien.CompteRenduFichierExterneInconnu",
                                                              u"Compte rendu de fichier externe inconnu : %d"};
