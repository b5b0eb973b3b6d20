#include "link/RessourcesTransfertFlux.h"

const TResourceString rsLienPasDeGestionnaireTransfertFlux{
    "lien.PasDeGestionnaireTransfertFlux", u"Erreur interne : Pas de gestionnaire de transfert de flux"};
const TResourceString rsLienTailleFluxRefusee{"lien.TailleFluxRefusee",
                                              u"Taille de flux refusée : %d octets (au plus %d)"};
const TResourceString rsLienMorceauFluxInvalide{
    "lien.MorceauFluxInvalide", u"Morceau de flux invalide : %d octets reçus pour %d demandés à la position %d"};
const TResourceString rsLienTransfertFluxEnCoursParametres{"lien.TransfertFluxEnCoursParametres",
                                                           u"Transfert des paramètres utilisateur en cours ..."};
const TResourceString rsLienDechiffrementCleAES{"lien.DechiffrementCleAES", u"Problème déchiffrement clé AES"};
const TResourceString rsLienFichierCacheInvalide{
    "lien.FichierCacheInvalide", u"Fichier de cache invalide : %d octets chiffrés annoncés, %d présents"};
