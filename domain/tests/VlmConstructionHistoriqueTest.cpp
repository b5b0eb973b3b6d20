// The construction of the year's history of averages on a marks base, with
// a stand-in history service that applies its calls to the base: one row
// per pupil and subject group with the pupil's and the class's annual
// averages, -2 as the class average of a service none is stored for, a
// pupil filed once whatever his memberships, the wait screen's steps, the
// year rebuilt alike by a second run, the failures gathered in one result
// and journaled, and the weights: the combination of two averages and the
// cap of a line merged beyond 255 results.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datacore/Progression.h"
#include "datacore/tests/ProgressionEssai.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmConstructionHistorique.h"
#include "domain/tests/NotesEssai.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_Service.h"

namespace VlmConstructionHistoriqueTest {

namespace H = VlmConstructionHistorique;

// The history service over the base itself; with FRefus every creation
// raises.
class TServiceHistoriqueEssai : public TObjetInterfacable, public IServiceHistorique {
 public:
  explicit TServiceHistoriqueEssai(TXiHistorique& ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeHistorique& AHistorique, uint32_t& ANumeroCree) override {
    if (Refus) throw Exception(u"refusé");
    TypeHistorique h = AHistorique;
    ANumeroCree = CreerLigne(FTable, h);
  }
  void Modifier(uint32_t ANumero, TypeHistorique& AHistorique) override {
    TypeHistorique h = AHistorique;
    h.Ident = FTable.GetIdentDeNumero(ANumero);
    FTable.ModifierArticle(ANumero, h);
  }
  void ModifierIdentPere(uint32_t ANumero, uint32_t AIdentPere) override {
    TypeHistorique h;
    FTable.LireArticle(ANumero, h);
    h.IdentHistoriquePere = AIdentPere;
    FTable.ModifierArticle(ANumero, h);
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau) override {
    std::vector<uint32_t> idents;
    for (uint32_t numero : ANumeros) idents.push_back(FTable.GetIdentDeNumero(numero));
    for (uint32_t ident : idents) {
      const uint32_t numero = FTable.GetNumeroDIdent(ident);
      if (numero == 0) continue;
      TCardinalDynArray details;
      FTable.NumerosDetailsHistorique(numero, details);
      std::vector<uint32_t> aSupprimer(details.begin(), details.end());
      aSupprimer.push_back(numero);
      for (uint32_t n : aSupprimer) FTable.Supprimer(n);
    }
    return nullptr;
  }
  bool Refus = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceHistoriqueEssai, IServiceHistorique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiHistorique& FTable;
};

class TProgressionEssai : public ProgressionEssai::TProgressionMuette {
 public:
  TProgressionEssai() : TProgressionMuette(false) {}
  void SetTexte(const Chaine& ATexte) override { Etapes.push_back("texte " + VersUtf8(ATexte)); }
  void SetValeurMax(uint32_t AValeur) override { Etapes.push_back("maximum " + std::to_string(AValeur)); }
  void Avancer(uint32_t) override { ++Avances; }
  void Afficher() override { Etapes.push_back("afficher"); }
  void Masquer() override { Etapes.push_back("masquer"); }
  std::vector<std::string> Etapes;
  int32_t Avances = 0;
};

// 6A (A, B, C; A with a second membership of the class): MATHS (group
// "Mathématiques", P1) marked in trimester 1 (A 12, B 8, C absent), and a
// subject service without subject (P2); 5B (D, E) without services.
class THistoriqueEssai : public TNotesEssai {
 public:
  THistoriqueEssai() {
    TypeMetaMatiere meta{};
    meta.Libelle = u"Mathématiques";
    Meta = CreerLigne(*Base->XiMetaMatiere(), meta);
    TypeMatiere matiere;
    Base->XiMatiere()->LireArticle(Maths, matiere);
    matiere.NumeroMetaMatiere = Meta;
    Base->XiMatiere()->ModifierArticle(Maths, matiere);
    Maths6A = Base.Service(GS_Matiere, Maths, C6A, 0, P1, 0);
    SansMatiere6A = Base.Service(GS_Matiere, 0, C6A, 0, P2, 0);
    for (uint32_t s : {Maths6A, SansMatiere6A})
      for (uint32_t p : {T1, T2, T3, Annee}) RelationService(p, s);
    for (uint32_t p : {T1, T2, T3}) RelationClasse(p, C6A);
    const uint32_t devoir = Devoir(Maths6A, EncodeDate(2025, 10, 10), T1);
    Note(devoir, A, NoteEssai(12));
    Note(devoir, B, NoteEssai(8));
    Note(devoir, C, cNoteAbsent);
    Base.Appartenance(TypeGenreRessource::Classe, C6A, A, EncodeDate(2025, 9, 1), EncodeDate(2025, 12, 31));
    Service = new TServiceHistoriqueEssai(*Base->XiHistorique());
    Services.Liste.RecenserProxy(IServiceHistorique::IID, Service->CommeInterface());
    int mois = 0;
    int jour = 0;
    DecodeDate(Base->ParametresAnnee()->GetPremiereDate(), AnneeScolaire, mois, jour);
  }

  // Each row in key order, without idents: "[P]<élève>,<groupe>,<matière>,
  // <prof>,<classe>:<occurrence>:<moyenne élève>/<moyenne classe>", a child
  // also naming its parent's pupil and group.
  std::vector<std::string> Lignes() {
    std::vector<std::string> lignes;
    TXiHistorique& table = *Base->XiHistorique();
    for (int32_t rang = 1; rang <= table.FIndexCle->NbArticles(); ++rang) {
      TypeHistorique h;
      table.LireArticle(table.FIndexCle->NumeroDeRang(rang), h);
      EXPECT_EQ(h.Annee, static_cast<uint32_t>(AnneeScolaire));
      if (h.EstPere) {
        EXPECT_EQ(h.IdentHistoriquePere, h.Ident);
      }
      lignes.push_back(std::string(h.EstPere ? "P" : "") + std::to_string(h.NumeroEleve) + "," +
                       std::to_string(h.NumeroMetaMatiere) + "," + std::to_string(h.NumeroMatiere) + "," +
                       std::to_string(h.NumeroProfesseur) + "," + std::to_string(h.NumeroClasse) + ":" +
                       std::to_string(h.Occurrence) + ":" + std::to_string(h.MoyenneEleve) + "/" +
                       std::to_string(h.MoyenneClasse));
    }
    return lignes;
  }
  std::vector<uint32_t> Idents() {
    std::vector<uint32_t> idents;
    for (uint32_t numero : *Base->XiHistorique()) idents.push_back(Base->XiHistorique()->GetIdentDeNumero(numero));
    std::sort(idents.begin(), idents.end());
    return idents;
  }
  std::string Ligne(uint32_t AEleve, uint32_t AMeta, uint32_t AMatiere, uint32_t AProfesseur, TypeNote AEleveMoyenne,
                    TypeNote AClasseMoyenne) {
    return "P" + std::to_string(AEleve) + "," + std::to_string(AMeta) + "," + std::to_string(AMatiere) + "," +
           std::to_string(AProfesseur) + "," + std::to_string(C6A) + ":1:" + std::to_string(AEleveMoyenne) + "/" +
           std::to_string(AClasseMoyenne);
  }

  uint32_t Meta = 0, Maths6A = 0, SansMatiere6A = 0;
  int AnneeScolaire = 0;
  TServiceHistoriqueEssai* Service = nullptr;
};

TEST(ConstructionHistorique, LesLignesDeLAnnee) {
  THistoriqueEssai e;
  TJournauxDomaineInscrits journaux;
  TProgressionEssai progression;
  EXPECT_FALSE(H::ConstruireHistorique(&progression));

  // The subject service of no subject has no class average stored: -2. C
  // was absent: his own average says so, and the class's counts A and B.
  std::vector<std::string> lignes = e.Lignes();
  std::vector<std::string> attendues;
  for (uint32_t eleve : {e.A, e.B, e.C}) {
    TypeNote moyenneSansMatiere = 0;
    TypeNote brute = 0;
    ServiceTrv_RelationPeriodeNotationService::CalculerMoyennesAnnuellesDEleve(eleve, e.SansMatiere6A, 0, e.C6A,
                                                                               nullptr, moyenneSansMatiere, brute);
    attendues.push_back(e.Ligne(eleve, 0, 0, e.P2, moyenneSansMatiere, cNoteIndefinie));
  }
  attendues.push_back(e.Ligne(e.A, e.Meta, e.Maths, e.P1, NoteEssai(12), NoteEssai(10)));
  attendues.push_back(e.Ligne(e.B, e.Meta, e.Maths, e.P1, NoteEssai(8), NoteEssai(10)));
  TypeNote moyenneC = 0;
  TypeNote brute = 0;
  ServiceTrv_RelationPeriodeNotationService::CalculerMoyennesAnnuellesDEleve(e.C, e.Maths6A, 0, e.C6A, nullptr,
                                                                             moyenneC, brute);
  EXPECT_FALSE(Type_Note::EstNoteNumerique(moyenneC));
  attendues.push_back(e.Ligne(e.C, e.Meta, e.Maths, e.P1, moyenneC, NoteEssai(10)));
  std::sort(lignes.begin(), lignes.end());
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(lignes, attendues);

  // One step per class membership of the year (A's two included).
  EXPECT_EQ(progression.Etapes, (std::vector<std::string>{"texte Import des données de l'année dernière...", "maximum 6",
                                                          "afficher", "masquer"}));
  EXPECT_EQ(progression.Avances, 6);
  EXPECT_TRUE(journaux.Lignes().empty());
}

TEST(ConstructionHistorique, UneDeuxiemeConstructionDonneLesMemesLignes) {
  THistoriqueEssai e;
  EXPECT_FALSE(H::ConstruireHistorique());
  const std::vector<std::string> premieres = e.Lignes();
  const std::vector<uint32_t> identsPremiers = e.Idents();
  ASSERT_EQ(premieres.size(), 6u);
  EXPECT_FALSE(H::ConstruireHistorique());
  EXPECT_EQ(e.Lignes(), premieres);
  const std::vector<uint32_t> identsSeconds = e.Idents();
  for (uint32_t ident : identsSeconds)
    EXPECT_EQ(std::count(identsPremiers.begin(), identsPremiers.end(), ident), 0) << ident;
}

TEST(ConstructionHistorique, LesEchecsRassemblesEtJournalisesALaFin) {
  THistoriqueEssai e;
  TJournauxDomaineInscrits journaux;
  e.Service->Refus = true;
  const IPtr<IResultat> echecs = H::ConstruireHistorique();
  ASSERT_TRUE(echecs);
  EXPECT_TRUE(echecs->EstErreur());
  // Every result was tried: six failures, one journal event.
  EXPECT_EQ(echecs->GetResultats().Length(), 6);
  EXPECT_EQ(e.Lignes(), std::vector<std::string>{});
  ASSERT_EQ(journaux.Lignes().size(), 1u);
  EXPECT_NE(journaux.Lignes()[0].find("des résultats n'ont pas pu être enregistrés"), std::string::npos);
}

TEST(ConstructionHistorique, CombinaisonDesMoyennes) {
  THistoriqueEssai e;
  const struct {
    TypeNote A, B, PoidsA;
    TypeNote Attendue;
  } cas[] = {
      {NoteEssai(12), NoteEssai(16), NoteEssai(1), NoteEssai(14)},
      {NoteEssai(12), NoteEssai(16), NoteEssai(3), NoteEssai(13)},
      {NoteEssai(14), NoteEssai(9), NoteEssai(2), NoteEssai(12, 33)},
      {cNoteAbsent, NoteEssai(16), NoteEssai(1), NoteEssai(16)},
      {NoteEssai(11), cNoteDispense, NoteEssai(4), NoteEssai(11)},
      // No numeric mark: the averages' own answer, a special code.
      {cNoteAbsent, cNoteNonNotee, NoteEssai(1), cNoteAbsent},
  };
  for (const auto& c : cas)
    EXPECT_EQ(H::CombinerMoyennes(c.A, c.B, c.PoidsA, cNoteCoefficientNeutre), c.Attendue) << c.A << " " << c.B;
  EXPECT_EQ(H::PoidsOccurrence(1), NoteEssai(1));
  EXPECT_EQ(H::PoidsOccurrence(255), NoteEssai(255));
  EXPECT_EQ(H::PoidsOccurrence(256), NoteEssai(255));
  EXPECT_EQ(H::PoidsOccurrence(100000), NoteEssai(255));
}

TEST(ConstructionHistorique, AuDelaDe255ResultatsLePoidsEstLimiteEtJournalise) {
  THistoriqueEssai e;
  TJournauxDomaineInscrits journaux;
  // A merged parent of 300 results (teacher 0) averaging 10.00.
  TypeHistorique pere{};
  pere.Annee = 2025;
  pere.NumeroEleve = e.A;
  pere.NumeroMetaMatiere = e.Meta;
  pere.NumeroMatiere = e.Maths;
  pere.NumeroClasse = e.C6A;
  pere.EstPere = true;
  pere.Occurrence = 300;
  pere.MoyenneEleve = NoteEssai(10);
  pere.MoyenneClasse = NoteEssai(10);
  const uint32_t numeroPere = CreerLigne(*e.Base->XiHistorique(), pere);
  TypeHistorique resultat = pere;
  resultat.Ident = 0;
  resultat.EstPere = false;
  resultat.NumeroProfesseur = e.P1;
  resultat.Occurrence = 0;
  resultat.MoyenneEleve = NoteEssai(20);
  ASSERT_TRUE(H::EnregistrerHistorique(resultat, true));
  TypeHistorique apres;
  e.Base->XiHistorique()->LireArticle(numeroPere, apres);
  // (10 x 255 + 20) / 256 = 10.04, not the average of a wrapped weight.
  EXPECT_EQ(apres.MoyenneEleve, NoteEssai(10, 4));
  EXPECT_EQ(apres.Occurrence, 301u);
  ASSERT_EQ(journaux.Lignes().size(), 1u);
  EXPECT_NE(journaux.Lignes()[0].find("plus de 255 résultats"), std::string::npos);
  EXPECT_NE(journaux.Lignes()[0].find("300 résultats, poids limité à 255,00"), std::string::npos);
}

}  // namespace VlmConstructionHistoriqueTest
