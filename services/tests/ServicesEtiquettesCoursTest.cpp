// The course labels' and course titles' services on a small school base
// whose other services are recording doubles: the one-field changes (one
// wording alone), the announcement to a registered change notification
// only for a label on some course, the label's deletion with its links in
// one transaction, the built-in labels and titles refused, and the title's
// deletion through the course API with its refusal.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/CommandeReseauComposee.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Domaine.h"
#include "foundation/ObjetInterfacable.h"
#include "link/MessagesAvecDelai.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/NotificationEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_EtiquetteCours.h"
#include "services/timetable/ImplServiceTrv_LibelleCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/timetable/TableTrv_LibelleCours.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"

namespace ServicesEtiquettesCoursTest {

using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

const char16_t* const cRefus = u"Le traitement n'est pas autorisé sur un article par défaut";

class EtiquettesCours : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
    for (const TDescriptionService* description : {&DescriptionServiceCours, &DescriptionServiceRelationCoursEtiquette})
      D.Simuler(*description, [this, description](int32_t ASlot, void* const* AArguments) {
        const std::string nom =
            VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(Chaine(description->Methodes[ASlot].Nom));
        const auto action = FActions.find(nom);
        if (action != FActions.end()) action->second(AArguments);
      });
    // The callees' effects: a rollback must bring them back.
    Agir("IServiceRelationCoursEtiquette.SupprimerTableau", [this](void* const* A) {
      for (const uint32_t lien : Tableau(A, 1)) ASSERT_TRUE(Base().XiRelationCoursEtiquette()->Supprimer(lien));
    });
    Agir("IServiceCours.ModifierLibelle", [this](void* const* A) {
      TypeRefusMultiple refus;
      for (const uint32_t cours : Tableau(A, 1)) {
        if (CoursRefusants.count(cours) != 0) {
          refus = TypeRefusMultiple{{CODE_REFUS_COURS_VERROUILLE, 1}};
          continue;
        }
        Changer(Cours(), cours, [&](TypeCours& ACours) { ACours.NumeroLibelle = ArgumentService<uint32_t>(A, 2); });
      }
      ArgumentService<TypeRefusMultiple>(A, 0) = refus;
    });
    CreerService<TServiceEtiquetteCours>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceLibelleCours>(B.Liste(), &B.Base(), B.NetBase());
    Etiquettes = ServicesInvocables::Service<IServiceEtiquetteCours>(B.Liste());
    Libelles = ServicesInvocables::Service<IServiceLibelleCours>(B.Liste());
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
    Etiquettes.reset();
    Libelles.reset();
  }

  void Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiEtiquetteCours& XiEtiquettes() const { return *Base().XiEtiquetteCours(); }
  TXiLibelleCours& XiLibelles() const { return *Base().XiLibelleCours(); }
  TXiCours& Cours() const { return *Base().XiCours(); }
  uint32_t CreerEtiquette(const Chaine& ARaison) {
    uint32_t numero = 0;
    Etiquettes->Creer(ARaison, numero);
    return numero;
  }
  uint32_t CreerLien(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
    return LigneBrute(*Base().XiRelationCoursEtiquette(), TypeRelationCoursEtiquette{0, ACours, AEtiquette, ASemaine});
  }
  uint32_t CreerCours(uint32_t ALibelle) {
    TypeCours cours{};
    cours.NumeroLibelle = ALibelle;
    return LigneBrute(Cours(), cours);
  }
  uint32_t CreerLibelle(TypeOrigineCreationLibelleCours AOrigine, const Chaine& ALibelle) {
    TypeLibelleCours libelle{};
    libelle.OrigineCreation = AOrigine;
    libelle.Libelle = ALibelle;
    uint32_t numero = 0;
    Libelles->CreerSurModele(libelle, numero);
    return numero;
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&XiEtiquettes(), &XiLibelles(), &Cours(), Base().XiRelationCoursEtiquette()});
  }
  // A notification registered until the test ends (the registry holds it).
  TNotificationEssai* Notification() {
    auto* notification = new TNotificationEssai;
    const IPtr<INotificationChgt> inscrite(notification);
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, inscrite);
    return notification;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceEtiquetteCours> Etiquettes;
  IPtr<IServiceLibelleCours> Libelles;
  std::set<uint32_t> CoursRefusants;

 private:
  std::map<std::string, TAction> FActions;
};

// ---- Labels

TEST_F(EtiquettesCours, ModifierLibelleDeLaSalleSeule) {
  TypeEtiquetteCours modele{};
  modele.Raison = u"Déplacé";
  modele.Code = u"DE";
  modele.Libelles = {u"prof", u"groupe", u"classe", u"partie", u"salle"};
  uint32_t e = 0;
  Etiquettes->CreerSurModele(modele, e);
  Etiquettes->ModifierLibelle(e, TypeGenreRessource::Salle, u"Salle changée");
  const TypeEtiquetteCours lue = Lire(XiEtiquettes(), e);
  EXPECT_EQ(VersUtf8(lue.Libelles[4]), "Salle changée");
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lue.Libelles[i], modele.Libelles[i]) << i;
  EXPECT_EQ(VersUtf8(lue.Raison), "Déplacé");
  EXPECT_EQ(VersUtf8(lue.Code), "DE");
  EXPECT_THROW(Etiquettes->ModifierLibelle(e + 9, TypeGenreRessource::Salle, u"x"), EExceptionArticleInexistant);
  // A kind beyond the five wordings changes nothing.
  const std::string avant = Etat();
  EXPECT_THROW(Etiquettes->ModifierLibelle(e, static_cast<TypeGenreRessource>(5), u"x"), Exception);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(EtiquettesCours, AnnonceSeulementPourUneEtiquettePortee) {
  const uint32_t libre = CreerEtiquette(u"Libre");
  const uint32_t portee = CreerEtiquette(u"Portée");
  CreerLien(LigneBrute(Cours(), TypeCours{}), portee, 3);
  // Nothing registered: nothing heard, the change made.
  Etiquettes->ModifierCode(portee, u"P0");
  TNotificationEssai* const notification = Notification();
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Appel;
  };
  const Cas cas[] = {
      {"raison", [&](uint32_t A) { Etiquettes->ModifierRaison(A, u"R" + IntToStr(static_cast<int32_t>(A))); }},
      {"libelle", [&](uint32_t A) { Etiquettes->ModifierLibelle(A, TypeGenreRessource::Classe, u"c"); }},
      {"code", [&](uint32_t A) { Etiquettes->ModifierCode(A, u"C"); }},
      {"modele",
       [&](uint32_t A) {
         TypeEtiquetteCours etiquette = Lire(XiEtiquettes(), A);
         etiquette.Code = u"M";
         Etiquettes->ModifierSurModele(A, etiquette);
       }},
  };
  for (const Cas& c : cas) {
    notification->Codes.clear();
    c.Appel(libre);
    EXPECT_EQ(notification->Codes, std::vector<int32_t>{}) << c.Nom;
    c.Appel(portee);
    EXPECT_EQ(notification->Codes, std::vector<int32_t>{0}) << c.Nom;
  }
  EXPECT_EQ(VersUtf8(Lire(XiEtiquettes(), portee).Code), "M");
}

TEST_F(EtiquettesCours, SuppressionAvecSesSixLiensEnUneTransaction) {
  const uint32_t e = CreerEtiquette(u"Exceptionnel");
  const uint32_t autre = CreerEtiquette(u"Autre");
  std::vector<uint32_t> liens;
  for (int i = 0; i < 3; ++i) {
    const uint32_t cours = LigneBrute(Cours(), TypeCours{});
    liens.push_back(CreerLien(cours, e, 2));
    liens.push_back(CreerLien(cours, e, 5));
    CreerLien(cours, autre, 7);
  }
  const std::string avant = Etat();
  // The table refuses the label while a link remains: the links deleted
  // before go back.
  Agir("IServiceRelationCoursEtiquette.SupprimerTableau", [this](void* const* A) {
    const std::vector<uint32_t> tous = Tableau(A, 1);
    for (size_t i = 0; i + 1 < tous.size(); ++i) ASSERT_TRUE(Base().XiRelationCoursEtiquette()->Supprimer(tous[i]));
  });
  EXPECT_THROW(Etiquettes->Supprimer(e), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Etat(), avant);

  Agir("IServiceRelationCoursEtiquette.SupprimerTableau", [this](void* const* A) {
    for (const uint32_t lien : Tableau(A, 1)) ASSERT_TRUE(Base().XiRelationCoursEtiquette()->Supprimer(lien));
  });
  const size_t depuis = D.Journal().size();
  Etiquettes->Supprimer(e);
  EXPECT_FALSE(XiEtiquettes().ArticleExiste(e));
  EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(depuis), D.Journal().end()),
            V{"IServiceRelationCoursEtiquette.SupprimerTableau(" + DoublesServicesEssai::Liste(liens) + ",0)"});
  EXPECT_EQ(Base().XiRelationCoursEtiquette()->NbArticles(), 3u);
  EXPECT_THROW(Etiquettes->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(EtiquettesCours, EtiquettePredefinieModifiableMaisPasSupprimable) {
  const uint32_t e = CreerEtiquette(u"Annulé");
  ASSERT_TRUE(XiEtiquettes().AjouterEtiquetteProtegee(e));
  Etiquettes->ModifierRaison(e, u"Cours annulé");
  EXPECT_EQ(VersUtf8(Lire(XiEtiquettes(), e).Raison), "Cours annulé");
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Etiquettes->Supprimer(e); }), cRefus);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
}

// ---- Titles

TEST_F(EtiquettesCours, TitreOteDeSesCoursSurToutesLesSemaines) {
  const uint32_t t = CreerLibelle(OCLC_Utilisateur, u"Soutien");
  const uint32_t c1 = CreerCours(t), c2 = CreerCours(t);
  CreerCours(0);
  Libelles->ModifierLibelle(t, u"Soutien 2");
  EXPECT_EQ(VersUtf8(Lire(XiLibelles(), t).Libelle), "Soutien 2");
  Libelles->Supprimer(t);
  EXPECT_FALSE(XiLibelles().ArticleExiste(t));
  EXPECT_EQ(Lire(Cours(), c1).NumeroLibelle, 0u);
  EXPECT_EQ(Lire(Cours(), c2).NumeroLibelle, 0u);
  EXPECT_EQ(D.Journal(), V{"IServiceCours.ModifierLibelle([" + N(c1) + "," + N(c2) + "],0," +
                           TDoublesServices::Valeur(&DomaineComplet, &TypeInfo_TypeDomaine) + ")"});
}

TEST_F(EtiquettesCours, TitreRefuseParUnCoursRienNeChange) {
  const uint32_t t = CreerLibelle(OCLC_Utilisateur, u"Soutien");
  CreerCours(t);
  CoursRefusants.insert(CreerCours(t));
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Libelles->Supprimer(t); }), u"Erreur(s) lors de la suppression d'un article");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(EtiquettesCours, TitresPredefinisFiges) {
  const uint32_t td = CreerLibelle(OCLC_Pre_TD, u"TD");
  CreerCours(td);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Libelles->ModifierLibelle(td, u"Travaux"); }), cRefus);
  EXPECT_EQ(MessageDe([&] { Libelles->Supprimer(td); }), cRefus);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_THROW(Libelles->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Libelles->ModifierLibelle(td + 9, u"x"), EExceptionArticleInexistant);
}

}  // namespace ServicesEtiquettesCoursTest
