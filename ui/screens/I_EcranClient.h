#pragma once
// IEcranClient: how other screens read and set the two settings flags of the
// server selection screen: whether this machine's own connection settings
// are in force (the server list may then be edited), and the choice stored
// for an installation on a network drive. Both live with the client
// settings (ParametresClient: its own-settings flag and the screen byte of
// Client.cfg).
//
// The routines the selection screen relies on:
// - CreerRaccourci writes a freedesktop shortcut (".desktop") that starts a
//   program with its arguments, in the place's XDG folder;
// - AnalyserPort / VerifierPort judge a port typed as a number or as a
//   service name (the system's service table, getservbyname);
// - SaisirPort and its two forms take a port typed in place, over a cell of
//   a list or over a rectangle of a control;
// - ModifierParametresConnexion opens the choice of the settings to use.
// Main thread only.
#include <cstdint>
#include <vector>

#include "platform/Fenetres.h"
#include "platform/Graphiques.h"
#include "platform/Texte.h"

class IGestionClient;
class TComponent;
class TControl;
class TMKbsSkinEdit;
class TQeLStringList;
class TWinControl;

// Implemented by the screen itself (no reference count: the screen is
// owned as a form).
class IEcranClient {
 public:
  virtual bool GetParametresLocaux() = 0;
  virtual void SetParametresLocaux(bool AValeur) = 0;
  virtual bool GetParametresPosteChoisis() = 0;
  virtual void SetParametresPosteChoisis(bool AValeur) = 0;

 protected:
  ~IEcranClient() = default;
};

// The kind of a port: the protocol its service name is looked up with.
enum TypeGenrePort : int32_t { GPo_UDP = 0, GPo_TCP = 1, GPo_Aucun = 2 };

// What AnalyserPort says of a port.
enum TypeVerdictPort : int32_t {
  // 49152 to 65535.
  VPo_Correct = 0,
  // No number, no service known by that name.
  VPo_ServiceInconnu = 1,
  // 0, negative or above 65535: refused.
  VPo_Invalide = 2,
  // 1 to 49151.
  VPo_Reserve = 3,
};

// Where CreerRaccourci writes.
enum TypeLieuRaccourci : int32_t { LRa_Bureau = 0, LRa_LancementRapide = 1, LRa_EnvoyerVers = 2, LRa_MenuDemarrer = 3 };

// What CreerRaccourci answers.
enum TypeResultatRaccourci : int32_t { RRa_Cree = 0, RRa_Echec = 1, RRa_Existe = 2, RRa_NonEcrit = 3 };

namespace I_EcranClient {

// The freedesktop shortcut ANom + ".desktop" (only what follows the name's
// last "/", "\" or ":") in the place's folder (the desktop: XDG_DESKTOP_DIR
// of user-dirs.dirs, ~/Desktop by default; the start menu:
// $XDG_DATA_HOME/applications, ~/.local/share/applications by default; the
// quick launch and SendTo have none here: RRa_Echec), under ASousDossier when
// given. Exec is the target followed by the arguments, each quoted and
// escaped by the Desktop Entry rules (no text becomes another argument or a
// field code); Name, Comment, Icon and Path are escaped as strings (no text
// becomes another key). RRa_Existe when the file is there; otherwise
// RRa_Cree once written, RRa_NonEcrit when it could not be.
TypeResultatRaccourci CreerRaccourci(const Chaine& ANom, const Chaine& ACible, const std::vector<Chaine>& AArguments,
                                     const Chaine& ASousDossier, TypeLieuRaccourci ALieu, const Chaine& ARepertoireTravail,
                                     const Chaine& ADescription, const Chaine& AFichierIcone);
// The folder of a place (with no final "/"), empty when it has none.
Chaine DossierLieu(TypeLieuRaccourci ALieu);
// An Exec argument quoted as the Desktop Entry rules ask, before the
// file's own string escapes.
Chaine ArgumentExec(const Chaine& AArgument);

// A whole number is the port; otherwise the service of that name over
// "udp" (kind 0) or "tcp" (kind 1), then over "17" or "6". APort: the port
// found (0 when none).
TypeVerdictPort AnalyserPort(const Chaine& ATexte, TypeGenrePort AGenre, int32_t& APort);
// The verdict's message shown (an information box); true when the port is
// accepted (every verdict but VPo_Invalide).
bool VerifierPort(const Chaine& ATexte, TypeGenrePort AGenre);

// An input typed over ARect of AControle: in text mode at most 30
// characters, every blank removed; in number mode digits only (at most
// 99999, 49500 when the text held no number). Validated by Enter (AValide
// true), cancelled by Escape, the loss of the focus or AnnulerSaisie. True
// when validated and accepted by VerifierPort; ATexte is then the port typed.
bool SaisirPort(Chaine& ATexte, TypeGenrePort AGenre, TWinControl& AControle, bool AModeTexte, bool& AValide,
                const TRect& ARect);
bool SaisirPortDansListe(Chaine& ATexte, TypeGenrePort AGenre, TQeLStringList& AListe, int32_t ARow, int32_t ACol,
                         bool AModeTexte, bool& AValide);
bool SaisirPortDansRectangle(Chaine& ATexte, TypeGenrePort AGenre, TWinControl& AControle, const TRect& ARect,
                             bool AModeTexte, bool& AValide);
// The edit of the port input running, nil when none; AnnulerSaisie ends it
// as Escape would.
TMKbsSkinEdit* SaisieEnCours();
void AnnulerSaisie();

// Saves Client.cfg (through AGestionClient's data client) when this
// machine's settings are in force, then shows the dialog of the choice
// modally; nothing when AEcran is no IEcranClient.
void ModifierParametresConnexion(TComponent* AEcran, IGestionClient* AGestionClient);

}  // namespace I_EcranClient
