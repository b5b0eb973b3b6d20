#pragma once
// The event journal's copy in the system log (in place of the Windows event
// log): every event, whatever its level, under the source named after the
// program file with its extension replaced by one blank. Each category has a
// number, which is the entry's event identifier: the eight standard ones are
// 1 to 8, categories added later follow; an unknown category gives 0.
// Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/AssociationStringCardinal.h"
#include "foundation/ObjetInterfacable.h"
#include "shell/I_JournalEvenements.h"

class TEventLogger;

class TJournalEvenementsWindows : public TObjetInterfacable, public IJournalEvenements {
  MK_CLASSE(TJournalEvenementsWindows);

 public:
  explicit TJournalEvenementsWindows(bool ALiberationAuto = false);
  ~TJournalEvenementsWindows() override;

  // Registers the source, then writes "<category> CR LF <description> CR LF
  // <detail> CR LF" with the category's number and the type of the priority.
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t ANiveau) override;
  // Numbers a new identifier (when ANom is not empty); a numbered one keeps
  // its number.
  void AjouterCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription, bool AObligatoire,
                        uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
  // The system log has no viewer to open from the program: nothing is done.
  void Afficher() override;
  void SetNiveauActivation(const Chaine& AIdent, uint32_t ANiveau) override;

  uint32_t NumeroCategorie(const Chaine& AIdent) const;
  TEventLogger& EventLogger() { return *FEventLogger; }

  // The program file's name with its extension replaced by one blank.
  static Chaine NomSourceProgramme();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TAssociationStringCardinal FCategories;
  std::unique_ptr<TEventLogger> FEventLogger;
  uint32_t FNombreCategories = 0;
};
