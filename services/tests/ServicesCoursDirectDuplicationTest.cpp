// The deletion of courses, the turning of children into simple courses and
// the duplication of courses by the product's course rules: refusals
// returned per course, parents emptied first, the whole call undone on
// cRaiseSiErreur, real places of the former children, fractions over the
// weeks of a calendar period, rotated copies of a parent; compaction locked
// and unlocked around each call, also when it raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Domaine.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_Domaines.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/tests/CoursDirectEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/timetable/AuxServiceTrv_CompactageCours.h"
#include "services/timetable/ImplServiceVlm_Cours_Direct.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"

namespace ServicesCoursDirectDuplicationTest {

using LignesEssai::LigneBrute;
using V = std::vector<std::string>;
using C = std::vector<uint32_t>;

TypeRefusMultiple Refus(std::initializer_list<std::pair<TypeCodeRefus, int32_t>> AEntrees) {
  TypeRefusMultiple refus;
  for (const auto& [code, nombre] : AEntrees) {
    const int32_t n = refus.Length();
    refus.SetLength(n + 1);
    refus.Modifiable()[n] = TypeEntreeRefus{code, nombre};
  }
  return refus;
}

std::string Texte(const TypeRefusMultiple& ARefus) {
  std::string texte;
  for (const TypeEntreeRefus& entree : ARefus)
    texte += "(" + std::to_string(entree.Code) + "," + std::to_string(entree.Nombre) + ")";
  return texte;
}

C Numeros(const TCardinalDynArray& ANumeros) { return C(ANumeros.begin(), ANumeros.end()); }

// A number no course of these tests reaches.
constexpr uint32_t cSansCours = 100000;

class CoursDirectDuplication : public TCoursDirectEssai {
 protected:
  void SetUp() override {
    TCoursDirectEssai::SetUp();
    // The links' default subject is the built-in empty one: the fixture's
    // subject stands for it.
    Base().XiMatiere()->SetNumeroMatiereVide(Matiere);
    // The labels that follow a course's weeks are another service's
    // business.
    D.Simuler(DescriptionServiceRelationCoursEtiquette);
  }

  bool Existe(uint32_t ACours) const { return Base().XiCours()->ArticleExiste(ACours); }

  // Resources of their own names: the tables' name indexes are unique.
  uint32_t Groupe() {
    TypeGroupe groupe{};
    groupe.NomQEL = groupe.NomVIRAMEL = u"G" + Nouveau();
    return LigneBrute(*Base().XiGroupe(), groupe);
  }
  uint32_t Salle() {
    TypeSalle salle{};
    salle.Nom = u"S" + Nouveau();
    return LigneBrute(*Base().XiSalle(), salle);
  }
  uint32_t Classe() {
    TypeClasse classe{};
    classe.Nom = u"C" + Nouveau();
    return LigneBrute(*Base().XiClasse(), classe);
  }
  Chaine Nouveau() { return IntToStr(++FNoms); }

  // A parent course (CoursPere) and its children, made by ARemplirPere and
  // ARemplirFils (given the child's rank from 0).
  uint32_t CreerPere(const std::function<void(TypeCours&)>& ARemplirPere, int32_t ANombreFils,
                     const std::function<void(int32_t, TypeCours&)>& ARemplirFils, C& AFils) {
    const uint32_t pere = CreerCours([&](TypeCours& P) {
      P.Parente = CoursPere;
      P.Duree = 6;
      if (ARemplirPere) ARemplirPere(P);
    });
    for (int32_t i = 0; i < ANombreFils; ++i)
      AFils.push_back(CreerCours([&](TypeCours& F) {
        F.Parente = CoursFils;
        F.NumeroCoursPere = pere;
        F.Duree = 1;
        F.Place = static_cast<uint32_t>(i);
        if (ARemplirFils) ARemplirFils(i, F);
      }));
    return pere;
  }

  // The course API replaced by a double that records the compaction's
  // locking; AAction, when given, is run on every other call.
  void APIEnregistreuse(TAction AAction = {}) {
    D.Simuler(DescriptionServiceCours, [AAction](int32_t, void* const* AArguments) {
      if (AAction) AAction(AArguments);
    });
  }

  // The journal's calls of the course API.
  V AppelsAPI() const {
    V appels;
    for (const std::string& appel : D.Journal())
      if (appel.rfind("IServiceCours.", 0) == 0) appels.push_back(appel);
    return appels;
  }

  // Two halves of the year as calendar periods beside the whole year, and
  // a school year of 44 weeks: a domain is widened to the halves it meets.
  void PeriodesSemestres() {
    TypePeriodeCalendrier annee{};
    annee.DomainePeriode = DomaineComplet;
    TXiPeriodeCalendrier& periodes = *Base().XiPeriodeCalendrier();
    periodes.SetNumeroPeriodeAnneeComplete(LigneBrute(periodes, annee));
    TypePeriodeCalendrier semestre{};
    semestre.DomainePeriode = Plage(1, 26);
    LigneBrute(periodes, semestre);
    semestre.DomainePeriode = Plage(27, 52);
    LigneBrute(periodes, semestre);
    Base().ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3),
                                                        Boolean(true));
    ASSERT_EQ(Base().RequetesDomaines()->EtendreAuxPeriodes(Plage(30, 35), 0), Plage(27, 52));
  }

 private:
  int32_t FNoms = 0;
};

// ---- Supprimer (the course API's locking recorded)

TEST_F(CoursDirectDuplication, SupprimerRefuseSelonLEtatEtLesOptions) {
  APIEnregistreuse();
  struct Cas {
    const char* nom;
    TypeEtatCours etat;
    TypeOptionsSuppressionCours options;
    bool absent;
    TypeRefusMultiple refus;
    bool reste;
  };
  const Cas cas[] = {
      {"verrouillé sans option", TypeEtatCours::Impose, {}, false, Refus({{CODE_REFUS_COURS_VERROUILLE, 1}}), true},
      {"verrouillé autorisé", TypeEtatCours::Impose, {cAutoriserSuppressionVerrouilles}, false, {}, false},
      {"placé", TypeEtatCours::Pose, {}, false, {}, false},
      {"à placer", TypeEtatCours::APoser, {}, false, {}, false},
      {"absent", TypeEtatCours::APoser, {}, true, Refus({{CODE_REFUS_COURS_INEXISTANT, 1}}), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t cours = CreerCours([&](TypeCours& X) { X.Etat = c.etat; });
    if (c.absent) Impl->DoSupprimerCours(cours, false);
    const size_t avant = AppelsAPI().size();
    EXPECT_EQ(Texte(Service->Supprimer({cours}, c.options)), Texte(c.refus));
    EXPECT_EQ(Existe(cours), c.reste);
    const V appels = AppelsAPI();
    EXPECT_EQ(V(appels.begin() + static_cast<std::ptrdiff_t>(avant), appels.end()),
              (V{"IServiceCours.VerrouillerTousCompactages()", "IServiceCours.DeverrouillerTousCompactages()"}));
  }
  // Several refusals of a code count in one entry; the others go on.
  const uint32_t v1 = CreerCours([](TypeCours& X) { X.Etat = TypeEtatCours::Impose; });
  const uint32_t libre = CreerCours();
  const uint32_t v2 = CreerCours([](TypeCours& X) { X.Etat = TypeEtatCours::Impose; });
  EXPECT_EQ(Texte(Service->Supprimer({v1, libre, v2}, {})), Texte(Refus({{CODE_REFUS_COURS_VERROUILLE, 2}})));
  EXPECT_TRUE(Existe(v1) && Existe(v2));
  EXPECT_FALSE(Existe(libre));
  // An empty list neither locks nor refuses.
  const size_t avant = AppelsAPI().size();
  EXPECT_EQ(Service->Supprimer({}, {}).Length(), 0);
  EXPECT_EQ(AppelsAPI().size(), avant);
}

TEST_F(CoursDirectDuplication, SupprimerUnPereSupprimeDAbordSesFils) {
  APIEnregistreuse();
  C fils;
  const uint32_t pere = CreerPere({}, 3, [](int32_t I, TypeCours& F) {
    if (I == 1) F.Etat = TypeEtatCours::Impose;
  }, fils);
  const uint32_t autre = CreerCours();
  EXPECT_EQ(Service->Supprimer({pere}, {}).Length(), 0);
  EXPECT_EQ(NumerosCours(), C{autre});
  // The children's deletion is a call of its own, locked inside the
  // parent's.
  EXPECT_EQ(AppelsAPI(), (V{"IServiceCours.VerrouillerTousCompactages()", "IServiceCours.VerrouillerTousCompactages()",
                            "IServiceCours.DeverrouillerTousCompactages()",
                            "IServiceCours.DeverrouillerTousCompactages()"}));

  // A parent of another status is deleted on its own: a child still naming
  // it keeps the table from deleting it, and nothing is deleted.
  C filsPermanence;
  const uint32_t permanence =
      CreerPere([](TypeCours& P) { P.StatutCours = EnseignementPermanence; }, 1, {}, filsPermanence);
  EXPECT_THROW(Service->Supprimer({autre, permanence}, {}), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(Existe(autre) && Existe(permanence) && Existe(filsPermanence[0]));
  const V appels = AppelsAPI();
  EXPECT_EQ(std::count(appels.begin(), appels.end(), "IServiceCours.VerrouillerTousCompactages()"),
            std::count(appels.begin(), appels.end(), "IServiceCours.DeverrouillerTousCompactages()"));
  // Without its child, it goes at once.
  Impl->DoSupprimerCours(filsPermanence[0], false);
  EXPECT_EQ(Service->Supprimer({permanence}, {}).Length(), 0);
  EXPECT_FALSE(Existe(permanence));
}

TEST_F(CoursDirectDuplication, SupprimerAvecRaiseSiErreurAnnuleToutLAppel) {
  APIEnregistreuse();
  C fils;
  const uint32_t pere = CreerPere({}, 2, {}, fils);
  const uint32_t libre = CreerCours();
  const uint32_t verrouille = CreerCours([](TypeCours& X) { X.Etat = TypeEtatCours::Impose; });
  const C avant = NumerosCours();
  try {
    Service->Supprimer({pere, libre, verrouille}, {cRaiseSiErreur});
    ADD_FAILURE() << "aucune exception";
  } catch (const EEtapeRefusee& e) {
    EXPECT_EQ(e.Message(),
              u"Suppression refusée pour un des cours, avec option cRaiseSiErreur (équivalent OOT_AnnulerSiErreur)");
  }
  EXPECT_EQ(NumerosCours(), avant);
  EXPECT_EQ(LireCours(fils[0]).NumeroCoursPere, pere);
  const V appels = AppelsAPI();
  ASSERT_EQ(appels.size(), 4u);
  EXPECT_EQ(appels.back(), "IServiceCours.DeverrouillerTousCompactages()");
  // Without refusal the option changes nothing.
  EXPECT_EQ(Service->Supprimer({pere, libre}, {cRaiseSiErreur}).Length(), 0);
  EXPECT_EQ(NumerosCours(), C{verrouille});
}

// ---- CoursFilsEnSimples (through the course API and the compaction)

TEST_F(CoursDirectDuplication, CoursFilsEnSimplesDonneLesPlacesReellesEtSupprimeLePere) {
  const uint32_t simple = CreerCours();
  const uint32_t absent = cSansCours;
  // A placed parent at place 10; its children at relative places 2 and 0.
  C fils;
  const uint32_t pere = CreerPere(
      [](TypeCours& P) {
        P.Etat = TypeEtatCours::Impose;
        P.Place = 10;
        P.DomaineCours = DomaineComplet;
      },
      3, [](int32_t I, TypeCours& F) { F.Place = I == 0 ? 2 : 0; }, fils);
  // The group names: the first child's only link names no imported group,
  // the second's names its imported group, the third has two links.
  const uint32_t g1 = Groupe(), g2 = Groupe(), g3 = Groupe();
  auto nommer = [&](uint32_t ARelation, const char16_t* ANom) {
    LignesEssai::Changer(*Base().XiRelationCoursRessource(), ARelation,
                         [&](TypeRelationCoursRessource& R) { R.NomGroupe = ANom; });
  };
  const uint32_t r1 = CreerRelation(fils[0], TypeGenreRessource::Groupe, g1);
  const uint32_t r2 = CreerRelation(fils[1], TypeGenreRessource::Groupe, g2);
  const uint32_t r3 = CreerRelation(fils[2], TypeGenreRessource::Groupe, g3);
  CreerRelation(fils[2], TypeGenreRessource::Salle, Salle());
  nommer(r1, u"G1");
  nommer(r2, u"3A-ALL");
  nommer(r3, u"G3");
  TypeGroupeGEP groupeImporte{};
  groupeImporte.Nom = u"3A-ALL";
  TypeServiceGEP serviceImporte{};
  serviceImporte.GenreGroupe = EstUnGroupeGEP;
  serviceImporte.NumeroGroupe = LigneBrute(*Base().XiGroupeGEP(), groupeImporte);
  TypeRelationCoursServiceGEP correspondance{};
  correspondance.NumeroCoursQel = fils[1];
  correspondance.NumeroServiceGEP = LigneBrute(*Base().XiServiceGEP(), serviceImporte);
  LigneBrute(*Base().XiRelationCoursServiceGEP(), correspondance);

  TCardinalDynArray simples{99};
  const TypeRefusMultiple refus = Service->CoursFilsEnSimples({simple, absent, pere}, simples);
  EXPECT_EQ(Texte(refus), Texte(Refus({{CODE_REFUS_COURS_NON_PERE, 1}, {CODE_REFUS_COURS_INEXISTANT, 1}})));
  EXPECT_EQ(Numeros(simples), fils);
  EXPECT_FALSE(Existe(pere));
  const uint32_t places[] = {12, 10, 10};
  for (size_t i = 0; i < fils.size(); ++i) {
    SCOPED_TRACE(i);
    const TypeCours cours = LireCours(fils[i]);
    EXPECT_EQ(cours.Parente, CoursSimple);
    EXPECT_EQ(cours.Place, places[i]);
  }
  EXPECT_EQ(LignesEssai::Lire(*Base().XiRelationCoursRessource(), r1).NomGroupe, u"");
  EXPECT_EQ(LignesEssai::Lire(*Base().XiRelationCoursRessource(), r2).NomGroupe, u"3A-ALL");
  EXPECT_EQ(LignesEssai::Lire(*Base().XiRelationCoursRessource(), r3).NomGroupe, u"G3");
  EXPECT_TRUE(Existe(simple));

  // An unplaced parent leaves its children at its own place.
  C autres;
  const uint32_t pereNonPlace = CreerPere([](TypeCours& P) { P.Place = 7; }, 1,
                                          [](int32_t, TypeCours& F) { F.Place = 3; }, autres);
  EXPECT_EQ(Service->CoursFilsEnSimples({pereNonPlace}, simples).Length(), 0);
  EXPECT_EQ(Numeros(simples), autres);
  EXPECT_EQ(LireCours(autres[0]).Place, 7u);
}

TEST_F(CoursDirectDuplication, CoursFilsEnSimplesAnnuleLePereQuandSaSuppressionEstRefusee) {
  APIEnregistreuse([&](void* const* A) {
    if (D.Journal().back().rfind("IServiceCours.Supprimer(", 0) == 0)
      ArgumentService<TypeRefus>(A, 0) = TypeRefus{CODE_REFUS_COURS_VERROUILLE};
  });
  C fils;
  const uint32_t pere = CreerPere({}, 2, {}, fils);
  const uint32_t autre = CreerPere({}, 1, {}, fils);
  TCardinalDynArray simples;
  try {
    Service->CoursFilsEnSimples({pere, autre}, simples);
    ADD_FAILURE() << "aucune exception";
  } catch (const EEtapeRefusee& e) {
    EXPECT_EQ(e.Message(), u"Cours père refusé à la suppression");
  }
  // The first parent's changes are undone; the second was not reached.
  for (const uint32_t enfant : fils) EXPECT_EQ(LireCours(enfant).Parente, CoursFils);
  EXPECT_EQ(Numeros(Base().XiCours()->NumerosCoursFils(pere)), (C{fils[0], fils[1]}));
  EXPECT_EQ(AppelsAPI().size(), 1u);
  EXPECT_EQ(VerrouCompactage::Compteur(Base()), 0);
}

// ---- Dupliquer

TEST_F(CoursDirectDuplication, DupliquerSurDomaineVideLeve) {
  const uint32_t modele = CreerCours();
  TypeDomaine semaines53a55;
  semaines53a55.Inclure(53);
  for (const TypeDomaine& domaine : {DomaineVide, semaines53a55}) {
    try {
      Service->Dupliquer({modele}, 0, Hebdo(domaine), 0, dupFractionnement);
      ADD_FAILURE() << "aucune exception";
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), u"Duplication de cours sur domaine vide");
    }
  }
  EXPECT_EQ(NumerosCours(), C{modele});
}

TEST_F(CoursDirectDuplication, DupliquerRendZeroPourLesModelesSansDuplicata) {
  PeriodesSemestres();
  const uint32_t libre = CreerCours([](TypeCours& X) { X.DomainePotentiel = Plage(1, 20); });
  const uint32_t permanence = CreerCours([](TypeCours& X) { X.StatutCours = EnseignementPermanence; });
  const uint32_t absent = cSansCours;
  // Placed on the first half only: its fraction on the second half keeps
  // no placed week.
  const uint32_t place = CreerCours([](TypeCours& X) {
    X.Etat = TypeEtatCours::Pose;
    X.Place = 4;
    X.DomaineCours = Plage(1, 20);
  });
  C fils;
  CreerPere({}, 1, {}, fils);
  struct Cas {
    const char* nom;
    C modeles;
    TypeDomaine domaine;
    TypeModeDuplicationCours mode;
  };
  const Cas cas[] = {
      {"hors du domaine potentiel", {libre}, Plage(15, 25), dupFractionnement},
      {"absent ou d'un autre statut", {absent, permanence}, Plage(2, 3), dupFractionnement},
      {"fils sans père de duplicata", {fils[0]}, Plage(2, 3), dupFractionnement},
      {"placé, sans semaine placée", {place}, Plage(30, 40), dupFractionnement},
      {"sur modèle", {libre, place}, Plage(2, 3), dupCreerSurModele},
      {"sur modèle accepter fils", {fils[0], libre}, Plage(2, 3), dupCreerSurModeleAccepterFils},
      {"sur modèle sans les salles", {libre, place}, Plage(2, 3), dupCreerSurModeleSansLesSalles},
      {"en simple", {libre, place}, Plage(2, 3), dupDupliquerEnSimple},
  };
  const C avant = NumerosCours();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Numeros(Service->Dupliquer(c.modeles, 0, Hebdo(c.domaine), 2, c.mode)), C(c.modeles.size(), 0u));
    EXPECT_EQ(NumerosCours(), avant);
  }
  // With the lifting to come, the placed course's fraction is accepted.
  const C crees = Numeros(Service->Dupliquer({place}, 0, Hebdo(Plage(30, 40)), 0, dupFractionnementAvecDepose));
  ASSERT_EQ(crees.size(), 1u);
  EXPECT_NE(crees[0], 0u);
  EXPECT_EQ(LireCours(crees[0]).DomaineCours, DomaineVide);
}

TEST_F(CoursDirectDuplication, DupliquerFractionneSurLesPeriodesDuCalendrier) {
  PeriodesSemestres();
  C fils;
  const uint32_t pere = CreerPere(
      [](TypeCours& P) {
        P.Etat = TypeEtatCours::Pose;
        P.Place = 8;
        P.DomaineCours = Plage(1, 40);
      },
      2, [](int32_t, TypeCours& F) { F.DomaineCours = Plage(1, 40); }, fils);
  const uint32_t simple = CreerCours();
  const TypeCours modele = LireCours(pere);
  // The weeks asked are widened to the second half, which they meet.
  const C crees = Numeros(Service->Dupliquer({pere, simple}, 0, Hebdo(Plage(30, 35)), 0, dupFractionnement));
  ASSERT_EQ(crees.size(), 2u);
  ASSERT_NE(crees[0], 0u);
  ASSERT_NE(crees[1], 0u);
  const TypeCours copie = LireCours(crees[0]);
  EXPECT_EQ(copie.Parente, CoursPere);
  EXPECT_EQ(copie.IdentifiantCours, modele.IdentifiantCours);
  EXPECT_EQ(copie.DomainePotentiel, Plage(27, 52));
  EXPECT_EQ(copie.DomaineCours, Plage(27, 40));
  EXPECT_EQ(copie.Place, 8u);
  EXPECT_EQ(copie.Etat, TypeEtatCours::Pose);
  // The model is left as it was: shrinking it is the split's business.
  EXPECT_EQ(LireCours(pere).DomainePotentiel, DomaineComplet);
  const TDynArray<uint32_t> filsCopie = Base().XiCours()->NumerosCoursFils(crees[0]);
  ASSERT_EQ(filsCopie.Length(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const TypeCours enfant = LireCours(filsCopie[i]);
    EXPECT_EQ(enfant.Parente, CoursFils);
    EXPECT_EQ(enfant.NumeroCoursPere, crees[0]);
    EXPECT_EQ(enfant.IdentifiantCours, LireCours(fils[i]).IdentifiantCours);
    EXPECT_EQ(enfant.DomainePotentiel, Plage(27, 52));
  }
  EXPECT_EQ(LireCours(crees[1]).IdentifiantCours, LireCours(simple).IdentifiantCours);
  EXPECT_EQ(LireCours(crees[1]).NumeroCoursPere, crees[1]);
}

TEST_F(CoursDirectDuplication, DupliquerUnPereDontUnFilsEstRefuseAbandonneLePere) {
  PeriodesSemestres();
  // The second child has no week of the second half in its potential
  // weeks: its fraction is refused, so the parent's is abandoned whole.
  C fils;
  const uint32_t pere = CreerPere({}, 2, [](int32_t I, TypeCours& F) {
    if (I == 1) F.DomainePotentiel = Plage(1, 26);
  }, fils);
  const uint32_t simple = CreerCours();
  const C avant = NumerosCours();
  const C crees = Numeros(Service->Dupliquer({pere, simple}, 0, Hebdo(Plage(30, 35)), 0, dupFractionnement));
  ASSERT_EQ(crees.size(), 2u);
  EXPECT_EQ(crees[0], 0u);
  EXPECT_NE(crees[1], 0u);
  C attendus = avant;
  attendus.push_back(crees[1]);
  EXPECT_EQ(NumerosCours(), attendus);
}

TEST_F(CoursDirectDuplication, DupliquerDebloqueLeCompactageQuandUneErreurTermineLAppel) {
  PeriodesSemestres();
  // A model naming a site that is gone: its duplicate's references are
  // refused by the table, an error no link carries, which ends the call.
  const uint32_t site = LigneBrute(*Base().XiSite(), TypeSite{});
  const uint32_t modele = CreerCours([&](TypeCours& X) { X.NumeroSite = site; });
  // Removed beneath the course, as a row the table would refuse to delete.
  ASSERT_TRUE(Base().XiSite()->TXi::Supprimer(site));
  EXPECT_THROW(Service->Dupliquer({modele}, 0, Hebdo(Plage(2, 3)), 0, dupFractionnement), EExceptionArticleInexistant);
  EXPECT_EQ(VerrouCompactage::Compteur(Base()), 0);
  // Compaction is free again: two fractions that differ only by their
  // weeks merge at the next compaction.
  const uint32_t a = CreerCours([](TypeCours& X) { X.DomainePotentiel = Plage(1, 10); });
  const uint32_t b = CreerCours([&](TypeCours& X) {
    X.DomainePotentiel = Plage(11, 20);
    X.IdentifiantCours = LireCours(a).IdentifiantCours;
  });
  Service->VerrouillerCompactage(0, {a}, 0);
  EXPECT_TRUE(Existe(a));
  EXPECT_FALSE(Existe(b));
  EXPECT_EQ(LireCours(a).DomainePotentiel, Plage(1, 20));
}

// ---- DupliquerPermuter (the copies made by a double of the course API,
// as the main server's course rules make them: the course, its children
// and their links)

class CoursDirectPermutation : public CoursDirectDuplication {
 protected:
  void SetUp() override {
    CoursDirectDuplication::SetUp();
    // The journal holds the call before its action runs.
    APIEnregistreuse([this](void* const* A) {
      if (D.Journal().back().rfind("IServiceCours.Dupliquer(", 0) != 0) return;
      Modeles.push_back(ArgumentService<uint32_t>(A, 1));
      ArgumentService<uint32_t>(A, 0) = Copier(ArgumentService<uint32_t>(A, 1));
    });
  }

  uint32_t Copier(uint32_t AModele) {
    const uint32_t copie = CopierCours(AModele, 0);
    for (const uint32_t enfant : Base().XiCours()->NumerosCoursFils(AModele)) CopierCours(enfant, copie);
    return copie;
  }

  uint32_t CopierCours(uint32_t ACours, uint32_t APere) {
    TypeCours cours = LireCours(ACours);
    cours.IdentifiantCours = 0;
    cours.NumeroCoursPere = APere;
    const uint32_t copie = Impl->DoCreerCours(cours, false);
    for (TypeRelationCoursRessource relation : RelationsDeCours(ACours)) {
      relation.NumeroCours = copie;
      Impl->DoCreerRelationCoursRessource(relation);
    }
    return copie;
  }

  // The resources of AGenre linked to each child of the course, in the
  // children's order.
  std::vector<C> RessourcesDesFils(uint32_t APere, TypeGenreRessource AGenre) const {
    std::vector<C> ressources;
    for (const uint32_t enfant : Base().XiCours()->NumerosCoursFils(APere)) {
      C r;
      for (const TypeRelationCoursRessource& relation : RelationsDeCours(enfant))
        if (relation.GenreRessource == AGenre) r.push_back(relation.NumeroRessource);
      std::sort(r.begin(), r.end());
      ressources.push_back(r);
    }
    return ressources;
  }

  // The models the double was asked to duplicate.
  C Modeles;
};

TEST_F(CoursDirectPermutation, TroisFilsDonnentDeuxCopiesAuxGroupesTournes) {
  // The children made in the reverse order of their groups: the cycle
  // follows the groups, not the children's numbers.
  const uint32_t g1 = Groupe(), g2 = Groupe(), g3 = Groupe();
  const uint32_t s1 = Salle(), s2 = Salle(), s3 = Salle();
  C fils;
  const uint32_t pere = CreerPere({}, 3, {}, fils);
  const uint32_t groupes[] = {g3, g2, g1};
  const uint32_t salles[] = {s1, s2, s3};
  for (size_t i = 0; i < 3; ++i) {
    CreerRelation(fils[i], TypeGenreRessource::Groupe, groupes[i]);
    CreerRelation(fils[i], TypeGenreRessource::Salle, salles[i]);
  }
  const C resultat = Numeros(Service->DupliquerPermuter(pere, Hebdo(DomaineComplet)));
  ASSERT_EQ(resultat.size(), 3u);
  EXPECT_EQ(resultat[0], pere);
  // Each copy is made from the one before.
  EXPECT_EQ(Modeles, (C{pere, resultat[1]}));
  using G = std::vector<C>;
  EXPECT_EQ(RessourcesDesFils(pere, TypeGenreRessource::Groupe), (G{{g3}, {g2}, {g1}}));
  EXPECT_EQ(RessourcesDesFils(resultat[1], TypeGenreRessource::Groupe), (G{{g2}, {g1}, {g3}}));
  EXPECT_EQ(RessourcesDesFils(resultat[2], TypeGenreRessource::Groupe), (G{{g1}, {g3}, {g2}}));
  // Rooms stay with their children.
  for (const uint32_t cours : resultat)
    EXPECT_EQ(RessourcesDesFils(cours, TypeGenreRessource::Salle), (G{{s1}, {s2}, {s3}}));
  const V appels = AppelsAPI();
  ASSERT_EQ(appels.size(), 4u);
  EXPECT_EQ(appels.front(), "IServiceCours.VerrouillerTousCompactages()");
  EXPECT_EQ(appels.back(), "IServiceCours.DeverrouillerTousCompactages()");
}

TEST_F(CoursDirectPermutation, SeulsLesGroupesEtClassesSurLeDomaineTournent) {
  const uint32_t g1 = Groupe(), g2 = Groupe(), g3 = Groupe();
  const uint32_t classe = Classe();
  const uint32_t salle = Salle();
  C fils;
  const uint32_t pere = CreerPere({}, 3, {}, fils);
  // The groups order the children (a group's link comes before a class's);
  // the second child's group is outside the weeks asked.
  CreerRelation(fils[0], TypeGenreRessource::Groupe, g1, Plage(1, 26));
  CreerRelation(fils[0], TypeGenreRessource::Classe, classe, Plage(1, 26));
  CreerRelation(fils[1], TypeGenreRessource::Groupe, g2, Plage(27, 52));
  CreerRelation(fils[2], TypeGenreRessource::Groupe, g3, Plage(1, 26));
  CreerRelation(fils[2], TypeGenreRessource::Salle, salle, Plage(1, 26));
  const C resultat = Numeros(Service->DupliquerPermuter(pere, Hebdo(Plage(1, 26))));
  ASSERT_EQ(resultat.size(), 3u);
  using G = std::vector<C>;
  const uint32_t copie = resultat[1];
  EXPECT_EQ(RessourcesDesFils(copie, TypeGenreRessource::Groupe), (G{{g3}, {g1, g2}, {}}));
  EXPECT_EQ(RessourcesDesFils(copie, TypeGenreRessource::Classe), (G{{}, {classe}, {}}));
  EXPECT_EQ(RessourcesDesFils(copie, TypeGenreRessource::Salle), (G{{}, {}, {salle}}));
}

TEST_F(CoursDirectPermutation, SansSemaineCommuneRienNeSeFait) {
  C fils;
  const uint32_t pere = CreerPere([](TypeCours& P) { P.DomainePotentiel = Plage(1, 10); }, 3, {}, fils);
  EXPECT_EQ(Service->DupliquerPermuter(pere, Hebdo(Plage(20, 30))).Length(), 0);
  EXPECT_EQ(NumerosCours().size(), 4u);
  EXPECT_TRUE(AppelsAPI().empty());
  EXPECT_THROW(Service->DupliquerPermuter(fils.back() + 100, Hebdo(DomaineComplet)), EReferenceInvalide);
  // A course without children is its own only element.
  const uint32_t simple = CreerCours();
  EXPECT_EQ(Numeros(Service->DupliquerPermuter(simple, Hebdo(DomaineComplet))), C{simple});
  EXPECT_EQ(AppelsAPI(), (V{"IServiceCours.VerrouillerTousCompactages()", "IServiceCours.DeverrouillerTousCompactages()"}));
  EXPECT_TRUE(Modeles.empty());
}

}  // namespace ServicesCoursDirectDuplicationTest
