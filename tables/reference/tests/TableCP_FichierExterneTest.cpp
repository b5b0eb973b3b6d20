// The register of external files: the unique (kind, relative path) index,
// the folders of a kind through the base's configuration, the kinds by
// option, the comparison with a description from the main server, and the
// state of the file on disk (present, same size and digest, readable).
#include "tables/communication/TableCP_FichierExterne.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/FluxSerialisable.h"
#include "platform/CheminsSysteme.h"
#include "tables/communication/ResultatFichierExterne.h"
#include "tables/reference/tests/BaseTrvEssai.h"
#include "tables/reference/tests/BaseUTIEssai.h"
#include "tables/reference/tests/ConfigurationFichierExterneEssai.h"

namespace TableCP_FichierExterneTest {

namespace {

constexpr const char16_t* kMD5Bonjour = u"f02368945726d5fc2a14eb576f7276c0";

// A table whose configuration roots every kind in a fresh temporary folder.
class TableCP_FichierExterneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modele = (std::filesystem::temp_directory_path() / "fichierexterne-XXXXXX").string();
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    FDossier = modele;
    FTable.reset(new TXiFichierExterne());
    FInstanciateur = new TInstanciateurConfigurationFichierExterneEssai();
    FTable->SetInstanciateurConfiguration(FInstanciateur);
    FTable->ReinitialiserConfiguration(DepuisCheminNatif((FDossier / "Base.profils").string()));
  }
  void TearDown() override {
    FTable.reset();
    std::error_code erreur;
    std::filesystem::remove_all(FDossier, erreur);
  }

  Chaine Dossier(const std::string& ASuite = "") const {
    return DepuisCheminNatif(ASuite.empty() ? FDossier.string() : (FDossier / ASuite).string());
  }
  uint32_t Creer(uint32_t AGenre, const char16_t* AChemin, int64_t ATaille = 7,
                 const char16_t* AChecksum = kMD5Bonjour) {
    TypeFichierExterne fichier;
    FTable->InitialiserArticle(fichier);
    fichier.Genre = AGenre;
    fichier.CheminRelatif = AChemin;
    fichier.Taille = ATaille;
    fichier.Checksum = AChecksum;
    return FTable->Creer(fichier);
  }
  void Ecrire(const std::string& AChemin, const std::string& AContenu) {
    std::filesystem::create_directories((FDossier / AChemin).parent_path());
    std::ofstream(FDossier / AChemin, std::ios::binary) << AContenu;
  }
  // The code of the external-file result raised by GetStreamFichier.
  TypeCompteRenduActionFichierExterne CodeLecture(uint32_t ANumero) {
    std::unique_ptr<TFluxSerialisable> flux;
    try {
      FTable->GetStreamFichier(ANumero, flux);
    } catch (const EResultat& e) {
      EXPECT_FALSE(flux);
      TypeCompteRenduActionFichierExterne code = CRFEX_OK;
      EXPECT_TRUE(CompteRenduDeException(e, code));
      return code;
    }
    return CRFEX_OK;
  }

  std::filesystem::path FDossier;
  std::unique_ptr<TXiFichierExterne> FTable;
  TInstanciateurConfigurationFichierExterneEssai* FInstanciateur = nullptr;  // held by the table
};

TEST_F(TableCP_FichierExterneTest, UnSeulFichierParGenreEtCheminRelatif) {
  EXPECT_EQ(Creer(1, u"eleves/b.jpg"), 1u);
  EXPECT_EQ(Creer(1, u"eleves/a.jpg"), 2u);
  EXPECT_EQ(Creer(8, u"eleves/a.jpg"), 3u);
  EXPECT_THROW(Creer(1, u"eleves/a.jpg"), EExceptionCreationImpossible);
  EXPECT_EQ(FTable->NbArticles(), 3u);
  TypeListeCardinal fichiers;
  fichiers.Ajouter(99);
  FTable->GetFichiersDeGenre(1, fichiers);
  EXPECT_EQ(TexteListeUTI(fichiers), "[2, 1]");
  FTable->GetFichiersDeGenre(2, fichiers);
  EXPECT_EQ(TexteListeUTI(fichiers), "[]");
}

TEST_F(TableCP_FichierExterneTest, RepertoiresDUnGenre) {
  EXPECT_EQ(FTable->GetRepertoireRacine(1), Dossier("Photos"));
  EXPECT_EQ(FTable->GetRepertoireRacinePrincipal(1), Dossier());
  EXPECT_EQ(Utf8Trv(FTable->GetSousRepertoireGenre(8)), "Rapports import");
  EXPECT_EQ(Utf8Trv(FTable->GetSousRepertoireOriginaux(1)), "Originaux");
  EXPECT_EQ(FTable->GetRepertoireOriginaux(1), Dossier("Originaux"));
  for (uint32_t genre : {0u, 3u, 42u}) {
    EXPECT_TRUE(FTable->GetRepertoireRacine(genre).empty()) << genre;
    EXPECT_TRUE(FTable->GetRepertoireRacinePrincipal(genre).empty()) << genre;
    EXPECT_TRUE(FTable->GetSousRepertoireGenre(genre).empty()) << genre;
    EXPECT_TRUE(FTable->GetSousRepertoireOriginaux(genre).empty()) << genre;
    EXPECT_TRUE(FTable->GetRepertoireOriginaux(genre).empty()) << genre;
  }
}

TEST_F(TableCP_FichierExterneTest, CheminsDUnFichier) {
  const uint32_t photo = Creer(1, u"eleves/a.jpg");
  const uint32_t antislash = Creer(1, u"eleves\\b.jpg");
  const uint32_t inconnu = Creer(5, u"c.pdf");
  EXPECT_EQ(FTable->GetCheminComplet(photo), Dossier("Photos/eleves/a.jpg"));
  EXPECT_EQ(Utf8Trv(FTable->GetChemin(photo, true)), "Photos/eleves/a.jpg");
  EXPECT_EQ(Utf8Trv(FTable->GetChemin(photo, false)), "eleves/a.jpg");
  EXPECT_EQ(Utf8Trv(FTable->GetNomFichier(photo)), "a.jpg");
  EXPECT_EQ(Utf8Trv(FTable->GetNomFichier(antislash)), "b.jpg");
  // An unknown kind has no folder; a missing row has no path at all.
  EXPECT_TRUE(FTable->GetCheminComplet(inconnu).empty());
  EXPECT_EQ(Utf8Trv(FTable->GetChemin(inconnu, false)), "c.pdf");
  for (uint32_t numero : {0u, 9u}) {
    EXPECT_TRUE(FTable->GetCheminComplet(numero).empty());
    EXPECT_TRUE(FTable->GetChemin(numero, true).empty());
    EXPECT_TRUE(FTable->GetChemin(numero, false).empty());
    EXPECT_TRUE(FTable->GetNomFichier(numero).empty());
  }
}

TEST_F(TableCP_FichierExterneTest, UnCheminRelatifNeSortJamaisDuDossierDeSonGenre) {
  Ecrire("secret.txt", "bonjour");
  const struct {
    const char16_t* Chemin;
  } kCas[] = {{u"../secret.txt"}, {u"a/../../secret.txt"}, {u"/etc/passwd"}, {u"..\\secret.txt"}};
  for (const auto& cas : kCas) {
    const uint32_t numero = Creer(1, cas.Chemin);
    EXPECT_TRUE(FTable->GetCheminComplet(numero).empty()) << Utf8Trv(cas.Chemin);
    bool present = true;
    EXPECT_TRUE(FTable->EstPresentEtSynchronise(numero, present));
    EXPECT_FALSE(present);
    EXPECT_EQ(CodeLecture(numero), CRFEX_FichierInexistant) << Utf8Trv(cas.Chemin);
  }
}

TEST_F(TableCP_FichierExterneTest, ConfigurationObtenueUneFoisPuisReinitialisee) {
  EXPECT_EQ(FInstanciateur->NbCreations, 1);
  FTable->GetRepertoireRacine(1);
  FTable->GetGenres();
  EXPECT_EQ(FInstanciateur->NbCreations, 1);
  FTable->ReinitialiserConfiguration(DepuisCheminNatif((FDossier / "autre" / "Base.profils").string()));
  EXPECT_EQ(FInstanciateur->NbCreations, 2);
  EXPECT_EQ(FTable->GetRepertoireRacine(2), Dossier("autre/Courrier"));

  // Without factory there is no configuration: no folder and no kind.
  std::unique_ptr<TXiFichierExterne> seule(new TXiFichierExterne());
  EXPECT_EQ(seule->GetConfiguration(), nullptr);
  EXPECT_TRUE(seule->GetRepertoireRacine(1).empty());
  EXPECT_TRUE(seule->GetGenres().empty());
  EXPECT_FALSE(seule->AvecGenresASynchroniser());
  seule->ReinitialiserConfiguration(u"/x/Base.profils");
  EXPECT_EQ(seule->GetConfiguration(), nullptr);
}

TEST_F(TableCP_FichierExterneTest, GenresParOption) {
  const struct {
    TypeOptionGenreFichierExterne Option;
    const char* Genres;
  } kCas[] = {
      {OGFEX_ASynchroniser, "[1, 8]"},
      {OGFEX_SuppressionFichiersObsoletes, "[]"},
      {OGFEX_APublier, "[2]"},
      {static_cast<TypeOptionGenreFichierExterne>(7), "[]"},
      {static_cast<TypeOptionGenreFichierExterne>(8), "[]"},
  };
  TypeListeCardinal genres;
  for (const auto& cas : kCas) {
    FTable->GetGenresAvecOption(cas.Option, genres);
    EXPECT_EQ(TexteListeUTI(genres), cas.Genres) << int(cas.Option);
  }
  EXPECT_EQ(FTable->GetGenres().size(), 3u);
  EXPECT_TRUE(FTable->AvecGenresASynchroniser());

  const uint32_t photo = Creer(1, u"a.jpg");
  const uint32_t lettre = Creer(2, u"a.rtf");
  EXPECT_TRUE(FTable->EstASynchroniser(photo));
  EXPECT_FALSE(FTable->EstASynchroniser(lettre));
  EXPECT_FALSE(FTable->EstASynchroniser(9));

  FInstanciateur->AvecSynchronisation = false;
  FTable->ReinitialiserConfiguration(Dossier("Base.profils"));
  EXPECT_FALSE(FTable->AvecGenresASynchroniser());
  EXPECT_FALSE(FTable->EstASynchroniser(photo));
}

TEST(TableCP_FichierExterne, CheminRelatifDepuisRacine) {
  const struct {
    const char16_t* Chemin;
    const char16_t* Racine;
    const char* Relatif;
  } kCas[] = {
      {u"/srv/base/Photos/a.jpg", u"/srv/base", "Photos/a.jpg"},
      {u"/srv/base/Photos/a.jpg", u"/srv/base/", "Photos/a.jpg"},
      {u"C:\\Bases\\Photos\\a.jpg", u"C:\\Bases", "Photos\\a.jpg"},
      {u"C:\\Bases\\Photos\\a.jpg", u"C:\\Bases\\", "Photos\\a.jpg"},
      {u"/srv/baseX/a.jpg", u"/srv/base", "/srv/baseX/a.jpg"},
      {u"/autre/a.jpg", u"/srv/base", "/autre/a.jpg"},
      {u"/srv/base", u"/srv/base", "/srv/base"},
      {u"a.jpg", u"", "a.jpg"},
  };
  for (const auto& cas : kCas)
    EXPECT_EQ(Utf8Trv(TXiFichierExterne::CheminRelatifDepuisRacine(cas.Chemin, cas.Racine)), cas.Relatif)
        << Utf8Trv(cas.Chemin) << " / " << Utf8Trv(cas.Racine);
}

TEST_F(TableCP_FichierExterneTest, ComparaisonAvecUneDescription) {
  const uint32_t numero = Creer(1, u"Eleves/A.jpg", 7, kMD5Bonjour);
  const struct {
    const char* Nom;
    uint32_t Numero;
    const char16_t* Chemin;
    int64_t Taille;
    const char16_t* Checksum;
    bool Modifie;
    bool Renomme;
  } kCas[] = {
      {"ligne absente", 9, u"x", 7, kMD5Bonjour, true, false},
      {"identique", numero, u"Eleves/A.jpg", 7, kMD5Bonjour, false, false},
      {"empreinte en majuscules", numero, u"eleves/a.JPG", 7, u"F02368945726D5FC2A14EB576F7276C0", false, false},
      {"renomme seulement", numero, u"Eleves/B.jpg", 7, kMD5Bonjour, false, true},
      {"autre contenu", numero, u"Eleves/A.jpg", 7, u"b9a6d02f68947ddf2edc86a59c3af4ca", true, false},
      {"autre taille", numero, u"Eleves/A.jpg", 8, kMD5Bonjour, true, false},
      {"taille nulle", numero, u"Eleves/A.jpg", 0, u"b9a6d02f68947ddf2edc86a59c3af4ca", false, false},
      {"sans empreinte", numero, u"Eleves/A.jpg", 12, u"", false, false},
  };
  for (const auto& cas : kCas) {
    TypeFichierExterne description{};
    description.CheminRelatif = cas.Chemin;
    description.Taille = cas.Taille;
    description.Checksum = cas.Checksum;
    EXPECT_EQ(FTable->EstModifie(cas.Numero, description), cas.Modifie) << cas.Nom;
    EXPECT_EQ(FTable->EstRenomme(cas.Numero, description), cas.Renomme) << cas.Nom;
  }
}

TEST_F(TableCP_FichierExterneTest, FichierPresentEtSynchroniseLuDansUnFlux) {
  const uint32_t numero = Creer(1, u"eleves/a.jpg", 7, u"F02368945726D5FC2A14EB576F7276C0");
  Ecrire("Photos/eleves/a.jpg", "bonjour");
  bool present = false;
  EXPECT_TRUE(FTable->EstPresentEtSynchronise(numero, present));
  EXPECT_TRUE(present);

  std::unique_ptr<TFluxSerialisable> flux;
  FTable->GetStreamFichier(numero, flux);
  ASSERT_TRUE(flux);
  EXPECT_EQ(flux->GetPosition(), 0);
  const std::vector<uint8_t> octets = flux->Octets();
  EXPECT_EQ(std::string(octets.begin(), octets.end()), "bonjour");
}

TEST_F(TableCP_FichierExterneTest, UnContenuDifferentDeMemeTailleNEstPasLeFichierDeLaBase) {
  const uint32_t numero = Creer(1, u"a.jpg");
  Ecrire("Photos/a.jpg", "bonsoir");
  bool present = true;
  EXPECT_TRUE(FTable->EstPresentEtSynchronise(numero, present));
  EXPECT_FALSE(present);
  EXPECT_EQ(CodeLecture(numero), CRFEX_FichierDesynchroniseBase);

  const uint32_t court = Creer(1, u"b.jpg");
  Ecrire("Photos/b.jpg", "bonjou");
  EXPECT_TRUE(FTable->EstPresentEtSynchronise(court, present));
  EXPECT_FALSE(present);
  EXPECT_EQ(CodeLecture(court), CRFEX_FichierDesynchroniseBase);
}

TEST_F(TableCP_FichierExterneTest, LigneOuFichierAbsents) {
  EXPECT_EQ(CodeLecture(0), CRFEX_ArticleInexistant);
  EXPECT_EQ(CodeLecture(4), CRFEX_ArticleInexistant);
  const uint32_t numero = Creer(1, u"absent.jpg");
  bool present = true;
  EXPECT_TRUE(FTable->EstPresentEtSynchronise(numero, present));
  EXPECT_FALSE(present);
  EXPECT_EQ(CodeLecture(numero), CRFEX_FichierInexistant);
  EXPECT_TRUE(FTable->EstPresentEtSynchronise(9, present));
  EXPECT_FALSE(present);
}

TEST_F(TableCP_FichierExterneTest, UnFichierQuiExisteMaisNeSOuvrePasEstVerrouille) {
  // A socket cannot be opened as a file, whoever asks.
  std::filesystem::create_directories(FDossier / "Photos");
  const std::string chemin = (FDossier / "Photos" / "s.jpg").string();
  const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(prise, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  ASSERT_LT(chemin.size(), sizeof adresse.sun_path);
  std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
  ASSERT_EQ(::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);

  const uint32_t numero = Creer(1, u"s.jpg");
  bool present = false;
  EXPECT_FALSE(FTable->EstPresentEtSynchronise(numero, present));
  EXPECT_TRUE(present);
  EXPECT_EQ(CodeLecture(numero), CRFEX_FichierVerrouille);
  ::close(prise);
}

}  // namespace

}  // namespace TableCP_FichierExterneTest
