#include "domain/RessourcesHistorique.h"

const TResourceString rsDomaineImportAnneeDerniere{"domaine.ImportAnneeDerniere",
                                                   u"Import des données de l'année dernière..."};
const TResourceString rsDomaineHistoriqueEchecs{"domaine.HistoriqueEchecs",
                                                u"Archivage des moyennes : des résultats n'ont pas pu être enregistrés"};
const TResourceString rsDomaineHistoriqueEchecSuppression{
    "domaine.HistoriqueEchecSuppression", u"Les moyennes déjà archivées de l'année %d n'ont pas toutes été supprimées"};
const TResourceString rsDomaineHistoriqueEchecEnregistrement{
    "domaine.HistoriqueEchecEnregistrement",
    u"Moyenne de l'élève %d (matière %d, classe %d) non archivée"};
const TResourceString rsDomaineHistoriquePoidsLimite{
    "domaine.HistoriquePoidsLimite", u"Archivage des moyennes : plus de 255 résultats fusionnés sur une ligne"};
const TResourceString rsDomaineHistoriqueLignePoids{
    "domaine.HistoriqueLignePoids",
    u"Élève %d, année %d, matière %d : %d résultats, poids limité à 255,00"};
