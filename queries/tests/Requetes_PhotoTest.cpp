// Photo files of pupils, teachers and staff: the folder from the provider
// registered by GUID, the file named after the person's shared ident, and the
// people whose photo file is missing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "queries/I_FournisseurDossierPhotos.h"
#include "queries/Requetes_Photo.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_PhotoTest {

namespace {

class TFournisseurDossierPhotosEssai : public TObjetInterfacable, public IFournisseurDossierPhotos {
 public:
  explicit TFournisseurDossierPhotosEssai(Chaine ADossier) : TObjetInterfacable(true), FDossier(std::move(ADossier)) {}
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFournisseurDossierPhotosEssai, IFournisseurDossierPhotos>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
  Chaine DossierPhotos(bool ASurServeur, int32_t ANumeroBase, TypeGenreRessourcePhoto AGenre) override {
    DernierSurServeur = ASurServeur;
    DerniereBase = ANumeroBase;
    return FDossier + u"/" + IntToStr(static_cast<int>(AGenre));
  }
  bool DernierSurServeur = false;
  int32_t DerniereBase = -1;

 private:
  Chaine FDossier;
};

class Requetes_PhotoTest : public ::testing::Test {
 protected:
  Requetes_PhotoTest()
      : FBase(NouvelleBaseXiTrvEssai(3)),
        FRequetes(FBase->XiProfesseur(), FBase->XiPersonnel(), FBase->XiEleve(), FBase->NumeroBase()) {}
  void SetUp() override {
    char modele[] = "/tmp/photos-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    FDossier = modele;
    std::filesystem::create_directories(FDossier + "/0");
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IFournisseurDossierPhotos::IID);
    std::filesystem::remove_all(FDossier);
  }
  TFournisseurDossierPhotosEssai* Enregistrer() {
    auto* fournisseur = new TFournisseurDossierPhotosEssai(DepuisUtf8(FDossier));
    IPtr<IFournisseurDossierPhotos> interface(fournisseur);
    TSingletonDictionnaireExtensions::AjouterExtension(IFournisseurDossierPhotos::IID, interface);
    return fournisseur;
  }
  uint32_t Eleve(const Chaine& ANom) {
    TypeEleve eleve{};
    eleve.Nom = ANom;
    return CreerLigne(*FBase->XiEleve(), eleve);
  }

  std::unique_ptr<TBaseXiTrvEssai> FBase;
  TRequetesPhoto FRequetes;
  std::string FDossier;
};

TEST_F(Requetes_PhotoTest, SansFournisseurLeveUneErreur) {
  const uint32_t eleve = Eleve(u"Martin");
  Chaine nomFichier;
  try {
    FRequetes.CheminPhoto(PHOTO_Eleve, eleve, nomFichier);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"anormal - seulement valable sur serveur et monoposte VIRAMEL");
  }
}

TEST_F(Requetes_PhotoTest, FichierNommeDApresLIdentPartage) {
  TFournisseurDossierPhotosEssai* fournisseur = Enregistrer();
  Eleve(u"Premier");
  const uint32_t eleve = Eleve(u"Second");
  const uint32_t ident = FBase->XiEleve()->GetIdentDeNumero(eleve);
  Chaine nomFichier;
  FRequetes.CheminPhoto(PHOTO_Eleve, eleve, nomFichier);
  EXPECT_EQ(nomFichier, DepuisUtf8(FDossier) + u"/0/" + IntToStr(ident) + u".jpg");
  EXPECT_TRUE(fournisseur->DernierSurServeur);
  EXPECT_EQ(fournisseur->DerniereBase, 3);
  EXPECT_THROW(FRequetes.CheminPhoto(PHOTO_Eleve, eleve + 1, nomFichier), EExceptionArticleInexistant);
  EXPECT_THROW(FRequetes.CheminPhoto(PHOTO_Professeur, 0, nomFichier), EExceptionArticleInexistant);
}

TEST_F(Requetes_PhotoTest, ProfesseursEtPersonnels) {
  Enregistrer();
  TypeProfesseur professeur{};
  professeur.Nom = u"Prof";
  const uint32_t prof = CreerLigne(*FBase->XiProfesseur(), professeur);
  TypePersonnel personnel{};
  personnel.Nom = u"Staff";
  const uint32_t membre = CreerLigne(*FBase->XiPersonnel(), personnel);
  Chaine nomFichier;
  FRequetes.CheminPhoto(PHOTO_Professeur, prof, nomFichier);
  EXPECT_EQ(nomFichier,
            DepuisUtf8(FDossier) + u"/1/" + IntToStr(FBase->XiProfesseur()->GetIdentDeNumero(prof)) + u".jpg");
  FRequetes.CheminPhoto(PHOTO_Personnel, membre, nomFichier);
  EXPECT_EQ(nomFichier,
            DepuisUtf8(FDossier) + u"/2/" + IntToStr(FBase->XiPersonnel()->GetIdentDeNumero(membre)) + u".jpg");
}

TEST_F(Requetes_PhotoTest, NumerosSansPhoto) {
  Enregistrer();
  const uint32_t a = Eleve(u"A");
  const uint32_t b = Eleve(u"B");
  const uint32_t c = Eleve(u"C");
  Chaine nomFichier;
  FRequetes.CheminPhoto(PHOTO_Eleve, b, nomFichier);
  std::ofstream(VersUtf8(nomFichier)) << "jpeg";
  TypeListeCardinal sansPhoto;
  sansPhoto.Ajouter(99);
  FRequetes.NumerosSansPhoto(PHOTO_Eleve, sansPhoto);
  ASSERT_EQ(sansPhoto.Count(), 2);
  EXPECT_EQ(sansPhoto.Element(0), a);
  EXPECT_EQ(sansPhoto.Element(1), c);
  FRequetes.NumerosSansPhoto(static_cast<TypeGenreRessourcePhoto>(7), sansPhoto);
  EXPECT_EQ(sansPhoto.Count(), 0);
}

}  // namespace

}  // namespace Requetes_PhotoTest
