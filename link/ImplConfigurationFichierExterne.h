#pragma once
// TConfigurationFichierExterne: the folder configuration of a base's external
// files, one description per kind (genre), and the base of its instanciators.
// Each layer derives it to declare its own kinds and folders (school layer,
// product, HTTP server); the external-file table obtains the configuration
// from the instanciator the program installs on it. Main thread only.
#include <cstdint>

#include "foundation/ObjetInterfacable.h"
#include "tables/communication/ConfigurationFichierExterne.h"

class TBaseXi;

// The program-wide folder configuration, when a program registers one: the
// folder of a key ("DOCUMENTJOINT", ...; empty for the main one).
class IConfigurationRepertoiresFichiersExternes : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}"_guid;
  virtual Chaine GetRepertoire(const Chaine& ACle) = 0;

 protected:
  ~IConfigurationRepertoiresFichiersExternes() = default;
};

class TConfigurationFichierExterne : public TObjetInterfacable, public IConfigurationFichierExterne {
  MK_CLASSE(TConfigurationFichierExterne);

 public:
  // Freed when its last reference goes.
  explicit TConfigurationFichierExterne(TBaseXi* ABase);
  ~TConfigurationFichierExterne() override;

  // ---- IConfigurationFichierExterne
  TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override;
  const TypeAssocInfosGenresFichierExterne& GetInfosGenres() override;
  // Forgets the descriptions; the layers then declare theirs.
  void Configurer(const Chaine& ANomFichierBase) override;

  // ---- Virtual operations, in the order the layers override them
  // Nothing here.
  virtual void CompleterInfosGenre(TInfosGenreFichierExterne& AInfos);
  // Empty here.
  virtual Chaine GetRepertoireRacine();
  // Nothing here.
  virtual void CalculerRepertoireRacine();
  // The folders of the kinds the school layer declares; empty here.
  virtual Chaine GetRepertoireRacineCourrier();
  virtual Chaine GetSousRepertoireCourrier();
  virtual Chaine GetSousRepertoireOriginaux();
  virtual Chaine GetRepertoireRacineCourrierEnvoye();
  virtual Chaine GetSousRepertoireCourrierEnvoye();
  virtual Chaine GetRepertoireRacineRapportImport();
  virtual Chaine GetSousRepertoireRapportImport();

  // Takes AInfos, replacing the description of the same kind.
  void AjouterInfosGenre(TInfosGenreFichierExterne* AInfos);
  // A description built from the folders, completed by the layer, then added.
  void DeclarerGenre(uint32_t AGenre, const Chaine& ARepertoireRacine, const Chaine& ASousRepertoire,
                     const Chaine& ASousRepertoireOriginaux);

  TBaseXi* Base;
  TypeAssocInfosGenresFichierExterne InfosGenres;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void ViderInfosGenres();
};

// Creates the configuration of its base.
class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                   public IInstanciateurConfigurationFichierExterne {
  MK_CLASSE(TInstanciateurConfigurationFichierExterne);

 public:
  // Freed when its last reference goes.
  explicit TInstanciateurConfigurationFichierExterne(TBaseXi* ABase);

  // A TConfigurationFichierExterne here.
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TBaseXi* FBase;  // not owned
};

namespace ImplConfigurationFichierExterne {
// The program's folder, with its final separator.
Chaine RepertoireProgramme();
// The folder the registered folder configuration gives for ACle; the
// program's folder without one, or when it gives an empty text.
Chaine RepertoireConfigure(const Chaine& ACle);
}  // namespace ImplConfigurationFichierExterne
