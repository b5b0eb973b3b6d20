#pragma once
// Test helpers of the short-string units: byte vectors in hexadecimal, a
// value through its declared serializer, and a stored record written and
// read back through the stored-record serialisers the tables use (raw bytes,
// or typed from its description).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/ComparateurSerialiseur.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/InfoParametreServiceInvocable.h"
#include "foundation/SerialisateurParametre.h"
#include "foundation/SerialisationAuto.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/TypeInfo.h"

namespace ChaineCourteEssai {

inline std::string Hexa(const std::vector<uint8_t>& AOctets) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string texte;
  for (uint8_t o : AOctets) {
    texte += kChiffres[o >> 4];
    texte += kChiffres[o & 0x0F];
  }
  return texte;
}

inline std::vector<uint8_t> Octets(const std::string& AHexa) {
  std::vector<uint8_t> octets;
  for (size_t i = 0; i + 1 < AHexa.size(); i += 2)
    octets.push_back(static_cast<uint8_t>(std::stoi(AHexa.substr(i, 2), nullptr, 16)));
  return octets;
}

template <class T>
std::string HexaDe(const T& AValeur) {
  const auto* p = reinterpret_cast<const uint8_t*>(&AValeur);
  return Hexa(std::vector<uint8_t>(p, p + sizeof AValeur));
}

// A record of type T holding exactly the given bytes.
template <class T>
T DepuisHexa(const std::string& AHexa) {
  const std::vector<uint8_t> octets = Octets(AHexa);
  T valeur{};
  if (octets.size() == sizeof valeur) std::memcpy(static_cast<void*>(&valeur), octets.data(), sizeof valeur);
  return valeur;
}

// Writes AValeur through a declared serializer into a binary formatter.
inline std::string Ecrire(TSerialiseur_ ASerialiseur, void* AValeur, int32_t& AResultat) {
  TBytesStream flux;
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  AResultat = ASerialiseur(mSerialise, AValeur, &f);
  return Hexa(flux.Bytes());
}

inline int32_t Lire(TSerialiseur_ ASerialiseur, void* AValeur, const std::string& AHexa) {
  TBytesStream flux(Octets(AHexa));
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  return ASerialiseur(mDeserialise, AValeur, &f);
}

// The serialiser a stored table chooses: typed from the description, or raw.
inline IPtr<ISerialisateurParametre> SerialisateurStocke(const TTypeInfo* AType, bool ATypee) {
  if (ATypee) return SerialisationAuto::CreerSerialisateur(AType->Nom, AType, nullptr);
  return IPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(AType->Taille));
}

template <class T>
std::string EcrireStocke(const TTypeInfo* AType, const T& AStocke, bool ATypee) {
  IPtr<ISerialisateurParametre> serialisateur = SerialisateurStocke(AType, ATypee);
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = serialisateur->CreerConteneur(&gestionnaire, AType->Nom);
  gestionnaire.Ajouter(nullptr, conteneur);
  std::memcpy(conteneur->FAdresseValeur, static_cast<const void*>(&AStocke), sizeof(T));
  TBytesStream flux;
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  serialisateur->SerialiserValeur(conteneur, &f, false);
  return Hexa(flux.Bytes());
}

template <class T>
T LireStocke(const TTypeInfo* AType, const std::string& AHexa, bool ATypee) {
  IPtr<ISerialisateurParametre> serialisateur = SerialisateurStocke(AType, ATypee);
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = serialisateur->CreerConteneur(&gestionnaire, AType->Nom);
  gestionnaire.Ajouter(nullptr, conteneur);
  TBytesStream flux(Octets(AHexa));
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  serialisateur->DeserialiserValeur(conteneur, &f, false);
  T stocke{};
  std::memcpy(static_cast<void*>(&stocke), conteneur->FAdresseValeur, sizeof(T));
  return stocke;
}

// The UTF-16 little-endian bytes of an ASCII text, then AZeros zero units.
inline std::string Utf16(const std::string& ATexte, int AZeros = 0) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string hexa;
  for (unsigned char c : ATexte) {
    hexa += kChiffres[c >> 4];
    hexa += kChiffres[c & 0x0F];
    hexa += "00";
  }
  for (int i = 0; i < AZeros; ++i) hexa += "0000";
  return hexa;
}

}  // namespace ChaineCourteEssai

namespace ChaineCourteEssai {

// "ABC..." cycling through the 26 capital letters, ALongueur characters.
inline Chaine Motif(int ALongueur) {
  Chaine texte;
  for (int i = 0; i < ALongueur; ++i) texte += static_cast<Char>(u'A' + i % 26);
  return texte;
}

// The binary formatter's form of an ASCII text: its byte count (32 bits,
// little-endian), then its bytes.
inline std::string ChaineFormatee(const Chaine& ATexte) {
  std::vector<uint8_t> octets;
  const uint32_t taille = static_cast<uint32_t>(ATexte.size());
  for (int i = 0; i < 4; ++i) octets.push_back(static_cast<uint8_t>(taille >> (8 * i)));
  for (Char c : ATexte) octets.push_back(static_cast<uint8_t>(c));
  return Hexa(octets);
}

}  // namespace ChaineCourteEssai
