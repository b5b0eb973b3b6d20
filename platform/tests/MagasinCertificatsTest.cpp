#include "platform/MagasinCertificats.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace MagasinCertificatsTest {

// A temporary folder with a certificate and its key made by openssl, and
// a second key that is not the certificate's.
class TCertificatsEssai {
 public:
  TCertificatsEssai() {
    char modele[] = "/tmp/magasin-essai-XXXXXX";
    Dossier = mkdtemp(modele);
    const std::string courbe = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    Ok = Openssl("req -x509 " + courbe + " -keyout cle.pem -out cert.pem -days 2 -subj '/O=Morvane/CN=Serveur de rappel'") &&
         Openssl("req -x509 " + courbe + " -keyout autre.pem -out autre-cert.pem -days 2 -subj '/OU=Essais/O=Morvane'") &&
         Openssl("pkcs12 -export -in cert.pem -inkey cle.pem -out paquet.p12 -passout pass:Secret-123");
  }
  ~TCertificatsEssai() { std::filesystem::remove_all(Dossier); }

  bool Openssl(const std::string& AArguments) {
    return std::system(("cd " + Dossier + " && openssl " + AArguments + " >/dev/null 2>&1").c_str()) == 0;
  }
  std::string Lire(const std::string& ANom) const {
    std::ifstream fichier(Dossier + "/" + ANom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  }
  // The thumbprint openssl gives, in hexadecimal without colons.
  std::string Empreinte(const std::string& ANom) {
    std::system(("cd " + Dossier + " && openssl x509 -in " + ANom + " -noout -fingerprint -sha1 > empreinte.txt").c_str());
    std::string texte = Lire("empreinte.txt");
    texte = texte.substr(texte.find('=') + 1);
    std::string hexa;
    for (const char c : texte)
      if (std::isxdigit(static_cast<unsigned char>(c))) hexa += c;
    return hexa;
  }

  std::string Dossier;
  bool Ok = false;
};

mode_t ModeDe(const std::string& AChemin) {
  struct stat infos {};
  stat(AChemin.c_str(), &infos);
  return infos.st_mode & 0777;
}

TEST(MagasinCertificats, EmpreinteEnHexa) {
  struct Cas {
    const char16_t* texte;
    bool lu;
  };
  const Cas cas[] = {{u"00112233445566778899AABBCCDDEEFF01234567", true},
                     {u"00112233445566778899aabbccddeeff01234567", true},
                     {u"00112233445566778899AABBCCDDEEFF0123456", false},
                     {u"00112233445566778899AABBCCDDEEFF012345670", false},
                     {u"00112233445566778899AABBCCDDEEFF0123456G", false},
                     {u"", false}};
  for (const Cas& c : cas) {
    std::vector<uint8_t> empreinte = {9};
    EXPECT_EQ(LireEmpreinteHexa(c.texte, empreinte), c.lu) << VersUtf8(c.texte);
    if (c.lu) {
      EXPECT_EQ(empreinte.size(), 20u);
      EXPECT_EQ(empreinte[0], 0x00);
      EXPECT_EQ(empreinte[10], 0xAA);
      EXPECT_EQ(EmpreinteEnHexa(empreinte), u"00112233445566778899AABBCCDDEEFF01234567");
    } else {
      EXPECT_EQ(empreinte, std::vector<uint8_t>{9}) << "left as it was";
    }
  }
}

TEST(MagasinCertificats, ImportPemEtRecherche) {
  TCertificatsEssai essai;
  ASSERT_TRUE(essai.Ok);
  const std::string dossier = essai.Dossier + "/magasins/MY";
  TMagasinCertificats magasin(DepuisUtf8(dossier));
  EXPECT_FALSE(magasin.Existe());
  const TCertificatMagasin importe = magasin.ImporterPem(essai.Lire("cert.pem"), essai.Lire("cle.pem"));
  EXPECT_TRUE(magasin.Existe());
  const std::string empreinte = essai.Empreinte("cert.pem");
  ASSERT_EQ(empreinte.size(), 40u);
  EXPECT_EQ(VersUtf8(EmpreinteEnHexa(importe.Empreinte)), empreinte);
  EXPECT_EQ(importe.NomSimple, u"Serveur de rappel");
  EXPECT_EQ(VersUtf8(importe.FichierCertificat), dossier + "/" + empreinte + ".pem");
  EXPECT_EQ(VersUtf8(importe.FichierCle), dossier + "/" + empreinte + ".cle");
  // The key is the program's own user's only, in a folder of its own.
  EXPECT_EQ(ModeDe(dossier + "/" + empreinte + ".cle"), 0600u);
  EXPECT_EQ(ModeDe(dossier), 0700u);
  EXPECT_EQ(essai.Lire("magasins/MY/" + empreinte + ".pem").substr(0, 27), "-----BEGIN CERTIFICATE-----");

  TCertificatMagasin trouve;
  ASSERT_TRUE(magasin.Chercher(importe.Empreinte, trouve));
  EXPECT_EQ(trouve.NomSimple, u"Serveur de rappel");
  EXPECT_EQ(trouve.FichierCle, importe.FichierCle);
  std::vector<uint8_t> autre = importe.Empreinte;
  autre[0] ^= 1;
  EXPECT_FALSE(magasin.Chercher(autre, trouve));
  EXPECT_FALSE(magasin.Chercher({1, 2, 3}, trouve));
  // A file that holds another certificate is not this one.
  std::filesystem::copy_file(essai.Dossier + "/autre-cert.pem", dossier + "/" + VersUtf8(EmpreinteEnHexa(autre)) + ".pem");
  EXPECT_FALSE(magasin.Chercher(autre, trouve));
}

TEST(MagasinCertificats, NomSimpleSansNomCommun) {
  TCertificatsEssai essai;
  ASSERT_TRUE(essai.Ok);
  TMagasinCertificats magasin(DepuisUtf8(essai.Dossier + "/MY"));
  EXPECT_EQ(magasin.ImporterPem(essai.Lire("autre-cert.pem"), essai.Lire("autre.pem")).NomSimple, u"Essais");
}

TEST(MagasinCertificats, RefusSansDonneesSecretes) {
  TCertificatsEssai essai;
  ASSERT_TRUE(essai.Ok);
  TMagasinCertificats magasin(DepuisUtf8(essai.Dossier + "/MY"));
  const std::string cle = essai.Lire("cle.pem");
  const std::string cleBrute = cle.substr(cle.find('\n') + 1, 40);
  struct Cas {
    const char* nom;
    std::string certificat;
    std::string cle;
    const char16_t* debut;
  };
  const Cas cas[] = {
      {"certificat illisible", "pas un certificat", cle, u"Le certificat ne peut pas être lu : "},
      {"clé illisible", essai.Lire("cert.pem"), cle.substr(0, cle.size() / 2), u"La clé privée ne peut pas être lue : "},
      {"clé d'un autre", essai.Lire("cert.pem"), essai.Lire("autre.pem"), u"La clé privée n'est pas celle du certificat"},
  };
  for (const Cas& c : cas) {
    try {
      magasin.ImporterPem(c.certificat, c.cle);
      ADD_FAILURE() << c.nom;
    } catch (const ECertificatError& e) {
      EXPECT_EQ(e.Message().substr(0, Chaine(c.debut).size()), c.debut) << c.nom << " : " << e.what();
      EXPECT_EQ(std::string(e.what()).find(cleBrute), std::string::npos) << c.nom;
    }
  }
  EXPECT_FALSE(magasin.Existe()) << "nothing written";
}

TEST(MagasinCertificats, ImportPkcs12) {
  TCertificatsEssai essai;
  ASSERT_TRUE(essai.Ok);
  TMagasinCertificats magasin(DepuisUtf8(essai.Dossier + "/MY"));
  const std::string paquet = essai.Lire("paquet.p12");
  try {
    magasin.ImporterPkcs12(paquet, u"Mauvais-456");
    ADD_FAILURE() << "wrong password taken";
  } catch (const ECertificatError& e) {
    EXPECT_EQ(e.Message().substr(0, 47), u"Le fichier PKCS #12 ne peut pas être lu : mac v");
    EXPECT_EQ(std::string(e.what()).find("Mauvais-456"), std::string::npos);
  }
  EXPECT_THROW(magasin.ImporterPkcs12("pas un paquet", u"Secret-123"), ECertificatError);
  const std::vector<TCertificatMagasin> importes = magasin.ImporterPkcs12(paquet, u"Secret-123");
  ASSERT_EQ(importes.size(), 1u);
  EXPECT_EQ(VersUtf8(EmpreinteEnHexa(importes[0].Empreinte)), essai.Empreinte("cert.pem"));
  EXPECT_EQ(importes[0].NomSimple, u"Serveur de rappel");
  EXPECT_EQ(ModeDe(VersUtf8(importes[0].FichierCle)), 0600u);
}

TEST(MagasinCertificats, CertificatSeulEtListe) {
  TCertificatsEssai essai;
  ASSERT_TRUE(essai.Ok);
  TMagasinCertificats magasin(DepuisUtf8(essai.Dossier + "/MY"));
  EXPECT_TRUE(magasin.Lister().empty()) << "a store that does not exist";
  magasin.ImporterPem(essai.Lire("cert.pem"), essai.Lire("cle.pem"));
  // The same certificate alone keeps the key the store holds; another
  // certificate alone has none.
  const TCertificatMagasin meme = magasin.ImporterCertificat(essai.Lire("cert.pem"));
  EXPECT_FALSE(meme.FichierCle.empty());
  EXPECT_EQ(ModeDe(VersUtf8(meme.FichierCle)), 0600u);
  const TCertificatMagasin autre = magasin.ImporterCertificat(essai.Lire("autre-cert.pem"));
  EXPECT_TRUE(autre.FichierCle.empty());
  EXPECT_THROW(magasin.ImporterCertificat("pas un certificat"), ECertificatError);
  // A file that is no certificate of the store is not listed.
  std::ofstream(essai.Dossier + "/MY/" + std::string(40, 'A') + ".pem") << "rien";
  std::ofstream(essai.Dossier + "/MY/notes.txt") << "rien";
  const std::vector<TCertificatMagasin> liste = magasin.Lister();
  ASSERT_EQ(liste.size(), 2u);
  // By thumbprint.
  EXPECT_LT(EmpreinteEnHexa(liste[0].Empreinte), EmpreinteEnHexa(liste[1].Empreinte));
  for (const TCertificatMagasin& certificat : liste) {
    const bool serveur = certificat.Empreinte == meme.Empreinte;
    EXPECT_EQ(certificat.NomSimple, serveur ? u"Serveur de rappel" : u"Essais");
    EXPECT_EQ(certificat.FichierCle.empty(), !serveur);
  }
}

}  // namespace MagasinCertificatsTest
