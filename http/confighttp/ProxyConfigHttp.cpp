#include "http/confighttp/ProxyConfigHttp.h"

#include <string>
#include <vector>

#include "http/AdminConfigHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "http/confighttp/RessourcesConfigHttp.h"
#include "platform/CodesErreurWindows.h"
#include "platform/Conversions.h"
#include "platform/ErreurSysteme.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"

namespace {

const char* const kAccesDirect = "direct";
const char* const kAccesProxy = "proxy";

EExceptionConfigurationHttp ErreurLecture(int32_t ACode, const Chaine& ATexte) {
  return EExceptionConfigurationHttp(Format(LoadResString(rsConfigHttpInterrogation), {ACode, ATexte}), ACode);
}

bool SurUneLigne(const Chaine& ATexte) { return ATexte.find_first_of(u"\r\n") == Chaine::npos; }

}  // namespace

namespace ProxyConfigHttp {

Chaine FichierProxy() { return TAdminConfigHttp::RepertoireConfiguration() + u"proxy.txt"; }

TProxyHttp Lire() {
  const Chaine nomFichier = FichierProxy();
  TProxyHttp proxy;
  std::vector<std::string> lignes;
  const int32_t code = LireLignesConfiguration(nomFichier, lignes);
  if (code != 0) throw ErreurLecture(code, SysErrorMessage(code));
  // "acces" first, then for a proxy "serveur" and "exceptions", each once.
  bool accesLu = false;
  bool serveurLu = false;
  bool exceptionsLues = false;
  int32_t numero = 0;
  for (const std::string& ligne : lignes) {
    ++numero;
    const size_t egal = ligne.find('=');
    const std::string cle = ligne.substr(0, egal);
    const std::string valeur = egal == std::string::npos ? std::string() : ligne.substr(egal + 1);
    bool lue = egal != std::string::npos && valeur.find('\r') == std::string::npos;
    if (lue && !accesLu) {
      lue = cle == "acces" && (valeur == kAccesDirect || valeur == kAccesProxy);
      accesLu = true;
      proxy.Defini = true;
      proxy.AccesDirect = valeur == kAccesDirect;
    } else if (lue && cle == "serveur" && !proxy.AccesDirect && !serveurLu) {
      serveurLu = true;
      proxy.Serveur = DepuisUtf8(valeur);
    } else if (lue && cle == "exceptions" && !proxy.AccesDirect && !exceptionsLues) {
      exceptionsLues = true;
      proxy.Exceptions = DepuisUtf8(valeur);
    } else {
      lue = false;
    }
    if (!lue)
      throw ErreurLecture(ERROR_INVALID_DATA, Format(LoadResString(rsConfigHttpLigneIncorrecte), {nomFichier, numero}));
  }
  if (proxy.Defini && !proxy.AccesDirect && (!serveurLu || proxy.Serveur.empty()))
    throw ErreurLecture(ERROR_INVALID_DATA, Format(LoadResString(rsConfigHttpLigneIncorrecte), {nomFichier, numero + 1}));
  return proxy;
}

void Enregistrer(const TProxyHttp& AProxy) {
  if (!SurUneLigne(AProxy.Serveur) || !SurUneLigne(AProxy.Exceptions) || (!AProxy.AccesDirect && AProxy.Serveur.empty()))
    throw EExceptionConfigurationHttp(LoadResString(rsProxyTexteIncorrect), ERROR_INVALID_PARAMETER);
  std::string contenu = std::string("acces=") + (AProxy.AccesDirect ? kAccesDirect : kAccesProxy) + "\n";
  if (!AProxy.AccesDirect)
    contenu += "serveur=" + VersUtf8(AProxy.Serveur) + "\nexceptions=" + VersUtf8(AProxy.Exceptions) + "\n";
  if (!TAdminConfigHttp::PreparerRepertoire(TAdminConfigHttp::RepertoireConfiguration()) ||
      !EcrireFichierAtomique(FichierProxy(), contenu, false)) {
    const int32_t code = GetLastError();
    throw EExceptionConfigurationHttp(SysErrorMessage(code), code);
  }
  TProxyHttp applique = AProxy;
  applique.Defini = true;
  if (applique.AccesDirect) {
    applique.Serveur.clear();
    applique.Exceptions.clear();
  }
  DefinirProxyHttp(applique);
}

void Charger() { DefinirProxyHttp(Lire()); }

}  // namespace ProxyConfigHttp
