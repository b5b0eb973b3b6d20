#include "platform/CertificatsX509.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/MagasinCertificats.h"

namespace CertificatsX509Test {

// Certificates made by openssl: a server one (server-authentication
// purpose), a client one, one without the extension, and a PKCS #12.
class CertificatsX509 : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/certificats-x509-XXXXXX";
    FDossier = mkdtemp(modele);
    const std::string courbe = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 ";
    Openssl(courbe + "-keyout serveur.cle -out serveur.pem -subj '/O=Lycee/CN=Serveur de rappel' -addext "
                     "extendedKeyUsage=clientAuth,serverAuth");
    Openssl(courbe + "-keyout client.cle -out client.pem -subj '/CN=Client' -addext extendedKeyUsage=clientAuth");
    Openssl(courbe + "-keyout nu.cle -out nu.pem -subj '/CN=Nu' -addext keyUsage=digitalSignature");
    Openssl("x509 -in serveur.pem -outform DER -out serveur.der");
    Openssl("pkcs12 -export -in serveur.pem -inkey serveur.cle -out paquet.p12 -passout pass:Secret-123");
    Openssl("pkcs12 -export -in serveur.pem -inkey serveur.cle -out vide.p12 -passout pass:");
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }

  void Openssl(const std::string& AArguments) {
    ASSERT_EQ(std::system(("cd " + FDossier + " && openssl " + AArguments + " >/dev/null 2>&1").c_str()), 0)
        << AArguments;
  }
  std::string Lire(const std::string& ANom) const {
    std::ifstream fichier(FDossier + "/" + ANom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  }
  std::string Empreinte(const std::string& ANom) {
    EXPECT_EQ(std::system(("cd " + FDossier + " && openssl x509 -in " + ANom +
                           " -noout -fingerprint -sha1 > empreinte.txt 2>/dev/null")
                              .c_str()),
              0);
    std::string texte = Lire("empreinte.txt");
    texte = texte.substr(texte.find('=') + 1);
    std::string hexa;
    for (const char c : texte)
      if (std::isxdigit(static_cast<unsigned char>(c))) hexa += c;
    return hexa;
  }

  std::string FDossier;
};

TEST_F(CertificatsX509, Pkcs12EtMotDePasse) {
  const std::string paquet = Lire("paquet.p12");
  EXPECT_TRUE(EstPkcs12(paquet));
  EXPECT_TRUE(MotDePassePkcs12Correct(paquet, u"Secret-123"));
  EXPECT_FALSE(MotDePassePkcs12Correct(paquet, u"secret-123"));
  EXPECT_FALSE(MotDePassePkcs12Correct(paquet, u""));
  EXPECT_TRUE(MotDePassePkcs12Correct(Lire("vide.p12"), u""));
  // What the PKCS #12 reader refuses as badly encoded.
  for (const std::string& octets : {Lire("serveur.der"), Lire("serveur.pem"), std::string("texte"), std::string(),
                                    paquet + "x", paquet.substr(0, paquet.size() - 1)}) {
    EXPECT_FALSE(EstPkcs12(octets));
    EXPECT_FALSE(MotDePassePkcs12Correct(octets, u"Secret-123"));
  }
}

TEST_F(CertificatsX509, CertificatEnDerOuPem) {
  for (const char* nom : {"serveur.der", "serveur.pem"}) {
    std::string pem;
    Chaine raison;
    ASSERT_TRUE(LireCertificatX509(Lire(nom), pem, raison)) << nom;
    EXPECT_EQ(pem, Lire("serveur.pem")) << nom;
  }
  std::string pem = "inchangé";
  Chaine raison;
  EXPECT_FALSE(LireCertificatX509("ni l'un ni l'autre", pem, raison));
  EXPECT_FALSE(LireCertificatX509(Lire("paquet.p12"), pem, raison));
  EXPECT_FALSE(LireCertificatX509(Lire("serveur.cle"), pem, raison));
}

TEST_F(CertificatsX509, Description) {
  struct Cas {
    const char* fichier;
    bool serveur;
    const char16_t* sujet;
  };
  const Cas kCas[] = {{"serveur.pem", true, u"O = Lycee, CN = Serveur de rappel"},
                      {"client.pem", false, u"CN = Client"},
                      {"nu.pem", false, u"CN = Nu"}};
  for (const Cas& c : kCas) {
    TDescriptionCertificat description;
    ASSERT_TRUE(DecrireCertificat(Lire(c.fichier), description)) << c.fichier;
    EXPECT_EQ(description.AuthentificationServeur, c.serveur) << c.fichier;
    EXPECT_EQ(description.Sujet, c.sujet) << c.fichier;
    // Self-signed.
    EXPECT_EQ(description.Emetteur, c.sujet) << c.fichier;
    EXPECT_EQ(VersUtf8(EmpreinteEnHexa(description.Empreinte)), Empreinte(c.fichier)) << c.fichier;
    EXPECT_EQ(description.DebutValidite.size(), 23u) << VersUtf8(description.DebutValidite);
    EXPECT_TRUE(description.FinValidite.ends_with(u" UTC")) << VersUtf8(description.FinValidite);
  }
  TDescriptionCertificat description;
  EXPECT_FALSE(DecrireCertificat("pas un certificat", description));
}

}  // namespace CertificatsX509Test
