// The photos service on a small school base, its provider over a temporary
// folder: the pupils' photos of a group or class as bytes (nothing for no
// pupil, the count 0 alone for pupils without photo, then each photo after
// its pupil's ident), a photo stored and read back as it was sent, the
// refusals (no JPEG image, a folder that cannot be made, no provider), the
// deletion that removes a file or a link and never a folder nor what a link
// points to, and the registration of both interfaces for client kind 8.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/FluxSerialisable.h"
#include "link/ResultatsServices.h"
#include "platform/ImageJpeg.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/people/ImplServiceTrv_Photos.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/PhotosEssai.h"
#include "shell/tests/JournauxEvenementsEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tools/ServeurPrincipalSimule/PhotosSimulees.h"

namespace ServicesPhotosTest {

namespace fs = std::filesystem;

using AidesReseau::Hexa;

std::unique_ptr<TFluxSerialisable> Flux(const std::vector<uint8_t>& AOctets) {
  auto flux = std::make_unique<TFluxSerialisable>();
  if (!AOctets.empty()) flux->WriteBuffer(AOctets.data(), static_cast<int32_t>(AOctets.size()));
  // Read from its start whatever its position.
  return flux;
}

std::vector<uint8_t> Octets(TFluxSerialisable* AFlux) { return AFlux->Octets(); }

std::vector<uint8_t> Fichier(const fs::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

void Ecrire(const fs::path& AChemin, const std::vector<uint8_t>& AOctets) {
  fs::create_directories(AChemin.parent_path());
  std::ofstream(AChemin, std::ios::binary).write(reinterpret_cast<const char*>(AOctets.data()),
                                                 static_cast<std::streamsize>(AOctets.size()));
}

class ServicesPhotos : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    char modele[] = "/tmp/services-photos-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    Dossier = modele;
    Fournir(Dossier + "/photos");
    CreerService<TServicePhotos>(B.Liste(), &B.Base(), B.NetBase());
    Photos = ServicesInvocables::Service<IServicePhotos>(B.Liste());
    Serveur = ServicesInvocables::Service<IServicePhotosServeur>(B.Liste());
    Groupe = CreerLigneAvec(*B.Base().XiGroupe(), &TypeGroupe::NomVIRAMEL, Chaine(u"Latin"));
    Classe = CreerLigneAvec(*B.Base().XiClasse(), &TypeClasse::Nom, Chaine(u"6A"));
  }
  void TearDown() override {
    Photos.reset();
    Serveur.reset();
    PhotosSimulees::Retirer();
    std::error_code erreur;
    fs::remove_all(Dossier, erreur);
  }

  // The simulated server's provider: the pupils' photos in the folder, the
  // teachers' in its sub-folder "professeurs".
  void Fournir(const std::string& ADossier) { PhotosSimulees::Fournir(ADossier); }

  // A pupil of the group and of the class over the whole school year.
  uint32_t Eleve(const Chaine& ANom) {
    uint32_t eleve = 0;
    if (Regime == 0) {
      eleve = B.CreerEleve(ANom, 0);
      TypeEleve premier;
      B.Base().XiEleve()->LireArticle(eleve, premier);
      Regime = premier.ScolariteActive.NumeroRegimeSortie;
    } else {
      // The fixture's pupils each make an exit rule of the defaults, which
      // may exist once: the next ones share the first one's.
      TypeEleve record;
      B.Base().XiEleve()->InitialiserArticle(record);
      record.Nom = ANom;
      record.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".eleve");
      record.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
      record.ScolariteActive.NumeroRegimeSortie = Regime;
      eleve = B.Base().XiEleve()->Creer(record);
    }
    const TDateTime debut = B.Base().ParametresAnnee()->GetPremiereDate();
    const TDateTime fin = B.Base().ParametresAnnee()->GetDerniereDate();
    for (const auto& [genre, ressource] : {std::pair{TypeGenreRessource::Groupe, Groupe},
                                          std::pair{TypeGenreRessource::Classe, Classe}}) {
      TypeRelationRessourceEleve relation{};
      relation.NumeroEleve = eleve;
      relation.GenreRessource = genre;
      relation.NumeroRessource = ressource;
      relation.DateDebut = debut;
      relation.DateFin = fin;
      CreerLigne(*B.Base().XiRelationRessourceEleve(), relation);
    }
    return eleve;
  }

  uint32_t Ident(uint32_t AEleve) const { return B.Base().XiEleve()->GetIdentDeNumero(AEleve); }
  fs::path CheminEleve(uint32_t AEleve) const {
    return fs::path(Dossier) / "photos" / (std::to_string(Ident(AEleve)) + ".jpg");
  }

  std::vector<uint8_t> DuGroupe() {
    TFluxSerialisable* flux = nullptr;
    Serveur->LireToutesPhotosEleveDeGroupe(Groupe, flux);
    std::unique_ptr<TFluxSerialisable> garde(flux);
    return Octets(flux);
  }
  std::vector<uint8_t> DeLaClasse() {
    TFluxSerialisable* flux = nullptr;
    Serveur->LireToutesPhotosEleveDeClasse(Classe, flux);
    std::unique_ptr<TFluxSerialisable> garde(flux);
    // Left at its end, the count rewritten.
    EXPECT_EQ(flux->GetPosition(), flux->GetSize());
    return Octets(flux);
  }
  std::vector<uint8_t> Lue(TypeGenreRessourcePhoto AGenre, uint32_t ANumero) {
    TFluxSerialisable* flux = nullptr;
    Serveur->LirePhoto(AGenre, ANumero, flux);
    std::unique_ptr<TFluxSerialisable> garde(flux);
    EXPECT_EQ(flux->GetPosition(), 0);
    return Octets(flux);
  }

  TBaseServicesEssai B;
  std::string Dossier;
  IPtr<IServicePhotos> Photos;
  IPtr<IServicePhotosServeur> Serveur;
  uint32_t Groupe = 0;
  uint32_t Classe = 0;
  uint32_t Regime = 0;
};

TEST_F(ServicesPhotos, PhotosDUnGroupeOuDUneClasseEnOctets) {
  // No pupil: not even the count.
  EXPECT_EQ(Hexa(DuGroupe()), "");
  EXPECT_EQ(Hexa(DeLaClasse()), "");

  // Pupils without photo: the count 0 alone.
  const uint32_t premier = Eleve(u"DUPONT");
  const uint32_t second = Eleve(u"MARTIN");
  EXPECT_EQ(Hexa(DuGroupe()), "00000000");
  EXPECT_EQ(Hexa(DeLaClasse()), "00000000");

  // One of two with a photo: the count 1, his ident, the photo's size and
  // its bytes as they were sent.
  const std::vector<uint8_t> photo = PhotoEssai(12);
  Photos->EcrirePhoto(PHOTO_Eleve, second, Flux(photo).get());
  const std::string attendu = FluxPhotosEssai({{Ident(second), photo}});
  EXPECT_EQ(Hexa(DuGroupe()), attendu);
  EXPECT_EQ(Hexa(DeLaClasse()), attendu);

  // A file that holds no JPEG image is no photo: its pupil is left out.
  Ecrire(CheminEleve(premier), {'n', 'o', 'n'});
  EXPECT_EQ(Hexa(DuGroupe()), attendu);

  // Both with a photo, in the order of their numbers.
  const std::vector<uint8_t> autre = PhotoEssai(8);
  Photos->EcrirePhoto(PHOTO_Eleve, premier, Flux(autre).get());
  EXPECT_EQ(Hexa(DuGroupe()), FluxPhotosEssai({{Ident(premier), autre}, {Ident(second), photo}}));
}

// The photos of one class stand in one stream of at most
// cTailleMaxFluxPhotosEleves bytes: four photos of 15 MiB fill it, the
// fifth is left out, the small one after it still fits; the event journal
// says one was left out. Each photo alone is still read whole.
TEST_F(ServicesPhotos, LeFluxDUneClasseEstBorneDansSonEnsemble) {
  const size_t grande = 15 * 1024 * 1024;
  std::vector<uint32_t> eleves;
  for (const char16_t* nom : {u"A", u"B", u"C", u"D", u"E", u"F"}) eleves.push_back(Eleve(nom));
  const std::vector<uint8_t> photo = PhotoEssaiDeTaille(grande);
  ASSERT_EQ(photo.size(), grande);
  VerifierImageJpeg(photo.data(), photo.size());
  const std::vector<uint8_t> petite = PhotoEssai(8);
  for (size_t i = 0; i < 5; ++i) Ecrire(CheminEleve(eleves[i]), photo);
  Ecrire(CheminEleve(eleves[5]), petite);

  TJournauxEvenementsRemplaces journaux;
  const std::vector<uint8_t> flux = DeLaClasse();
  EXPECT_LE(static_cast<int64_t>(flux.size()), cTailleMaxFluxPhotosEleves);
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> attendues;
  for (size_t i = 0; i < 4; ++i) attendues.push_back({Ident(eleves[i]), photo});
  attendues.push_back({Ident(eleves[5]), petite});
  EXPECT_TRUE(flux == OctetsFluxPhotosEssai(attendues)) << flux.size();
  ASSERT_EQ(journaux.Evenements().size(), 1u);
  EXPECT_EQ(VersUtf8(journaux.Evenements()[0].Description),
            "1 photos d'élèves laissées hors du flux de 6 élèves : elles l'auraient porté au-delà de 67108864 octets");
  EXPECT_EQ(Lue(PHOTO_Eleve, eleves[4]), photo);
  // Within the bound nothing is left out nor journalled.
  std::error_code erreur;
  fs::remove(CheminEleve(eleves[0]), erreur);
  EXPECT_EQ(DeLaClasse().size(), 4 + 4 * (8 + grande) + 8 + petite.size());
  EXPECT_EQ(journaux.Evenements().size(), 1u);
}

TEST_F(ServicesPhotos, UnePhotoEstGardeeEtLueTelleQuEnvoyee) {
  const uint32_t eleve = Eleve(u"DUPONT");
  const std::vector<uint8_t> photo = PhotoEssai(20);
  auto flux = Flux(photo);
  flux->SetPosition(5);
  Photos->EcrirePhoto(PHOTO_Eleve, eleve, flux.get());
  // Named after the ident, the bytes as received.
  EXPECT_EQ(Fichier(CheminEleve(eleve)), photo);
  EXPECT_EQ(Lue(PHOTO_Eleve, eleve), photo);

  // A new photo replaces the old one.
  const std::vector<uint8_t> nouvelle = PhotoEssai(4);
  Photos->EcrirePhoto(PHOTO_Eleve, eleve, Flux(nouvelle).get());
  EXPECT_EQ(Lue(PHOTO_Eleve, eleve), nouvelle);

  // A teacher's photo in the teachers' folder.
  const uint32_t professeur = B.CreerProfesseur(u"LEROY");
  Photos->EcrirePhoto(PHOTO_Professeur, professeur, Flux(photo).get());
  EXPECT_EQ(Fichier(fs::path(Dossier) / "photos" / "professeurs" /
                    (std::to_string(B.Base().XiProfesseur()->GetIdentDeNumero(professeur)) + ".jpg")),
            photo);
}

TEST_F(ServicesPhotos, UnFichierIllisibleSeLitCommeUnFluxVide) {
  const uint32_t eleve = Eleve(u"DUPONT");
  EXPECT_TRUE(Lue(PHOTO_Eleve, eleve).empty());
  const std::vector<uint8_t> photo = PhotoEssai(20);
  for (const std::vector<uint8_t>& contenu :
       {std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a'}, std::vector<uint8_t>(photo.begin(), photo.end() - 40),
        std::vector<uint8_t>{}}) {
    Ecrire(CheminEleve(eleve), contenu);
    EXPECT_TRUE(Lue(PHOTO_Eleve, eleve).empty()) << contenu.size();
  }
  EXPECT_THROW(Lue(PHOTO_Eleve, 999), EExceptionArticleInexistant);
}

TEST_F(ServicesPhotos, UnFluxSansImageJpegEstRefuse) {
  const uint32_t eleve = Eleve(u"DUPONT");
  const std::vector<uint8_t> photo = PhotoEssai(10);
  Photos->EcrirePhoto(PHOTO_Eleve, eleve, Flux(photo).get());
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    const char* Message;
  };
  const Cas cas[] = {
      {"texte", {'B', 'M', 1, 2, 3, 4}, "Image JPEG illisible : Not a JPEG file: starts with 0x42 0x4d"},
      {"vide", {}, "Image JPEG illisible : le flux est vide"},
      {"tronque", std::vector<uint8_t>(photo.begin(), photo.begin() + 200),
       "Image JPEG illisible : Premature end of JPEG file"},
  };
  for (const Cas& c : cas) {
    try {
      Photos->EcrirePhoto(PHOTO_Eleve, eleve, Flux(c.Octets).get());
      ADD_FAILURE() << c.Nom << " : accepté";
    } catch (const EImageJpeg& e) {
      EXPECT_EQ(VersUtf8(e.Message()), c.Message) << c.Nom;
    }
    // The photo in place stays.
    EXPECT_EQ(Fichier(CheminEleve(eleve)), photo) << c.Nom;
  }
  EXPECT_THROW(Photos->EcrirePhoto(PHOTO_Eleve, eleve, nullptr), EImageJpeg);
  EXPECT_THROW(Photos->EcrirePhoto(PHOTO_Eleve, 999, Flux(photo).get()), EExceptionArticleInexistant);
}

TEST_F(ServicesPhotos, UnDossierQuiNePeutEtreFaitEstUneErreurDeFichierPhoto) {
  const uint32_t eleve = Eleve(u"DUPONT");
  // The provider's folder under a file: it cannot be made.
  Ecrire(fs::path(Dossier) / "fichier", {'x'});
  PhotosSimulees::Retirer();
  Fournir(Dossier + "/fichier/photos");
  try {
    Photos->EcrirePhoto(PHOTO_Eleve, eleve, Flux(PhotoEssai(4)).get());
    ADD_FAILURE() << "accepté";
  } catch (EResultat& e) {
    EXPECT_EQ(VersUtf8(e.Message()), "Erreur lors de la manipulation d'un fichier photo");
    EXPECT_NE(dynamic_cast<TResultatErreurFichierPhoto*>(e.GetResultat().get()), nullptr);
  }
}

TEST_F(ServicesPhotos, SansFournisseur) {
  const uint32_t eleve = Eleve(u"DUPONT");
  PhotosSimulees::Retirer();
  const std::string message = "anormal - seulement valable sur serveur et monoposte VIRAMEL";
  auto messageDe = [](const std::function<void()>& AAppel) -> std::string {
    try {
      AAppel();
    } catch (const Exception& e) {
      return VersUtf8(e.Message());
    }
    return "(aucune exception)";
  };
  EXPECT_EQ(messageDe([&] { Photos->EcrirePhoto(PHOTO_Eleve, eleve, Flux(PhotoEssai(4)).get()); }), message);
  EXPECT_EQ(messageDe([&] { Lue(PHOTO_Eleve, eleve); }), message);
  EXPECT_EQ(messageDe([&] { Serveur->FiltrerTableauRessourceAvecPhoto(PHOTO_Eleve, {eleve}); }), message);
  // The deletions do nothing.
  EXPECT_EQ(messageDe([&] { Photos->SupprimerPhoto(PHOTO_Eleve, eleve); }), "(aucune exception)");
  EXPECT_EQ(messageDe([&] { Photos->SupprimerPhotosTableauRessourcePhoto(PHOTO_Eleve, {eleve}); }),
            "(aucune exception)");
}

TEST_F(ServicesPhotos, SupprimerOteUnFichierOuUnLienJamaisUnDossierNiCeQuIlDesigne) {
  const uint32_t eleve = Eleve(u"DUPONT");
  const fs::path chemin = CheminEleve(eleve);
  // Without photo: nothing raised.
  Photos->SupprimerPhoto(PHOTO_Eleve, eleve);

  Photos->EcrirePhoto(PHOTO_Eleve, eleve, Flux(PhotoEssai(4)).get());
  ASSERT_TRUE(fs::exists(chemin));
  Photos->SupprimerPhoto(PHOTO_Eleve, eleve);
  EXPECT_FALSE(fs::exists(fs::symlink_status(chemin)));

  // A link to a folder outside: the link goes, the folder and its file stay.
  const fs::path dehors = fs::path(Dossier) / "dehors";
  Ecrire(dehors / "garder.txt", {'g'});
  fs::create_directory_symlink(dehors, chemin);
  Photos->SupprimerPhoto(PHOTO_Eleve, eleve);
  EXPECT_FALSE(fs::exists(fs::symlink_status(chemin)));
  EXPECT_TRUE(fs::exists(dehors / "garder.txt"));

  // A link to a file outside: the link goes, the file stays.
  Ecrire(dehors / "photo.jpg", PhotoEssai(4));
  fs::create_symlink(dehors / "photo.jpg", chemin);
  Photos->SupprimerPhoto(PHOTO_Eleve, eleve);
  EXPECT_FALSE(fs::exists(fs::symlink_status(chemin)));
  EXPECT_TRUE(fs::exists(dehors / "photo.jpg"));

  // A folder in the photo's place stays, with what it holds.
  Ecrire(chemin / "dedans.txt", {'d'});
  Photos->SupprimerPhoto(PHOTO_Eleve, eleve);
  EXPECT_TRUE(fs::exists(chemin / "dedans.txt"));

  EXPECT_THROW(Photos->SupprimerPhoto(PHOTO_Eleve, 999), EExceptionArticleInexistant);
}

TEST_F(ServicesPhotos, EcrireSurUnLienRemplaceLeLienSansToucherSaCible) {
  const uint32_t eleve = Eleve(u"DUPONT");
  const fs::path chemin = CheminEleve(eleve);
  const fs::path dehors = fs::path(Dossier) / "dehors.jpg";
  const std::vector<uint8_t> ancienne = PhotoEssai(6);
  Ecrire(dehors, ancienne);
  fs::create_directories(chemin.parent_path());
  fs::create_symlink(dehors, chemin);
  const std::vector<uint8_t> photo = PhotoEssai(5);
  Photos->EcrirePhoto(PHOTO_Eleve, eleve, Flux(photo).get());
  EXPECT_FALSE(fs::is_symlink(chemin));
  EXPECT_EQ(Fichier(chemin), photo);
  EXPECT_EQ(Fichier(dehors), ancienne);
}

TEST_F(ServicesPhotos, TableauxDePersonnes) {
  const uint32_t premier = Eleve(u"DUPONT");
  const uint32_t second = Eleve(u"MARTIN");
  const uint32_t troisieme = Eleve(u"PETIT");
  EXPECT_TRUE(Serveur->FiltrerTableauRessourceAvecPhoto(PHOTO_Eleve, {}).empty());
  for (uint32_t eleve : {premier, troisieme}) Photos->EcrirePhoto(PHOTO_Eleve, eleve, Flux(PhotoEssai(4)).get());
  auto filtre = [&] {
    std::vector<bool> avec;
    for (Boolean b : Serveur->FiltrerTableauRessourceAvecPhoto(PHOTO_Eleve, {premier, second, troisieme}))
      avec.push_back(b);
    return avec;
  };
  EXPECT_EQ(filtre(), (std::vector<bool>{true, false, true}));
  EXPECT_THROW(Serveur->FiltrerTableauRessourceAvecPhoto(PHOTO_Eleve, {premier, 999}), EExceptionArticleInexistant);

  // A number without row among them: the others still go.
  Photos->SupprimerPhotosTableauRessourcePhoto(PHOTO_Eleve, {premier, 999, second, troisieme});
  EXPECT_EQ(filtre(), (std::vector<bool>{false, false, false}));
}

TEST_F(ServicesPhotos, DeuxInterfacesPourLesClientsDeType8) {
  for (const TGUID& guid : {IServicePhotos::IID, IServicePhotosServeur::IID}) {
    IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(B.Liste()->Proxy(guid));
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 8);
  }
  EXPECT_EQ(B.Liste()->TableauProxies(2).size(), 0u);
  EXPECT_EQ(B.Liste()->TableauProxies(8).size(), 2u);
}

}  // namespace ServicesPhotosTest
