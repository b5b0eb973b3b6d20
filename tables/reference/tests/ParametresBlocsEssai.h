#pragma once
// Test stand-ins for the forecast, resource and marking blocks, over the
// shared ones of the parameter blocks: the whole state of each block as text
// (to compare a block with its replayed copy), a string in the bytes of the
// binary formatter, and the three blocks in a transactional base.
#include <string>

#include "datacore/BaseXi.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/settings/ParametresTrv_Ressources.h"
#include "tables/reference/tests/ParametresEssai.h"

// Every stored field of a block.
std::string EtatPrevisionnel(const TParametresPrevisionnel& ABloc);
std::string EtatRessources(const TParametresRessources& ABloc);
std::string EtatNotation(const TParametresNotation& ABloc);

// A string as the binary formatter writes it: 32-bit byte count, UTF-8, in hex.
std::string HexTexte(const std::string& ATexte);

class TBaseXiParametresEssai : public TBaseXi {
  MK_CLASSE(TBaseXiParametresEssai);

 public:
  explicit TBaseXiParametresEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}
  // Owned by the base.
  TParametresPrevisionnel* Previsionnel = nullptr;
  TParametresRessources* Ressources = nullptr;
  TParametresNotation* Notation = nullptr;

 protected:
  void CreerParametres() override;
  // No table: the three blocks alone.
  void CreerTables() override {}
};

// A base object with the three blocks (defaults in place) and its
// transactional base, whose "PARAMBASE" datum holds the stored groups "PRV",
// "RESS" and "NOT".
class TContexteParametres : public TContexteParametresEssai {
 public:
  TContexteParametres();

  TParametresPrevisionnel* Previsionnel;
  TParametresRessources* Ressources;
  TParametresNotation* Notation;
};
