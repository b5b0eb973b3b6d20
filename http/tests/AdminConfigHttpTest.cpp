#include "http/AdminConfigHttp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/Repertoire.h"
#include "platform/JournalSysteme.h"
#include "platform/MagasinCertificats.h"

namespace AdminConfigHttpTest {

const TGUID kAppIdEssai = "{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}"_guid;

// A data root of its own, with a certificate made by openssl in the "MY"
// store.
class AdminConfigHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/config-http-essai-XXXXXX";
    FRacine = mkdtemp(modele);
    TDirectory::FixerRacineDonnees(DepuisUtf8(FRacine));
    const std::string commande = "cd " + FRacine +
                                 " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
                                 " -keyout cle.pem -out cert.pem -days 2 -subj '/CN=Serveur de rappel' >/dev/null 2>&1";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    TMagasinCertificats magasin(TAdminConfigHttp::RepertoireMagasin(u""));
    FEmpreinte = magasin.ImporterPem(Lire("cert.pem"), Lire("cle.pem")).Empreinte;
  }
  void TearDown() override {
    TDirectory::FixerRacineDonnees(Chaine());
    std::filesystem::remove_all(FRacine);
  }
  std::string Lire(const std::string& ANom) const {
    std::ifstream fichier(FRacine + "/" + ANom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  }
  void Ecrire(const std::string& ANom, const std::string& AContenu) const {
    std::filesystem::create_directories(std::filesystem::path(FRacine + "/" + ANom).parent_path());
    std::ofstream(FRacine + "/" + ANom, std::ios::binary) << AContenu;
  }
  TypeLiaisonCertificat Liaison(const Chaine& AMasque) const {
    TypeLiaisonCertificat liaison;
    liaison.MasqueReseau = AMasque;
    liaison.HashCertificat = FEmpreinte;
    liaison.AppId = kAppIdEssai;
    return liaison;
  }
  std::string EmpreinteHexa() const { return VersUtf8(EmpreinteEnHexa(FEmpreinte)); }

  std::string FRacine;
  std::vector<uint8_t> FEmpreinte;
};

std::string Hexa(const std::array<uint8_t, 28>& AOctets) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string texte;
  for (const uint8_t octet : AOctets) {
    texte += kChiffres[octet >> 4];
    texte += kChiffres[octet & 15];
  }
  return texte;
}

TEST_F(AdminConfigHttp, LiaisonsListeesAvecLeNomDuCertificat) {
  TAdminConfigHttp configuration;
  EXPECT_TRUE(configuration.ListerLiaisonsCertificats().empty());
  configuration.CreerLiaisonCertificat(Liaison(u"0.0.0.0:8443"));
  TypeLiaisonCertificat v6 = Liaison(u"[0:0::0]:8443");
  v6.NomMagasin = u"MY";
  configuration.CreerLiaisonCertificat(v6);
  EXPECT_EQ(Lire("configuration-http/liaisons-certificats.txt"),
            "0.0.0.0:8443 " + EmpreinteHexa() + " {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}\n"
            "[::]:8443 " + EmpreinteHexa() + " {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}\n");

  const std::vector<TypeLiaisonCertificat> liaisons = TAdminConfigHttp().ListerLiaisonsCertificats();
  ASSERT_EQ(liaisons.size(), 2u);
  const struct {
    const char16_t* masque;
    uint16_t famille;
    const char* tampon;
  } attendues[] = {
      {u"0.0.0.0:8443", 2, "020020FB000000000000000000000000000000000000000000000000"},
      {u"[::]:8443", 23, "170020FB000000000000000000000000000000000000000000000000"},
  };
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(liaisons[i].MasqueReseau, attendues[i].masque);
    EXPECT_EQ(liaisons[i].TypeAdresse, attendues[i].famille);
    EXPECT_EQ(Hexa(liaisons[i].Buffer), attendues[i].tampon);
    EXPECT_EQ(liaisons[i].HashCertificat, FEmpreinte);
    EXPECT_EQ(liaisons[i].AppId, kAppIdEssai);
    EXPECT_EQ(liaisons[i].NomMagasin, u"MY");
    EXPECT_EQ(liaisons[i].NomCertificat, u"Serveur de rappel");
  }
  TypeLiaisonCertificat cherchee;
  cherchee.MasqueReseau = u"[::]:8443";
  ASSERT_TRUE(configuration.ChercherLiaisonParMasqueReseauEtTypeAdresse(cherchee));
  EXPECT_EQ(cherchee.NomCertificat, u"Serveur de rappel");
  TypeLiaisonCertificat absente;
  absente.MasqueReseau = u"127.0.0.1:8443";
  EXPECT_FALSE(configuration.ChercherLiaisonParMasqueReseauEtTypeAdresse(absente));
  // The family is part of the query: an IPv4 mask is no IPv6 address.
  cherchee.MasqueReseau = u"0.0.0.0:8443";
  EXPECT_THROW(configuration.ChercherLiaisonParMasqueReseauEtTypeAdresse(cherchee), EExceptionConfigurationHttp);
}

TEST_F(AdminConfigHttp, TamponDUneAdresse) {
  TAdminConfigHttp configuration;
  configuration.CreerLiaisonCertificat(Liaison(u"192.168.1.20:443"));
  TypeLiaisonCertificat v6 = Liaison(u"[2001:db8::1]:8443");
  v6.NomMagasin = u"Perso";
  configuration.CreerLiaisonCertificat(v6);
  const std::vector<TypeLiaisonCertificat> liaisons = configuration.ListerLiaisonsCertificats();
  ASSERT_EQ(liaisons.size(), 2u);
  EXPECT_EQ(Hexa(liaisons[0].Buffer), "020001BBC0A801140000000000000000000000000000000000000000");
  EXPECT_EQ(Hexa(liaisons[1].Buffer), "170020FB0000000020010DB8000000000000000000000001" "00000000");
  EXPECT_EQ(liaisons[1].NomMagasin, u"Perso");
  // A store that does not exist has no certificate.
  EXPECT_EQ(liaisons[1].NomCertificat, u"Certificat introuvable");
  EXPECT_NE(Lire("configuration-http/liaisons-certificats.txt").find("{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07} Perso\n"),
            std::string::npos);
}

TEST_F(AdminConfigHttp, Refus) {
  TAdminConfigHttp configuration;
  configuration.CreerLiaisonCertificat(Liaison(u"0.0.0.0:8443"));
  struct Cas {
    const char* nom;
    std::function<void()> operation;
    Chaine message;
  };
  const Cas cas[] = {
      {"seconde liaison d'une adresse", [&] { configuration.CreerLiaisonCertificat(Liaison(u"0.0.0.0:8443")); },
       u"La création de la liaison avec le certificat Serveur de rappel a échoué (0x000000B7) : Une liaison existe "
       u"déjà pour cette adresse et ce port"},
      {"suppression d'une absente", [&] { configuration.SupprimerLiaisonCertificat(Liaison(u"0.0.0.0:9443")); },
       u"La suppression de la liaison avec le certificat Serveur de rappel a échoué (0x00000002) : Aucune liaison "
       u"n'existe pour cette adresse et ce port"},
      {"masque invalide", [&] { configuration.CreerLiaisonCertificat(Liaison(u"300.0.0.1:443")); },
       u"Masque réseau invalide (0x00000016) : Invalid argument"},
      {"masque sans port", [&] { configuration.SupprimerLiaisonCertificat(Liaison(u"10.0.0.1")); },
       u"Masque réseau invalide (0x00000016) : Invalid argument"},
      {"famille contraire", [&] {
         TypeLiaisonCertificat liaison = Liaison(u"[::]:443");
         liaison.TypeAdresse = cFamilleAdresseIPv4;
         configuration.CreerLiaisonCertificat(liaison);
       },
       u"Masque réseau invalide (0x00000016) : Invalid argument"},
      {"empreinte courte", [&] {
         TypeLiaisonCertificat liaison = Liaison(u"0.0.0.0:1443");
         liaison.HashCertificat.resize(19);
         configuration.CreerLiaisonCertificat(liaison);
       },
       u"La création de la liaison avec le certificat Certificat introuvable a échoué (0x00000057) : L'empreinte "
       u"d'un certificat compte 20 octets"},
      {"magasin qui n'est pas un nom de dossier", [&] {
         TypeLiaisonCertificat liaison = Liaison(u"0.0.0.0:1443");
         liaison.NomMagasin = u"../MY";
         configuration.CreerLiaisonCertificat(liaison);
       },
       u"La création de la liaison avec le certificat Certificat introuvable a échoué (0x00000057) : Nom de magasin "
       u"de certificats incorrect : \"../MY\""},
  };
  for (const Cas& c : cas) {
    try {
      c.operation();
      ADD_FAILURE() << c.nom;
    } catch (const EExceptionConfigurationHttp& e) {
      EXPECT_EQ(e.Message(), c.message) << c.nom;
    }
  }
  EXPECT_EQ(configuration.ListerLiaisonsCertificats().size(), 1u) << "nothing changed";
  configuration.SupprimerLiaisonCertificat(Liaison(u"0.0.0.0:8443"));
  EXPECT_TRUE(configuration.ListerLiaisonsCertificats().empty());
  EXPECT_EQ(Lire("configuration-http/liaisons-certificats.txt"), "");
}

TEST_F(AdminConfigHttp, CertificatDisparu) {
  TAdminConfigHttp configuration;
  configuration.CreerLiaisonCertificat(Liaison(u"0.0.0.0:8443"));
  std::filesystem::remove(FRacine + "/configuration-http/magasins/MY/" + EmpreinteHexa() + ".pem");
  const std::vector<TypeLiaisonCertificat> liaisons = configuration.ListerLiaisonsCertificats();
  ASSERT_EQ(liaisons.size(), 1u);
  EXPECT_EQ(liaisons[0].NomCertificat, u"Certificat introuvable");
}

TEST_F(AdminConfigHttp, FichierMalForme) {
  const std::string bonne = "0.0.0.0:8443 " + EmpreinteHexa() + " {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}\n";
  const std::string fichier = FRacine + "/configuration-http/liaisons-certificats.txt";
  struct Cas {
    const char* nom;
    std::string seconde;
  };
  const Cas cas[] = {
      {"champ manquant", "0.0.0.0:9443 " + EmpreinteHexa() + "\n"},
      {"empreinte courte", "0.0.0.0:9443 ABCD {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}\n"},
      {"GUID", "0.0.0.0:9443 " + EmpreinteHexa() + " 23CB6E9A\n"},
      {"adresse", "0.0.0.0.1:9443 " + EmpreinteHexa() + " {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}\n"},
      {"même adresse", bonne},
      {"magasin MY écrit", "0.0.0.0:9443 " + EmpreinteHexa() + " {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07} MY\n"},
      {"cinq champs", "0.0.0.0:9443 " + EmpreinteHexa() + " {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07} A B\n"},
  };
  for (const Cas& c : cas) {
    Ecrire("configuration-http/liaisons-certificats.txt", bonne + c.seconde);
    try {
      TAdminConfigHttp configuration;
      ADD_FAILURE() << c.nom;
    } catch (const EExceptionConfigurationHttp& e) {
      EXPECT_EQ(e.Code(), 13) << c.nom;
      EXPECT_EQ(e.Message(), u"La connexion au service de configuration du serveur HTTP a échoué (0x0000000D) : Le "
                             u"fichier \"" + DepuisUtf8(fichier) + u"\" n'est pas dans sa forme à la ligne 2")
          << c.nom;
    }
  }
  // Written by hand with an empty line and a store of its own: read.
  Ecrire("configuration-http/liaisons-certificats.txt",
         bonne + "\n[::1]:9443 " + EmpreinteHexa() + " {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07} Perso\n");
  EXPECT_EQ(TAdminConfigHttp().ListerLiaisonsCertificats().size(), 2u);
}

TEST_F(AdminConfigHttp, PasDeReservationsSousLinux) {
  TAdminConfigHttp configuration;
  EXPECT_TRUE(configuration.ListerReservationsUrl().empty());
  EXPECT_FALSE(configuration.PrefixeUrlDejaReserve(u"http://+:80/"));
  TypeReservationUrl reservation;
  reservation.PrefixeUrl = u"http://+:8080/cas/";
  reservation.Sddl = u"D:(A;;GX;;;BU)";
  EXPECT_FALSE(configuration.ChercherReservationParPrefixe(reservation));
  const Chaine raison =
      u"Les réservations d'URL n'existent pas sous Linux : le droit d'écouter est accordé par port (à tout compte "
      u"au-delà du port 1023 ; en dessous, à root ou à un programme qui a la capacité CAP_NET_BIND_SERVICE)";
  try {
    configuration.CreerReservation(reservation);
    ADD_FAILURE();
  } catch (const EExceptionConfigurationHttp& e) {
    EXPECT_EQ(e.Message(), u"La réservation du préfixe d'URL http://+:8080/cas/ a échoué (0x00000032) : " + raison);
  }
  try {
    configuration.SupprimerReservation(reservation);
    ADD_FAILURE();
  } catch (const EExceptionConfigurationHttp& e) {
    EXPECT_EQ(e.Message(),
              u"La suppression de la réservation du préfixe d'URL http://+:8080/cas/ a échoué (0x00000032) : " + raison);
  }
}

TEST_F(AdminConfigHttp, AdministrateurEtElevation) {
  EXPECT_EQ(EstAdministrateurWindows(), geteuid() == 0);
  std::vector<Chaine> entrees;
  FixerDestinationJournalSysteme(
      [&entrees](ChaineVue, TypeEvenementSysteme, uint32_t, ChaineVue AMessage) { entrees.emplace_back(AMessage); });
  EXPECT_FALSE(ExecuterEnAdministrateur(nullptr, u"/opt/serveur/ServeurPublicationWeb", u"CONFIG_HTTP a b", 1000));
  FixerDestinationJournalSysteme(nullptr);
  ASSERT_EQ(entrees.size(), 1u);
  EXPECT_EQ(entrees[0], u"/opt/serveur/ServeurPublicationWeb n'a pas été lancé avec les droits d'administrateur : un "
                        u"serveur Linux n'a pas d'invite d'élévation ; lancez le programme en root, ou donnez-lui les "
                        u"droits dont il a besoin");
}

}  // namespace AdminConfigHttpTest
