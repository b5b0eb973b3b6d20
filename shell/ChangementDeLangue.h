#pragma once
// Choosing, refreshing and loading the language module the program's texts
// come from, and the parties that take part in a change of language.
//
// Config.lng, beside the program, says which module serves which language
// ("fr-FR=...", "fr=...", "Defaut=..."), where modules are refreshed over
// HTTP ("CheminMiseAJour=") and whether a language menu may be offered
// ("MenuChangementDeLangue=Visible"). It is read once and kept.
// A change goes: every party prepares (one refusal stops it), the module is
// attached to every module of the program, every party activates.
// Main thread only.
#include <vector>

#include "foundation/ClasseFinalisable.h"
#include "foundation/ObjetInterfacable.h"
#include "shell/ModulesProgramme.h"

class TCustomTraceur;

class INotifiableChangementDeLangue : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6A839580-0498-4E00-B216-1882F1485993}"_guid;
  // False refuses the module.
  virtual bool PreparerModuleDeRessources(HMODULE AModule) = 0;
  virtual void ActiverModuleDeRessources(HMODULE AModule) = 0;

 protected:
  ~INotifiableChangementDeLangue() = default;
};

// The parties, in registration order; the list holds a reference to each.
class TListeNotifiables : public TObject {
  MK_CLASSE(TListeNotifiables);

 public:
  bool EstVide() const { return FListe.empty(); }
  bool Enregistrer(const IPtr<INotifiableChangementDeLangue>& ANotifiable);
  // Removes the first occurrence; false when it was not there.
  bool Desenregistrer(const IPtr<INotifiableChangementDeLangue>& ANotifiable);
  // Refreshes the module from ACheminMiseAJour when one is given (its
  // failures leave the file as it is), loads it, and runs the change. False
  // when the module cannot be loaded or a party refuses it.
  bool ChargerModuleDeRessources(const Chaine& AFichierRessources, const Chaine& ACheminMiseAJour,
                                 TCustomTraceur* ATraceur);

 private:
  std::vector<IPtr<INotifiableChangementDeLangue>> FListe;
};

// One language module being loaded.
class TModuleDeRessources : public TObject {
  MK_CLASSE(TModuleDeRessources);

 public:
  // ATraceur (not owned, may be null) receives the progress lines.
  TModuleDeRessources(const Chaine& ANomFichier, TCustomTraceur* ATraceur);
  // Releases the handle still held.
  ~TModuleDeRessources() override;
  TModuleDeRessources(const TModuleDeRessources&) = delete;
  TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

  // Loads the module as data on first need (0 when it cannot be). With
  // AAppelantProprietaire the caller takes the handle's reference over and
  // the next call loads the module again.
  HMODULE Handle(bool AAppelantProprietaire);
  // Makes the module the resource module of every module of the program,
  // each holding its own reference; a previous language module is released.
  void AttacherATousLesModules();
  // Refreshes the module from ACheminMiseAJour + the module's name, when the
  // server's MD5 differs from the local one. True when the module is up to
  // date afterwards. A download replaces the module only when it came over
  // verified TLS and its MD5 is the one published. Transport errors raise.
  bool MettreAJour(const Chaine& ACheminMiseAJour);

 private:
  void Tracer(const Chaine& ALigne);

  Chaine FNomFichier;
  TCustomTraceur* FTraceur = nullptr;
  HMODULE FDernierHandle = 0;
};

class TImplChangementDeLangue : public TClasseFinalisable {
  MK_CLASSE(TImplChangementDeLangue);

 public:
  static bool EnregistrerNotifiable(const IPtr<INotifiableChangementDeLangue>& ANotifiable);
  static bool DesenregistrerNotifiable(const IPtr<INotifiableChangementDeLangue>& ANotifiable);
  static bool MenuChangementDeLangueAutorise();
  // The full path of the module for the locale (0: none), empty when
  // Config.lng is missing or empty. Raises "Fichier Config.lng incorrect"
  // when no line qualifies.
  static Chaine NomModulePourLaLocale(uint32_t ALocale, bool AAvecVerifPresenceDll);
  static bool ChargerModuleDeRessources(uint32_t ALocale, TCustomTraceur* ATraceur);
  static bool ChargerModuleDeRessources(const Chaine& AFichierRessources, TCustomTraceur* ATraceur);
  // The text of Config.lng (read on first need, kept).
  static const Chaine& TexteConfigLng();
  // Drops the cached Config.lng and the list of parties: exit, and tests.
  static void Finaliser();
};

// The public face; every operation is TImplChangementDeLangue's.
class TChangementDeLangue : public TClasseNonInstanciable {
  MK_CLASSE(TChangementDeLangue);

 public:
  static bool EnregistrerNotifiable(const IPtr<INotifiableChangementDeLangue>& ANotifiable) {
    return TImplChangementDeLangue::EnregistrerNotifiable(ANotifiable);
  }
  static bool DesenregistrerNotifiable(const IPtr<INotifiableChangementDeLangue>& ANotifiable) {
    return TImplChangementDeLangue::DesenregistrerNotifiable(ANotifiable);
  }
  static bool MenuChangementDeLangueAutorise() { return TImplChangementDeLangue::MenuChangementDeLangueAutorise(); }
  static Chaine NomModulePourLaLocale(uint32_t ALocale, bool AAvecVerifPresenceDll) {
    return TImplChangementDeLangue::NomModulePourLaLocale(ALocale, AAvecVerifPresenceDll);
  }
  static bool ChargerModuleDeRessources(uint32_t ALocale, TCustomTraceur* ATraceur) {
    return TImplChangementDeLangue::ChargerModuleDeRessources(ALocale, ATraceur);
  }
  static bool ChargerModuleDeRessources(const Chaine& AFichierRessources, TCustomTraceur* ATraceur) {
    return TImplChangementDeLangue::ChargerModuleDeRessources(AFichierRessources, ATraceur);
  }
};
