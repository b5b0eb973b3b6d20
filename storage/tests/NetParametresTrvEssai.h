#pragma once
// Test stand-ins for the stored parameter groups: a net base over a fresh
// test school base whose registration creates the "PARAMBASE" datum and
// every group, for a chosen product kind and data version, and a binary
// formatter over a memory stream (written bytes in hexadecimal).
#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/NetBase.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Flux.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"

class TNetBaseParametresEssai : public TNetBase {
 public:
  explicit TNetBaseParametresEssai(TBaseXi* ABaseXi);
  // "PARAMBASE" with every group of the school base.
  void RecenserNetXi() override;
  TNetDonneeParametresBaseTrv* FDonnee = nullptr;
};

struct TContexteParametresTrv {
  explicit TContexteParametresTrv(TypeProduitMorvaneKelsa AProduit = PMK_TARVIK,
                                  std::initializer_list<uint8_t> AVersion = {21, 0, 0, 0});
  // The group of that tag (test failure when missing).
  TNetParametresBase* Groupe(const Chaine& ATag) const;

  std::unique_ptr<TBaseXiTrvEssai> Xi;
  std::unique_ptr<TNetBaseParametresEssai> Base;
};

// A binary formatter over its own memory stream.
struct TFluxParametresTrv {
  explicit TFluxParametresTrv(const std::vector<uint8_t>& AOctets = {});
  explicit TFluxParametresTrv(const std::string& AHex);
  std::string Hex() const;
  std::vector<uint8_t> Octets() const { return Flux.Bytes(); }
  TBytesStream Flux;
  TBinaryFormatter Formatter;
};

// Hexadecimal helpers of the byte-vector tests (upper case, no blanks).
std::string HexParametresTrv(const std::vector<uint8_t>& AOctets);
std::vector<uint8_t> OctetsParametresTrv(const std::string& AHex);
// A string in the binary formatter's form: 32-bit byte count, UTF-8 bytes.
std::string HexTexteParametresTrv(const std::string& AUtf8);
