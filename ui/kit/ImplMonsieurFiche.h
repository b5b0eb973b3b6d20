#pragma once
// TMonsieurFiche: the assistant's help service (I_MonsieurFiche.h). Each
// display reads its own free-standing box component from the description
// resource, dressed in the dialogs' skin, shows its box modally and frees
// it; a title is read from the description's text alone. Without the
// description, or the skin manager, nothing is shown (0) and the title is
// empty; nothing is raised to the caller. Main thread only.
#include <cstdint>

#include "foundation/ObjetInterfacable.h"
#include "ui/kit/I_MonsieurFiche.h"

class TMKTraductionEditeur;

class TMonsieurFiche : public TObjetInterfacable, public IMonsieurFiche {
  MK_CLASSE(TMonsieurFiche);

 public:
  TMonsieurFiche();

  int32_t Afficher(const Chaine& AIdentifiant) override;
  void GetTitre(const Chaine& AIdentifiant, Chaine& ATitre) override;
  int32_t AfficherAide(const Chaine& AIdentifiant) override { return Afficher(AIdentifiant); }
  void GetTitreAide(const Chaine& AIdentifiant, Chaine& ATitre) override { GetTitre(AIdentifiant, ATitre); }

  // For tests: called with the component read, before its box shows.
  static inline void (*ApresLecture)(TMKTraductionEditeur& AComposant) = nullptr;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
