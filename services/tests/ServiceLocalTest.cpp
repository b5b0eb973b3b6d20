// The common build of the local services, through services made for these
// tests and the structure's services: the registration forms and their
// masks, the lifetime of the services in their list, the array loop with
// its partial results, and the deletion with its cascade in one
// transaction, the dependents being recording doubles whose k-th call
// raises.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/OptionsXi.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/Erreur.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "services/framework/Archetypes.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Departement.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_IntegriteEtablissement.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "services/structure/ImplServiceTrv_AnneePrecedente.h"
#include "services/people/ImplServiceTrv_BasesProfesseurs.h"
#include "services/administrative-import/ImplServiceTrv_GestionImportation.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"

namespace ServiceLocalTest {

using namespace ResultatsServicesEssai;

// ---- services of these tests

// A guarded main interface (of the mask given) and its local-only integrity
// interface, served by one object.
class TServiceEtablissementGardeEssai final : public TServiceLocal,
                                              public IServiceEtablissement,
                                              public IServiceIntegriteEtablissement {
 public:
  TServiceEtablissementGardeEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase,
                                  int32_t AMasque)
      : TServiceLocal(AListe, ABase, ANetBase), FMasque(AMasque) {}
  void EnregistrerProxies() override {
    EnregistrerSiAbsent(DescriptionServiceEtablissement, FMasque);
    EnregistrerLocal(IServiceIntegriteEtablissement::IID);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEtablissementGardeEssai, IServiceEtablissement,
                              IServiceIntegriteEtablissement>(this, AIID, AObj) ||
           TServiceLocal::ChercherInterface(AIID, AObj);
  }

 private:
  int32_t FMasque;
};

// The deletion of a department: its towns lose it through the towns'
// service, one call per town, then the department goes.
class TServiceDepartementEssai final : public TServiceLocal, public IServiceDepartement {
 public:
  using TServiceLocal::TServiceLocal;
  void EnregistrerProxies() override { EnregistrerAuto(DescriptionServiceDepartement, cMasqueClientsTrvEtVlm); }
  void Supprimer(uint32_t ANumeroDepartement) override {
    SuppressionEnCascade(*BaseTrv().XiDepartement(), ANumeroDepartement, Controle::Supprimable, [&] {
      TDynArray<uint32_t> villes;
      BaseTrv().XiVille()->GetNumerosArticles(villes);
      for (const uint32_t ville : villes) {
        TypeVille lue;
        BaseTrv().XiVille()->LireArticle(ville, lue);
        if (lue.NumeroDepartement == ANumeroDepartement) Service<IServiceVille>()->ModifierDepartement(ville, 0);
      }
    });
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceDepartementEssai, IServiceDepartement>(this, AIID, AObj) ||
           TServiceLocal::ChercherInterface(AIID, AObj);
  }
};

// ---- registration

class EnregistrementServices : public ::testing::Test {
 protected:
  void SetUp() override { DeclarerServicesInterfaces(); }
  TBaseServicesEssai B;
};

TEST_F(EnregistrementServices, UnServiceOrdinaireRemplaceLeProxyAnterieur) {
  IPtr<TProxyServiceInvocable> anterieur(new TProxyServiceInvocable());
  B.Liste()->SetProxy(IServiceAnneePrecedente::IID, static_cast<IProxyServiceInvocable*>(anterieur.get()));
  auto* service = CreerService<TServiceAnneePrecedente>(B.Liste(), &B.Base(), B.NetBase());
  IPtr<IServiceAnneePrecedente> trouve;
  ServiceTrv_AnneePrecedente::ServiceAnneePrecedente(B.Liste(), trouve);
  EXPECT_EQ(trouve.get(), static_cast<IServiceAnneePrecedente*>(service));
  IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceAnneePrecedente::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_NE(proxy.get(), static_cast<IProxyServiceInvocable*>(anterieur.get()));
  EXPECT_EQ(proxy->GetTypesClient(), 10);
}

TEST_F(EnregistrementServices, UnServiceGardeLaisseLeProxyAnterieurEtSIntegriteResteLocale) {
  TDoublesServices doubles(B.Liste());
  doubles.Simuler(DescriptionServiceEtablissement);
  const IPtr<IServiceEtablissement> anterieur = ServicesInvocables::Service<IServiceEtablissement>(B.Liste());
  auto* service =
      CreerService<TServiceEtablissementGardeEssai>(B.Liste(), &B.Base(), B.NetBase(), cMasqueClientsTrvEtVlm);

  // The earlier proxy still serves the main interface...
  EXPECT_EQ(ServicesInvocables::Service<IServiceEtablissement>(B.Liste()).get(), anterieur.get());
  // ...the service only its integrity interface, locally the object itself.
  EXPECT_EQ(ServicesInvocables::Service<IServiceIntegriteEtablissement>(B.Liste()).get(),
            static_cast<IServiceIntegriteEtablissement*>(service));
  const IPtr<IProxyServiceInvocable> local =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceIntegriteEtablissement::IID).get());
  ASSERT_TRUE(local);
  EXPECT_EQ(local->GetTypesClient(), cMasqueServiceLocal);
  TypeOctetsService reponse;
  EXPECT_EQ(MessageDe([&] { local->Invoquer(3, nullptr, {}, reponse); }),
            u"L'invocation à distance n'est pas autorisée pour ce type de service");
  EXPECT_TRUE(reponse.empty());
}

TEST_F(EnregistrementServices, UnServiceGardeSansProxyAnterieurSeRecense) {
  auto* service =
      CreerService<TServiceEtablissementGardeEssai>(B.Liste(), &B.Base(), B.NetBase(), cMasqueClientsTrvEtVlm);
  EXPECT_EQ(ServicesInvocables::Service<IServiceEtablissement>(B.Liste()).get(),
            static_cast<IServiceEtablissement*>(service));
}

TEST_F(EnregistrementServices, MasquesDesProxiesAnnonces) {
  auto* annees = CreerService<TServiceAnneePrecedente>(B.Liste(), &B.Base(), B.NetBase());
  auto* bases = CreerService<TServiceBasesProfesseurs>(B.Liste(), &B.Base(), B.NetBase());
  auto* garde = CreerService<TServiceEtablissementGardeEssai>(B.Liste(), &B.Base(), B.NetBase(), cMasqueClientsVlm);
  auto services = [&](int32_t AMasque) {
    std::vector<IInterface*> implementations;
    for (const IPtr<IProxyServiceInvocable>& proxy : B.Liste()->TableauProxies(AMasque)) {
      EXPECT_NE(proxy->GetTypesClient() & cMasqueServiceLocal, cMasqueServiceLocal);
      IPtr<IInterface> implementation;
      proxy->GetImplementation(implementation);
      implementations.push_back(implementation.get());
    }
    return implementations;
  };
  EXPECT_EQ(services(2), (std::vector<IInterface*>{annees->CommeInterface(), bases->CommeInterface()}));
  EXPECT_EQ(services(8), (std::vector<IInterface*>{annees->CommeInterface(), bases->CommeInterface(),
                                                   garde->CommeInterface()}));
  EXPECT_EQ(B.Liste()->Count(), 4);
}

TEST(DureeServices, UneBaseFermeeLibereSesServices) {
  DeclarerServicesInterfaces();
  const int32_t avant = TServiceLocal::NombreServicesVivants();
  {
    TBaseServicesEssai b;
    CreerService<TServiceAnneePrecedente>(b.Liste(), &b.Base(), b.NetBase());
    CreerService<TServiceBasesProfesseurs>(b.Liste(), &b.Base(), b.NetBase());
    CreerService<TServiceGestionImportation>(b.Liste(), &b.Base(), b.NetBase());
    CreerService<TServiceEtablissementGardeEssai>(b.Liste(), &b.Base(), b.NetBase(), cMasqueClientsTrvEtVlm);
    EXPECT_EQ(TServiceLocal::NombreServicesVivants(), avant + 4);
  }
  EXPECT_EQ(TServiceLocal::NombreServicesVivants(), avant);
}

// ---- the array loop, over the teachers' grade-book bases

class BoucleTableau : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Service = CreerService<TServiceBasesProfesseurs>(B.Liste(), &B.Base(), B.NetBase());
    const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
    for (uint32_t generation = 1; generation <= 3; ++generation) {
      uint32_t numero = 0;
      Service->CreerInfosBaseProf(professeur, generation, VBP_Email, ExportBaseProfesseur, 1, 2, 3, 4, u"M. Durand",
                                  46000.0 + generation, numero);
      Lignes.push_back(numero);
    }
  }
  bool Existe(uint32_t ANumero) const { return B.Base().XiBasesProfesseurs()->ArticleExiste(ANumero); }
  TXiBasesProfesseurs& Xi() const { return *B.Base().XiBasesProfesseurs(); }

  TBaseServicesEssai B;
  TServiceBasesProfesseurs* Service = nullptr;
  std::vector<uint32_t> Lignes;
};

TEST_F(BoucleTableau, TableauVideSelonLOption) {
  EXPECT_FALSE(Service->SupprimerTableauInfosBaseProf({}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(Service->SupprimerTableauInfosBaseProf({}, OOT_ContinuerSiErreur));
  const IPtr<IResultat> resultat = Service->SupprimerTableauInfosBaseProf({}, OOT_ContinuerSiErreurRetourSucces);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
}

TEST_F(BoucleTableau, AnnulerSiErreurArreteAuPremierEchec) {
  const std::vector<uint32_t> tableau{Lignes[0], 999, Lignes[1]};
  try {
    Service->SupprimerTableauInfosBaseProf(tableau, OOT_AnnulerSiErreur);
    FAIL() << "aucune exception";
  } catch (EResultat& e) {
    const IPtr<IResultat> resultat = e.GetResultat();
    EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
    EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{999}));
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
    EXPECT_EQ(resultat->NombreResultats(), 1);
  }
  // The first stays deleted, the third was not reached.
  EXPECT_FALSE(Existe(Lignes[0]));
  EXPECT_TRUE(Existe(Lignes[1]));

  // Inside a transaction that the caller rolls back, nothing stays.
  IPtr<ITransactionBase> transaction;
  B.Base().DebuterTransaction(false, transaction);
  EXPECT_THROW(Service->SupprimerTableauInfosBaseProf(std::vector<uint32_t>{Lignes[1], 999}, OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_FALSE(Existe(Lignes[1]));
  transaction->Annuler();
  EXPECT_TRUE(Existe(Lignes[1]));
}

TEST_F(BoucleTableau, ContinuerSiErreurListeTousLesEchecs) {
  const IPtr<IResultat> resultat =
      Service->SupprimerTableauInfosBaseProf(std::vector<uint32_t>{997, 998, 999}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{997, 998, 999}));
  EXPECT_EQ(resultat->NombreResultats(), 3);
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  for (uint32_t numero : Lignes) EXPECT_TRUE(Existe(numero));
  // Every element succeeding: nil, or the successes counted.
  EXPECT_FALSE(Service->SupprimerTableauInfosBaseProf(std::vector<uint32_t>{Lignes[0]}, OOT_ContinuerSiErreur));
  const IPtr<IResultat> succes =
      Service->SupprimerTableauInfosBaseProf(std::vector<uint32_t>{Lignes[1], Lignes[2]}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Partiel(succes)->NombreReussites(), 2);
  EXPECT_FALSE(succes->EstErreur());
}

TEST_F(BoucleTableau, SeulesLesExceptionsDeviennentDesSousResultats) {
  std::vector<uint32_t> faits;
  const std::vector<uint32_t> tableau{Lignes[0], Lignes[1], Lignes[2]};
  EXPECT_THROW(TServiceLocal::OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), tableau,
                                               OOT_ContinuerSiErreur,
                                               [&](uint32_t ANumero) {
                                                 if (ANumero == Lignes[1]) throw std::runtime_error("pas une Exception");
                                                 faits.push_back(ANumero);
                                               }),
               std::runtime_error);
  EXPECT_EQ(faits, (std::vector<uint32_t>{Lignes[0]}));
}

TEST_F(BoucleTableau, ComptageEtResultatsDesElements) {
  const std::vector<uint32_t> tableau{Lignes[0], Lignes[1]};
  const IPtr<IResultat> sansSucces =
      TServiceLocal::OperationTableau(GenreTableau::Creation, Comptage::SansSucces, Xi(), tableau,
                                      OOT_ContinuerSiErreurRetourSucces, [](uint32_t) {});
  EXPECT_EQ(Partiel(sansSucces)->NombreReussites(), 0);
  EXPECT_EQ(sansSucces->GetMessage(), u"Erreur(s) lors de la création d'un tableau d'articles");
  // A single form that answers a result: an error is recorded as the
  // element's failure, nil counts one success.
  const IPtr<IResultat> resultat = TServiceLocal::OperationTableau(
      GenreTableau::Modification, Xi(), tableau, OOT_ContinuerSiErreur, [&](uint32_t ANumero) {
        return ANumero == Lignes[1] ? IPtr<IResultat>(new TErreur(u"refusé")) : IPtr<IResultat>();
      });
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{Lignes[1]}));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
}

// How the second of three elements fails (the first and third succeed).
enum class Echec : uint8_t {
  Exception,        // raises a plain Exception
  EResultatErreur,  // raises EResultat carrying an error
  EResultatAnnule,  // raises EResultat carrying an error that is a cancellation
  ResultatErreur,   // answers an error result
  ResultatSimple,   // answers a result that is neither error nor cancellation
};
// What leaves the loop.
enum class Sortie : uint8_t { Resultat, LeveEResultat, LeveAnnulation, LeveException };

struct CasBoucle {
  const char* nom;
  bool formeResultat;  // the single operation answers a result
  Comptage comptage;
  Capture capture;
  TypeOptionOperationTableau option;
  Echec echec;
  Sortie sortie;
  std::vector<int> faits;  // the elements whose operation ran to its end
  int32_t reussites;
  std::vector<int> enErreur, annules;
  int32_t sousResultats;
  bool estErreur, estAnnulation;
};

// clang-format off
const CasBoucle kCasBoucle[] = {
  {"continuer, le second en erreur", false, Comptage::Succes, Capture::Exceptions, OOT_ContinuerSiErreur,
   Echec::Exception, Sortie::Resultat, {0, 2}, 2, {1}, {}, 1, true, false},
  {"annuler, arrêt au second", false, Comptage::Succes, Capture::Exceptions, OOT_AnnulerSiErreur,
   Echec::EResultatErreur, Sortie::LeveEResultat, {0}, 1, {1}, {}, 1, true, false},
  {"sans comptage, l'échec annulé fait une annulation", false, Comptage::SansSucces, Capture::Exceptions,
   OOT_ContinuerSiErreur, Echec::EResultatAnnule, Sortie::Resultat, {0, 2}, 0, {1}, {1}, 1, true, true},
  {"sans comptage, l'annulation levée comme telle", false, Comptage::SansSucces, Capture::Exceptions,
   OOT_AnnulerSiErreur, Echec::EResultatAnnule, Sortie::LeveAnnulation, {0}, 0, {1}, {1}, 1, true, true},
  {"avec comptage, les succès empêchent l'annulation", false, Comptage::Succes, Capture::Exceptions,
   OOT_ContinuerSiErreur, Echec::EResultatAnnule, Sortie::Resultat, {0, 2}, 2, {1}, {1}, 1, true, false},
  {"résultat enregistré, sans autre succès", true, Comptage::SansSucces, Capture::Exceptions,
   OOT_ContinuerSiErreur, Echec::ResultatErreur, Sortie::Resultat, {0, 1, 2}, 0, {1}, {}, 1, true, false},
  {"résultat enregistré, nil compte un succès", true, Comptage::Succes, Capture::Exceptions,
   OOT_ContinuerSiErreur, Echec::ResultatErreur, Sortie::Resultat, {0, 1, 2}, 2, {1}, {}, 1, true, false},
  {"résultat ni erreur ni annulation: un succès", true, Comptage::SansSucces, Capture::Exceptions,
   OOT_ContinuerSiErreur, Echec::ResultatSimple, Sortie::Resultat, {0, 1, 2}, 1, {}, {}, 1, false, false},
  {"résultat en erreur sous annuler: levé", true, Comptage::SansSucces, Capture::EResultatSeul,
   OOT_AnnulerSiErreur, Echec::ResultatErreur, Sortie::LeveEResultat, {0, 1}, 0, {1}, {}, 1, true, false},
  {"EResultat seul: l'EResultat enregistré", true, Comptage::SansSucces, Capture::EResultatSeul,
   OOT_ContinuerSiErreur, Echec::EResultatErreur, Sortie::Resultat, {0, 2}, 0, {1}, {}, 1, true, false},
  {"EResultat seul: l'EResultat annulé enregistré", false, Comptage::SansSucces, Capture::EResultatSeul,
   OOT_ContinuerSiErreurRetourSucces, Echec::EResultatAnnule, Sortie::Resultat, {0, 2}, 0, {1}, {1}, 1, true, true},
  {"EResultat seul: une autre Exception passe", false, Comptage::Succes, Capture::EResultatSeul,
   OOT_ContinuerSiErreur, Echec::Exception, Sortie::LeveException, {0}, 0, {}, {}, 0, false, false},
  {"EResultat seul sous annuler: l'EResultat levé", true, Comptage::SansSucces, Capture::EResultatSeul,
   OOT_AnnulerSiErreur, Echec::EResultatErreur, Sortie::LeveEResultat, {0}, 0, {1}, {}, 1, true, false},
};
// clang-format on

TEST_F(BoucleTableau, SecondDeTroisEnEchecSelonLaVariante) {
  const std::vector<uint32_t> tableau{Lignes[0], Lignes[1], Lignes[2]};
  auto indices = [&](const TDynArray<uint32_t>& ANumeros) {
    std::vector<int> resultat;
    for (const uint32_t numero : ANumeros)
      for (int i = 0; i < 3; ++i)
        if (tableau[i] == numero) resultat.push_back(i);
    return resultat;
  };
  for (const CasBoucle& c : kCasBoucle) {
    std::vector<int> faits;
    auto operation = [&](uint32_t ANumero) -> IPtr<IResultat> {
      const int indice = ANumero == Lignes[0] ? 0 : ANumero == Lignes[1] ? 1 : 2;
      IPtr<IResultat> reponse;
      if (indice == 1) {
        switch (c.echec) {
          case Echec::Exception: throw Exception(u"refusé");
          case Echec::EResultatErreur: throw EResultat(IPtr<IResultat>(new TErreur(u"refusé")));
          case Echec::EResultatAnnule: throw EResultat(IPtr<IResultat>(new TErreurAnnulation(u"abandonné")));
          case Echec::ResultatErreur: reponse = IPtr<IResultat>(new TErreur(u"refusé")); break;
          case Echec::ResultatSimple: reponse = IPtr<IResultat>(new TResultat()); break;
        }
      }
      faits.push_back(indice);
      return reponse;
    };
    IPtr<IResultat> resultat;
    Sortie sortie = Sortie::Resultat;
    try {
      if (c.formeResultat)
        resultat = TServiceLocal::OperationTableau(GenreTableau::Suppression, Xi(), tableau, c.option, operation,
                                                   c.comptage, c.capture);
      else
        resultat = TServiceLocal::OperationTableau(
            GenreTableau::Suppression, c.comptage, Xi(), tableau, c.option,
            [&](uint32_t ANumero) { operation(ANumero); }, c.capture);
    } catch (EResultatAnnulation& e) {
      sortie = Sortie::LeveAnnulation;
      resultat = e.GetResultat();
    } catch (EResultat& e) {
      sortie = Sortie::LeveEResultat;
      resultat = e.GetResultat();
    } catch (Exception& e) {
      sortie = Sortie::LeveException;
      EXPECT_EQ(e.Message(), u"refusé") << c.nom;
    }
    EXPECT_EQ(sortie, c.sortie) << c.nom;
    EXPECT_EQ(faits, c.faits) << c.nom;
    if (c.sortie == Sortie::LeveException) continue;
    const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
    ASSERT_TRUE(partiel) << c.nom;
    EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles") << c.nom;
    EXPECT_EQ(partiel->NombreReussites(), c.reussites) << c.nom;
    EXPECT_EQ(indices(partiel->NumerosEnErreur()), c.enErreur) << c.nom;
    EXPECT_EQ(indices(partiel->NumerosAnnules()), c.annules) << c.nom;
    EXPECT_EQ(resultat->NombreResultats(), c.sousResultats) << c.nom;
    EXPECT_EQ(resultat->EstErreur(), c.estErreur) << c.nom;
    EXPECT_EQ(resultat->EstAnnulation(), c.estAnnulation) << c.nom;
  }
}

TEST_F(BoucleTableau, TableauVideSousLesVariantes) {
  for (const Capture capture : {Capture::Exceptions, Capture::EResultatSeul})
    for (const Comptage comptage : {Comptage::Succes, Comptage::SansSucces}) {
      int32_t appels = 0;
      auto operation = [&](uint32_t) {
        ++appels;
        return IPtr<IResultat>();
      };
      EXPECT_FALSE(TServiceLocal::OperationTableau(GenreTableau::Modification, Xi(), {}, OOT_AnnulerSiErreur, operation,
                                                   comptage, capture));
      EXPECT_FALSE(TServiceLocal::OperationTableau(GenreTableau::Modification, Xi(), {}, OOT_ContinuerSiErreur,
                                                   operation, comptage, capture));
      const IPtr<IResultat> vide = TServiceLocal::OperationTableau(
          GenreTableau::Modification, Xi(), {}, OOT_ContinuerSiErreurRetourSucces, operation, comptage, capture);
      ASSERT_TRUE(Partiel(vide));
      EXPECT_EQ(vide->NombreResultats(), 0);
      EXPECT_EQ(Partiel(vide)->NombreReussites(), 0);
      EXPECT_EQ(Partiel(vide)->NumerosEnErreur().Length(), 0);
      EXPECT_EQ(Partiel(vide)->NumerosAnnules().Length(), 0);
      EXPECT_FALSE(vide->EstErreur());
      EXPECT_EQ(appels, 0);
    }
}

TEST_F(BoucleTableau, LesNumerosDuResultatVoyagentCommeIdents) {
  DeclarerFondation();
  DeclarerResultatsServices();
  // A row that takes the number of a deleted one gets a new ident.
  TypeBasesProfesseurs modele;
  Xi().LireArticle(Lignes[1], modele);
  modele.NoGeneration = 9;
  Xi().Supprimer(Lignes[0]);
  uint32_t refusee = 0;
  Service->CreerBaseTessarinProfesseurSurModele(modele, refusee);
  const std::vector<uint32_t> tableau{Lignes[1], refusee};
  const IPtr<IResultat> resultat = TServiceLocal::OperationTableau(
      GenreTableau::Suppression, Comptage::Succes, Xi(), tableau, OOT_ContinuerSiErreur, [&](uint32_t ANumero) {
        if (ANumero == refusee) throw Exception(u"refusé");
      });
  ASSERT_TRUE(resultat);
  TMemoryStream flux;
  TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
  ecrivain.WriteObject(resultat.get(), TFSComplet::Classe());
  // The end of the written result: one success, one number in error
  // written as its row's ident, no cancelled number.
  const uint32_t ident = Xi().GetIdentDeNumero(refusee);
  ASSERT_NE(ident, refusee);
  const std::vector<uint8_t> fin{1, 0, 0, 0, 1, 0, 0, 0, static_cast<uint8_t>(ident), static_cast<uint8_t>(ident >> 8),
                                 static_cast<uint8_t>(ident >> 16), static_cast<uint8_t>(ident >> 24), 0, 0, 0, 0};
  const std::vector<uint8_t> octets = flux.Octets();
  ASSERT_GE(octets.size(), fin.size());
  EXPECT_EQ(std::vector<uint8_t>(octets.end() - static_cast<std::ptrdiff_t>(fin.size()), octets.end()), fin);
}

// ---- deletion with cascade

class SuppressionCascade : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Service = CreerService<TServiceDepartementEssai>(B.Liste(), &B.Base(), B.NetBase());
    TypeDepartement departement{0, u"33", u"Gironde"};
    Departement = B.Base().XiDepartement()->Creer(departement);
    TypeDepartement autre{0, u"40", u"Landes"};
    const uint32_t landes = B.Base().XiDepartement()->Creer(autre);
    for (const char16_t* nom : {u"Bordeaux", u"Mont-de-Marsan", u"Pessac", u"Talence"}) {
      TypeVille ville{0, nom, nom[0] == u'M' ? landes : Departement, u""};
      Villes.push_back(B.Base().XiVille()->Creer(ville));
    }
    // The towns' service: its double takes the reference off the town,
    // except for the town the test keeps.
    Doubles.Simuler(DescriptionServiceVille, [this](int32_t ASlot, void* const* AArguments) {
      ASSERT_EQ(Chaine(DescriptionServiceVille.Methodes[ASlot].Nom), u"ModifierDepartement");
      const uint32_t ville = ArgumentService<uint32_t>(AArguments, 0);
      if (ville == VilleGardee) return;
      Modification<TypeVille>(*B.Base().XiVille(), ville, [&](TypeVille& AVille) {
        AVille.NumeroDepartement = ArgumentService<uint32_t>(AArguments, 1);
      });
    });
  }
  std::string Etat() const { return TBaseServicesEssai::Etat({B.Base().XiDepartement(), B.Base().XiVille()}); }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  TServiceDepartementEssai* Service = nullptr;
  uint32_t Departement = 0;
  std::vector<uint32_t> Villes;
  uint32_t VilleGardee = 0;
};

TEST_F(SuppressionCascade, LesDependantsPuisLaLigne) {
  Service->Supprimer(Departement);
  EXPECT_FALSE(B.Base().XiDepartement()->ArticleExiste(Departement));
  const std::string v1 = std::to_string(Villes[0]), v3 = std::to_string(Villes[2]), v4 = std::to_string(Villes[3]);
  EXPECT_EQ(Doubles.Journal(), (std::vector<std::string>{"IServiceVille.ModifierDepartement(" + v1 + ",0)",
                                                          "IServiceVille.ModifierDepartement(" + v3 + ",0)",
                                                          "IServiceVille.ModifierDepartement(" + v4 + ",0)"}));
  TypeVille ville;
  B.Base().XiVille()->LireArticle(Villes[2], ville);
  EXPECT_EQ(ville.NumeroDepartement, 0u);
}

TEST_F(SuppressionCascade, UnReferencantRestantAnnuleTout) {
  const std::string avant = Etat();
  VilleGardee = Villes[2];
  EXPECT_THROW(Service->Supprimer(Departement), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Doubles.NombreAppels(), 3);
}

TEST_F(SuppressionCascade, UnEchecAuKiemeAppelLaisseLaBaseInchangee) {
  const std::string avant = Etat();
  for (int32_t k = 1; k <= 3; ++k) {
    TDoublesServices doubles(B.Liste());
    doubles.Simuler(DescriptionServiceVille, [this](int32_t, void* const* AArguments) {
      Modification<TypeVille>(*B.Base().XiVille(), ArgumentService<uint32_t>(AArguments, 0),
                              [](TypeVille& AVille) { AVille.NumeroDepartement = 0; });
    });
    doubles.EchouerAuAppel(k, [k] { throw EArgumentInvalide(u"refus au " + IntToStr(k)); });
    try {
      Service->Supprimer(Departement);
      ADD_FAILURE() << "aucune exception au " << k;
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), u"refus au " + IntToStr(k));
    }
    EXPECT_EQ(doubles.NombreAppels(), k);
    EXPECT_EQ(Etat(), avant) << "échec au " << k;
  }
}

TEST_F(SuppressionCascade, LaLigneDoitExister) {
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(999), EExceptionArticleInexistant);
  EXPECT_EQ(Doubles.NombreAppels(), 0);
  // The table's class name comes first only under the debug switch.
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(0); }), u"Article inexistant");
  const bool debug = OptionsXi().debug;
  OptionsXi().debug = true;
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(0); }), u"TXiDepartement Article inexistant");
  OptionsXi().debug = debug;
  EXPECT_EQ(Etat(), avant);
}

// ---- the other services, the one-field change

TEST_F(EnregistrementServices, LaListeDuServiceEtCelleDeLaBase) {
  // A base that keeps a registry of its own beside the list its object
  // holds: the service registers in its registry, and reaches either.
  TListeProxiesServicesInvocables registre;
  auto* service = CreerService<TServiceDepartementEssai>(&registre, &B.Base(), B.NetBase());
  TDoublesServices doublesBase(B.Liste());
  doublesBase.Simuler(DescriptionServiceVille);
  TDoublesServices doublesRegistre(&registre);
  doublesRegistre.Simuler(DescriptionServiceVille);
  service->Service<IServiceVille>()->ModifierDepartement(1, 2);
  service->ServiceListeBase<IServiceVille>()->ModifierDepartement(3, 4);
  EXPECT_EQ(doublesRegistre.Journal(), (std::vector<std::string>{"IServiceVille.ModifierDepartement(1,2)"}));
  EXPECT_EQ(doublesBase.Journal(), (std::vector<std::string>{"IServiceVille.ModifierDepartement(3,4)"}));
  EXPECT_EQ(service->ListeBase(), B.Liste());
  EXPECT_EQ(MessageDe([&] { service->Service<IServiceEtablissement>(); }),
            u"Service non recensé {2C25FF07-E67B-4C56-B771-2F43F28226A6}");
  registre.Vider();
}

TEST(ArchetypesServices, ModificationDUnChamp) {
  TBaseServicesEssai b;
  TypeDepartement departement{0, u"33", u"Gironde"};
  const uint32_t numero = b.Base().XiDepartement()->Creer(departement);
  ModificationChamp(*b.Base().XiDepartement(), numero, &TypeDepartement::Libelle, Chaine(u"Gironde (33)"));
  TypeDepartement lu;
  b.Base().XiDepartement()->LireArticle(numero, lu);
  EXPECT_EQ(lu.Libelle, u"Gironde (33)");
  EXPECT_EQ(lu.Ident, departement.Ident);
  EXPECT_THROW(ModificationChamp(*b.Base().XiDepartement(), 0, &TypeDepartement::Libelle, Chaine(u"X")),
               EExceptionArticleInexistant);
  EXPECT_THROW(ModificationChamp(*b.Base().XiDepartement(), 999, &TypeDepartement::Libelle, Chaine(u"X")),
               EExceptionArticleInexistant);
  // The table checks the references of the row it writes.
  TypeVille ville{0, u"Bordeaux", numero, u""};
  const uint32_t bordeaux = b.Base().XiVille()->Creer(ville);
  EXPECT_THROW(ModificationChamp(*b.Base().XiVille(), bordeaux, &TypeVille::NumeroDepartement, 999u),
               EExceptionReferencementInvalide);
}

}  // namespace ServiceLocalTest
