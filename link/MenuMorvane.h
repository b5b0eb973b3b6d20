#pragma once
// TMenuMorvane: the internal-use menu of the screens, which lets the
// maker's staff verify and correct the loaded base by hand and switch the
// periodic verification. Shown only on machines marked for internal use
// (unless the libraries' options say not to check). Reports go through the
// application's message display. Class operations only; main thread only.
//
// FermerFenetres: what the link's client does to the windows of the
// process when the main server enters or leaves its exclusive mode.
#include "foundation/ClasseFinalisable.h"

class IVerifiable;
class TObject;

// The menus the internal-use entries are added to, as the operations see
// them: only what they read and change (the windows' own menus, of the
// kit above this layer, hand over their check mark).
namespace MenuMorvane {
struct TMainMenu {};
struct TMenuItem {
  bool Checked = false;
};
}  // namespace MenuMorvane

class TMenuMorvane : public TClasseNonInstanciable {
 public:
  // True when the option VerifRegistreMenuMorvane is off; otherwise whether
  // the local machine's registry key "Software\Morvane Kelsa\UsageInterne\"
  // holds the string value "MenuMorvane" equal to "1".
  static bool EstVisible();
  // Entries of the windowed screens that have nothing to show here.
  static void ShowDebugLogger();
  static void AjouterIdentiteControleActif(MenuMorvane::TMainMenu* AMenu, MenuMorvane::TMenuItem* AItem);
  static void AjouterTraceArborescenceMoteurAffichage(MenuMorvane::TMainMenu* AMenu, MenuMorvane::TMenuItem* AItem);
  // Inverts AItem's check mark; the verifiers' service follows it (on when
  // checked); AVerifiable's verification is put on.
  static void ActiverDesactiverVerificateurBase(MenuMorvane::TMenuItem* AItem, IVerifiable* AVerifiable);
  // A timed manual verification, whose outcome is shown.
  static void VerifierBaseManuellement(IVerifiable* AVerifiable);
  // A manual verification with correction, whose outcome is shown.
  static void CorrigerBase(IVerifiable* AVerifiable);
};

// Closes the windows of the process but AFiche (nil: the main window);
// true when anything was closed. Without windows there are none: the
// windowed start installs the routine that closes them.
bool FermerFenetres(TObject* AFiche = nullptr);
using TRoutineFermerFenetres = bool (*)(TObject* AFiche);
// Nil: none again.
void InstallerFermerFenetres(TRoutineFermerFenetres ARoutine);
