// The services of the timetable, absence and grid sequences, the business
// sectors and the precision entries on a small school base, with a
// recording double of the specialities' service: what each method writes,
// the times an absence slot reads from its texts, the sector deletion's
// cascade and its rollback, and what the array operations count.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/forecast/ImplServiceTrv_SecteurDActivite.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "services/interfaces/ServiceTrv_SecteurDActivite.h"
#include "services/interfaces/ServiceTrv_Sequence.h"
#include "services/interfaces/ServiceTrv_SequenceAbsence.h"
#include "services/interfaces/ServiceTrv_SequenceGrille.h"
#include "services/interfaces/ServiceTrv_Specialite.h"
#include "services/school-life/ImplServiceTrv_SequenceAbsence.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_SaisiePrecision.h"
#include "services/timetable/ImplServiceTrv_Sequence.h"
#include "services/timetable/ImplServiceTrv_SequenceGrille.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"
#include "tables/forecast/TableTrv_SecteurDActivite.h"
#include "tables/timetable/TableTrv_Sequence.h"
#include "tables/school-life/TableTrv_SequenceAbsence.h"
#include "tables/timetable/TableTrv_SequenceGrille.h"
#include "tables/forecast/TableTrv_Specialite.h"

namespace ServicesSequencesTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using TableTrv_Sequence::TypeSequence;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

TDateTime Heure(int AHeures, int AMinutes) { return EncodeTime(AHeures, AMinutes, 0, 0); }

class Sequences : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TXiSpecialite* specialites = Base().XiSpecialite();
    // The double writes the record it is given, as the real service does.
    D.Simuler(DescriptionServiceSpecialite, [specialites](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(DescriptionServiceSpecialite, ASlot, u"Modifier")) {
        ASSERT_TRUE(specialites->Modifier(ArgumentService<uint32_t>(A, 0), ArgumentService<TypeSpecialite>(A, 1)));
      }
    });
    CreerService<TServiceSequence>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceSequenceAbsence>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceSequenceGrille>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceSecteurDActivite>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceSaisiePrecision>(B.Liste(), &B.Base(), B.NetBase());
    SequencesGrille = ServicesInvocables::Service<IServiceSequenceGrille>(B.Liste());
    SequencesTemps = ServicesInvocables::Service<IServiceSequence>(B.Liste());
    Absences = ServicesInvocables::Service<IServiceSequenceAbsence>(B.Liste());
    Secteurs = ServicesInvocables::Service<IServiceSecteurDActivite>(B.Liste());
    Saisies = ServicesInvocables::Service<IServiceSaisiePrecision>(B.Liste());
  }
  void TearDown() override {
    SequencesGrille.reset();
    SequencesTemps.reset();
    Absences.reset();
    Secteurs.reset();
    Saisies.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceSequence> SequencesTemps;
  IPtr<IServiceSequenceAbsence> Absences;
  IPtr<IServiceSequenceGrille> SequencesGrille;
  IPtr<IServiceSecteurDActivite> Secteurs;
  IPtr<IServiceSaisiePrecision> Saisies;
};

TEST(SequencesAbsence, HeuresLuesDesTextes) {
  struct Cas {
    const char16_t* Texte;
    bool Lue;
    int Heures;
    int Minutes;
  };
  const Cas cas[] = {
      {u"8h30", true, 8, 30},   {u"9:15", true, 9, 15},  {u"08H30", true, 8, 30}, {u"17h05", true, 17, 5},
      {u"23:59", true, 23, 59}, {u"0h00", true, 0, 0},   {u"12h5", false, 0, 0},  {u"", false, 0, 0},
      {u"ab", false, 0, 0},     {u"8h", false, 0, 0},    {u"8h3", false, 0, 0},   {u"abcde", false, 0, 0},
      {u"24h00", false, 0, 0},  {u"10h60", false, 0, 0}, {u"1 h30", false, 0, 0}, {u"10h30m", false, 0, 0},
      {u"-1h30", false, 0, 0},  {u"8h+3", false, 0, 0},
  };
  for (const Cas& c : cas) {
    TDateTime heure = -1;
    EXPECT_EQ(TServiceSequenceAbsence::HeureDeChaine(c.Texte, heure), c.Lue) << VersUtf8(c.Texte);
    if (c.Lue) {
      EXPECT_EQ(heure, Heure(c.Heures, c.Minutes)) << VersUtf8(c.Texte);
    }
  }
}

TEST_F(Sequences, CreationDUneSequenceDAbsence) {
  struct Cas {
    const char16_t* Code;
    const char16_t* Debut;
    const char16_t* Fin;
    TDateTime HeureDebut;
    TDateTime HeureFin;
  };
  const Cas cas[] = {
      {u"M1", u"8h30", u"9:15", Heure(8, 30), Heure(9, 15)},
      // An end that is no time, or a start: both times 0, the row made.
      {u"M2", u"9h15", u"", 0, 0},
      {u"M3", u"ab", u"10h15", 0, 0},
  };
  for (const Cas& c : cas) {
    uint32_t n = 0;
    Absences->Creer(c.Code, c.Debut, c.Fin, SeqMatin, n);
    ASSERT_NE(n, 0u) << VersUtf8(c.Code);
    const TypeSequenceAbsence sequence = Lire(*Base().XiSequenceAbsence(), n);
    EXPECT_EQ(sequence.CodeSequence, c.Code);
    EXPECT_EQ(sequence.ChaineHeureDebut, c.Debut);
    EXPECT_EQ(sequence.ChaineHeureFin, c.Fin);
    EXPECT_EQ(sequence.GenreSequence, SeqMatin);
    EXPECT_EQ(sequence.HeureDebutSequence, c.HeureDebut) << VersUtf8(c.Code);
    EXPECT_EQ(sequence.HeureFinSequence, c.HeureFin) << VersUtf8(c.Code);
  }
}

TEST_F(Sequences, SuppressionsDesSequencesDAbsence) {
  uint32_t a = 0;
  uint32_t b = 0;
  uint32_t c = 0;
  Absences->Creer(u"S1", u"13h00", u"14h00", SeqSoir, a);
  Absences->Creer(u"S2", u"14h00", u"15h00", SeqSoir, b);
  Absences->Creer(u"S3", u"15h00", u"16h00", SeqSoir, c);
  EXPECT_THROW(Absences->Supprimer(0), EExceptionArticleInexistant);
  Absences->Supprimer(a);
  EXPECT_FALSE(Base().XiSequenceAbsence()->ArticleExiste(a));
  // Every remaining slot, each deletion counted.
  const IPtr<IResultatOperationTableau> partiel = Partiel(Absences->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Base().XiSequenceAbsence()->NbArticles(), 0u);
  EXPECT_EQ(Absences->SupprimerToutes(OOT_ContinuerSiErreur), nullptr);
}

TEST_F(Sequences, SequencesDuTempsEtDeLaGrille) {
  uint32_t s = 0;
  SequencesTemps->Creer(u"MATIN", 2, 4, s);
  TypeSequence sequence = Lire(*Base().XiSequence(), s);
  EXPECT_EQ(sequence.CodeSequence, u"MATIN");
  EXPECT_EQ(sequence.PlaceDebut, 2u);
  EXPECT_EQ(sequence.DureeSequence, 4u);
  const uint32_t ident = sequence.Ident;
  sequence.Ident = ident + 9;
  sequence.DureeSequence = 6;
  SequencesTemps->Modifier(s, sequence);
  EXPECT_EQ(Lire(*Base().XiSequence(), s).Ident, ident);
  EXPECT_EQ(Lire(*Base().XiSequence(), s).DureeSequence, 6u);
  EXPECT_THROW(SequencesTemps->Modifier(s + 1, sequence), EExceptionArticleInexistant);
  EXPECT_THROW(SequencesTemps->Supprimer(0), EExceptionArticleInexistant);
  SequencesTemps->Supprimer(s);
  EXPECT_FALSE(Base().XiSequence()->ArticleExiste(s));

  uint32_t g = 0;
  SequencesGrille->Creer(u"Récréation", true, false, g);
  const TypeSequenceGrille grille = Lire(*Base().XiSequenceGrille(), g);
  EXPECT_EQ(grille.Nom, u"Récréation");
  EXPECT_TRUE(grille.AffichageSequence[PourEcran]);
  EXPECT_FALSE(grille.AffichageSequence[PourImpression]);
  // The empty array under the three options.
  EXPECT_EQ(SequencesGrille->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(SequencesGrille->SupprimerTableau({}, OOT_ContinuerSiErreur), nullptr);
  IPtr<IResultatOperationTableau> partiel =
      Partiel(SequencesGrille->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreResultats(), 0);
  partiel = Partiel(SequencesGrille->SupprimerTableau({g}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Base().XiSequenceGrille()->NbArticles(), 0u);
}

class SecteursDActivite : public Sequences {
 protected:
  void SetUp() override {
    Sequences::SetUp();
    TypeOrientation orientation{};
    orientation.Libelle = u"Pro";
    Orientation = LigneBrute(*Base().XiOrientation(), orientation);
    Secteurs->Creer(u"Hôtellerie", Secteur);
    Secteurs->Creer(u"Industrie", Autre);
    for (const auto& [libelle, secteur] :
         {std::pair{u"Cuisine", Secteur}, std::pair{u"Soudure", Autre}, std::pair{u"Service", Secteur}}) {
      TypeSpecialite specialite{};
      specialite.Libelle = libelle;
      specialite.NumeroOrientation = Orientation;
      specialite.NumeroSecteurDActivite = secteur;
      Specialites.push_back(LigneBrute(*Base().XiSpecialite(), specialite));
    }
  }
  // The double's journal line for a speciality sent without sector.
  std::string Modification(uint32_t ASpecialite) {
    const TypeSpecialite s = Lire(*Base().XiSpecialite(), ASpecialite);
    return "IServiceSpecialite.Modifier(" + N(ASpecialite) + ",{" + N(s.Ident) + ",\"" + VersUtf8(s.Libelle) + "\"," +
           N(Orientation) + ",0,\"\"})";
  }
  std::string Etat() const { return TBaseServicesEssai::Etat({Base().XiSecteurDActivite(), Base().XiSpecialite()}); }

  uint32_t Orientation = 0;
  uint32_t Secteur = 0;
  uint32_t Autre = 0;
  std::vector<uint32_t> Specialites;
};

TEST_F(SecteursDActivite, CreationEtModification) {
  EXPECT_EQ(Lire(*Base().XiSecteurDActivite(), Secteur).Libelle, u"Hôtellerie");
  TypeSecteurDActivite modele = Lire(*Base().XiSecteurDActivite(), Secteur);
  const uint32_t ident = modele.Ident;
  modele.Ident = 0;
  modele.Ordre = 4;
  Secteurs->Modifier(Secteur, modele);
  EXPECT_EQ(Lire(*Base().XiSecteurDActivite(), Secteur).Ordre, 4u);
  EXPECT_EQ(Lire(*Base().XiSecteurDActivite(), Secteur).Ident, ident);
  EXPECT_THROW(Secteurs->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(SecteursDActivite, SuppressionLaisseSesSpecialitesSansSecteur) {
  Secteurs->Supprimer(Secteur);
  EXPECT_FALSE(Base().XiSecteurDActivite()->ArticleExiste(Secteur));
  EXPECT_EQ(D.Journal(), (std::vector<std::string>{Modification(Specialites[0]), Modification(Specialites[2])}));
  EXPECT_EQ(Lire(*Base().XiSpecialite(), Specialites[0]).NumeroSecteurDActivite, 0u);
  EXPECT_EQ(Lire(*Base().XiSpecialite(), Specialites[2]).NumeroSecteurDActivite, 0u);
  EXPECT_EQ(Lire(*Base().XiSpecialite(), Specialites[1]).NumeroSecteurDActivite, Autre);
}

TEST_F(SecteursDActivite, UnEchecDeLaCascadeLaisseToutEnPlace) {
  const std::string avant = Etat();
  for (int32_t k = 1; k <= 2; ++k) {
    D.EchouerAuAppel(D.NombreAppels() + k, [] { throw Exception(u"refusé"); });
    EXPECT_THROW(Secteurs->Supprimer(Secteur), Exception) << k;
    EXPECT_EQ(Etat(), avant) << k;
  }
}

class SaisiesPrecision : public Sequences {
 protected:
  void SetUp() override {
    Sequences::SetUp();
    TBaseXiTrv& base = Base();
    for (const char16_t* code : {u"MA", u"FR"}) {
      TypeMatiere matiere{};
      matiere.Code = code;
      matiere.Libelle = code;
      Matieres.push_back(LigneBrute(*base.XiMatiere(), matiere));
      TypeAlternance alternance{};
      alternance.Code = code;
      Alternances.push_back(LigneBrute(*base.XiAlternance(), alternance));
      TypePonderation ponderation{};
      ponderation.Numerateur = static_cast<double>(Ponderations.size() + 1);
      ponderation.Denominateur = 1;
      Ponderations.push_back(LigneBrute(*base.XiPonderation(), ponderation));
    }
    Partitions = {LigneBrute(*base.XiPartition(), TypePartition{})};
    const uint32_t relation = LigneBrute(*base.XiRelationCoursRessource(), TypeRelationCoursRessource{});
    for (int32_t indice = 1; indice <= 3; ++indice) {
      TypeSaisiePrecision saisie;
      base.XiSaisiePrecision()->InitialiserArticle(saisie);
      saisie.NumeroRelationCoursRessource = relation;
      saisie.IndiceGroupePrecision = indice;
      saisie.NumeroMatierePrecisee = Matieres[0];
      saisie.NumeroAlternancePrecisee = Alternances[0];
      saisie.NumeroPonderationPrecisee = Ponderations[0];
      uint32_t n = 0;
      Saisies->CreerSurModele(saisie, n);
      ASSERT_NE(n, 0u);
      Entrees.push_back(n);
    }
  }
  TypeSaisiePrecision Entree(size_t AIndice) const { return Lire(*Base().XiSaisiePrecision(), Entrees[AIndice]); }

  std::vector<uint32_t> Matieres;
  std::vector<uint32_t> Alternances;
  std::vector<uint32_t> Ponderations;
  std::vector<uint32_t> Partitions;
  std::vector<uint32_t> Entrees;
};

TEST_F(SaisiesPrecision, ChangementsUnParUn) {
  const uint32_t e = Entrees[0];
  Saisies->ModifierFormePrecision(e, fpClasseAPartager);
  Saisies->ModifierPartition(e, Partitions[0]);
  Saisies->ModifierMatiere(e, Matieres[1]);
  Saisies->ModifierAlternance(e, Alternances[1]);
  Saisies->ModifierPonderation(e, Ponderations[1]);
  const TypeSaisiePrecision saisie = Entree(0);
  EXPECT_EQ(saisie.FormePrecision, fpClasseAPartager);
  EXPECT_EQ(saisie.NumeroPartitionImposee, Partitions[0]);
  EXPECT_EQ(saisie.NumeroMatierePrecisee, Matieres[1]);
  EXPECT_EQ(saisie.NumeroAlternancePrecisee, Alternances[1]);
  EXPECT_EQ(saisie.NumeroPonderationPrecisee, Ponderations[1]);
  // The table's own checks: a subject that does not exist is refused.
  EXPECT_ANY_THROW(Saisies->ModifierMatiere(e, 999));
  EXPECT_EQ(Entree(0).NumeroMatierePrecisee, Matieres[1]);
  EXPECT_THROW(Saisies->ModifierFormePrecision(999, fpRessourcePrimaire), EExceptionArticleInexistant);

  TypeSaisiePrecision modele = Entree(1);
  const uint32_t ident = modele.Ident;
  modele.Ident = 0;
  modele.NomGroupePrecise = u"G1";
  Saisies->ModifierSurModele(Entrees[1], modele);
  EXPECT_EQ(Entree(1).NomGroupePrecise, u"G1");
  EXPECT_EQ(Entree(1).Ident, ident);
}

TEST_F(SaisiesPrecision, LesTableauxNeComptentPasLeursSucces) {
  struct Cas {
    const char* Nom;
    std::function<IPtr<IResultat>(TOpenArray<uint32_t>, TypeOptionOperationTableau)> Appel;
    std::function<uint32_t(const TypeSaisiePrecision&)> Champ;
    uint32_t Attendu;
  };
  const Cas cas[] = {
      {"partition",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Saisies->ModifierPartitionTableau(T, Partitions[0], O);
       },
       [](const TypeSaisiePrecision& S) { return S.NumeroPartitionImposee; }, Partitions[0]},
      {"matiere",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Saisies->ModifierMatiereTableau(T, Matieres[1], O);
       },
       [](const TypeSaisiePrecision& S) { return S.NumeroMatierePrecisee; }, Matieres[1]},
      {"alternance",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Saisies->ModifierAlternanceTableau(T, Alternances[1], O);
       },
       [](const TypeSaisiePrecision& S) { return S.NumeroAlternancePrecisee; }, Alternances[1]},
      {"ponderation",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Saisies->ModifierPonderationTableau(T, Ponderations[1], O);
       },
       [](const TypeSaisiePrecision& S) { return S.NumeroPonderationPrecisee; }, Ponderations[1]},
  };
  for (const Cas& c : cas) {
    // The second of three fails: the two others done, nothing counted.
    const IPtr<IResultatOperationTableau> partiel =
        Partiel(c.Appel({Entrees[0], 999, Entrees[2]}, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(partiel) << c.Nom;
    EXPECT_EQ(partiel->NombreReussites(), 0) << c.Nom;
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{999})) << c.Nom;
    EXPECT_EQ(partiel->NombreResultats(), 1) << c.Nom;
    EXPECT_EQ(c.Champ(Entree(0)), c.Attendu) << c.Nom;
    EXPECT_EQ(c.Champ(Entree(2)), c.Attendu) << c.Nom;
    EXPECT_EQ(c.Appel({Entrees[1]}, OOT_ContinuerSiErreur), nullptr) << c.Nom;
  }
  // Two deletions that succeed: a partial result with no success counted.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Saisies->SupprimerTableau({Entrees[0], Entrees[1]}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreResultats(), 0);
  EXPECT_FALSE(partiel->EstErreur());
  EXPECT_EQ(Base().XiSaisiePrecision()->NbArticles(), 1u);
  EXPECT_THROW(Saisies->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(Saisies->SupprimerToutes(OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(Base().XiSaisiePrecision()->NbArticles(), 0u);
}

}  // namespace ServicesSequencesTest
