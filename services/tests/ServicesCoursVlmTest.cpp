// The product's course services: the four course rules the product leaves
// out, the registrations of the course interfaces for the product's
// clients, the direct writes of a course's weeks, place, duration and
// register weeks, and the shift of every course's weeks when the school
// year moves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/interfaces/ServiceTrv_RelationCoursSubstitut.h"
#include "services/interfaces/ServiceVlm_Cours.h"
#include "services/tests/CoursDirectEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/timetable/ImplServiceVlm_Cours.h"
#include "services/timetable/ImplServiceVlm_Cours_Direct.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace ServicesCoursVlmTest {

// Stands for a stamp no write of the course rules leaves: the low-level
// course operations stamp the course with the clock.
constexpr TDateTime cJamaisTouche = 1.0;

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (const uint8_t semaine : ASemaines) domaine.Inclure(semaine);
  return domaine;
}

// The set's whole image as weeks 0 to 55, so that a bit outside 1 to 52
// shows too.
std::string Texte(const TypeDomaine& ADomaine) {
  std::string texte;
  for (uint32_t semaine = 0; semaine <= 55; ++semaine)
    if (ADomaine.Contient(semaine)) texte += (texte.empty() ? "" : ",") + std::to_string(semaine);
  return "[" + texte + "]";
}

class ServicesCoursVlm : public TCoursDirectEssai {
 protected:
  void SetUp() override {
    TCoursDirectEssai::SetUp();
    // The courses here carry neither label nor substitute course: what the
    // low-level course operations ask those two services does nothing.
    D.Simuler(DescriptionServiceRelationCoursEtiquette);
    D.Simuler(DescriptionServiceRelationCoursSubstitut);
    CreerService<TServiceCoursVlm>(B.Liste(), &Base(), B.NetBase());
    CoursVlm = ServicesInvocables::Service<IServiceCoursVlm>(B.Liste());
  }
  void TearDown() override {
    CoursVlm.reset();
    TCoursDirectEssai::TearDown();
  }

  // A course over ADomaineCours, its register weeks as given, its stamp
  // cJamaisTouche (written straight to the table).
  uint32_t Cours(const TypeDomaine& ADomaineCours, const TypeDomaine& AAppel = {},
                 const TypeDomaine& AAppelSaisieProf = {}, const std::function<void(TypeCours&)>& ARemplir = {}) {
    const uint32_t numero = CreerCours([&](TypeCours& C) {
      C.DomaineCours = ADomaineCours;
      if (ARemplir) ARemplir(C);
    });
    TypeCours cours = LireCours(numero);
    cours.DomaineAppel = AAppel;
    cours.DomaineAppelSaisieProf = AAppelSaisieProf;
    cours.DerniereModif = cJamaisTouche;
    EXPECT_TRUE(Base().XiCours()->Modifier(numero, cours));
    return numero;
  }

  // A father of 4 places over ADomaineCours and his child of 2 (AFils),
  // which comes after him in number order.
  uint32_t PereEtFils(const TypeDomaine& ADomaineCours, uint32_t& AFils) {
    const uint32_t pere = Cours(ADomaineCours, {}, {}, [](TypeCours& C) {
      C.Parente = CoursPere;
      C.Duree = 4;
    });
    AFils = Cours(ADomaineCours, {}, {}, [&](TypeCours& C) {
      C.Parente = CoursFils;
      C.NumeroCoursPere = pere;
      C.Duree = 2;
    });
    EXPECT_LT(pere, AFils);
    return pere;
  }

  bool Existe(uint32_t ACours) const {
    TypeCours cours;
    return Base().XiCours()->TryLireArticle(ACours, cours);
  }

  IPtr<IServiceCoursVlm> CoursVlm;
};

TEST_F(ServicesCoursVlm, LesQuatreReglesLaisseesAuProduitSontRefusees) {
  const uint32_t existant = Cours(Semaines({10}));
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Appel;
  };
  const uint32_t liste[] = {existant, 999};
  const Cas cas[] = {
      {"DupliquerFils", [&](uint32_t C) { Service->DupliquerFils(C); }},
      {"AncrerSeancesPere", [&](uint32_t C) { Service->AncrerSeancesPere(C, true); }},
      {"CoursPeresEnSimples", [&](uint32_t C) { Service->CoursPeresEnSimples({C}, false); }},
      {"MajDomainesTousCoursSurModificationPeriode",
       [&](uint32_t C) {
         Service->MajDomainesTousCoursSurModificationPeriode(C, Hebdo(Plage(1, 10)), Hebdo(Plage(2, 11)),
                                                             Hebdo(Plage(20, 30)), Hebdo(Plage(21, 31)));
       }},
  };
  for (const Cas& c : cas) {
    for (const uint32_t cours : liste) {
      SCOPED_TRACE(std::string(c.Nom) + " " + std::to_string(cours));
      try {
        c.Appel(cours);
        ADD_FAILURE() << "aucune exception";
      } catch (const EOperationNonApplicable& e) {
        EXPECT_EQ(e.Message(), u"méthode de service non implémentée sur Viramel");
      }
    }
  }
  EXPECT_EQ(NumerosCours(), std::vector<uint32_t>{existant});
  EXPECT_EQ(LireCours(existant).DerniereModif, cJamaisTouche);
}

TEST_F(ServicesCoursVlm, LesInterfacesDesCoursSontOffertesAuxSeulsClientsDuProduit) {
  struct Cas {
    const char* Nom;
    TGUID Guid;
  };
  const Cas cas[] = {{"IServiceCours_DirectBasNiveau", IServiceCours_DirectBasNiveau::IID},
                     {"IServiceCoursDirect", IServiceCoursDirect::IID},
                     {"IServiceCoursVlm", IServiceCoursVlm::IID}};
  const auto offerts = [&](int32_t AGenreClient, const TGUID& AGuid) {
    for (const IPtr<IProxyServiceInvocable>& proxy : B.Liste()->TableauProxies(AGenreClient)) {
      TGUID guid;
      proxy->GetService(guid);
      if (guid == AGuid) return true;
    }
    return false;
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(c.Guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), cMasqueClientsVlm);
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    EXPECT_TRUE(implementation);
    EXPECT_TRUE(offerts(8, c.Guid));
    // The school layer's clients (kind 2) are not offered them.
    EXPECT_FALSE(offerts(2, c.Guid));
  }
  // Both course rules' interfaces lead to the one object the registry made.
  EXPECT_EQ(Supports<IServiceCoursDirect>(B.Liste()->GetProxy(IServiceCours_DirectBasNiveau::IID).get()).get(),
            Service.get());
}

TEST_F(ServicesCoursVlm, UnCoursSansLigneEstRefuseSansRienChanger) {
  const uint32_t existant = Cours(Semaines({10}));
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Appel;
  };
  const Cas cas[] = {
      {"ModifierDomaine", [&](uint32_t C) { CoursVlm->ModifierDomaine(C, Semaines({3})); }},
      {"ModifierPlaceEtDuree", [&](uint32_t C) { CoursVlm->ModifierPlaceEtDuree(C, 4, 2); }},
      {"ModifierSemaineDansDomaineAppel", [&](uint32_t C) { CoursVlm->ModifierSemaineDansDomaineAppel(C, 3, true); }},
  };
  for (const Cas& c : cas) {
    for (const uint32_t cours : {0u, 999u}) {
      SCOPED_TRACE(std::string(c.Nom) + " " + std::to_string(cours));
      EXPECT_THROW(c.Appel(cours), EExceptionArticleInexistant);
    }
  }
  EXPECT_EQ(NumerosCours(), std::vector<uint32_t>{existant});
  const TypeCours lu = LireCours(existant);
  EXPECT_EQ(Texte(lu.DomaineCours), "[10]");
  EXPECT_EQ(lu.DerniereModif, cJamaisTouche);
}

TEST_F(ServicesCoursVlm, SemainesPlaceEtDureeEcritesDirectementDansLaTable) {
  const uint32_t cours = Cours(Semaines({10, 11}), {}, {}, [](TypeCours& C) {
    C.DomainePotentiel = Plage(1, 40);
    C.Duree = 2;
  });
  const uint32_t place = LireCours(cours).Place;

  CoursVlm->ModifierDomaine(cours, Semaines({4, 5, 6}));
  TypeCours lu = LireCours(cours);
  EXPECT_EQ(Texte(lu.DomaineCours), "[4,5,6]");
  EXPECT_EQ(lu.DomainePotentiel, Plage(1, 40));
  EXPECT_EQ(lu.Place, place);
  EXPECT_EQ(lu.Duree, 2u);
  // Not through the course rules, which stamp what they write.
  EXPECT_EQ(lu.DerniereModif, cJamaisTouche);

  CoursVlm->ModifierPlaceEtDuree(cours, 7, 3);
  lu = LireCours(cours);
  EXPECT_EQ(lu.Place, 7u);
  EXPECT_EQ(lu.Duree, 3u);
  EXPECT_EQ(Texte(lu.DomaineCours), "[4,5,6]");
  EXPECT_EQ(lu.DerniereModif, cJamaisTouche);

  // No week at all is written as asked too.
  CoursVlm->ModifierDomaine(cours, DomaineVide);
  lu = LireCours(cours);
  EXPECT_EQ(Texte(lu.DomaineCours), "[]");
  EXPECT_EQ(lu.Place, 7u);
  EXPECT_EQ(lu.DerniereModif, cJamaisTouche);
}

TEST_F(ServicesCoursVlm, SemaineDansDomaineAppelBasculee) {
  struct Bascule {
    uint32_t Semaine;
    bool SaisieProfesseur;
  };
  struct Cas {
    const char* Nom;
    TypeDomaine Appel, AppelSaisieProf;
    std::vector<Bascule> Bascules;
    const char* AppelApres;
    const char* AppelSaisieProfApres;
  };
  const Cas cas[] = {
      {"deux fois saisie par le professeur", Semaines({3}), Semaines({3}), {{5, true}, {5, true}}, "[3]", "[3]"},
      {"ajoutee par le professeur", Semaines({3}), {}, {{5, true}}, "[3,5]", "[5]"},
      {"ajoutee hors saisie du professeur", Semaines({3}), Semaines({3}), {{5, false}}, "[3,5]", "[3]"},
      {"retiree des deux", Semaines({3, 5}), Semaines({3, 5}), {{5, false}}, "[3]", "[3]"},
      {"retiree alors que seul l'appel l'avait", Semaines({3, 5}), {}, {{5, true}}, "[3]", "[]"},
      {"ajoutee puis retiree hors saisie", {}, Semaines({8}), {{9, false}, {9, false}}, "[]", "[8]"},
      // The professor's week set alone does not count: the week is added.
      {"saisie professeur seule", {}, Semaines({5}), {{5, false}}, "[5]", "[5]"},
      {"semaine 55, la derniere d'un ensemble", {}, {}, {{55, true}}, "[55]", "[55]"},
      {"semaine 56 jamais ajoutee", Semaines({3}), {}, {{56, true}}, "[3]", "[]"},
      // 300 would land on week 44 if it were cut to a byte.
      {"semaine 300 jamais ajoutee", Semaines({3}), {}, {{300, true}, {300, false}}, "[3]", "[]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = Cours(Semaines({1, 2, 3, 4, 5}), c.Appel, c.AppelSaisieProf);
    for (const Bascule& a : c.Bascules) CoursVlm->ModifierSemaineDansDomaineAppel(cours, a.Semaine, a.SaisieProfesseur);
    const TypeCours lu = LireCours(cours);
    EXPECT_EQ(Texte(lu.DomaineAppel), c.AppelApres);
    EXPECT_EQ(Texte(lu.DomaineAppelSaisieProf), c.AppelSaisieProfApres);
    EXPECT_EQ(Texte(lu.DomaineCours), "[1,2,3,4,5]");
    EXPECT_EQ(lu.DerniereModif, cJamaisTouche);
  }
}

TEST_F(ServicesCoursVlm, DecalageDesSemainesDeChaqueCours) {
  struct Cas {
    const char* Nom;
    int32_t Decalage;
    TypeDomaine Annee;
    TypeDomaine Cours, Appel, AppelSaisieProf;
    const char* CoursApres;
    const char* AppelApres;
    const char* AppelSaisieProfApres;
  };
  const Cas cas[] = {
      // Week 51 would become 52, which a shift never keeps.
      {"+1 sur l'annee entiere", 1, DomaineComplet, Semaines({10, 51}), Semaines({10, 52}), Semaines({51}), "[11]",
       "[11]", "[]"},
      {"-1: la semaine 1 tombe, la 52 devient 51", -1, DomaineComplet, Semaines({1, 2, 52}), Semaines({1, 52}),
       Semaines({2}), "[1,51]", "[51]", "[1]"},
      {"+2 coupe a l'annee", 2, Plage(1, 20), Semaines({5, 18, 30}), Semaines({5, 30}), Semaines({18}), "[7,20]",
       "[7]", "[20]"},
      // Without a shift, week 52 stays when the year has it.
      {"0 ne fait que couper a l'annee", 0, Plage(1, 40), Semaines({10, 39, 45}), Semaines({39, 41, 53}),
       Semaines({10, 45}), "[10,39]", "[39]", "[10]"},
      {"0 sur l'annee entiere", 0, DomaineComplet, Semaines({1, 52}), Semaines({52, 55}), Semaines({52}), "[1,52]",
       "[52]", "[52]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (const uint32_t ancien : NumerosCours()) Impl->DoSupprimerCours(ancien, false);
    const uint32_t cours = Cours(c.Cours, c.Appel, c.AppelSaisieProf, [](TypeCours& C) {
      C.DomainePotentiel = Plage(3, 30);
    });
    CoursVlm->DecalerTousCoursPourAnneeScolaire(c.Decalage, c.Annee);
    const TypeCours lu = LireCours(cours);
    EXPECT_EQ(Texte(lu.DomaineCours), c.CoursApres);
    EXPECT_EQ(Texte(lu.DomaineAppel), c.AppelApres);
    EXPECT_EQ(Texte(lu.DomaineAppelSaisieProf), c.AppelSaisieProfApres);
    // The potential weeks do not move.
    EXPECT_EQ(Texte(lu.DomainePotentiel), Texte(Plage(3, 30)));
    // Rewritten by the course rules' low-level operation, which stamps it.
    EXPECT_NE(lu.DerniereModif, cJamaisTouche);
  }
}

TEST_F(ServicesCoursVlm, DecalageDemandeALAPILaSuppressionDesCoursSansSemaine) {
  // What the course API is asked; it deletes only a father, with his
  // children, as its deletion does.
  D.Simuler(DescriptionServiceCours, [this](int32_t ASlot, void* const* AArguments) {
    if (!DoublesServicesEssai::Methode(DescriptionServiceCours, ASlot, u"Supprimer")) return;
    const uint32_t cours = ArgumentService<uint32_t>(AArguments, 1);
    if (LireCours(cours).Parente != CoursPere) return;
    for (const uint32_t fils : Base().XiCours()->NumerosCoursFils(cours)) Impl->DoSupprimerCours(fils, false);
    Impl->DoSupprimerCours(cours, false);
  });
  const uint32_t fin = Cours(Semaines({52}));
  const uint32_t garde = Cours(Semaines({10, 51}));
  const uint32_t horsAnnee = Cours(Semaines({30}));
  uint32_t fils = 0;
  const uint32_t pere = PereEtFils(Semaines({52}), fils);
  CoursVlm->DecalerTousCoursPourAnneeScolaire(1, Plage(1, 30));

  const TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture};
  const std::string texteOptions = TDoublesServices::Valeur(&options, &TypeInfo_TypeOptionsSuppressionCours);
  std::vector<std::string> appels;
  for (const std::string& appel : D.Journal())
    if (appel.rfind("IServiceCours.", 0) == 0) appels.push_back(appel);
  EXPECT_EQ(appels, (std::vector<std::string>{
                        "IServiceCours.Supprimer(" + std::to_string(fin) + "," + texteOptions + ")",
                        "IServiceCours.Supprimer(" + std::to_string(horsAnnee) + "," + texteOptions + ")",
                        // The child went with his father before the walk
                        // reached him.
                        "IServiceCours.Supprimer(" + std::to_string(pere) + "," + texteOptions + ")"}));
  EXPECT_FALSE(Existe(fils));
  // A course to be deleted is not rewritten first.
  EXPECT_EQ(Texte(LireCours(fin).DomaineCours), "[52]");
  EXPECT_EQ(LireCours(fin).DerniereModif, cJamaisTouche);
  EXPECT_EQ(Texte(LireCours(garde).DomaineCours), "[11]");
  EXPECT_EQ(Texte(LireCours(horsAnnee).DomaineCours), "[30]");
}

TEST_F(ServicesCoursVlm, DecalageSupprimeLesCoursSansSemaine) {
  const uint32_t verrouille = Cours(Semaines({52}), {}, {}, [](TypeCours& C) {
    C.Etat = TypeEtatCours::Impose;
    C.Place = 0;
  });
  const uint32_t garde = Cours(Semaines({10, 51}));
  uint32_t fils = 0;
  const uint32_t pere = PereEtFils(Semaines({52}), fils);
  CoursVlm->DecalerTousCoursPourAnneeScolaire(1, DomaineComplet);

  // The locked course goes as well; the father takes his child along, which
  // the walk then finds gone.
  EXPECT_FALSE(Existe(verrouille));
  EXPECT_FALSE(Existe(pere));
  EXPECT_FALSE(Existe(fils));
  EXPECT_EQ(NumerosCours(), std::vector<uint32_t>{garde});
  EXPECT_EQ(Texte(LireCours(garde).DomaineCours), "[11]");
}

}  // namespace ServicesCoursVlmTest
