#include "foundation/UrlDecomposee.h"

#include <gtest/gtest.h>

#include "foundation/ExceptionWinhttp.h"

namespace UrlDecomposeeTest {

namespace {

TEST(UrlDecomposee, HttpsAvecIdentifiantEtPort) {
  TypeUrlDecomposee url;
  ASSERT_TRUE(url.TryDecomposer(u"https://jean:secret@ent.exemple.fr:8443/sso/login?service=x#haut"));
  EXPECT_TRUE(url.Https);
  EXPECT_EQ(url.NomServeur, u"ent.exemple.fr");
  EXPECT_EQ(url.PortIp, 8443);
  EXPECT_EQ(url.Identifiant, u"jean");
  EXPECT_EQ(url.MotDePasse, u"secret");
  EXPECT_EQ(url.ParamUrl, u"/sso/login");
  EXPECT_EQ(url.ExtraInfo, u"?service=x#haut");
  Chaine recomposee;
  EXPECT_TRUE(url.Recomposer(recomposee));
  EXPECT_EQ(recomposee, u"https://jean:secret@ent.exemple.fr:8443/sso/login?service=x#haut");
}

TEST(UrlDecomposee, HttpParDefaut) {
  TypeUrlDecomposee url;
  url.Https = true;
  ASSERT_TRUE(url.TryDecomposer(u"http://serveur/index.html"));
  EXPECT_FALSE(url.Https);
  EXPECT_EQ(url.PortIp, 80);
  Chaine recomposee;
  EXPECT_TRUE(url.Recomposer(recomposee));
  EXPECT_EQ(recomposee, u"http://serveur/index.html");
}

TEST(UrlDecomposee, EchecsSansToucherAuxChamps) {
  TypeUrlDecomposee url;
  url.NomServeur = u"avant";
  EXPECT_FALSE(url.TryDecomposer(u"ftp://serveur/"));
  EXPECT_EQ(url.NomServeur, u"avant");
  Chaine recomposee = u"x";
  TypeUrlDecomposee vide;
  EXPECT_FALSE(vide.Recomposer(recomposee));
  EXPECT_EQ(recomposee, u"");
}

TEST(UrlDecomposee, DecomposerLeveSansRevelerLeMotDePasse) {
  TypeUrlDecomposee url;
  try {
    url.Decomposer(u"https://jean:MotSecret@serveur:99999/");
    FAIL() << "URL acceptée";
  } catch (const EExceptionWinhttp& e) {
    EXPECT_EQ(e.Code(), 12005u);
    EXPECT_EQ(e.Message(), u"Échec de la requête http (0x00002EE5) : L'URL n'est pas valide.");
  }
  EXPECT_THROW(url.Decomposer(u"gopher://h/"), EExceptionWinhttp);
}

TEST(UrlDecomposee, EnteteAutorisation) {
  struct Cas {
    const char16_t* identifiant;
    const char16_t* motDePasse;
    const char16_t* entete;
  };
  const Cas kCas[] = {
      {u"Aladdin", u"open sesame", u"Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},
      {u"", u"secret", u""},
      {u"élève", u"", u"Authorization: Basic 6WzodmU6"},
      {u"u", u"€", u"Authorization: Basic dTqA"},
  };
  for (const auto& c : kCas) {
    TypeUrlDecomposee url;
    url.Identifiant = c.identifiant;
    url.MotDePasse = c.motDePasse;
    EXPECT_EQ(url.EnteteAutorisation(), c.entete) << VersUtf8(c.identifiant);
  }
}

TEST(UrlDecomposee, EnteteAutorisationSurUneSeuleLigne) {
  // Identifier, colon and password longer than 57 bytes: the Base64 form
  // runs past 76 characters and must stay on one line.
  TypeUrlDecomposee url;
  url.Identifiant = u"utilisateur.avec.un.identifiant.tres.long@etablissement.exemple.fr";
  url.MotDePasse = u"un mot de passe lui aussi assez long";
  const Chaine entete = url.EnteteAutorisation();
  EXPECT_GT(entete.size(), 21u + 76u);
  EXPECT_EQ(entete.find_first_of(u"\r\n"), Chaine::npos);
  EXPECT_EQ(entete,
            u"Authorization: Basic "
            u"dXRpbGlzYXRldXIuYXZlYy51bi5pZGVudGlmaWFudC50cmVzLmxvbmdAZXRhYmxpc3NlbWVudC5leGVtcGxlLmZyOnVuIG1vdCBkZSBwYXNz"
            u"ZSBsdWkgYXVzc2kgYXNzZXogbG9uZw==");
}

}  // namespace

}  // namespace UrlDecomposeeTest
