#include "pages/RessourcesServicesEtBulletins.h"

const TResourceString VlmHttpCoEnseignants{"pages.VlmHttpCoEnseignants", u"co-enseignants"};
const TResourceString VlmHttpLangueChoisieSocleCommun{"pages.VlmHttpLangueChoisieSocleCommun",
                                                      u"Langue choisie pour le socle commun"};
const TResourceString VlmHttpPrefixeAppreciationA{"pages.VlmHttpPrefixeAppreciationA", u"App. A :"};
const TResourceString VlmHttpPrefixeAppreciationB{"pages.VlmHttpPrefixeAppreciationB", u"App. B :"};
const TResourceString VlmHttpPrefixeAppreciationC{"pages.VlmHttpPrefixeAppreciationC", u"App. C :"};
const TResourceString VlmHttpAppreciationsGeneralesClasse{"pages.VlmHttpAppreciationsGeneralesClasse",
                                                          u"Appréciations générales de la classe"};
