#include "web/PortsAdminServeurHttp.h"

#include "foundation/Soap.h"
#include "http/FiltreFailleXSS.h"
#include "platform/Conversions.h"
#include "platform/Format.h"

const TResourceString rsAdminPortIncorrect{"web.AdminPortIncorrect",
                                           u"Port incorrect : \"%s\" (un nombre de 1 à 65535 est attendu)."};
const TResourceString rsAdminAdresseVide{"web.AdminAdresseVide",
                                         u"L'adresse \"%s\" ne contient aucun caractère autorisé."};
const TResourceString rsAdminNombreTropGrand{"web.AdminNombreTropGrand",
                                             u"Valeur incorrecte : %d (2147483647 au plus)."};
const TResourceString rsAdminCategorieIncorrecte{"web.AdminCategorieIncorrecte",
                                                 u"Nom de catégorie incorrect : \"%s\"."};
const TResourceString rsAdminAucuneBase{"web.AdminAucuneBase", u"Aucune base n'est chargée."};
const TResourceString rsAdminEtablissementPrincipalAbsent{"web.AdminEtablissementPrincipalAbsent",
                                                          u"La base n'a pas d'établissement principal."};
const TResourceString rsAdminParametresNonEnregistres{"web.AdminParametresNonEnregistres",
                                                      u"Le fichier des paramètres n'a pas pu être enregistré."};

namespace PortsAdminServeurHttp {

void Refuser(const Chaine& AMessage) { throw ESoapFaute(u"SOAP-ENV:Client", AMessage); }

Chaine PortFiltre(const Chaine& ATexte, bool AVideAccepte) {
  const Chaine chiffres = TFiltreFailleXSS::AutoriserNumerique(ATexte);
  if (chiffres.empty() && AVideAccepte) return chiffres;
  // Leading zeros are the only way a port of more than five digits can
  // still be a port.
  const size_t debut = chiffres.find_first_not_of(u'0');
  const bool valide = debut != Chaine::npos && chiffres.size() - debut <= 5 && StrToInt(chiffres) <= 65535;
  if (!valide) Refuser(Format(LoadResString(rsAdminPortIncorrect), {ATexte}));
  return chiffres;
}

int32_t EntierPositif(uint32_t AValeur) {
  if (AValeur > 2147483647u) Refuser(Format(LoadResString(rsAdminNombreTropGrand), {static_cast<long long>(AValeur)}));
  return static_cast<int32_t>(AValeur);
}

}  // namespace PortsAdminServeurHttp
