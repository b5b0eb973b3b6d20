#include "link/ChiffreurClientServeur.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CryptographieMS.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "link/TrameReseau.h"

namespace ChiffreurClientServeurTest {

using Octets = std::vector<uint8_t>;

Octets OctetsChiffre(const std::string& AHexa) {
  Octets octets;
  for (size_t i = 0; i + 1 < AHexa.size(); i += 2) octets.push_back(static_cast<uint8_t>(std::stoul(AHexa.substr(i, 2), nullptr, 16)));
  return octets;
}

// "Bonjour" enciphered by hand under the key text "Clé du lien" (key: MD5 of
// its UTF-8 bytes, 2B578C7C93C4F559825A33A997237691) with the vector 00..0F:
// 7 bytes give 16 × (0 + 1) + 40 = 56.
const char* const kBlocBonjour =
    "000102030405060708090A0B0C0D0E0F"   // vector
    "EBC58AB2CB4848D04EC23D83F7DDF985"   // MD5("Bonjour")
    "38000000"                           // total size 56
    "07000000"                           // plain size 7
    "BCBD9262235C3031ED1DD4F3AEEB41FA";  // AES-128-CBC, PKCS #7 padding

TEST(ChiffreurClientServeur, TaillesDesBlocs) {
  struct Cas {
    int32_t clair;
    int32_t bloc;
  };
  const Cas kCas[] = {{0, 56}, {1, 56}, {15, 56}, {16, 72}, {47, 88}, {48, 104}, {7, 56}};
  for (const auto& c : kCas) {
    EXPECT_EQ(TChiffreurClientServeur::TailleApresChiffrement(c.clair), c.bloc) << c.clair;
    TChiffreurClientServeur chiffreur(u"clé");
    const Octets clair(static_cast<size_t>(c.clair), 0x42);
    const Octets bloc = chiffreur.Chiffrer(clair.data(), c.clair);
    ASSERT_EQ(bloc.size(), static_cast<size_t>(c.bloc)) << c.clair;
    EXPECT_EQ(TChiffreurClientServeur::TailleApresDechiffrement(bloc.data(), c.bloc), c.clair);
  }
  EXPECT_THROW(TChiffreurClientServeur::TailleApresChiffrement(-1), EExceptionChiffrement);
}

TEST(ChiffreurClientServeur, BlocDeReference) {
  const Octets bloc = OctetsChiffre(kBlocBonjour);
  TChiffreurClientServeur chiffreur(u"Clé du lien");
  char clair[7] = {};
  ASSERT_TRUE(chiffreur.TryDechiffrer(bloc.data(), 56, clair, 7));
  EXPECT_EQ(std::string(clair, 7), "Bonjour");
  // The key is the text's, not its code page's.
  TChiffreurClientServeur autre(u"Cle du lien");
  EXPECT_FALSE(autre.TryDechiffrer(bloc.data(), 56, clair, 7));
}

TEST(ChiffreurClientServeur, UnOctetModifieNeDechiffreJamais) {
  const Octets original = OctetsChiffre(kBlocBonjour);
  TChiffreurClientServeur chiffreur(u"Clé du lien");
  // Every byte of the vector, the digest and the ciphertext.
  for (size_t position = 0; position < original.size(); ++position) {
    if (position >= 32 && position < 40) continue;  // the sizes raise instead
    Octets bloc = original;
    bloc[position] ^= 0x80;
    char clair[7] = {'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    EXPECT_FALSE(chiffreur.TryDechiffrer(bloc.data(), 56, clair, 7)) << position;
    EXPECT_EQ(std::string(clair, 7), "xxxxxxx") << "la sortie reste intacte";
    EXPECT_THROW(chiffreur.Dechiffrer(bloc.data(), 56, clair, 7), EExceptionChiffrement) << position;
  }
}

TEST(ChiffreurClientServeur, TaillesIncoherentes) {
  const Octets bloc = OctetsChiffre(kBlocBonjour);
  TChiffreurClientServeur chiffreur(u"Clé du lien");
  char clair[64];
  struct Cas {
    const char* nom;
    Octets bloc;
    int32_t taille;
    int32_t tailleClair;
  };
  Octets totalFaux = bloc;
  totalFaux[32] = 0x39;
  Octets clairFaux = bloc;
  clairFaux[36] = 0x10;  // 16 bytes would need 72
  Octets clairNegatif = bloc;
  clairNegatif[39] = 0x80;
  const Cas kCas[] = {
      {"39 octets", Octets(39), 39, 0},
      {"bloc plus court que sa taille totale", bloc, 55, 7},
      {"taille totale fausse", totalFaux, 56, 7},
      {"taille claire fausse", clairFaux, 56, 16},
      {"taille claire négative", clairNegatif, 56, 7},
      {"taille demandée fausse", bloc, 56, 8},
  };
  for (const auto& c : kCas) {
    try {
      chiffreur.TryDechiffrer(c.bloc.data(), c.taille, clair, c.tailleClair);
      ADD_FAILURE() << c.nom;
    } catch (const EExceptionChiffrement& e) {
      EXPECT_EQ(e.Message(), u"Échec de l'opération de chiffrement") << c.nom;
    }
  }
  // Enciphering checks the block's size too.
  EXPECT_THROW(chiffreur.Chiffrer("abc", 3, clair, 55), EExceptionChiffrement);
}

TEST(ChiffreurClientServeur, DeuxChiffrementsDifferentsSeDechiffrentTousDeux) {
  TChiffreurClientServeur chiffreur(u"clé");
  const std::string texte = "la même trame, chiffrée deux fois";
  const Octets premier = chiffreur.Chiffrer(texte.data(), static_cast<int32_t>(texte.size()));
  const Octets second = chiffreur.Chiffrer(texte.data(), static_cast<int32_t>(texte.size()));
  EXPECT_NE(premier, second);
  EXPECT_NE(Octets(premier.begin(), premier.begin() + 16), Octets(second.begin(), second.begin() + 16))
      << "un vecteur neuf à chaque bloc";
  for (const Octets* bloc : {&premier, &second}) {
    Octets clair;
    ASSERT_TRUE(chiffreur.TryDechiffrer(bloc->data(), static_cast<int32_t>(bloc->size()), clair));
    EXPECT_EQ(std::string(clair.begin(), clair.end()), texte);
  }
}

TEST(ChiffreurClientServeur, TextesDeCleDesIdentifiants) {
  TypeLoginCrypte login;
  login.SetLogin(u" serveur ");
  TypeLoginCrypte loginEtendu;
  loginEtendu.SetLogin(u"etab");
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"secret");
  TypeMotDePasseCrypte motDePasseEtendu;
  motDePasseEtendu.SetMotDePasse(u"cle");
  TChiffreurClientServeur deux(login, loginEtendu);
  TChiffreurClientServeur quatre(login, motDePasse, loginEtendu, motDePasseEtendu);
  const Octets blocDeux = deux.Chiffrer("abc", 3);
  const Octets blocQuatre = quatre.Chiffrer("abc", 3);
  // The same keys as the texts written out with the delimiters.
  TChiffreurClientServeur texteDeux(u"\x1E" u"SERVEUR" u"\x1F" u"ETAB" u"\x1E");
  TChiffreurClientServeur texteQuatre(u"\x1E" u"SERVEUR" u"\x1F" u"SECRET" u"\x1E" u"ETAB" u"\x1F" u"CLE" u"\x1E");
  Octets clair;
  EXPECT_TRUE(texteDeux.TryDechiffrer(blocDeux.data(), 56, clair));
  EXPECT_TRUE(texteQuatre.TryDechiffrer(blocQuatre.data(), 56, clair));
  EXPECT_FALSE(texteDeux.TryDechiffrer(blocQuatre.data(), 56, clair));
  EXPECT_FALSE(texteQuatre.TryDechiffrer(blocDeux.data(), 56, clair));
}

TEST(ChiffreurClientServeur, TrameChiffreeEnveloppeLaTrameClaireEntiere) {
  Octets trame;
  const uint8_t parametre[] = {1, 2, 3};
  ASSERT_TRUE(TrameReseau::ConstruireTrameMessage(TypeInfosEchange{4, GE_Unique}, 0x70010, parametre, 3, 0, trame));
  TypeParametresChiffrement parametres;
  EXPECT_EQ(ChiffrementTrame::PreparerTrameEmission(trame, parametres), trame) << "mode 1: la trame claire";
  parametres.Mode = ModeChiffrementChiffre;
  parametres.TexteCle = u"clé du canal";
  const Octets chiffree = ChiffrementTrame::PreparerTrameEmission(trame, parametres);
  const auto tailleBloc = TChiffreurClientServeur::TailleApresChiffrement(static_cast<int32_t>(trame.size()));
  ASSERT_EQ(chiffree.size(), static_cast<size_t>(6 + tailleBloc));
  EXPECT_EQ(chiffree[0], 0x01);
  EXPECT_EQ(chiffree[1], 0x02);
  EXPECT_EQ(chiffree[2] | chiffree[3] << 8 | chiffree[4] << 16 | chiffree[5] << 24, tailleBloc);
  // The block's plaintext is the plain frame, its header included.
  TChiffreurClientServeur chiffreur(u"clé du canal");
  Octets clair;
  ASSERT_TRUE(chiffreur.TryDechiffrer(chiffree.data() + 6, tailleBloc, clair));
  EXPECT_EQ(clair, trame);
  Octets relue;
  ASSERT_TRUE(ChiffrementTrame::DechiffrerTrame(chiffree.data() + 6, tailleBloc, parametres, relue));
  EXPECT_EQ(relue, trame);
  // Each frame its own vector.
  EXPECT_NE(ChiffrementTrame::PreparerTrameEmission(trame, parametres), chiffree);
  parametres.TexteCle = u"autre clé";
  EXPECT_FALSE(ChiffrementTrame::DechiffrerTrame(chiffree.data() + 6, tailleBloc, parametres, relue));
  EXPECT_THROW(ChiffrementTrame::DechiffrerTrame(chiffree.data() + 6, 39, parametres, relue), EExceptionChiffrement);
}

}  // namespace ChiffreurClientServeurTest
