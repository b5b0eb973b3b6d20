#pragma once
// Who the program is connected to the main server as: the status the main
// server granted at login, the kind of user, the idents of its row in the
// users base and of its resource in the school base, and its login, resolved
// against the users base. The application creates one manager at
// initialisation over the users-base service and registers it program-wide
// under IGestionUtilisateurConnecte; the data client fills it from every
// login reply, the base download reads the kind and the idents, the HTTP
// side checks passwords through it.
//
// The manager holds a reference to the users-base service and reads the
// users table afresh at each call (nil base or table: as an empty table).
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/ObjetInterfacable.h"
#include "link/TypesReseau.h"
#include "tables/users/TableUTI_Utilisateur.h"

class IGestionBaseUtilisateurs;

class IGestionUtilisateurConnecte : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{67DCD5DF-C569-45F7-A1B5-102C96758BC6}"_guid;

  virtual TypeGenreUtilisateur GenreUtilisateur() = 0;
  // The 68 bytes of the login field.
  virtual void GetLogin(TypeLoginCrypte& ALogin) = 0;
  virtual uint32_t IdentUtilisateur() = 0;
  // The user's article number in the users table, 0 when its ident is not
  // there.
  virtual uint32_t NumeroUtilisateur() = 0;
  virtual uint32_t IdentEtendu() = 0;
  // The extended ident, or the user ident for a super user.
  virtual uint32_t IdentRessource() = 0;
  virtual TypeStatutConnection StatutConnexion() = 0;
  virtual void GetInfos(TypeStatutConnection& AStatut, TypeGenreUtilisateur& AGenre, uint32_t& AIdentUtilisateur,
                        uint32_t& AIdentEtendu) = 0;
  // Stores the four values; the login is that of the users-table row of
  // AIdentUtilisateur, empty when there is none.
  virtual void EnregistrerLogin(TypeStatutConnection AStatut, TypeGenreUtilisateur AGenre, uint32_t AIdentUtilisateur,
                                uint32_t AIdentEtendu) = 0;
  // Takes the users table's current row (its cursor) as the connected user,
  // with the modifying status, kind 0 and no extended ident.
  virtual void AdopterUtilisateurCourant() = 0;
  // Back to the initial values: NonAutorise, everything else 0 or empty.
  virtual void Reinitialiser() = 0;
  virtual bool EstSuperUtilisateur() = 0;
  // Whether the user may work under a server profile: never, in this
  // program.
  virtual bool TesterProfilServeur(uint32_t ANumeroProfil) = 0;
  // Checks a password against the users base: LoginOk and True when the
  // login's row holds that password, MotDePasseIncorrect otherwise,
  // LoginInconnu (ANumero 0) for a login that no row holds.
  // Only once the copy of the users base is proven (SetCopieVerifiee):
  // before, every login is LoginInconnu. Passwords compare in a time that
  // does not depend on where they differ.
  virtual bool VerifierMotDePasse(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                  uint32_t& ANumero, TypeResultatReponseLogin& AResultat) = 0;
  // Whether the users base may answer password checks: the data client sets
  // it once this connection's login succeeded and its refresh merged, and
  // clears it at each new identification and when the link goes down (a
  // base fetched on a link not yet proven must not let anyone in).
  virtual bool CopieVerifiee() = 0;
  virtual void SetCopieVerifiee(bool AValeur) = 0;

 protected:
  ~IGestionUtilisateurConnecte() = default;
};

class TGestionUtilisateurConnecte : public TObjetInterfacable, public IGestionUtilisateurConnecte {
  MK_CLASSE(TGestionUtilisateurConnecte);

 public:
  // Self-freeing; starts reset.
  explicit TGestionUtilisateurConnecte(const IPtr<IGestionBaseUtilisateurs>& AGestionBaseUtilisateurs);

  TypeGenreUtilisateur GenreUtilisateur() override { return FGenreUtilisateur; }
  void GetLogin(TypeLoginCrypte& ALogin) override { ALogin = FLogin; }
  uint32_t IdentUtilisateur() override { return FIdentUtilisateur; }
  uint32_t NumeroUtilisateur() override;
  uint32_t IdentEtendu() override { return FIdentEtendu; }
  uint32_t IdentRessource() override;
  TypeStatutConnection StatutConnexion() override { return FStatutConnexion; }
  void GetInfos(TypeStatutConnection& AStatut, TypeGenreUtilisateur& AGenre, uint32_t& AIdentUtilisateur,
                uint32_t& AIdentEtendu) override;
  void EnregistrerLogin(TypeStatutConnection AStatut, TypeGenreUtilisateur AGenre, uint32_t AIdentUtilisateur,
                        uint32_t AIdentEtendu) override;
  void AdopterUtilisateurCourant() override;
  void Reinitialiser() override;
  bool EstSuperUtilisateur() override;
  bool TesterProfilServeur(uint32_t ANumeroProfil) override;
  bool VerifierMotDePasse(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse, uint32_t& ANumero,
                          TypeResultatReponseLogin& AResultat) override;
  bool CopieVerifiee() override { return FCopieVerifiee; }
  void SetCopieVerifiee(bool AValeur) override { FCopieVerifiee = AValeur; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The users table of the service's base; nil when there is none.
  TXiUtilisateur* TableUtilisateurs() const;

  IPtr<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
  TypeGenreUtilisateur FGenreUtilisateur = GU_SuperUtilisateur;
  uint32_t FIdentUtilisateur = 0;
  TypeLoginCrypte FLogin;
  uint32_t FIdentEtendu = 0;
  TypeStatutConnection FStatutConnexion = NonAutorise;
  bool FCopieVerifiee = false;
};

namespace I_GestionUtilisateurConnecte {
// The manager registered under its GUID; nil when none.
IPtr<IGestionUtilisateurConnecte> GestionUtilisateurConnecte();
// The same, and whether one is registered.
bool TryGestionUtilisateurConnecte(IPtr<IGestionUtilisateurConnecte>& AGestion);
}  // namespace I_GestionUtilisateurConnecte
