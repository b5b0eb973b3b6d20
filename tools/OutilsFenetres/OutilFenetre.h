#pragma once
// The opening and closing the window test tools share (tools/*Essai,
// tools/GalerieKit): the display opened or "SANS AFFICHAGE <reason>" and
// status 77, the skin manager of the program's two skins, the windows closed
// before the skin manager they wear goes.
#include <functional>
#include <string>

#include "foundation/ObjetInterfacable.h"
#include "link/I_AdministrationAuthentification.h"
#include "platform/Texte.h"

class TControl;
class TCustomForm;
class TGestionSkinServeurHttp;
class TMKSkinFormArrondie;
class TMKbsSkinData;

namespace OutilFenetre {

// The status of a tool run without a display (the tests count it skipped).
constexpr int cSansAffichage = 77;

// "--montrer <nom>" as the only arguments: the name; empty otherwise.
std::string NomMontre(int argc, char** argv);

// Opens the windows, runs AMontrer and closes the windows; without a
// display prints "SANS AFFICHAGE <reason>" and returns 77 without running it.
int AvecFenetres(const std::function<int()>& AMontrer);

// As AvecFenetres, AMontrer given the skin manager: skin 0 in "Fraise" (the
// main windows'), skin 1 in the default set (the dialogs'), the program's
// skin manager while AMontrer runs when AEnregistrer. The windows are closed
// before the manager is withdrawn.
int AvecSkins(const std::function<int(TGestionSkinServeurHttp&)>& AMontrer, bool AEnregistrer = true);

// The whole main of a tool "AOutil --montrer <nom>": usage and 2 on other
// arguments; AMontrer shows the named window in skin 1 and returns 2 for a
// name it does not know ("<AOutil> : nom inconnu <nom>").
int Executer(const char* AOutil, int argc, char** argv,
             const std::function<int(const std::string&, TMKbsSkinData*)>& AMontrer);

// A line the test script reads, on the standard output at once.
void Dire(const std::string& ALigne);

// The middle of AControle in AFenetre's coordinates, "<x> <y>", for the
// script's clicks.
std::string Milieu(const TControl& AControle, const TCustomForm& AFenetre);

// The rounded window that holds a frame under test: ATitre, a close button
// only, keys seen first; AFermee set when it closes; Escape closes it when
// AEchapFerme.
TMKSkinFormArrondie* FenetreCadre(const Chaine& ATitre, bool& AFermee, bool AEchapFerme);

// Gives AFenetre skin 0 of the program's skin manager; that skin's data, or
// null without a manager.
TMKbsSkinData* HabillerFenetre(TCustomForm& AFenetre);

// The administrator's gate of a tool: every question accepted, after
// ASurQuestion (may be empty) is told.
class TAdministrateurOutil : public TObjetInterfacable, public IAdministrationAuthentification {
 public:
  explicit TAdministrateurOutil(std::function<void()> ASurQuestion = {});
  bool Authentifier() override;
  bool MotDePasseAdministrateurValide() override { return true; }
  bool EstAdministrateurDelegue() override { return false; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::function<void()> FSurQuestion;
};

}  // namespace OutilFenetre
