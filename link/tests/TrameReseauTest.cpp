#include "link/TrameReseau.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "link/CodesOrdreReseau.h"
#include "platform/CompressionZlib.h"
#include "platform/Exceptions.h"

namespace TrameReseauTest {

std::string HexaTrame(const std::vector<uint8_t>& AOctets) {
  static const char* chiffres = "0123456789ABCDEF";
  std::string texte;
  for (uint8_t octet : AOctets) {
    texte += chiffres[octet >> 4];
    texte += chiffres[octet & 15];
  }
  return texte;
}

std::vector<uint8_t> OctetsTrame(const std::string& AHexa) {
  std::vector<uint8_t> octets;
  for (size_t i = 0; i + 1 < AHexa.size(); i += 2) octets.push_back(static_cast<uint8_t>(std::stoul(AHexa.substr(i, 2), nullptr, 16)));
  return octets;
}

std::string Zeros(size_t ANombreOctets) { return std::string(2 * ANombreOctets, '0'); }

TEST(TrameReseau, EnTeteDuMessageDeMaintien) {
  const TypeInfosEchange infos{0x01020304, GE_Unique};
  const auto message = TrameReseau::ConstruireMessage(infos, CodeMaintienConnexion, nullptr, 0);
  EXPECT_EQ(HexaTrame(message),
            "01"          // Version
            "00"          // reserved
            "00000000"    // OrdreID 0
            "04030201"    // IdentConnexion
            "02"          // Genre GE_Unique
            "00000000");  // Taille
  // A version given by the sender is kept; the payload follows the header.
  const uint8_t parametre[] = {0xAA, 0xBB};
  EXPECT_EQ(HexaTrame(TrameReseau::ConstruireMessage(TypeInfosEchange{-1, GE_Diffusion}, 0x70010, parametre, 2, 7)),
            "07" "00" "10000700" "FFFFFFFF" "05" "02000000" "AABB");
}

TEST(TrameReseau, TrameClaireDuMessageDeMaintien) {
  const TypeInfosEchange infos{0x01020304, GE_Unique};
  std::vector<uint8_t> trame;
  ASSERT_TRUE(TrameReseau::ConstruireTrameMessage(infos, 0, nullptr, 0, 0, trame));
  ASSERT_GT(trame.size(), 8u);
  EXPECT_EQ(trame[0], 0x01) << "Version";
  EXPECT_EQ(trame[1], 0x01) << "Format clair";
  const uint32_t taille = trame[2] | trame[3] << 8 | trame[4] << 16 | static_cast<uint32_t>(trame[5]) << 24;
  EXPECT_EQ(taille, trame.size() - 6);
  EXPECT_EQ(trame[6], 0x78) << "en-tête zlib, niveau par défaut";
  EXPECT_EQ(trame[7], 0x9C);
  const auto message = DecompresserZlib(trame.data() + 6, taille, 1000);
  EXPECT_EQ(HexaTrame(message), "0100" "00000000" "04030201" "02" "00000000");
}

TEST(TrameReseau, LireMessage) {
  const auto message = OctetsTrame("07" "00" "04010400" "09000000" "02" "03000000" "ABCDEF" "FFFF");
  const TypeMessageOrdre lu = TrameReseau::LireMessage(message.data(), message.size());
  EXPECT_EQ(lu.Version, 7);
  EXPECT_EQ(lu.OrdreID, 0x40104u);
  EXPECT_EQ(lu.InfosEchange.IdentConnexion, 9);
  EXPECT_EQ(lu.InfosEchange.Genre, GE_Unique);
  EXPECT_EQ(HexaTrame(lu.Parametre), "ABCDEF") << "les octets après Taille sont ignorés";

  for (const std::string& hexa : {std::string("0100000000000000000000000000"),  // 14 bytes
                                  std::string("0100" "01000000" "00000000" "02" "05000000" "01020304")}) {
    const auto octets = OctetsTrame(hexa);
    try {
      TrameReseau::LireMessage(octets.data(), octets.size());
      ADD_FAILURE() << hexa;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
    }
  }
}

TEST(TrameReseau, EnveloppeDOrdre) {
  TypeEnvoiOrdreReseau envoi;
  envoi.InfosEchange = TypeInfosEchange{5, GE_Unique};
  envoi.NomClasse = u"TOrdreX";
  envoi.AutorisationsSpeciales = 3;
  envoi.IdentifiantInterlocuteur = 8;
  const uint8_t donnees[] = {0xAB, 0xCD};
  const auto octets = TrameReseau::ConstruireEnvoiOrdreReseau(envoi, donnees, 2);
  ASSERT_EQ(octets.size(), 277u + 2);
  EXPECT_EQ(HexaTrame(octets),
            "01"                                          // Version
            "00"                                          // reserved
            "05000000" "02"                               // InfosEchange
            "0700" "54004F007200640072006500" "5800" +    // NomClasse: length 7, "TOrdreX"
                Zeros(2 * 121) +                          //   the 121 unused units
                "03000000"                                // AutorisationsSpeciales, at 265
                "08000000"                                // IdentifiantInterlocuteur, at 269
                "02000000"                                // Taille, at 273
                "ABCD");                                  // Donnees, at 277

  TypeEnvoiOrdreReseau lu;
  const uint8_t* donneesLues = nullptr;
  uint32_t tailleLue = 0;
  TrameReseau::LireEnvoiOrdreReseau(octets.data(), static_cast<uint32_t>(octets.size()), lu, donneesLues, tailleLue);
  EXPECT_EQ(lu.Version, 1);
  EXPECT_EQ(lu.InfosEchange.IdentConnexion, 5);
  EXPECT_EQ(lu.NomClasse, u"TOrdreX");
  EXPECT_EQ(lu.AutorisationsSpeciales, 3);
  EXPECT_EQ(lu.IdentifiantInterlocuteur, 8);
  EXPECT_EQ(donneesLues, octets.data() + 277);
  EXPECT_EQ(tailleLue, 2u);
}

TEST(TrameReseau, NomDeClasseCoupeA128Unites) {
  TypeEnvoiOrdreReseau envoi;
  envoi.NomClasse = Chaine(130, u'A');
  const auto octets = TrameReseau::ConstruireEnvoiOrdreReseau(envoi, nullptr, 0);
  EXPECT_EQ(octets[7], 128);
  EXPECT_EQ(octets[8], 0);
  TypeEnvoiOrdreReseau lu;
  const uint8_t* donnees = nullptr;
  uint32_t taille = 0;
  TrameReseau::LireEnvoiOrdreReseau(octets.data(), 277, lu, donnees, taille);
  EXPECT_EQ(lu.NomClasse, Chaine(128, u'A'));
}

TEST(TrameReseau, EnveloppesIllisibles) {
  TypeEnvoiOrdreReseau envoi;
  envoi.NomClasse = u"T";
  const uint8_t donnees[] = {1, 2, 3};
  auto octets = TrameReseau::ConstruireEnvoiOrdreReseau(envoi, donnees, 3);
  TypeEnvoiOrdreReseau lu;
  const uint8_t* pointeur = nullptr;
  uint32_t taille = 0;
  // Shorter than the header; shorter than its Taille says.
  EXPECT_THROW(TrameReseau::LireEnvoiOrdreReseau(octets.data(), 276, lu, pointeur, taille), EReadError);
  EXPECT_THROW(TrameReseau::LireEnvoiOrdreReseau(octets.data(), 279, lu, pointeur, taille), EReadError);
  // A class name longer than its field.
  octets[7] = 129;
  try {
    TrameReseau::LireEnvoiOrdreReseau(octets.data(), static_cast<uint32_t>(octets.size()), lu, pointeur, taille);
    FAIL() << "longueur acceptée";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 129 ne peut être traitée en tant que TypeChaineCourte128");
  }

  const auto reponse = TrameReseau::ConstruireReponseOrdreReseau(TypeReponseOrdreReseau{u"R"}, donnees, 3);
  TypeReponseOrdreReseau reponseLue;
  EXPECT_THROW(TrameReseau::LireReponseOrdreReseau(reponse.data(), 261, reponseLue, pointeur, taille), EReadError);
  EXPECT_THROW(TrameReseau::LireReponseOrdreReseau(reponse.data(), 264, reponseLue, pointeur, taille), EReadError);
}

TEST(TrameReseau, EnveloppeDeReponse) {
  const uint8_t donnees[] = {0x7F};
  const auto octets = TrameReseau::ConstruireReponseOrdreReseau(TypeReponseOrdreReseau{u"R"}, donnees, 1);
  EXPECT_EQ(HexaTrame(octets), "0100" "5200" + Zeros(2 * 127) +  // NomClasse "R"
                                   "01000000"                    // Taille, at 258
                                   "7F");                        // Donnees, at 262
  TypeReponseOrdreReseau lu;
  const uint8_t* donneesLues = nullptr;
  uint32_t tailleLue = 0;
  TrameReseau::LireReponseOrdreReseau(octets.data(), static_cast<uint32_t>(octets.size()), lu, donneesLues, tailleLue);
  EXPECT_EQ(lu.NomClasse, u"R");
  EXPECT_EQ(donneesLues, octets.data() + 262);
  EXPECT_EQ(tailleLue, 1u);
}

}  // namespace TrameReseauTest
