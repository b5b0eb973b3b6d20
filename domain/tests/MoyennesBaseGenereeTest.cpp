#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <latch>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/BaseCourante.h"
#include "platform/SlotsFils.h"
#include "platform/Texte.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace MoyennesBaseGenereeTest {

namespace M = ServiceTrv_RelationPeriodeNotationService;

// A small generated base read back and made current as base 0.
class BaseGeneree : public ::testing::Test {
 protected:
  void SetUp() override {
    GenerateurBaseScolaire::PreparerProgramme();
    Dossier = std::filesystem::temp_directory_path() / ("moyennes-base-generee-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dossier);
    GenerateurBaseScolaire::TOptionsGeneration options;
    options.Graine = 1;
    options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
    options.Sortie = DepuisUtf8((Dossier / "base.vlm").string());
    GenerateurBaseScolaire::Generer(options);
    Relue = std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue>(options.Sortie, 0);
    std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
    AnciennesBases = bases;
    if (bases.empty()) bases.resize(1, nullptr);
    bases[0] = Relue->Base();
    AncienneBase = Stockage::BaseCourante;
    Stockage::ChangerBaseCourante(0);
  }
  void TearDown() override {
    VlmPeriodeNotation::Selection() = TypeSelectionNotation{};
    BaseXiVlm::BasesXiVlm() = AnciennesBases;
    Stockage::ChangerBaseCourante(AncienneBase);
    Relue.reset();
    std::filesystem::remove_all(Dossier);
  }
  TBaseXiVlm& B() { return *Relue->Base(); }

  // The report-card fixture (tools/GenerateurBaseScolaire/BulletinsEssai.cpp)
  // by its class names, subject codes and the order of its pupils.
  uint32_t Classe(ChaineVue ANom) {
    for (uint32_t n = 1; n <= B().XiClasse()->PlusGrandNumero(); ++n) {
      TypeClasse classe;
      if (B().XiClasse()->ArticleExiste(n) && B().XiClasse()->TryLireArticle(n, classe) && classe.Nom == ANom) return n;
    }
    return 0;
  }
  std::vector<uint32_t> Eleves(uint32_t AClasse) {
    std::vector<uint32_t> eleves;
    for (uint32_t n = 1; n <= B().XiRelationRessourceEleve()->PlusGrandNumero(); ++n) {
      TypeRelationRessourceEleve lien;
      if (B().XiRelationRessourceEleve()->ArticleExiste(n) && B().XiRelationRessourceEleve()->TryLireArticle(n, lien) &&
          lien.GenreRessource == TypeGenreRessource::Classe && lien.NumeroRessource == AClasse)
        eleves.push_back(lien.NumeroEleve);
    }
    std::sort(eleves.begin(), eleves.end());
    return eleves;
  }
  uint32_t Service(uint32_t AClasse, ChaineVue ACode) {
    for (uint32_t n = 1; n <= B().XiService()->PlusGrandNumero(); ++n) {
      TypeService service;
      TypeMatiere matiere;
      if (B().XiService()->ArticleExiste(n) && B().XiService()->TryLireArticle(n, service) &&
          service.NumeroClasse == AClasse && B().XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere) &&
          matiere.Code == ACode)
        return n;
    }
    return 0;
  }
  TypeNote MoyenneEleve(uint32_t AEleve, uint32_t AService, uint32_t AClasse) {
    TypeNote brute, nette;
    M::CalculerMoyennesServiceDEleve(AEleve, AService, 0, AClasse, true, true, brute, nette);
    return nette;
  }

  std::filesystem::path Dossier;
  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> Relue;
  std::vector<TBaseXiVlm*> AnciennesBases;
  int32_t AncienneBase = 0;
};

// A numeric average within the default scale, or one of the codes -1 to -7.
::testing::AssertionResult MoyenneValide(TypeNote ANote, TypeNote ABareme) {
  if (!Type_Note::EstNoteNumerique(ANote)) return ::testing::AssertionSuccess();
  if ((ANote & 0x8000) == 0 && (ANote & 0xFF) < 100 && ANote <= ABareme) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "moyenne hors bareme: 0x" << std::hex << ANote;
}

TEST_F(BaseGeneree, ToutesLesMoyennesSontDansLeBaremeEtLesRangsDansLaClasse) {
  const TypeNote bareme = B().RequetesCalculMoyenne()->BaremeParDefaut();
  for (uint32_t trimestre : {pnTrimestre1, pnTrimestre3}) {
    VlmPeriodeNotation::SelectionnerPeriode(
        TypeChoixNotation::NotationParDefaut,
        B().XiPeriodeNotation()->NumeroPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(trimestre)));
    const TypePeriodeNotationCalcul& r = VlmPeriodeNotation::PeriodeNotationCalcul();
    int32_t numeriques = 0;
    for (uint32_t classe = 1; classe <= B().XiClasse()->PlusGrandNumero(); ++classe) {
      if (!B().XiClasse()->ArticleExiste(classe)) continue;
      TypeEnsembleCardinal eleves;
      B().RequetesEleve()->ElevesDeClasse(classe, eleves, r.DateDebutNotation, r.DateFinNotation);
      B().XiClasse()->GestionCourant()->Acceder(classe);
      const TypeListeCardinal services = B().XiService()->NumerosServicesMatiereDeClasse(classe, true);
      for (int32_t e = 0; e < eleves.Count(); ++e) {
        const uint32_t eleve = eleves.Element(e);
        TypeNote brute;
        TypeNote nette;
        for (int32_t s = 0; s < services.Count(); ++s) {
          M::CalculerMoyennesServiceDEleve(eleve, services.Element(s), 0, classe, true, true, brute, nette);
          EXPECT_TRUE(MoyenneValide(brute, bareme));
          EXPECT_TRUE(MoyenneValide(nette, bareme));
          if (Type_Note::EstNoteNumerique(nette)) ++numeriques;
        }
        M::CalculerMoyennesGeneralesDEleve(eleve, classe, 0, brute, nette);
        EXPECT_TRUE(MoyenneValide(nette, bareme));
        uint32_t rang;
        M::CalculerMoyennesGeneralesClasse(classe, 0, eleve, nullptr, rang, nette, brute, false);
        EXPECT_LE(rang, static_cast<uint32_t>(eleves.Count()));
        EXPECT_TRUE(MoyenneValide(nette, bareme));
        if (services.Count() > 0) {
          M::CalculerMoyennesClasseService(services.Element(0), eleve, true, nullptr, rang, nette, brute, true);
          EXPECT_LE(rang, static_cast<uint32_t>(eleves.Count()));
        }
      }
      for (int32_t s = 0; s < services.Count(); ++s) {
        B().XiService()->GestionCourant()->Acceder(services.Element(s));
        TypeNote minB, maxB, minN, maxN;
        M::CalculerExtremesService(0, true, true, minB, maxB, minN, maxN);
        for (TypeNote n : {minB, maxB, minN, maxN}) EXPECT_TRUE(MoyenneValide(n, bareme));
      }
    }
    EXPECT_GT(numeriques, 0) << "the generated marks give averages";
  }
  // The yearly general averages of a few pupils.
  for (uint32_t eleve = 1; eleve <= 20 && eleve <= B().XiEleve()->PlusGrandNumero(); ++eleve) {
    if (!B().XiEleve()->ArticleExiste(eleve)) continue;
    TypeNote desBrutes;
    TypeNote brute;
    TypeNote nette;
    M::CalculerMoyennesGeneralesAnnuellesDEleve(
        eleve, 0, B().RequetesEleve()->PremiereClasseDEleveSurAnnee(eleve), nullptr, desBrutes, nette, brute);
    EXPECT_TRUE(MoyenneValide(nette, bareme));
    EXPECT_TRUE(MoyenneValide(desBrutes, bareme));
  }
}

TypeNote N(uint8_t AEntier, uint8_t ACentiemes) { return Type_Note::ConstruireNote(AEntier, ACentiemes); }

// The report-card fixture's table of values computed by hand, through the
// domain's averages: the pupils' averages and special codes, the class
// averages rounded to the hundredth, the ranks, the lowest and highest
// averages, the class table, the brevet pupil's averages by discipline.
TEST_F(BaseGeneree, LesMoyennesDuPremierTrimestreSontCellesCalculeesALaMain) {
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut,
                                          B().XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1));
  const uint32_t classe = Classe(u"6A");
  const std::vector<uint32_t> eleves = Eleves(classe);
  const uint32_t ap = Service(classe, u"AP");
  const uint32_t theatre = Service(classe, u"THEA");
  ASSERT_TRUE(classe != 0 && ap != 0 && theatre != 0 && eleves.size() >= 10);

  // A pupil's average is his one mark, or the special code all his marks
  // share; none without a mark.
  const struct {
    size_t Rang;
    TypeNote Moyenne;
  } moyennesAP[] = {{0, N(20, 0)},    {1, N(12, 0)},     {3, N(11, 99)},  {4, N(8, 0)},    {5, N(7, 99)},
                    {2, cNoteAbsent}, {6, cNoteDispense}, {7, cNoteNonNote}, {8, cNoteInapte}, {9, cNoteNonRendu}};
  for (const auto& cas : moyennesAP)
    EXPECT_EQ(MoyenneEleve(eleves[cas.Rang], ap, classe), cas.Moyenne) << "rang " << cas.Rang;
  EXPECT_FALSE(Type_Note::EstNoteNumerique(MoyenneEleve(eleves[10], ap, classe)));
  EXPECT_EQ(MoyenneEleve(eleves[0], theatre, classe), N(12, 25));
  EXPECT_EQ(MoyenneEleve(eleves[1], theatre, classe), N(12, 24));

  // The class: 59.98 / 5 = 11.996, to the hundredth 12.00; ESSAI.ELEVE
  // first; the table of the class holds the five averages.
  B().XiClasse()->GestionCourant()->Acceder(classe);
  TypeTableauDeNotes tableau;
  uint32_t rang = 0;
  TypeNote nette, brute;
  M::CalculerMoyennesClasseService(ap, eleves[0], true, &tableau, rang, nette, brute, true);
  EXPECT_EQ(nette, N(12, 0));
  EXPECT_EQ(rang, 1u);
  std::vector<TypeNote> numeriques;
  for (int32_t i = 1; i <= tableau.NombreTotalNotes; ++i)
    if (Type_Note::EstNoteNumerique(tableau.Note(i))) numeriques.push_back(tableau.Note(i));
  std::sort(numeriques.begin(), numeriques.end());
  EXPECT_EQ(numeriques, (std::vector<TypeNote>{N(7, 99), N(8, 0), N(11, 99), N(12, 0), N(20, 0)}));
  M::CalculerMoyennesClasseService(ap, eleves[4], true, nullptr, rang, nette, brute, true);
  EXPECT_EQ(rang, 4u);
  // 24.49 / 2 = 12.245, to the hundredth 12.25; the brother second.
  M::CalculerMoyennesClasseService(theatre, eleves[1], true, nullptr, rang, nette, brute, true);
  EXPECT_EQ(nette, N(12, 25));
  EXPECT_EQ(rang, 2u);

  B().XiService()->GestionCourant()->Acceder(ap);
  TypeNote minB, maxB, minN, maxN;
  M::CalculerExtremesService(0, true, true, minB, maxB, minN, maxN);
  EXPECT_EQ(minN, N(7, 99));
  EXPECT_EQ(maxN, N(20, 0));
}

TEST_F(BaseGeneree, LeCandidatAuBrevetALesMoyennesDeSesDisciplines) {
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::AnneeComplete, 0);
  const uint32_t classe = Classe(u"3A");
  ASSERT_NE(classe, 0u);
  const uint32_t candidat = Eleves(classe).front();
  B().XiClasse()->GestionCourant()->Acceder(classe);
  B().XiEleve()->GestionCourant()->Acceder(candidat);
  const struct {
    const char16_t* Discipline;
    TypeNote Moyenne;
  } cas[] = {{u"FRANCAIS", N(13, 0)}, {u"MATHEMATIQUES", cNoteAbsent}, {u"HISTOIRE DES ARTS", N(15, 0)},
             {u"LATIN", N(14, 0)}};
  for (const auto& discipline : cas) {
    uint32_t meta = 0;
    for (uint32_t n = 1; n <= B().XiMetaMatiere()->PlusGrandNumero(); ++n) {
      TypeMetaMatiere ligne;
      if (B().XiMetaMatiere()->ArticleExiste(n) && B().XiMetaMatiere()->TryLireArticle(n, ligne) &&
          ligne.Libelle == discipline.Discipline)
        meta = n;
    }
    ASSERT_NE(meta, 0u);
    TypeNote brute, nette;
    M::CalculerMoyennesGeneralesDeMetaMatiereDeLEleve(meta, 0, classe, brute, nette);
    EXPECT_EQ(nette, discipline.Moyenne) << VersUtf8(discipline.Discipline);
  }
}


namespace {

// The values of a report card that name their pupil and class, in one
// vector: for each pupil and subject service of the class, his averages
// with the page's class and with his class at each date; his general
// averages; the class's general averages and his rank. Given the class's
// subject services, they move no cursor and search no index once the memo
// holds them.
std::vector<TypeNote> ValeursDesEleves(uint32_t AClasse, const TypeListeCardinal& AServices,
                                       const std::vector<uint32_t>& AEleves) {
  std::vector<TypeNote> valeurs;
  const TypeListeCardinal& services = AServices;
  TypeNote brute, nette;
  uint32_t rang = 0;
  for (const uint32_t eleve : AEleves) {
    for (int32_t s = 0; s < services.Count(); ++s)
      for (const uint32_t classe : {AClasse, 0u}) {
        M::CalculerMoyennesServiceDEleve(eleve, services.Element(s), 0, classe, true, true, brute, nette);
        valeurs.insert(valeurs.end(), {brute, nette});
      }
    M::CalculerMoyennesGeneralesDEleve(eleve, AClasse, 0, brute, nette);
    valeurs.insert(valeurs.end(), {brute, nette});
    M::CalculerMoyennesGeneralesClasse(AClasse, 0, eleve, nullptr, rang, nette, brute, false);
    valeurs.insert(valeurs.end(), {brute, nette, static_cast<TypeNote>(rang)});
  }
  return valeurs;
}

// Every value a report card reads: those of the pupils, then for each
// service the class average, the table and the rank, and the extremes.
std::vector<TypeNote> ValeursDeLaClasse(TBaseXiVlm& ABase, uint32_t AClasse, const std::vector<uint32_t>& AEleves) {
  const TypeListeCardinal services = ABase.XiService()->NumerosServicesMatiereDeClasse(AClasse, true);
  std::vector<TypeNote> valeurs = ValeursDesEleves(AClasse, services, AEleves);
  ABase.XiClasse()->GestionCourant()->Acceder(AClasse);
  TypeNote brute, nette;
  uint32_t rang = 0;
  for (int32_t s = 0; s < services.Count(); ++s) {
    TypeTableauDeNotes tableau;
    M::CalculerMoyennesClasseService(services.Element(s), AEleves.front(), true, &tableau, rang, nette, brute, true);
    valeurs.insert(valeurs.end(), {brute, nette, static_cast<TypeNote>(rang)});
    for (int32_t i = 1; i <= tableau.NombreTotalNotes; ++i) valeurs.push_back(tableau.Note(i));
    ABase.XiService()->GestionCourant()->Acceder(services.Element(s));
    TypeNote minB, maxB, minN, maxN;
    M::CalculerExtremesService(0, true, true, minB, maxB, minN, maxN);
    valeurs.insert(valeurs.end(), {minB, maxB, minN, maxN});
  }
  return valeurs;
}

}  // namespace

// A request's memo gives the averages of the computation without it, over
// the periods (each its own selection), read twice; nothing is read from it
// once its scope is over, and a scope inside it shares it.
TEST_F(BaseGeneree, LeMemoDUneRequeteDonneLesMemesMoyennesEtSeFermeAvecElle) {
  const uint32_t classe = Classe(u"6A");
  const std::vector<uint32_t> tous = Eleves(classe);
  ASSERT_GE(tous.size(), 4u);
  const std::vector<uint32_t> eleves(tous.begin(), tous.begin() + 4);
  for (const TypeGenrePeriodeNotation periode : {pnTrimestre1, pnTrimestre2, pnTrimestre3}) {
    VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut,
                                            B().XiPeriodeNotation()->NumeroPeriodePredefinie(periode));
    const std::vector<TypeNote> sansMemo = ValeursDeLaClasse(B(), classe, eleves);
    ASSERT_FALSE(M::TMemoMoyennes::Ouvert());
    {
      const M::TMemoMoyennes memo;
      EXPECT_TRUE(M::TMemoMoyennes::Ouvert());
      EXPECT_EQ(ValeursDeLaClasse(B(), classe, eleves), sansMemo) << "periode " << periode;
      const size_t retenues = M::TMemoMoyennes::NombreMoyennes();
      EXPECT_GT(retenues, eleves.size());
      {
        const M::TMemoMoyennes interieur;
        EXPECT_EQ(ValeursDeLaClasse(B(), classe, eleves), sansMemo) << "periode " << periode;
        EXPECT_EQ(M::TMemoMoyennes::NombreMoyennes(), retenues) << "read back, not computed again";
      }
      EXPECT_TRUE(M::TMemoMoyennes::Ouvert());
    }
    EXPECT_FALSE(M::TMemoMoyennes::Ouvert());
    EXPECT_EQ(M::TMemoMoyennes::NombreMoyennes(), 0u);
  }
  // Another period inside one scope is another key: the first trimester's
  // averages after the third's are the first trimester's.
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut,
                                          B().XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1));
  const TypeNote t1 = MoyenneEleve(eleves[0], Service(classe, u"AP"), classe);
  const M::TMemoMoyennes memo;
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut,
                                          B().XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre3));
  MoyenneEleve(eleves[0], Service(classe, u"AP"), classe);
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut,
                                          B().XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1));
  EXPECT_EQ(MoyenneEleve(eleves[0], Service(classe, u"AP"), classe), t1);
}

// The figures of a request's memo serve the next requests while no base
// changes: a later scope reads them back without computing anything. A mark
// changed between two requests makes the next one compute afresh, and its
// averages are those of the base as it now stands.
TEST_F(BaseGeneree, LeMemoSertLesRequetesSuivantesJusquAUneModificationDeLaBase) {
  const uint32_t classe = Classe(u"6A");
  const std::vector<uint32_t> eleves = Eleves(classe);
  ASSERT_FALSE(eleves.empty());
  const uint32_t eleve = eleves.front();
  const uint32_t service = Service(classe, u"AP");
  ASSERT_NE(service, 0u);
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut,
                                          B().XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1));
  const TypeNote avant = MoyenneEleve(eleve, service, classe);
  ASSERT_TRUE(Type_Note::EstNoteNumerique(avant));
  B().XiClasse()->GestionCourant()->Acceder(classe);
  // The class's average and the pupil's rank in the service.
  const auto classeService = [&] {
    uint32_t rang = 0;
    TypeNote nette, brute;
    M::CalculerMoyennesClasseService(service, eleve, true, nullptr, rang, nette, brute, true);
    return std::make_pair(nette, rang);
  };
  const auto classeAvant = classeService();
  size_t calculees = 0;
  {
    const M::TMemoMoyennes memo;
    EXPECT_EQ(classeService(), classeAvant);
    EXPECT_EQ(MoyenneEleve(eleve, service, classe), avant);
    calculees = M::TMemoMoyennes::NombreMoyennes();
    EXPECT_GT(calculees, 0u);
  }
  {
    const M::TMemoMoyennes memo;
    EXPECT_EQ(M::TMemoMoyennes::NombreMoyennes(), calculees) << "kept from the previous request";
    EXPECT_EQ(MoyenneEleve(eleve, service, classe), avant);
    EXPECT_EQ(classeService(), classeAvant);
    EXPECT_EQ(M::TMemoMoyennes::NombreMoyennes(), calculees) << "read back, not computed again";
  }

  // Every numeric mark of the pupil in the service becomes 0.
  TXiNoteDEleve& notes = *B().XiNoteDEleve();
  const TypeListeCardinal liens = B().XiRelationDevoirService()->NumerosRelationsDeService(service);
  int32_t changees = 0;
  for (int32_t i = 0; i < liens.Count(); ++i) {
    TypeRelationDevoirService lien;
    TypeNoteDEleve note;
    const uint32_t numero = B().XiRelationDevoirService()->TryLireArticle(liens.Element(i), lien)
                                ? notes.NumeroNote(lien.NumeroDevoir, eleve)
                                : 0;
    if (numero == 0 || !notes.TryLireArticle(numero, note) || !Type_Note::EstNoteNumerique(note.Note) ||
        note.Note == 0)
      continue;
    note.Note = 0;
    notes.ModifierArticle(numero, note);
    ++changees;
  }
  ASSERT_GT(changees, 0);
  const TypeNote apres = MoyenneEleve(eleve, service, classe);
  ASSERT_NE(apres, avant);
  const auto classeApres = classeService();
  ASSERT_NE(classeApres, classeAvant);
  {
    const M::TMemoMoyennes memo;
    EXPECT_EQ(M::TMemoMoyennes::NombreMoyennes(), 0u) << "nothing kept past the change";
    EXPECT_EQ(classeService(), classeApres);
    EXPECT_EQ(MoyenneEleve(eleve, service, classe), apres);
  }
}

// Past its bound, a closing scope sheds the lookups behind the averages
// (a pupil's class at a date, an assignment's marks) and keeps the averages
// and figures, which the next requests read back unchanged; past it even
// without the lookups, the memo is forgotten whole.
TEST_F(BaseGeneree, LeMemoTropGrandOublieSesRecherchesEtGardeSesMoyennes) {
  const size_t tailleMax = M::TMemoMoyennes::TailleMax();
  struct TRetablir {
    size_t Taille;
    ~TRetablir() { M::TMemoMoyennes::TailleMax() = Taille; }
  } retablir{tailleMax};
  const uint32_t classe = Classe(u"6A");
  const std::vector<uint32_t> tous = Eleves(classe);
  ASSERT_GE(tous.size(), 4u);
  const std::vector<uint32_t> eleves(tous.begin(), tous.begin() + 4);
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut,
                                          B().XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1));
  const std::vector<TypeNote> sansMemo = ValeursDeLaClasse(B(), classe, eleves);
  size_t calculees = 0;
  size_t total = 0;
  {
    const M::TMemoMoyennes memo;
    EXPECT_EQ(ValeursDeLaClasse(B(), classe, eleves), sansMemo);
    calculees = M::TMemoMoyennes::NombreMoyennes();
    total = M::TMemoMoyennes::Taille();
    ASSERT_GT(total, calculees + 1) << "lookups kept beside the averages";
    M::TMemoMoyennes::TailleMax() = total - 1;
  }
  {
    const M::TMemoMoyennes memo;
    EXPECT_EQ(M::TMemoMoyennes::NombreMoyennes(), calculees) << "the averages outlive the bound";
    EXPECT_LT(M::TMemoMoyennes::Taille(), total) << "the lookups were shed";
    EXPECT_EQ(ValeursDeLaClasse(B(), classe, eleves), sansMemo);
    EXPECT_EQ(M::TMemoMoyennes::NombreMoyennes(), calculees) << "read back, not computed again";
    M::TMemoMoyennes::TailleMax() = 0;
  }
  const M::TMemoMoyennes memo;
  EXPECT_EQ(M::TMemoMoyennes::NombreMoyennes(), 0u) << "forgotten whole past the bound without the lookups";
  EXPECT_EQ(ValeursDeLaClasse(B(), classe, eleves), sansMemo);
}

// Runs AFil(index) on ANombre threads started together, and waits for them.
// Each thread reads the tables in a thread slot of its own, as the request
// threads do.
template <class TFil>
void SurPlusieursFils(size_t ANombre, TFil&& AFil) {
  std::latch depart(static_cast<std::ptrdiff_t>(ANombre));
  std::vector<TSlotFil> slots(ANombre);
  std::vector<std::thread> fils;
  for (size_t f = 0; f < ANombre; ++f)
    fils.emplace_back([&, f] {
      slots[f].Occuper();
      depart.arrive_and_wait();
      AFil(f);
    });
  for (std::thread& fil : fils) fil.join();
}

// Pages built on several threads read the one memo at once: threads asking,
// each in a scope of its own, the averages of the same class and of
// different classes get the answers of one thread without the memo; a scope
// of each thread is its own (closing one closes none of the others), and
// what they read is what the first request kept.
TEST_F(BaseGeneree, PlusieursFilsLisentLeMemeMemoALaFois) {
  // The selected period is each thread's own, as each page selects its own.
  const uint32_t trimestre = B().XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1);
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut, trimestre);
  std::vector<uint32_t> classes;
  for (uint32_t n = 1; n <= B().XiClasse()->PlusGrandNumero() && classes.size() < 3; ++n)
    if (B().XiClasse()->ArticleExiste(n) && !Eleves(n).empty()) classes.push_back(n);
  ASSERT_EQ(classes.size(), 3u);
  // Each class's values asked single-threaded without the memo, its pupils
  // in order and in reverse (another order of the memo's lookups).
  // The lists are read here: the threads search no index of their own.
  std::vector<TypeListeCardinal> services;
  std::vector<std::vector<uint32_t>> eleves[2];
  std::vector<std::vector<TypeNote>> attendues[2];
  for (const uint32_t classe : classes) {
    services.push_back(B().XiService()->NumerosServicesMatiereDeClasse(classe, true));
    eleves[0].push_back(Eleves(classe));
    eleves[1].emplace_back(eleves[0].back().rbegin(), eleves[0].back().rend());
    for (int sens = 0; sens < 2; ++sens)
      attendues[sens].push_back(ValeursDesEleves(classe, services.back(), eleves[sens].back()));
  }
  size_t moyennes = 0;
  {
    const M::TMemoMoyennes memo;
    for (size_t c = 0; c < classes.size(); ++c) ValeursDesEleves(classes[c], services[c], eleves[0][c]);
    moyennes = M::TMemoMoyennes::NombreMoyennes();
  }
  constexpr size_t cFils = 6;
  constexpr int cTours = 20;
  std::vector<std::vector<std::vector<TypeNote>>> obtenues(cFils);
  std::vector<size_t> nombres(cFils);
  SurPlusieursFils(cFils, [&](size_t AFil) {
    VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut, trimestre);
    const size_t c = AFil % classes.size();
    const int sens = static_cast<int>(AFil / classes.size()) % 2;
    for (int tour = 0; tour < cTours; ++tour) {
      const M::TMemoMoyennes memo;
      obtenues[AFil].push_back(ValeursDesEleves(classes[c], services[c], eleves[sens][c]));
      nombres[AFil] = M::TMemoMoyennes::NombreMoyennes();
    }
    EXPECT_FALSE(M::TMemoMoyennes::Ouvert()) << "fil " << AFil;
  });
  for (size_t f = 0; f < cFils; ++f) {
    const size_t c = f % classes.size();
    const int sens = static_cast<int>(f / classes.size()) % 2;
    ASSERT_EQ(obtenues[f].size(), static_cast<size_t>(cTours));
    for (int tour = 0; tour < cTours; ++tour)
      EXPECT_EQ(obtenues[f][tour], attendues[sens][c]) << "fil " << f << ", tour " << tour;
    EXPECT_EQ(nombres[f], moyennes) << "fil " << f << ": read back, not computed again";
  }
}

// Pages on several threads fill the one memo at once, under keys of their
// own and under keys they share, while their scopes close past a low bound
// and shed or forget it under the others' feet: each reads back what it
// kept or nothing (then keeps it again), never a torn or foreign figure, and
// the memo kept after them holds within its bound.
TEST_F(BaseGeneree, PlusieursFilsRemplissentLeMemeMemoALaFoisDansSaBorne) {
  const size_t tailleMax = M::TMemoMoyennes::TailleMax();
  struct TRetablir {
    size_t Taille;
    ~TRetablir() { M::TMemoMoyennes::TailleMax() = Taille; }
  } retablir{tailleMax};
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut,
                                          B().XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1));
  for (const size_t borne : {tailleMax, size_t{300}}) {
    M::TMemoMoyennes::TailleMax() = borne;
    constexpr size_t cFils = 6;
    constexpr uint32_t cCles = 200;
    std::vector<uint32_t> fautes(cFils, 0);
    std::vector<uint32_t> relues(cFils, 0);
    SurPlusieursFils(cFils, [&](size_t AFil) {
      const uint32_t fil = static_cast<uint32_t>(AFil);
      for (int tour = 0; tour < 10; ++tour) {
        const M::TMemoMoyennes memo;
        for (uint32_t cle = 1; cle <= cCles; ++cle) {
          // Its own key (the thread in it), and one shared by every thread
          // whose figures are the same whoever keeps them.
          for (const std::array<uint32_t, 5> c : {std::array<uint32_t, 5>{cle, fil + 1, 0, 0, 0},
                                                  std::array<uint32_t, 5>{cle, 0, 0, 0, 0}}) {
            const std::vector<uint32_t> figures{cle, c[1], cle * 3, cle * 7};
            std::vector<uint32_t> lues;
            if (M::TMemoMoyennes::Lire(M::TMemoMoyennes::cFiguresExtremesService, c, lues)) {
              ++relues[AFil];
              if (lues != figures) ++fautes[AFil];
            } else {
              M::TMemoMoyennes::Garder(M::TMemoMoyennes::cFiguresExtremesService, c, figures);
            }
          }
        }
      }
    });
    for (size_t f = 0; f < cFils; ++f) {
      EXPECT_EQ(fautes[f], 0u) << "fil " << f << ", borne " << borne;
      // Within the bound, every round after the first reads back the
      // thread's own keys at least.
      if (borne == tailleMax) EXPECT_GE(relues[f], 9 * cCles) << "fil " << f;
    }
    const M::TMemoMoyennes memo;
    EXPECT_LE(M::TMemoMoyennes::Taille(), borne);
  }
}

}  // namespace MoyennesBaseGenereeTest
