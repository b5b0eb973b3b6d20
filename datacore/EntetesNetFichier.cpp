#include "datacore/EntetesNetFichier.h"

#include <cstring>

namespace {

void PoserMot(uint8_t* AOctets, uint16_t AValeur) {
  AOctets[0] = static_cast<uint8_t>(AValeur);
  AOctets[1] = static_cast<uint8_t>(AValeur >> 8);
}

void PoserEntier(uint8_t* AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets[i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

uint16_t LireMot(const uint8_t* AOctets) { return static_cast<uint16_t>(AOctets[0] | (AOctets[1] << 8)); }

uint32_t LireEntier(const uint8_t* AOctets) {
  uint32_t valeur = 0;
  for (int i = 3; i >= 0; --i) valeur = (valeur << 8) | AOctets[i];
  return valeur;
}

}  // namespace

namespace EntetesNetFichier {

TypeOctetsEnteteNetFichier EnOctets(const TypeEnteteNetFichier& AEntete) {
  TypeOctetsEnteteNetFichier octets{};
  PoserMot(&octets[0], AEntete.Signature);
  octets[2] = AEntete.VersionFichier;
  octets[3] = AEntete.SousVersionFichier;
  const TypeNetVersion& version = AEntete.VersionBase;
  octets[4] = version.NomApplication.FLongueur;
  std::memcpy(&octets[5], version.NomApplication.FCaracteres, sizeof version.NomApplication.FCaracteres);
  PoserEntier(&octets[260], version.NoVersion);
  PoserEntier(&octets[264], version.NoSousVersion);
  PoserEntier(&octets[268], version.NoRelease);
  PoserEntier(&octets[272], version.NoSousRelease);
  return octets;
}

TypeEnteteNetFichier EnteteNetFichierDepuisOctets(const uint8_t* AOctets) {
  TypeEnteteNetFichier entete;
  entete.Signature = LireMot(&AOctets[0]);
  entete.VersionFichier = AOctets[2];
  entete.SousVersionFichier = AOctets[3];
  TypeNetVersion& version = entete.VersionBase;
  // Any length byte is valid for a capacity of 255.
  version.NomApplication.FLongueur = AOctets[4];
  std::memcpy(version.NomApplication.FCaracteres, &AOctets[5], sizeof version.NomApplication.FCaracteres);
  version.NoVersion = LireEntier(&AOctets[260]);
  version.NoSousVersion = LireEntier(&AOctets[264]);
  version.NoRelease = LireEntier(&AOctets[268]);
  version.NoSousRelease = LireEntier(&AOctets[272]);
  return entete;
}

TypeOctetsEnteteNetBase EnOctets(const TypeEnteteNetBase& AEntete) {
  TypeOctetsEnteteNetBase octets{};
  PoserEntier(&octets[0], static_cast<uint32_t>(AEntete.NombreNetDonnees));
  octets[4] = AEntete.IdentifiantBase.FLongueur;
  std::memcpy(&octets[5], AEntete.IdentifiantBase.FCaracteres, sizeof AEntete.IdentifiantBase.FCaracteres);
  octets[43] = AEntete.Remplissage;
  return octets;
}

bool EnteteNetBaseDepuisOctets(const uint8_t* AOctets, TypeEnteteNetBase& AEntete) {
  if (AOctets[4] > cLongueurMaxIdentifiantBase) return false;
  AEntete.NombreNetDonnees = static_cast<int32_t>(LireEntier(&AOctets[0]));
  AEntete.IdentifiantBase.FLongueur = AOctets[4];
  std::memcpy(AEntete.IdentifiantBase.FCaracteres, &AOctets[5], sizeof AEntete.IdentifiantBase.FCaracteres);
  AEntete.Remplissage = AOctets[43];
  return true;
}

void SetIdentifiantBase(TypeEnteteNetBase& AEntete, ChaineVue AIdentifiant) {
  AEntete.IdentifiantBase = TypeChaineCourte38Ansi(AIdentifiant);
}

Chaine GetIdentifiantBase(const TypeEnteteNetBase& AEntete) { return AEntete.IdentifiantBase.EnChaine(); }

}  // namespace EntetesNetFichier
