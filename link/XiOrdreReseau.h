#pragma once
// The table of the message codes a communication component accepts: per
// code a name (for traces), the smallest and largest payload size, and the
// operation that handles it. Each component owns one and registers its codes
// in its constructors, from the base component down, so that it knows
// exactly the codes of its role. When a code is registered twice the first
// row wins. Main thread only.
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "foundation/Methode.h"
#include "link/CodesOrdreReseau.h"
#include "link/TrameReseau.h"
#include "platform/SockAddrIn.h"
#include "platform/Texte.h"

// Handles one message: the peer's address, the header's addressing, the
// code, the payload and its size. True lets the reading loop go on to the
// next frame; false stops it.
using TypeTraitementOrdre = TMethode<bool(const TSockAddrIn& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                                          uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille)>;

struct TypeOrdreReseau {
  uint32_t OrdreID = 0;
  Chaine Nom;
  uint32_t TailleMin = 0;
  uint32_t TailleMax = 0;
  // May be empty: the message is then accepted but stops the reading loop.
  TypeTraitementOrdre TraitementOrdre;
};

class TXiOrdreReseau {
 public:
  // Each size above TailleMaxTrame is stored as TailleMaxTrame, so that a
  // caller asks for no limit with the largest 32-bit value.
  void EnregistrerOrdre(uint32_t AOrdreId, const Chaine& ANom, uint32_t ATailleMin, uint32_t ATailleMax,
                        TypeTraitementOrdre ATraitementOrdre);
  void EnregistrerOrdre(const TypeDeclarationOrdreReseau& ADeclaration, TypeTraitementOrdre ATraitementOrdre);
  // The first row registered for the code, or nil. Rows live as long as
  // the table.
  const TypeOrdreReseau* TrouverOrdre(uint32_t AOrdreId) const;
  // The registered name, else the code in hexadecimal ("%x": 0x40101 gives
  // "40101").
  Chaine NomOrdre(uint32_t AOrdreId) const;
  size_t NombreOrdres() const { return FOrdres.size(); }

 private:
  std::deque<TypeOrdreReseau> FOrdres;
  // Code -> position of its first row.
  std::unordered_map<uint32_t, size_t> FPremiereLigne;
};
