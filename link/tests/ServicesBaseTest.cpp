// The base classes of local services: registration in the list (replacing
// what was there, the implementation answered by the list), the checks of
// articles (number 0 refused before the table is asked), and the end of a
// transaction by the result.
#include "link/ServicesBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "datacore/I_BaseTrans.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "link/InvocationService.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "storage/tests/NetBaseStockageEssai.h"

namespace ServicesBaseTest {

using namespace Type_ProduitMorvaneKelsa;

class TTransactionEssaiSB : public TObjetInterfacable, public ITransactionBase {
 public:
  TTransactionEssaiSB() : TObjetInterfacable(true) {}
  int32_t GetNiveau() override { return 0; }
  void Annuler() override { Fin = "annulée"; }
  void Valider() override { Fin = "validée"; }
  void CreerSousTransaction(IPtr<ITransactionBase>&) override {}
  void AjouterInfosSupplementaires(TOpenArray<TInfosTransactionSupplementaire*>) override {}
  TInfosTransactionSupplementaire* GetInfosSupplementaires(const Chaine&) override { return nullptr; }
  IPtr<ITransactionBase> GetTransactionEnglobante() override { return nullptr; }
  bool EstLocale() override { return false; }
  std::string Fin = "ouverte";

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TTransactionEssaiSB, ITransactionBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

struct TCasFinTransaction {
  const char* Nom;
  IPtr<IResultat> Resultat;
  const char* Fin;
};

TEST(ServicesBase, FinDeTransactionSelonLeResultat) {
  DeclarerFondation();
  const TCasFinTransaction cas[] = {
      {"sans résultat", nullptr, "validée"},
      {"annulation sans erreur", IPtr<IResultat>(new TResultatBaseAnnulationTraitementSansErreur()), "validée"},
      {"annulation avec erreur", IPtr<IResultat>(new TResultatBaseAnnulationTraitementAvecErreur()), "annulée"},
      {"erreur", NouvelleErreur(u"refus"), "annulée"},
  };
  for (const TCasFinTransaction& c : cas) {
    ASSERT_TRUE(!c.Resultat || c.Resultat->EstErreur() == (std::string(c.Fin) == "annulée")) << c.Nom;
    IPtr<TTransactionEssaiSB> transaction(new TTransactionEssaiSB());
    TServicesBaseTransactionnel::TerminerTransaction(transaction.get(), c.Resultat.get());
    EXPECT_EQ(transaction->Fin, c.Fin) << c.Nom;
  }
  TServicesBaseTransactionnel::TerminerTransaction(nullptr, NouvelleErreur(u"refus").get());
}

TEST(ServicesBase, VerificationsDArticles) {
  DeclarerFondation();
  TContexteStockageEssai stockage;
  stockage.Base->Ouvrir(PMK_VIRAMEL, {21, 0, 0, 0});
  TypeVille ville{};
  stockage.Villes()->InitialiserArticle(&ville);
  const uint32_t numero = stockage.Villes()->Creer(&ville);
  for (auto verifier : {&TServicesBase::VerifierArticleModifiable, &TServicesBase::VerifierArticleSupprimable}) {
    EXPECT_NO_THROW(verifier(stockage.Villes(), numero));
    EXPECT_THROW(verifier(stockage.Villes(), 0), EExceptionArticleInexistant);
    EXPECT_THROW(verifier(stockage.Villes(), numero + 1), EExceptionArticleInexistant);
  }
  try {
    TServicesBase::LeverResultatArticleParDefaut(stockage.Villes());
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
  }
}

// ---- registration

class IServiceEssaiSB : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{4D5E6F70-8192-4A3B-8C4D-5E6F708192A3}"_guid;
  virtual uint32_t Numero() = 0;

 protected:
  ~IServiceEssaiSB() = default;
};

const TDescriptionMethode cMethodesEssaiSB[] = {{u"Numero", nullptr, 0, &TypeInfo_Cardinal}};
const TDescriptionService cDescriptionEssaiSB{u"IServiceEssaiSB", IServiceEssaiSB::IID, cMethodesEssaiSB, 1};

class TServiceEssaiSB : public TServiceTarvik, public IServiceEssaiSB {
 public:
  TServiceEssaiSB(TListeProxiesServicesInvocables* AListe, uint32_t ANumero)
      : TServiceTarvik(AListe, nullptr, nullptr), FNumero(ANumero) {}
  void EnregistrerProxies() override { EnregistrerProxyAuto(cDescriptionEssaiSB, 10); }
  uint32_t Numero() override { return FNumero; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEssaiSB, IServiceEssaiSB>(this, AIID, AObj) ||
           TServiceTarvik::ChercherInterface(AIID, AObj);
  }

 private:
  uint32_t FNumero;
};

TEST(ServicesBase, EnregistrementRemplaceLeProxyPrecedent) {
  DeclarerFondation();
  DeclarerInvocationServices();
  TListeProxiesServicesInvocables liste;
  // A remote proxy first, then the local implementations.
  IPtr<TProxyAutoServiceInvocable> distant(new TProxyAutoServiceInvocable(cDescriptionEssaiSB));
  liste.SetProxy(IServiceEssaiSB::IID, static_cast<IProxyServiceInvocable*>(distant.get()));
  CreerService<TServiceEssaiSB>(&liste, 1u);
  CreerService<TServiceEssaiSB>(&liste, 2u);
  EXPECT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste.GetProxy<IServiceEssaiSB>()->Numero(), 2u);
  IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(liste.Proxy(IServiceEssaiSB::IID));
  EXPECT_EQ(proxy->GetTypesClient(), 10);
  TGUID guid;
  proxy->GetService(guid);
  EXPECT_EQ(guid, IServiceEssaiSB::IID);
}

}  // namespace ServicesBaseTest
