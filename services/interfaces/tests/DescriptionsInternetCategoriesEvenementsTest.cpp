// The service interfaces of the web spaces' news categories (with the server
// interface that reads their pictures) and of the agenda's events: each
// one's GUID, getter, method count and method names in slot order against
// expectations written here by hand; the signatures and translations of the
// telling methods (the author's table chosen by his kind, the picture read
// with the invocation option 12, arrays of events); calls through the
// generated stubs and back through the dispatchers for the values only these
// interfaces pass (sets of publics, colours, pictures).
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FluxSerialisable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_InternetCategorie.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsInternetCategoriesEvenementsTest {

const char* const cMethodesCategorie =
    "CreerSurModele, Creer, ModifierNom, ModifierPubliee, CreerImage, ModifierImage, LireToutesImages, "
    "SupprimerImage, Supprimer";
const char* const cMethodesEvenement =
    "CreerSurModele, Creer, ModifierTitre, ModifierDateDeDebut, ModifierDateDeFin, ModifierHeureDeDebut, "
    "ModifierHeureDeFin, ModifierSansHoraire, ModifierCouleur, ModifierCommentaire, ModifierListePublics, "
    "ModifierPublie, ModifierIndividu, ModifierVerrouille, Supprimer, SupprimerTableau";

TEST(DescriptionsInternetCategoriesEvenements, GuidsGettersEtMethodes) {
  DeclarerServicesInterfaces();
  VerifierInterfaceEssai("IServiceInternetCategorie", DescriptionServiceInternetCategorie,
                         "{F7EBF9A1-FAD6-4F92-9936-0AF38292D508}", 9);
  VerifierInterfaceEssai("IServiceInternetCategorieServeur", DescriptionServiceInternetCategorieServeur,
                         "{75320013-4E5E-4F36-BE48-93EEA57B1E09}", 1);
  VerifierInterfaceEssai("IServiceInternetEvenement", DescriptionServiceInternetEvenement,
                         "{8C7BF32A-4741-404B-B087-4B1D3C563732}", 16);
  EXPECT_EQ(NomsMethodesEssai(DescriptionServiceInternetCategorie), cMethodesCategorie);
  EXPECT_EQ(NomsMethodesEssai(DescriptionServiceInternetCategorieServeur), "LireImage");
  EXPECT_EQ(NomsMethodesEssai(DescriptionServiceInternetEvenement), cMethodesEvenement);
  // Each declaration is whole: the operations both ends name are its
  // methods in slot order.
  EXPECT_EQ(NomsOperationsEssai<IServiceInternetCategorie>(), cMethodesCategorie);
  EXPECT_EQ(NomsOperationsEssai<IServiceInternetEvenement>(), cMethodesEvenement);
  VerifierGetterEssai<IServiceInternetCategorie, &ServiceTrv_InternetCategorie::ServiceInternetCategorie>(
      DescriptionServiceInternetCategorie, "{F7EBF9A1-FAD6-4F92-9936-0AF38292D508}");
  VerifierGetterEssai<IServiceInternetCategorieServeur, &ServiceTrv_InternetCategorie::ServiceInternetCategorieServeur>(
      DescriptionServiceInternetCategorieServeur, "{75320013-4E5E-4F36-BE48-93EEA57B1E09}");
  VerifierGetterEssai<IServiceInternetEvenement, &ServiceTrv_InternetEvenement::ServiceInternetEvenement>(
      DescriptionServiceInternetEvenement, "{8C7BF32A-4741-404B-B087-4B1D3C563732}");
}

TEST(DescriptionsInternetCategoriesEvenements, MethodesDecrites) {
  const char* const auteur =
      "ANumeroIndividu: numero-genre AGenreIndividu nil, TXiInspecteurPedagogique, TXiPersonnel, TXiProfesseur, "
      "TXiProfesseurHistorique";
  VerifierMethodesEssai({
      {DescriptionServiceInternetCategorie,
       0,
       "CreerSurModele(var AInternetCategorie: TypeInternetCategorie; out ANumeroCree: Cardinal)",
       {"AInternetCategorie: article TXiInternetCategorie", "ANumeroCree: numero TXiInternetCategorie"}},
      {DescriptionServiceInternetCategorie,
       1,
       "Creer(const ANom: string; AAvecReponse: Boolean; APubliee: Boolean; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiInternetCategorie"}},
      {DescriptionServiceInternetCategorie,
       5,
       "ModifierImage(ANumeroInternetCategorie: Cardinal; const AStreamImage: TFluxSerialisable)",
       {"ANumeroInternetCategorie: numero TXiInternetCategorie"}},
      // The stream of every picture names no category.
      {DescriptionServiceInternetCategorie, 6, "LireToutesImages(const AStreamToutesImages: TFluxSerialisable)", {}},
      {DescriptionServiceInternetCategorie,
       7,
       "SupprimerImage(ANumeroInternetCategorie: Cardinal; ASuppressionFichierExterne: Boolean)",
       {"ANumeroInternetCategorie: numero TXiInternetCategorie"}},
      {DescriptionServiceInternetCategorie,
       8,
       "Supprimer(ANumeroInternetCategorie: Cardinal)",
       {"ANumeroInternetCategorie: numero TXiInternetCategorie"}},
      {DescriptionServiceInternetCategorieServeur,
       0,
       "LireImage(ANumeroInternetCategorie: Cardinal; out AStream: TFluxSerialisable): IResultat options 12",
       {"ANumeroInternetCategorie: numero TXiInternetCategorie"}},
      // A colour travels as a 32-bit integer.
      {DescriptionServiceInternetEvenement,
       1,
       "Creer(const ATitre: string; ADateDeDebut: TDateTime; ADateDeFin: TDateTime; AHeureDeDebut: TDateTime; "
       "AHeureDeFin: TDateTime; ASansHoraire: Boolean; ACouleur: Integer; const ACommentaire: string; "
       "AListePublics: TypeListeInternetPublics; APublie: Boolean; AGenre: TypeGenreInternetEvenement; "
       "AIdentQELSession: Cardinal; AGenreIndividu: TypeGenreIndividu; ANumeroIndividu: Cardinal; AVerrouille: "
       "Boolean; out ANumeroCree: Cardinal)",
       {auteur, "ANumeroCree: numero TXiInternetEvenement"}},
      {DescriptionServiceInternetEvenement,
       0,
       "CreerSurModele(var AInternetEvenement: TypeInternetEvenement; out ANumeroCree: Cardinal)",
       {"AInternetEvenement: article TXiInternetEvenement", "ANumeroCree: numero TXiInternetEvenement"}},
      {DescriptionServiceInternetEvenement,
       8,
       "ModifierCouleur(ANumeroInternetEvenement: Cardinal; ACouleur: Integer)",
       {"ANumeroInternetEvenement: numero TXiInternetEvenement"}},
      {DescriptionServiceInternetEvenement,
       12,
       "ModifierIndividu(ANumeroInternetEvenement: Cardinal; AGenreIndividu: TypeGenreIndividu; ANumeroIndividu: "
       "Cardinal)",
       {"ANumeroInternetEvenement: numero TXiInternetEvenement", auteur}},
      {DescriptionServiceInternetEvenement,
       14,
       "Supprimer(ANumeroInternetEvenement: Cardinal)",
       {"ANumeroInternetEvenement: numero TXiInternetEvenement"}},
      {DescriptionServiceInternetEvenement,
       15,
       "SupprimerTableau(const ATableauInternetEvenements: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauInternetEvenements.Elements: numero TXiInternetEvenement"}},
  });
  // Only the reading of a picture asks for the option word.
  for (int32_t i = 0; i < DescriptionServiceInternetCategorie.NombreMethodes; ++i)
    EXPECT_EQ(DescriptionServiceInternetCategorie.Methodes[i].Options, 0) << i;
  for (int32_t i = 0; i < DescriptionServiceInternetEvenement.NombreMethodes; ++i)
    EXPECT_EQ(DescriptionServiceInternetEvenement.Methodes[i].Options, 0) << i;
}

// ---- calls through the stubs

class TWebEssai final : public TObjetInterfacable,
                        public IServiceInternetEvenement,
                        public IServiceInternetCategorieServeur {
 public:
  TWebEssai() : TObjetInterfacable(true) {}
  void Creer(const Chaine& ATitre, TDateTime ADateDeDebut, TDateTime ADateDeFin, TDateTime, TDateTime,
             bool ASansHoraire, int32_t ACouleur, const Chaine& ACommentaire, TypeListeInternetPublics AListePublics,
             bool APublie, TypeGenreInternetEvenement AGenre, uint32_t AIdentQELSession,
             TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu, bool AVerrouille,
             uint32_t& ANumeroCree) override {
    std::string publics;
    for (int p = InternetPublic_Classe; p <= InternetPublic_Personnel; ++p)
      publics += AListePublics.Contient(static_cast<TypeGenreInternetPublic>(p)) ? '1' : '0';
    Journal.push_back("Creer(" + VersUtf8(ATitre) + "," + std::to_string(static_cast<int>(ADateDeDebut)) + "," +
                      std::to_string(static_cast<int>(ADateDeFin)) + "," + std::to_string(ASansHoraire) + "," +
                      std::to_string(ACouleur) + "," + VersUtf8(ACommentaire) + "," + publics + "," +
                      std::to_string(APublie) + "," + std::to_string(static_cast<int>(AGenre)) + "," +
                      std::to_string(AIdentQELSession) + "," + std::to_string(static_cast<int>(AGenreIndividu)) + "," +
                      std::to_string(ANumeroIndividu) + "," + std::to_string(AVerrouille) + ")");
    ANumeroCree = 31;
  }
  void ModifierListePublics(uint32_t ANumeroInternetEvenement, TypeListeInternetPublics AListePublics) override {
    Journal.push_back("ModifierListePublics(" + std::to_string(ANumeroInternetEvenement) + "," +
                      std::to_string(AListePublics.Contient(InternetPublic_Parent)) +
                      std::to_string(AListePublics.Contient(InternetPublic_Eleve)) + ")");
  }
  IPtr<IResultat> LireImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable*& AStream) override {
    Journal.push_back("LireImage(" + std::to_string(ANumeroInternetCategorie) + ")");
    auto* flux = new TFluxSerialisable();
    flux->WriteBuffer("JPEG", 4);
    flux->SetPosition(0);
    AStream = flux;
    return nullptr;
  }
  std::vector<std::string> Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TWebEssai, IServiceInternetEvenement, IServiceInternetCategorieServeur>(this, AIID,
                                                                                                      AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsInternetCategoriesEvenements, EvenementParLeStub) {
  auto* implementation = new TWebEssai();
  IPtr<IInterface> garde(implementation->CommeInterface());
  IPtr<TAppelServiceEssai> appel(new TAppelServiceEssai(DescriptionServiceInternetEvenement, garde.get(), true));
  IPtr<IServiceInternetEvenement> service = appel->Service<IServiceInternetEvenement>();
  ASSERT_TRUE(service);

  uint32_t cree = 0;
  // Ends before it starts: values pass as they are.
  service->Creer(u"Conseil", 46000.0, 45990.0, 0.25, 0.5, true, 0x00FF8040, u"salle B",
                 TypeListeInternetPublics{InternetPublic_Classe, InternetPublic_Personnel}, true, GIE_ConseilDeClasse,
                 77, tGI_Professeur, 4, true, cree);
  EXPECT_EQ(cree, 31u);
  service->ModifierListePublics(31, TypeListeInternetPublics{InternetPublic_Eleve});
  // Not given by the implementation: the abstract-operation error comes back.
  EXPECT_THROW(service->Supprimer(31), Exception);
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{1, 10, 14}));
  EXPECT_EQ(implementation->Journal, (std::vector<std::string>{
                                         "Creer(Conseil,46000,45990,1,16744512,salle B,10000001,1,1,77,3,4,1)",
                                         "ModifierListePublics(31,01)",
                                     }));
}

TEST(DescriptionsInternetCategoriesEvenements, ImageParLeStub) {
  auto* implementation = new TWebEssai();
  IPtr<IInterface> garde(implementation->CommeInterface());
  IPtr<TAppelServiceEssai> appel(new TAppelServiceEssai(DescriptionServiceInternetCategorieServeur, garde.get(), true));
  IPtr<IServiceInternetCategorieServeur> service = appel->Service<IServiceInternetCategorieServeur>();
  ASSERT_TRUE(service);

  TFluxSerialisable* flux = nullptr;
  EXPECT_EQ(service->LireImage(12, flux), nullptr);
  ASSERT_NE(flux, nullptr);
  std::unique_ptr<TFluxSerialisable> image(flux);
  ASSERT_EQ(image->GetSize(), 4);
  char octets[4] = {};
  image->ReadBuffer(octets, 4);
  EXPECT_EQ(std::string(octets, 4), "JPEG");
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{0}));
  EXPECT_EQ(implementation->Journal, (std::vector<std::string>{"LireImage(12)"}));
}

}  // namespace DescriptionsInternetCategoriesEvenementsTest
