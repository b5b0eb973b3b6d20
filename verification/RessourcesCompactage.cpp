#include "verification/RessourcesCompactage.h"

const TResourceString ImplCompactageNetBase_RS_OuvertureImpossible{
    "verification.ImplCompactageNetBase_RS_OuvertureImpossible", u"Ouverture impossible"};
const TResourceString ImplCompactageNetBase_RS_CompactageBase{"verification.ImplCompactageNetBase_RS_CompactageBase",
                                                              u"Compactage en cours ..."};
const TResourceString rsCompactageBibliothequeRefusee{"verification.CompactageBibliothequeRefusee",
                                                      u"Bibliothèque de conversion refusée : %s"};
const TResourceString rsCompactageCheminRelatif{"verification.CompactageCheminRelatif",
                                                u"Son chemin n'est pas absolu."};
const TResourceString rsCompactageFichierModifiableParAutrui{
    "verification.CompactageFichierModifiableParAutrui",
    u"Le fichier peut être modifié par d'autres comptes que son propriétaire."};
const TResourceString rsCompactageDossierModifiableParAutrui{
    "verification.CompactageDossierModifiableParAutrui",
    u"Son dossier peut être modifié par d'autres comptes que son propriétaire."};
