#pragma once
// Resource strings of the account, gadget, personal-information, news and
// agenda pages (keys "pages.<Name>").
#include "platform/Ressources.h"

// The two labels of a yes/no question of a news item.
extern const TResourceString VlmHttpActualiteOui;
extern const TResourceString VlmHttpActualiteNon;
// The first entry of the news categories: the news not read yet.
extern const TResourceString VlmHttpCategorieNonLues;
// The texts of the desktop gadget's download page.
extern const TResourceString VlmHttpGadgetTexteIntroductif;
extern const TResourceString VlmHttpGadgetTexteDetail;
extern const TResourceString VlmHttpGadgetLibelleLien;
// The pieces of an agenda event's period: "Du " date [" à " time] " au "
// date [" à " time], "De " time " à " time, "A " time.
extern const TResourceString VlmHttpEvenementDu;
extern const TResourceString VlmHttpEvenementAu;
extern const TResourceString VlmHttpEvenementA;
extern const TResourceString VlmHttpEvenementDe;
extern const TResourceString VlmHttpEvenementAHeure;
