// Client.cfg: the bytes written, a file read back, the older format, a
// foreign or damaged file, a write that fails, the unique order of the
// server rows, the import of an older installation's settings and the
// screen byte of a workstation's own copy.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/DisqueVolumeInformations.h"
#include "link/ParametresClient.h"
#include "link/tests/GestionClientEssai.h"
#include "platform/Texte.h"

namespace ParametresClientTest {

using GestionClientEssai::TGestionClientEssai;
using Octets = std::vector<uint8_t>;

Octets Lire(const std::string& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  return Octets(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

void Ecrire(const std::string& AChemin, const Octets& AOctets) {
  std::ofstream flux(AChemin, std::ios::binary | std::ios::trunc);
  flux.write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
}

// A 16-bit-length wide string of capacity N, as bytes.
Octets ChaineLongue(const std::string& ATexte, size_t ACapacite) {
  Octets octets(2 + 2 * ACapacite, 0);
  octets[0] = static_cast<uint8_t>(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) octets[2 + 2 * i] = static_cast<uint8_t>(ATexte[i]);
  return octets;
}

// A 1-byte-length single-byte string of capacity N, as bytes.
Octets ChaineAnsi(const std::string& ATexte, size_t ACapacite) {
  Octets octets(1 + ACapacite, 0);
  octets[0] = static_cast<uint8_t>(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) octets[1 + i] = static_cast<uint8_t>(ATexte[i]);
  return octets;
}

Octets Sous(const Octets& AOctets, size_t ADebut, size_t ATaille) {
  return Octets(AOctets.begin() + static_cast<std::ptrdiff_t>(ADebut),
                AOctets.begin() + static_cast<std::ptrdiff_t>(ADebut + ATaille));
}

TypeServeursIP Serveur(bool AHors, uint32_t ANumero, const char16_t* AMachine, const char16_t* APort,
                       const char16_t* ADesignation) {
  TypeServeursIP serveur;
  serveur.HorsEtablissement = AHors ? 1 : 0;
  serveur.NumeroEtablissement = ANumero;
  serveur.NomMachine = AMachine;
  serveur.NomPort = APort;
  serveur.Designation = ADesignation;
  return serveur;
}

class ParametresClient_ : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/mk-client-cfg-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr) << std::strerror(errno);
    FDossier = modele;
    FFichier = FDossier + "/Client.cfg";
    FGestion = Nouvelle();
    ParametresClient::SetOctetEcran(0);
    ParametresClient::SetParametresPropres(true);
    ParametresClient::CreerServeursIP();
  }
  void TearDown() override {
    ParametresClient::LibererServeursIP();
    std::filesystem::remove_all(FDossier);
  }
  // A data client with the settings the data module gives it.
  static IPtr<TGestionClientEssai> Nouvelle() {
    IPtr<TGestionClientEssai> gestion(new TGestionClientEssai());
    gestion->Client()->SetPortUdpServeur(u"55000");
    gestion->Client()->SetPortTcpServeur(u"49200");
    return gestion;
  }
  void Remplir() {
    FGestion->Client()->SetPortUdpServeur(u"55001");
    FGestion->Client()->SetPortTcpLocal(u"0");
    FGestion->Client()->CommunicationTcp()->SetProtocole(TCP);
    FGestion->SetIndicateurEcranClient(true);
    ParametresClient::SetOctetEcran(7);
    TXiServeursIP* table = ParametresClient::ServeursIP();
    ASSERT_TRUE(table->Creer(Serveur(true, 1, u"etab1", u"49300", u"Etablissement")));
    ASSERT_TRUE(table->Creer(Serveur(false, 0, u"serveur", u"49200", u"Principal")));
  }

  std::string FDossier;
  std::string FFichier;
  IPtr<TGestionClientEssai> FGestion;
};

TEST_F(ParametresClient_, OctetsEcrits) {
  Remplir();
  ASSERT_TRUE(ParametresClient::EnregistrerFichier(DepuisUtf8(FFichier), FGestion.get()));
  const Octets octets = Lire(FFichier);
  ASSERT_EQ(octets.size(), 2u + 64 + 1 + 512 + 2 + 512 + 4 + 2 * 300);
  EXPECT_EQ(Sous(octets, 0, 2), (Octets{0xFE, 0xFF}));
  Octets bloc(64, 0);
  bloc[0] = 21;
  bloc[6] = 15;
  bloc[8] = 1;
  EXPECT_EQ(Sous(octets, 2, 64), bloc);
  EXPECT_EQ(octets[66], 7);
  EXPECT_EQ(Sous(octets, 67, 512), ChaineLongue("55001", 255));
  EXPECT_EQ(Sous(octets, 579, 2), (Octets{1, 0}));
  EXPECT_EQ(Sous(octets, 581, 512), ChaineLongue("0", 255));
  EXPECT_EQ(Sous(octets, 1093, 4), (Octets{2, 0, 0, 0}));
  // Index-2 order: the server inside the establishment first.
  const size_t ligne1 = 1097;
  const size_t ligne2 = ligne1 + 300;
  EXPECT_EQ(Sous(octets, ligne1, 8), (Octets{0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Sous(octets, ligne1 + 8, 122), ChaineLongue("serveur", 60));
  EXPECT_EQ(Sous(octets, ligne1 + 130, 66), ChaineLongue("49200", 32));
  EXPECT_EQ(Sous(octets, ligne1 + 196, 102), ChaineLongue("Principal", 50));
  EXPECT_EQ(Sous(octets, ligne1 + 298, 2), (Octets{0, 0}));
  EXPECT_EQ(Sous(octets, ligne2, 8), (Octets{1, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Sous(octets, ligne2 + 8, 122), ChaineLongue("etab1", 60));
  EXPECT_EQ(Sous(octets, ligne2 + 196, 102), ChaineLongue("Etablissement", 50));
}

TEST_F(ParametresClient_, AllerRetour) {
  Remplir();
  ASSERT_TRUE(ParametresClient::EnregistrerFichier(DepuisUtf8(FFichier), FGestion.get()));
  ParametresClient::LibererServeursIP();
  ParametresClient::SetOctetEcran(0);
  IPtr<TGestionClientEssai> relue = Nouvelle();
  relue->Client()->CommunicationTcp()->SetProtocole(UDP);
  relue->Client()->SetPortTcpLocal(u"123");
  ParametresClient::ChargerFichier(DepuisUtf8(FFichier), relue.get());
  EXPECT_EQ(relue->Client()->PortUdpServeur(), u"55001");
  EXPECT_EQ(relue->Client()->PortTcpLocal(), u"0");
  EXPECT_EQ(relue->Client()->CommunicationTcp()->Protocole(), TCP);
  EXPECT_TRUE(relue->GetIndicateurEcranClient());
  EXPECT_EQ(ParametresClient::OctetEcran(), 7);
  TXiServeursIP* table = ParametresClient::ServeursIP();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->NbArticles(), 2u);
  EXPECT_EQ(table->Lignes()[0].NomMachine.EnChaine(), u"serveur");
  EXPECT_EQ(table->Lignes()[1].NomMachine.EnChaine(), u"etab1");
  EXPECT_EQ(table->Lignes()[1].NumeroEtablissement, 1u);
  EXPECT_EQ(table->Lignes()[1].Designation.EnChaine(), u"Etablissement");
  EXPECT_TRUE(ParametresClient::ChercherServeurEtablissement(1));
  EXPECT_EQ(table->Courant()->NomMachine.EnChaine(), u"etab1");
  EXPECT_FALSE(ParametresClient::ChercherServeurEtablissement(2));
}

TEST_F(ParametresClient_, AncienFormatVersion10) {
  Octets octets{0xFE, 0xFF};
  Octets bloc(64, 0);
  bloc[0] = 10;
  bloc[8] = 1;
  octets.insert(octets.end(), bloc.begin(), bloc.end());
  octets.push_back(3);
  const Octets udp = ChaineAnsi("55002", 255);
  octets.insert(octets.end(), udp.begin(), udp.end());
  octets.insert(octets.end(), {0, 0});
  const Octets tcp = ChaineAnsi("4000", 255);
  octets.insert(octets.end(), tcp.begin(), tcp.end());
  octets.insert(octets.end(), {1, 0, 0, 0});
  Octets ligne(156, 0);
  ligne[0] = 1;
  ligne[4] = 2;
  const Octets machine = ChaineAnsi("vieux", 60);
  std::copy(machine.begin(), machine.end(), ligne.begin() + 8);
  const Octets port = ChaineAnsi("49200", 32);
  std::copy(port.begin(), port.end(), ligne.begin() + 69);
  const Octets designation = ChaineAnsi("Ancien \xe9tab", 50);
  std::copy(designation.begin(), designation.end(), ligne.begin() + 102);
  octets.insert(octets.end(), ligne.begin(), ligne.end());
  Ecrire(FFichier, octets);
  ParametresClient::ChargerFichier(DepuisUtf8(FFichier), FGestion.get());
  EXPECT_EQ(FGestion->Client()->PortUdpServeur(), u"55002");
  EXPECT_EQ(FGestion->Client()->PortTcpLocal(), u"4000");
  EXPECT_EQ(FGestion->Client()->CommunicationTcp()->Protocole(), UDP);
  EXPECT_TRUE(FGestion->GetIndicateurEcranClient());
  EXPECT_EQ(ParametresClient::OctetEcran(), 3);
  TXiServeursIP* table = ParametresClient::ServeursIP();
  ASSERT_EQ(table->NbArticles(), 1u);
  EXPECT_EQ(table->Lignes()[0].HorsEtablissement, 1);
  EXPECT_EQ(table->Lignes()[0].NumeroEtablissement, 2u);
  EXPECT_EQ(table->Lignes()[0].NomMachine.EnChaine(), u"vieux");
  EXPECT_EQ(table->Lignes()[0].NomPort.EnChaine(), u"49200");
  EXPECT_EQ(table->Lignes()[0].Designation.EnChaine(), u"Ancien étab");
}

TEST_F(ParametresClient_, AutreMarqueurIgnore) {
  Remplir();
  ASSERT_TRUE(ParametresClient::EnregistrerFichier(DepuisUtf8(FFichier), FGestion.get()));
  Octets octets = Lire(FFichier);
  octets[0] = 0xFD;
  Ecrire(FFichier, octets);
  IPtr<TGestionClientEssai> autre = Nouvelle();
  ParametresClient::SetOctetEcran(9);
  ParametresClient::ChargerFichier(DepuisUtf8(FFichier), autre.get());
  EXPECT_EQ(autre->Client()->PortUdpServeur(), u"55000");
  EXPECT_FALSE(autre->GetIndicateurEcranClient());
  EXPECT_EQ(ParametresClient::OctetEcran(), 9);
  EXPECT_EQ(ParametresClient::ServeursIP()->NbArticles(), 2u);
  EXPECT_TRUE(std::filesystem::exists(FFichier));
}

TEST_F(ParametresClient_, FichierTronqueSupprime) {
  Remplir();
  ASSERT_TRUE(ParametresClient::EnregistrerFichier(DepuisUtf8(FFichier), FGestion.get()));
  const Octets complet = Lire(FFichier);
  Octets compteFaux = Sous(complet, 0, 1097);
  // A count that the file's bytes cannot hold: nothing is read or reserved
  // for it.
  compteFaux[1093] = 0xFF;
  compteFaux[1094] = 0xFF;
  compteFaux[1095] = 0xFF;
  compteFaux[1096] = 0x7F;
  for (const Octets& octets : {Sous(complet, 0, 1300), Sous(complet, 0, 600), compteFaux}) {
    Ecrire(FFichier, octets);
    IPtr<TGestionClientEssai> autre = Nouvelle();
    autre->Client()->SetPortTcpLocal(u"777");
    ParametresClient::ChargerFichier(DepuisUtf8(FFichier), autre.get());
    EXPECT_FALSE(std::filesystem::exists(FFichier)) << octets.size();
    // The client's defaults again.
    EXPECT_EQ(autre->Client()->PortUdpServeur(), u"55000") << octets.size();
    EXPECT_EQ(autre->Client()->PortTcpLocal(), u"0") << octets.size();
  }
}

// A file the load could not use is kept: the saves of the program's own
// folder leave it as it is until the user chose to replace it.
TEST_F(ParametresClient_, FichierIlisibleGardeTantQuOnNeLeRemplacePas) {
  Remplir();
  ASSERT_TRUE(ParametresClient::EnregistrerFichier(DepuisUtf8(FFichier), FGestion.get()));
  const Octets complet = Lire(FFichier);
  Octets marqueur = complet;
  marqueur[0] = 0xFD;
  // The first row's machine says 61 characters, its field holds 60.
  Octets texteTropLong = complet;
  texteTropLong[1097 + 8] = 61;
  DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(FDossier + "/"));
  for (const auto& [octets, erreur] : {std::pair{marqueur, false}, std::pair{texteTropLong, true}}) {
    Ecrire(FFichier, octets);
    ParametresClient::OublierFichierNonLu();
    IPtr<TGestionClientEssai> autre = Nouvelle();
    EXPECT_NO_THROW(ParametresClient::ChargerParametresClient(autre.get()));
    EXPECT_EQ(ParametresClient::FichierNonLu(), DepuisUtf8(FFichier));
    EXPECT_EQ(ParametresClient::ErreurFichierNonLu().empty(), !erreur);
    // Nothing of a content that cannot be right is kept.
    if (erreur) EXPECT_EQ(ParametresClient::ServeursIP()->NbArticles(), 0u);
    ParametresClient::EnregistrerParametresClient(autre.get());
    EXPECT_EQ(Lire(FFichier), octets);
  }
  ParametresClient::OublierFichierNonLu();
  ParametresClient::EnregistrerParametresClient(FGestion.get());
  EXPECT_EQ(Lire(FFichier)[0], 0xFE);
  // Read again whole, it is no longer the unread file.
  ParametresClient::ChargerParametresClient(FGestion.get());
  EXPECT_TRUE(ParametresClient::FichierNonLu().empty());
  DisqueVolumeInformations::FixerRepertoireApplication(u"");
}

TEST_F(ParametresClient_, SuppressionDeLaLigneCourante) {
  Remplir();
  TXiServeursIP* table = ParametresClient::ServeursIP();
  ASSERT_TRUE(table->Chercher(Serveur(false, 0, u"SERVEUR", u"49200", u""), 4));
  EXPECT_TRUE(table->SupprimerCourant());
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_EQ(table->Courant(), nullptr);
  EXPECT_FALSE(table->SupprimerCourant());
}

TEST_F(ParametresClient_, EcritureEchoueeSansFichier) {
  Remplir();
  // A folder that does not exist: nothing can be created.
  EXPECT_FALSE(ParametresClient::EnregistrerFichier(DepuisUtf8(FDossier + "/absent/Client.cfg"), FGestion.get()));
  // The file system refuses the bytes past the first hundred.
  struct sigaction ancienne {};
  struct sigaction ignorer {};
  ignorer.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignorer, &ancienne);
  rlimit limite{};
  getrlimit(RLIMIT_FSIZE, &limite);
  rlimit petite = limite;
  petite.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &petite);
  const bool ecrit = ParametresClient::EnregistrerFichier(DepuisUtf8(FFichier), FGestion.get());
  setrlimit(RLIMIT_FSIZE, &limite);
  sigaction(SIGXFSZ, &ancienne, nullptr);
  EXPECT_FALSE(ecrit);
  EXPECT_TRUE(std::filesystem::is_empty(FDossier));
}

TEST_F(ParametresClient_, Index2Unique) {
  TXiServeursIP* table = ParametresClient::ServeursIP();
  ASSERT_TRUE(table->Creer(Serveur(false, 0, u"Serveur", u"49200", u"Un")));
  EXPECT_FALSE(table->Creer(Serveur(false, 0, u"SERVEUR", u"49200", u"Deux")));
  EXPECT_TRUE(table->Creer(Serveur(false, 0, u"serveur", u"49201", u"Trois")));
  EXPECT_TRUE(table->Creer(Serveur(true, 0, u"serveur", u"49200", u"Quatre")));
  EXPECT_EQ(table->NbArticles(), 3u);
  // Replacing the establishment's row keeps one row for it.
  EXPECT_TRUE(ParametresClient::EnregistrerServeurEtablissement(5, Serveur(true, 5, u"a", u"1", u"A")));
  EXPECT_TRUE(ParametresClient::EnregistrerServeurEtablissement(5, Serveur(true, 5, u"b", u"2", u"B")));
  EXPECT_EQ(table->NbArticles(), 4u);
  ASSERT_TRUE(ParametresClient::ChercherServeurEtablissement(5));
  EXPECT_EQ(table->Courant()->NomMachine.EnChaine(), u"b");
}

TEST_F(ParametresClient_, ImportSansFichierNiRegistre) {
  FGestion->Client()->SetPortUdpServeur(u"1234");
  ParametresClient::ChargerFichier(DepuisUtf8(FFichier), FGestion.get());
  EXPECT_EQ(FGestion->Client()->PortUdpServeur(), u"55000");
  TXiServeursIP* table = ParametresClient::ServeursIP();
  ASSERT_EQ(table->NbArticles(), 2u);
  for (uint32_t i = 0; i < 2; ++i) {
    const TypeServeursIP& ligne = table->Lignes()[i];
    EXPECT_EQ(ligne.HorsEtablissement, 1);
    EXPECT_EQ(ligne.NumeroEtablissement, i + 1);
    EXPECT_EQ(ligne.NomMachine.EnChaine(), u"");
    EXPECT_EQ(ligne.NomPort.EnChaine(), u"");
    EXPECT_EQ(ligne.Designation.EnChaine(), u"");
  }
  // Without own settings, no import.
  ParametresClient::LibererServeursIP();
  ParametresClient::SetParametresPropres(false);
  ParametresClient::ChargerFichier(DepuisUtf8(FFichier), FGestion.get());
  EXPECT_EQ(ParametresClient::ServeursIP(), nullptr);
}

TEST_F(ParametresClient_, OctetEcranDeLaCopieLocale) {
  setenv("MK_DOSSIER_CLIENT_LOCAL", FDossier.c_str(), 1);
  EXPECT_EQ(VersUtf8(ParametresClient::RepertoireLocal()), FDossier + "/");
  Remplir();
  ASSERT_TRUE(ParametresClient::EnregistrerFichier(DepuisUtf8(FFichier), FGestion.get()));
  ParametresClient::SetOctetEcran(0);
  ParametresClient::LireOctetEcranLocal();
  EXPECT_EQ(ParametresClient::OctetEcran(), 7);
  Ecrire(FFichier, Sous(Lire(FFichier), 0, 66));
  ParametresClient::LireOctetEcranLocal();
  EXPECT_FALSE(std::filesystem::exists(FFichier));
  unsetenv("MK_DOSSIER_CLIENT_LOCAL");
}

}  // namespace ParametresClientTest
