#include "datacore/FichierReseau.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "datacore/tests/NetEssai.h"
#include "foundation/BinaryFormatter.h"
#include "platform/FluxFichierPartage.h"

namespace FichierReseauTest {

namespace {

std::unique_ptr<TFichierReseau> Ouvrir(const Chaine& AChemin, bool ARemplacer, bool ACreer,
                                       TypeModeOuvertureFichier AMode, bool ARetry = false) {
  return std::make_unique<TFichierReseau>(AChemin, ARetry, ARemplacer, ACreer, ClasseFormatter<TBinaryFormatter>(),
                                          AMode);
}

}  // namespace

TEST(FichierReseau, FichierAbsentSansCreationLeve) {
  TDossierEssai dossier;
  const Chaine chemin = dossier.Chemin("base.vlm");
  try {
    Ouvrir(chemin, false, false, GOF_LectureEcriture);
    ADD_FAILURE() << "pas d'exception";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), u"Impossible de créer le fichier " + chemin);
  }
  EXPECT_TRUE(EntreesDossier(dossier.Dossier()).empty());
}

TEST(FichierReseau, FichierAbsentAvecCreationCreeUnFichierVide) {
  TDossierEssai dossier;
  const Chaine chemin = dossier.Chemin("base.vlm");
  {
    const auto fichier = Ouvrir(chemin, false, true, GOF_LectureEcriture);
    EXPECT_TRUE(fichier->EstValide());
    EXPECT_EQ(fichier->GetStream()->GetSize(), 0);
    fichier->GetFormatter()->WriteLongWord(0x69547241);
    EXPECT_TRUE(fichier->Flush());
  }
  EXPECT_EQ(Hex(LireFichier(chemin)), "41725469");
}

TEST(FichierReseau, RemplacerNeLaissePasDeCopieMiseDeCote) {
  TDossierEssai dossier;
  const Chaine chemin = dossier.Chemin("base.vlm");
  EcrireFichier(chemin, {1, 2, 3});
  {
    const auto fichier = Ouvrir(chemin, true, false, GOF_LectureEcriture);
    EXPECT_EQ(fichier->GetStream()->GetSize(), 0);
  }
  EXPECT_EQ(EntreesDossier(dossier.Dossier()), std::vector<std::string>{"base.vlm"});
  EXPECT_TRUE(LireFichier(chemin).empty());
}

TEST(FichierReseau, OuvertureSansRemplacerGardeLeContenu) {
  TDossierEssai dossier;
  const Chaine chemin = dossier.Chemin("base.vlm");
  EcrireFichier(chemin, {1, 2, 3});
  const auto fichier = Ouvrir(chemin, false, false, GOF_LectureSeule);
  EXPECT_EQ(fichier->GetStream()->GetSize(), 3);
}

TEST(FichierReseau, PartageSelonLeMode) {
  struct Cas {
    TypeModeOuvertureFichier premier;
    TypeModeOuvertureFichier second;
    bool secondOuvert;
  };
  const Cas kCas[] = {
      {GOF_LectureEcriture, GOF_LectureEcriture, false},
      {GOF_LectureEcriture, GOF_LectureSeule, true},
      {GOF_LectureEcriture, GOF_LectureSeuleExclusive, false},
      {GOF_LectureSeuleExclusive, GOF_LectureSeuleExclusive, true},
      {GOF_LectureSeuleExclusive, GOF_LectureEcriture, false},
      {GOF_LectureEcritureExclusive, GOF_LectureSeuleExclusive, false},
      {GOF_LectureSeule, GOF_LectureEcritureExclusive, true},
      {GOF_Aucun, GOF_LectureSeuleExclusive, true},
  };
  for (const Cas& c : kCas) {
    TDossierEssai dossier;
    const Chaine chemin = dossier.Chemin("base.vlm");
    EcrireFichier(chemin, {9});
    const auto premier = Ouvrir(chemin, false, false, c.premier);
    bool ouvert = true;
    try {
      Ouvrir(chemin, false, false, c.second);
    } catch (const EFOpenError& e) {
      ouvert = false;
      EXPECT_EQ(e.Message(), u"Le fichier " + chemin + u" est utilisé par un autre processus");
    }
    EXPECT_EQ(ouvert, c.secondOuvert) << int(c.premier) << " puis " << int(c.second);
  }
}

TEST(FichierReseau, OuvertureRefuseeLaisseLeFichierIntact) {
  TDossierEssai dossier;
  const Chaine chemin = dossier.Chemin("base.vlm");
  EcrireFichier(chemin, {1, 2, 3});
  TFluxFichierPartage verrou(chemin, TypeAccesFichier::LectureEcriture, TypePartageFichier::Aucun);
  const auto fichier = Ouvrir(chemin, false, false, GOF_LectureSeule);
  EXPECT_THROW(Ouvrir(chemin, false, false, GOF_LectureEcriture), EFOpenError);
  EXPECT_EQ(Hex(LireFichier(chemin)), "010203");
  EXPECT_EQ(EntreesDossier(dossier.Dossier()), std::vector<std::string>{"base.vlm"});
}

TEST(FichierReseau, RetryBorneFinitParLever) {
  TDossierEssai dossier;
  const Chaine chemin = dossier.Chemin("base.vlm");
  EcrireFichier(chemin, {1});
  TFluxFichierPartage verrou(chemin, TypeAccesFichier::LectureEcriture, TypePartageFichier::Aucun);
  EXPECT_THROW(Ouvrir(chemin, false, false, GOF_LectureSeuleExclusive, true), EFOpenError);
}

TEST(FichierReseau, FichierSupprimeNEstPlusValide) {
  TDossierEssai dossier;
  const Chaine chemin = dossier.Chemin("base.vlm");
  const auto fichier = Ouvrir(chemin, false, true, GOF_LectureEcriture);
  EXPECT_TRUE(fichier->EstValide());
  std::remove(VersUtf8(chemin).c_str());
  EXPECT_FALSE(fichier->EstValide());
}

TEST(FichierReseau, MemoireEtCopie) {
  auto* flux = new TMemoryStream();
  TFichierReseau memoire(flux, ClasseFormatter<TBinaryFormatter>(), true);
  EXPECT_FALSE(memoire.EstValide());
  EXPECT_TRUE(memoire.Flush());
  memoire.GetFormatter()->WriteLongWord(0x63456E41);
  const IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(memoire.CommeInterface());
  ASSERT_TRUE(binaire);
  binaire->WriteRaw("xy", 2);
  TDossierEssai dossier;
  const Chaine chemin = dossier.Chemin("copie.vlm");
  EcrireFichier(chemin, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  {
    TFichierReseau copie(&memoire, nullptr, false, true, true, GOF_LectureEcriture, chemin);
    EXPECT_EQ(copie.GetClasseFormatter(), ClasseFormatter<TBinaryFormatter>());
  }
  EXPECT_EQ(Hex(LireFichier(chemin)), "416E45637879");
}

}  // namespace FichierReseauTest
