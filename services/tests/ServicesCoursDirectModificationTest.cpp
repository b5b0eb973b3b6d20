// The course rules' changes of one attribute over a list of courses: over a
// domain of weeks (split first where a course runs beyond it, children
// rewritten as each rule says) and over whole courses (refusals per course,
// children gathered from their parent's former values).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_Alternance.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/tests/CoursDirectEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/timetable/ImplServiceVlm_Cours_Direct.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_LibelleCours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_Site.h"

namespace ServicesCoursDirectModificationTest {

using TRefus = std::vector<std::pair<int, int>>;

// The refusals as (code, count) pairs, in their order.
TRefus Refus(const TypeRefusMultiple& ARefus) {
  TRefus refus;
  for (const TypeEntreeRefus& entree : ARefus) refus.emplace_back(entree.Code, entree.Nombre);
  return refus;
}

constexpr uint32_t cAbsent = 9999;
constexpr TDateTime cPendant = 46001.5;

// The base's calendar periods are two halves, weeks 1 to 22 and 23 to 52, so
// that a change on weeks 1 to 22 is a change on the first half of the year
// and one on every week covers the whole year.
class CoursDirectModification : public TCoursDirectEssai {
 protected:
  void SetUp() override {
    TCoursDirectEssai::SetUp();
    // The course labels follow the weeks of the courses written: not what
    // these rules decide, and no course here has one.
    D.Simuler(DescriptionServiceRelationCoursEtiquette);
    // Every week is a week of the base's weekly frequency, which a split
    // keeps.
    Base().ParametresAnnee()->SetDomaineFrequence(TypeFrequencePlace::H, DomaineComplet);
    // The main server's placement, as far as a split of an unplaced course
    // needs it: the potential weeks follow what is added and removed.
    Agir("IServicePlacementCours.ModifierDomainePotentiel", [this](void* const* A) {
      const TypeDomaine ajoutees = ArgumentService<TypeDomaineHebdomadaire>(A, 2);
      const TypeDomaine enlevees = ArgumentService<TypeDomaineHebdomadaire>(A, 3);
      for (const uint32_t numero : DoublesServicesEssai::Tableau(A, 1)) {
        TypeCours cours = LireCours(numero);
        cours.DomainePotentiel = cours.DomainePotentiel + ajoutees - enlevees;
        Impl->DoModifierCours(numero, cours);
      }
    });
    for (const TypeDomaine& moitie : {Premiere, Seconde}) {
      TypePeriodeCalendrier periode{};
      periode.DomainePeriode = moitie;
      ASSERT_NE(LignesEssai::LigneBrute(*Base().XiPeriodeCalendrier(), periode), 0u);
    }
    // Each row with a key of its own: the tables keep codes, names and ranks
    // unique.
    TypeSite site{};
    site.Nom = u"Annexe";
    Site = LignesEssai::LigneBrute(*Base().XiSite(), site);
    TypePonderation ponderation{};
    ponderation.Numerateur = 1;
    ponderation.Denominateur = 2;
    Ponderation = LignesEssai::LigneBrute(*Base().XiPonderation(), ponderation);
    TypeModalite modalite{};
    modalite.Code = u"OPT";
    Modalite = LignesEssai::LigneBrute(*Base().XiModalite(), modalite);
    TypeLibelleCours libelle{};
    libelle.Libelle = u"TP";
    Libelle = LignesEssai::LigneBrute(*Base().XiLibelleCours(), libelle);
    TypeAlternance alternance{};
    alternance.Code = u"A1";
    Alternance = LignesEssai::LigneBrute(*Base().XiAlternance(), alternance);
    alternance.Code = u"A2";
    AutreAlternance = LignesEssai::LigneBrute(*Base().XiAlternance(), alternance);
    TypeCalendrier calendrier{};
    calendrier.Rang = 1;
    Calendrier = LignesEssai::LigneBrute(*Base().XiCalendrier(), calendrier);
    calendrier.Rang = 2;
    AutreCalendrier = LignesEssai::LigneBrute(*Base().XiCalendrier(), calendrier);
    TypeMatiere matiere{};
    matiere.Code = u"AUT";
    AutreMatiere = LignesEssai::LigneBrute(*Base().XiMatiere(), matiere);
    for (const uint32_t numero :
         {Site, Ponderation, Modalite, Libelle, Alternance, AutreAlternance, Calendrier, AutreCalendrier, AutreMatiere})
      ASSERT_NE(numero, 0u);
  }

  // A course placed at place 3 in the given state.
  uint32_t CreerCoursEnEtat(TypeEtatCours AEtat, const std::function<void(TypeCours&)>& ARemplir = {}) {
    return CreerCours([&](TypeCours& C) {
      C.Etat = AEtat;
      if (AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose) C.Place = 3;
      C.Duree = 1;
      if (ARemplir) ARemplir(C);
    });
  }
  uint32_t CreerPere(const std::function<void(TypeCours&)>& ARemplir = {}) {
    return CreerCours([&](TypeCours& C) {
      C.Parente = CoursPere;
      C.Duree = 2;
      if (ARemplir) ARemplir(C);
    });
  }
  uint32_t CreerFils(uint32_t APere, const std::function<void(TypeCours&)>& ARemplir = {}) {
    const TypeCours pere = LireCours(APere);
    return CreerCours([&](TypeCours& C) {
      C = pere;
      C.Ident = 0;
      C.IdentifiantCours = 0;
      C.Parente = CoursFils;
      C.NumeroCoursPere = APere;
      C.Place = 0;
      C.Duree = 1;
      if (ARemplir) ARemplir(C);
    });
  }
  void TearDown() override {
    LibererHorloge();
    TCoursDirectEssai::TearDown();
  }

  std::string EtatCours() const { return TBaseServicesEssai::Etat({Base().XiCours()}); }

  static inline const TypeDomaine Premiere = Plage(1, 22);
  static inline const TypeDomaine Seconde = Plage(23, 52);

  uint32_t Site = 0;
  uint32_t Ponderation = 0;
  uint32_t Modalite = 0;
  uint32_t Libelle = 0;
  uint32_t Alternance = 0;
  uint32_t AutreAlternance = 0;
  uint32_t Calendrier = 0;
  uint32_t AutreCalendrier = 0;
  uint32_t AutreMatiere = 0;
};

// ---------------------------------------------------------------- references

// A number that names no row (0 where the reference may not be empty) is
// refused before any course changes, even for a list that holds none.
TEST_F(CoursDirectModification, ReferenceInexistanteRefuseeAvantToutChangement) {
  const uint32_t cours = CreerCours();
  const std::vector<uint32_t> liste{cours};
  const TypeDomaineHebdomadaire tout = Hebdo(DomaineComplet);
  struct Cas {
    const char* nom;
    std::function<void()> appel;
  };
  const Cas cas[] = {
      {"ponderation 0", [&] { Service->ModifierPonderation(liste, tout, 0); }},
      {"ponderation absente", [&] { Service->ModifierPonderation(liste, tout, cAbsent); }},
      {"modalite 0", [&] { Service->ModifierModalite(liste, tout, 0); }},
      {"modalite absente", [&] { Service->ModifierModalite(liste, tout, cAbsent); }},
      {"site absent", [&] { Service->ModifierSite(liste, tout, cAbsent); }},
      {"alternance absente", [&] { Service->ModifierAlternance(liste, tout, cAbsent); }},
      {"libelle absent", [&] { Service->ModifierLibelle(liste, tout, cAbsent); }},
      {"calendrier absent", [&] { Service->ModifierCalendrier(liste, cAbsent); }},
      {"matiere absente", [&] { Service->ModifierMatiere(liste, cAbsent, TypeModaliteDElection::Obligatoire); }},
      {"remplacant absent", [&] { Service->RemplacerCalendrier(std::numeric_limits<uint32_t>::max(), cAbsent); }},
      {"liste vide", [&] { Service->ModifierPonderation({}, tout, 0); }},
      {"modele d'un cours absent", [&] { Service->ModifierSurModele(cAbsent, LireCours(cours)); }},
      {"modele du cours 0", [&] { Service->ModifierSurModele(0, LireCours(cours)); }},
  };
  const std::string avant = EtatCours();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_THROW(c.appel(), EExceptionArticleInexistant);
    EXPECT_EQ(EtatCours(), avant);
  }
}

// ---------------------------------------------------------------- over a domain

// Absent courses are counted, an empty list or domain changes nothing, and
// co-teaching asked for is refused on every course (nothing then changes,
// so nothing is compacted either).
TEST_F(CoursDirectModification, RefusSurDomaineSansChangement) {
  const uint32_t simple = CreerCours();
  const uint32_t pere = CreerPere();
  const TypeDomaineHebdomadaire tout = Hebdo(DomaineComplet);
  struct Cas {
    const char* nom;
    std::function<TypeRefusMultiple()> appel;
    TRefus attendu;
  };
  const Cas cas[] = {
      {"co-enseignement demande",
       [&] {
         return Service->ModifierCoEnseignement({simple, cAbsent, pere}, tout, true);
       },
       // The refusals of one code count in one entry.
       {{CODE_REFUS_CONDITIONS_SPECIFIQUES, 2}, {CODE_REFUS_COURS_INEXISTANT, 1}}},
      {"site sur cours absents",
       [&] {
         return Service->ModifierSite({cAbsent, cAbsent}, tout, Site);
       },
       {{CODE_REFUS_COURS_INEXISTANT, 2}}},
      {"verrou sur cours absent",
       [&] { return Service->ModifierVerrouSurDomaine({cAbsent}, tout, VerrouilleMemePlace); },
       {{CODE_REFUS_COURS_INEXISTANT, 1}}},
      {"liste vide", [&] { return Service->ModifierSite({}, tout, Site); }, {}},
      {"domaine vide",
       [&] {
         return Service->ModifierSite({simple, cAbsent}, Hebdo(DomaineVide), Site);
       },
       {}},
  };
  const std::string avant = EtatCours();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Refus(c.appel()), c.attendu);
    EXPECT_EQ(EtatCours(), avant);
  }
}

// Each change over every week of a course sets its field and refuses
// nothing.
TEST_F(CoursDirectModification, ChangementSurToutesLesSemaines) {
  const TypeDomaineHebdomadaire tout = Hebdo(DomaineComplet);
  struct Cas {
    const char* nom;
    std::function<void(TypeCours&)> avant;
    std::function<TypeRefusMultiple(uint32_t)> appel;
    std::function<void(const TypeCours&)> verifier;
  };
  TypeChoixSemaine s2;
  s2.Inclure(TypeSemaineFrequence::S2);
  const Cas cas[] = {
      {"co-enseignement retire", [](TypeCours& C) { C.CoEnseignement = true; },
       [&](uint32_t N) { return Service->ModifierCoEnseignement({N}, tout, false); },
       [](const TypeCours& C) { EXPECT_FALSE(C.CoEnseignement); }},
      {"inter-classe", nullptr, [&](uint32_t N) { return Service->ModifierAvecInterClasse({N}, tout, true); },
       [](const TypeCours& C) { EXPECT_TRUE(C.AvecInterClasse); }},
      {"statut STS", nullptr,
       [&](uint32_t N) { return Service->ModifierStatutExportationSTS({N}, SESTS_ManuelNonExporter, tout); },
       [](const TypeCours& C) { EXPECT_EQ(C.StatutExportationSTSWEB, SESTS_ManuelNonExporter); }},
      {"choix de semaine", nullptr, [&](uint32_t N) { return Service->ModifierChoixSemaine({N}, s2, tout); },
       [&](const TypeCours& C) { EXPECT_TRUE(C.ChoixSemaine == s2); }},
      {"site", nullptr, [&](uint32_t N) { return Service->ModifierSite({N}, tout, Site); },
       [&](const TypeCours& C) { EXPECT_EQ(C.NumeroSite, Site); }},
      {"site 0 efface le site", [&](TypeCours& C) { C.NumeroSite = Site; },
       [&](uint32_t N) { return Service->ModifierSite({N}, tout, 0); },
       [](const TypeCours& C) { EXPECT_EQ(C.NumeroSite, 0u); }},
      {"ponderation", nullptr, [&](uint32_t N) { return Service->ModifierPonderation({N}, tout, Ponderation); },
       [&](const TypeCours& C) { EXPECT_EQ(C.NumeroPonderation, Ponderation); }},
      {"alternance", nullptr, [&](uint32_t N) { return Service->ModifierAlternance({N}, tout, Alternance); },
       [&](const TypeCours& C) { EXPECT_EQ(C.NumeroAlternance, Alternance); }},
      {"alternance 0: celle des semaines du cours", [&](TypeCours& C) { C.NumeroAlternance = Alternance; },
       [&](uint32_t N) { return Service->ModifierAlternance({N}, tout, 0); },
       [&](const TypeCours& C) {
         EXPECT_EQ(C.NumeroAlternance, Base().XiAlternance()->NumeroAlternancePredefinie(OCA_Vide));
         EXPECT_TRUE(C.AlternanceAutomatique);
       }},
      {"modalite", nullptr, [&](uint32_t N) { return Service->ModifierModalite({N}, tout, Modalite); },
       [&](const TypeCours& C) { EXPECT_EQ(C.NumeroModalite, Modalite); }},
      {"libelle", nullptr, [&](uint32_t N) { return Service->ModifierLibelle({N}, tout, Libelle); },
       [&](const TypeCours& C) { EXPECT_EQ(C.NumeroLibelle, Libelle); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t cours = CreerCours(c.avant);
    EXPECT_EQ(Refus(c.appel(cours)), TRefus{});
    const TypeCours lu = LireCours(cours);
    c.verifier(lu);
    EXPECT_TRUE(lu.DomainePotentiel == DomaineComplet);
  }
  EXPECT_EQ(NumerosCours().size(), std::size(cas));
}

// Only a placed course is locked or unlocked; a course to be placed is
// neither changed nor refused.
TEST_F(CoursDirectModification, VerrouSurDomaine) {
  struct Cas {
    const char* nom;
    TypeEtatCours etat;
    bool verrouJaune;
    TypeVerrou verrou;
    TypeEtatCours etatApres;
    bool verrouJauneApres;
  };
  const Cas cas[] = {
      {"a poser verrouille", TypeEtatCours::APoser, true, VerrouilleMemePlace, TypeEtatCours::APoser, true},
      {"en echec deverrouille", TypeEtatCours::EnEchec, false, NonVerrouille, TypeEtatCours::EnEchec, false},
      {"pose verrouille", TypeEtatCours::Pose, true, VerrouilleMemePlace, TypeEtatCours::Impose, false},
      {"impose deverrouille", TypeEtatCours::Impose, false, NonVerrouille, TypeEtatCours::Pose, false},
      {"pose deverrouille", TypeEtatCours::Pose, true, NonVerrouille, TypeEtatCours::Pose, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t cours = CreerCoursEnEtat(c.etat, [&](TypeCours& C) { C.VerrouJaune = c.verrouJaune; });
    const TypeCours avant = LireCours(cours);
    EXPECT_EQ(Refus(Service->ModifierVerrouSurDomaine({cours}, Hebdo(DomaineComplet), c.verrou)), TRefus{});
    const TypeCours apres = LireCours(cours);
    EXPECT_EQ(apres.Etat, c.etatApres);
    EXPECT_EQ(bool(apres.VerrouJaune), c.verrouJauneApres);
    EXPECT_EQ(apres.Place, avant.Place);
  }
}

// A parent's children get the change when the rule says so, and only when
// their own value changes; co-teaching and the week choice stay the
// children's own.
TEST_F(CoursDirectModification, FilsSelonLaRegleDuChamp) {
  const TypeDomaineHebdomadaire tout = Hebdo(DomaineComplet);
  TypeChoixSemaine s1;
  s1.Inclure(TypeSemaineFrequence::S1);
  struct Cas {
    const char* nom;
    std::function<TypeRefusMultiple(uint32_t)> appel;
    // The parent's value, then each child's, after the call.
    std::function<uint32_t(const TypeCours&)> valeur;
    uint32_t pere;
    uint32_t fils;
    // The parent's own values before the call, which its children copy.
    std::function<void(TypeCours&)> avant = nullptr;
  };
  const Cas cas[] = {
      {"site deja celui des fils", [&](uint32_t N) { return Service->ModifierSite({N}, tout, Site); },
       [](const TypeCours& C) { return C.NumeroSite; }, Site, Site, [&](TypeCours& C) { C.NumeroSite = Site; }},
      {"site suivi", [&](uint32_t N) { return Service->ModifierSite({N}, tout, Site); },
       [](const TypeCours& C) { return C.NumeroSite; }, Site, Site},
      {"ponderation suivie", [&](uint32_t N) { return Service->ModifierPonderation({N}, tout, Ponderation); },
       [](const TypeCours& C) { return C.NumeroPonderation; }, Ponderation, Ponderation},
      {"libelle suivi", [&](uint32_t N) { return Service->ModifierLibelle({N}, tout, Libelle); },
       [](const TypeCours& C) { return C.NumeroLibelle; }, Libelle, Libelle},
      {"modalite suivie", [&](uint32_t N) { return Service->ModifierModalite({N}, tout, Modalite); },
       [](const TypeCours& C) { return C.NumeroModalite; }, Modalite, Modalite},
      {"inter-classe suivi", [&](uint32_t N) { return Service->ModifierAvecInterClasse({N}, tout, true); },
       [](const TypeCours& C) { return uint32_t(bool(C.AvecInterClasse)); }, 1, 1},
      {"co-enseignement jamais", [&](uint32_t N) { return Service->ModifierCoEnseignement({N}, tout, false); },
       [](const TypeCours& C) { return uint32_t(bool(C.CoEnseignement)); }, 0, 1},
      {"choix de semaine jamais", [&](uint32_t N) { return Service->ModifierChoixSemaine({N}, s1, tout); },
       [](const TypeCours& C) { return uint32_t(C.ChoixSemaine.Contient(TypeSemaineFrequence::S2)); }, 0, 1},
  };
  TypeChoixSemaine deux;
  deux.Inclure(TypeSemaineFrequence::S1);
  deux.Inclure(TypeSemaineFrequence::S2);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t pere = CreerPere([&](TypeCours& C) {
      C.CoEnseignement = true;
      C.ChoixSemaine = deux;
      if (c.avant) c.avant(C);
    });
    const uint32_t fils = CreerFils(pere);
    const uint32_t autre = CreerFils(pere, [](TypeCours& C) { C.Place = 1; });
    const std::pair<uint32_t, TypeCours> avant[] = {{fils, LireCours(fils)}, {autre, LireCours(autre)}};
    FixerHorloge(cPendant);
    EXPECT_EQ(Refus(c.appel(pere)), TRefus{});
    EXPECT_EQ(c.valeur(LireCours(pere)), c.pere);
    for (const auto& [numero, ancien] : avant) {
      const TypeCours lu = LireCours(numero);
      EXPECT_EQ(c.valeur(lu), c.fils);
      // A child is written only when its value changed.
      EXPECT_EQ(lu.DerniereModif, c.fils == c.valeur(ancien) ? ancien.DerniereModif : cPendant);
    }
  }
}

// A child of another week kind than its parent takes the alternance its own
// weeks amount to; the others take the parent's.
TEST_F(CoursDirectModification, AlternanceDesFilsSelonLeurQuinzaine) {
  const uint32_t pere = CreerPere([](TypeCours& C) { C.Periode = SemaineAB; });
  const uint32_t meme = CreerFils(pere, [&](TypeCours& C) { C.NumeroAlternance = AutreAlternance; });
  const uint32_t autre = CreerFils(pere, [&](TypeCours& C) {
    C.Periode = SemaineA;
    C.NumeroAlternance = AutreAlternance;
  });
  EXPECT_EQ(Refus(Service->ModifierAlternance({pere}, Hebdo(DomaineComplet), Alternance)), TRefus{});
  EXPECT_EQ(LireCours(pere).NumeroAlternance, Alternance);
  EXPECT_EQ(LireCours(meme).NumeroAlternance, Alternance);
  TypeCours attendu = LireCours(autre);
  EXPECT_EQ(attendu.NumeroAlternance, Base().RequetesAlternance()->AlternanceDeCours(attendu));
  EXPECT_NE(attendu.NumeroAlternance, AutreAlternance);
}

// A course running beyond the weeks asked is split on them first: the part
// on those weeks takes the change, the rest keeps its former value; a
// refused change leaves both parts as they are.
TEST_F(CoursDirectModification, FractionnementAvantChangement) {
  struct Cas {
    const char* nom;
    std::function<TypeRefusMultiple(uint32_t)> appel;
    TRefus refus;
    uint32_t sitePartieDemandee;
  };
  const Cas cas[] = {
      {"site sur la moitie", [&](uint32_t N) { return Service->ModifierSite({N}, Hebdo(Premiere), Site); }, {}, 1},
      {"co-enseignement demande sur la moitie",
       [&](uint32_t N) { return Service->ModifierCoEnseignement({N}, Hebdo(Premiere), true); },
       {{CODE_REFUS_CONDITIONS_SPECIFIQUES, 1}},
       0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::vector<uint32_t> avant = NumerosCours();
    const uint32_t cours = CreerCours();
    EXPECT_EQ(Refus(c.appel(cours)), c.refus);
    const TypeCours demande = LireCours(cours);
    // Within the weeks of the base's frequencies, which the split keeps.
    EXPECT_TRUE(demande.DomainePotentiel - Premiere == DomaineVide);
    EXPECT_TRUE(demande.DomainePotentiel.Contient(1));
    EXPECT_EQ(demande.NumeroSite, c.sitePartieDemandee == 1 ? Site : 0u);
    std::vector<uint32_t> fractions;
    for (const uint32_t n : NumerosCours())
      if (n != cours && std::find(avant.begin(), avant.end(), n) == avant.end()) fractions.push_back(n);
    ASSERT_EQ(fractions.size(), 1u);
    const TypeCours reste = LireCours(fractions[0]);
    EXPECT_TRUE(reste.DomainePotentiel - Seconde == DomaineVide);
    EXPECT_TRUE(reste.DomainePotentiel.Contient(23));
    EXPECT_EQ(reste.NumeroSite, 0u);
    EXPECT_FALSE(reste.CoEnseignement);
    EXPECT_EQ(reste.IdentifiantCours, demande.IdentifiantCours);
  }
}

// A course with no week among those asked nor in their periods is neither
// split nor changed; one with weeks in those periods takes the change there.
TEST_F(CoursDirectModification, CoursHorsDesPeriodesDuDomaineLaisseTel) {
  const uint32_t hors = CreerCours([&](TypeCours& C) { C.DomainePotentiel = Seconde; });
  const uint32_t memePeriode = CreerCours([&](TypeCours& C) { C.DomainePotentiel = Plage(1, 5); });
  const TypeCours avant = LireCours(hors);
  EXPECT_EQ(Refus(Service->ModifierSite({hors, memePeriode}, Hebdo(Plage(20, 22)), Site)), TRefus{});
  const TypeCours apres = LireCours(hors);
  EXPECT_EQ(apres.NumeroSite, 0u);
  EXPECT_EQ(apres.DerniereModif, avant.DerniereModif);
  EXPECT_TRUE(apres.DomainePotentiel == Seconde);
  EXPECT_EQ(LireCours(memePeriode).NumeroSite, Site);
  EXPECT_TRUE(LireCours(memePeriode).DomainePotentiel == Plage(1, 5));
  EXPECT_EQ(NumerosCours().size(), 2u);
}

// ---------------------------------------------------------------- over whole courses

// Each rule's refusals, and the courses that take the change. The cases
// run in order on the same courses.
TEST_F(CoursDirectModification, RefusParCoursSansDomaine) {
  const uint32_t simple = CreerCours();
  const uint32_t pere = CreerPere();
  const uint32_t fils = CreerFils(pere);
  const uint32_t aPoser = CreerCoursEnEtat(TypeEtatCours::APoser);
  const uint32_t enEchec =
      CreerCoursEnEtat(TypeEtatCours::EnEchec, [](TypeCours& C) { C.RaisonEchec = TypeRaisonEchec::PasDePlace; });
  const uint32_t pose = CreerCoursEnEtat(TypeEtatCours::Pose);
  const uint32_t impose = CreerCoursEnEtat(TypeEtatCours::Impose);
  struct Cas {
    const char* nom;
    std::function<TypeRefusMultiple()> appel;
    TRefus refus;
    std::function<void()> verifier;
  };
  const Cas cas[] = {
      {"repartition Aucun partout",
       [&] {
         return Service->ModifierModeRepartitionReel({simple, pere, fils}, TypeModeRepartition::Aucun);
       },
       {},
       [&] {
         for (const uint32_t n : {simple, pere, fils})
           EXPECT_EQ(LireCours(n).ModeRepartitionReel, TypeModeRepartition::Aucun);
       }},
      {"repartition d'un non pere",
       [&] {
         return Service->ModifierModeRepartitionReel({simple, cAbsent, pere, fils}, TypeModeRepartition::Alterne);
       },
       {{CODE_REFUS_COURS_NON_PERE, 2}, {CODE_REFUS_COURS_INEXISTANT, 1}},
       [&] {
         EXPECT_EQ(LireCours(pere).ModeRepartitionReel, TypeModeRepartition::Alterne);
         EXPECT_EQ(LireCours(simple).ModeRepartitionReel, TypeModeRepartition::Aucun);
       }},
      {"pas en echec d'un cours non place",
       [&] {
         return Service->ModifierRaisonEchec({enEchec, pose}, TypeRaisonEchec::PasEnEchec);
       },
       {{CODE_REFUS_COURS_PLACE, 1}},
       [&] {
         EXPECT_EQ(LireCours(enEchec).Etat, TypeEtatCours::APoser);
         EXPECT_EQ(LireCours(enEchec).RaisonEchec, TypeRaisonEchec::Indetermine);
         EXPECT_EQ(LireCours(pose).Etat, TypeEtatCours::Pose);
       }},
      {"echec d'un cours a poser",
       [&] {
         return Service->ModifierRaisonEchec({aPoser, impose}, TypeRaisonEchec::PasDePlace);
       },
       {{CODE_REFUS_COURS_PLACE, 1}},
       [&] {
         EXPECT_EQ(LireCours(aPoser).Etat, TypeEtatCours::EnEchec);
         EXPECT_EQ(LireCours(aPoser).RaisonEchec, TypeRaisonEchec::PasDePlace);
         EXPECT_EQ(LireCours(impose).Etat, TypeEtatCours::Impose);
       }},
      {"raison sur liste vide",
       [&] { return Service->ModifierRaisonEchec({}, TypeRaisonEchec::PasDePlace); },
       {},
       nullptr},
      {"verrou de cours non places",
       [&] {
         return Service->ModifierVerrou({aPoser, pose, cAbsent, enEchec}, VerrouilleMemePlace);
       },
       {{CODE_REFUS_COURS_NON_PLACE, 2}, {CODE_REFUS_COURS_INEXISTANT, 1}},
       [&] {
         EXPECT_EQ(LireCours(pose).Etat, TypeEtatCours::Impose);
         // Both unplaced by the cases above, and left so.
         EXPECT_EQ(LireCours(aPoser).Etat, TypeEtatCours::EnEchec);
         EXPECT_EQ(LireCours(enEchec).Etat, TypeEtatCours::APoser);
       }},
      {"deverrouillage",
       [&] { return Service->ModifierVerrou({pose}, NonVerrouille); },
       {},
       [&] { EXPECT_EQ(LireCours(pose).Etat, TypeEtatCours::Pose); }},
      {"verrou jaune",
       [&] {
         return Service->SetVerrouJaune({aPoser, impose, pose}, true);
       },
       {{CODE_REFUS_COURS_NON_PLACE, 1}, {CODE_REFUS_COURS_VERROUILLE, 1}},
       [&] {
         EXPECT_TRUE(LireCours(pose).VerrouJaune);
         EXPECT_FALSE(LireCours(impose).VerrouJaune);
         EXPECT_FALSE(LireCours(aPoser).VerrouJaune);
       }},
      {"calendrier d'un fils",
       [&] {
         return Service->ModifierCalendrier({fils, simple}, Calendrier);
       },
       {{CODE_REFUS_COURS_FILS, 1}},
       [&] {
         EXPECT_EQ(LireCours(fils).NumeroCalendrier, 0u);
         EXPECT_EQ(LireCours(simple).NumeroCalendrier, Calendrier);
       }},
      {"calendrier sur liste vide", [&] { return Service->ModifierCalendrier({}, Calendrier); }, {}, nullptr},
      {"fractionnabilite d'un fils",
       [&] {
         return Service->ModifierFractionnabilite({fils, simple}, true);
       },
       {{CODE_REFUS_COURS_FILS, 1}},
       [&] {
         EXPECT_FALSE(LireCours(fils).Fractionnable);
         EXPECT_TRUE(LireCours(simple).Fractionnable);
       }},
      {"impression mono-bloc",
       [&] {
         TypeImpsMonoBloc groupes;
         groupes.Inclure(TISC_Groupes);
         return Service->ModifierImpressionMonoBloc({simple, cAbsent}, groupes);
       },
       {{CODE_REFUS_COURS_INEXISTANT, 1}},
       [&] { EXPECT_TRUE(LireCours(simple).ImpressionMonoBloc.Contient(TISC_Groupes)); }},
      {"impression des seances",
       [&] { return Service->ModifierImpressionSeancesProfs({simple}, TISP_Parties); },
       {},
       [&] { EXPECT_EQ(LireCours(simple).ImpressionSeancesProfs, TISP_Parties); }},
      {"statut d'exportation d'un absent",
       [&] { return Service->ModifierStatutExportationViraMel({cAbsent}, SJV_NonExporte); },
       {{CODE_REFUS_COURS_INEXISTANT, 1}},
       nullptr},
      {"matiere d'un absent",
       [&] { return Service->ModifierMatiere({cAbsent}, AutreMatiere, TypeModaliteDElection::Obligatoire); },
       {{CODE_REFUS_COURS_INEXISTANT, 1}},
       nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Refus(c.appel()), c.refus);
    if (c.verifier) c.verifier();
  }
}

// The children of a parent that takes the change follow it, or, where the
// rule compares them with their parent, only those that had the parent's
// former value.
TEST_F(CoursDirectModification, FilsDesPeresSansDomaine) {
  TypeCours ancien;
  struct Cas {
    const char* nom;
    std::function<void(TypeCours&)> pere;
    // The second child's own values.
    std::function<void(TypeCours&)> autreFils;
    std::function<TypeRefusMultiple(uint32_t)> appel;
    std::function<void(const TypeCours& APere, const TypeCours& AFils, const TypeCours& AAutre)> verifier;
  };
  const Cas cas[] = {
      {"matiere et modalite", nullptr, [&](TypeCours& C) { C.NumeroMatiere = AutreMatiere; },
       [&](uint32_t N) { return Service->ModifierMatiere({N}, AutreMatiere, TypeModaliteDElection::Facultative); },
       [&](const TypeCours& P, const TypeCours& F, const TypeCours& A) {
         EXPECT_EQ(P.NumeroMatiere, AutreMatiere);
         EXPECT_EQ(P.ModaliteDElection, TypeModaliteDElection::Facultative);
         EXPECT_EQ(F.NumeroMatiere, AutreMatiere);
         EXPECT_EQ(F.ModaliteDElection, TypeModaliteDElection::Facultative);
         // Its own subject: neither its subject nor its modality follow.
         EXPECT_EQ(A.ModaliteDElection, ancien.ModaliteDElection);
       }},
      {"modalite seule avec matiere 0", nullptr,
       [&](TypeCours& C) { C.ModaliteDElection = TypeModaliteDElection::Extra; },
       [&](uint32_t N) { return Service->ModifierMatiere({N}, 0, TypeModaliteDElection::Facultative); },
       [&](const TypeCours& P, const TypeCours& F, const TypeCours& A) {
         EXPECT_EQ(P.NumeroMatiere, Matiere);
         EXPECT_EQ(P.ModaliteDElection, TypeModaliteDElection::Facultative);
         EXPECT_EQ(F.ModaliteDElection, TypeModaliteDElection::Facultative);
         EXPECT_EQ(A.ModaliteDElection, TypeModaliteDElection::Extra);
       }},
      {"fractionnabilite", nullptr, [](TypeCours& C) { C.Fractionnable = true; },
       [&](uint32_t N) { return Service->ModifierFractionnabilite({N}, true); },
       [&](const TypeCours& P, const TypeCours& F, const TypeCours& A) {
         EXPECT_TRUE(P.Fractionnable);
         EXPECT_TRUE(F.Fractionnable);
         EXPECT_TRUE(A.Fractionnable);
       }},
      {"fractionnabilite retiree", nullptr, [](TypeCours& C) { C.Fractionnable = true; },
       [&](uint32_t N) { return Service->ModifierFractionnabilite({N}, false); },
       [&](const TypeCours& P, const TypeCours& F, const TypeCours& A) {
         EXPECT_FALSE(P.Fractionnable);
         EXPECT_FALSE(F.Fractionnable);
         // It differed from its parent: it keeps its own setting.
         EXPECT_TRUE(A.Fractionnable);
       }},
      {"calendrier", nullptr, nullptr, [&](uint32_t N) { return Service->ModifierCalendrier({N}, Calendrier); },
       [&](const TypeCours& P, const TypeCours& F, const TypeCours& A) {
         for (const TypeCours* c : {&P, &F, &A}) EXPECT_EQ(c->NumeroCalendrier, Calendrier);
       }},
      {"verrou",
       [](TypeCours& C) {
         C.Etat = TypeEtatCours::Pose;
         C.Place = 3;
         C.VerrouJaune = true;
       },
       [](TypeCours& C) { C.VerrouJaune = true; },
       [&](uint32_t N) { return Service->ModifierVerrou({N}, VerrouilleMemePlace); },
       [&](const TypeCours& P, const TypeCours& F, const TypeCours& A) {
         for (const TypeCours* c : {&P, &F, &A}) {
           EXPECT_EQ(c->Etat, TypeEtatCours::Impose);
           EXPECT_FALSE(c->VerrouJaune);
         }
       }},
      {"verrou jaune",
       [](TypeCours& C) {
         C.Etat = TypeEtatCours::Pose;
         C.Place = 3;
       },
       nullptr, [&](uint32_t N) { return Service->SetVerrouJaune({N}, true); },
       [&](const TypeCours& P, const TypeCours& F, const TypeCours& A) {
         for (const TypeCours* c : {&P, &F, &A}) EXPECT_TRUE(c->VerrouJaune);
       }},
      {"raison d'echec", nullptr, nullptr,
       [&](uint32_t N) { return Service->ModifierRaisonEchec({N}, TypeRaisonEchec::AucuneSolution); },
       [&](const TypeCours& P, const TypeCours& F, const TypeCours& A) {
         for (const TypeCours* c : {&P, &F, &A}) {
           EXPECT_EQ(c->Etat, TypeEtatCours::EnEchec);
           EXPECT_EQ(c->RaisonEchec, TypeRaisonEchec::AucuneSolution);
         }
       }},
      {"statut d'exportation", nullptr, nullptr,
       [&](uint32_t N) { return Service->ModifierStatutExportationViraMel({N}, SJV_ExporterQEL); },
       [&](const TypeCours& P, const TypeCours& F, const TypeCours& A) {
         for (const TypeCours* c : {&P, &F, &A}) EXPECT_EQ(c->StatusExportationViraMel, SJV_ExporterQEL);
       }},
      {"impression des seances: le pere seul", nullptr, nullptr,
       [&](uint32_t N) { return Service->ModifierImpressionSeancesProfs({N}, TISP_Groupes); },
       [&](const TypeCours& P, const TypeCours& F, const TypeCours& A) {
         EXPECT_EQ(P.ImpressionSeancesProfs, TISP_Groupes);
         for (const TypeCours* c : {&F, &A}) EXPECT_EQ(c->ImpressionSeancesProfs, ancien.ImpressionSeancesProfs);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t pere = CreerPere(c.pere);
    ancien = LireCours(pere);
    const uint32_t fils = CreerFils(pere);
    const uint32_t autre = CreerFils(pere, [&](TypeCours& C) {
      C.Place = 1;
      if (c.autreFils) c.autreFils(C);
    });
    EXPECT_EQ(Refus(c.appel(pere)), TRefus{});
    c.verifier(LireCours(pere), LireCours(fils), LireCours(autre));
  }
}

// ---------------------------------------------------------------- calendars and models

// The courses of the initial calendar take the replacing one; the largest
// number as initial calendar stands for every course. A child is refused
// as in ModifierCalendrier, yet follows its parent.
TEST_F(CoursDirectModification, RemplacerCalendrier) {
  const uint32_t premier = CreerCours([&](TypeCours& C) { C.NumeroCalendrier = Calendrier; });
  const uint32_t second = CreerCours([&](TypeCours& C) { C.NumeroCalendrier = Calendrier; });
  const uint32_t autre = CreerCours([&](TypeCours& C) { C.NumeroCalendrier = AutreCalendrier; });
  const uint32_t sans = CreerCours();
  EXPECT_EQ(Refus(Service->RemplacerCalendrier(Calendrier, AutreCalendrier)), TRefus{});
  for (const uint32_t n : {premier, second, autre}) EXPECT_EQ(LireCours(n).NumeroCalendrier, AutreCalendrier);
  EXPECT_EQ(LireCours(sans).NumeroCalendrier, 0u);

  EXPECT_EQ(Refus(Service->RemplacerCalendrier(cAbsent, Calendrier)), TRefus{});
  EXPECT_EQ(LireCours(sans).NumeroCalendrier, 0u);

  const uint32_t pere = CreerPere([&](TypeCours& C) { C.NumeroCalendrier = AutreCalendrier; });
  const uint32_t fils = CreerFils(pere);
  EXPECT_EQ(Refus(Service->RemplacerCalendrier(std::numeric_limits<uint32_t>::max(), Calendrier)),
            (TRefus{{CODE_REFUS_COURS_FILS, 1}}));
  for (const uint32_t n : {premier, second, autre, sans, pere, fils})
    EXPECT_EQ(LireCours(n).NumeroCalendrier, Calendrier);
}

// The model is written over the course, the course's own ident kept.
TEST_F(CoursDirectModification, ModifierSurModele) {
  const uint32_t cours = CreerCours();
  const uint32_t ident = LireCours(cours).Ident;
  TypeCours modele = LireCours(cours);
  modele.Ident = ident + 100;
  modele.NumeroSite = Site;
  modele.Duree = 4;
  Service->ModifierSurModele(cours, modele);
  const TypeCours lu = LireCours(cours);
  EXPECT_EQ(lu.Ident, ident);
  EXPECT_EQ(lu.NumeroSite, Site);
  EXPECT_EQ(lu.Duree, 4u);
  EXPECT_EQ(NumerosCours(), std::vector<uint32_t>{cours});
}

}  // namespace ServicesCoursDirectModificationTest
