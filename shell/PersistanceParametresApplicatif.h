#pragma once
// The parameter file: one XML document beside the program, named after the
// program with the extension ".xcfg", root "ROOT" (attribute "VERSION": the
// program's version numbers joined by "."), one element per settings group
// (attribute "VERSION": the group's format number). Saving also writes the
// per-version copy through the recoverer.
//
// Saves are atomic (a crash leaves the old or the new file) and the file is
// readable by the program's own user only, as it holds the scrambled
// password of the main server. Each save keeps the file it replaces as
// "<name>.secours", when that file was read or written correctly. A
// parameter file that cannot be read, or whose root is not "ROOT", is put
// aside as "<name>.illisible"; its backup then takes over (and is copied
// back under the file's name), or, when the backup does not read either, a
// new document does, with the carried-over copy of an earlier version when
// there is one. Each of these is reported (IncidentsConfiguration), a loss
// of settings as an anomaly naming what is lost; so is a failed save, once
// for a run of failures, and the first save that succeeds after them.
// Main thread only.
#include <cstdint>

#include "foundation/I_PersistanceParametresApplicatif.h"
#include "foundation/ObjetInterfacable.h"
#include "shell/RecuperateurConfiguration.h"

class TPersistanceParametresApplicatif : public TObjetInterfacable, public IPersistanceParametresApplicatif {
  MK_CLASSE(TPersistanceParametresApplicatif);

 public:
  // ANomFichier empty: the program's folder and name with ".xcfg". Loads
  // the file at once.
  TPersistanceParametresApplicatif(const Chaine& ANomFichier, const IPtr<IRecuperateurConfiguration>& ARecuperateur);

  bool Enregistrer() override;
  void Charger() override;
  void Racine(IDOMElement& AElement) override;
  void RacineRecuperee(IDOMElement& AElement);
  bool LireNoeud(const Chaine& ABalise, IDOMElement& AElement, int32_t& ANumeroFormat, bool& ARecupere) override;
  void NoeudAEcrire(const Chaine& ABalise, int32_t ANumeroFormat, IDOMElement& AElement, bool AVider) override;

  // The child ABalise of AParent with its format number (1 when the
  // attribute "VERSION" is missing or not a number).
  static bool ChercherNoeud(const IDOMNode& AParent, const Chaine& ABalise, int32_t& ANumeroFormat,
                            IDOMElement& AElement);

  const Chaine& NomFichier() const { return FNomFichier; }
  // The file as it was before the last save: the name with ".secours".
  Chaine NomFichierSecours() const;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // ADocument := the file ANom; false with the reason when it does not read
  // or its root is not "ROOT".
  static bool LireFichier(const Chaine& ANom, IXMLDocument& ADocument, Chaine& ARaison);
  // The file did not read (ARaison): puts it aside and takes its backup;
  // false when the backup does not read either. Reports either way.
  bool ReprendreSecours(const Chaine& ARaison);

  IPtr<IRecuperateurConfiguration> FRecuperateur;
  IXMLDocument FDocument;
  IXMLDocument FDocumentRecupere;
  Chaine FNomFichier;
  // The file under FNomFichier was read or written correctly: a save may
  // keep it as the backup.
  bool FFichierCorrect = false;
  // The last save failed (and was reported).
  bool FEnregistrementEnEchec = false;
};
