// The course rules' splitting and compaction: the compaction lock of a base,
// the merge of compatible fractions, the split of a course on some of its
// weeks and the end of a course's fractions.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/tests/BaseXiTrvEssai.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/tests/CoursDirectEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/timetable/AuxServiceTrv_CompactageCours.h"
#include "services/timetable/ImplServiceVlm_Cours_Direct.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"

namespace ServicesCoursDirectFractionnementTest {

using LignesEssai::LigneBrute;
using G = TypeGenreRessource;

class CoursDirectFractionnement : public TCoursDirectEssai {
 protected:
  void SetUp() override {
    TCoursDirectEssai::SetUp();
    // The course labels follow the weeks of the courses written: not what
    // these rules decide, and no course here has one.
    D.Simuler(DescriptionServiceRelationCoursEtiquette);
    TParametresAnnee& annee = *Base().ParametresAnnee();
    TypeDomaine impaires;
    TypeDomaine paires;
    for (uint8_t semaine = 1; semaine <= 52; ++semaine) (semaine % 2 == 1 ? impaires : paires).Inclure(semaine);
    annee.SetDomaineFrequence(TypeFrequencePlace::H, DomaineComplet);
    annee.SetDomaineFrequence(TypeFrequencePlace::QZ1, impaires);
    annee.SetDomaineFrequence(TypeFrequencePlace::QZ2, paires);
    // Two halves of the year: a split follows them.
    Calendrier = LigneBrute(*Base().XiCalendrier(), TypeCalendrier{0, u"Semestres", {}, 1});
    for (const TypeDomaine& domaine : {Plage(1, 22), Plage(23, 52)}) {
      TypePeriodeCalendrier periode{};
      periode.Libelle = u"S" + std::u16string(1, char16_t(u'1' + Periodes.size()));
      periode.DomainePeriode = domaine;
      Periodes.push_back(LigneBrute(*Base().XiPeriodeCalendrier(), periode));
      TypeRelationAlternancePeriodeCalendrierCalendrier lien{};
      lien.NumeroPeriodeCalendrier = Periodes.back();
      lien.NumeroCalendrier = Calendrier;
      LigneBrute(*Base().XiRelationAlternancePeriodeCalendrierCalendrier(), lien);
    }
    // The main server's placement, as far as these rules need it: the
    // weeks lifted leave the course, which is unplaced once it has none;
    // the potential weeks follow what is added and removed.
    Agir("IServicePlacementCours.Deposer", [this](void* const* A) {
      const TypeDomaine semaines = ArgumentService<TypeDomaineHebdomadaire>(A, 2);
      for (const uint32_t numero : DoublesServicesEssai::Tableau(A, 1)) {
        TypeCours cours = LireCours(numero);
        cours.DomaineCours = cours.DomaineCours - semaines;
        if (cours.DomaineCours == DomaineVide) cours.Etat = TypeEtatCours::APoser;
        Impl->DoModifierCours(numero, cours);
      }
    });
    Agir("IServicePlacementCours.ModifierDomainePotentiel", [this](void* const* A) {
      const TypeDomaine ajoutees = ArgumentService<TypeDomaineHebdomadaire>(A, 2);
      const TypeDomaine enlevees = ArgumentService<TypeDomaineHebdomadaire>(A, 3);
      for (const uint32_t numero : DoublesServicesEssai::Tableau(A, 1)) {
        TypeCours cours = LireCours(numero);
        cours.DomainePotentiel = cours.DomainePotentiel + ajoutees - enlevees;
        Impl->DoModifierCours(numero, cours);
      }
    });
  }

  // A fraction of the course AIdentifiant over the weeks ADebut to AFin,
  // unplaced, of the half-year calendar; ARemplir completes it.
  uint32_t Fraction(uint32_t AIdentifiant, uint8_t ADebut, uint8_t AFin,
                    const std::function<void(TypeCours&)>& ARemplir = {}) {
    return CreerCours([&](TypeCours& C) {
      C.IdentifiantCours = AIdentifiant;
      C.DomainePotentiel = Plage(ADebut, AFin);
      C.NumeroCalendrier = Calendrier;
      C.Duree = 2;
      if (ARemplir) ARemplir(C);
    });
  }
  // A link of the course with the resource over the weeks, with the course's
  // subject (no precision of its own).
  uint32_t Lier(uint32_t ACours, G AGenre, uint32_t ARessource, uint8_t ADebut, uint8_t AFin,
                uint32_t APonderation = 0) {
    TypeRelationCoursRessource relation;
    Base().XiRelationCoursRessource()->InitialiserArticle(relation);
    relation.NumeroCours = ACours;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ARessource;
    relation.NumeroMatiere = Matiere;
    relation.NumeroPonderation = APonderation;
    relation.DomaineRelation = Plage(ADebut, AFin);
    return Impl->DoCreerRelationCoursRessource(relation);
  }
  bool Existe(uint32_t ACours) const { return Base().XiCours()->ArticleExiste(ACours); }
  void Compacter(uint32_t ACours) { Service->VerrouillerCompactage(0, {ACours}, 0); }
  int32_t Compteur() const { return VerrouCompactage::Compteur(Base()); }
  // The resources of the course's links with their weeks, in the table's
  // order: "genre/resource:[weeks]".
  std::vector<std::string> Liens(uint32_t ACours) const {
    std::vector<std::string> liens;
    for (const TypeRelationCoursRessource& relation : RelationsDeCours(ACours))
      liens.push_back(std::to_string(static_cast<int>(relation.GenreRessource)) + "/" +
                      std::to_string(relation.NumeroRessource) + ":" +
                      VersUtf8(relation.DomaineRelation.VersChaineCourte()));
    return liens;
  }
  static std::string Semaines(const TypeDomaine& ADomaine) { return VersUtf8(ADomaine.VersChaineCourte()); }

  uint32_t Calendrier = 0;
  std::vector<uint32_t> Periodes;
};

// ---- The lock

TEST_F(CoursDirectFractionnement, VerrouEmboiteNeCompacteQuUneFoisToutDeverrouille) {
  const uint32_t a = Fraction(7001, 1, 22);
  const uint32_t b = Fraction(7001, 23, 52);
  Service->VerrouillerCompactage(1, {}, 0);
  Service->VerrouillerCompactage(1, {}, 0);
  Service->VerrouillerCompactage(-1, {a}, 0);
  EXPECT_EQ(Compteur(), 1);
  EXPECT_TRUE(VerrouCompactage::EstVerrouille(Base()));
  Compacter(a);
  EXPECT_TRUE(Existe(a));
  EXPECT_TRUE(Existe(b));
  // Unlocked without courses to compact: nothing merges yet.
  Service->VerrouillerCompactage(-1, {}, 0);
  EXPECT_EQ(Compteur(), 0);
  EXPECT_TRUE(Existe(b));
  Compacter(a);
  EXPECT_TRUE(Existe(a));
  EXPECT_FALSE(Existe(b));
  EXPECT_EQ(Semaines(LireCours(a).DomainePotentiel), Semaines(DomaineComplet));
  EXPECT_EQ(Compteur(), 0);
}

TEST_F(CoursDirectFractionnement, DeverrouillerUneBaseLibreLaissePasUnCompteurNegatif) {
  const uint32_t a = Fraction(7002, 1, 22);
  const uint32_t b = Fraction(7002, 23, 52);
  // The courses given are compacted at once, the counter staying at 0.
  Service->VerrouillerCompactage(-1, {b}, 0);
  EXPECT_EQ(Compteur(), 0);
  EXPECT_TRUE(Existe(b));
  EXPECT_FALSE(Existe(a));
  // One lock locks again: the counter had not gone below 0.
  Service->VerrouillerCompactage(1, {}, 0);
  EXPECT_TRUE(VerrouCompactage::EstVerrouille(Base()));
  Service->VerrouillerCompactage(-1, {}, 0);
  EXPECT_FALSE(VerrouCompactage::EstVerrouille(Base()));
}

TEST_F(CoursDirectFractionnement, UneNouvelleBaseNHeritePasDuVerrouDUneBaseDisparue) {
  // A base left locked when it goes: each base made after it, at whatever
  // address, starts unlocked, and a lock on one base leaves the others free.
  VerrouCompactage::Ajouter(Base(), 1);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
    EXPECT_FALSE(VerrouCompactage::EstVerrouille(*base));
    VerrouCompactage::Ajouter(*base, 1);
    VerrouCompactage::Ajouter(*base, 1);
    EXPECT_EQ(VerrouCompactage::Compteur(*base), 2);
  }
  EXPECT_EQ(Compteur(), 1);
  {
    const TGardeVerrouCompactage garde(Base());
    EXPECT_EQ(Compteur(), 2);
  }
  EXPECT_EQ(Compteur(), 1);
}

// ---- Compatibility and merge

TEST_F(CoursDirectFractionnement, FractionsCompatiblesFusionneesLesAutresGardees) {
  TypeSite ligneSite{};
  ligneSite.Nom = u"Annexe";
  const uint32_t site = LigneBrute(*Base().XiSite(), ligneSite);
  TypePonderation lignePonderation{};
  lignePonderation.Numerateur = 3;
  lignePonderation.Denominateur = 2;
  const uint32_t ponderation = LigneBrute(*Base().XiPonderation(), lignePonderation);
  TypeProfesseur ligneProf{};
  ligneProf.Nom = u"Martin";
  const uint32_t prof = LigneBrute(*Base().XiProfesseur(), ligneProf);
  TypeSalle ligneSalle{};
  ligneSalle.Nom = u"S1";
  const uint32_t salle1 = LigneBrute(*Base().XiSalle(), ligneSalle);
  ligneSalle.Nom = u"S2";
  const uint32_t salle2 = LigneBrute(*Base().XiSalle(), ligneSalle);
  for (const uint32_t ligne : {site, ponderation, prof, salle1, salle2}) ASSERT_NE(ligne, 0u);
  struct Cas {
    const char* nom;
    // The second fraction's differences, then its links and the first's.
    std::function<void(TypeCours&)> remplirF;
    std::function<void(uint32_t C, uint32_t F)> lier;
    bool fusion;
  };
  const std::vector<Cas> cas = {
      {"semaines seules", {}, {}, true},
      {"autres salles, liens sans précision",
       {},
       [&](uint32_t C, uint32_t F) {
         Lier(C, G::Professeur, prof, 1, 22);
         Lier(C, G::Salle, salle1, 1, 22);
         Lier(F, G::Professeur, prof, 23, 52);
         Lier(F, G::Salle, salle2, 23, 52);
       },
       true},
      {"même pondération des deux côtés",
       {},
       [&](uint32_t C, uint32_t F) {
         Lier(C, G::Professeur, prof, 1, 22, ponderation);
         Lier(F, G::Professeur, prof, 23, 52, ponderation);
       },
       true},
      {"un autre site", [&](TypeCours& F) { F.NumeroSite = site; }, {}, false},
      {"une autre place", [&](TypeCours& F) { F.Place = 3; }, {}, false},
      {"une pondération sur un seul lien",
       {},
       [&](uint32_t C, uint32_t F) {
         Lier(C, G::Professeur, prof, 1, 22, ponderation);
         Lier(F, G::Professeur, prof, 23, 52);
       },
       false},
      {"des semaines communes", [](TypeCours& F) { F.DomainePotentiel = Plage(20, 52); }, {}, false},
  };
  uint32_t identifiant = 7100;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ++identifiant;
    const uint32_t premiere = Fraction(identifiant, 1, 22);
    const uint32_t seconde = Fraction(identifiant, 23, 52, c.remplirF);
    if (c.lier) c.lier(premiere, seconde);
    const TypeCours avant = LireCours(premiere);
    const std::vector<std::string> liensPremiere = Liens(premiere);
    const std::vector<std::string> liensSeconde = Liens(seconde);
    Compacter(premiere);
    EXPECT_EQ(Compteur(), 0);
    ASSERT_TRUE(Existe(premiere));
    EXPECT_EQ(Existe(seconde), !c.fusion);
    const TypeCours apres = LireCours(premiere);
    if (!c.fusion) {
      EXPECT_EQ(Semaines(apres.DomainePotentiel), Semaines(avant.DomainePotentiel));
      EXPECT_EQ(Liens(premiere), liensPremiere);
      EXPECT_EQ(Liens(seconde), liensSeconde);
      continue;
    }
    EXPECT_EQ(Semaines(apres.DomainePotentiel), Semaines(DomaineComplet));
    EXPECT_EQ(apres.IdentifiantCours, identifiant);
    EXPECT_TRUE(apres.AlternanceAutomatique);
    EXPECT_TRUE(RelationsDeCours(seconde).empty());
    if (c.lier) {
      // One link per resource: the teacher's weeks united (the whole year),
      // the second room's link brought over.
      std::vector<std::string> attendus{"0/" + std::to_string(prof) + ":" + Semaines(DomaineComplet)};
      if (liensPremiere.size() == 2) {
        attendus.push_back("4/" + std::to_string(salle1) + ":" + Semaines(Plage(1, 22)));
        attendus.push_back("4/" + std::to_string(salle2) + ":" + Semaines(Plage(23, 52)));
      }
      EXPECT_EQ(Liens(premiere), attendus);
    }
  }
}

TEST_F(CoursDirectFractionnement, FusionDesPlacesEtDesFilsAvecLeursFractions) {
  // A placed fraction takes the weeks where the other is placed; a parent's
  // children merge with the other parent's children.
  const uint32_t pere1 = Fraction(7201, 1, 22, [](TypeCours& C) {
    C.Parente = CoursPere;
    C.Etat = TypeEtatCours::Pose;
    C.Place = 10;
    C.DomaineCours = Plage(1, 22);
  });
  const uint32_t pere2 = Fraction(7201, 23, 52, [](TypeCours& C) {
    C.Parente = CoursPere;
    C.Etat = TypeEtatCours::Pose;
    C.Place = 10;
    C.DomaineCours = Plage(23, 44);
  });
  const auto fils = [&](uint32_t APere, uint8_t ADebut, uint8_t AFin) {
    return Fraction(7202, ADebut, AFin, [&](TypeCours& C) {
      C.Parente = CoursFils;
      C.NumeroCoursPere = APere;
      C.Etat = TypeEtatCours::Pose;
      C.Place = 0;
      C.Duree = 1;
      C.DomaineCours = LireCours(APere).DomaineCours;
    });
  };
  const uint32_t fils1 = fils(pere1, 1, 22);
  const uint32_t fils2 = fils(pere2, 23, 52);
  // The child alone stands for its parent.
  Compacter(fils1);
  EXPECT_FALSE(Existe(pere2));
  EXPECT_FALSE(Existe(fils2));
  const TypeCours pere = LireCours(pere1);
  EXPECT_EQ(pere.Etat, TypeEtatCours::Pose);
  EXPECT_EQ(Semaines(pere.DomaineCours), Semaines(Plage(1, 44)));
  EXPECT_EQ(Semaines(LireCours(fils1).DomainePotentiel), Semaines(DomaineComplet));
  EXPECT_EQ(Semaines(LireCours(fils1).DomaineCours), Semaines(Plage(1, 44)));
}

// ---- Splitting

TEST_F(CoursDirectFractionnement, FractionnerRefusOuRienAFaire) {
  uint32_t cree = 99;
  EXPECT_EQ(Service->Fractionner(4242, Hebdo(Plage(1, 22)), cree), TypeRefus{CODE_REFUS_COURS_INEXISTANT});
  EXPECT_EQ(cree, 0u);

  const uint32_t cours = Fraction(0, 1, 52);
  const std::vector<uint32_t> avant = NumerosCours();
  // Weeks 1 to 10 are not whole periods of the course's calendar.
  cree = 99;
  try {
    Service->Fractionner(cours, Hebdo(Plage(1, 10)), cree);
    ADD_FAILURE() << "aucune exception";
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), u"Le domaine de fractionnement est incomplet.");
  }
  EXPECT_EQ(NumerosCours(), avant);
  // The course lies wholly in the weeks asked: the split does not apply.
  cree = 99;
  EXPECT_TRUE(Service->Fractionner(cours, Hebdo(DomaineComplet), cree).EstVide());
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(NumerosCours(), avant);
  EXPECT_EQ(Semaines(LireCours(cours).DomainePotentiel), Semaines(DomaineComplet));
  EXPECT_EQ(Compteur(), 0);
  // Nothing to split either for an empty array or a period that does not
  // exist.
  Service->FractionnerCoursDuTableau({}, Periodes[0]);
  Service->FractionnerCoursDuTableau({cours}, 4242);
  EXPECT_EQ(NumerosCours(), avant);
}

TEST_F(CoursDirectFractionnement, FractionnerUnCoursPlaceLaisseLaNouvelleFractionNonPlacee) {
  // Placed on weeks 1 to 22 only: the rest keeps no placed week.
  const uint32_t cours = Fraction(0, 1, 52, [](TypeCours& C) {
    C.Etat = TypeEtatCours::Pose;
    C.Place = 10;
    C.DomaineCours = Plage(1, 22);
  });
  const uint32_t identifiant = LireCours(cours).IdentifiantCours;
  uint32_t cree = 0;
  EXPECT_TRUE(Service->Fractionner(cours, Hebdo(Plage(1, 22)), cree).EstVide());
  ASSERT_NE(cree, 0u);
  const TypeCours garde = LireCours(cours);
  EXPECT_EQ(Semaines(garde.DomainePotentiel), Semaines(Plage(1, 22)));
  EXPECT_EQ(garde.Etat, TypeEtatCours::Pose);
  EXPECT_EQ(Semaines(garde.DomaineCours), Semaines(Plage(1, 22)));
  const TypeCours fraction = LireCours(cree);
  EXPECT_EQ(fraction.IdentifiantCours, identifiant);
  EXPECT_EQ(Semaines(fraction.DomainePotentiel), Semaines(Plage(23, 52)));
  EXPECT_EQ(fraction.Etat, TypeEtatCours::APoser);
  EXPECT_EQ(fraction.DomaineCours, DomaineVide);
  EXPECT_EQ(Compteur(), 0);
}

TEST_F(CoursDirectFractionnement, FractionnerLesCoursDUnTableauSurUnePeriode) {
  const uint32_t cours = Fraction(0, 1, 52);
  const uint32_t sansCalendrier = Fraction(0, 1, 52, [](TypeCours& C) { C.NumeroCalendrier = 0; });
  Service->FractionnerCoursDuTableau({cours, 4242, sansCalendrier}, Periodes[1]);
  for (const uint32_t numero : {cours, sansCalendrier}) {
    SCOPED_TRACE(numero);
    EXPECT_EQ(Semaines(LireCours(numero).DomainePotentiel), Semaines(Plage(23, 52)));
  }
  EXPECT_EQ(NumerosCours().size(), 4u);
}

// ---- The end of the fractions

TEST_F(CoursDirectFractionnement, DesactiverRecompactageDonneDeNouveauxIdentifiants) {
  const uint32_t a = Fraction(7301, 1, 22, [](TypeCours& C) { C.Parente = CoursPere; });
  const uint32_t b = Fraction(7301, 23, 52, [](TypeCours& C) { C.Parente = CoursPere; });
  const uint32_t fils = Fraction(7302, 1, 22, [&](TypeCours& C) {
    C.Parente = CoursFils;
    C.NumeroCoursPere = a;
  });
  const uint32_t seul = Fraction(7303, 1, 52);
  // Through the child: its parent and the child leave the fractions.
  Service->DesactiverRecompactageCoursNumero(fils);
  EXPECT_NE(LireCours(a).IdentifiantCours, 7301u);
  EXPECT_NE(LireCours(a).IdentifiantCours, 0u);
  EXPECT_NE(LireCours(fils).IdentifiantCours, 7302u);
  EXPECT_NE(LireCours(fils).IdentifiantCours, 0u);
  EXPECT_EQ(LireCours(b).IdentifiantCours, 7301u);
  Compacter(a);
  EXPECT_TRUE(Existe(b));
  // A course without other fractions keeps its identifier.
  Service->DesactiverRecompactageCoursNumero(seul);
  EXPECT_EQ(LireCours(seul).IdentifiantCours, 7303u);
  EXPECT_THROW(Service->DesactiverRecompactageCoursNumero(4242), EReferenceInvalide);
}

}  // namespace ServicesCoursDirectFractionnementTest
