// The descriptions of the photos service's two interfaces against
// expectations written here by hand: GUIDs, methods, flags, the call mode 12
// of the four readers, the number-and-genre translations over pupils,
// teachers and staff, the group and class numbers; and calls through the
// generated stubs that reach an implementation through the dispatchers (a
// stream handed out, an array of flags answered).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/FluxSerialisable.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Photos.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsPhotosTest {

const char* const cPersonnes = " TXiEleve, TXiProfesseur, TXiPersonnel";

TEST(DescriptionsPhotos, InterfacesEtMethodes) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServicePhotos", DescriptionServicePhotos, "{DA27A609-A769-443B-B223-45C460A2FBDE}", 3},
      {"IServicePhotosServeur", DescriptionServicePhotosServeur, "{A4D39E23-AD3A-46A9-8BC2-BF6F5A6B0DC4}", 4},
  });
  const std::string genre = std::string("numero-genre AGenreArticle") + cPersonnes;
  const std::string genres = std::string("numero-genre AGenreArticles") + cPersonnes;
  VerifierMethodesEssai({
      {DescriptionServicePhotos, 0,
       "EcrirePhoto(AGenreArticle: TypeGenreRessourcePhoto; ANumeroArticle: Cardinal; const AStream: "
       "TFluxSerialisable)",
       {"ANumeroArticle: " + genre}},
      {DescriptionServicePhotos, 1, "SupprimerPhoto(AGenreArticle: TypeGenreRessourcePhoto; ANumeroArticle: Cardinal)",
       {"ANumeroArticle: " + genre}},
      {DescriptionServicePhotos, 2,
       "SupprimerPhotosTableauRessourcePhoto(AGenreArticles: TypeGenreRessourcePhoto; const ANumerosArticles: array "
       "of Cardinal)",
       {"ANumerosArticles.Elements: " + genres}},
      {DescriptionServicePhotosServeur, 0,
       "LirePhoto(AGenreArticle: TypeGenreRessourcePhoto; ANumeroArticle: Cardinal; out AStream: TFluxSerialisable) "
       "options 12",
       {"ANumeroArticle: " + genre}},
      {DescriptionServicePhotosServeur, 1,
       "LireToutesPhotosEleveDeGroupe(ANumeroGroupe: Cardinal; out AStream: TFluxSerialisable) options 12",
       {"ANumeroGroupe: numero TXiGroupe"}},
      {DescriptionServicePhotosServeur, 2,
       "LireToutesPhotosEleveDeClasse(ANumeroClasse: Cardinal; out AStream: TFluxSerialisable) options 12",
       {"ANumeroClasse: numero TXiClasse"}},
      {DescriptionServicePhotosServeur, 3,
       "FiltrerTableauRessourceAvecPhoto(AGenreArticles: TypeGenreRessourcePhoto; const ANumerosArticles: array of "
       "Cardinal): TBooleanDynArray options 12",
       {"ANumerosArticles.Elements: " + genres}},
  });
}

class TPhotosServeurEssai final : public TObjetInterfacable, public IServicePhotosServeur {
 public:
  TPhotosServeurEssai() : TObjetInterfacable(false) {}
  void LirePhoto(TypeGenreRessourcePhoto AGenreArticle, uint32_t ANumeroArticle, TFluxSerialisable*& AStream) override {
    Recu = "LirePhoto " + std::to_string(AGenreArticle) + " " + std::to_string(ANumeroArticle);
    AStream = new TFluxSerialisable();
    AStream->Write("JPEG", 4);
  }
  TBooleanDynArray FiltrerTableauRessourceAvecPhoto(TypeGenreRessourcePhoto AGenreArticles,
                                                    TOpenArray<uint32_t> ANumerosArticles) override {
    Recu = "Filtrer " + std::to_string(AGenreArticles);
    TBooleanDynArray avec;
    for (uint32_t numero : ANumerosArticles) {
      Recu += " " + std::to_string(numero);
      avec.push_back(numero % 2 == 0);
    }
    return avec;
  }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPhotosServeurEssai, IServicePhotosServeur>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsPhotos, LecturesParLeStubEtLeDispatcher) {
  TPhotosServeurEssai implementation;
  TAppelServiceEssai appel(DescriptionServicePhotosServeur, implementation.CommeInterface());
  {
    IPtr<IServicePhotosServeur> service = appel.Service<IServicePhotosServeur>();
    TFluxSerialisable* flux = nullptr;
    service->LirePhoto(PHOTO_Professeur, 12, flux);
    std::unique_ptr<TFluxSerialisable> garde(flux);
    ASSERT_NE(flux, nullptr);
    EXPECT_EQ(flux->Octets(), (std::vector<uint8_t>{'J', 'P', 'E', 'G'}));
    EXPECT_EQ(implementation.Recu, "LirePhoto 1 12");

    const TBooleanDynArray avec = service->FiltrerTableauRessourceAvecPhoto(PHOTO_Personnel, {4, 7, 10});
    EXPECT_EQ(std::vector<bool>(avec.begin(), avec.end()), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(implementation.Recu, "Filtrer 2 4 7 10");
    // Not given by this implementation: the abstract-operation error.
    TFluxSerialisable* aucun = nullptr;
    EXPECT_THROW(service->LireToutesPhotosEleveDeClasse(3, aucun), Exception);
    EXPECT_EQ(aucun, nullptr);
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{0, 3, 2}));
}

}  // namespace DescriptionsPhotosTest
