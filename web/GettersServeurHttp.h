#pragma once
// How the web server's parts find each other's services: a getter per
// interface asks the program-wide registry for it (nil when nothing is
// registered), the input service of the light client is taken from the
// service proxies of a published base, and the web server's manager names
// its connection states in the application journal.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "link/ServeurHttpLien.h"
#include "platform/Texte.h"

class IFichierMDPSPRPourServiceNT;
class IGestionPublicationServeurHttp;
class IMachineAEtatsServeurHttp;

IPtr<IGestionServeurHttp> GestionServeurHttp();
IPtr<IGestionPublicationServeurHttp> GestionPublicationServeurHttp();
IPtr<IFichierMDPSPRPourServiceNT> FichierMDPSPRPourServiceNT();
IPtr<IMachineAEtatsServeurHttp> MachineAEtatsServeurHttp();
// The statistics providers and the ENT settings have their getters beside
// their interfaces: GetListeFournisseurLogStatistiques, GestionParametresENT.

// The main server lists its input service among the services of a base when
// the base's link is set up.
inline constexpr TGUID cGUIDServiceSaisieClientLeger = "{68671271-8CDE-40F5-AE28-FCF74AC2642C}"_guid;
// The input service's proxy in the proxy list of base ANumeroBase (or of the
// current base); raises "Service non recensé <GUID>" when the list does not
// hold it.
IPtr<IInterface> ServiceSaisieClientLeger(int32_t ANumeroBase);
IPtr<IInterface> ServiceSaisieClientLeger();

// The web server's connection states (TypeEtatServeurHttp, beside the
// manager's interface), as the manager writes them in
// "Changement d'état (%s -> %s)".
// The state's name; "???" for a value outside the states.
Chaine EtatServeurHttpEnTexte(int32_t AEtat);
