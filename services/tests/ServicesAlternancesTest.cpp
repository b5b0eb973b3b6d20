// The alternations' services on a small school base whose other services
// are recording doubles: creation and the one-field changes (the code
// guarded, the others not, so the predefined rows take them too), the
// deletion's moves to the empty alternation in their order and in one
// transaction (a failure anywhere restores every row), a course that
// refuses or a course link that cannot be changed keeping the row, the
// array deletion's counts, the weekly calendar's clean-up, and the
// administrative import's alternations.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/MessagesAvecDelai.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_AlternanceGEP.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Alternance.h"
#include "tables/administrative-import/TableTrv_AlternanceGEP.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"

namespace ServicesAlternancesTest {

using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

using CalendriersEssai::Dom;
using CalendriersEssai::N;

const char16_t* const cRefus = u"Le traitement n'est pas autorisé sur un article par défaut";

class Alternances : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
    for (const TDescriptionService* description :
         {&DescriptionServiceCours, &DescriptionServiceRessourceCoursDirect, &DescriptionServiceSaisiePrecision,
          &DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier})
      Simuler(*description);
    // The callees' effects, so that the table's own checks see them and a
    // rollback must bring them back.
    Agir("IServiceCours.ModifierAlternance", [this](void* const* A) {
      const uint32_t cours = ArgumentService<uint32_t>(A, 1);
      if (CoursRefusants.count(cours) != 0) {
        ArgumentService<TypeRefus>(A, 0) = TypeRefus{CODE_REFUS_COURS_VERROUILLE};
        return;
      }
      Changer(Cours(), cours, [&](TypeCours& ACours) { ACours.NumeroAlternance = ArgumentService<uint32_t>(A, 2); });
    });
    Agir("IServiceRessourceCoursDirect.ModifierPrecisionDeRelation",
         [](void* const*) { throw EOperationNonApplicable(u"Opération non applicable"); });
    Agir("IServiceSaisiePrecision.ModifierAlternanceTableau", [this](void* const* A) {
      for (const uint32_t saisie : Tableau(A, 1))
        Changer(*Base().XiSaisiePrecision(), saisie, [&](TypeSaisiePrecision& ASaisie) {
          ASaisie.NumeroAlternancePrecisee = ArgumentService<uint32_t>(A, 2);
        });
    });
    Agir("IServiceRelationAlternancePeriodeCalendrierCalendrier.SupprimerTableau", [this](void* const* A) {
      for (const uint32_t lien : Tableau(A, 1))
        ASSERT_TRUE(Base().XiRelationAlternancePeriodeCalendrierCalendrier()->Supprimer(lien));
    });
    CreerService<TServiceAlternance>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceAlternanceGEP>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceAlternance>(B.Liste());
    Vide = Creer(OCA_Vide, u"vide");
    Xi().SetNumeroAlternancePredefinie(OCA_Vide, Vide);
  }
  void TearDown() override { Service.reset(); }

  TXiAlternance& Xi() const { return *Base().XiAlternance(); }
  TXiCours& Cours() const { return *Base().XiCours(); }
  // An alternation of the every-week choice and no weeks, kept out of the table's cache
  // whatever its origin.
  uint32_t Creer(TypeOrigineCreationAlternance AOrigine, const Chaine& ACode) {
    return Alternance(ACode, 0, TypeDomaine(), AOrigine, TypeChoixFrequencePlace{TypeFrequencePlace::H}, false);
  }
  // A course of no calendar.
  uint32_t CreerCours(uint32_t AAlternance) { return TCalendriersEssai::Cours(0, AAlternance); }
  uint32_t CreerSaisie(uint32_t AAlternance) {
    TypeSaisiePrecision saisie{};
    saisie.NumeroAlternancePrecisee = AAlternance;
    return LigneBrute(*Base().XiSaisiePrecision(), saisie);
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Xi(), &Cours(), Base().XiSaisiePrecision(), Base().XiRelationCoursRessource(),
                                     Base().XiRelationAlternancePeriodeCalendrierCalendrier()});
  }
  V JournalDepuis(size_t ADepuis) const {
    return V(D.Journal().begin() + static_cast<std::ptrdiff_t>(ADepuis), D.Journal().end());
  }

  IPtr<IServiceAlternance> Service;
  std::set<uint32_t> CoursRefusants;
};

// ---- Creation and changes

TEST_F(Alternances, CreerPuisModifierUnChampALaFois) {
  TypeDomaine domaine;
  domaine.InclurePlage(3, 9);
  uint32_t a = 0;
  Service->Creer(OCA_Expl_Hebdo, u"S3", 2, TypeChoixFrequencePlace{TypeFrequencePlace::QZ1}, domaine, a);
  TypeAlternance lue = Lire(Xi(), a);
  EXPECT_EQ(lue.OrigineCreation, OCA_Expl_Hebdo);
  EXPECT_EQ(VersUtf8(lue.Code), "S3");
  EXPECT_EQ(lue.Numerateur, 2u);
  EXPECT_EQ(lue.ChoixFrequence, TypeChoixFrequencePlace{TypeFrequencePlace::QZ1});
  EXPECT_EQ(lue.DomaineAlternance, domaine);

  // The frequency alone changes.
  Service->ModifierChoixFrequence(a, TypeChoixFrequencePlace{TypeFrequencePlace::H, TypeFrequencePlace::QZ2});
  const TypeAlternance apres = Lire(Xi(), a);
  EXPECT_EQ(apres.ChoixFrequence, (TypeChoixFrequencePlace{TypeFrequencePlace::H, TypeFrequencePlace::QZ2}));
  EXPECT_EQ(apres.Numerateur, 2u);
  EXPECT_EQ(apres.DomaineAlternance, domaine);
  EXPECT_EQ(VersUtf8(apres.Code), "S3");

  TypeAlternance modele{};
  modele.Code = u"M";
  uint32_t m = 0;
  Service->CreerSurModele(modele, m);
  EXPECT_EQ(VersUtf8(Lire(Xi(), m).Code), "M");
  EXPECT_EQ(modele.Ident, Lire(Xi(), m).Ident);
}

TEST_F(Alternances, SeulLeCodeEstGardeSurLesPredefinies) {
  TypeDomaine semaines;
  semaines.InclurePlage(1, 4);
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Appel;
    bool Garde;
  };
  const Cas cas[] = {
      {"code", [&](uint32_t A) { Service->ModifierCode(A, u"X"); }, true},
      {"numerateur", [&](uint32_t A) { Service->ModifierNumerateur(A, 7); }, false},
      {"frequence",
       [&](uint32_t A) { Service->ModifierChoixFrequence(A, TypeChoixFrequencePlace{TypeFrequencePlace::QZ2}); },
       false},
      {"semaines", [&](uint32_t A) { Service->ModifierDomaineAlternance(A, semaines); }, false},
  };
  for (const Cas& c : cas) {
    const std::string avant = Etat();
    if (c.Garde) {
      EXPECT_EQ(MessageDe([&] { c.Appel(Vide); }), cRefus) << c.Nom;
      EXPECT_EQ(Etat(), avant) << c.Nom;
    } else {
      EXPECT_NO_THROW(c.Appel(Vide)) << c.Nom;
    }
    EXPECT_THROW(c.Appel(Vide + 50), EExceptionArticleInexistant) << c.Nom;
  }
  const TypeAlternance vide = Lire(Xi(), Vide);
  EXPECT_EQ(VersUtf8(vide.Code), "vide");
  EXPECT_EQ(vide.Numerateur, 7u);
  EXPECT_EQ(vide.ChoixFrequence, TypeChoixFrequencePlace{TypeFrequencePlace::QZ2});
  EXPECT_EQ(vide.DomaineAlternance, semaines);
}

// ---- Deletion

TEST_F(Alternances, SuppressionDeplaceCoursEtSaisiesSurLAlternanceVide) {
  const uint32_t a = Creer(OCA_Utilisateur, u"A");
  const uint32_t c1 = CreerCours(a), c2 = CreerCours(a), autre = CreerCours(Vide);
  const uint32_t s = CreerSaisie(a);
  const uint32_t lien = Lier(a, 3, 0);
  Service->Supprimer(a);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_EQ(Lire(Cours(), c1).NumeroAlternance, Vide);
  EXPECT_EQ(Lire(Cours(), c2).NumeroAlternance, Vide);
  EXPECT_EQ(Lire(Cours(), autre).NumeroAlternance, Vide);
  EXPECT_EQ(Lire(*Base().XiSaisiePrecision(), s).NumeroAlternancePrecisee, Vide);
  EXPECT_FALSE(Base().XiRelationAlternancePeriodeCalendrierCalendrier()->ArticleExiste(lien));
  EXPECT_EQ(D.Journal(),
            (V{"IServiceCours.ModifierAlternance(" + N(c1) + "," + N(Vide) + "," + Dom(DomaineComplet) + ")",
               "IServiceCours.ModifierAlternance(" + N(c2) + "," + N(Vide) + "," + Dom(DomaineComplet) + ")",
               "IServiceSaisiePrecision.ModifierAlternanceTableau([" + N(s) + "]," + N(Vide) + ",0)",
               "IServiceRelationAlternancePeriodeCalendrierCalendrier.SupprimerTableau([" + N(lien) + "],0)"}));
}

TEST_F(Alternances, UnEchecAChaqueEtapeRestaureToutesLesLignes) {
  const uint32_t a = Creer(OCA_Utilisateur, u"A");
  CreerCours(a);
  CreerCours(a);
  CreerSaisie(a);
  Lier(a, 3, 0);
  const std::string avant = Etat();
  // The four calls, each failing in turn: every change made before it in
  // the same transaction goes back.
  for (int32_t appel = 1; appel <= 4; ++appel) {
    const size_t depuis = D.Journal().size();
    D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(a); }), u"refusé") << appel;
    EXPECT_EQ(JournalDepuis(depuis).size(), static_cast<size_t>(appel));
    EXPECT_EQ(Etat(), avant) << appel;
  }
  D.EchouerAuAppel(0, {});
}

TEST_F(Alternances, LienDeCoursOuCoursRefusantGardeLaLigne) {
  const uint32_t a = Creer(OCA_Utilisateur, u"A");
  const uint32_t c1 = CreerCours(a);
  TypeRelationCoursRessource relation{};
  relation.NumeroCours = c1;
  relation.NumeroAlternance = a;
  const uint32_t r = LigneBrute(*Base().XiRelationCoursRessource(), relation);
  const std::string avant = Etat();
  EXPECT_THROW(Service->Supprimer(a), EOperationNonApplicable);
  EXPECT_EQ(Etat(), avant);
  const TypePrecisionsRelation precisions{cccAlternanceRelation};
  EXPECT_EQ(D.Journal().back(), "IServiceRessourceCoursDirect.ModifierPrecisionDeRelation(" + N(r) + "," +
                                    TDoublesServices::Valeur(&precisions, &TypeInfo_TypePrecisionsRelation) + ",0," +
                                    N(Vide) + ",0,\"\")");

  // Without the link, a course that refuses keeps the alternation: the
  // table then refuses the row, and the other course goes back.
  ASSERT_TRUE(Base().XiRelationCoursRessource()->Supprimer(r));
  const uint32_t c2 = CreerCours(a);
  CoursRefusants.insert(c1);
  const std::string sansLien = Etat();
  EXPECT_THROW(Service->Supprimer(a), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Etat(), sansLien);
  EXPECT_EQ(Lire(Cours(), c2).NumeroAlternance, a);
}

TEST_F(Alternances, SupprimerZeroOuPredefinie) {
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(Vide); }), cRefus);
  EXPECT_TRUE(Xi().ArticleExiste(Vide));
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Alternances, TableauDontLaDeuxiemeEstPredefinie) {
  const uint32_t a = Creer(OCA_Utilisateur, u"A"), b = Creer(OCA_Utilisateur, u"B");
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->SupprimerTableau({a, Vide, b}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(partiel->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{Vide});
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_FALSE(Xi().ArticleExiste(b));
  EXPECT_TRUE(Xi().ArticleExiste(Vide));
  EXPECT_EQ(Service->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
}

// ---- The weekly calendar's clean-up

TEST_F(Alternances, NettoyageHebdoGardeLesUtiliseesEtLesAutresOrigines) {
  const uint32_t libre = Creer(OCA_Expl_Hebdo, u"H1");
  const uint32_t liee = Creer(OCA_Expl_Hebdo, u"H2");
  Lier(liee, 4, 0);
  const uint32_t deCours = Creer(OCA_Expl_Hebdo, u"H3");
  CreerCours(deCours);
  const uint32_t utilisateur = Creer(OCA_Utilisateur, u"U");
  const uint32_t quinzaine = Creer(OCA_Pre_Q1, u"Q1");
  Service->SupprimerpourCalendrierhebdoInutilisees();
  EXPECT_FALSE(Xi().ArticleExiste(libre));
  for (const uint32_t gardee : {liee, deCours, utilisateur, quinzaine, Vide})
    EXPECT_TRUE(Xi().ArticleExiste(gardee)) << gardee;
  // The one deletion, with its (empty) calls.
  EXPECT_EQ(D.Journal(), (V{"IServiceSaisiePrecision.ModifierAlternanceTableau([]," + N(Vide) + ",0)",
                            "IServiceRelationAlternancePeriodeCalendrierCalendrier.SupprimerTableau([],0)"}));
}

TEST_F(Alternances, NettoyageHebdoRefuseToutAnnule) {
  const uint32_t premiere = Creer(OCA_Expl_Hebdo, u"H1");
  const uint32_t protegee = Creer(OCA_Expl_Hebdo, u"H2");
  // A row of that origin that the table counts as predefined refuses its
  // deletion: the deletions made before it in the call go back.
  Xi().SetNumeroAlternancePredefinie(OCA_Expl_Hebdo, protegee);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->SupprimerpourCalendrierhebdoInutilisees(); }), cRefus);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Xi().ArticleExiste(premiere));
}

// ---- The administrative import's alternations

TEST_F(Alternances, AlternancesGEP) {
  const IPtr<IServiceAlternanceGEP> gep = ServicesInvocables::Service<IServiceAlternanceGEP>(B.Liste());
  TypeAlternanceGEP modele{};
  modele.Code = u"SA";
  modele.Numerateur = 1;
  modele.CodeOfficiel = u"0001";
  modele.LibelleCourt = u"Sem A";
  modele.LibelleLong = u"Semaine A";
  uint32_t n = 0;
  gep->CreerSurModele(modele, n);
  gep->ModifierNumerateur(n, 4);
  const TypeAlternanceGEP lue = Lire(*Base().XiAlternanceGEP(), n);
  EXPECT_EQ(lue.Numerateur, 4u);
  EXPECT_EQ(VersUtf8(lue.LibelleLong), "Semaine A");
  EXPECT_EQ(VersUtf8(lue.CodeOfficiel), "0001");
  EXPECT_THROW(gep->ModifierNumerateur(n + 9, 1), EExceptionArticleInexistant);
}

}  // namespace ServicesAlternancesTest
