#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/FluxSerialisable.h"
#include "link/DictionnaireFlux.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "web/DocumentsSaisiesEnAttente.h"

namespace DocumentsSaisiesEnAttenteTest {

namespace fs = std::filesystem;

using TDocuments = TDocumentsSaisiesEnAttente;

std::unique_ptr<TStream> Flux(const std::string& AContenu) {
  auto flux = std::make_unique<TFluxSerialisable>();
  flux->Write(AContenu.data(), static_cast<int32_t>(AContenu.size()));
  return flux;
}

// The content of the document AIdentifiant, whether it waits in memory or in
// a file; "(absent)" when there is none.
std::string Contenu(const TDictionnaireFlux& ADocuments, const Chaine& AIdentifiant) {
  const auto it = ADocuments.Elements().find(AIdentifiant);
  if (it == ADocuments.Elements().end() || !it->second) return "(absent)";
  TStream& flux = *it->second;
  std::string octets(static_cast<size_t>(flux.GetSize()), '\0');
  flux.SetPosition(0);
  if (!octets.empty()) flux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

// Small bounds, so that each is met with a handful of bytes; a folder of
// the test's own.
class DocumentsSaisiesEnAttente : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::temp_directory_path() / ("DocumentsSaisiesEnAttenteTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    Bornes.NombreParSession = 3;
    Bornes.OctetsParSession = 100;
    Bornes.NombreTotal = 5;
    Bornes.OctetsTotal = 160;
    Bornes.TailleMaxEnMemoire = 10;
    Bornes.OctetsMaxEnMemoire = 25;
    Bornes.DelaiSecondes = 600;
  }
  void TearDown() override { fs::remove_all(Dossier); }
  std::unique_ptr<TDocuments> Creer() { return std::make_unique<TDocuments>(DepuisUtf8(Dossier.string()), Bornes); }
  size_t FichiersDuDossier() const {
    size_t n = 0;
    for (const auto& entree : fs::directory_iterator(Dossier))
      n += entree.path().filename().string().rfind("Document-", 0) == 0;
    return n;
  }

  fs::path Dossier;
  TDocuments::TypeBornes Bornes;
  const TDateTime T0 = EncodeDate(2025, 10, 15) + EncodeTime(9, 0, 0, 0);
};

TEST_F(DocumentsSaisiesEnAttente, BornesParSessionEtEnTout) {
  auto documents = Creer();
  TDocuments& d = *documents;
  const struct {
    const char* Cas;
    uint32_t Session;
    const char16_t* IDSaisie;
    const char16_t* IDFichier;
    size_t Taille;
    TDocuments::TypeRefusDocument Attendu;
  } cas[] = {
      {"premier", 1, u"S", u"F1", 40, TDocuments::RD_Aucun},
      {"deuxième", 1, u"S", u"F2", 40, TDocuments::RD_Aucun},
      {"octets de la session", 1, u"T", u"F3", 21, TDocuments::RD_OctetsSession},
      // The same identifier replaces its document: its bytes count once.
      {"remplacement", 1, u"S", u"F2", 60, TDocuments::RD_Aucun},
      {"troisième", 1, u"T", u"F3", 0, TDocuments::RD_Aucun},
      {"nombre de la session", 1, u"U", u"F4", 0, TDocuments::RD_NombreSession},
      {"autre session", 2, u"S", u"F1", 50, TDocuments::RD_Aucun},
      {"octets en tout", 3, u"S", u"F1", 11, TDocuments::RD_OctetsTotal},
      {"cinquième", 3, u"S", u"F1", 10, TDocuments::RD_Aucun},
      {"nombre en tout", 4, u"S", u"F1", 0, TDocuments::RD_NombreTotal},
  };
  const Chaine long257(257, u'i');
  for (const auto& c : cas)
    EXPECT_EQ(d.Ajouter(c.Session, c.IDSaisie, c.IDFichier, Flux(std::string(c.Taille, 'x')), T0), c.Attendu) << c.Cas;
  // Identifiers stay in memory: a long one is refused before any bound.
  EXPECT_EQ(d.Ajouter(5, long257, u"F", Flux("x"), T0), TDocuments::RD_IdentifiantTropLong);
  EXPECT_EQ(d.Ajouter(5, u"S", long257, Flux("x"), T0), TDocuments::RD_IdentifiantTropLong);
  EXPECT_EQ(d.Etat().Nombre, 5u);
  EXPECT_EQ(d.Etat().Octets, 40 + 60 + 0 + 50 + 10);
  // What a session no longer holds makes room for it again.
  d.Retirer(1, u"S");
  EXPECT_EQ(d.Ajouter(4, u"S", u"F1", Flux("x"), T0), TDocuments::RD_Aucun);
  EXPECT_EQ(d.Etat().Nombre, 4u);
  EXPECT_EQ(d.Etat().Octets, 0 + 50 + 10 + 1);
}

// Each session takes its own documents only, under the identifier they were
// sent with.
TEST_F(DocumentsSaisiesEnAttente, LiesALaSessionQuiLesEnvoie) {
  auto documents = Creer();
  ASSERT_EQ(documents->Ajouter(7, u"S", u"F", Flux("de la session 7"), T0), TDocuments::RD_Aucun);
  EXPECT_EQ(documents->Prendre(8, u"S"), nullptr);
  EXPECT_EQ(documents->Prendre(0, u"S"), nullptr);
  EXPECT_EQ(documents->Prendre(7, u"s"), nullptr);
  TDictionnaireFlux* pris = documents->Prendre(7, u"S");
  ASSERT_NE(pris, nullptr);
  EXPECT_EQ(Contenu(*pris, u"F"), "de la session 7");
}

TEST_F(DocumentsSaisiesEnAttente, GrandsDocumentsEnFichierTemporaire) {
  auto documents = Creer();
  TDocuments& d = *documents;
  ASSERT_EQ(d.Ajouter(1, u"S", u"petit", Flux("0123456789"), T0), TDocuments::RD_Aucun);
  ASSERT_EQ(d.Ajouter(1, u"S", u"grand", Flux(std::string(11, 'g')), T0), TDocuments::RD_Aucun);
  EXPECT_EQ(d.Etat().OctetsEnMemoire, 10);
  EXPECT_EQ(d.Etat().NombreEnFichier, 1u);
  EXPECT_EQ(FichiersDuDossier(), 1u);
  for (const auto& entree : fs::directory_iterator(Dossier))
    EXPECT_EQ(fs::status(entree).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // Small ones too, once memory holds its share.
  ASSERT_EQ(d.Ajouter(2, u"S", u"a", Flux(std::string(10, 'a')), T0), TDocuments::RD_Aucun);
  ASSERT_EQ(d.Ajouter(2, u"S", u"b", Flux(std::string(6, 'b')), T0), TDocuments::RD_Aucun);
  EXPECT_EQ(d.Etat().OctetsEnMemoire, 20);
  EXPECT_EQ(d.Etat().NombreEnFichier, 2u);
  EXPECT_EQ(FichiersDuDossier(), 2u);
  // The input reads them whole, from the file as from memory.
  TDictionnaireFlux* pris = d.Prendre(1, u"S");
  ASSERT_NE(pris, nullptr);
  EXPECT_EQ(pris->TailleTotale(), 21);
  EXPECT_EQ(Contenu(*pris, u"grand"), std::string(11, 'g'));
  EXPECT_EQ(Contenu(*pris, u"petit"), "0123456789");
  // Taken then removed, dropped with the session: the files go with them.
  d.Retirer(1, u"S");
  EXPECT_EQ(FichiersDuDossier(), 1u);
  d.OublierSession(2);
  EXPECT_EQ(FichiersDuDossier(), 0u);
  EXPECT_EQ(d.Etat().Nombre, 0u);
  EXPECT_EQ(d.Etat().Octets, 0);
  EXPECT_EQ(d.Etat().OctetsEnMemoire, 0);
  EXPECT_EQ(d.Etat().NombreEnFichier, 0u);
}

// A killed program leaves its files: the next start removes them, and only
// them. The store's end removes its own.
TEST_F(DocumentsSaisiesEnAttente, FichiersRetiresAuDemarrageEtALaFin) {
  fs::create_directories(Dossier);
  std::ofstream(Dossier / "Document-reste") << "d'une exécution tuée";
  std::ofstream(Dossier / "autre.txt") << "pas à nous";
  {
    auto documents = Creer();
    EXPECT_FALSE(fs::exists(Dossier / "Document-reste"));
    EXPECT_TRUE(fs::exists(Dossier / "autre.txt"));
    ASSERT_EQ(documents->Ajouter(1, u"S", u"F", Flux(std::string(50, 'x')), T0), TDocuments::RD_Aucun);
    EXPECT_EQ(FichiersDuDossier(), 1u);
  }
  EXPECT_EQ(FichiersDuDossier(), 0u);
  EXPECT_TRUE(fs::exists(Dossier / "autre.txt"));
}

TEST_F(DocumentsSaisiesEnAttente, DelaiEtFinDeSession) {
  auto documents = Creer();
  TDocuments& d = *documents;
  ASSERT_EQ(d.Ajouter(1, u"S", u"F", Flux(std::string(50, 'x')), T0), TDocuments::RD_Aucun);
  ASSERT_EQ(d.Ajouter(1, u"T", u"F", Flux("t"), T0 + 300.0 / 86400), TDocuments::RD_Aucun);
  ASSERT_EQ(d.Ajouter(2, u"S", u"F", Flux("u"), T0), TDocuments::RD_Aucun);
  // Exactly the delay: still there; one second more: gone, each input by
  // its last upload.
  d.Purger(T0 + 600.0 / 86400);
  EXPECT_EQ(d.Etat().Nombre, 3u);
  d.Purger(T0 + 601.0 / 86400);
  EXPECT_EQ(d.Etat().Nombre, 1u);
  EXPECT_EQ(d.Prendre(1, u"S"), nullptr);
  EXPECT_EQ(FichiersDuDossier(), 0u);
  d.OublierSession(1);
  EXPECT_EQ(d.Etat().Nombre, 0u);
}

// What an input took stays until that input is removed, whatever the delay
// or the session's end; nothing is added to it meanwhile.
TEST_F(DocumentsSaisiesEnAttente, PrisJusquAuRetrait) {
  auto documents = Creer();
  TDocuments& d = *documents;
  ASSERT_EQ(d.Ajouter(1, u"S", u"F", Flux(std::string(50, 'x')), T0), TDocuments::RD_Aucun);
  TDictionnaireFlux* pris = d.Prendre(1, u"S");
  ASSERT_NE(pris, nullptr);
  d.OublierSession(1);
  d.Purger(T0 + 1);
  EXPECT_EQ(d.Etat().Nombre, 1u);
  EXPECT_EQ(Contenu(*pris, u"F"), std::string(50, 'x'));
  EXPECT_EQ(d.Ajouter(1, u"S", u"G", Flux("y"), T0), TDocuments::RD_SaisieEnCours);
  EXPECT_EQ(d.Ajouter(1, u"S2", u"G", Flux("y"), T0), TDocuments::RD_Aucun);
  d.Retirer(1, u"S");
  EXPECT_EQ(d.Etat().Nombre, 1u);
  EXPECT_EQ(FichiersDuDossier(), 0u);
}

// Accepted, a large stream becomes its temporary file before it is added;
// one the disk will not take is refused, and stays as it came.
TEST_F(DocumentsSaisiesEnAttente, AccepterAvantDAjouter) {
  auto documents = Creer();
  std::unique_ptr<TStream> flux = Flux(std::string(30, 'z'));
  ASSERT_EQ(documents->Accepter(1, u"S", u"F", flux, T0), TDocuments::RD_Aucun);
  EXPECT_EQ(dynamic_cast<TFluxSerialisable*>(flux.get()), nullptr);
  EXPECT_EQ(FichiersDuDossier(), 1u);
  EXPECT_EQ(documents->Etat().Nombre, 0u);
  ASSERT_EQ(documents->Ajouter(1, u"S", u"F", std::move(flux), T0), TDocuments::RD_Aucun);
  EXPECT_EQ(documents->Etat().NombreEnFichier, 1u);
  EXPECT_EQ(FichiersDuDossier(), 1u);
  // A file where the folder was: nothing can be written there.
  fs::remove_all(Dossier);
  std::ofstream(Dossier) << "pas un dossier";
  std::unique_ptr<TStream> autre = Flux(std::string(30, 'z'));
  EXPECT_EQ(documents->Accepter(1, u"T", u"F", autre, T0), TDocuments::RD_Ecriture);
  EXPECT_NE(dynamic_cast<TFluxSerialisable*>(autre.get()), nullptr);
}

// Without a folder every document waits in memory, within the same bounds.
TEST(DocumentsSaisiesEnAttenteSansDossier, EnMemoire) {
  TDocuments::TypeBornes bornes;
  bornes.OctetsParSession = 100;
  bornes.TailleMaxEnMemoire = 10;
  TDocuments documents(Chaine(), bornes);
  EXPECT_EQ(documents.Ajouter(1, u"S", u"F", Flux(std::string(100, 'x')), 0), TDocuments::RD_Aucun);
  EXPECT_EQ(documents.Ajouter(1, u"S", u"G", Flux("y"), 0), TDocuments::RD_OctetsSession);
  EXPECT_EQ(documents.Etat().OctetsEnMemoire, 100);
  EXPECT_EQ(documents.Etat().NombreEnFichier, 0u);
}

}  // namespace DocumentsSaisiesEnAttenteTest
