#pragma once
// What the program remembers of its link's client side for the whole run,
// and the short ways to the registered objects its screens and states use:
// - the remembered login (a TypeLoginCrypte, "KEE" until changed);
// - the remembered server profile: the ident (not the number) of a record
//   of the users base's server-profile table, none (0) at start; the
//   connected state records it, the connection dialog and the login read it;
// - ClientBaseUtilisateur: the primary and the secondary network clients of
//   the users base, of which GetClient answers the first that is connected;
// - the network client of the program's data (TMkClientDonnees), whose
//   connection names the base copies the program writes;
// - the name of the base the main server announced in its host record,
//   while the link is up (the console and the application report it);
// - the getter of the service parameters registered under
//   IGestionParametresServiceNT (the other registered objects of the client
//   side have theirs beside their interfaces).
// Nothing here owns the clients it points to: their owner clears the
// reference before freeing them. Main thread only.
#include <cstdint>

#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"

struct TypeLoginCrypte;
struct TypeProfilServeur;
class TMkClient;
class TMkClientDonnees;
class IGestionParametresServiceNT;

namespace NetUser {

// The remembered login; "KEE" until set.
TypeLoginCrypte& LoginMemorise();

// The remembered server profile.
uint32_t GetIdentProfilServeur();
// The record of the registered users base's server-profile table with the
// remembered ident; false (ARecord untouched) when there is no such table or
// no such record.
bool GetProfilServeur(TypeProfilServeur& ARecord);
// Remembers ARecord's ident; none (0) when the users base has no
// server-profile table.
void SetProfilServeur(const TypeProfilServeur& ARecord);
// Forgets the remembered profile.
void OublierProfilServeur();
// Remembers the users base's current server profile (the one under which
// the program is connected), as the connected state does once the users
// base came; forgets when there is none.
void RetenirProfilServeurCourant();

// The program's data client, when it exists (its owner sets it and clears
// it before freeing it).
TMkClientDonnees* GetClientDonnees();
void SetClientDonnees(TMkClientDonnees* AClient);

// The name of the base the main server announced when the link came up;
// empty before and once the link is down.
const Chaine& GetNomBaseChargee();
void SetNomBaseChargee(const Chaine& ANom);

// The registered service parameters; nil when none is registered.
IPtr<IGestionParametresServiceNT> GetGestionParametresServiceNT();

}  // namespace NetUser

// The network clients of the users base.
class ClientBaseUtilisateur {
 public:
  static void SetClientPrimaire(TMkClient* AClient);
  static void SetClientSecondaire(TMkClient* AClient);
  // The primary client when it is set and connected over TCP; else the
  // secondary under the same test; else nil.
  static TMkClient* GetClient();
};
