// Every declared service interface, as a remote proxy sees it: its method
// table builds on a whole school base (each translation names a table of
// the base, on a parameter that can hold it), and the proxy written as the
// main server would send it reads back into the same bytes. A faulty
// declaration shows here before any call goes wrong on the wire.
#include <gtest/gtest.h>

#include <string>
#include <memory>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/SessionDeTravail.h"
#include "datacore/Xi.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/InvocationService.h"
#include "link/ProxyServiceInvocable.h"
#include "link/tests/AidesReseau.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "services/interfaces/DeclarationsServices.h"
#include "base/tests/BaseXiTrvEssai.h"
#include "storage/bases/NetBaseTrv.h"

namespace DescriptionsServicesTest {

using AidesReseau::DepuisHexa;
using AidesReseau::Hexa;

std::string EcrireProxyDecrit(TObject* AProxy, IContexteSerialisation* AContexte) {
  TMemoryStream flux;
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  formatter.SetContexte(AContexte);
  formatter.WriteObject(AProxy, TFSComplet::Classe());
  return Hexa(flux.Octets());
}

IPtr<IInterface> LireProxyDecrit(const std::string& AHexa, IContexteSerialisation* AContexte) {
  TBytesStream flux(DepuisHexa(AHexa));
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  formatter.SetContexte(AContexte);
  IPtr<IInterface> objet;
  LireObjet(&formatter, TFSComplet::Classe(), objet);
  return objet;
}

const TDescriptionParametre* ParametreDecrit(const TDescriptionMethode& AMethode, const Chaine& ANom) {
  for (int32_t i = 0; i < AMethode.NombreParametres; ++i)
    if (ANom == AMethode.Parametres[i].Nom) return &AMethode.Parametres[i];
  return nullptr;
}

// What is wrong with one translation of AMethode on ABase ("" when nothing).
std::string FauteTraduction(const TDescriptionMethode& AMethode, const TDescriptionTraduction& ATraduction,
                            TBaseXi& ABase) {
  const Chaine chemin = ATraduction.Chemin;
  const Chaine tete = chemin.substr(0, chemin.find(u'.'));
  const bool resultat = tete == u"Result";
  const TDescriptionParametre* parametre = resultat ? nullptr : ParametreDecrit(AMethode, tete);
  if (!resultat && parametre == nullptr) return "chemin inconnu " + VersUtf8(chemin);
  for (int32_t t = 0; t < ATraduction.NombreTables; ++t) {
    if (ATraduction.Tables[t] == nullptr) continue;
    if (ABase.GetTable(ATraduction.Tables[t]()) == nullptr)
      return "table absente de la base : " + VersUtf8(Chaine(ATraduction.Tables[t]()->Nom));
  }
  const Chaine genre = ATraduction.ParametreGenre != nullptr ? Chaine(ATraduction.ParametreGenre) : Chaine();
  if (ATraduction.Genre == GenreTraduction::NumeroGenre &&
      ParametreDecrit(AMethode, genre.substr(0, genre.find(u'.'))) == nullptr)
    return "paramètre de genre inconnu";
  // A whole parameter: a row number is a 32-bit number, a row is the
  // table's own record.
  if (parametre != nullptr && tete == chemin) {
    if (ATraduction.Genre == GenreTraduction::Article) {
      const TXiClientServeur_* table = ABase.GetTable(ATraduction.Tables[0]());
      if (!parametre->TableauOuvert && parametre->Type != table->DescriptionArticle().TypeInfo)
        return "article d'un autre type : " + VersUtf8(parametre->Type->Nom);
    } else if (parametre->Type->Taille != 4) {
      return "numéro sur " + std::to_string(parametre->Type->Taille) + " octets";
    }
  }
  if (resultat && ATraduction.Genre != GenreTraduction::Article && AMethode.Resultat != nullptr &&
      tete == chemin && AMethode.Resultat->Taille != 4)
    return "résultat numéro sur " + std::to_string(AMethode.Resultat->Taille) + " octets";
  return "";
}

class DescriptionsServices : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerInvocationServices();
    DeclarerServicesInterfaces();
  }
  // The whole school base, every table stored as in the program's own
  // version of a school base.
  std::unique_ptr<TBaseXiTrvEssai> FBaseXi = NouvelleBaseXiTrvEssai();
  std::unique_ptr<TNetBaseTrv> FBase{new TNetBaseTrv(0, nullptr, nullptr, nullptr, nullptr, 0, FBaseXi.get())};
  void OuvrirBase() {
    const uint8_t version[] = {21, 0, 0, 0};
    FBase->SetProduit(PMK_VIRAMEL);
    FBase->SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(version, 4)), true);
  }
};

TEST_F(DescriptionsServices, TraductionsSurLaBaseEntiere) {
  ASSERT_GT(NombreDescriptionsServices(), 0);
  for (int32_t d = 0; d < NombreDescriptionsServices(); ++d) {
    const TDescriptionService& description = DescriptionServiceNumero(d);
    EXPECT_NE(description.Dispatcher, nullptr) << VersUtf8(description.Nom);
    EXPECT_NE(description.CreerStub, nullptr) << VersUtf8(description.Nom);
    for (int32_t m = 0; m < description.NombreMethodes; ++m) {
      const TDescriptionMethode& methode = description.Methodes[m];
      for (int32_t t = 0; t < methode.NombreTraductions; ++t)
        EXPECT_EQ(FauteTraduction(methode, methode.Traductions[t], *FBaseXi), "")
            << VersUtf8(description.Nom) << "." << VersUtf8(methode.Nom) << " "
            << VersUtf8(methode.Traductions[t].Chemin);
    }
  }
}

TEST_F(DescriptionsServices, ProxyEcritPuisReluALIdentique) {
  OuvrirBase();
  // Table names resolve on the published base, as an interlocutor's would.
  IPtr<IContexteSerialisation> contexte(new TContexteSerialisationNetBase(FBase.get()));
  for (int32_t d = 0; d < NombreDescriptionsServices(); ++d) {
    const TDescriptionService& description = DescriptionServiceNumero(d);
    SCOPED_TRACE(VersUtf8(description.Nom));
    try {
      std::vector<IPtr<TInfoMethodeServiceInvocable>> table =
          ProxiesServices::ConstruireTable(description, FBaseXi.get());
      EXPECT_EQ(table.size(), static_cast<size_t>(3 + description.NombreMethodes));
      IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(description, FBaseXi.get()));
      const std::string ecrit = EcrireProxyDecrit(proxy.get(), contexte.get());
      IPtr<IInterface> relu = LireProxyDecrit(ecrit, contexte.get());
      auto* objet = dynamic_cast<TObject*>(relu.get());
      ASSERT_NE(objet, nullptr);
      EXPECT_EQ(EcrireProxyDecrit(objet, contexte.get()), ecrit);
    } catch (const Exception& e) {
      ADD_FAILURE() << VersUtf8(e.Message());
    }
  }
}

}  // namespace DescriptionsServicesTest
