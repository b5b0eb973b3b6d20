// The course labels' links and the courses' substitutions, both services
// real on a small school base: a label stored only where a normal course is
// modified, the label equal to what the course shows not stored, the labels
// copied onto added weeks and cleared from the weeks back to normal, the
// substitution refusals, the change hook told of each creation and deletion
// of a link, and the rollback of every method that works in one
// transaction.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/CommandeReseauComposee.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/ResultatsBase.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ObjetInterfacable.h"
#include "link/ResultatsServices.h"
#include "link/ServicesBase.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/interfaces/ServiceTrv_RelationCoursSubstitut.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/NotificationEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_RelationCoursEtiquette.h"
#include "services/timetable/ImplServiceTrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"

namespace ServicesRelationsCoursEtiquetteSubstitutTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
// A course's labels: week -> label.
using TEtiquettes = std::map<uint32_t, uint32_t>;

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (const uint8_t semaine : ASemaines) domaine.Inclure(semaine);
  return domaine;
}

TypeDomaine Plage(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

class RelationsCoursEtiquetteSubstitut : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationCoursEtiquette>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationCoursSubstitut>(B.Liste(), &B.Base(), B.NetBase());
    Etiquettes = ServicesInvocables::Service<IServiceRelationCoursEtiquette>(B.Liste());
    Substituts = ServicesInvocables::Service<IServiceRelationCoursSubstitut>(B.Liste());
    Utilisateur = Etiquette(u"Sortie pédagogique");
    Autre = Etiquette(u"Voyage");
    Annule = Etiquette(u"Annulé", OCEC_Pre_Annule);
    Conseil = Etiquette(u"Conseil de classe", OCEC_Pre_AnnuleParConseil);
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
    Etiquettes.reset();
    Substituts.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationCoursEtiquette& Liens() const { return *Base().XiRelationCoursEtiquette(); }
  TXiRelationCoursSubstitut& LiensSubstitut() const { return *Base().XiRelationCoursSubstitut(); }

  uint32_t Cours(TypeStatutCours AStatut, const TypeDomaine& ADomaine = Plage(1, 52)) const {
    TypeCours cours{};
    cours.StatutCours = AStatut;
    cours.DomaineCours = ADomaine;
    cours.DomainePotentiel = ADomaine;
    return LigneBrute(*Base().XiCours(), cours);
  }
  uint32_t Etiquette(const Chaine& ARaison,
                     TypeOrigineCreationEtiquetteCours AOrigine = OCEC_Utilisateur) const {
    TypeEtiquetteCours etiquette{};
    etiquette.OrigineCreation = AOrigine;
    etiquette.Raison = ARaison;
    return LigneBrute(*Base().XiEtiquetteCours(), etiquette);
  }
  // A cancellation by hand of the course over the weeks.
  void Annuler(uint32_t ACours, const TypeDomaine& ADomaine) const {
    LigneBrute(*Base().XiAnnulationCours(), TypeAnnulationCours{0, ACours, cacManuelle, 0, ADomaine});
  }
  uint32_t Substitution(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine) const {
    return LigneBrute(LiensSubstitut(), TypeRelationCoursSubstitut{0, ANormal, ASubstitut, ADomaine});
  }
  uint32_t Lien(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) const {
    return LigneBrute(Liens(), TypeRelationCoursEtiquette{0, ACours, AEtiquette, ASemaine});
  }
  void Lier(uint32_t ACours, uint32_t AEtiquette, const TypeDomaine& ADomaine) const {
    for (uint8_t semaine = 1; semaine <= 55; ++semaine)
      if (ADomaine.Contient(semaine)) Lien(ACours, AEtiquette, semaine);
  }
  TEtiquettes EtiquettesDe(uint32_t ACours) const {
    TEtiquettes etiquettes;
    const TypeListeCardinal liens = Liens().NumerosRelationsDeCours(ACours);
    for (int32_t i = 0; i < liens.Count(); ++i) {
      const TypeRelationCoursEtiquette lien = Lire(Liens(), liens.Element(i));
      etiquettes[lien.Semaine] = lien.NumeroEtiquetteCours;
    }
    return etiquettes;
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Liens(), &LiensSubstitut(), Base().XiCours(), Base().XiEtiquetteCours()});
  }
  // A hook registered until the test ends (the registry holds it).
  TNotificationEssai* Notification() {
    auto* notification = new TNotificationEssai;
    const IPtr<INotificationChgt> inscrite(notification);
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, inscrite);
    return notification;
  }

  TBaseServicesEssai B;
  IPtr<IServiceRelationCoursEtiquette> Etiquettes;
  IPtr<IServiceRelationCoursSubstitut> Substituts;
  uint32_t Utilisateur = 0;
  uint32_t Autre = 0;
  uint32_t Annule = 0;
  uint32_t Conseil = 0;
};

// ---- Labels: creation

TEST_F(RelationsCoursEtiquetteSubstitut, CreerSeulementOuLeCoursNormalEstModifie) {
  struct Cas {
    const char* Nom;
    TypeStatutCours Statut;
    // What modifies the course, on a course of weeks 1 to 52.
    std::function<void(uint32_t)> Modifier;
    uint32_t Semaine;
    bool Cree;
  };
  const Cas cas[] = {
      {"normal inchangé", EnseignementNormal, {}, 5, false},
      {"normal annulé cette semaine", EnseignementNormal,
       [this](uint32_t C) { Annuler(C, Semaines({5})); }, 5, true},
      {"normal annulé une autre semaine", EnseignementNormal,
       [this](uint32_t C) { Annuler(C, Semaines({6})); }, 5, false},
      {"normal remplacé cette semaine", EnseignementNormal,
       [this](uint32_t C) { Substitution(C, Cours(EnseignementRemplacement, Semaines({5})), Semaines({4, 5})); },
       5, true},
      {"normal, semaine au-delà de 55", EnseignementNormal,
       [this](uint32_t C) { Annuler(C, Plage(1, 52)); }, 56, false},
      {"cours annulé", EnseignementAnnule, {}, 5, true},
      {"cours de remplacement", EnseignementRemplacement, {}, 7, true},
      {"permanence", EnseignementPermanence, {}, 9, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = Cours(c.Statut);
    if (c.Modifier) c.Modifier(cours);
    const int32_t avant = Liens().NbArticles();
    uint32_t cree = 99;
    Etiquettes->Creer(cours, Utilisateur, c.Semaine, cree);
    if (!c.Cree) {
      EXPECT_EQ(cree, 0u);
      EXPECT_EQ(Liens().NbArticles(), avant);
      continue;
    }
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(Liens().NbArticles(), avant + 1);
    const TypeRelationCoursEtiquette lien = Lire(Liens(), cree);
    EXPECT_EQ(lien.NumeroCours, cours);
    EXPECT_EQ(lien.NumeroEtiquetteCours, Utilisateur);
    EXPECT_EQ(lien.Semaine, c.Semaine);
    EXPECT_NE(lien.Ident, 0u);
  }
}

TEST_F(RelationsCoursEtiquetteSubstitut, CreerRefuseUnCoursAbsentEtUneEtiquetteAbsente) {
  const uint32_t annule = Cours(EnseignementAnnule);
  const std::string avant = Etat();
  uint32_t cree = 99;
  EXPECT_THROW(Etiquettes->Creer(annule + 50, Utilisateur, 5, cree), EExceptionArticleInexistant);
  EXPECT_EQ(cree, 0u);
  EXPECT_THROW(Etiquettes->Creer(0, Utilisateur, 5, cree), EExceptionArticleInexistant);
  // The label is the table's check.
  EXPECT_THROW(Etiquettes->Creer(annule, Utilisateur + 50, 5, cree), EExceptionReferencementInvalide);
  EXPECT_EQ(Etat(), avant);
  // One label per course and week.
  Etiquettes->Creer(annule, Utilisateur, 5, cree);
  const std::string apres = Etat();
  EXPECT_THROW(Etiquettes->Creer(annule, Autre, 5, cree), Exception);
  EXPECT_EQ(Etat(), apres);
}

// ---- Labels: the change hook

TEST_F(RelationsCoursEtiquetteSubstitut, NotificationApresChaqueCreationEtSuppression) {
  const uint32_t annule = Cours(EnseignementAnnule);
  const uint32_t normal = Cours(EnseignementNormal);
  uint32_t cree = 0;
  // Nothing registered: the links are made and deleted all the same.
  Etiquettes->Creer(annule, Utilisateur, 1, cree);
  ASSERT_NE(cree, 0u);
  Etiquettes->Supprimer(cree);
  EXPECT_EQ(Liens().NbArticles(), 0);

  TNotificationEssai* const notification = Notification();
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    size_t Appels;
  };
  const Cas cas[] = {
      {"création", [&] { Etiquettes->Creer(annule, Utilisateur, 2, cree); }, 1},
      {"création refusée par la semaine", [&] { Etiquettes->Creer(normal, Utilisateur, 2, cree); }, 0},
      {"suppression", [&] { Etiquettes->Supprimer(Liens().NumeroRelation(annule, 2)); }, 1},
      {"suppression d'un lien absent", [&] { EXPECT_THROW(Etiquettes->Supprimer(0), EExceptionArticleInexistant); },
       0},
      {"tableau de deux",
       [&] {
         Etiquettes->SupprimerTableau({Lien(annule, Autre, 3), Lien(annule, Autre, 4)}, OOT_AnnulerSiErreur);
       },
       2},
      {"changement d'étiquette", [&] {
         Lien(annule, Autre, 6);
         Etiquettes->ChangerEtiquetteDuCours(annule, Utilisateur, 6);
       },
       2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    notification->Codes.clear();
    c.Appel();
    // Code 0: the courses and their labels.
    EXPECT_EQ(notification->Codes, std::vector<int32_t>(c.Appels, 0));
  }
  EXPECT_EQ(EtiquettesDe(annule), (TEtiquettes{{6, Utilisateur}}));
}

// ---- Labels: deletion

TEST_F(RelationsCoursEtiquetteSubstitut, SupprimerTableauCompteSesSucces) {
  const uint32_t annule = Cours(EnseignementAnnule);
  const uint32_t a = Lien(annule, Utilisateur, 1);
  const uint32_t b = Lien(annule, Utilisateur, 2);
  const uint32_t absent = b + 10;
  const IPtr<IResultat> resultat = Etiquettes->SupprimerTableau({a, absent, b}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{absent});
  EXPECT_EQ(Liens().NbArticles(), 0);
  EXPECT_FALSE(Etiquettes->SupprimerTableau({}, OOT_ContinuerSiErreur));
}

TEST_F(RelationsCoursEtiquetteSubstitut, SupprimerSiCoursNonAnnuleGardeLesSemainesModifiees) {
  // Weeks 1 to 10; cancelled by hand on week 3, replaced on week 4.
  const uint32_t normal = Cours(EnseignementNormal, Plage(1, 10));
  Annuler(normal, Semaines({3}));
  Substitution(normal, Cours(EnseignementRemplacement), Semaines({4}));
  Lier(normal, Utilisateur, Plage(2, 6));
  Etiquettes->SupprimerSiCoursNonAnnule(normal, Plage(1, 5).FSemaines);
  // Week 6 lies outside the weeks asked; 3 and 4 are modified.
  EXPECT_EQ(EtiquettesDe(normal), (TEtiquettes{{3, Utilisateur}, {4, Utilisateur}, {6, Utilisateur}}));

  // Another course keeps its labels whatever the weeks.
  const uint32_t annule = Cours(EnseignementAnnule, Plage(1, 10));
  Lier(annule, Utilisateur, Plage(2, 3));
  Etiquettes->SupprimerSiCoursNonAnnule(annule, Plage(1, 10).FSemaines);
  EXPECT_EQ(EtiquettesDe(annule).size(), 2u);
  EXPECT_THROW(Etiquettes->SupprimerSiCoursNonAnnule(annule + 50, Plage(1, 10).FSemaines),
               EExceptionArticleInexistant);
}

// ---- Labels: changes

TEST_F(RelationsCoursEtiquetteSubstitut, ChangerEtiquetteDuCoursSaufCeQueLeCoursMontreDeja) {
  struct Cas {
    const char* Nom;
    TypeStatutCours Statut;
    bool AnnuleALaMain;
    // The label asked for; the course carries Utilisateur on week 5 before.
    uint32_t Demandee;
    bool Cree;
  };
  const Cas cas[] = {
      {"cours annulé, sa propre raison", EnseignementAnnule, false, Annule, false},
      {"cours annulé, une autre étiquette", EnseignementAnnule, false, Autre, true},
      {"normal annulé à la main, sa raison", EnseignementNormal, true, Annule, false},
      {"normal annulé à la main, une autre", EnseignementNormal, true, Autre, true},
      // The creation's weeks rule: the old label goes, none comes.
      {"normal inchangé", EnseignementNormal, false, Autre, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = Cours(c.Statut);
    if (c.AnnuleALaMain) Annuler(cours, Semaines({5}));
    Lien(cours, Utilisateur, 5);
    Lien(cours, Utilisateur, 6);
    Etiquettes->ChangerEtiquetteDuCours(cours, c.Demandee, 5);
    TEtiquettes attendues{{6, Utilisateur}};
    if (c.Cree) attendues[5] = c.Demandee;
    EXPECT_EQ(EtiquettesDe(cours), attendues);
  }
}

TEST_F(RelationsCoursEtiquetteSubstitut, ChangerEtiquetteDuCoursVerifieAvantTout) {
  const uint32_t annule = Cours(EnseignementAnnule);
  Lien(annule, Utilisateur, 5);
  const std::string avant = Etat();
  EXPECT_THROW(Etiquettes->ChangerEtiquetteDuCours(annule + 50, Autre, 5), EExceptionArticleInexistant);
  EXPECT_THROW(Etiquettes->ChangerEtiquetteDuCours(annule, 0, 5), EExceptionArticleInexistant);
  EXPECT_THROW(Etiquettes->ChangerEtiquetteDuCours(annule, Autre + 50, 5), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  // A creation that fails after the old label went brings it back.
  Notification()->RefuserAuAppel = 2;
  EXPECT_EQ(MessageDe([&] { Etiquettes->ChangerEtiquetteDuCours(annule, Autre, 5); }), u"notification refusée");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsCoursEtiquetteSubstitut, ChangerEtiquetteDesCoursEnUneTransaction) {
  const uint32_t premier = Cours(EnseignementAnnule);
  const uint32_t second = Cours(EnseignementPermanence);
  Lien(premier, Utilisateur, 8);
  Etiquettes->ChangerEtiquetteDesCours({premier, second}, Autre, 8);
  EXPECT_EQ(EtiquettesDe(premier), (TEtiquettes{{8, Autre}}));
  EXPECT_EQ(EtiquettesDe(second), (TEtiquettes{{8, Autre}}));
  // The second course missing: the first one's change is undone.
  const std::string avant = Etat();
  EXPECT_THROW(Etiquettes->ChangerEtiquetteDesCours({premier, second + 50}, Utilisateur, 8),
               EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsCoursEtiquetteSubstitut, AffecterEtiquettesSemainesSurCours) {
  const uint32_t annule = Cours(EnseignementAnnule);
  const TypeDomaine domaine = Plage(1, 10);
  const std::string vide = Etat();
  // Arrays of different lengths: refused before anything, even for a
  // course that does not exist.
  for (const uint32_t cours : {annule, annule + 50}) {
    try {
      Etiquettes->AffecterEtiquettesSemainesSurCours(cours, domaine, {3, 4}, {Utilisateur});
      ADD_FAILURE() << "aucune exception";
    } catch (EResultat& e) {
      EXPECT_EQ(e.Message(), u"Modification impossible");
      EXPECT_TRUE(dynamic_cast<TResultatBaseModificationImpossible*>(e.GetResultat().get()));
    }
  }
  // A missing course, or nothing to do: nothing, no error.
  Etiquettes->AffecterEtiquettesSemainesSurCours(annule + 50, domaine, {3}, {Utilisateur});
  Etiquettes->AffecterEtiquettesSemainesSurCours(annule, domaine, {}, {});
  EXPECT_EQ(Etat(), vide);

  // Week 12 lies outside the domain: its pair is ignored.
  Etiquettes->AffecterEtiquettesSemainesSurCours(annule, domaine, {3, 12, 4}, {Utilisateur, Autre, Autre});
  EXPECT_EQ(EtiquettesDe(annule), (TEtiquettes{{3, Utilisateur}, {4, Autre}}));

  // A missing label at the second pair undoes the first.
  const std::string avant = Etat();
  EXPECT_THROW(Etiquettes->AffecterEtiquettesSemainesSurCours(annule, domaine, {3, 4}, {Autre, Autre + 50}),
               EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsCoursEtiquetteSubstitut, AjouterDomaineSeulementSiUneMemeEtiquetteSurToutLAncien) {
  struct Cas {
    const char* Nom;
    TypeStatutCours Statut;
    TEtiquettes Avant;
    TypeDomaine Ancien;
    TypeDomaine Nouveau;
    TEtiquettes Ajoutees;
  };
  const Cas cas[] = {
      {"une même étiquette partout", EnseignementAnnule, {{3, Utilisateur}, {4, Utilisateur}}, Plage(3, 4),
       Plage(3, 6), {{5, Utilisateur}, {6, Utilisateur}}},
      {"deux étiquettes", EnseignementAnnule, {{3, Utilisateur}, {4, Autre}}, Plage(3, 4), Plage(3, 6), {}},
      {"une semaine sans étiquette", EnseignementAnnule, {{3, Utilisateur}}, Plage(3, 4), Plage(3, 6), {}},
      {"ancien domaine vide", EnseignementAnnule, {}, DomaineVide, Plage(3, 6), {}},
      {"rien d'ajouté", EnseignementAnnule, {{3, Utilisateur}, {4, Utilisateur}}, Plage(3, 4), Semaines({3}), {}},
      {"semaine ajoutée déjà étiquetée", EnseignementAnnule, {{3, Utilisateur}, {4, Utilisateur}, {6, Autre}},
       Plage(3, 4), Plage(3, 6), {{5, Utilisateur}}},
      // Cancelled by hand on weeks 3 to 5: week 6 goes on unchanged.
      {"cours normal", EnseignementNormal, {{3, Utilisateur}, {4, Utilisateur}}, Plage(3, 4), Plage(3, 6),
       {{5, Utilisateur}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = Cours(c.Statut);
    if (c.Statut == EnseignementNormal) Annuler(cours, Plage(3, 5));
    for (const auto& [semaine, etiquette] : c.Avant) Lien(cours, etiquette, semaine);
    Etiquettes->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(cours, c.Ancien, c.Nouveau);
    TEtiquettes attendues = c.Avant;
    attendues.insert(c.Ajoutees.begin(), c.Ajoutees.end());
    EXPECT_EQ(EtiquettesDe(cours), attendues);
  }
}

TEST_F(RelationsCoursEtiquetteSubstitut, EtiqueterCoursPourConseilSiPasDeja) {
  // Cancelled by hand on weeks 2 to 4; week 3 already labelled.
  const uint32_t normal = Cours(EnseignementNormal);
  Annuler(normal, Plage(2, 4));
  Lien(normal, Utilisateur, 3);
  const std::string avant = Etat();
  // The second creation fails: the first is undone.
  TNotificationEssai* const notification = Notification();
  notification->RefuserAuAppel = 2;
  EXPECT_EQ(MessageDe([&] { Etiquettes->EtiqueterCoursPourConseilSiPasDeja(normal, Plage(2, 5)); }),
            u"notification refusée");
  EXPECT_EQ(Etat(), avant);
  notification->RefuserAuAppel = 0;
  Etiquettes->EtiqueterCoursPourConseilSiPasDeja(normal, Plage(2, 5));
  // Week 5: the course takes place unchanged.
  EXPECT_EQ(EtiquettesDe(normal), (TEtiquettes{{2, Conseil}, {3, Utilisateur}, {4, Conseil}}));
}

// ---- Substitutions

TEST_F(RelationsCoursEtiquetteSubstitut, CreerSubstitutionSelonLesStatuts) {
  struct Cas {
    TypeStatutCours Normal;
    TypeStatutCours Substitut;
    bool Accepte;
  };
  const Cas cas[] = {
      {EnseignementNormal, EnseignementRemplacement, true},
      {EnseignementNormal, EnseignementAnnule, true},
      {EnseignementNormal, EnseignementPermanence, true},
      {EnseignementNormal, EnseignementNormal, false},
      {EnseignementNormal, ConseilDeClasse, false},
      {EnseignementRemplacement, EnseignementRemplacement, false},
      {EnseignementAnnule, EnseignementAnnule, false},
      {EnseignementPermanence, EnseignementRemplacement, false},
      {ConseilDeClasse, EnseignementRemplacement, false},
  };
  const TypeDomaine domaine = Semaines({4, 9});
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Normal)) + " remplacé par " +
                 std::to_string(static_cast<int>(c.Substitut)));
    const uint32_t normal = Cours(c.Normal);
    const uint32_t substitut = Cours(c.Substitut);
    const std::string avant = Etat();
    uint32_t cree = 99;
    if (!c.Accepte) {
      try {
        Substituts->Creer(normal, substitut, domaine, cree);
        ADD_FAILURE() << "aucune exception";
      } catch (const EArgumentInvalide& e) {
        EXPECT_EQ(e.Message(), u"Relation cours-substitut créée avec mauvais status cours");
      }
      EXPECT_EQ(cree, 0u);
      EXPECT_EQ(Etat(), avant);
      continue;
    }
    Substituts->Creer(normal, substitut, domaine, cree);
    ASSERT_NE(cree, 0u);
    const TypeRelationCoursSubstitut lien = Lire(LiensSubstitut(), cree);
    EXPECT_EQ(lien.NumeroCoursNormal, normal);
    EXPECT_EQ(lien.NumeroCoursSubstitut, substitut);
    EXPECT_EQ(lien.Domaine.Image(), domaine.Image());
    EXPECT_NE(lien.Ident, 0u);
  }
}

TEST_F(RelationsCoursEtiquetteSubstitut, CreerSubstitutionRefuseCoursAbsentsEtDomaineVide) {
  const uint32_t normal = Cours(EnseignementNormal);
  const uint32_t substitut = Cours(EnseignementRemplacement);
  const std::string avant = Etat();
  uint32_t cree = 99;
  EXPECT_THROW(Substituts->Creer(normal + 50, substitut, Semaines({3}), cree), EExceptionArticleInexistant);
  EXPECT_EQ(cree, 0u);
  EXPECT_THROW(Substituts->Creer(normal, 0, Semaines({3}), cree), EExceptionArticleInexistant);
  // Week 53 is no week of the year: the domain is empty. The states are not
  // looked at then.
  for (const TypeDomaine& vide : {DomaineVide, Semaines({53})}) {
    for (const uint32_t remplacant : {substitut, normal}) {
      cree = 99;
      try {
        Substituts->Creer(normal, remplacant, vide, cree);
        ADD_FAILURE() << "aucune exception";
      } catch (const EArgumentInvalide& e) {
        EXPECT_EQ(e.Message(), u"");
      }
      EXPECT_EQ(cree, 0u);
    }
  }
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsCoursEtiquetteSubstitut, ModifierDomaineSuitLesEtiquettes) {
  // The normal course is replaced on weeks 3 and 4, both labelled; it is
  // also cancelled by hand on week 8.
  const uint32_t normal = Cours(EnseignementNormal);
  const uint32_t remplacement = Cours(EnseignementRemplacement);
  Annuler(normal, Semaines({8}));
  const uint32_t lien = Substitution(normal, remplacement, Plage(3, 4));
  Lier(normal, Utilisateur, Plage(3, 4));

  // Weeks added: the one label follows onto them.
  Substituts->ModifierDomaine(lien, DomaineVide, Plage(5, 6));
  EXPECT_EQ(Lire(LiensSubstitut(), lien).Domaine, Plage(3, 6));
  EXPECT_EQ(EtiquettesDe(normal), (TEtiquettes{{3, Utilisateur}, {4, Utilisateur}, {5, Utilisateur}, {6, Utilisateur}}));

  // Weeks removed: their labels go, those of the weeks kept stay.
  Substituts->ModifierDomaine(lien, Plage(5, 6), DomaineVide);
  EXPECT_EQ(Lire(LiensSubstitut(), lien).Domaine, Plage(3, 4));
  EXPECT_EQ(EtiquettesDe(normal), (TEtiquettes{{3, Utilisateur}, {4, Utilisateur}}));

  // Every week removed: the link goes, then the labels of the weeks where
  // the course is back to normal (week 8 stays cancelled).
  Lien(normal, Autre, 8);
  Substituts->ModifierDomaine(lien, Semaines({3, 4, 8}), DomaineVide);
  EXPECT_FALSE(LiensSubstitut().ArticleExiste(lien));
  EXPECT_EQ(EtiquettesDe(normal), (TEtiquettes{{8, Autre}}));
  EXPECT_THROW(Substituts->ModifierDomaine(lien, DomaineVide, Plage(1, 2)), EExceptionArticleInexistant);
}

TEST_F(RelationsCoursEtiquetteSubstitut, ModifierDomaineAnnuleToutSurEchec) {
  const uint32_t normal = Cours(EnseignementNormal);
  const uint32_t lien = Substitution(normal, Cours(EnseignementAnnule), Plage(3, 6));
  Lier(normal, Utilisateur, Plage(3, 6));
  const std::string avant = Etat();
  TNotificationEssai* const notification = Notification();
  struct Cas {
    const char* Nom;
    TypeDomaine Enleve;
    TypeDomaine Ajoute;
    // The hook's call that fails: a creation raises its own error, a
    // deletion inside the array deletion the array's partial result.
    int32_t Refus;
  };
  const Cas cas[] = {
      {"étiquette ajoutée", DomaineVide, Plage(7, 8), 2},
      {"seconde étiquette enlevée", Plage(5, 6), DomaineVide, 2},
      {"lien supprimé", Plage(3, 6), DomaineVide, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    notification->Codes.clear();
    notification->RefuserAuAppel = c.Refus;
    EXPECT_THROW(Substituts->ModifierDomaine(lien, c.Enleve, c.Ajoute), Exception);
    EXPECT_EQ(notification->Codes.size(), static_cast<size_t>(c.Refus));
    EXPECT_EQ(Etat(), avant);
  }
}

TEST_F(RelationsCoursEtiquetteSubstitut, SupprimerSubstitutionNettoieLesEtiquettes) {
  const uint32_t normal = Cours(EnseignementNormal);
  const uint32_t premier = Substitution(normal, Cours(EnseignementRemplacement), Plage(3, 4));
  const uint32_t second = Substitution(normal, Cours(EnseignementPermanence), Plage(4, 5));
  Lier(normal, Utilisateur, Plage(3, 5));
  Substituts->Supprimer(premier);
  // Week 4 is still replaced by the second link.
  EXPECT_FALSE(LiensSubstitut().ArticleExiste(premier));
  EXPECT_EQ(EtiquettesDe(normal), (TEtiquettes{{4, Utilisateur}, {5, Utilisateur}}));
  EXPECT_THROW(Substituts->Supprimer(premier), EExceptionArticleInexistant);
  EXPECT_THROW(Substituts->Supprimer(0), EExceptionArticleInexistant);

  const uint32_t absent = second + 10;
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Substituts->SupprimerTableau({second, absent}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{absent});
  EXPECT_EQ(LiensSubstitut().NbArticles(), 0);
  EXPECT_TRUE(EtiquettesDe(normal).empty());
}

}  // namespace ServicesRelationsCoursEtiquetteSubstitutTest
