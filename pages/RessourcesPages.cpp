#include "pages/RessourcesPages.h"

const TResourceString VlmHttpDonneesLienSiteMorvaneKelsa{"pages.VlmHttpDonneesLienSiteMorvaneKelsa",
                                                         u"https://www.morvanekelsa.fr"};
const TResourceString VlmHttpDonneesTitrePourLien{
    "pages.VlmHttpDonneesTitrePourLien", u"&copy; MORVANEKELSA.FR / %version logiciel de gestion de vie scolaire"};
const TResourceString AucuneMention{"pages.AucuneMention", u"Aucune"};
