// The course API over recording doubles of the lower course services: the
// announcement of each operation (before and after, per course, the lower
// services' own after-announcements silenced meanwhile, the blocking
// counter restored, nothing in simulation), the forwarding of the
// single-course forms, duplications, resources, potential weeks, lifting
// and compaction, and its registrations.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/PublisherBaseXi.h"
#include "foundation/Domaine.h"
#include "link/MessagesAvecDelai.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"
#include "services/interfaces/ServiceTrv_PlacementCours.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/timetable/ImplServiceTrv_Cours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

namespace APICoursTest {

using LignesEssai::LigneBrute;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

std::string Semaines(const TypeDomaine& ADomaine) {
  const TypeDomaineHebdomadaire semaines = (ADomaine * DomaineComplet).FSemaines;
  return TDoublesServices::Valeur(&semaines, &TypeInfo_TypeDomaineHebdomadaire);
}

TypeDomaine Plage(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

// Writes down what reaches "API": the path below it, and whether the
// blocking counter was up at that moment.
class TAbonneApi {
 public:
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void* AData) {
    std::string chemin;
    for (const Chaine& element : ASuffixe) chemin += (chemin.empty() ? "" : "/") + VersUtf8(element);
    Recus.push_back(chemin);
    if (chemin.rfind("RESSOURCE/", 0) == 0) {
      const auto& ressources = *static_cast<const TCardinalDynArray*>(AData);
      Ressources.emplace_back(ressources.begin(), ressources.end());
    }
  }
  V Recus;
  std::vector<std::vector<uint32_t>> Ressources;
};

class APICours : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
    for (const TDescriptionService* description :
         {&DescriptionServiceCoursDirect, &DescriptionServicePlacementCours, &DescriptionServiceRessourceCoursDirect})
      D.Simuler(*description, [this, description](int32_t ASlot, void* const* AArguments) {
        const std::string nom =
            VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(Chaine(description->Methodes[ASlot].Nom));
        const auto action = FActions.find(nom);
        if (action != FActions.end()) action->second(AArguments);
      });
    Impl = CreerService<TAPICoursNormal>(B.Liste(), 7u, B.NetBase(), &B.Base());
    Service = ServicesInvocables::Service<IServiceCours>(B.Liste());
    const TDynArray<Chaine> api = {cRacineApi};
    Publisher().Abonner(api, TypeCallbackNotification(&Abonne, &TAbonneApi::Recevoir));
  }
  void TearDown() override {
    const TDynArray<Chaine> api = {cRacineApi};
    Publisher().Desabonner(api, TypeCallbackNotification(&Abonne, &TAbonneApi::Recevoir));
    Service.reset();
  }

  void Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TPublisherBaseXi& Publisher() const { return *Base().Publisher(); }
  TXiCours& Cours() const { return *Base().XiCours(); }
  uint32_t CreerCours(const TypeDomaine& ADomainePotentiel = DomaineComplet) {
    TypeCours cours{};
    cours.DomainePotentiel = ADomainePotentiel;
    return LigneBrute(Cours(), cours);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  TAPICoursNormal* Impl = nullptr;
  IPtr<IServiceCours> Service;
  TAbonneApi Abonne;

 private:
  std::map<std::string, TAction> FActions;
};

// ---- The announcement around each operation

TEST_F(APICours, AvantPuisApresParCoursLesNotificationsDuDessousPerdues) {
  const uint32_t c1 = CreerCours(), c2 = CreerCours(), c3 = CreerCours();
  std::vector<bool> bloqueDansLAppel;
  Agir("IServiceCoursDirect.ModifierPonderation", [&](void* const*) {
    bloqueDansLAppel.push_back(Publisher().GetBlocageApi());
    Cours().Supprimer(c2);
    // The lower service's own announcement of a course the API announces.
    TypeCours record{};
    Publisher().NotifierApi(u"APICoursNormal", cNotifApresModification, &record, static_cast<int32_t>(c1));
  });
  const std::vector<uint32_t> liste{c1, c2, c3};
  const TypeDomaine domaine = Plage(3, 8);
  const TypeRefusMultiple refus = Service->ModifierPonderation(TOpenArray<uint32_t>(liste), 4, domaine);
  EXPECT_EQ(refus.Length(), 0);
  EXPECT_EQ(Abonne.Recus, (V{"APICoursNormal/AvantModification/" + N(c1), "APICoursNormal/AvantModification/" + N(c2),
                             "APICoursNormal/AvantModification/" + N(c3), "APICoursNormal/ApresModification/" + N(c1),
                             "APICoursNormal/ApresSuppression/" + N(c2), "APICoursNormal/ApresModification/" + N(c3)}));
  EXPECT_EQ(bloqueDansLAppel, std::vector<bool>{true});
  EXPECT_FALSE(Publisher().GetBlocageApi());
  EXPECT_EQ(D.Journal(), (V{"IServiceCoursDirect.ModifierPonderation([" + N(c1) + "," + N(c2) + "," + N(c3) + "]," +
                            Semaines(domaine) + ",4)"}));
  // The nodes are on again: a later announcement reaches the subscriber.
  Abonne.Recus.clear();
  TypeCours record{};
  Publisher().NotifierApi(u"APICoursNormal", cNotifApresModification, &record, static_cast<int32_t>(c1));
  EXPECT_EQ(Abonne.Recus, V{"APICoursNormal/ApresModification/" + N(c1)});
}

TEST_F(APICours, ExceptionDuDessousApresLesAnnoncesCompteurRevenu) {
  const uint32_t c1 = CreerCours();
  Agir("IServiceCoursDirect.ModifierSite", [](void* const*) { throw Exception(u"refusé plus bas"); });
  const std::vector<uint32_t> liste{c1};
  try {
    Service->ModifierSite(TOpenArray<uint32_t>(liste), 2, DomaineComplet);
    ADD_FAILURE() << "aucune exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"refusé plus bas");
  }
  EXPECT_EQ(Abonne.Recus,
            (V{"APICoursNormal/AvantModification/" + N(c1), "APICoursNormal/ApresModification/" + N(c1)}));
  EXPECT_FALSE(Publisher().GetBlocageApi());
}

TEST_F(APICours, SuppressionAnnonceChaqueCoursSupprime) {
  const uint32_t c1 = CreerCours(), c2 = CreerCours();
  Agir("IServiceCoursDirect.Supprimer", [&](void* const*) {
    Cours().Supprimer(c1);
    Cours().Supprimer(c2);
  });
  const std::vector<uint32_t> liste{c1, c2};
  Service->Supprimer(TOpenArray<uint32_t>(liste), TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles});
  EXPECT_EQ(Abonne.Recus, (V{"APICoursNormal/AvantSuppression/" + N(c1), "APICoursNormal/AvantSuppression/" + N(c2),
                             "APICoursNormal/ApresSuppression/" + N(c1), "APICoursNormal/ApresSuppression/" + N(c2)}));
  EXPECT_EQ(D.Journal(), V{"IServiceCoursDirect.Supprimer([" + N(c1) + "," + N(c2) + "],[0])"});
}

TEST_F(APICours, EnSimulationRienNEstAnnonceCompteurImmobile) {
  const uint32_t c1 = CreerCours();
  std::vector<bool> bloqueDansLAppel;
  Agir("IServiceCoursDirect.ModifierAlternance",
       [&](void* const*) { bloqueDansLAppel.push_back(Publisher().GetBlocageApi()); });
  IPtr<ITransactionBase> simulation;
  Base().DebuterTransaction(true, simulation);
  ASSERT_TRUE(Base().EnSimulation());
  Service->ModifierAlternance(c1, 5, DomaineComplet);
  simulation->Annuler();
  EXPECT_TRUE(Abonne.Recus.empty());
  EXPECT_EQ(bloqueDansLAppel, std::vector<bool>{false});
  EXPECT_EQ(D.NombreAppels(), 1);
}

// An operation called from a subscriber during another one brackets again.
TEST_F(APICours, EncadrementsImbriques) {
  const uint32_t c1 = CreerCours(), c2 = CreerCours();
  bool relance = false;
  std::vector<bool> bloque;
  class TRelanceur {
   public:
    std::function<void(TOpenArray<Chaine>)> Faire;
    void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void*) { Faire(ASuffixe); }
  } relanceur;
  relanceur.Faire = [&](TOpenArray<Chaine> ASuffixe) {
    if (relance || ASuffixe.Length() < 1 || ASuffixe[0] != u"AvantModification") return;
    relance = true;
    Service->ModifierVerrou(c2, VerrouilleMemePlace);
  };
  Agir("IServiceCoursDirect.ModifierVerrou", [&](void* const*) { bloque.push_back(Publisher().GetBlocageApi()); });
  const TDynArray<Chaine> sujet = {cRacineApi, u"APICoursNormal"};
  Publisher().Abonner(sujet, TypeCallbackNotification(&relanceur, &TRelanceur::Recevoir));
  Service->ModifierVerrou(c1, NonVerrouille);
  Publisher().Desabonner(sujet, TypeCallbackNotification(&relanceur, &TRelanceur::Recevoir));
  // The deeper subscriber hears first: the nested operation runs, whole,
  // before the outer announcement reaches the "API" subscriber.
  EXPECT_EQ(Abonne.Recus,
            (V{"APICoursNormal/AvantModification/" + N(c2), "APICoursNormal/ApresModification/" + N(c2),
               "APICoursNormal/AvantModification/" + N(c1), "APICoursNormal/ApresModification/" + N(c1)}));
  EXPECT_EQ(bloque, (std::vector<bool>{true, true}));
  EXPECT_FALSE(Publisher().GetBlocageApi());
}

// ---- Creations

TEST_F(APICours, CreerCoursSimpleSansCoursCreeRendZeroSansAnnonce) {
  const std::vector<uint32_t> profs{3};
  const TypeDomaine domaine = Plage(1, 10);
  EXPECT_EQ(Service->CreerCoursSimple(SemaineAB, domaine, 2, 5, TypeGenreRessource::Professeur,
                                      TOpenArray<uint32_t>(profs), 1),
            0u);
  EXPECT_TRUE(Abonne.Recus.empty());
  EXPECT_EQ(D.Journal(), V{"IServiceCoursDirect.CreerCoursSimples(1,2," + Semaines(domaine) + ",2,5,[3],0,1,0)"});
}

TEST_F(APICours, CreationAnnonceeApresPourChaqueCoursCree) {
  uint32_t cree = 0;
  Agir("IServiceCoursDirect.CreerFils", [&](void* const* A) {
    cree = CreerCours();
    ArgumentService<uint32_t>(A, 0) = cree;
  });
  EXPECT_EQ(Service->CreerFils(1, SemaineAB, 0, 2, 0, 0, 0), cree);
  EXPECT_EQ(Abonne.Recus, V{"APICoursNormal/ApresCreation/" + N(cree)});
  EXPECT_FALSE(Publisher().GetBlocageApi());
  // The new course's after-node was never switched off, so it is not
  // switched on either: a later change of it still silences the lower
  // service's own announcement.
  Agir("IServiceCoursDirect.ModifierPonderation", [&](void* const*) {
    TypeCours record{};
    Publisher().NotifierApi(u"APICoursNormal", cNotifApresModification, &record, static_cast<int32_t>(cree));
  });
  Abonne.Recus.clear();
  Service->ModifierPonderation(cree, 2, DomaineComplet);
  EXPECT_EQ(Abonne.Recus,
            (V{"APICoursNormal/AvantModification/" + N(cree), "APICoursNormal/ApresModification/" + N(cree)}));
}

TEST_F(APICours, DuplicationUniqueQuiEnCreeDeuxLeve) {
  const uint32_t modele = CreerCours();
  std::vector<uint32_t> crees;
  Agir("IServiceCoursDirect.Dupliquer", [&](void* const* A) {
    crees = {CreerCours(), CreerCours()};
    ArgumentService<TCardinalDynArray>(A, 0) = TCardinalDynArray{crees[0], crees[1]};
  });
  const TypeDomaine domaine = Plage(2, 4);
  try {
    Service->Dupliquer(modele, domaine, 3, true);
    ADD_FAILURE() << "aucune exception";
  } catch (const ETropCoursCrees& e) {
    EXPECT_EQ(e.Message(), u"TAPICoursNormal.DupliquerUnique a anormalement créé plus d'un cours");
    EXPECT_EQ(std::vector<uint32_t>(e.ListeCours().begin(), e.ListeCours().end()), crees);
  }
  for (const uint32_t cours : crees) EXPECT_TRUE(Cours().ArticleExiste(cours));
  EXPECT_TRUE(Abonne.Recus.empty());
  EXPECT_EQ(D.Journal(), V{"IServiceCoursDirect.Dupliquer([" + N(modele) + "],0," + Semaines(domaine) + ",3,4)"});
  // In one, the single duplicate.
  Agir("IServiceCoursDirect.Dupliquer",
       [&](void* const* A) { ArgumentService<TCardinalDynArray>(A, 0) = TCardinalDynArray{crees[0]}; });
  EXPECT_EQ(Service->DupliquerCoursEnSimple(modele, domaine), crees[0]);
  EXPECT_EQ(D.Journal().back(), "IServiceCoursDirect.Dupliquer([" + N(modele) + "],0," + Semaines(domaine) + ",0,5)");
  EXPECT_EQ(Abonne.Recus, V{"APICoursNormal/ApresCreation/" + N(crees[0])});
}

// ---- The forms that compute what they pass

TEST_F(APICours, ModifierRessourceZeroDonneUneListeVideEtAnnonceLaRemplacante) {
  const uint32_t c1 = CreerCours();
  TypeRefusMultiple refus;
  Agir("IServiceRessourceCoursDirect.ModifierRessources",
       [&](void* const* A) { ArgumentService<TypeRefusMultiple>(A, 0) = refus; });
  const TypeDomaine domaine = Plage(5, 6);
  EXPECT_TRUE(Service->ModifierRessource(c1, TypeGenreRessource::Professeur, 0, 9, domaine, {}).EstVide());
  EXPECT_EQ(D.Journal(), V{"IServiceRessourceCoursDirect.ModifierRessources([" + N(c1) + "],0,[],[9]," +
                           Semaines(domaine) + ",[])"});
  EXPECT_EQ(Abonne.Recus.back(), "RESSOURCE/Professeur");
  EXPECT_EQ(Abonne.Ressources, (std::vector<std::vector<uint32_t>>{{9}}));
  // Refused: no announcement of the resources.
  refus = TypeRefusMultiple{{CODE_REFUS_COURS_VERROUILLE, 1}};
  Abonne.Recus.clear();
  const TypeRefus un = Service->ModifierRessource(c1, TypeGenreRessource::Salle, 4, 0, domaine, {});
  EXPECT_TRUE(un.Contient(CODE_REFUS_COURS_VERROUILLE));
  EXPECT_EQ(D.Journal().back(),
            "IServiceRessourceCoursDirect.ModifierRessources([" + N(c1) + "],4,[4],[]," + Semaines(domaine) + ",[])");
  EXPECT_EQ(Abonne.Recus,
            (V{"APICoursNormal/AvantModification/" + N(c1), "APICoursNormal/ApresModification/" + N(c1)}));
  EXPECT_EQ(Abonne.Ressources.size(), 1u);
}

TEST_F(APICours, DomainePotentielInchangePasseDeuxDomainesVides) {
  const TypeDomaine potentiel = Plage(1, 20);
  const uint32_t c1 = CreerCours(potentiel);
  Service->ModifierDomainePotentiel(c1, potentiel, 2, true);
  Service->ModifierDomainePotentiel(c1, Plage(10, 30), 2, false);
  EXPECT_EQ(D.Journal(), (V{"IServicePlacementCours.ModifierDomainePotentiel([" + N(c1) + "]," + Semaines(DomaineVide) +
                                "," + Semaines(DomaineVide) + ",2,0,1)",
                            "IServicePlacementCours.ModifierDomainePotentiel([" + N(c1) + "]," +
                                Semaines(Plage(21, 30)) + "," + Semaines(Plage(1, 9)) + ",2,0,0)"}));
  // A missing course: nothing called, nothing announced.
  Abonne.Recus.clear();
  EXPECT_THROW(Service->ModifierDomainePotentiel(c1 + 100, potentiel, 2, true), EExceptionArticleInexistant);
  EXPECT_EQ(D.NombreAppels(), 2);
  EXPECT_TRUE(Abonne.Recus.empty());
}

TEST_F(APICours, PoserFilsSurLesSemainesPossiblesDuFils) {
  const uint32_t fils = CreerCours(Plage(1, 10));
  Service->PoserFils(fils, 3, SemaineAB, 2, Plage(8, 15), {});
  EXPECT_EQ(D.Journal(),
            V{"IServicePlacementCours.PoserFils(" + N(fils) + ",3,2,2," + Semaines(Plage(8, 10)) + ",[])"});
}

TEST_F(APICours, DeposerEntreVerrouillageEtDeverrouillageMemeEnEchec) {
  const uint32_t c1 = CreerCours();
  const std::string verrouiller = "IServiceCoursDirect.VerrouillerCompactage(1,[],7)";
  const std::string deverrouiller = "IServiceCoursDirect.VerrouillerCompactage(-1,[],7)";
  const std::string deposer = "IServicePlacementCours.Deposer([" + N(c1) + "]," + Semaines(DomaineComplet) + ",[0])";
  Service->Deposer(c1, DomaineComplet, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
  EXPECT_EQ(D.Journal(), (V{verrouiller, deposer, deverrouiller}));
  Agir("IServicePlacementCours.Deposer", [](void* const*) { throw Exception(u"dépose refusée"); });
  Abonne.Recus.clear();
  EXPECT_THROW(Service->Deposer(c1, DomaineComplet, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles}), Exception);
  EXPECT_EQ(D.Journal(), (V{verrouiller, deposer, deverrouiller, verrouiller, deposer, deverrouiller}));
  EXPECT_EQ(Abonne.Recus,
            (V{"APICoursNormal/AvantModification/" + N(c1), "APICoursNormal/ApresModification/" + N(c1)}));
}

TEST_F(APICours, Compactages) {
  const uint32_t c1 = CreerCours();
  const std::vector<uint32_t> liste{c1};
  Service->ToutCompacter();
  Service->Compacter(TOpenArray<uint32_t>(liste));
  Service->VerrouillerTousCompactages();
  Service->DeverrouillerCompactage(TOpenArray<uint32_t>(liste));
  EXPECT_EQ(D.Journal(), (V{"IServiceCoursDirect.VerrouillerCompactage(0,[0],0)",
                            "IServiceCoursDirect.VerrouillerCompactage(0,[" + N(c1) + "],0)",
                            "IServiceCoursDirect.VerrouillerCompactage(1,[],7)",
                            "IServiceCoursDirect.VerrouillerCompactage(-1,[" + N(c1) + "],7)"}));
  EXPECT_TRUE(Abonne.Recus.empty());
}

// The single-course forms: the list form over the one course, its refusals
// as the set of their codes.
TEST_F(APICours, FormesSurUnCoursRendentLEnsembleDesCodes) {
  const uint32_t c1 = CreerCours();
  Agir("IServiceCoursDirect.ModifierRaisonEchec", [](void* const* A) {
    ArgumentService<TypeRefusMultiple>(A, 0) =
        TypeRefusMultiple{{CODE_REFUS_COURS_PLACE, 2}, {CODE_REFUS_COURS_VERROUILLE, 1}};
  });
  const TypeRefus refus = Service->ModifierEchec(c1, TypeRaisonEchec::PasDePlace);
  EXPECT_TRUE(refus.Contient(CODE_REFUS_COURS_PLACE));
  EXPECT_TRUE(refus.Contient(CODE_REFUS_COURS_VERROUILLE));
  EXPECT_FALSE(refus.Contient(CODE_REFUS_OK));
  Service->ModifierMatiereEtModalite(c1, 4, TypeModaliteDElection::Obligatoire);
  Service->ModifierVerrouSurDomaine(c1, VerrouilleMemePlace, Plage(2, 3));
  Service->CoursPereEnSimple(c1, true);
  EXPECT_EQ(D.Journal(),
            (V{"IServiceCoursDirect.ModifierRaisonEchec([" + N(c1) + "],2)",
               "IServiceCoursDirect.ModifierMatiere([" + N(c1) + "],4,2)",
               "IServiceCoursDirect.ModifierVerrouSurDomaine([" + N(c1) + "]," + Semaines(Plage(2, 3)) + ",1)",
               "IServiceCoursDirect.CoursPeresEnSimples([" + N(c1) + "],1)"}));
}

// ---- Registrations

TEST_F(APICours, LocaleSeulementEtDansLeRegistreLocalAvecZero) {
  IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceCours::IID));
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), static_cast<int32_t>(0x80000000u));
  EXPECT_EQ(Impl->IdentifiantConnexion(), 7u);
  TListeProxiesServicesInvocables liste;
  ServicesLocauxExistants::Creer(&liste, &B.Base(), B.NetBase());
  IPtr<IServiceCours> locale = ServicesInvocables::Service<IServiceCours>(&liste);
  auto* api = dynamic_cast<TAPICoursNormal*>(locale.get());
  ASSERT_NE(api, nullptr);
  EXPECT_EQ(api->IdentifiantConnexion(), 0u);
  locale.reset();
  liste.Vider();
}

}  // namespace APICoursTest
