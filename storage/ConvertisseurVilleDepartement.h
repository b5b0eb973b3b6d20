#pragma once
// TConvertisseurVilleDepartement: the towns and departments of old bases,
// which kept them as texts inside addresses, made rows of the school base's
// towns and departments tables. Old formats reach it through the converter
// dictionary under "VilleDepartementAvantTarvik" (registered by the first
// old table instanciated that needs it); it finds the rows already there
// and creates the missing ones through the base's services. Owned by the
// dictionary; the base object is not owned. Main thread only.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/Texte.h"

class TBaseXiTrv;

class TConvertisseurVilleDepartement : public TObject {
  MK_CLASSE(TConvertisseurVilleDepartement);

 public:
  explicit TConvertisseurVilleDepartement(TBaseXiTrv* ABaseXiTrv);

  // ACodeDepartement (trimmed; empty: department 0) gives the department of
  // that code, created (code formatted, labelled with the code) when
  // missing. ALibelleVille (trimmed; empty: town 0) gives the town of that
  // label within the department, else the only town of that label (ignoring
  // case and accents), which then takes the department when there is one,
  // else a new town of that label in the department. Service failures are
  // swallowed: the number concerned is then 0 (a town that could not be
  // moved keeps its own department).
  void ConvertirDepuisLibelles(const Chaine& ACodeDepartement, const Chaine& ALibelleVille, uint32_t& ANumeroVille,
                               uint32_t& ANumeroDepartement);

 private:
  uint32_t Departement(const Chaine& ACode);
  uint32_t Ville(const Chaine& ALibelle, uint32_t ANumeroDepartement);

  TBaseXiTrv* FBaseXiTrv;  // not owned
};
