#include "storage/tests/NetParametresTrvEssai.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/Encodage.h"

TNetBaseParametresEssai::TNetBaseParametresEssai(TBaseXi* ABaseXi)
    : TNetBase(0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi) {}

void TNetBaseParametresEssai::RecenserNetXi() {
  FDonnee = new TNetDonneeParametresBaseTrv(this);
  RecenserDonnee(FDonnee);
  FDonnee->CreerGroupes();
}

TContexteParametresTrv::TContexteParametresTrv(TypeProduitMorvaneKelsa AProduit,
                                               std::initializer_list<uint8_t> AVersion)
    : Xi(NouvelleBaseXiTrvEssai()), Base(new TNetBaseParametresEssai(Xi.get())) {
  Base->SetProduit(AProduit);
  Base->SetVersionDonnees(
      Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(AVersion.begin(), static_cast<int32_t>(AVersion.size()))),
      true);
}

TNetParametresBase* TContexteParametresTrv::Groupe(const Chaine& ATag) const {
  TNetParametresBase* groupe = Base->FDonnee->GetDictionnaire()->GetParametre(ATag);
  EXPECT_NE(groupe, nullptr) << VersUtf8(ATag);
  return groupe;
}

TFluxParametresTrv::TFluxParametresTrv(const std::vector<uint8_t>& AOctets)
    : Flux(AOctets), Formatter(TEncoding::UTF8(), true, &Flux, false, nullptr) {}

TFluxParametresTrv::TFluxParametresTrv(const std::string& AHex) : TFluxParametresTrv(OctetsParametresTrv(AHex)) {}

std::string TFluxParametresTrv::Hex() const { return HexParametresTrv(Flux.Bytes()); }

std::string HexParametresTrv(const std::vector<uint8_t>& AOctets) {
  std::string texte;
  char octet[3];
  for (const uint8_t o : AOctets) {
    std::snprintf(octet, sizeof(octet), "%02X", o);
    texte += octet;
  }
  return texte;
}

std::vector<uint8_t> OctetsParametresTrv(const std::string& AHex) {
  std::vector<uint8_t> octets;
  for (size_t i = 0; i + 1 < AHex.size(); i += 2)
    octets.push_back(static_cast<uint8_t>(std::stoul(AHex.substr(i, 2), nullptr, 16)));
  return octets;
}

std::string HexTexteParametresTrv(const std::string& AUtf8) {
  std::vector<uint8_t> octets(4);
  const auto n = static_cast<uint32_t>(AUtf8.size());
  for (int i = 0; i < 4; ++i) octets[i] = static_cast<uint8_t>(n >> (8 * i));
  octets.insert(octets.end(), AUtf8.begin(), AUtf8.end());
  return HexParametresTrv(octets);
}
