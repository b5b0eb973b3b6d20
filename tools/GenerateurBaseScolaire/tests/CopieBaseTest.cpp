// Saving a copy of a product base (TNetBase::EnregistrerUneCopieSous on the
// grades product's base): the copy is written from the base in memory, so a
// base opened read-only, or whose file nobody may write, is copied as well as
// one open for writing; the copy reads back with every row of every table,
// and the base's own file is not touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/NetXi.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/I_Resultat.h"
#include "platform/Texte.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace CopieBaseTest {

namespace {

namespace fs = std::filesystem;
using namespace GenerateurBaseScolaire;

std::vector<uint8_t> Lire(const fs::path& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

// The row count of every stored table of the base, by name.
std::map<std::string, uint32_t> Lignes(TNetBase& ABase) {
  std::map<std::string, uint32_t> lignes;
  for (int32_t i = 0; i < ABase.NbNetXi(); ++i) {
    TNetXi* netXi = ABase.GetNetXi(i);
    if (netXi->GetXi() != nullptr) lignes[VersUtf8(netXi->GetNom())] = netXi->GetXi()->NbArticles();
  }
  return lignes;
}

// The product's base over a base file, opened in the mode given.
struct TBaseOuverte {
  TBaseOuverte(const fs::path& AChemin, TypeModeOuvertureFichier AMode)
      : Personnalisation(new TPersonnalisationViraMelEssai()), BaseXi(TBaseXi::Creer<TBaseXiVlm>(0)) {
    Base = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                      nullptr, Personnalisation->CommeInterface(), 0, BaseXi.get());
    Base->Ouvrir(DepuisUtf8(AChemin.string()), {AMode}, Erreur, nullptr, 0, 0, nullptr);
  }
  ~TBaseOuverte() {
    Base->FermerBase(false, 0, nullptr, 0);
    Base.reset();
    BaseXi.reset();
  }
  TBaseOuverte(const TBaseOuverte&) = delete;
  TBaseOuverte& operator=(const TBaseOuverte&) = delete;

  IPtr<TPersonnalisationViraMelEssai> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
  IPtr<IResultat> Erreur;
};

std::string Texte(const IPtr<IResultat>& AErreur) {
  Chaine texte;
  if (AErreur) I_Resultat::MessageComplet(AErreur, true, u"\n", texte);
  return VersUtf8(texte);
}

class CopieBase : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { PreparerProgramme(); }
  void SetUp() override {
    char modele[] = "/tmp/copie-base-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    FDossier = modele;
  }
  void TearDown() override {
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }
  fs::path FDossier;
};

TEST_F(CopieBase, UneCopieSEcritDepuisLaBaseQuelQueSoitSonMode) {
  struct Cas {
    const char* Nom;
    TypeModeOuvertureFichier Mode;
    // The base's file with no write permission for anyone.
    bool FichierLectureSeule;
  };
  const Cas kCas[] = {
      {"ouverte en lecture seule", GOF_LectureSeule, false},
      {"fichier en lecture seule", GOF_LectureSeule, true},
      {"ouverte en lecture et écriture", GOF_LectureEcriture, false},
  };
  int numero = 0;
  for (const Cas& c : kCas) {
    const fs::path dossier = FDossier / std::to_string(++numero);
    fs::create_directories(dossier);
    const fs::path source = dossier / "base.vlm";
    TOptionsGeneration options;
    options.Graine = 7;
    options.Taille = TypeTailleBase::Petite;
    options.Sortie = DepuisUtf8(source.string());
    Generer(options);
    if (c.FichierLectureSeule) fs::permissions(source, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::vector<uint8_t> avant = Lire(source);
    const fs::path destination = dossier / "copie.vlm";
    std::map<std::string, uint32_t> lignesSource;
    {
      TBaseOuverte base(source, c.Mode);
      ASSERT_FALSE(base.Erreur && base.Erreur->EstErreur()) << c.Nom << ": " << Texte(base.Erreur);
      lignesSource = Lignes(*base.Base);
      IPtr<IResultat> erreur;
      base.Base->EnregistrerUneCopieSous(DepuisUtf8(destination.string()), {}, erreur, true, false, false);
      EXPECT_FALSE(erreur) << c.Nom << ": " << Texte(erreur);
    }
    EXPECT_EQ(Lire(source), avant) << c.Nom;
    ASSERT_GT(fs::file_size(destination), 0u) << c.Nom;
    const TBaseScolaireRelue copie(DepuisUtf8(destination.string()), 0);
    EXPECT_EQ(Lignes(*copie.NetBase()), lignesSource) << c.Nom;
  }
}

}  // namespace

}  // namespace CopieBaseTest
