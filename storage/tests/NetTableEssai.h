#pragma once
// Test helpers of the table mappings: a mapping built over a test school
// base without a persistent base (so with the default storage options:
// field by field), one in-memory row written as a stored record through
// the real binary formatter and read back, and the texts of an error tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/NetXi.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/I_Resultat.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace NetTableEssai {

using ChaineCourteEssai::Hexa;
using ChaineCourteEssai::Octets;

// The mapping TNet of ATable (which may be nil) in the base object ABase.
template <class TNet>
std::unique_ptr<TNet> Mapping(TBaseXiTrv* ABase, TXiClientServeur_* ATable, const Chaine& ANom) {
  return std::unique_ptr<TNet>(new TNet(nullptr, {}, ANom, ATable, ABase));
}

// AArticle as the stored record the mapping writes, in hexadecimal.
template <class TArticle>
std::string Ecrire(TNetXi& ANet, const TArticle& AArticle) {
  TBytesStream flux;
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  ANet.EcrireArticleDansFormateur(&AArticle, &f);
  return Hexa(flux.Bytes());
}

// The row the mapping reads from the stored record AHexa; conversion errors
// are raised.
template <class TArticle>
TArticle Lire(TNetXi& ANet, const std::string& AHexa) {
  TBytesStream flux(Octets(AHexa));
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  TArticle article{};
  ANet.LireArticleDepuisFormateur(&article, &f);
  return article;
}

// The messages of the error tree, depth first, joined by " / ".
inline std::string Messages(const IPtr<IResultat>& AErreur) {
  if (!AErreur) return {};
  std::string texte = VersUtf8(AErreur->GetMessage());
  for (const IPtr<IResultat>& enfant : AErreur->GetTousLesResultats()) texte += " / " + VersUtf8(enfant->GetMessage());
  return texte;
}

// The little-endian bytes of a 32-bit value, in hexadecimal.
inline std::string Hexa32(uint32_t AValeur) {
  std::vector<uint8_t> octets;
  for (int i = 0; i < 4; ++i) octets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
  return Hexa(octets);
}

}  // namespace NetTableEssai
