#pragma once
// The program's default proxy of outgoing requests, in place of the system
// client's machine-wide default proxy: kept in
// "configuration-http/proxy.txt" under the program's data root (form in
// http/confighttp/format-proxy.md), readable by every account, replaced
// whole at each save, and applied to the program's HTTP client
// (platform/RequetesHttp.h). No file: no setting, the client keeps the
// environment's proxy. Main thread.
#include <cstdint>

#include "platform/RequetesHttp.h"
#include "platform/Texte.h"

namespace ProxyConfigHttp {

Chaine FichierProxy();
// The saved setting (Defini false when there is none). A file that cannot
// be read or is not in its form raises EExceptionConfigurationHttp with
// "L'interrogation du service de configuration du serveur HTTP a échoué
// (...)".
TProxyHttp Lire();
// Saves the setting and applies it to the client; a failure raises
// EExceptionConfigurationHttp with the error code and the system's text
// (the caller words the message), the previous file and setting staying.
void Enregistrer(const TProxyHttp& AProxy);
// At the program's start: applies the saved setting; raises as Lire does,
// the client then keeping the environment's proxy.
void Charger();

}  // namespace ProxyConfigHttp
