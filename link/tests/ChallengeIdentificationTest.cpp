#include "link/ChallengeIdentification.h"

#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <set>
#include <vector>

#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "link/ChiffreurClientServeur.h"

namespace ChallengeIdentificationTest {

TEST(ChallengeIdentification, SeizePositionsDistinctes) {
  std::bitset<32> positionsVues;
  std::set<uint8_t> hautsVus;
  std::set<uint8_t> premieresPositions;
  for (int essai = 0; essai < 200; ++essai) {
    const TypeChallenge challenge = ChallengeIdentification::GenererChallenge();
    std::bitset<32> positions;
    for (uint8_t octet : challenge) {
      EXPECT_FALSE(positions.test(octet & 31)) << "position répétée";
      positions.set(octet & 31);
      hautsVus.insert(octet >> 5);
    }
    EXPECT_EQ(positions.count(), 16u);
    positionsVues |= positions;
    premieresPositions.insert(challenge[0] & 31);
  }
  // Drawn, not fixed: every position and every high value turns up.
  EXPECT_EQ(positionsVues.count(), 32u);
  EXPECT_EQ(hautsVus.size(), 8u);
  EXPECT_GT(premieresPositions.size(), 16u);
}

TEST(ChallengeIdentification, MasquerPlaceChaqueOctetASaPosition) {
  const TypeChallenge challenge = {0xE0 | 31, 0, 0x20 | 5, 0x40 | 17, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 0xA0 | 13};
  std::array<uint8_t, 16> secret;
  for (size_t i = 0; i < secret.size(); ++i) secret[i] = static_cast<uint8_t>(0xC0 + i);
  const TypeDonneesMasquees masquees = ChallengeIdentification::MasquerDonnees(challenge, secret);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(masquees[challenge[i] & 31], secret[i]) << i;
  // The other 16 bytes are random: two maskings differ there.
  const TypeDonneesMasquees encore = ChallengeIdentification::MasquerDonnees(challenge, secret);
  EXPECT_NE(masquees, encore);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(encore[challenge[i] & 31], secret[i]) << i;
}

struct IdentifiantsEssai {
  TypeLoginCrypte Login;
  TypeLoginCrypte LoginEtendu;
  TypeMotDePasseCrypte MotDePasse;
  TypeMotDePasseCrypte MotDePasseEtendu;
  IdentifiantsEssai() {
    Login.SetLogin(u"SERVEURWEB");
    LoginEtendu.SetLogin(u"ETAB");
    MotDePasse.SetMotDePasse(u"MDP");
    MotDePasseEtendu.SetMotDePasse(u"MDP2");
  }
};

TEST(ChallengeIdentification, DemandeDIdentification) {
  const IdentifiantsEssai identifiants;
  TypeChallenge challenge{};
  const TypeOctets demande =
      ChallengeIdentification::ConstruireDemandeIdentification(0x5A, identifiants.Login, identifiants.LoginEtendu, challenge);
  ASSERT_EQ(demande.size(), 73u);
  EXPECT_EQ(demande[0], 0x5A);
  TChiffreurClientServeur chiffreur(u"\x1E" u"SERVEURWEB" u"\x1F" u"ETAB" u"\x1E");
  TypeOctets clair;
  ASSERT_TRUE(chiffreur.TryDechiffrer(demande.data() + 1, 72, clair));
  EXPECT_EQ(clair, TypeOctets(challenge.begin(), challenge.end()));
  std::bitset<32> positions;
  for (uint8_t octet : challenge) positions.set(octet & 31);
  EXPECT_EQ(positions.count(), 16u);
}

TEST(ChallengeIdentification, DemandeDAuthentification) {
  const IdentifiantsEssai identifiants;
  TypeDonneesMasquees masquees;
  for (size_t i = 0; i < masquees.size(); ++i) masquees[i] = static_cast<uint8_t>(i);
  TypeMasque masque{};
  const TypeOctets demande = ChallengeIdentification::ConstruireDemandeAuthentification(
      masquees, identifiants.Login, identifiants.MotDePasse, identifiants.LoginEtendu, identifiants.MotDePasseEtendu,
      masque);
  ASSERT_EQ(demande.size(), 104u);
  TChiffreurClientServeur chiffreur(u"\x1E" u"SERVEURWEB" u"\x1F" u"MDP" u"\x1E" u"ETAB" u"\x1F" u"MDP2" u"\x1E");
  TypeOctets clair;
  ASSERT_TRUE(chiffreur.TryDechiffrer(demande.data(), 104, clair));
  ASSERT_EQ(clair.size(), 48u);
  EXPECT_EQ(TypeOctets(clair.begin(), clair.begin() + 32), TypeOctets(masquees.begin(), masquees.end()));
  EXPECT_EQ(TypeOctets(clair.begin() + 32, clair.end()), TypeOctets(masque.begin(), masque.end()));
  TypeMasque autreMasque{};
  ChallengeIdentification::ConstruireDemandeAuthentification(masquees, identifiants.Login, identifiants.MotDePasse,
                                                              identifiants.LoginEtendu, identifiants.MotDePasseEtendu,
                                                              autreMasque);
  EXPECT_NE(masque, autreMasque) << "un masque neuf à chaque demande";
}

}  // namespace ChallengeIdentificationTest
