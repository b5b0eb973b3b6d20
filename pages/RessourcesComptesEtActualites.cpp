#include "pages/RessourcesComptesEtActualites.h"

const TResourceString VlmHttpActualiteOui{"pages.VlmHttpActualiteOui", u"Oui"};
const TResourceString VlmHttpActualiteNon{"pages.VlmHttpActualiteNon", u"Non"};
const TResourceString VlmHttpCategorieNonLues{"pages.VlmHttpCategorieNonLues", u"Non lues"};
const TResourceString VlmHttpGadgetTexteIntroductif{
    "pages.VlmHttpGadgetTexteIntroductif",
    u"VIRAMEL.net propose un gadget Windows permettant d'accéder à tout moment et rapidement aux devoirs donnés "
    u"par les enseignants"};
const TResourceString VlmHttpGadgetTexteDetail{
    "pages.VlmHttpGadgetTexteDetail",
    u"Il est recommandé de télécharger vos gadgets depuis le poste sur lequel ils seront installés."};
const TResourceString VlmHttpGadgetLibelleLien{"pages.VlmHttpGadgetLibelleLien",
                                               u"Télécharger et installer le gadget Cahier de textes"};
const TResourceString VlmHttpEvenementDu{"pages.VlmHttpEvenementDu", u"Du "};
const TResourceString VlmHttpEvenementAu{"pages.VlmHttpEvenementAu", u" au "};
const TResourceString VlmHttpEvenementA{"pages.VlmHttpEvenementA", u" à "};
const TResourceString VlmHttpEvenementDe{"pages.VlmHttpEvenementDe", u"De "};
const TResourceString VlmHttpEvenementAHeure{"pages.VlmHttpEvenementAHeure", u"A "};
