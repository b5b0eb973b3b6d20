#pragma once
// Test helpers for the single-file layout: a formatter class of a test
// product, and single-file streams built byte by byte (headers, PARAM, DATA
// and CMD sections with the given contents), so that skeletons, copies and
// minimal streams are tested on known bytes.
#include <cstdint>
#include <vector>

#include "datacore/NetDatabaseFormatter.h"
#include "foundation/BinaryFormatter.h"
#include "platform/Flux.h"

class TNetDatabaseFormatterEssai : public TNetDatabaseFormatter {
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_VIRAMEL; }
  TypeProduitMorvaneKelsa Produit() const override { return GetProduit(); }
};

struct TSectionEssai {
  Chaine Nom;
  std::vector<uint8_t> Contenu;
};

struct TFluxBaseEssai {
  std::vector<uint8_t> Parametres;
  std::vector<TSectionEssai> Donnees;
  std::vector<std::vector<uint8_t>> Commandes;
  // The count written in the base header; -1: the number of data sections.
  int32_t NombreNetDonnees = -1;
  // Layout 1.0: the base header is the count alone.
  bool Version10 = false;
  Chaine Identifiant = u"{0F8E3B2A-1C4D-4E5F-8A9B-0C1D2E3F4A5B}";

  std::vector<uint8_t> Octets() const;
};

// ATaille bytes, each a function of its index and of AGraine.
std::vector<uint8_t> OctetsEssai(size_t ATaille, uint8_t AGraine);

// A memory stream holding AOctets, position 0, and a raising binary
// formatter over it.
class TSourceEssai {
 public:
  explicit TSourceEssai(const std::vector<uint8_t>& AOctets);
  TBytesStream FFlux;
  TBinaryFormatter FFormatter;
  TNetDatabaseFormatterEssai FNetFormatter;
};
