// The photos service on the real path: the simulated main server serves the
// generated base with the program's local services and keeps its photos in
// a folder of this test (--photos); the client's copy gets the published
// base's remote list. The school clients (kind 8) are offered both photo
// interfaces, the users base's clients (kind 16) neither. The photos of 6A
// come back through the proxies as the server's folder holds them, in the
// binary formatter's bytes; a single photo and the filter of who has one
// too. Afterwards both copies of the base agree.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/TypeEnsemble.h"
#include "link/ProxiesBaseCliente.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_Photos.h"
#include "services/people/ImplServiceTrv_Photos.h"
#include "services/tests/PhotosEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"

namespace PhotosServeurSimuleTest {

namespace fs = std::filesystem;
using CopiesServeurSimule::Debutant;

using AidesReseau::Hexa;

class PhotosServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/photos-serveur-simule-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    FPhotos = modele;
    FCopies.ArgumentsServeur = {"--photos", FPhotos};
    ServicesServeurSimuleEssai::SetUp();
  }
  void TearDown() override {
    ServicesServeurSimuleEssai::TearDown();
    std::error_code erreur;
    fs::remove_all(FPhotos, erreur);
  }

  uint32_t ClasseDeNom(const Chaine& ANom) const {
    TDynArray<uint32_t> numeros;
    FBase->XiClasse()->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      TypeClasse classe;
      FBase->XiClasse()->LireArticle(numeros[i], classe);
      if (classe.Nom == ANom) return numeros[i];
    }
    return 0;
  }

  void Deposer(uint32_t AIdent, const std::vector<uint8_t>& AOctets) const {
    std::ofstream(fs::path(FPhotos) / (std::to_string(AIdent) + ".jpg"), std::ios::binary)
        .write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
  }

  std::string FPhotos;
};

TEST_F(PhotosServeurSimule, PhotosDeLaClasseParLesProxiesPuisCopiesEgales) {
  // Offered to the school clients as remote proxies, not to the users
  // base's clients.
  for (const TGUID& guid : {IServicePhotos::IID, IServicePhotosServeur::IID}) {
    ASSERT_TRUE(FListe->ProxyRecense(guid));
    IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(guid));
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    EXPECT_FALSE(implementation);
  }
  {
    TProxiesServicesDistantsClientUTI utilisateurs(FConnexion.Interlocuteur.get());
    EXPECT_FALSE(utilisateurs.ProxyRecense(IServicePhotos::IID));
    EXPECT_FALSE(utilisateurs.ProxyRecense(IServicePhotosServeur::IID));
  }
  LignesServeur();

  const uint32_t classe = ClasseDeNom(u"6A");
  ASSERT_NE(classe, 0u);
  TypeEnsembleCardinal eleves;
  FBase->RequetesEleve()->ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, classe, 0, eleves);
  ASSERT_GE(eleves.Count(), 3);
  std::vector<uint32_t> idents;
  for (int32_t i = 0; i < eleves.Count(); ++i) idents.push_back(FBase->XiEleve()->GetIdentDeNumero(eleves.Element(i)));

  // The first and third pupils of the class have a photo in the server's
  // folder, the second none.
  const std::vector<uint8_t> premiere = PhotoEssai(16, 10);
  const std::vector<uint8_t> troisieme = PhotoEssai(9, 200);
  Deposer(idents[0], premiere);
  Deposer(idents[2], troisieme);

  const IPtr<IServicePhotosServeur> photos = ServicesInvocables::Service<IServicePhotosServeur>(FListe);
  auto classeEntiere = [&] {
    TFluxSerialisable* flux = nullptr;
    photos->LireToutesPhotosEleveDeClasse(classe, flux);
    std::unique_ptr<TFluxSerialisable> garde(flux);
    return flux != nullptr ? Hexa(flux->Octets()) : "(rien)";
  };
  EXPECT_EQ(classeEntiere(), FluxPhotosEssai({{idents[0], premiere}, {idents[2], troisieme}}));
  const uint32_t identClasse = FBase->XiClasse()->GetIdentDeNumero(classe);
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "),
            std::vector<std::string>{"SERVICE IServicePhotosServeur.LireToutesPhotosEleveDeClasse " +
                                     std::to_string(identClasse)});

  // One pupil's photo, and who has one, the pupils named by this copy's
  // numbers.
  TFluxSerialisable* une = nullptr;
  photos->LirePhoto(PHOTO_Eleve, eleves.Element(2), une);
  std::unique_ptr<TFluxSerialisable> gardeUne(une);
  ASSERT_NE(une, nullptr);
  EXPECT_EQ(une->Octets(), troisieme);
  const TBooleanDynArray avecPhoto = photos->FiltrerTableauRessourceAvecPhoto(
      PHOTO_Eleve, {eleves.Element(0), eleves.Element(1), eleves.Element(2)});
  EXPECT_EQ(std::vector<bool>(avecPhoto.begin(), avecPhoto.end()), (std::vector<bool>{true, false, true}));

  // The second pupil's photo sent through the proxy: stored on the server
  // as it was sent; bytes that hold no JPEG image are refused there.
  const IPtr<IServicePhotos> ecriture = ServicesInvocables::Service<IServicePhotos>(FListe);
  const std::vector<uint8_t> deuxieme = PhotoEssai(12, 90);
  auto envoi = std::make_unique<TFluxSerialisable>();
  envoi->WriteBuffer(deuxieme.data(), static_cast<int32_t>(deuxieme.size()));
  ecriture->EcrirePhoto(PHOTO_Eleve, eleves.Element(1), envoi.get());
  std::ifstream fichier(fs::path(FPhotos) / (std::to_string(idents[1]) + ".jpg"), std::ios::binary);
  EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()),
            deuxieme);
  auto refus = std::make_unique<TFluxSerialisable>();
  refus->WriteBuffer("pas JPEG", 8);
  try {
    ecriture->EcrirePhoto(PHOTO_Eleve, eleves.Element(1), refus.get());
    ADD_FAILURE() << "accepté";
  } catch (const Exception& e) {
    EXPECT_EQ(VersUtf8(e.Message()), "Image JPEG illisible : Not a JPEG file: starts with 0x70 0x61");
  }
  EXPECT_EQ(classeEntiere(), FluxPhotosEssai({{idents[0], premiere}, {idents[1], deuxieme}, {idents[2], troisieme}}));
  LignesServeur();

  // Nothing of the base changed.
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

// A class whose photos together pass the bound of one stream: the server
// holds and sends at most cTailleMaxFluxPhotosEleves bytes; the photos that
// fit come through the proxies; the one that does not is left out and can
// still be read alone.
TEST_F(PhotosServeurSimule, LeFluxDesPhotosDUneClasseResteBorne) {
  LignesServeur();
  const uint32_t classe = ClasseDeNom(u"6A");
  ASSERT_NE(classe, 0u);
  TypeEnsembleCardinal eleves;
  FBase->RequetesEleve()->ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, classe, 0, eleves);
  ASSERT_GE(eleves.Count(), 6);
  std::vector<uint32_t> idents;
  for (int32_t i = 0; i < 6; ++i) idents.push_back(FBase->XiEleve()->GetIdentDeNumero(eleves.Element(i)));
  const std::vector<uint8_t> grande = PhotoEssaiDeTaille(15 * 1024 * 1024);
  const std::vector<uint8_t> petite = PhotoEssai(8);
  for (size_t i = 0; i < 5; ++i) Deposer(idents[i], grande);
  Deposer(idents[5], petite);

  const IPtr<IServicePhotosServeur> photos = ServicesInvocables::Service<IServicePhotosServeur>(FListe);
  TFluxSerialisable* flux = nullptr;
  photos->LireToutesPhotosEleveDeClasse(classe, flux);
  std::unique_ptr<TFluxSerialisable> garde(flux);
  ASSERT_NE(flux, nullptr);
  const std::vector<uint8_t> octets = flux->Octets();
  EXPECT_LE(static_cast<int64_t>(octets.size()), cTailleMaxFluxPhotosEleves);
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> attendues;
  for (size_t i = 0; i < 4; ++i) attendues.push_back({idents[i], grande});
  attendues.push_back({idents[5], petite});
  EXPECT_TRUE(octets == OctetsFluxPhotosEssai(attendues)) << octets.size();

  TFluxSerialisable* seule = nullptr;
  photos->LirePhoto(PHOTO_Eleve, eleves.Element(4), seule);
  std::unique_ptr<TFluxSerialisable> gardeSeule(seule);
  ASSERT_NE(seule, nullptr);
  EXPECT_TRUE(seule->Octets() == grande);
  LignesServeur();
}

}  // namespace PhotosServeurSimuleTest
