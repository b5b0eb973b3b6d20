#pragma once
// The HTTP configuration tool's frame: the sign-on listener's URL
// reservations, its certificate bindings with the import of certificates
// into the machine's "MY" store, and the program's default proxy of
// outgoing requests beside the user's environment proxy for comparison.
// There is no screen: the frame keeps the window's state and actions, its
// three tabs are written to a terminal (TConsoleConfigHttp) and each
// command line is a control's action (ExecuterCommande). Every change goes
// through TAdminConfigHttp or the proxy setting, and the listing is written
// again after each one, failed or not. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "http/AdminConfigHttp.h"
#include "platform/FamillesAdressesIP.h"
#include "platform/Texte.h"

class TConsoleConfigHttp;

// What the frame asks of the machine; tests put their own in.
struct TEnvironnementConfigHttp {
  std::function<bool()> EstAdministrateur;
  std::function<TFamillesAdressesIP()> Familles;
  // An environment variable; false when it is not set.
  std::function<bool(ChaineVue ANom, Chaine& AValeur)> Variable;

  // The process's rights, the interfaces' families and environment.
  static TEnvironnementConfigHttp Machine();
};

// The application's GUID, owner of the bindings the tool creates.
extern const TGUID cAppIdServeurHttp;
// What a reservation asked by the host grants: listening to the built-in
// users (no reservations exist on Linux, so nothing is granted).
extern const char16_t* const cSddlReservationParDefaut;

class TFrameConfigHttp {
 public:
  // Raises the error of the configuration service (TAdminConfigHttp), or
  // "Aucun des deux protocoles IP V4 et IP V6 n'est activé sur ce poste".
  // Writes the information for an account that is not administrator, then
  // the listing.
  TFrameConfigHttp(TConsoleConfigHttp& AConsole, TEnvironnementConfigHttp AEnvironnement);
  ~TFrameConfigHttp();
  TFrameConfigHttp(const TFrameConfigHttp&) = delete;
  TFrameConfigHttp& operator=(const TFrameConfigHttp&) = delete;

  // Reloads reservations, bindings and proxies, then writes the tabs.
  void Actualiser();
  // Keeps the URL and posts its reservation to the main loop, which makes
  // it once it runs (SurReservationDemandee).
  void DefinirUrlAReserver(const Chaine& AUrl);
  void SurReservationDemandee();
  void ReserverUrl(const TypeReservationUrl& AReservation);
  bool SelectionnerReservation(const Chaine& APrefixe);
  // F5 (116) reloads.
  void SurToucheRelachee(uint16_t ATouche);

  // Reservation and binding AIndex (0-based) of the lists.
  void ListeReservationsSurSuppression(size_t AIndex);
  void ListeLiaisonsSurSuppression(size_t AIndex);
  void AfficherCertificat(size_t AIndex);
  // Imports the file of FNomFichier with FMotDePasse; failures raise
  // EExceptionConfigurationHttp "Échec de l'importation (...)" for the
  // application's error display.
  void BtnImporterCertificatsClick();
  // The certificate of that thumbprint, chosen in the "MY" store in place
  // of the selection dialog, bound to FPortIp.
  void BtnCreerLiaisonsClick(const std::vector<uint8_t>& AEmpreinte);
  void cbWinHttpAccesDirectClick();
  void btnModifierConfigWinHttpClick();
  // The certificates of the "MY" store, in place of the selection dialog.
  void ListerCertificats();

  // One command line of the terminal; false when it closes the window
  // ("quitter"). Errors of the import raise (see above).
  bool ExecuterCommande(const Chaine& ALigne);

  bool EstAdministrateur() const { return FEstAdministrateur; }
  const std::vector<TypeLiaisonCertificat>& Liaisons() const { return FLiaisons; }
  const Chaine& PortIp() const { return FPortIp; }

  // What a window shows of the tabs, and the fields it edits.
  const std::vector<TypeReservationUrl>& Reservations() const { return FReservations; }
  const std::vector<Chaine>& Droits() const { return FDroits; }
  int32_t ReservationSelectionnee() const { return FReservationSelectionnee; }
  const Chaine& TitreColonne(size_t AIndex) const { return FTitresColonnes[AIndex]; }
  const Chaine& CaptionBtnCreerLiaisons() const { return FCaptionBtnCreerLiaisons; }
  const Chaine& UrlAReserver() const { return FUrlAReserver; }
  bool GroupeProxyActif() const { return FGroupeProxyActif; }
  const Chaine& ErreurProxy() const { return FErreurProxy; }
  bool ProxyDefini() const { return FProxyDefini; }
  bool AccesDirect() const { return FAccesDirect; }
  void SetAccesDirect(bool AAccesDirect) { FAccesDirect = AAccesDirect; }
  const Chaine& Proxy() const { return FProxy; }
  void SetProxy(const Chaine& AProxy) { FProxy = AProxy; }
  const Chaine& ProxyBypass() const { return FProxyBypass; }
  void SetProxyBypass(const Chaine& AExceptions) { FProxyBypass = AExceptions; }
  const Chaine& IEProxy() const { return FIEProxy; }
  const Chaine& IEProxyBypass() const { return FIEProxyBypass; }
  // The import of a window's fields: the password is wiped once used,
  // whatever the outcome; failures raise as BtnImporterCertificatsClick.
  void ImporterCertificats(const Chaine& ANomFichier, const Chaine& AMotDePasse);
  // A port typed for the bindings (1 to 65535); false, nothing changed,
  // otherwise.
  bool SetPortIp(const Chaine& APort);
  // After each listing (a window redraws its tabs).
  std::function<void()> OnActualise;

 private:
  void Ecrire(const Chaine& ATexte);
  // BtnImporterCertificatsClick, FMotDePasse wiped afterwards whatever the
  // outcome.
  void ImporterPuisEffacerMotDePasse();
  void EcrireOnglets();
  // Runs the change, then writes the listing again whether it succeeded or
  // not; a failure's text goes to a message box. True on success.
  bool ChangerPuisActualiser(const std::function<void()>& AChangement);
  bool CommandeAutorisee(const Chaine& ACommande);
  bool LireIndexLiaison(const Chaine& ATexte, size_t& AIndex);

  TConsoleConfigHttp& FConsole;
  TEnvironnementConfigHttp FEnvironnement;
  bool FEstAdministrateur = false;
  bool FIPv4 = false;
  bool FIPv6 = false;
  std::unique_ptr<TAdminConfigHttp> FAdminConfigHttp;
  std::vector<TypeReservationUrl> FReservations;
  std::vector<Chaine> FDroits;
  std::vector<TypeLiaisonCertificat> FLiaisons;
  Chaine FUrlAReserver;
  Chaine FTitresColonnes[4];
  // The controls' state.
  Chaine FCaptionBtnCreerLiaisons;
  Chaine FNomFichier;
  Chaine FMotDePasse;
  Chaine FPortIp = u"443";
  int32_t FReservationSelectionnee = -1;
  bool FGroupeProxyActif = true;
  Chaine FErreurProxy;
  bool FProxyDefini = false;
  bool FAccesDirect = true;
  Chaine FProxy;
  Chaine FProxyBypass;
  Chaine FIEProxy;
  Chaine FIEProxyBypass;
  // Cleared when the frame goes, so that a posted reservation that comes
  // after it does nothing.
  std::shared_ptr<bool> FVivante;
};
