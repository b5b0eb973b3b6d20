#pragma once
// TInformationsConnexion: what the program needs to reach and log in to the
// main server (address, port, version, process kind, two pairs of
// credentials) and the record of the current connection with its start and
// its last activity. Created empty at start and registered under
// IInformationsConnexion; the connection states fill it before each login.
// The credentials are kept scrambled, copied whole, and never traced.
// Main thread only.
#include <cstdint>
#include <functional>

#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/DateHeure.h"

class IInformationsConnexion : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{520D4B9E-8ED5-41BF-B4BA-B8D53FADC4E8}"_guid;
  virtual Chaine GetAdresse() = 0;
  virtual void SetAdresse(const Chaine& AAdresse) = 0;
  virtual Chaine GetPort() = 0;
  virtual void SetPort(const Chaine& APort) = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual void SetVersion(const TypeVersion& AVersion) = 0;
  virtual TypeGenreProcess GetGenreProcess() = 0;
  virtual void SetGenreProcess(TypeGenreProcess AGenre) = 0;
  virtual void GetLogin(TypeLoginCrypte& ALogin) = 0;
  virtual void SetLogin(const TypeLoginCrypte& ALogin) = 0;
  virtual void GetLoginEtendu(TypeLoginCrypte& ALogin) = 0;
  virtual void SetLoginEtendu(const TypeLoginCrypte& ALogin) = 0;
  virtual void GetMotDePasse(TypeMotDePasseCrypte& AMotDePasse) = 0;
  virtual void SetMotDePasse(const TypeMotDePasseCrypte& AMotDePasse) = 0;
  virtual void GetMotDePasseEtendu(TypeMotDePasseCrypte& AMotDePasse) = 0;
  virtual void SetMotDePasseEtendu(const TypeMotDePasseCrypte& AMotDePasse) = 0;
  // A flag and a text of the connection, kept for their readers.
  virtual bool GetDrapeau() = 0;
  virtual void SetDrapeau(bool AValeur) = 0;
  virtual Chaine GetTexte() = 0;
  virtual void SetTexte(const Chaine& ATexte) = 0;
  virtual bool GetConnecte() = 0;
  // True: connected and allowed, started and active now; False: only no
  // longer connected.
  virtual void SetConnecte(bool AValeur) = 0;
  // Whether the connection may go on (limits in minutes, real numbers; a
  // connection whose total limit is over is marked ended).
  virtual bool ConnexionValide(bool AMemeDuree, double ALimiteInactivite, double ALimiteTotale) = 0;
  // The last activity becomes now, when connected.
  virtual void SignalerActivite() = 0;
  virtual bool GetConnexionAutorisee() = 0;
  virtual void SetConnexionAutorisee(bool AValeur) = 0;

 protected:
  ~IInformationsConnexion() = default;
};

class TInformationsConnexion : public TObjetInterfacable, public IInformationsConnexion {
  MK_CLASSE(TInformationsConnexion);

 public:
  // Self-freeing; AHorloge gives "now" (the system's clock when empty).
  explicit TInformationsConnexion(std::function<TDateTime()> AHorloge = {});

  Chaine GetAdresse() override { return FAdresse; }
  void SetAdresse(const Chaine& AAdresse) override { FAdresse = AAdresse; }
  Chaine GetPort() override { return FPort; }
  void SetPort(const Chaine& APort) override { FPort = APort; }
  TypeVersion GetVersion() override { return FVersion; }
  void SetVersion(const TypeVersion& AVersion) override { FVersion = AVersion; }
  TypeGenreProcess GetGenreProcess() override { return FGenreProcess; }
  void SetGenreProcess(TypeGenreProcess AGenre) override { FGenreProcess = AGenre; }
  void GetLogin(TypeLoginCrypte& ALogin) override { ALogin = FLogin; }
  void SetLogin(const TypeLoginCrypte& ALogin) override { FLogin = ALogin; }
  void GetLoginEtendu(TypeLoginCrypte& ALogin) override { ALogin = FLoginEtendu; }
  void SetLoginEtendu(const TypeLoginCrypte& ALogin) override { FLoginEtendu = ALogin; }
  void GetMotDePasse(TypeMotDePasseCrypte& AMotDePasse) override { AMotDePasse = FMotDePasse; }
  void SetMotDePasse(const TypeMotDePasseCrypte& AMotDePasse) override { FMotDePasse = AMotDePasse; }
  void GetMotDePasseEtendu(TypeMotDePasseCrypte& AMotDePasse) override { AMotDePasse = FMotDePasseEtendu; }
  void SetMotDePasseEtendu(const TypeMotDePasseCrypte& AMotDePasse) override { FMotDePasseEtendu = AMotDePasse; }
  bool GetDrapeau() override { return FDrapeau; }
  void SetDrapeau(bool AValeur) override { FDrapeau = AValeur; }
  Chaine GetTexte() override { return FTexte; }
  void SetTexte(const Chaine& ATexte) override { FTexte = ATexte; }
  bool GetConnecte() override { return FConnecte; }
  void SetConnecte(bool AValeur) override;
  bool ConnexionValide(bool AMemeDuree, double ALimiteInactivite, double ALimiteTotale) override;
  void SignalerActivite() override;
  bool GetConnexionAutorisee() override { return FConnexionAutorisee; }
  void SetConnexionAutorisee(bool AValeur) override { FConnexionAutorisee = AValeur; }

  TDateTime DebutConnexion() const { return FDebutConnexion; }
  TDateTime DerniereActivite() const { return FDerniereActivite; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TDateTime Maintenant() const;

  std::function<TDateTime()> FHorloge;
  Chaine FAdresse;
  Chaine FPort;
  TypeVersion FVersion;
  TypeGenreProcess FGenreProcess = GP_Inconnu;
  TypeLoginCrypte FLogin{};
  TypeMotDePasseCrypte FMotDePasse{};
  TypeLoginCrypte FLoginEtendu{};
  TypeMotDePasseCrypte FMotDePasseEtendu{};
  bool FDrapeau = false;
  Chaine FTexte;
  bool FConnecte = false;
  bool FConnexionAutorisee = true;
  TDateTime FDebutConnexion = 0;
  TDateTime FDerniereActivite = 0;
};

namespace I_InformationsConnexion {
// The registered object; nil when none.
IPtr<IInformationsConnexion> InformationsConnexion();
}  // namespace I_InformationsConnexion
