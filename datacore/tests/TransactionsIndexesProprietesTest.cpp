// Nested transactions of a base over four tables that refer to each other,
// against a model of their rows. Random sequences of creations,
// modifications (of indexed and referring fields) and deletions, direct or
// in cascade as the services make them (each deletion in a transaction of
// its own, the referring rows deleted first, some cascades failing midway
// and rolled back, a failed branch sometimes caught and the referring row
// detached instead), inside base transactions begun, committed and rolled
// back at random depths; reads of the indexes and moves of the cursors in
// between; half the seeds through the tables' modification delegate. After
// every rollback each table equals the model, each sorted index (those the
// tables declare, the ident index and those the references build) equals
// the index rebuilt from the rows with its own comparison, every row is
// found again through each index (by rank, by number, by its whole key and
// its first field, by walks and by the cursor), the referring rows of every
// row and a set of marked rows are those of the model.
// A failure prints the seed and the last operations; the environment value
// MK_GRAINE_TRANSACTIONS replays one seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/EnsembleNumerosArticles.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/IndexXi.h"
#include "datacore/NetXi.h"
#include "datacore/OptionsXi.h"
#include "datacore/tests/TablesEssai.h"

// Appreciations of a pupil, referring to him by ident (at file level, where
// the record declarations go).
struct TypeAppreciationTI {
  uint32_t Ident;
  uint32_t IdentEleve;
  Chaine Texte;
  int32_t Note;
};
MK_TYPEINFO_RECORD(TypeAppreciationTI, MK_CHAMP(TypeAppreciationTI, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciationTI, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciationTI, Texte, &TypeInfo_String),
                   MK_CHAMP(TypeAppreciationTI, Note, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeAppreciationTI);

namespace TransactionsIndexesProprietesTest {

namespace {

// Unique on (pupil, text): the reference to the pupil searches its
// referring rows there. The marks by a predicate: none below 0, unique from
// 18 on, shared otherwise, ordered by mark then text descending.
class TXiAppreciationTI : public TXiClientServeur<TypeAppreciationTI> {
 public:
  explicit TXiAppreciationTI(TXiEleveT* AEleves) : FEleves(AEleves) {
    FIndexEleveTexte = DeclarerIndex(true, {u"IdentEleve", u"Texte"});
    FIndexNote = DeclarerIndexConditionnel<&TXiAppreciationTI::ModeNote>({u"Note", u"!Texte"});
  }
  void DeclarerReferences() override { DeclarerReferenceParIdent(u"IdentEleve", FEleves, false); }
  TypeModeIndexation ModeNote(const TypeAppreciationTI& AAppreciation) { return ClasseNote(AAppreciation.Note); }
  static TypeModeIndexation ClasseNote(int32_t ANote) {
    if (ANote < 0) return modeNonIndexe;
    return ANote >= 18 ? modeUnique : modeNonUnique;
  }

  TXiEleveT* FEleves;
  TIndexComparaison<TypeAppreciationTI>* FIndexEleveTexte;
  TIndexComparaison<TypeAppreciationTI>* FIndexNote;
};

// Classes, some of them marked (a set of their numbers that follows the
// transactions and forgets deleted classes); pupils in a class or none;
// links to a class, a pupil or a room (no table) with a parent link;
// appreciations of pupils.
class TBaseXiTI : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  TXiClasseT* FClasses = nullptr;
  TEnsembleNumerosArticles* FClassesMarquees = nullptr;  // freed by the table
  TXiEleveT* FEleves = nullptr;
  TXiLienT* FLiens = nullptr;
  TXiAppreciationTI* FAppreciations = nullptr;

 protected:
  void CreerTables() override {
    FClasses = new TXiClasseT();
    AjouterTable(FClasses);
    FClassesMarquees = new TEnsembleNumerosArticles(FClasses);
    FEleves = new TXiEleveT(FClasses, true);
    AjouterTable(FEleves);
    FLiens = new TXiLienT();
    AjouterTable(FLiens);
    FAppreciations = new TXiAppreciationTI(FEleves);
    AjouterTable(FAppreciations);
  }
  void DeclarerTablesDeGenre() override {
    AssocParGenreValeurEtTable()->Declarer(&TypeInfo_TypeGenreRessourceT, grClasse, FClasses);
    AssocParGenreValeurEtTable()->Declarer(&TypeInfo_TypeGenreRessourceT, grEleve, FEleves);
  }
};

std::string Texte(const TypeClasseT& A) {
  return std::to_string(A.Ident) + ":" + Utf8(A.Nom) + ":" + std::to_string(A.Rang);
}
std::string Texte(const TypeEleveT& A) {
  return std::to_string(A.Ident) + ":" + Utf8(A.Nom) + ":" + Utf8(A.Prenom) + ":" + Utf8(A.Adresse.Ville) + ":" +
         std::to_string(A.Adresse.CodePostal) + ":c" + std::to_string(A.NumeroClasse) + (A.Actif ? ":actif" : "");
}
std::string Texte(const TypeLienT& A) {
  static const char* const kGenres[] = {"classe", "eleve", "salle"};
  return std::to_string(A.Ident) + ":" + kGenres[A.Genre] + " " + std::to_string(A.NumeroRessource) + ":p" +
         std::to_string(A.NumeroParent);
}
std::string Texte(const TypeAppreciationTI& A) {
  return std::to_string(A.Ident) + ":e" + std::to_string(A.IdentEleve) + ":" + Utf8(A.Texte) + ":" +
         std::to_string(A.Note);
}

// The rows of one table and its last ident.
template <class T>
struct TLignes {
  std::map<uint32_t, T> Lignes;
  uint32_t DernierIdent = 0;
};

struct TModele {
  TLignes<TypeClasseT> Classes;
  std::set<uint32_t> ClassesMarquees;
  TLignes<TypeEleveT> Eleves;
  TLignes<TypeLienT> Liens;
  TLignes<TypeAppreciationTI> Appreciations;
};

enum TypeTableTI : uint8_t { ttClasses, ttEleves, ttLiens, ttAppreciations };
const char* const kNomsTables[] = {"classes", "eleves", "liens", "appreciations"};

// What a change answered.
enum TypeIssue : uint8_t { isFait, isReferenceInvalide, isCreationImpossible, isModificationImpossible,
                           isArticleReference, isAutre };
const char* const kNomsIssues[] = {"fait", "reference invalide", "creation impossible", "modification impossible",
                                   "article reference", "autre"};

template <class F>
TypeIssue Executer(F AChangement) {
  try {
    AChangement();
    return isFait;
  } catch (const EExceptionReferencementInvalide&) {
    return isReferenceInvalide;
  } catch (const EExceptionCreationImpossible&) {
    return isCreationImpossible;
  } catch (const EExceptionModificationImpossible&) {
    return isModificationImpossible;
  } catch (const EExceptionReferencementArticleSurSuppression&) {
    return isArticleReference;
  } catch (const Exception&) {
    return isAutre;
  }
}

// The failure that a cascade is told to meet at one of its deletions, and
// the refusal of a deletion, as a service raises them to its callers.
struct TEchecInjecte {};
struct TSuppressionRefusee {};

// Figures of a run.
struct TCompteurs {
  int64_t Operations = 0;
  int64_t Rollbacks = 0;
  int64_t Verifications = 0;
  int64_t Cascades = 0;
  int64_t CascadesAnnulees = 0;
  int64_t Detachements = 0;
  int32_t ProfondeurMax = 0;
};

class TEssai {
 public:
  // ADelegues: the tables' changes go through the delegate that a loaded
  // base gives the tables it does not store.
  TEssai(uint32_t AGraine, bool ADelegues) : FGraine(AGraine), FAlea(AGraine) {
    FBase.reset(TBaseXi::Creer<TBaseXiTI>(0));
    if (ADelegues)
      for (int32_t i = 0; i < B().NbTables(); ++i) {
        TXiClientServeur_* table = B().GetTableParRang(i);
        table->SetGestionnaireModifications(new TPersistanceBidonPourIdentsAuto(table));
      }
  }
  ~TEssai() {
    // A run stopped by a failure leaves levels open: the base's tables
    // roll them back when they are freed.
    FBase.reset();
  }

  void Derouler(int32_t ANbEtapes) {
    for (FEtape = 0; FEtape < ANbEtapes && !Arret(); ++FEtape) Etape();
    while (!Arret() && !FNiveaux.empty()) Terminer(false);
    if (!Arret()) Verifier("fin");
    if (!Arret())
      for (int32_t i = 0; i < B().NbTables(); ++i)
        EXPECT_FALSE(B().GetTableParRang(i)->EnTransaction()) << kNomsTables[i];
    if (::testing::Test::HasFailure()) {
      std::cout << "graine " << FGraine << ", dernieres operations :\n";
      for (const std::string& ligne : FJournal) std::cout << "  " << ligne << "\n";
    }
  }

  const TCompteurs& Compteurs() const { return FCompteurs; }

 private:
  // An open base transaction and the model from before it.
  struct TNiveau {
    TypeTransactionBaseXi Transaction;
    TModele Modele;
    // The highest ident each table gave while the level was open.
    uint32_t IdentsDonnes[4] = {};
  };

  TBaseXiTI& B() const { return *FBase; }
  bool Arret() const { return FArret || ::testing::Test::HasFailure(); }
  int32_t Tirer(int32_t AMax) { return static_cast<int32_t>(FAlea() % static_cast<uint32_t>(AMax)); }
  bool Chance(int32_t ASur) { return Tirer(ASur) == 0; }

  void Noter(const std::string& ALigne) {
    ++FCompteurs.Operations;
    FJournal.push_back(std::to_string(FEtape) + std::string(2 * FNiveaux.size(), ' ') + " " + ALigne);
    if (FJournal.size() > 120) FJournal.erase(FJournal.begin());
  }

  void Etape() {
    const int32_t choix = Tirer(1000);
    if (choix < 70) {
      if (FNiveaux.size() < 4) Debuter("transaction");
    } else if (choix < 130) {
      if (!FNiveaux.empty()) Terminer(choix < 95);
    } else if (choix < 430) {
      Creer(static_cast<TypeTableTI>(Tirer(4)));
    } else if (choix < 650) {
      Modifier(static_cast<TypeTableTI>(Tirer(4)));
    } else if (choix < 720) {
      SupprimerDirect(static_cast<TypeTableTI>(Tirer(4)));
    } else if (choix < 850) {
      CascadeAuHasard();
    } else if (choix < 960) {
      LireUnIndex();
    } else if (choix < 995) {
      Curseur(static_cast<TypeTableTI>(Tirer(4)));
    } else if (choix < 998) {
      // Nothing refers to appreciations.
      Noter("vider appreciations");
      B().FAppreciations->Vider();
      FModele.Appreciations.Lignes.clear();
    } else {
      // Links are referred to by links only.
      Noter("vider liens");
      B().FLiens->Vider();
      FModele.Liens.Lignes.clear();
    }
  }

  // ---------------------------------------------------------------- levels

  void Debuter(const char* ACause) {
    Noter(std::string("debut ") + ACause);
    TypeTransactionBaseXi transaction;
    B().DebuterTransactionTables(transaction);
    FNiveaux.push_back({std::move(transaction), FModele, {}});
    FCompteurs.ProfondeurMax = std::max(FCompteurs.ProfondeurMax, static_cast<int32_t>(FNiveaux.size()));
  }

  void Terminer(bool ACommit) {
    TNiveau niveau = std::move(FNiveaux.back());
    FNiveaux.pop_back();
    Noter(ACommit ? "commit" : "rollback");
    if (ACommit) {
      B().CommitTransactionTables(niveau.Transaction);
      return;
    }
    B().RollbackTransactionTables(niveau.Transaction);
    FModele = std::move(niveau.Modele);
    ++FCompteurs.Rollbacks;
    ReprendreDerniersIdents(niveau);
    if (Arret()) return;
    Verifier("rollback");
  }

  // A table's level materialises at its first change, once that change's
  // vetoes are passed: when it is a creation, its ident is already given
  // and the level saves the last ident with it, so that a rollback does not
  // give that ident again (nor, when the level stood for enclosing levels
  // and the rollback left them pending, the ident of the creation that
  // materialises them next). After a rollback a table's last ident lies
  // between the model's and the highest ident it gave while the level was
  // open; the model takes it.
  void ReprendreDerniersIdents(const TNiveau& ANiveau) {
    auto reprendre = [&](TypeTableTI ATable, uint32_t& ADernierIdent) {
      const uint32_t ident = Table(ATable)->DernierIdent();
      const uint32_t plusHaut = std::max(ADernierIdent, ANiveau.IdentsDonnes[ATable]);
      EXPECT_TRUE(ident >= ADernierIdent && ident <= plusHaut)
          << kNomsTables[ATable] << ": last ident " << ident << " after rollback, " << ADernierIdent
          << " before the level, " << plusHaut << " given in it, at step " << FEtape;
      ADernierIdent = ident;
    };
    reprendre(ttClasses, FModele.Classes.DernierIdent);
    reprendre(ttEleves, FModele.Eleves.DernierIdent);
    reprendre(ttLiens, FModele.Liens.DernierIdent);
    reprendre(ttAppreciations, FModele.Appreciations.DernierIdent);
  }

  // ---------------------------------------------------------------- rows

  template <class T>
  uint32_t NumeroAuHasard(const TLignes<T>& ALignes) {
    if (ALignes.Lignes.empty()) return 0;
    auto it = ALignes.Lignes.begin();
    std::advance(it, Tirer(static_cast<int32_t>(ALignes.Lignes.size())));
    return it->first;
  }
  template <class T>
  static uint32_t NumeroLibre(const TLignes<T>& ALignes) {
    uint32_t numero = 1;
    while (ALignes.Lignes.count(numero) != 0) ++numero;
    return numero;
  }
  // Mostly an existing row (0 when none), now and then a number holding
  // none.
  template <class T>
  uint32_t ReferenceAuHasard(const TLignes<T>& ALignes) {
    if (Chance(25) || ALignes.Lignes.empty()) return NumeroLibre(ALignes) + static_cast<uint32_t>(Tirer(2));
    return NumeroAuHasard(ALignes);
  }

  TypeClasseT ClasseAuHasard() {
    static const char16_t* const kNoms[] = {u"6A", u"6B", u"6C", u"6D", u"5A", u"5B", u"5C", u"5D",
                                            u"4A", u"4B", u"4C", u"3A", u"3B", u"3C", u"SECONDE", u"TERMINALE"};
    return TypeClasseT{0, kNoms[Tirer(16)], Tirer(5)};
  }
  void ChangerEleve(TypeEleveT& AEleve, int32_t AChamp) {
    static const char16_t* const kNoms[] = {u"MARTIN", u"BERNARD", u"PETIT", u"DUBOIS", u"ROUX", u"LEROY"};
    static const char16_t* const kPrenoms[] = {u"LEA", u"TOM", u"ZOE", u"HUGO", u"EMMA"};
    static const char16_t* const kVilles[] = {u"LYON", u"NICE", u"PARIS", u"BREST", u"METZ"};
    switch (AChamp) {
      case 0: AEleve.Nom = kNoms[Tirer(6)]; break;
      case 1: AEleve.Prenom = kPrenoms[Tirer(5)]; break;
      case 2: AEleve.Adresse.Ville = kVilles[Tirer(5)]; break;
      case 3: {
        // Not indexed, unique below 50000 (few values: collisions), shared above.
        const int32_t genre = Tirer(3);
        AEleve.Adresse.CodePostal = genre == 0 ? 0 : (genre == 1 ? 1000 + Tirer(12) : 69000 + Tirer(3));
        break;
      }
      case 4: AEleve.NumeroClasse = Chance(3) ? 0 : ReferenceAuHasard(FModele.Classes); break;
      default: AEleve.Actif = Boolean(!AEleve.Actif); break;
    }
  }
  TypeEleveT EleveAuHasard() {
    TypeEleveT eleve{};
    for (int32_t champ = 0; champ < 6; ++champ) ChangerEleve(eleve, champ);
    return eleve;
  }
  void ChangerLien(TypeLienT& ALien, uint32_t ANumero, int32_t AChamp) {
    if (AChamp == 0) {
      ALien.Genre = static_cast<TypeGenreRessourceT>(Tirer(3));
      AChamp = 1;
    }
    if (AChamp == 1) {
      switch (ALien.Genre) {
        case grClasse: ALien.NumeroRessource = ReferenceAuHasard(FModele.Classes); break;
        case grEleve: ALien.NumeroRessource = ReferenceAuHasard(FModele.Eleves); break;
        default: ALien.NumeroRessource = static_cast<uint32_t>(Tirer(4)); break;
      }
      return;
    }
    // A parent of a lower ident (no cycle), the link itself now and then,
    // or none.
    ALien.NumeroParent = 0;
    if (Chance(3)) return;
    if (ANumero != 0 && Chance(6)) {
      ALien.NumeroParent = ANumero;
      return;
    }
    std::vector<uint32_t> parents;
    for (const auto& [numero, lien] : FModele.Liens.Lignes)
      if (ANumero == 0 || lien.Ident < ALien.Ident) parents.push_back(numero);
    if (parents.empty() || Chance(20))
      ALien.NumeroParent = NumeroLibre(FModele.Liens);
    else
      ALien.NumeroParent = parents[static_cast<size_t>(Tirer(static_cast<int32_t>(parents.size())))];
  }
  void ChangerAppreciation(TypeAppreciationTI& AAppreciation, int32_t AChamp) {
    static const char16_t* const kTextes[] = {u"BIEN", u"PASSABLE", u"EXCELLENT", u"FAIBLE"};
    switch (AChamp) {
      case 0: {
        const uint32_t eleve = ReferenceAuHasard(FModele.Eleves);
        const auto it = FModele.Eleves.Lignes.find(eleve);
        AAppreciation.IdentEleve = it != FModele.Eleves.Lignes.end() ? it->second.Ident : FModele.Eleves.DernierIdent + 1;
        break;
      }
      case 1: AAppreciation.Texte = kTextes[Tirer(4)]; break;
      default: AAppreciation.Note = Tirer(23) - 2; break;
    }
  }

  // ---------------------------------------------------------------- the model's answers

  bool ReferencesValides(const TypeEleveT& AEleve) const {
    return AEleve.NumeroClasse == 0 || FModele.Classes.Lignes.count(AEleve.NumeroClasse) != 0;
  }
  // ANumero: the row being changed (its own number is a valid parent).
  bool ReferencesValides(const TypeLienT& ALien, uint32_t ANumero) const {
    bool ressource = true;
    if (ALien.Genre == grClasse) ressource = FModele.Classes.Lignes.count(ALien.NumeroRessource) != 0;
    if (ALien.Genre == grEleve) ressource = FModele.Eleves.Lignes.count(ALien.NumeroRessource) != 0;
    const bool parent = ALien.NumeroParent == 0 || FModele.Liens.Lignes.count(ALien.NumeroParent) != 0 ||
                        (ANumero != 0 && ALien.NumeroParent == ANumero);
    return ressource && parent;
  }
  bool ReferencesValides(const TypeAppreciationTI& AAppreciation) const {
    for (const auto& ligne : FModele.Eleves.Lignes)
      if (ligne.second.Ident == AAppreciation.IdentEleve) return true;
    return false;
  }
  // A unique index would refuse the record for article ANumero (0: a new one).
  bool Conflit(const TypeClasseT& AClasse, uint32_t ANumero) const {
    for (const auto& [numero, classe] : FModele.Classes.Lignes)
      if (numero != ANumero && classe.Nom == AClasse.Nom) return true;
    return false;
  }
  // Links are unique by ident only.
  bool Conflit(const TypeLienT&, uint32_t) const { return false; }
  bool Conflit(const TypeEleveT& AEleve, uint32_t ANumero) const {
    const int32_t code = AEleve.Adresse.CodePostal;
    for (const auto& [numero, eleve] : FModele.Eleves.Lignes) {
      if (numero == ANumero) continue;
      if (eleve.Nom == AEleve.Nom && eleve.Prenom == AEleve.Prenom) return true;
      if (code != 0 && code < 50000 && eleve.Adresse.CodePostal == code) return true;
    }
    return false;
  }
  bool Conflit(const TypeAppreciationTI& AAppreciation, uint32_t ANumero) const {
    for (const auto& [numero, appreciation] : FModele.Appreciations.Lignes) {
      if (numero == ANumero) continue;
      if (appreciation.IdentEleve == AAppreciation.IdentEleve && appreciation.Texte == AAppreciation.Texte)
        return true;
      if (AAppreciation.Note >= 18 && appreciation.Note == AAppreciation.Note &&
          appreciation.Texte == AAppreciation.Texte)
        return true;
    }
    return false;
  }

  // The rows referring to a row, by the model, table by table.
  struct TReferencants {
    std::vector<uint32_t> Eleves;
    std::vector<uint32_t> Liens;
    std::vector<uint32_t> Appreciations;
    bool Vide() const { return Eleves.empty() && Liens.empty() && Appreciations.empty(); }
  };
  TReferencants Referencants(TypeTableTI ATable, uint32_t ANumero) const {
    TReferencants r;
    if (ATable == ttClasses) {
      for (const auto& [numero, eleve] : FModele.Eleves.Lignes)
        if (eleve.NumeroClasse == ANumero) r.Eleves.push_back(numero);
    }
    if (ATable == ttClasses || ATable == ttEleves) {
      const TypeGenreRessourceT genre = ATable == ttClasses ? grClasse : grEleve;
      for (const auto& [numero, lien] : FModele.Liens.Lignes)
        if (lien.Genre == genre && lien.NumeroRessource == ANumero) r.Liens.push_back(numero);
    }
    if (ATable == ttEleves) {
      const uint32_t ident = FModele.Eleves.Lignes.at(ANumero).Ident;
      for (const auto& [numero, appreciation] : FModele.Appreciations.Lignes)
        if (appreciation.IdentEleve == ident) r.Appreciations.push_back(numero);
    }
    if (ATable == ttLiens) {
      for (const auto& [numero, lien] : FModele.Liens.Lignes)
        if (lien.NumeroParent == ANumero && numero != ANumero) r.Liens.push_back(numero);
    }
    return r;
  }

  TXiClientServeur_* Table(TypeTableTI ATable) const { return B().GetTableParRang(ATable); }
  bool Existe(TypeTableTI ATable, uint32_t ANumero) const {
    switch (ATable) {
      case ttClasses: return FModele.Classes.Lignes.count(ANumero) != 0;
      case ttEleves: return FModele.Eleves.Lignes.count(ANumero) != 0;
      case ttLiens: return FModele.Liens.Lignes.count(ANumero) != 0;
      default: return FModele.Appreciations.Lignes.count(ANumero) != 0;
    }
  }
  void Effacer(TypeTableTI ATable, uint32_t ANumero) {
    switch (ATable) {
      case ttClasses:
        FModele.Classes.Lignes.erase(ANumero);
        FModele.ClassesMarquees.erase(ANumero);
        break;
      case ttEleves: FModele.Eleves.Lignes.erase(ANumero); break;
      case ttLiens: FModele.Liens.Lignes.erase(ANumero); break;
      default: FModele.Appreciations.Lignes.erase(ANumero); break;
    }
  }

  // ---------------------------------------------------------------- changes

  // ACree: the new row's number, 0 when refused.
  template <class T, class TTable>
  void CreerLigne(TypeTableTI ATableTI, TTable* ATable, TLignes<T>& ALignes, T ARecord, bool AReferencesValides,
                  uint32_t& ACree) {
    ACree = 0;
    const char* ANom = kNomsTables[ATableTI];
    const uint32_t attendu = NumeroLibre(ALignes);
    const TypeIssue prevue =
        !AReferencesValides ? isReferenceInvalide : (Conflit(ARecord, 0) ? isCreationImpossible : isFait);
    uint32_t numero = 0;
    const TypeIssue issue = Executer([&] { numero = ATable->Creer(ARecord); });
    Noter(std::string("creer ") + ANom + " " + Texte(ARecord) + " -> " + kNomsIssues[issue] + " " +
          std::to_string(numero));
    ASSERT_EQ(issue, prevue) << ANom << " " << Texte(ARecord) << " at step " << FEtape;
    ASSERT_EQ(ATable->DernierIdent(), ALignes.DernierIdent + (issue == isFait ? 1 : 0)) << ANom;
    if (issue != isFait) return;
    ASSERT_EQ(numero, attendu) << ANom << " at step " << FEtape;
    ASSERT_EQ(ARecord.Ident, ++ALignes.DernierIdent) << ANom;
    ALignes.Lignes[numero] = ARecord;
    for (TNiveau& niveau : FNiveaux)
      niveau.IdentsDonnes[ATableTI] = std::max(niveau.IdentsDonnes[ATableTI], ARecord.Ident);
    ACree = numero;
  }

  void Creer(TypeTableTI ATable) {
    switch (ATable) {
      case ttClasses: {
        if (FModele.Classes.Lignes.size() >= 14) return;
        const TypeClasseT classe = ClasseAuHasard();
        uint32_t numero;
        CreerLigne(ttClasses, B().FClasses, FModele.Classes, classe, true, numero);
        // Marked just after its creation, which opened the table's level:
        // the mark goes with the creation.
        if (numero != 0 && Chance(3)) {
          Noter("marquer classe " + std::to_string(numero));
          B().FClassesMarquees->Add(numero);
          FModele.ClassesMarquees.insert(numero);
        }
        break;
      }
      case ttEleves: {
        if (FModele.Eleves.Lignes.size() >= 24) return;
        const TypeEleveT eleve = EleveAuHasard();
        uint32_t numero;
        CreerLigne(ttEleves, B().FEleves, FModele.Eleves, eleve, ReferencesValides(eleve), numero);
        break;
      }
      case ttLiens: {
        if (FModele.Liens.Lignes.size() >= 30) return;
        TypeLienT lien{};
        lien.Ident = FModele.Liens.DernierIdent + 1;
        ChangerLien(lien, 0, 0);
        ChangerLien(lien, 0, 2);
        uint32_t numero;
        CreerLigne(ttLiens, B().FLiens, FModele.Liens, lien, ReferencesValides(lien, 0), numero);
        break;
      }
      default: {
        if (FModele.Appreciations.Lignes.size() >= 30) return;
        TypeAppreciationTI appreciation{};
        for (int32_t champ = 0; champ < 3; ++champ) ChangerAppreciation(appreciation, champ);
        uint32_t numero;
        CreerLigne(ttAppreciations, B().FAppreciations, FModele.Appreciations, appreciation,
                   ReferencesValides(appreciation), numero);
        break;
      }
    }
  }

  // AReferenceChangee: a referring field changed (only those are checked).
  template <class T, class TTable>
  void ModifierLigne(TTable* ATable, TLignes<T>& ALignes, uint32_t ANumero, const T& ARecord, bool AReferenceChangee,
                     bool AReferencesValides, const char* ANom) {
    const TypeIssue prevue = AReferenceChangee && !AReferencesValides
                                 ? isReferenceInvalide
                                 : (Conflit(ARecord, ANumero) ? isModificationImpossible : isFait);
    T record = ARecord;
    const TypeIssue issue = Executer([&] { ATable->Modifier(ANumero, record); });
    Noter(std::string("modifier ") + ANom + " " + std::to_string(ANumero) + " " + Texte(ALignes.Lignes.at(ANumero)) +
          " => " + Texte(ARecord) + " -> " + kNomsIssues[issue]);
    ASSERT_EQ(issue, prevue) << ANom << " " << ANumero << " at step " << FEtape;
    if (issue == isFait) ALignes.Lignes[ANumero] = ARecord;
  }

  void Modifier(TypeTableTI ATable) {
    switch (ATable) {
      case ttClasses: {
        const uint32_t numero = NumeroAuHasard(FModele.Classes);
        if (numero == 0) return;
        TypeClasseT classe = FModele.Classes.Lignes.at(numero);
        const TypeClasseT autre = ClasseAuHasard();
        if (Chance(2)) classe.Nom = autre.Nom;
        if (Chance(2)) classe.Rang = autre.Rang;
        ModifierLigne(B().FClasses, FModele.Classes, numero, classe, false, true, "classe");
        break;
      }
      case ttEleves: {
        const uint32_t numero = NumeroAuHasard(FModele.Eleves);
        if (numero == 0) return;
        TypeEleveT eleve = FModele.Eleves.Lignes.at(numero);
        const uint32_t avant = eleve.NumeroClasse;
        for (int32_t n = 1 + (Chance(3) ? Tirer(3) : 0); n > 0; --n) ChangerEleve(eleve, Tirer(6));
        ModifierLigne(B().FEleves, FModele.Eleves, numero, eleve, eleve.NumeroClasse != avant, ReferencesValides(eleve),
                      "eleve");
        break;
      }
      case ttLiens: {
        const uint32_t numero = NumeroAuHasard(FModele.Liens);
        if (numero == 0) return;
        TypeLienT lien = FModele.Liens.Lignes.at(numero);
        const TypeLienT avant = lien;
        ChangerLien(lien, numero, Tirer(3));
        // Each reference is checked only when it changed: an unchanged
        // one is valid, as the model keeps it.
        const bool ressourceChangee = lien.Genre != avant.Genre || lien.NumeroRessource != avant.NumeroRessource;
        const bool parentChange = lien.NumeroParent != avant.NumeroParent;
        ModifierLigne(B().FLiens, FModele.Liens, numero, lien, ressourceChangee || parentChange,
                      ReferencesValides(lien, numero), "lien");
        break;
      }
      default: {
        const uint32_t numero = NumeroAuHasard(FModele.Appreciations);
        if (numero == 0) return;
        TypeAppreciationTI appreciation = FModele.Appreciations.Lignes.at(numero);
        const uint32_t avant = appreciation.IdentEleve;
        ChangerAppreciation(appreciation, Tirer(3));
        ModifierLigne(B().FAppreciations, FModele.Appreciations, numero, appreciation,
                      appreciation.IdentEleve != avant, ReferencesValides(appreciation), "appreciation");
        break;
      }
    }
  }

  // Through the client/server table: refused while another row refers to it.
  void SupprimerDirect(TypeTableTI ATable) {
    uint32_t numero = 0;
    switch (ATable) {
      case ttClasses: numero = NumeroAuHasard(FModele.Classes); break;
      case ttEleves: numero = NumeroAuHasard(FModele.Eleves); break;
      case ttLiens: numero = NumeroAuHasard(FModele.Liens); break;
      default: numero = NumeroAuHasard(FModele.Appreciations); break;
    }
    if (numero == 0) return;
    SupprimerLigne(ATable, numero);
  }

  // Answers whether the row was deleted.
  bool SupprimerLigne(TypeTableTI ATable, uint32_t ANumero) {
    const TypeIssue prevue = Referencants(ATable, ANumero).Vide() ? isFait : isArticleReference;
    const TypeIssue issue = Executer([&] { Table(ATable)->Supprimer(ANumero); });
    Noter(std::string("supprimer ") + kNomsTables[ATable] + " " + std::to_string(ANumero) + " -> " +
          kNomsIssues[issue]);
    EXPECT_EQ(issue, prevue) << kNomsTables[ATable] << " " << ANumero << " at step " << FEtape;
    if (issue != prevue) {
      FArret = true;
      return false;
    }
    if (issue == isFait) Effacer(ATable, ANumero);
    return issue == isFait;
  }

  // ---------------------------------------------------------------- cascades

  void CascadeAuHasard() {
    const auto table = static_cast<TypeTableTI>(Tirer(3));
    uint32_t numero = 0;
    switch (table) {
      case ttClasses: numero = NumeroAuHasard(FModele.Classes); break;
      case ttEleves: numero = NumeroAuHasard(FModele.Eleves); break;
      default: numero = NumeroAuHasard(FModele.Liens); break;
    }
    if (numero == 0) return;
    // Most cascades go through; some meet a failure at one of their
    // deletions; some forget the rows of one referring table, whose
    // deletion the table then refuses.
    const int32_t sorte = Tirer(10);
    FRestantAvantEchec = sorte < 3 ? 1 + Tirer(6) : 0;
    FOubli = sorte == 3;
    ++FCompteurs.Cascades;
    Noter(std::string("cascade ") + kNomsTables[table] + " " + std::to_string(numero) +
          (FRestantAvantEchec > 0 ? " echec a " + std::to_string(FRestantAvantEchec) : "") +
          (FOubli ? " oubli" : ""));
    try {
      SupprimerEnCascade(table, numero, 0);
    } catch (const TEchecInjecte&) {
      ++FCompteurs.CascadesAnnulees;
    } catch (const TSuppressionRefusee&) {
      ++FCompteurs.CascadesAnnulees;
    }
    FRestantAvantEchec = 0;
    FOubli = false;
  }

  // The referring rows of a row, asked of the destination table, which must
  // be those of the model.
  std::vector<uint32_t> ReferencantsDepuis(TypeTableTI ADestination, uint32_t ANumero, TypeTableTI AReferencant,
                                           const std::vector<uint32_t>& AAttendus) {
    TypeListeCardinal liste;
    Table(ADestination)->NumerosReferencantDepuis(ANumero, Table(AReferencant), liste);
    std::vector<uint32_t> numeros;
    for (int32_t i = 0; i < liste.Count(); ++i) numeros.push_back(liste.Element(i));
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(numeros, AAttendus) << "referring " << kNomsTables[AReferencant] << " of " << kNomsTables[ADestination]
                                  << " " << ANumero << " at step " << FEtape;
    if (numeros != AAttendus) FArret = true;
    return numeros;
  }

  // A service's deletion: in a transaction of its own, the referring rows
  // deleted first (each by its own cascade), then the row, then commit; any
  // failure rolls the level back and goes up. A referring pupil or child
  // link whose cascade failed is sometimes detached instead (its reference
  // set to none), the failure kept from going up.
  void SupprimerEnCascade(TypeTableTI ATable, uint32_t ANumero, int32_t AProfondeur) {
    Debuter("cascade");
    try {
      bool oubli = FOubli && AProfondeur == 0 && !Referencants(ATable, ANumero).Vide();
      // The referring rows of one table, asked when the branch starts (an
      // earlier branch may have taken some: a child link of the same row).
      auto branche = [&](TypeTableTI AReferencant, bool ADetachable) {
        if (FArret) return;
        const TReferencants attendus = Referencants(ATable, ANumero);
        const std::vector<uint32_t>& deLaTable = AReferencant == ttEleves ? attendus.Eleves
                                                 : AReferencant == ttLiens ? attendus.Liens
                                                                           : attendus.Appreciations;
        const std::vector<uint32_t> numeros = ReferencantsDepuis(ATable, ANumero, AReferencant, deLaTable);
        if (FArret || numeros.empty()) return;
        if (oubli) {
          oubli = false;
          return;
        }
        for (uint32_t numero : numeros) {
          // A sibling's cascade may have taken it (a link child of another).
          if (!Existe(AReferencant, numero)) continue;
          try {
            SupprimerEnCascade(AReferencant, numero, AProfondeur + 1);
          } catch (const TEchecInjecte&) {
            if (!ADetachable || !Chance(2)) throw;
            Detacher(AReferencant, numero);
          }
          if (FArret) return;
        }
      };
      switch (ATable) {
        case ttClasses:
          branche(ttEleves, true);
          branche(ttLiens, false);
          break;
        case ttEleves:
          branche(ttLiens, false);
          branche(ttAppreciations, false);
          break;
        case ttLiens: branche(ttLiens, true); break;
        default: break;
      }
      if (FArret) return;
      if (Chance(3)) {
        LireUnIndex();
        if (FArret || ::testing::Test::HasFatalFailure()) return;
      }
      if (FRestantAvantEchec > 0 && --FRestantAvantEchec == 0) {
        Noter("echec injecte");
        throw TEchecInjecte();
      }
      if (!SupprimerLigne(ATable, ANumero)) {
        if (FArret) return;
        throw TSuppressionRefusee();
      }
      Terminer(true);
    } catch (...) {
      Terminer(false);
      throw;
    }
  }

  // The row no longer refers to the row being deleted.
  void Detacher(TypeTableTI ATable, uint32_t ANumero) {
    ++FCompteurs.Detachements;
    if (ATable == ttEleves) {
      TypeEleveT eleve = FModele.Eleves.Lignes.at(ANumero);
      eleve.NumeroClasse = 0;
      ModifierLigne(B().FEleves, FModele.Eleves, ANumero, eleve, true, true, "eleve (detache)");
    } else {
      TypeLienT lien = FModele.Liens.Lignes.at(ANumero);
      lien.NumeroParent = 0;
      ModifierLigne(B().FLiens, FModele.Liens, ANumero, lien, true, true, "lien (detache)");
    }
    if (::testing::Test::HasFatalFailure()) FArret = true;
  }

  // The cursor of a table on one of its rows, by number or by the row's
  // key in one of its indexes.
  void Curseur(TypeTableTI ATable) {
    switch (ATable) {
      case ttClasses: PlacerCurseur(*B().FClasses, FModele.Classes, ATable); break;
      case ttEleves: PlacerCurseur(*B().FEleves, FModele.Eleves, ATable); break;
      case ttLiens: PlacerCurseur(*B().FLiens, FModele.Liens, ATable); break;
      default: PlacerCurseur(*B().FAppreciations, FModele.Appreciations, ATable); break;
    }
  }
  template <class T>
  void PlacerCurseur(TXiClientServeur<T>& AXi, const TLignes<T>& ALignes, TypeTableTI ATable) {
    const uint32_t numero = NumeroAuHasard(ALignes);
    if (numero == 0) return;
    TGestionCourant<T>& curseur = *AXi.GestionCourant();
    const std::vector<TIndexComparaison_*> indexes = IndexesTries(&AXi);
    TIndexComparaison_& index = *indexes[static_cast<size_t>(Tirer(static_cast<int32_t>(indexes.size())))];
    const T& record = ALignes.Lignes.at(numero);
    if (Chance(2) || index.ClasseDe(&record) == modeNonIndexe) {
      Noter(std::string("curseur ") + kNomsTables[ATable] + " " + std::to_string(numero));
      ASSERT_TRUE(curseur.Acceder(numero));
      return;
    }
    Noter(std::string("curseur ") + kNomsTables[ATable] + " cle de " + std::to_string(numero) + " " +
          Utf8(index.ToString()));
    curseur.Contenu = record;
    curseur.Chercher(&index);
    ASSERT_EQ(DernierResultat(), 1) << kNomsTables[ATable] << " " << numero << " at step " << FEtape;
    ASSERT_EQ(index.Comparer(&curseur.Contenu, &record, 0), 0) << kNomsTables[ATable] << " " << numero;
  }

  // ---------------------------------------------------------------- checks

  // The sorted indexes of a table: those it declares, its ident index and
  // those its references built.
  static std::vector<TIndexComparaison_*> IndexesTries(TXi* AXi) {
    std::vector<TIndexComparaison_*> indexes;
    for (THookXi* hook : AXi->Hooks())
      if (auto* index = dynamic_cast<TIndexComparaison_*>(hook)) indexes.push_back(index);
    return indexes;
  }

  // Reading an index places its pending rows at whatever level is open.
  void LireUnIndex() {
    const auto table = static_cast<TypeTableTI>(Tirer(4));
    const std::vector<TIndexComparaison_*> indexes = IndexesTries(Table(table));
    const size_t i = static_cast<size_t>(Tirer(static_cast<int32_t>(indexes.size())));
    Noter(std::string("lire ") + kNomsTables[table] + " index " + std::to_string(i));
    switch (table) {
      case ttClasses: VerifierIndex(*indexes[i], FModele.Classes, "classes"); break;
      case ttEleves: VerifierIndex(*indexes[i], FModele.Eleves, "eleves"); break;
      case ttLiens: VerifierIndex(*indexes[i], FModele.Liens, "liens"); break;
      default: VerifierIndex(*indexes[i], FModele.Appreciations, "appreciations"); break;
    }
    if (::testing::Test::HasFatalFailure()) FArret = true;
  }

  // The index against the one rebuilt from the model's rows with its own
  // comparison and class function; every member found again by its key,
  // by rank and by number; the inner state (sorted list, pending set,
  // prefixes) sound.
  template <class T>
  void VerifierIndex(TIndexComparaison_& AIndex, const TLignes<T>& ALignes, const char* ANom) {
    const std::string quoi = std::string(ANom) + " " + Utf8(AIndex.ToString()) + " at step " +
                             std::to_string(FEtape);
    TXi& xi = *AIndex.Xi();
    // Before anything places them: pending rows exist, have class 2 and
    // are not in the sorted list; listed rows exist and are members.
    TDynArray<uint32_t> attente;
    AIndex.EnAttente().Items(attente);
    TDynArray<uint32_t> liste;
    static_cast<const TIndexComparaison_&>(AIndex).ListeTriee().Items(liste);
    for (uint32_t numero : attente) {
      ASSERT_TRUE(ALignes.Lignes.count(numero) != 0) << "pending row " << numero << " gone, " << quoi;
      ASSERT_EQ(AIndex.ClasseDe(xi.RecordDeNumero(numero)), modeNonUnique) << "pending row " << numero << ", " << quoi;
    }
    for (uint32_t numero : liste) {
      ASSERT_TRUE(ALignes.Lignes.count(numero) != 0) << "listed row " << numero << " gone, " << quoi;
      ASSERT_NE(AIndex.ClasseDe(xi.RecordDeNumero(numero)), modeNonIndexe) << "listed row " << numero << ", " << quoi;
      ASSERT_FALSE(std::binary_search(attente.begin(), attente.end(), numero))
          << "row " << numero << " listed and pending, " << quoi;
    }
    // The index rebuilt from the rows.
    std::vector<uint32_t> attendus;
    for (const auto& ligne : ALignes.Lignes)
      if (AIndex.ClasseDe(&ligne.second) != modeNonIndexe) attendus.push_back(ligne.first);
    std::stable_sort(attendus.begin(), attendus.end(), [&](uint32_t A, uint32_t B) {
      const T& a = ALignes.Lignes.at(A);
      const T& b = ALignes.Lignes.at(B);
      const int32_t c = AIndex.Comparer(&a, &b, 0);
      if (c != 0) return c < 0;
      const uint8_t ca = AIndex.ClasseDe(&a);
      const uint8_t cb = AIndex.ClasseDe(&b);
      return ca != cb ? ca < cb : A < B;
    });
    ASSERT_EQ(AIndex.NbArticles(), static_cast<int32_t>(attendus.size())) << quoi;
    TDynArray<uint32_t> obtenus;
    AIndex.GetNumeros(obtenus);
    ASSERT_EQ(std::vector<uint32_t>(obtenus.begin(), obtenus.end()), attendus) << quoi;
    // The whole index walked.
    TParcoursIndex parcours;
    InitParcoursIndex(parcours, &AIndex);
    std::vector<uint32_t> parcourus;
    while (ParcoursSuivant(parcours)) parcourus.push_back(parcours.NumeroCourant);
    ASSERT_EQ(parcourus, attendus) << "walk, " << quoi;
    // Each member by rank and by number (last first: the cache is no help).
    for (size_t r = attendus.size(); r-- > 0;) {
      ASSERT_EQ(AIndex.NumeroDeRang(static_cast<int32_t>(r) + 1), attendus[r]) << quoi;
      ASSERT_EQ(AIndex.RangDeNumero(attendus[r]), static_cast<int32_t>(r) + 1) << quoi;
    }
    // Each member by its key, whole and (for a key of several fields) its
    // first field alone, as the finders ask: the articles of an equal key,
    // in order, by every search and by a walk from the key.
    const int32_t nbChamps = static_cast<int32_t>(AIndex.ChampsCompares().size());
    for (int32_t n : {0, 1}) {
      if (n == 1 && nbChamps < 2) break;
      for (size_t r = 0; r < attendus.size(); ++r) {
        const uint32_t numero = attendus[r];
        const T& record = ALignes.Lignes.at(numero);
        std::vector<uint32_t> egauxAttendus;
        int32_t rangPremier = 0;
        for (size_t i = 0; i < attendus.size(); ++i)
          if (AIndex.Comparer(&ALignes.Lignes.at(attendus[i]), &record, n) == 0) {
            if (egauxAttendus.empty()) rangPremier = static_cast<int32_t>(i) + 1;
            egauxAttendus.push_back(attendus[i]);
          }
        const std::string cle = "row " + std::to_string(numero) + " by its key on " +
                                (n == 0 ? std::string("all fields") : std::string("1 field")) + ", " + quoi;
        bool trouve = false;
        ASSERT_EQ(AIndex.TrouverRang(&record, n, trouve), rangPremier) << cle;
        ASSERT_TRUE(trouve) << cle;
        ASSERT_EQ(AIndex.NumeroPremierEgal(&record, n), egauxAttendus.front()) << cle;
        ASSERT_EQ(AIndex.NbArticlesEgaux(&record, n), static_cast<int32_t>(egauxAttendus.size())) << cle;
        TDynArray<uint32_t> egaux;
        AIndex.GetNumerosEgaux(&record, n, egaux);
        ASSERT_EQ(std::vector<uint32_t>(egaux.begin(), egaux.end()), egauxAttendus) << cle;
        ASSERT_TRUE(InitParcoursIndexDepuisCle(parcours, &AIndex, &record, n)) << cle;
        std::vector<uint32_t> depuisCle;
        while (ParcoursSuivant(parcours) &&
               AIndex.Comparer(xi.RecordDeNumero(parcours.NumeroCourant), &record, n) == 0)
          depuisCle.push_back(parcours.NumeroCourant);
        ASSERT_EQ(depuisCle, egauxAttendus) << "walk from the " << cle;
      }
    }
    ASSERT_EQ(AIndex.NumeroDeRang(static_cast<int32_t>(attendus.size()) + 1), 0u) << quoi;
    for (const auto& ligne : ALignes.Lignes)
      if (AIndex.ClasseDe(&ligne.second) == modeNonIndexe) ASSERT_EQ(AIndex.RangDeNumero(ligne.first), 0) << quoi;
    // The prefixes beside the numbers are those of the rows' keys.
    const TListeTrieeParNumeros& triee = AIndex.ListeTriee();
    ASSERT_STREQ(triee.VerifierStructure(), "") << quoi;
    for (int32_t i = 0; i < triee.Count(); ++i)
      ASSERT_EQ(triee.Prefixe(i), AIndex.PrefixeDe(xi.RecordDeNumero(triee.Get(i)))) << quoi << " at " << i;
    AIndex.VerifierTri();
  }

  template <class T>
  void VerifierTable(TXiClientServeur<T>& AXi, const TLignes<T>& ALignes, const char* ANom) {
    const std::string quoi = std::string(ANom) + " at step " + std::to_string(FEtape);
    std::vector<uint32_t> numeros;
    for (uint32_t numero : AXi) numeros.push_back(numero);
    std::vector<uint32_t> attendus;
    for (const auto& ligne : ALignes.Lignes) attendus.push_back(ligne.first);
    ASSERT_EQ(numeros, attendus) << quoi;
    ASSERT_EQ(AXi.NbArticles(), static_cast<uint32_t>(attendus.size())) << quoi;
    for (const auto& [numero, record] : ALignes.Lignes) {
      T lu{};
      AXi.LireArticle(numero, lu);
      ASSERT_EQ(Texte(lu), Texte(record)) << "row " << numero << ", " << quoi;
      ASSERT_EQ(AXi.GetNumeroDIdent(record.Ident), numero) << "ident " << record.Ident << ", " << quoi;
    }
    const uint32_t plusGrand = attendus.empty() ? 0 : attendus.back();
    std::vector<uint32_t> libresAttendus;
    for (uint32_t n = 1; n < plusGrand; ++n)
      if (ALignes.Lignes.count(n) == 0) libresAttendus.push_back(n);
    TDynArray<uint32_t> libres;
    AXi.NumerosLibres().Items(libres);
    ASSERT_EQ(std::vector<uint32_t>(libres.begin(), libres.end()), libresAttendus) << quoi;
    ASSERT_EQ(AXi.DernierIdent(), ALignes.DernierIdent) << quoi;
    TIndexCreation_* creation = AXi.IndexCreation();
    for (size_t r = 0; r < attendus.size(); ++r) {
      ASSERT_EQ(creation->NumeroDeRang(static_cast<int32_t>(r) + 1), attendus[r]) << quoi;
      ASSERT_EQ(creation->RangDeNumero(attendus[r]), static_cast<int32_t>(r) + 1) << quoi;
    }
    // The cursor stands on a row of the model, its window holding the
    // row, or on none.
    TGestionCourant<T>& curseur = *AXi.GestionCourant();
    if (const uint32_t courant = curseur.NumeroArticleCourant()) {
      ASSERT_TRUE(ALignes.Lignes.count(courant) != 0) << "cursor on " << courant << ", " << quoi;
      ASSERT_EQ(Texte(curseur.Contenu), Texte(ALignes.Lignes.at(courant))) << "cursor window, " << quoi;
    }
    for (TIndexComparaison_* index : IndexesTries(&AXi)) {
      VerifierIndex(*index, ALignes, ANom);
      if (::testing::Test::HasFatalFailure()) return;
      // Each member found again by the cursor's search on its key.
      for (const auto& [numero, record] : ALignes.Lignes) {
        const uint8_t classe = index->ClasseDe(&record);
        if (classe == modeNonIndexe) continue;
        curseur.Contenu = record;
        curseur.Chercher(index);
        ASSERT_EQ(DernierResultat(), 1) << "cursor search of " << numero << ", " << quoi;
        ASSERT_EQ(index->Comparer(&curseur.Contenu, &record, 0), 0) << "cursor search of " << numero << ", " << quoi;
        if (classe == modeUnique) ASSERT_EQ(curseur.NumeroArticleCourant(), numero) << quoi;
      }
    }
  }

  // The rows referring to every row, asked of its table, are those of the model.
  void VerifierReferences() {
    auto verifier = [this](TypeTableTI ATable, uint32_t ANumero) {
      const TReferencants attendus = Referencants(ATable, ANumero);
      if (ATable == ttClasses) ReferencantsDepuis(ATable, ANumero, ttEleves, attendus.Eleves);
      if (ATable != ttAppreciations) ReferencantsDepuis(ATable, ANumero, ttLiens, attendus.Liens);
      if (ATable == ttEleves) ReferencantsDepuis(ATable, ANumero, ttAppreciations, attendus.Appreciations);
      const size_t nb = attendus.Eleves.size() + attendus.Liens.size() + attendus.Appreciations.size();
      EXPECT_EQ(Table(ATable)->EstReference(ANumero), nb > 0) << kNomsTables[ATable] << " " << ANumero;
      EXPECT_EQ(Table(ATable)->NbReferencements(ANumero), nb) << kNomsTables[ATable] << " " << ANumero;
    };
    for (const auto& ligne : FModele.Classes.Lignes) verifier(ttClasses, ligne.first);
    for (const auto& ligne : FModele.Eleves.Lignes) verifier(ttEleves, ligne.first);
    for (const auto& ligne : FModele.Liens.Lignes) verifier(ttLiens, ligne.first);
  }

  void Verifier(const char* AQuand) {
    ++FCompteurs.Verifications;
    SCOPED_TRACE(std::string("after ") + AQuand);
    VerifierTable(*B().FClasses, FModele.Classes, "classes");
    if (!::testing::Test::HasFatalFailure()) VerifierTable(*B().FEleves, FModele.Eleves, "eleves");
    if (!::testing::Test::HasFatalFailure()) VerifierTable(*B().FLiens, FModele.Liens, "liens");
    if (!::testing::Test::HasFatalFailure())
      VerifierTable(*B().FAppreciations, FModele.Appreciations, "appreciations");
    if (!::testing::Test::HasFatalFailure()) VerifierReferences();
    TDynArray<uint32_t> marquees;
    B().FClassesMarquees->Items(marquees);
    EXPECT_EQ(std::vector<uint32_t>(marquees.begin(), marquees.end()),
              std::vector<uint32_t>(FModele.ClassesMarquees.begin(), FModele.ClassesMarquees.end()))
        << "marked classes at step " << FEtape;
    if (::testing::Test::HasFailure()) FArret = true;
  }

  uint32_t FGraine;
  std::mt19937 FAlea;
  std::unique_ptr<TBaseXiTI> FBase;
  TModele FModele;
  std::vector<TNiveau> FNiveaux;
  std::vector<std::string> FJournal;
  TCompteurs FCompteurs;
  int32_t FEtape = 0;
  // Deletions left before the running cascade's failure (0: none).
  int32_t FRestantAvantEchec = 0;
  // The running cascade leaves out one referring table's rows.
  bool FOubli = false;
  // A check failed: the run stops.
  bool FArret = false;
};

}  // namespace

class TransactionsIndexesProprietes : public ::testing::Test {
 protected:
  void SetUp() override { OptionsXi().verifindexes = true; }
  void TearDown() override { OptionsXi().verifindexes = false; }
};

TEST_F(TransactionsIndexesProprietes, RollbacksEnCascadeSurPlusieursTables) {
  std::vector<uint32_t> graines;
  if (const char* graine = std::getenv("MK_GRAINE_TRANSACTIONS"))
    graines.push_back(static_cast<uint32_t>(std::strtoul(graine, nullptr, 10)));
  else
    for (uint32_t g = 1; g <= 16; ++g) graines.push_back(g);
  TCompteurs total;
  for (uint32_t graine : graines) {
    SCOPED_TRACE("graine " + std::to_string(graine));
    // Every other seed through the delegates.
    TEssai essai(graine, graine % 2 == 0);
    essai.Derouler(2000);
    const TCompteurs& c = essai.Compteurs();
    total.Operations += c.Operations;
    total.Rollbacks += c.Rollbacks;
    total.Verifications += c.Verifications;
    total.Cascades += c.Cascades;
    total.CascadesAnnulees += c.CascadesAnnulees;
    total.Detachements += c.Detachements;
    total.ProfondeurMax = std::max(total.ProfondeurMax, c.ProfondeurMax);
    if (HasFailure()) break;
  }
  std::cout << graines.size() << " sequences, " << total.Operations << " operations, " << total.Rollbacks
            << " rollbacks checked (" << total.Verifications << " checks), " << total.Cascades << " cascades (" << total.CascadesAnnulees
            << " rolled back, " << total.Detachements << " rows detached), depth up to " << total.ProfondeurMax
            << "\n";
  // The whole run must reach what it is for (one seed replayed may not).
  if (graines.size() > 1) {
    EXPECT_GT(total.Rollbacks, 500);
    EXPECT_GT(total.CascadesAnnulees, 100);
    EXPECT_GT(total.Detachements, 5);
  }
}

}  // namespace TransactionsIndexesProprietesTest
