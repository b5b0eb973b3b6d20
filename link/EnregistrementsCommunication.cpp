#include "link/EnregistrementsCommunication.h"

#include <algorithm>
#include <cstring>

namespace {

template <int32_t N>
void EcrireChaineAnsiHost(uint8_t* AOctets, const TypeChaineCourteNAnsi<N>& AChaine) {
  AOctets[0] = AChaine.FLongueur;
  std::memcpy(AOctets + 1, AChaine.FCaracteres, N);
}

template <int32_t N>
void LireChaineAnsiHost(const uint8_t* AOctets, TypeChaineCourteNAnsi<N>& AChaine) {
  AChaine.FLongueur = AOctets[0];
  std::memcpy(AChaine.FCaracteres, AOctets + 1, N);
}

// The four version numbers, from four given offsets.
void LireNumerosVersionHost(const uint8_t* AOctets, const size_t (&APositions)[4], TypeNetVersion& AVersion) {
  AVersion.NoVersion = OctetsReseau::LireCardinal(AOctets + APositions[0]);
  AVersion.NoSousVersion = OctetsReseau::LireCardinal(AOctets + APositions[1]);
  AVersion.NoRelease = OctetsReseau::LireCardinal(AOctets + APositions[2]);
  AVersion.NoSousRelease = OctetsReseau::LireCardinal(AOctets + APositions[3]);
}

void EcrireNetVersionHost(uint8_t* AOctets, const TypeNetVersion& AVersion) {
  EcrireChaineAnsiHost(AOctets, AVersion.NomApplication);
  OctetsReseau::EcrireCardinal(AOctets + 256, AVersion.NoVersion);
  OctetsReseau::EcrireCardinal(AOctets + 260, AVersion.NoSousVersion);
  OctetsReseau::EcrireCardinal(AOctets + 264, AVersion.NoRelease);
  OctetsReseau::EcrireCardinal(AOctets + 268, AVersion.NoSousRelease);
}

void LireNetVersionHost(const uint8_t* AOctets, TypeNetVersion& AVersion) {
  LireChaineAnsiHost(AOctets, AVersion.NomApplication);
  LireNumerosVersionHost(AOctets, {256, 260, 264, 268}, AVersion);
}

}  // namespace

namespace EnregistrementsCommunication {

TypeOctets EcrireEnvoiHostClient(const TypeEnvoiHostClient& AEnvoi) {
  TypeOctets octets(TailleEnvoiHostClient);
  octets[0] = AEnvoi.Genre;
  EcrireChaineAnsiHost(&octets[1], AEnvoi.Host);
  EcrireNetVersionHost(&octets[33], AEnvoi.Version);
  return octets;
}

TypeEnvoiHostClient LireEnvoiHostClient(const uint8_t* AParametre, uint32_t ATaille) {
  // Zero-filled, then what the bytes hold.
  uint8_t complet[TailleEnvoiHostClient] = {};
  if (ATaille > 0) std::memcpy(complet, AParametre, std::min(ATaille, TailleEnvoiHostClient));
  TypeEnvoiHostClient envoi;
  envoi.Genre = static_cast<TypeGenreProcess>(complet[0]);
  LireChaineAnsiHost(complet + 1, envoi.Host);
  LireNetVersionHost(complet + 33, envoi.Version);
  return envoi;
}

TypeOctets EcrireEnvoiHostServeur(const TypeEnvoiHostServeur& AEnvoi) {
  TypeOctets octets(TailleEnvoiHostServeur);
  EcrireChaineAnsiHost(&octets[0], AEnvoi.NomFichier);
  EcrireChaineAnsiHost(&octets[51], AEnvoi.Host);
  OctetsReseau::EcrireMot(&octets[83], AEnvoi.PortTCP);
  EcrireNetVersionHost(&octets[85], AEnvoi.VersionBase);
  OctetsReseau::EcrireCardinal(&octets[357], AEnvoi.IdentProfilServeur);
  EcrireChaineAnsiHost(&octets[361], AEnvoi.IdentifiantBase);
  return octets;
}

TypeEnvoiHostServeur ConvertirHostServeur(const uint8_t* AParametre, uint32_t ATaille) {
  TypeEnvoiHostServeur envoi;
  // Every known size starts with the file name and the host.
  switch (ATaille) {
    case 402:
    case 361:
    case 360:
    case 109:
    case 108:
      LireChaineAnsiHost(AParametre, envoi.NomFichier);
      LireChaineAnsiHost(AParametre + 51, envoi.Host);
      break;
    default:
      return envoi;
  }
  switch (ATaille) {
    case 402:
      envoi.PortTCP = OctetsReseau::LireMot(AParametre + 83);
      LireNetVersionHost(AParametre + 85, envoi.VersionBase);
      envoi.IdentProfilServeur = OctetsReseau::LireCardinal(AParametre + 357);
      LireChaineAnsiHost(AParametre + 361, envoi.IdentifiantBase);
      break;
    case 361:
      envoi.PortTCP = OctetsReseau::LireMot(AParametre + 83);
      LireNetVersionHost(AParametre + 85, envoi.VersionBase);
      envoi.IdentProfilServeur = OctetsReseau::LireCardinal(AParametre + 357);
      break;
    case 360:
      // The record of that version aligned its fields.
      envoi.PortTCP = OctetsReseau::LireMot(AParametre + 84);
      LireNetVersionHost(AParametre + 88, envoi.VersionBase);
      break;
    case 109:
      envoi.PortTCP = OctetsReseau::LireMot(AParametre + 83);
      LireNumerosVersionHost(AParametre, {89, 93, 97, 101}, envoi.VersionBase);
      envoi.IdentProfilServeur = OctetsReseau::LireCardinal(AParametre + 105);
      break;
    case 108:
      envoi.PortTCP = OctetsReseau::LireMot(AParametre + 84);
      LireNumerosVersionHost(AParametre, {92, 96, 100, 104}, envoi.VersionBase);
      break;
  }
  return envoi;
}

TypeOctets EcrireDeconnexionApplicatif(const TypeDeconnexionApplicatif& ADeconnexion) {
  TypeOctets octets(TailleDeconnexionApplicatif);
  octets[0] = ADeconnexion.Cause;
  OctetsReseau::EcrireReel(&octets[8], ADeconnexion.Param);
  return octets;
}

bool LireDeconnexionApplicatif(const uint8_t* AParametre, uint32_t ATaille, TypeDeconnexionApplicatif& ADeconnexion) {
  if (ATaille != TailleDeconnexionApplicatif) return false;
  ADeconnexion.Cause = AParametre[0];
  ADeconnexion.Param = OctetsReseau::LireReel(AParametre + 8);
  return true;
}

TypeOctets EcrireDemandePresence(const TypeDemandePresence& ADemande) {
  TypeOctets octets(TailleDemandePresence);
  octets[0] = ADemande.GenreApplication;
  EcrireChaineAnsiHost(&octets[1], ADemande.NomApplication);
  return octets;
}

bool LireDemandePresence(const uint8_t* AParametre, uint32_t ATaille, TypeDemandePresence& ADemande) {
  if (ATaille != TailleDemandePresence) return false;
  ADemande.GenreApplication = static_cast<TypeGenreProcess>(AParametre[0]);
  LireChaineAnsiHost(AParametre + 1, ADemande.NomApplication);
  return true;
}

TypeOctets EcrireMessageStr(const TypeMessageStr& AMessage) {
  TypeOctets octets(TailleMessageStr);
  octets[0] = AMessage.Genre;
  OctetsReseau::EcrireEntier(&octets[4], AMessage.Emetteur);
  OctetsReseau::EcrireEntier(&octets[8], AMessage.Destinataire);
  std::memcpy(&octets[12], AMessage.UtilisateurEmet.FValeurCryptee, 68);
  std::memcpy(&octets[80], AMessage.UtilisateurDest.FValeurCryptee, 68);
  OctetsReseau::EcrireReel(&octets[152], AMessage.Heure);
  EcrireChaineAnsiHost(&octets[160], AMessage.Msg);
  OctetsReseau::EcrireCardinal(&octets[416], AMessage.PrmCard1);
  return octets;
}

bool LireMessageStr(const uint8_t* AParametre, uint32_t ATaille, TypeMessageStr& AMessage) {
  if (ATaille != TailleMessageStr) return false;
  AMessage.Genre = static_cast<TypeGenreMessage>(AParametre[0]);
  AMessage.Emetteur = OctetsReseau::LireEntier(AParametre + 4);
  AMessage.Destinataire = OctetsReseau::LireEntier(AParametre + 8);
  std::memcpy(AMessage.UtilisateurEmet.FValeurCryptee, AParametre + 12, 68);
  std::memcpy(AMessage.UtilisateurDest.FValeurCryptee, AParametre + 80, 68);
  AMessage.Heure = OctetsReseau::LireReel(AParametre + 152);
  LireChaineAnsiHost(AParametre + 160, AMessage.Msg);
  AMessage.PrmCard1 = OctetsReseau::LireCardinal(AParametre + 416);
  return true;
}

TypeOctets EcrireEtatTraitementLong(const TypeEtatTraitementLong& AEtat) {
  TypeOctets octets(TailleEtatTraitementLong);
  octets[0] = AEtat.Active ? 1 : 0;
  OctetsReseau::EcrireMot(&octets[1], AEtat.InfosDemandeur.FLongueur);
  for (size_t i = 0; i < 200; ++i)
    OctetsReseau::EcrireMot(&octets[3 + 2 * i], static_cast<uint16_t>(AEtat.InfosDemandeur.FCaracteres[i]));
  return octets;
}

bool LireEtatTraitementLong(const uint8_t* AParametre, uint32_t ATaille, TypeEtatTraitementLong& AEtat) {
  if (ATaille != TailleEtatTraitementLong) return false;
  AEtat.Active = AParametre[0] != 0;
  AEtat.InfosDemandeur.FLongueur = OctetsReseau::LireMot(AParametre + 1);
  for (size_t i = 0; i < 200; ++i)
    AEtat.InfosDemandeur.FCaracteres[i] = static_cast<Char>(OctetsReseau::LireMot(AParametre + 3 + 2 * i));
  return true;
}

}  // namespace EnregistrementsCommunication
