// The council sheet on a small school base: a session of five days of ten
// places (week 3, Monday to Friday, on a grid of ten one-place sequences a
// day). The diagnosis of a participant at a council's place (an unplaced
// council finds nothing; unavailability anywhere in the placement lands in
// the byte of its first place; other councils, locked or not, obligatory
// or not; priority courses), the session's capacity, the words of
// Impossibilites, the order and lines of the sections, and the temporary
// link a teacher gets for the time of a diagnosis.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "services/meetings/Type_FicheConseil.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace FicheConseilTest {

using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using G = TypeGenreRessource;
using E = TypeEtatCours;

constexpr uint32_t cSansPlace = 65535;
constexpr uint8_t Bit(TypeDiagnosticConseil ADiagnostic) { return uint8_t(1u << ADiagnostic); }
const TypeDiagnosticsConseil cTous{DConseil,     DConseilVerrouille, DConseilObligatoire, DIndisponible,
                                   DConseilProf, DCoursGenant,       DConseilAutre};

class Fiche : public ::testing::Test {
 protected:
  void SetUp() override {
    B.AppliquerGrilleSemaine(10);
    Base().ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3), Boolean(true));
    TypeSessionConseil session{};
    session.Libelle = u"Premier trimestre";
    session.DateDebut = EncodeDate(2025, 9, 15);  // Monday of week 3
    session.DateFin = EncodeDate(2025, 9, 19);
    session.PlacesParSequence = 1;
    session.DureeParJour = 10;
    session.JoursDansSession = 5;
    session.PlacesDansSession = 50;
    session.NumeroPeriodeNotation = 1;
    Session = LigneBrute(*Base().XiSessionConseil(), session);
    Prof = Enseignant(u"MARTIN");
    InitialiserContexteFiche(&Base(), Contexte);
  }

  TBaseXiTrv& Base() const { return B.Base(); }

  uint32_t Cours(TypeStatutCours AStatut, E AEtat, uint32_t APlace, uint32_t ADuree) {
    TypeCours cours;
    Base().XiCours()->InitialiserArticle(cours);
    cours.StatutCours = AStatut;
    cours.Etat = AEtat;
    cours.Place = APlace;
    cours.Duree = ADuree;
    cours.Parente = CoursSimple;
    cours.DomaineCours = DomaineComplet;
    return LigneBrute(*Base().XiCours(), cours);
  }
  uint32_t Lier(uint32_t ACours, G AGenre, uint32_t ARessource, bool AObligatoire = false) {
    TypeRelationCoursRessource lien{};
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    lien.DomaineRelation = DomaineComplet;
    lien.RessourceObligatoire = AObligatoire;
    return LigneBrute(*Base().XiRelationCoursRessource(), lien);
  }
  // A council of the session in a council course of that state and place.
  uint32_t Conseil(E AEtat, uint32_t APlace, uint32_t ADuree = 2) {
    TypeConseilDeClasse conseil{};
    conseil.NumeroSession = Session;
    conseil.NumeroCours = Cours(ConseilDeClasse, AEtat, APlace, ADuree);
    return LigneBrute(*Base().XiConseilDeClasse(), conseil);
  }
  uint32_t CoursDe(uint32_t AConseil) const {
    return LignesEssai::Lire(*Base().XiConseilDeClasse(), AConseil).NumeroCours;
  }
  // The teacher in the council's course.
  void Professeur(uint32_t AConseil, uint32_t AProf, bool AObligatoire = false) {
    Lier(CoursDe(AConseil), G::Professeur, AProf, AObligatoire);
  }
  void Indisponible(TypeParticipantConseil AGenre, uint32_t AParticipant, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteParticipantConseil ligne{};
    ligne.NumeroSession = Session;
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    ligne.GenreParticipant = AGenre;
    ligne.NumeroParticipant = AParticipant;
    LigneBrute(*Base().XiIndisponibiliteParticipantConseil(), ligne);
  }
  void ConseilIndisponible(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteConseil ligne{};
    ligne.NumeroConseil = AConseil;
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    LigneBrute(*Base().XiIndisponibiliteConseil(), ligne);
  }
  void Convoquer(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne, bool AObligatoire) {
    TypeConvocationConseil convocation{};
    convocation.NumeroConseil = AConseil;
    convocation.GenreConvoque = AGenre;
    convocation.NumeroConvoque = APersonne;
    convocation.EstObligatoire = AObligatoire;
    LigneBrute(*Base().XiConvocationConseil(), convocation);
  }
  // A plain teacher row: only its name matters here (its rank).
  uint32_t Enseignant(const Chaine& ANom) {
    TypeProfesseur professeur;
    Base().XiProfesseur()->InitialiserArticle(professeur);
    professeur.Nom = ANom;
    return LigneBrute(*Base().XiProfesseur(), professeur);
  }
  uint32_t Personnel(const char16_t* ANom) {
    TypePersonnel personnel{};
    personnel.Nom = ANom;
    return LigneBrute(*Base().XiPersonnel(), personnel);
  }

  // The council's sheet, its section of that participant and kind.
  const TypeRubriqueConseil& Rubrique(uint32_t AConseil, uint32_t ARessource,
                                      TypeGenreRubriqueConseil AGenre = RubProfesseurConseil) {
    ConstruireFicheConseil(Contexte, AConseil, F);
    const TypeRubriqueConseil* rubrique = F.Rubrique(ARessource, AGenre);
    if (rubrique == nullptr) throw std::runtime_error("pas de rubrique");
    return *rubrique;
  }
  bool Diagnostic(uint32_t AConseil, TypeDiagnosticsConseil AContraintes, uint32_t AProf = 0) {
    return DiagnosticProfesseurDansConseil(&Base(), G::Professeur, AProf == 0 ? Prof : AProf, AContraintes, AConseil,
                                           false);
  }
  std::string Liens() const { return TBaseServicesEssai::Etat({Base().XiRelationCoursRessource()}); }

  TBaseServicesEssai B;
  TypeContexteFicheConseil Contexte;
  TypeFicheConseil F;
  uint32_t Session = 0;
  uint32_t Prof = 0;
};

// A council to place or failed answers no conflict, whatever the
// constraints and the teacher's unavailabilities or other councils; no
// temporary link stays.
TEST_F(Fiche, ConseilNonPlaceSansConflit) {
  Indisponible(PC_Professeur, Prof, 0, 49);
  const uint32_t autre = Conseil(E::Impose, 12);
  Professeur(autre, Prof, true);
  for (const auto& [etat, place] : {std::pair{E::APoser, cSansPlace}, std::pair{E::EnEchec, 12u}}) {
    SCOPED_TRACE(static_cast<int>(etat));
    const uint32_t conseil = Conseil(etat, place);
    EXPECT_FALSE(Diagnostic(conseil, cTous));
    Professeur(conseil, Prof);
    EXPECT_FALSE(Diagnostic(conseil, cTous));
  }
  EXPECT_FALSE(Diagnostic(999, cTous));
  const uint32_t place = Conseil(E::Pose, 30);
  const std::string apres = Liens();
  EXPECT_TRUE(Diagnostic(place, {DIndisponible}));
  EXPECT_EQ(Liens(), apres);
}

// Unavailable at the second place of a two-place council only: the byte of
// the council's first place says so, the one of the second place is left
// for the day's other councils.
TEST_F(Fiche, IndisponibleALaSecondePlace) {
  const uint32_t conseil = Conseil(E::Pose, 12);
  Professeur(conseil, Prof);
  Indisponible(PC_Professeur, Prof, 13, 13);
  const TypeRubriqueConseil& rubrique = Rubrique(conseil, Prof);
  EXPECT_EQ(rubrique.DiagnosticRubrique[12], Bit(DIndisponible));
  EXPECT_EQ(rubrique.DiagnosticRubrique[13], 0);
  EXPECT_EQ(F.DiagnosticFiche[13], Bit(DIndisponible) | Bit(DConseilProf));
  EXPECT_EQ(F.DiagnosticFiche[12], 0);
  EXPECT_TRUE(Diagnostic(conseil, {DIndisponible}));
  EXPECT_FALSE(Diagnostic(conseil, {DConseil, DConseilVerrouille, DCoursGenant}));
  // Unavailable right after the council: nothing.
  const uint32_t tot = Conseil(E::Pose, 20);
  Professeur(tot, Prof);
  EXPECT_FALSE(Diagnostic(tot, cTous));
}

// A teacher of another council overlapping this one: DConseil, or
// DConseilVerrouille when that council is locked, with DConseilObligatoire
// when he is obligatory there. Councils that do not overlap count for
// nothing.
TEST_F(Fiche, AutreConseilChevauchant) {
  struct TCas {
    E Etat;
    bool Obligatoire;
    uint8_t Attendu;
  };
  for (const TCas& c : {TCas{E::Pose, false, Bit(DConseil)}, TCas{E::Impose, false, Bit(DConseilVerrouille)},
                        TCas{E::Pose, true, uint8_t(Bit(DConseil) | Bit(DConseilObligatoire))},
                        TCas{E::Impose, true, uint8_t(Bit(DConseilVerrouille) | Bit(DConseilObligatoire))}}) {
    SCOPED_TRACE(static_cast<int>(c.Etat) * 2 + c.Obligatoire);
    const uint32_t prof = Enseignant(u"P" + DepuisUtf8(std::to_string(Base().XiProfesseur()->NbArticles())));
    const uint32_t conseil = Conseil(E::Pose, 12);
    Professeur(conseil, prof);
    const uint32_t autre = Conseil(c.Etat, 13);
    Professeur(autre, prof, c.Obligatoire);
    Professeur(Conseil(E::Impose, 14, 3), prof, true);  // right after: no overlap
    EXPECT_EQ(Rubrique(conseil, prof).DiagnosticRubrique[12], c.Attendu);
    EXPECT_EQ(Diagnostic(conseil, {DConseilObligatoire}, prof), c.Obligatoire);
    EXPECT_TRUE(Diagnostic(conseil, {DConseil, DConseilVerrouille}, prof));
    EXPECT_FALSE(Diagnostic(conseil, {DIndisponible, DCoursGenant}, prof));
  }
}

// Convoked persons: the president convoked as other staff to an
// overlapping council, obligatory there.
TEST_F(Fiche, PersonnelConvoqueAilleurs) {
  const uint32_t president = Personnel(u"DUPONT");
  const uint32_t conseil = Conseil(E::Pose, 12);
  Convoquer(conseil, GCC_President, president, true);
  const uint32_t autre = Conseil(E::Impose, 12);
  Convoquer(autre, GCC_AutrePersonnel, president, true);
  EXPECT_EQ(Rubrique(conseil, president, RubPresidentConseil).DiagnosticRubrique[12],
            Bit(DConseilVerrouille) | Bit(DConseilObligatoire));
  EXPECT_TRUE(DiagnosticPersonnelDansConseil(&Base(), GCC_President, president, {DConseilObligatoire}, conseil));
  EXPECT_FALSE(DiagnosticPersonnelDansConseil(&Base(), GCC_President, president, {DIndisponible}, conseil));
  // No section of other staff for him in this council.
  EXPECT_FALSE(DiagnosticPersonnelDansConseil(&Base(), GCC_AutrePersonnel, president, cTous, conseil));
}

// Capacity: two other councils over the placement reach NbMaxConseils 2,
// one does not; a council after it is not counted.
TEST_F(Fiche, DepassementNbMaxConseils) {
  Changer(*Base().XiSessionConseil(), Session, [](TypeSessionConseil& S) { S.NbMaxConseils = 2; });
  const uint32_t conseil = Conseil(E::Pose, 12);
  Conseil(E::Pose, 13);
  Conseil(E::Impose, 14);
  ConstruireFicheConseil(Contexte, conseil, F);
  EXPECT_FALSE(F.DepassementNbMaxConseils);
  Conseil(E::Pose, 11);
  ConstruireFicheConseil(Contexte, conseil, F);
  EXPECT_TRUE(F.DepassementNbMaxConseils);
  Changer(*Base().XiSessionConseil(), Session, [](TypeSessionConseil& S) { S.NbMaxConseils = 0; });
  ConstruireFicheConseil(Contexte, conseil, F);
  EXPECT_FALSE(F.DepassementNbMaxConseils);
}

// A session without places gives a sheet without per-place data; a
// council that does not exist, an empty sheet.
TEST_F(Fiche, SessionSansPlacesEtConseilAbsent) {
  const uint32_t conseil = Conseil(E::Pose, 0);
  Professeur(conseil, Prof);
  Indisponible(PC_Professeur, Prof, 0, 1);
  Changer(*Base().XiSessionConseil(), Session, [](TypeSessionConseil& S) { S.PlacesDansSession = 0; });
  const TypeRubriqueConseil& rubrique = Rubrique(conseil, Prof);
  EXPECT_TRUE(rubrique.DiagnosticRubrique.empty());
  EXPECT_TRUE(rubrique.QELRubrique.empty());
  EXPECT_TRUE(F.Impossibilites.empty());
  EXPECT_TRUE(F.DiagnosticFiche.empty());
  EXPECT_EQ(F.NombreRubriques, 9u);
  EXPECT_FALSE(Diagnostic(conseil, cTous));
  ConstruireFicheConseil(Contexte, 999, F);
  EXPECT_TRUE(F.ListeRubriques.empty());
  EXPECT_EQ(F.NumeroSessionFiche, 0u);
}

// The words: sections taken by a placed council counted in bits 0 to 23,
// classes left out; bit 28 where a participant is unavailable; with two
// councils, bit 30 where one of them is unavailable, bit 26 where both are.
TEST_F(Fiche, MotsDImpossibilites) {
  const uint32_t conseil = Conseil(E::Pose, 12);
  const uint32_t autreProf = Enseignant(u"ARNAUD");
  Professeur(conseil, Prof);
  Professeur(conseil, autreProf);
  Lier(CoursDe(conseil), G::Classe, LigneBrute(*Base().XiClasse(), TypeClasse{}));
  Professeur(Conseil(E::Pose, 13), Prof);
  Indisponible(PC_Professeur, autreProf, 30, 31);
  ConstruireFicheConseil(Contexte, conseil, F);
  ASSERT_EQ(F.Impossibilites.size(), 50u);
  EXPECT_EQ(F.Impossibilites[11], 0u);
  EXPECT_EQ(F.Impossibilites[12], 2u);
  EXPECT_EQ(F.Impossibilites[13], 2u);
  EXPECT_EQ(F.Impossibilites[14], 1u);
  EXPECT_EQ(F.Impossibilites[30], cImpossibiliteParticipantIndisponible);
  EXPECT_EQ(F.NumerosClassesConseil.size(), 1u);

  TypeFicheConseil deux;
  const uint32_t second = Conseil(E::APoser, cSansPlace);
  ConseilIndisponible(conseil, 0, 4);
  ConseilIndisponible(second, 3, 6);
  InitialiserFicheSession(Contexte, deux, Session);
  AjouterConseilAFiche(Contexte, conseil, true, deux);
  AjouterConseilAFiche(Contexte, second, true, deux);
  const uint32_t un = cImpossibiliteUnConseilIndisponible;
  const uint32_t tous = cImpossibiliteTousConseilsIndisponibles;
  const std::vector<uint32_t> attendus{un, un, un, un | tous, un | tous, un, un, 0};
  EXPECT_EQ(std::vector<uint32_t>(deux.Impossibilites.begin(), deux.Impossibilites.begin() + 8), attendus);
  EXPECT_EQ(deux.Impossibilites[12] & cImpossibiliteNombre, 0u);  // counted with one council only
  EXPECT_EQ(deux.DureeDesCours, 4u);
  LibererFiche(deux);
  EXPECT_TRUE(deux.ListeRubriques.empty());
  EXPECT_TRUE(deux.Impossibilites.empty());
}

// Eight header sections first, one per kind in kind order; the teachers'
// sections by their rank in the teacher table's name order, the others in
// the order they come; lines follow; removing the council leaves the
// headers.
TEST_F(Fiche, OrdreDesRubriques) {
  InitialiserFicheSession(Contexte, F, Session);
  ASSERT_EQ(F.NombreRubriques, 8u);
  int32_t g = 0;
  for (const TypeRubriqueConseil& rubrique : F.ListeRubriques) {
    EXPECT_EQ(rubrique.GenreRubriqueConseil, g);
    EXPECT_EQ(rubrique.NumeroRessource, 0u);
    EXPECT_EQ(F.LignePremiereRubrique[g], g + 1);
    ++g;
  }

  const uint32_t conseil = Conseil(E::Pose, 12);
  const uint32_t leroy = Enseignant(u"LEROY");
  const uint32_t dubois = Enseignant(u"DUBOIS");
  const uint32_t salle = LigneBrute(*Base().XiSalle(), TypeSalle{});
  const uint32_t president = Personnel(u"DUPONT");
  Professeur(conseil, Prof);  // MARTIN
  Lier(CoursDe(conseil), G::Salle, salle);
  Professeur(conseil, dubois, true);
  Professeur(conseil, leroy);
  Professeur(conseil, leroy);  // twice in the same weeks: one section, each link weighing 2
  Convoquer(conseil, GCC_President, president, true);
  AjouterConseilAFiche(Contexte, conseil, true, F);
  std::vector<std::pair<int, uint32_t>> lignes;
  for (const TypeRubriqueConseil& rubrique : F.ListeRubriques)
    lignes.emplace_back(rubrique.GenreRubriqueConseil, rubrique.NumeroRessource);
  const std::vector<std::pair<int, uint32_t>> attendues{
      {RubPresidentConseil, 0},       {RubPresidentConseil, president},
      {RubProfPrincipalConseil, 0},   {RubProfesseurConseil, 0},
      {RubProfesseurConseil, dubois}, {RubProfesseurConseil, leroy},
      {RubProfesseurConseil, Prof},   {RubClasseConseil, 0},
      {RubEleveConseil, 0},           {RubParentDEleveConseil, 0},
      {RubAutreConseil, 0},           {RubSalleConseil, 0},
      {RubSalleConseil, salle}};
  EXPECT_EQ(lignes, attendues);
  EXPECT_EQ(F.NombreRubriques, 13u);
  EXPECT_EQ(F.NombreRubriquesDuGenre[RubProfesseurConseil], 4);
  EXPECT_EQ(F.LignePremiereRubrique[RubProfPrincipalConseil], 3);
  EXPECT_EQ(F.LignePremiereRubrique[RubClasseConseil], 8);
  EXPECT_EQ(F.LignePremiereRubrique[RubSalleConseil], 12);
  EXPECT_EQ(F.Rubrique(leroy, RubProfesseurConseil)->NombreConseilsAssocies, 4);
  EXPECT_EQ(F.Rubrique(dubois, RubProfesseurConseil)->NombreConseilsObligatoires, 1);
  EXPECT_EQ(F.Rubrique(Prof, RubProfesseurConseil)->NombreConseilsObligatoires, 0);
  EXPECT_EQ(F.Rubrique(Prof, RubProfesseurConseil)->NombreBitsetsRubrique, 2);
  EXPECT_EQ(F.DureeDesCours, 2u);

  EnleverConseilDeFiche(Contexte, conseil, true, F);
  EXPECT_EQ(F.NombreRubriques, 8u);
  EXPECT_EQ(F.ListeRubriques.size(), 8u);
  EXPECT_EQ(F.LignePremiereRubrique[RubSalleConseil], 8);
  EXPECT_EQ(F.DureeDesCours, 0u);
  EXPECT_EQ(F.Conseils.Count(), 0);
}

// A course declared as hindering the session with the obligatory priority
// holds its teacher: DCoursGenant at the council's place, in the sheet's
// bytes too; with another priority, nothing.
TEST_F(Fiche, CoursGenantPrioritaire) {
  const uint32_t conseil = Conseil(E::Pose, 15);  // Tuesday, places 5 and 6
  Professeur(conseil, Prof);
  const uint32_t cours = Cours(EnseignementNormal, E::Pose, 1 * 10 + 6, 2);  // Tuesday, places 6 and 7
  Lier(cours, G::Professeur, Prof);
  TypeCoursGenantSession genant{};
  genant.NumeroSession = Session;
  genant.NumeroCours = cours;
  genant.Priorite = pcgObligatoire;
  const uint32_t ligne = LigneBrute(*Base().XiCoursGenantSession(), genant);
  const TypeRubriqueConseil& rubrique = Rubrique(conseil, Prof);
  EXPECT_EQ(rubrique.CoursPrioritaires, (std::vector<uint32_t>{16, 17}));
  EXPECT_EQ(rubrique.DiagnosticRubrique[15], Bit(DCoursGenant));
  EXPECT_EQ(F.DiagnosticFiche[16], Bit(DCoursGenant));
  EXPECT_EQ(F.NombreProfsOccupes[16], 1u);
  EXPECT_TRUE(Diagnostic(conseil, {DCoursGenant}));
  Changer(*Base().XiCoursGenantSession(), ligne, [](TypeCoursGenantSession& L) { L.Priorite = pcgNonObligatoire; });
  EXPECT_FALSE(Diagnostic(conseil, cTous));
}

// The temporary link takes the first free ident counting down from
// 4294967295 and goes with its guard, also when an exception passes; the
// diagnosis of a teacher not in the council sees him through it and leaves
// the link table as it was.
TEST_F(Fiche, LienTemporaire) {
  const uint32_t conseil = Conseil(E::Pose, 12);
  const uint32_t cours = CoursDe(conseil);
  TXiRelationCoursRessource& liens = *Base().XiRelationCoursRessource();
  const std::string avant = Liens();
  {
    TLienTemporaireConseil premier(&liens, cours, G::Professeur, Prof, true);
    EXPECT_EQ(premier.Ident(), 4294967295u);
    const TypeRelationCoursRessource lu = LignesEssai::Lire(liens, premier.Numero());
    EXPECT_EQ(lu.NumeroCours, cours);
    EXPECT_TRUE(lu.RessourceObligatoire);
    EXPECT_EQ(lu.DomaineRelation, DomaineComplet);
    TLienTemporaireConseil second(&liens, cours, G::Professeur, Prof, false);
    EXPECT_EQ(second.Ident(), 4294967294u);
    EXPECT_EQ(liens.GetNumeroDIdent(4294967295u), premier.Numero());
  }
  EXPECT_EQ(Liens(), avant);
  EXPECT_THROW(
      {
        TLienTemporaireConseil lien(&liens, cours, G::Professeur, Prof, false);
        throw std::runtime_error("levee");
      },
      std::runtime_error);
  EXPECT_EQ(Liens(), avant);
  EXPECT_EQ(liens.GetNumeroDIdent(4294967295u), 0u);

  // Not in the council: his unavailability and his obligatory place in
  // another council at its place are seen through the temporary link.
  Indisponible(PC_Professeur, Prof, 12, 12);
  EXPECT_TRUE(Diagnostic(conseil, {DIndisponible}));
  EXPECT_EQ(Liens(), avant);
  const uint32_t autre = Conseil(E::Pose, 12);
  Professeur(autre, Prof, true);
  const std::string avecAutre = Liens();
  EXPECT_TRUE(DiagnosticProfesseurDansConseil(&Base(), G::Professeur, Prof, {DConseilObligatoire}, conseil, true));
  EXPECT_EQ(Liens(), avecAutre);
}

}  // namespace FicheConseilTest
