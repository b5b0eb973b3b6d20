#pragma once
// The translation dictionary: the table every resource string of the program
// is served from (platform/Ressources.h), built from the "CHAINES" resource
// of the language module in use and from the numbered catalogue (the "DRC"
// maps of the program's modules, an optional DRC file, and the program's own
// numbered entries). The layout of these resources is in
// format-module-langue.md.
//
// The dictionary takes part in language changes (ChangementDeLangue.h): a new
// module is first prepared (a pending table is built) then activated. One
// dictionary for the program, created on first use on the main thread; its
// lock serialises every table operation, so any thread may look texts up.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Format.h"
#include "shell/ChangementDeLangue.h"
#include "shell/TableTraductions.h"

struct TResourceString;

class IDictionnaireTraductions : public INotifiableChangementDeLangue {
 public:
  static constexpr TGUID IID = "{78D992CA-0BA9-4117-9B85-4B7B3A511AAF}"_guid;
  virtual Chaine TraductionDeCle(const Chaine& ACle) = 0;
  virtual Chaine TraductionDeRessource(int32_t AIdRessource, HMODULE AModule) = 0;
  virtual void PersonnaliserTraductions(const IPtr<IPersonnalisationTraductions>& APersonnalisation) = 0;
  virtual bool ModuleDeRessourcesCharge() = 0;

 protected:
  ~IDictionnaireTraductions() = default;
};

class TDictionnaireTraductions : public TObjetInterfacable, public IDictionnaireTraductions {
  MK_CLASSE(TDictionnaireTraductions);

 public:
  // Reads the texts of the language module attached to the program (the
  // program itself when none is), then the numbered catalogue. ANomFichierDRC
  // is a DRC file read besides the modules' DRC resources (empty: none).
  // Raises EModuleLangueIncorrect for a malformed "CHAINES", EConvertError for
  // a bad entity or DRC number, and "Chaîne de ressource dupliquée " for a key
  // numbered twice.
  TDictionnaireTraductions(const Chaine& ANomFichierDRC, bool ALiberationAuto = true);
  ~TDictionnaireTraductions() override;

  // A module whose "CHAINES" holds no entry is refused.
  bool PreparerModuleDeRessources(HMODULE AModule) override;
  void ActiverModuleDeRessources(HMODULE AModule) override;
  // Empty when the table lacks the entry.
  Chaine TraductionDeCle(const Chaine& ACle) override;
  Chaine TraductionDeRessource(int32_t AIdRessource, HMODULE AModule) override;
  void PersonnaliserTraductions(const IPtr<IPersonnalisationTraductions>& APersonnalisation) override;
  // False when no language module is attached; otherwise whether the module
  // gives the locale entry (numbered 65535, key
  // "ChangementDeLangue_RS_LocaleModuleDeRessources").
  bool ModuleDeRessourcesCharge() override;

  // The readers of the two sources, on a given table.
  static void ChargerChaines(HMODULE AModule, TTableTraductions& ATable);
  static void AnalyserDRC(TTableTraductions& ATable, const Chaine& ATexte, HMODULE AModule);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void ChargerDRC(TTableTraductions& ATable);

  std::recursive_mutex FSection;
  std::unique_ptr<TTableTraductions> FTraductions;
  std::unique_ptr<TTableTraductions> FTraductionsEnAttente;
  HMODULE FModule = 0;
  HMODULE FModuleEnAttente = 0;
  Chaine FFichierDRC;
};

// The holder of the program's one dictionary.
class TSingletonDictionnaireTraductions : public TClasseFinalisable {
  MK_CLASSE(TSingletonDictionnaireTraductions);

 public:
  // The held dictionary, created on first call from the main thread. Empty on
  // another thread before that, and while the dictionary is being built.
  static void GetDictionnaire(IPtr<IDictionnaireTraductions>& ADictionnaire);
  // Unregisters the dictionary from language changes and drops it; later
  // calls of GetDictionnaire build a dictionary each time and keep none.
  static void Finaliser();
  static void DefinirNomFichierDRC(const Chaine& ANom);
  // Forgets the finalised state and the recorded missing texts: tests only.
  static void Reinitialiser();
};

// The keys of the resource strings that the language module lacked and that
// were served with their built-in text, each recorded once, in order. The
// journals read this list once they exist.
std::vector<Chaine> ChainesAbsentesDuModule();

// The routines through which every resource string, numbered string and
// resource module is reached.
// The entry's text from the dictionary; its built-in text when there is no
// dictionary or when the table lacks it (the key is then recorded once).
Chaine LoadResStringModifiee(const TResourceString& ARessource);
// The numbered string AIdent from the first module of the program whose own
// string table holds it (at most 1023 characters); empty when none does.
Chaine LoadStrModifiee(int32_t AIdent);
Chaine FmtLoadStrModifiee(int32_t AIdent, std::initializer_list<TVarRec> AArguments);
// Loads the default language module, then answers the resource module of the
// program's module ANomModule; 0 when none matches or anything fails.
HMODULE LoadResourceModuleModifiee(const Chaine& ANomModule);
// Writes ADonnees as the "DRC" resource of the module folder; false on failure.
bool AjouterRessourceDRC(const Chaine& ANomExecutable, const std::vector<uint8_t>& ADonnees);

// Start-up: installs the dictionary as the source of every resource string
// and loads the language module of the default language. A failure to load
// is kept for VerifierModuleDeRessourcesCharge.
void InitialiserTraductions();
// At application initialisation: raises "Installation incorrecte : impossible
// de charger le module de ressources." (with the load's own error after it,
// when there was one) unless a consistent language module is in use.
void VerifierModuleDeRessourcesCharge();
