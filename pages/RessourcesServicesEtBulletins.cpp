#include "pages/RessourcesServicesEtBulletins.h"

const TResourceString VlmHttpCoEnseignants{"pages.VlmHttpCoEnseignants", u"co-enseignants"};
const TResourceString VlmHttpLangueChoisieSocleCommun{"pages.VlmHttpLangueChoisieSocleCommun",
                                                      u"Langue choisie pour le socle commun"};
const TResourceString VlmHttpPrefixeAppreciationA{"pages.VlmHttpPrefixeAppreciationA", u"App. A :"};
const TResourceString VlmHttpPrefixeAppreciationB{"pages.VlmHttpPrefixeAppreciationB", u"App. B :"};
const TResourceString VlmHttpPrefixeAppreciationC{"pages.VlmHttpPrefixeAppreciationC", u"App. C :"};
const TResourceString VlmHttpAppreciationsGeneralesClasse{"pages.VlmHttpAppreciationsGeneralesClasse",
                                                          u"Appréciations générales de la classe"};
const TResourceString VlmHttpBulletinPublieLe{"pages.VlmHttpBulletinPublieLe",
                                              u"Le bulletin sera publié à partir du %0:s."};
const TResourceString VlmHttpRelevePublieLe{"pages.VlmHttpRelevePublieLe",
                                            u"Le relevé de notes sera publié à partir du %0:s."};
const TResourceString VlmHttpOrientationDemandeFamille{"pages.VlmHttpOrientationDemandeFamille",
                                                       u"Demande de la famille"};
const TResourceString VlmHttpOrientationAvisConseil{"pages.VlmHttpOrientationAvisConseil",
                                                    u"Avis du conseil de classe"};
const TResourceString VlmHttpOrientationDecision{"pages.VlmHttpOrientationDecision", u"Décision"};
const TResourceString VlmHttpOrientationDecisionDefinitive{"pages.VlmHttpOrientationDecisionDefinitive",
                                                           u"Décision définitive"};
const TResourceString VlmHttpOrientationEffective{"pages.VlmHttpOrientationEffective", u"Orientation effective"};
