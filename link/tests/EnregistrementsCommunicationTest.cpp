#include "link/EnregistrementsCommunication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace EnregistrementsCommunicationTest {

using Octets = std::vector<uint8_t>;

std::string HexaEnregistrement(const Octets& AOctets) {
  static const char* chiffres = "0123456789ABCDEF";
  std::string texte;
  for (uint8_t octet : AOctets) {
    texte += chiffres[octet >> 4];
    texte += chiffres[octet & 15];
  }
  return texte;
}

std::string ZerosEnregistrement(size_t ANombreOctets) { return std::string(2 * ANombreOctets, '0'); }

void PoserCardinal(Octets& AOctets, size_t APosition, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets[APosition + i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

TypeNetVersion VersionEssai() {
  TypeNetVersion version;
  version.NomApplication = u"X";
  version.NoVersion = 1;
  version.NoSousVersion = 2;
  version.NoRelease = 3;
  version.NoSousRelease = 4;
  return version;
}

TEST(EnregistrementsCommunication, HoteClient) {
  TypeEnvoiHostClient envoi;
  envoi.Genre = GP_ServeurHttp;
  envoi.Host = u"SRV";
  envoi.Version.NomApplication = u"PW";
  envoi.Version.NoVersion = 21;
  envoi.Version.NoSousVersion = 1;
  envoi.Version.NoSousRelease = 15;
  const Octets octets = EnregistrementsCommunication::EcrireEnvoiHostClient(envoi);
  ASSERT_EQ(octets.size(), 305u);
  EXPECT_EQ(HexaEnregistrement(octets),
            "04"                                              // Genre
            "03535256" + ZerosEnregistrement(28) +            // Host, at 1
                "025057" + ZerosEnregistrement(253) +         // Version.NomApplication, at 33
                "15000000" "01000000" "00000000" "0F000000");  // the four numbers, at 289

  const TypeEnvoiHostClient lu = EnregistrementsCommunication::LireEnvoiHostClient(octets.data(), 305);
  EXPECT_EQ(lu.Genre, GP_ServeurHttp);
  EXPECT_EQ(lu.Host.EnChaine(), u"SRV");
  EXPECT_EQ(lu.Version.NomApplication.EnChaine(), u"PW");
  EXPECT_EQ(lu.Version.NoSousRelease, 15u);
  // The smallest accepted record holds the kind and the host only.
  const TypeEnvoiHostClient court = EnregistrementsCommunication::LireEnvoiHostClient(octets.data(), 33);
  EXPECT_EQ(court.Host.EnChaine(), u"SRV");
  EXPECT_EQ(court.Version.NomApplication.EnChaine(), u"");
  EXPECT_EQ(court.Version.NoVersion, 0u);
}

TEST(EnregistrementsCommunication, HoteServeur) {
  TypeEnvoiHostServeur envoi;
  envoi.NomFichier = u"B.vlm";
  envoi.Host = u"H";
  envoi.PortTCP = 49200;
  envoi.VersionBase = VersionEssai();
  envoi.IdentProfilServeur = 0x11223344;
  envoi.IdentifiantBase = u"ID";
  const Octets octets = EnregistrementsCommunication::EcrireEnvoiHostServeur(envoi);
  ASSERT_EQ(octets.size(), 402u);
  EXPECT_EQ(HexaEnregistrement(octets),
            "05422E766C6D" + ZerosEnregistrement(45) +                 // NomFichier
                "0148" + ZerosEnregistrement(30) +                     // Host, at 51
                "30C0" +                                               // PortTCP, at 83
                "0158" + ZerosEnregistrement(254) +                    // VersionBase, at 85
                "01000000" "02000000" "03000000" "04000000"            //
                "44332211" +                                           // IdentProfilServeur, at 357
                "024944" + ZerosEnregistrement(38));                   // IdentifiantBase, at 361

  const TypeEnvoiHostServeur lu = EnregistrementsCommunication::ConvertirHostServeur(octets.data(), 402);
  EXPECT_EQ(EnregistrementsCommunication::EcrireEnvoiHostServeur(lu), octets);
}

// An earlier server record: file name and host as today, the rest at the
// offsets of that version.
Octets AncienHoteServeur(size_t ATaille) {
  Octets octets(ATaille, 0);
  const char debut[] = "\x05" "B.vlm";
  std::copy(debut, debut + 6, octets.begin());
  octets[51] = 1;
  octets[52] = 'H';
  return octets;
}

TEST(EnregistrementsCommunication, HotesServeurDesVersionsPrecedentes) {
  {
    Octets octets = AncienHoteServeur(361);
    octets[83] = 0x30;
    octets[84] = 0xC0;
    octets[85] = 1;
    octets[86] = 'X';
    PoserCardinal(octets, 85 + 256, 7);
    PoserCardinal(octets, 357, 0x99);
    const TypeEnvoiHostServeur lu = EnregistrementsCommunication::ConvertirHostServeur(octets.data(), 361);
    EXPECT_EQ(lu.NomFichier.EnChaine(), u"B.vlm");
    EXPECT_EQ(lu.Host.EnChaine(), u"H");
    EXPECT_EQ(lu.PortTCP, 49200);
    EXPECT_EQ(lu.VersionBase.NomApplication.EnChaine(), u"X");
    EXPECT_EQ(lu.VersionBase.NoVersion, 7u);
    EXPECT_EQ(lu.IdentProfilServeur, 0x99u);
    EXPECT_EQ(lu.IdentifiantBase.EnChaine(), u"");
  }
  {
    Octets octets = AncienHoteServeur(360);
    octets[83] = 0xEE;  // alignment byte, ignored
    octets[84] = 0x30;
    octets[85] = 0xC0;
    octets[88] = 1;
    octets[89] = 'X';
    PoserCardinal(octets, 88 + 268, 9);
    const TypeEnvoiHostServeur lu = EnregistrementsCommunication::ConvertirHostServeur(octets.data(), 360);
    EXPECT_EQ(lu.PortTCP, 49200);
    EXPECT_EQ(lu.VersionBase.NomApplication.EnChaine(), u"X");
    EXPECT_EQ(lu.VersionBase.NoSousRelease, 9u);
    EXPECT_EQ(lu.IdentProfilServeur, 0u);
  }
  {
    Octets octets = AncienHoteServeur(109);
    octets[83] = 0x30;
    octets[84] = 0xC0;
    PoserCardinal(octets, 85, 0xFFFFFFFF);  // ignored
    PoserCardinal(octets, 89, 1);
    PoserCardinal(octets, 93, 2);
    PoserCardinal(octets, 97, 3);
    PoserCardinal(octets, 101, 4);
    PoserCardinal(octets, 105, 0x55);
    const TypeEnvoiHostServeur lu = EnregistrementsCommunication::ConvertirHostServeur(octets.data(), 109);
    EXPECT_EQ(lu.PortTCP, 49200);
    EXPECT_EQ(lu.VersionBase.NomApplication.EnChaine(), u"");
    EXPECT_EQ(lu.VersionBase.NoVersion, 1u);
    EXPECT_EQ(lu.VersionBase.NoSousVersion, 2u);
    EXPECT_EQ(lu.VersionBase.NoRelease, 3u);
    EXPECT_EQ(lu.VersionBase.NoSousRelease, 4u);
    EXPECT_EQ(lu.IdentProfilServeur, 0x55u);
  }
  {
    Octets octets = AncienHoteServeur(108);
    octets[84] = 0x30;
    octets[85] = 0xC0;
    PoserCardinal(octets, 88, 0xFFFFFFFF);  // ignored
    PoserCardinal(octets, 92, 21);
    PoserCardinal(octets, 96, 2);
    PoserCardinal(octets, 100, 3);
    PoserCardinal(octets, 104, 4);
    const TypeEnvoiHostServeur lu = EnregistrementsCommunication::ConvertirHostServeur(octets.data(), 108);
    EXPECT_EQ(lu.NomFichier.EnChaine(), u"B.vlm");
    EXPECT_EQ(lu.PortTCP, 49200) << "PortTCP depuis l'octet 84";
    EXPECT_EQ(lu.VersionBase.NoVersion, 21u) << "NoVersion depuis l'octet 92";
    EXPECT_EQ(lu.VersionBase.NoSousRelease, 4u);
    EXPECT_EQ(lu.IdentProfilServeur, 0u);
  }
  // Any other size: all zero.
  const Octets zero = EnregistrementsCommunication::EcrireEnvoiHostServeur(TypeEnvoiHostServeur{});
  for (size_t taille : {305u, 60u, 401u, 403u, 110u}) {
    const Octets octets = AncienHoteServeur(taille);
    EXPECT_EQ(EnregistrementsCommunication::EcrireEnvoiHostServeur(
                  EnregistrementsCommunication::ConvertirHostServeur(octets.data(), static_cast<uint32_t>(taille))),
              zero)
        << taille;
  }
}

TEST(EnregistrementsCommunication, Deconnexion) {
  const Octets octets = EnregistrementsCommunication::EcrireDeconnexionApplicatif(TypeDeconnexionApplicatif{5, 45000.5});
  EXPECT_EQ(HexaEnregistrement(octets), "05" "00000000000000" "0000000010F9E540");
  TypeDeconnexionApplicatif lu;
  ASSERT_TRUE(EnregistrementsCommunication::LireDeconnexionApplicatif(octets.data(), 16, lu));
  EXPECT_EQ(lu.Cause, 5);
  EXPECT_EQ(lu.Param, 45000.5);
  EXPECT_FALSE(EnregistrementsCommunication::LireDeconnexionApplicatif(octets.data(), 15, lu));
}

TEST(EnregistrementsCommunication, DemandeDePresence) {
  TypeDemandePresence demande;
  demande.GenreApplication = GP_ServeurHttp;
  demande.NomApplication = u"SERVWEB";
  const Octets octets = EnregistrementsCommunication::EcrireDemandePresence(demande);
  EXPECT_EQ(HexaEnregistrement(octets), "04" "07" "53455256574542" "000000");
  // A longer name is cut to 10 characters.
  demande.NomApplication = u"NOMBIENTROPLONG";
  EXPECT_EQ(HexaEnregistrement(EnregistrementsCommunication::EcrireDemandePresence(demande)),
            "04" "0A" "4E4F4D4249454E54524F");
  TypeDemandePresence lue;
  ASSERT_TRUE(EnregistrementsCommunication::LireDemandePresence(octets.data(), 12, lue));
  EXPECT_EQ(lue.GenreApplication, GP_ServeurHttp);
  EXPECT_EQ(lue.NomApplication.EnChaine(), u"SERVWEB");
  EXPECT_FALSE(EnregistrementsCommunication::LireDemandePresence(octets.data(), 11, lue));
}

TEST(EnregistrementsCommunication, MessageTexte) {
  TypeMessageStr message;
  message.Genre = GM_PerteCnxControleur;
  message.Emetteur = 2;
  message.Destinataire = -1;
  std::fill(std::begin(message.UtilisateurEmet.FValeurCryptee), std::end(message.UtilisateurEmet.FValeurCryptee), 0xAA);
  std::fill(std::begin(message.UtilisateurDest.FValeurCryptee), std::end(message.UtilisateurDest.FValeurCryptee), 0xBB);
  message.Heure = 1.5;
  message.Msg = u"AB";
  message.PrmCard1 = 0x01020304;
  const Octets octets = EnregistrementsCommunication::EcrireMessageStr(message);
  ASSERT_EQ(octets.size(), 424u);
  std::string attendu = "01" "000000"      // Genre, 3 bytes of padding
                        "02000000"         // Emetteur at 4
                        "FFFFFFFF";        // Destinataire at 8
  attendu += std::string(136, 'A') + std::string(136, 'B');  // the two logins at 12 and 80
  attendu += "00000000"                  // padding to 152
             "000000000000F83F"          // Heure at 152
             "02" "4142" + ZerosEnregistrement(253) +  // Msg at 160
             "04030201"                  // PrmCard1 at 416
             "00000000";                 // padding to 424
  EXPECT_EQ(HexaEnregistrement(octets), attendu);
  TypeMessageStr lu;
  ASSERT_TRUE(EnregistrementsCommunication::LireMessageStr(octets.data(), 424, lu));
  EXPECT_EQ(lu.Genre, GM_PerteCnxControleur);
  EXPECT_EQ(lu.Destinataire, -1);
  EXPECT_EQ(lu.Heure, 1.5);
  EXPECT_EQ(lu.Msg.EnChaine(), u"AB");
  EXPECT_EQ(lu.PrmCard1, 0x01020304u);
  EXPECT_EQ(lu.UtilisateurDest.FValeurCryptee[67], 0xBB);
  EXPECT_FALSE(EnregistrementsCommunication::LireMessageStr(octets.data(), 423, lu));
}

TEST(EnregistrementsCommunication, EtatTraitementLong) {
  TypeEtatTraitementLong etat;
  etat.Active = true;
  etat.InfosDemandeur = u"Zé";
  const Octets octets = EnregistrementsCommunication::EcrireEtatTraitementLong(etat);
  ASSERT_EQ(octets.size(), 403u);
  EXPECT_EQ(HexaEnregistrement(octets), "01" "0200" "5A00" "E900" + ZerosEnregistrement(396));
  Octets recu = octets;
  recu[0] = 7;  // any byte but 0 is true
  TypeEtatTraitementLong lu;
  ASSERT_TRUE(EnregistrementsCommunication::LireEtatTraitementLong(recu.data(), 403, lu));
  EXPECT_TRUE(lu.Active);
  EXPECT_EQ(lu.InfosDemandeur.EnChaine(), u"Zé");
  EXPECT_FALSE(EnregistrementsCommunication::LireEtatTraitementLong(recu.data(), 402, lu));
}

}  // namespace EnregistrementsCommunicationTest
