// The conformance of every service declaration and of every local
// registration, driven by what is declared (a new declaration or service
// joins by itself):
// - each declared interface's automatic proxy builds its method table on
//   the published base's copy, every translation bound to a stored table,
//   is written with its tables' mapping names and read back by them;
// - each translation names a parameter of the right kind (a number, the
//   elements of an open array of numbers, a whole row, a number with its
//   genre parameter);
// - each proxy the local registry puts in a base's list has one of the four
//   masks, its form fits its mask (local-only or automatic with the
//   interface's description), and its object answers the interface, as the
//   getter asks it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/SessionDeTravail.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/OutilsSerialisation.h"
#include "link/InvocationService.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Guid.h"
#include "services/framework/ServiceLocal.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/DescriptionService.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"

namespace ConformiteDeclarationsTest {

std::string Nom(const TDescriptionService& ADescription) { return VersUtf8(ADescription.Nom); }

const TDescriptionParametre* Parametre(const TDescriptionMethode& AMethode, const std::u16string& ANom) {
  for (int32_t i = 0; i < AMethode.NombreParametres; ++i)
    if (AMethode.Parametres[i].Nom == ANom) return &AMethode.Parametres[i];
  return nullptr;
}

// What is wrong with a translation's path and kind; empty when nothing.
std::string FauteTraduction(const TDescriptionMethode& AMethode, const TDescriptionTraduction& ATraduction) {
  const std::u16string chemin(ATraduction.Chemin);
  const size_t point = chemin.find(u'.');
  const std::u16string tete = chemin.substr(0, point);
  const std::u16string suite = point == std::u16string::npos ? u"" : chemin.substr(point + 1);
  const TTypeInfo* type = nullptr;
  bool ouvert = false;
  if (tete == u"Result") {
    type = AMethode.Resultat;
  } else if (const TDescriptionParametre* p = Parametre(AMethode, tete)) {
    type = p->Type;
    ouvert = p->TableauOuvert;
  }
  if (type == nullptr) return "paramètre absent";
  if (ATraduction.NombreTables < 1) return "aucune table";
  switch (ATraduction.Genre) {
    case GenreTraduction::Numero:
    case GenreTraduction::NumeroGenre: {
      const bool elements = ouvert && suite == u"Elements";
      // A number inside a record parameter is declared by its field's path.
      if (!elements && suite.empty() && (ouvert || type != &TypeInfo_Cardinal)) return "pas un numéro";
      if (ATraduction.Genre == GenreTraduction::NumeroGenre) {
        const std::u16string genre(ATraduction.ParametreGenre);
        if (Parametre(AMethode, genre.substr(0, genre.find(u'.'))) == nullptr) return "genre absent";
      }
      return "";
    }
    // A whole row, or the elements of an open or dynamic array of rows.
    case GenreTraduction::Article: {
      if (suite.empty()) return type->Kind == tkRecord && !ouvert ? "" : "pas un article";
      const TTypeInfo* element = ouvert ? type : type->Kind == tkDynArray ? type->TypeElement : nullptr;
      return suite == u"Elements" && element != nullptr && element->Kind == tkRecord ? "" : "pas un article";
    }
  }
  return "genre inconnu";
}

class ConformiteDeclarations : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerInvocationServices();
    DeclarerServicesInterfaces();
  }
};

TEST_F(ConformiteDeclarations, ChaqueTraductionViseSonParametre) {
  ASSERT_GT(NombreDescriptionsServices(), 0);
  for (int32_t d = 0; d < NombreDescriptionsServices(); ++d) {
    const TDescriptionService& description = DescriptionServiceNumero(d);
    for (int32_t m = 0; m < description.NombreMethodes; ++m) {
      const TDescriptionMethode& methode = description.Methodes[m];
      for (int32_t t = 0; t < methode.NombreTraductions; ++t)
        EXPECT_EQ(FauteTraduction(methode, methode.Traductions[t]), "")
            << Nom(description) << "." << VersUtf8(methode.Nom) << " " << VersUtf8(methode.Traductions[t].Chemin);
    }
  }
}

// Every table a translation names is a stored table of the published
// base's copy; every automatic proxy then builds on it, is written with the
// names of its tables' mappings and read back by resolving them.
class ConformiteDeclarationsBasePubliee : public ServicesServeurSimuleEssai {};

TEST_F(ConformiteDeclarationsBasePubliee, ChaqueProxyAutomatiqueSEcritEtSeRelit) {
  DeclarerServicesInterfaces();
  const IPtr<IContexteSerialisation> contexte(new TContexteSerialisationNetBase(FCopies.NetBase));
  ASSERT_GT(NombreDescriptionsServices(), 0);
  for (int32_t d = 0; d < NombreDescriptionsServices(); ++d) {
    const TDescriptionService& description = DescriptionServiceNumero(d);
    for (int32_t m = 0; m < description.NombreMethodes; ++m) {
      const TDescriptionMethode& methode = description.Methodes[m];
      for (int32_t t = 0; t < methode.NombreTraductions; ++t)
        for (int32_t k = 0; k < methode.Traductions[t].NombreTables; ++k) {
          const TFonctionClasse table = methode.Traductions[t].Tables[k];
          if (table == nullptr) continue;
          EXPECT_NE(FBase->GetTable(table()), nullptr)
              << Nom(description) << "." << VersUtf8(methode.Nom) << " " << VersUtf8(Chaine(table()->Nom));
        }
    }
    IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(description, FBase));
    TMemoryStream flux;
    try {
      TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
      ecrivain.SetContexte(contexte.get());
      ecrivain.WriteObject(static_cast<TObject*>(proxy.get()), TFSComplet::Classe());
    } catch (const Exception& e) {
      ADD_FAILURE() << Nom(description) << " écrit : " << VersUtf8(e.Message());
      continue;
    }
    try {
      flux.SetPosition(0);
      TBinaryFormatter lecteur(nullptr, true, &flux, false, nullptr);
      lecteur.SetContexte(contexte.get());
      IPtr<IInterface> recu;
      LireObjet(&lecteur, TFSComplet::Classe(), recu);
      const IPtr<IProxyServiceInvocable> proxyRecu = Supports<IProxyServiceInvocable>(recu.get());
      ASSERT_TRUE(proxyRecu) << Nom(description);
      TGUID guid{};
      proxyRecu->GetService(guid);
      EXPECT_TRUE(guid == description.Guid) << Nom(description);
    } catch (const Exception& e) {
      ADD_FAILURE() << Nom(description) << " lu : " << VersUtf8(e.Message());
    }
  }
}

TEST_F(ConformiteDeclarations, ChaqueInscriptionDuRegistreLocal) {
  TBaseServicesEssai b;
  ServicesLocauxExistants::Creer(b.Liste(), &b.Base(), b.NetBase());
  ASSERT_GT(b.Liste()->Count(), 0);
  const std::set<int32_t> masques{cMasqueClientsTrvEtVlm, cMasqueClientsVlm, cMasqueTousClients, cMasqueServiceLocal};
  for (const IPtr<IProxyServiceInvocable>& proxy : b.Liste()->TableauProxies(cMasqueTousClients)) {
    TGUID guid{};
    proxy->GetService(guid);
    const std::string nom = VersUtf8(GUIDToString(guid));
    EXPECT_TRUE(masques.count(proxy->GetTypesClient())) << nom << " " << proxy->GetTypesClient();
    const bool local = dynamic_cast<TProxyServiceLocal*>(proxy.get()) != nullptr;
    EXPECT_EQ(local, proxy->GetTypesClient() == cMasqueServiceLocal) << nom;
    if (!local) {
      auto* automatique = dynamic_cast<TProxyAutoServiceInvocable*>(proxy.get());
      ASSERT_NE(automatique, nullptr) << nom;
      const TDescriptionService* description = ChercherDescriptionService(guid);
      ASSERT_NE(description, nullptr) << nom;
      // Its table: the three methods of IInterface, then the interface's.
      EXPECT_EQ(automatique->NombreMethodes(), 3 + description->NombreMethodes) << nom;
    }
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    ASSERT_TRUE(implementation) << nom;
    void* interface = nullptr;
    EXPECT_EQ(implementation->QueryInterface(guid, &interface), 0) << nom;
    // The count is the object's: its own release balances the query.
    if (interface != nullptr) implementation->_Release();
  }
}

}  // namespace ConformiteDeclarationsTest
