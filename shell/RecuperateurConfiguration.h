#pragma once
// The per-version copies of the parameter file: each save of the parameter
// file also writes the same document as "<major>-<minor>.mxcfg" (minor
// right-aligned on two characters: "21- 0.mxcfg") in the folder
// <common data>/MorvaneKelsa/<product>/<code>/, and a program started
// without a usable parameter file carries over the copy of the closest
// earlier version, so that settings survive an upgrade installed elsewhere.
// The copies are readable by the program's own user only. Main thread only.
#include "foundation/ObjetInterfacable.h"
#include "platform/DocumentXml.h"

class IRecuperateurConfiguration : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5B0E2C1A-7D3F-4E8B-9A61-2F4C8D7E1B35}"_guid;
  // Saves ADocument as the current version's copy; raises on failure.
  virtual void Enregistrer(const IXMLDocument& ADocument) = 0;
  // The copy of the closest earlier version; nil when none is readable.
  virtual void Charger(IXMLDocument& ADocument) = 0;

 protected:
  ~IRecuperateurConfiguration() = default;
};

class TRecuperateurConfiguration : public TObjetInterfacable, public IRecuperateurConfiguration {
  MK_CLASSE(TRecuperateurConfiguration);

 public:
  TRecuperateurConfiguration() : TObjetInterfacable(true) {}

  // With its final separator. Without registered application information
  // the folder stops after "MorvaneKelsa".
  virtual void RepertoireConfiguration(Chaine& ARepertoire);
  // Empty without registered application information.
  virtual void FichierConfiguration(Chaine& ANomFichier);
  // The copy whose version is the highest below the program's first two
  // version numbers; false when none.
  virtual bool ChercherFichierConfiguration(Chaine& ANomFichier);
  void Enregistrer(const IXMLDocument& ADocument) override;
  void Charger(IXMLDocument& ADocument) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
