// The row numbers that the councils' and the letter templates' methods hand
// over the link, in both directions: two copies of a base whose councils and
// headers share their idents, not their numbers (the server holds one more
// of each, ahead of the shared ones). The client calls through a proxy of
// its own base; the server's list answers with a stand-in of the interface,
// built from the same declaration, which keeps the numbers it receives and
// answers, as the councils it unplaced, the server's number of a shared
// council. Each number must arrive as the number of the same row on the
// other side.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/SessionDeTravail.h"
#include "foundation/ObjetInterfacable.h"
#include "link/ProxyServiceInvocable.h"
#include "link/tests/InvocateurBouclageEssai.h"
#include "platform/Conversions.h"
#include "platform/TableauDynamique.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_LettreType.h"
#include "services/tests/BaseServicesEssai.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/communication/TableTrv_LettreType.h"

namespace NumerosRendusParLeLienTest {

// A row given its ident, as the other copy of the base has it; the ident
// also fills the field AUnique, which a unique index of the table keys.
template <class T, class TChamp>
uint32_t LigneDIdent(TXiClientServeur<T>& ATable, uint32_t AIdent, TChamp T::*AUnique) {
  T ligne{};
  ligne.Ident = AIdent;
  if constexpr (std::is_same_v<TChamp, Chaine>)
    ligne.*AUnique = IntToStr(AIdent);
  else
    ligne.*AUnique = AIdent;
  return ATable.CreerArticle(ligne);
}

// What the server's stand-in received and answers: the numbers of the
// parameters it is told to keep, and the council it names as unplaced.
struct TServeurEssai {
  const TDescriptionService* Description = nullptr;
  std::vector<std::u16string> AGarder;
  std::vector<uint32_t> Recus;
  uint32_t ConseilDepositionne = 0;
};
TServeurEssai GServeur;

int32_t Indice(const TDescriptionMethode& AMethode, const std::u16string& ANom) {
  for (int32_t i = 0; i < AMethode.NombreParametres; ++i)
    if (ANom == AMethode.Parametres[i].Nom) return i + (AMethode.Resultat != nullptr ? 1 : 0);
  return -1;
}

void Dispatcher(IInterface*, int32_t ASlot, void* const* AArguments) {
  const TDescriptionMethode& methode = GServeur.Description->Methodes[ASlot];
  for (const std::u16string& nom : GServeur.AGarder)
    GServeur.Recus.push_back(ArgumentService<uint32_t>(AArguments, Indice(methode, nom)));
  const int32_t depositionnes = Indice(methode, u"AConseilsDepositionnes");
  if (depositionnes >= 0)
    ArgumentService<TCardinalDynArray>(AArguments, depositionnes) = TCardinalDynArray{GServeur.ConseilDepositionne};
}

class NumerosRendusParLeLien : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    // The results' references, which the methods that answer one carry.
    ProxiesServices::DeclarerClassesProxies();
    TBaseXiTrv& bs = Serveur.Base();
    TBaseXiTrv& bc = Client.Base();
    LigneDIdent(*bs.XiConseilDeClasse(), 41, &TypeConseilDeClasse::NumeroCours);
    ConseilServeur = LigneDIdent(*bs.XiConseilDeClasse(), 42, &TypeConseilDeClasse::NumeroCours);
    ConseilClient = LigneDIdent(*bc.XiConseilDeClasse(), 42, &TypeConseilDeClasse::NumeroCours);
    LigneDIdent(*bs.XiEntete(), 51, &TypeEnteteCP::Libelle);
    EnteteServeur = LigneDIdent(*bs.XiEntete(), 52, &TypeEnteteCP::Libelle);
    EnteteClient = LigneDIdent(*bc.XiEntete(), 52, &TypeEnteteCP::Libelle);
    LettreServeur = LigneDIdent(*bs.XiLettreType(), 61, &TypeLettreTypeCP::Libelle);
    LettreClient = LigneDIdent(*bc.XiLettreType(), 61, &TypeLettreTypeCP::Libelle);
    ASSERT_NE(ConseilServeur, ConseilClient);
    ASSERT_NE(EnteteServeur, EnteteClient);
    GServeur = TServeurEssai{};
    GServeur.ConseilDepositionne = ConseilServeur;
  }
  void TearDown() override { GServeur = TServeurEssai{}; }

  // The interface I of ADescription on the client, its calls served on the
  // server by the stand-in of the same declaration.
  template <class I>
  IPtr<I> ParLeLien(const TDescriptionService& ADescription) {
    FDescriptionServeur = ADescription;
    FDescriptionServeur.Dispatcher = &Dispatcher;
    GServeur.Description = &FDescriptionServeur;
    FImplementation = IPtr<IInterface>(new TObjetInterfacable(true));
    FProxyServeur = IPtr<TProxyAutoServiceInvocable>(new TProxyAutoServiceInvocable(FDescriptionServeur, &Serveur.Base()));
    FProxyServeur->SetService(ADescription.Guid);
    FProxyServeur->SetImplementation(FImplementation.get());
    FProxyServeur->SetTypesClient(-1);
    Serveur.Liste()->SetProxy(ADescription.Guid, static_cast<IProxyServiceInvocable*>(FProxyServeur.get()));
    FInvocateur = IPtr<TInvocateurBouclageEssai>(
        new TInvocateurBouclageEssai(Serveur.Liste(), new TContexteSerialisationNetBase(Serveur.NetBase()),
                                     new TContexteSerialisationNetBase(Client.NetBase())));
    FProxyClient = IPtr<TProxyAutoServiceInvocable>(new TProxyAutoServiceInvocable(ADescription, &Client.Base()));
    FProxyClient->SetInvocateur(FInvocateur.get());
    return InterfaceComme<I>(static_cast<IProxyServiceInvocable*>(FProxyClient.get()));
  }

  TBaseServicesEssai Serveur;
  TBaseServicesEssai Client;
  uint32_t ConseilServeur = 0;
  uint32_t ConseilClient = 0;
  uint32_t EnteteServeur = 0;
  uint32_t EnteteClient = 0;
  uint32_t LettreServeur = 0;
  uint32_t LettreClient = 0;

 private:
  TDescriptionService FDescriptionServeur{};
  IPtr<IInterface> FImplementation;
  IPtr<TProxyAutoServiceInvocable> FProxyServeur;
  IPtr<TInvocateurBouclageEssai> FInvocateur;
  IPtr<TProxyAutoServiceInvocable> FProxyClient;
};

// Every form that makes councils obligatory hands back the councils it
// unplaced: the client reads its own number of the server's council.
TEST_F(NumerosRendusParLeLien, ConseilsDepositionnesDeChaqueForme) {
  using TAppel = std::function<void(IServiceConseilDeClasse&, TCardinalDynArray&)>;
  const struct {
    const char* nom;
    TAppel appeler;
  } cas[] = {
      {"personnels",
       [](IServiceConseilDeClasse& S, TCardinalDynArray& D) {
         S.SetObligatoireTableauPersonnelsDansTableau({}, {}, true, {}, true, D, OOT_ContinuerSiErreur);
       }},
      {"professeurs",
       [](IServiceConseilDeClasse& S, TCardinalDynArray& D) {
         S.SetObligatoireTableauProfsDansTableau({}, {}, true, {}, true, D, OOT_ContinuerSiErreur);
       }},
      {"professeur ajouté si nécessaire",
       [](IServiceConseilDeClasse& S, TCardinalDynArray& D) {
         S.RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau({}, 0, true, {}, D, OOT_ContinuerSiErreur);
       }},
  };
  const IPtr<IServiceConseilDeClasse> conseils = ParLeLien<IServiceConseilDeClasse>(DescriptionServiceConseilDeClasse);
  ASSERT_TRUE(conseils);
  for (const auto& c : cas) {
    TCardinalDynArray depositionnes;
    c.appeler(*conseils, depositionnes);
    EXPECT_EQ(std::vector<uint32_t>(depositionnes.begin(), depositionnes.end()), std::vector<uint32_t>{ConseilClient})
        << c.nom;
  }
}

// The header a template takes is the server's row of the header the client
// named, the template too.
TEST_F(NumerosRendusParLeLien, EnteteDUneLettreType) {
  const IPtr<IServiceLettreType> lettres = ParLeLien<IServiceLettreType>(DescriptionServiceLettreType);
  ASSERT_TRUE(lettres);
  GServeur.AGarder = {u"ANumeroLettreType", u"ANumeroEntete"};
  EXPECT_EQ(lettres->ModifierEntete(LettreClient, EnteteClient).get(), nullptr);
  EXPECT_EQ(GServeur.Recus, (std::vector<uint32_t>{LettreServeur, EnteteServeur}));
  // No header travels as none.
  GServeur.Recus.clear();
  lettres->ModifierEntete(LettreClient, 0);
  EXPECT_EQ(GServeur.Recus, (std::vector<uint32_t>{LettreServeur, 0}));
}

}  // namespace NumerosRendusParLeLienTest
