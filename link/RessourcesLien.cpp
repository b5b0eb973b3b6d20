#include "link/RessourcesLien.h"

const TResourceString rsLienImpossiblePublierDeuxBases{"lien.ImpossiblePublierDeuxBases",
                                                        u"Impossible de publier deux bases"};

const TResourceString rsLienVersionNonSupportee{"lien.VersionNonSupportee", u"Version %d non supportée"};
const TResourceString rsLienFormatInconnu{"lien.FormatInconnu", u"Format %d inconnu"};
const TResourceString rsLienExceptionDecodageOrdre{"lien.ExceptionDecodageOrdre",
                                                    u"Exception (%s) pendant le décodége de l'ordre"};
const TResourceString rsLienTailleErronee{"lien.TailleErronee", u"Taille erronée !"};
const TResourceString rsLienTrameClaireRefusee{"lien.TrameClaireRefusee",
                                                u"Format %d refusé : la réception de cette liaison est chiffrée"};
const TResourceString rsLienFileReceptionSaturee{"lien.FileReceptionSaturee",
                                                  u"File de réception saturée (%d octets en attente, %d au plus)"};
const TResourceString rsLienOrdreReseauNonTrouveHexa{"lien.OrdreReseauNonTrouveHexa",
                                                      u"Ordre réseau (0x%x) non trouvé"};
const TResourceString rsLienOrdreReseauNonTrouve{"lien.OrdreReseauNonTrouve", u"Ordre réseau (%d) non trouvé"};
const TResourceString rsLienTailleErroneePourOrdre{"lien.TailleErroneePourOrdre",
                                                    u"Taille erronée (%d hors de [%d,%d])pour ordre %s (0x%x)"};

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
