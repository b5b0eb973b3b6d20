#pragma once
// Resource strings of the space pages (keys "pages.<Name>"). Several units of
// this layer add their entries here: append, never rewrite.
#include "platform/Ressources.h"

// The maker's line of the common page: its site address, and the title
// shown beside it, in which "%version" stands for the program's version.
extern const TResourceString VlmHttpDonneesLienSiteMorvaneKelsa;
extern const TResourceString VlmHttpDonneesTitrePourLien;
// The first entry of every list of mentions.
extern const TResourceString AucuneMention;
