// A pupil's change of school year and his leaving the school. The year
// change, one table of flags: not kept (or left before the end of his
// schooling when such pupils are ignored) gives the full deletion; kept with
// transfer: his previous schooling from the active one (no class in the old
// year: no establishment, no class name), his subject choices copied as the
// previous year's or moved when options start afresh, his memberships and
// delegate status gone, his coefficient links deleted tolerating failures;
// kept without transfer: every pupil's memberships of variable-size groups'
// class parts go. Leaving: -1 changes nothing; a date before the last real
// mark stores that mark's date and deletes the marks after it; the leaving
// treatment's calls; the last class membership ends at the leaving date; 0
// clears the date and the reason and still runs the treatment; a failing
// treatment leaves the date and the marks as they were.
//
// Fixture: services/tests/ElevesEssai.h (doubles for every service called,
// the pupil service's other sections included).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/tests/ElevesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"

namespace ServicesEleveAnneeTest {

using namespace ResultatsServicesEssai;
using ElevesEssai::N;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;

constexpr TDateTime cPremiere = 45000;
constexpr TDateTime cDerniere = 45300;

class EleveAnneeEssai : public ElevesEssai::TElevesEssai {
 protected:
  void SetUp() override {
    Preparer(false);
    B.CreerLignesRequisesClasse();
    Base().ParametresAnnee()->SetPremiereEtDerniereDate(cPremiere, cDerniere, true);
  }

  // A class of the base's principal establishment.
  uint32_t Classe(const Chaine& ANom) {
    TDynArray<uint32_t> bases;
    Base().XiEtablissementBase()->GetNumerosArticles(bases);
    TypeClasse classe{};
    classe.Nom = ANom;
    classe.NumeroEtablissementBase = bases[0];
    return LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t EtablissementPrincipal() {
    TDynArray<uint32_t> bases;
    Base().XiEtablissementBase()->GetNumerosArticles(bases);
    return Lire(*Base().XiEtablissementBase(), bases[0]).NumeroEtablissement;
  }
  // A pupil with an active schooling over the year.
  uint32_t EleveScolarise(const Chaine& ANom, TDateTime ASortie = 0) {
    const uint32_t eleve = Eleve(ANom);
    Changer<TypeEleve>(Eleves(), eleve, [&](TypeEleve& E) {
      E.ScolariteActive.Redoublant = true;
      E.ScolariteActive.DateDebutScolarite = cPremiere + 1;
      E.ScolariteActive.DateFinScolarite = cDerniere - 10;
      E.DateSortieEtablissement = ASortie;
      E.EstDelegue = true;
    });
    return eleve;
  }
  void ChangerAnnee(uint32_t AEleve, bool AConserver, bool ATransferer, bool AReinitialiser, bool AIgnorerSortis,
                    bool ASupprimerResponsablesIsoles = false) {
    Service->TtSurChangementAnneeScolaire(AEleve, AConserver, ATransferer, AReinitialiser, AIgnorerSortis,
                                          ASupprimerResponsablesIsoles, cPremiere, cDerniere);
  }
  // A class part of a partition, with or without variable-size groups.
  uint32_t Partie(bool AGAEV) {
    TypePartition partition{};
    partition.Gaev = AGAEV;
    TypePartieDeClasse partie{};
    partie.NumeroPartition = LigneBrute(*Base().XiPartition(), partition);
    return LigneBrute(*Base().XiPartieDeClasse(), partie);
  }
  uint32_t Devoir(TDateTime ADate) {
    TypeDevoir devoir{};
    devoir.DateDevoir = ADate;
    devoir.DateCreation = ADate;                               // unique within a service
    devoir.IdentifiantGUID.D1 = static_cast<uint32_t>(ADate);  // unique
    return LigneBrute(*Base().XiDevoir(), devoir);
  }
};

// ---- Year change

TEST_F(EleveAnneeEssai, SupprimeOuGardeSelonLesDrapeaux) {
  struct Cas {
    const char* nom;
    bool conserver;
    bool ignorerSortis;
    TDateTime sortie;  // 0: none; his schooling ends on cDerniere - 10
    bool supprime;
  };
  const Cas cas[] = {
      {"non conserve", false, false, 0, true},
      {"non conserve, sorti", false, true, cPremiere + 50, true},
      {"sorti avant la fin, sortis ignores", true, true, cPremiere + 50, true},
      {"sorti apres la fin, sortis ignores", true, true, cDerniere - 5, false},
      {"jamais sorti, sortis ignores", true, true, 0, false},
      {"sorti avant la fin, sortis gardes", true, false, cPremiere + 50, false},
  };
  int32_t rang = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t eleve = EleveScolarise(u"Eleve" + IntToStr(rang++), c.sortie);
    const int32_t debut = Doubles->NombreAppels();
    ChangerAnnee(eleve, c.conserver, true, false, c.ignorerSortis, true);
    EXPECT_EQ(Eleves().ArticleExiste(eleve), !c.supprime);
    const std::vector<std::string> journal = JournalDepuis(debut);
    ASSERT_FALSE(journal.empty());
    // The deletion's cascade, whose guardians' step gets the flag; or the
    // kept pupil's schooling stored.
    const std::string detacher = "IServiceEleve.DetacherDeSesResponsables(" + N(eleve) + ",1)";
    EXPECT_EQ(std::find(journal.begin(), journal.end(), detacher) != journal.end(), c.supprime);
    EXPECT_EQ(journal[0].rfind("IServiceEleve.ModifierSurModele(" + N(eleve) + ",", 0) == 0, !c.supprime) << journal[0];
  }
}

TEST_F(EleveAnneeEssai, GardeAvecTransfert) {
  const uint32_t e = EleveScolarise(u"Roux");
  const uint32_t etablissement = EtablissementPrincipal();
  const uint32_t classe4A = Classe(u"4A");
  const uint32_t classe4B = Classe(u"4B");
  // He changed class in the old year; 4B is his last one.
  const uint32_t dans4A = Appartenance(e, TypeGenreRessource::Classe, classe4A, cPremiere, cPremiere + 100);
  const uint32_t dans4B = Appartenance(e, TypeGenreRessource::Classe, classe4B, cPremiere + 101, cDerniere);
  const uint32_t groupe = Appartenance(e, TypeGenreRessource::Groupe, 7);
  const uint32_t anglais = Choix(e, 11, 1, IA_EnCours);
  const uint32_t latin = Choix(e, 12, 2, IA_EnCours);
  const uint32_t ancien = Choix(e, 13, 1, IA_Precedente);
  const int32_t debut = Doubles->NombreAppels();

  ChangerAnnee(e, true, true, false, false);

  const TypeEleve lu = Lire(Eleves(), e);
  EXPECT_EQ(lu.ScolaritePrecedente.DateDebutScolarite, cPremiere + 1);
  EXPECT_EQ(lu.ScolaritePrecedente.DateFinScolarite, cDerniere - 10);
  EXPECT_EQ(lu.ScolaritePrecedente.NumeroEtablissement, etablissement);
  EXPECT_EQ(lu.ScolaritePrecedente.NomClasse, u"4B");
  EXPECT_FALSE(lu.ScolariteActive.Redoublant);
  EXPECT_EQ(lu.ScolariteActive.DateDebutScolarite, 0);
  EXPECT_EQ(lu.ScolariteActive.DateFinScolarite, 0);
  const std::string E = N(e);
  const std::vector<std::string> attendu = {
      "IServiceRelationMatiereEleve.SupprimerTableau([" + N(ancien) + "],0)",
      // Each current choice copied as last year's; the first one starts
      // the copies afresh.
      "IServiceRelationMatiereEleve.AjouterMatiereALEleveJV(11," + E + ",1,1,1,0)",
      "IServiceRelationMatiereEleve.AjouterMatiereALEleveJV(12," + E + ",2,1,0,0)",
      "IServiceRelationRessourceEleve.SupprimerEleveDuGroupe(" + E + ",7,45000,45300)",
      "IServiceRelationRessourceEleve.SupprimerTableau([" + N(dans4A) + "," + N(dans4B) + "],1,0,0,0)",
      "IServiceEleve.ChangerStatutDelegue(" + E + ",0,1,0)",
      "IServiceRelationEleveJeuCoefficient.SupprimerTableau([],1)",
      "IServiceRencontre.SupprimerTableau([],0)",
      "IServiceModificationRessource.SupprimerTableau([],0)",
      "IServicePublication.SupprimerTableau([],0)",
      "IServiceLettreEnvoyee.SupprimerTableau([],0)",
  };
  std::vector<std::string> journal = JournalDepuis(debut);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal[0].rfind("IServiceEleve.ModifierSurModele(" + E + ",", 0), 0u);
  EXPECT_EQ(std::vector<std::string>(journal.begin() + 1, journal.end()), attendu);
  // The current choices stay (the doubles of the copies create nothing).
  EXPECT_TRUE(Base().XiRelationMatiereEleve()->ArticleExiste(anglais));
  EXPECT_TRUE(Base().XiRelationMatiereEleve()->ArticleExiste(latin));
  EXPECT_FALSE(Base().XiRelationRessourceEleve()->ArticleExiste(groupe));
  EXPECT_EQ(Base().XiRelationRessourceEleve()->NbArticles(), 0);
}

TEST_F(EleveAnneeEssai, GardeAvecTransfertOptionsReinitialiseesEtSansClasse) {
  const uint32_t e = EleveScolarise(u"Blanc");
  Changer<TypeEleve>(Eleves(), e, [&](TypeEleve& E) {
    E.ScolaritePrecedente.NumeroEtablissement = EtablissementPrincipal();
    E.ScolaritePrecedente.NomClasse = u"5C";
  });
  const uint32_t anglais = Choix(e, 11, 1, IA_EnCours);
  const uint32_t latin = Choix(e, 12, 2, IA_EnCours);
  const int32_t debut = Doubles->NombreAppels();

  ChangerAnnee(e, true, true, true, false);

  const TypeEleve lu = Lire(Eleves(), e);
  EXPECT_EQ(lu.ScolaritePrecedente.NumeroEtablissement, 0u);
  EXPECT_EQ(lu.ScolaritePrecedente.NomClasse, u"");
  const std::vector<std::string> journal = JournalDepuis(debut);
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[1], "IServiceRelationMatiereEleve.SupprimerTableau([],0)");
  EXPECT_EQ(journal[2],
            "IServiceRelationMatiereEleve.ModifierGenreAnneeTableau([" + N(anglais) + "," + N(latin) + "],1,0)");
  for (const std::string& ligne : journal) EXPECT_EQ(ligne.find("AjouterMatiereALEleveJV"), std::string::npos);
}

TEST_F(EleveAnneeEssai, GardeSansTransfertVideLesPartiesGAEVDeTous) {
  const uint32_t e = EleveScolarise(u"Noir");
  const uint32_t autre = EleveScolarise(u"Gris");
  const uint32_t gaev = Partie(true);
  const uint32_t fixe = Partie(false);
  const uint32_t siennesGAEV = Appartenance(e, TypeGenreRessource::PartieDivision, gaev);
  const uint32_t sienneFixe = Appartenance(e, TypeGenreRessource::PartieDivision, fixe);
  const uint32_t autreGAEV = Appartenance(autre, TypeGenreRessource::PartieDivision, gaev);
  const uint32_t classe = Appartenance(e, TypeGenreRessource::Classe, Classe(u"3A"));
  const uint32_t groupe = Appartenance(autre, TypeGenreRessource::Groupe, 3);
  const TypeEleve avant = Lire(Eleves(), e);
  const int32_t debut = Doubles->NombreAppels();

  ChangerAnnee(e, true, false, false, false);

  const std::vector<std::string> attendu = {
      "IServiceRelationRessourceEleve.SupprimerTableau([" + N(siennesGAEV) + "," + N(autreGAEV) + "],1,0,0,0)",
      "IServiceRencontre.SupprimerTableau([],0)",
      "IServiceModificationRessource.SupprimerTableau([],0)",
      "IServicePublication.SupprimerTableau([],0)",
      "IServiceLettreEnvoyee.SupprimerTableau([],0)",
  };
  EXPECT_EQ(JournalDepuis(debut), attendu);
  TXiRelationRessourceEleve& appartenances = *Base().XiRelationRessourceEleve();
  EXPECT_FALSE(appartenances.ArticleExiste(siennesGAEV));
  EXPECT_FALSE(appartenances.ArticleExiste(autreGAEV));
  for (const uint32_t reste : {sienneFixe, classe, groupe}) EXPECT_TRUE(appartenances.ArticleExiste(reste));
  // His record as it was.
  EXPECT_EQ(Lire(Eleves(), e).ScolariteActive.DateFinScolarite, avant.ScolariteActive.DateFinScolarite);
  EXPECT_TRUE(Lire(Eleves(), e).EstDelegue);
  // The next pupil finds none left.
  const int32_t suite = Doubles->NombreAppels();
  ChangerAnnee(autre, true, false, false, false);
  EXPECT_EQ(JournalDepuis(suite)[0], "IServiceRelationRessourceEleve.SupprimerTableau([],1,0,0,0)");
}

TEST_F(EleveAnneeEssai, TableauNeCompteAucunSuccesEtUnRefusAnnuleLEleve) {
  const uint32_t a = EleveScolarise(u"Un");
  const uint32_t b = EleveScolarise(u"Deux");
  Appartenance(b, TypeGenreRessource::Groupe, 4);
  const IPtr<IResultat> resultat =
      Service->TtTableauSurChangementAnneeScolaire(TOpenArray<uint32_t>{a, 9999}, true, true, false, false, false,
                                                   cPremiere, cDerniere, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{9999});
  EXPECT_EQ(Lire(Eleves(), a).ScolariteActive.DateFinScolarite, 0);
  // A refusal late in the pupil's treatment undoes all of his changes.
  const std::string avant = B.EtatComplet();
  Doubles->EchouerAuAppel(Doubles->NombreAppels() + 7, [] { throw Exception(u"refusé"); });
  const IPtr<IResultat> refus = Service->TtTableauSurChangementAnneeScolaire(
      TOpenArray<uint32_t>{b}, true, true, false, false, false, cPremiere, cDerniere, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(refus));
  EXPECT_EQ(Numeros(Partiel(refus)->NumerosEnErreur()), std::vector<uint32_t>{b});
  EXPECT_EQ(B.EtatComplet(), avant);
}

// ---- Leaving

TEST_F(EleveAnneeEssai, SortieMoinsUnNeChangeRien) {
  const uint32_t e = EleveScolarise(u"Vert");
  const std::string avant = B.EtatComplet();
  const int32_t appels = Doubles->NombreAppels();
  Service->ModifierDateSortieEtablissement(e, -1, true);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(Doubles->NombreAppels(), appels);
}

TEST_F(EleveAnneeEssai, SortieAvantLaDerniereNoteReelle) {
  const uint32_t e = EleveScolarise(u"Jaune", 0);
  const uint32_t avant = Devoir(cPremiere + 20);
  const uint32_t reel = Devoir(cPremiere + 60);
  const uint32_t absent = Devoir(cPremiere + 80);
  const uint32_t apresAnnee = Devoir(cDerniere + 5);  // absent too: only real marks move the date
  const uint32_t noteAvant = Note(e, avant);
  const uint32_t noteReelle = Note(e, reel);
  const uint32_t noteAbsente = Note(e, absent, cNoteAbsent);
  const uint32_t noteApresAnnee = Note(e, apresAnnee, cNoteAbsent);
  const int32_t debut = Doubles->NombreAppels();

  Service->ModifierDateSortieEtablissement(e, cPremiere + 40, false);

  // His last real mark's date; the marks after it within the year go, one
  // by one, without updating their assessments.
  EXPECT_EQ(Lire(Eleves(), e).DateSortieEtablissement, cPremiere + 60);
  const std::string E = N(e);
  const std::vector<std::string> attendu = {
      "IServiceNoteDEleve.Supprimer(" + N(noteAbsente) + ",0)",
      "IServiceEleve.EnleverContraintesDelegue(" + E + ",0)",
      "IServiceEleve.ModifierEstDelegue(" + E + ",0)",
      "IServiceAbsenceEleve.FermerOuvertesDeEleveNumeroALaDate(" + E + ",45060)",
      "IServiceRencontre.SupprimerTableau([],0)",
  };
  EXPECT_EQ(JournalDepuis(debut), attendu);
  for (const uint32_t reste : {noteAvant, noteReelle, noteApresAnnee})
    EXPECT_TRUE(Base().XiNoteDEleve()->ArticleExiste(reste));
  EXPECT_FALSE(Base().XiNoteDEleve()->ArticleExiste(noteAbsente));
}

TEST_F(EleveAnneeEssai, SortieCloturesEtZero) {
  struct Cas {
    const char* nom;
    TDateTime date;
    TDateTime cloture;  // the end the memberships get
  };
  int32_t rang = 0;
  for (const Cas& c : {Cas{"date", cPremiere + 150, cPremiere + 150}, Cas{"zero", 0, cDerniere}}) {
    SCOPED_TRACE(c.nom);
    const uint32_t e = EleveScolarise(u"Bleu" + IntToStr(rang++), cPremiere + 30);
    Changer<TypeEleve>(Eleves(), e, [](TypeEleve& E) { E.NumeroMotifDeSortie = 0; });
    const uint32_t premiere = Appartenance(e, TypeGenreRessource::Classe, 1, cPremiere, cPremiere + 100);
    const uint32_t derniere = Appartenance(e, TypeGenreRessource::Classe, 2, cPremiere + 101, cDerniere);
    const uint32_t groupeAvant = Appartenance(e, TypeGenreRessource::Groupe, 5, cPremiere, cPremiere + 90);
    const uint32_t groupe = Appartenance(e, TypeGenreRessource::Groupe, 6, cPremiere + 101, cDerniere);
    const int32_t debut = Doubles->NombreAppels();

    Service->ModifierDateSortieEtablissement(e, c.date, true);

    const std::string E = N(e);
    const std::string cloture = N(static_cast<uint32_t>(c.cloture));
    std::vector<std::string> attendu = {
        "IServiceEleve.EnleverContraintesDelegue(" + E + ",0)",
        "IServiceEleve.ModifierEstDelegue(" + E + ",0)",
        "IServiceRelationRessourceEleve.ModifierDateFinTableau([" + N(groupe) + "]," + cloture + ",1)",
        "IServiceRelationRessourceEleve.ModifierDateFinTableau([" + N(derniere) + "]," + cloture + ",0)",
        "IServiceAbsenceEleve.FermerOuvertesDeEleveNumeroALaDate(" + E + "," + N(static_cast<uint32_t>(c.date)) + ")",
        "IServiceRencontre.SupprimerTableau([],0)",
    };
    if (c.date == 0) attendu.push_back("IServiceEleve.ModifierMotifDeSortie(" + E + ",0)");
    EXPECT_EQ(JournalDepuis(debut), attendu);
    EXPECT_EQ(Lire(Eleves(), e).DateSortieEtablissement, c.date);
    TXiRelationRessourceEleve& appartenances = *Base().XiRelationRessourceEleve();
    EXPECT_EQ(Lire(appartenances, derniere).DateFin, c.cloture);
    EXPECT_EQ(Lire(appartenances, groupe).DateFin, c.cloture);
    EXPECT_EQ(Lire(appartenances, premiere).DateFin, cPremiere + 100);
    EXPECT_EQ(Lire(appartenances, groupeAvant).DateFin, cPremiere + 90);
  }
}

TEST_F(EleveAnneeEssai, SortieSansClasseNeClotRien) {
  const uint32_t e = EleveScolarise(u"Rose");
  Appartenance(e, TypeGenreRessource::Classe, 1, cDerniere + 10, cDerniere + 20);
  const int32_t debut = Doubles->NombreAppels();
  Service->TtSurSortieEtablissement(e, cPremiere + 10, true);
  for (const std::string& ligne : JournalDepuis(debut)) EXPECT_EQ(ligne.find("ModifierDateFin"), std::string::npos);
  EXPECT_THROW(Service->TtSurSortieEtablissement(9999, cPremiere, true), EExceptionArticleInexistant);
}

TEST_F(EleveAnneeEssai, TraitementRefuseLaisseDateEtNotes) {
  const uint32_t e = EleveScolarise(u"Brun");
  const uint32_t note = Note(e, Devoir(cPremiere + 80), cNoteAbsent);
  const std::string avant = B.EtatComplet();
  // The mark's deletion, then the delegate status's removals, then the
  // closing of his absences refused.
  Doubles->EchouerAuAppel(Doubles->NombreAppels() + 4, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Service->ModifierDateSortieEtablissement(e, cPremiere + 40, false); }), u"refusé");
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_TRUE(Base().XiNoteDEleve()->ArticleExiste(note));
  EXPECT_EQ(Lire(Eleves(), e).DateSortieEtablissement, 0);
  // The array form counts each pupil that left.
  Doubles->EchouerAuAppel(0, {});
  const IPtr<IResultat> resultat = Service->ModifierDateSortieEtablissementTableau(
      TOpenArray<uint32_t>{e, 9999}, cPremiere + 40, false, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{9999});
  EXPECT_EQ(Lire(Eleves(), e).DateSortieEtablissement, cPremiere + 40);
}

}  // namespace ServicesEleveAnneeTest
