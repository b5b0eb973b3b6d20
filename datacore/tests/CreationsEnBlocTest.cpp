// Rows created in bulk against the same rows created one at a time into a
// twin table: random rows whose names, codes and idents repeat (so that
// unique keys are met twice, in one index or in several), in key order or
// not, with or without searches in the middle of the load. Both tables must
// end with the same rows in every index (compared by ident, the numbers of
// a bulk load may leave holes), every index sorted, and the same refusals
// (the row and the index refusing it) in the same order.
#include "datacore/CreationsEnBloc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "datacore/IndexXi.h"
#include "datacore/XiClientServeurType.h"
#include "foundation/CompteurModificationsBases.h"
#include "platform/Boolean.h"

struct TypeFicheEnBlocT {
  uint32_t Ident;
  Chaine Nom;
  int32_t Rang;
  int32_t Code;
  Boolean Actif;
};
MK_TYPEINFO_RECORD(TypeFicheEnBlocT, MK_CHAMP(TypeFicheEnBlocT, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFicheEnBlocT, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeFicheEnBlocT, Rang, &TypeInfo_Integer),
                   MK_CHAMP(TypeFicheEnBlocT, Code, &TypeInfo_Integer),
                   MK_CHAMP(TypeFicheEnBlocT, Actif, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeFicheEnBlocT);

// A row keyed by two integers, as the marks are by assessment and pupil.
struct TypeCoupleEnBlocT {
  uint32_t Ident;
  uint32_t Groupe;
  uint32_t Membre;
  int32_t Valeur;
};
MK_TYPEINFO_RECORD(TypeCoupleEnBlocT, MK_CHAMP(TypeCoupleEnBlocT, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoupleEnBlocT, Groupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoupleEnBlocT, Membre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoupleEnBlocT, Valeur, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeCoupleEnBlocT);

namespace CreationsEnBlocTest {

namespace {

using TypeFiche = TypeFicheEnBlocT;

// A unique text, a non-unique integer, a descending integer then a text, a
// predicate giving classes 0, 1 and 2, a condition on a Boolean, and the
// unique ident.
class TXiFiches : public TXiClientServeur<TypeFiche> {
 public:
  TXiFiches() {
    DeclarerIndex(true, {u"Nom"});
    DeclarerIndex(false, {u"Rang"});
    DeclarerIndex(false, {u"!Rang", u"Nom"});
    DeclarerIndexConditionnel<&TXiFiches::ModeCode>({u"Code"});
    DeclarerIndexSurBooleen(true, {u"!Nom"}, u"Actif");
  }
  TypeModeIndexation ModeCode(const TypeFiche& AFiche) {
    if (AFiche.Code == 0) return modeNonIndexe;
    return AFiche.Code < 50 ? modeUnique : modeNonUnique;
  }
};

// The sorted indexes of a table, in hook order.
std::vector<TIndexComparaison_*> Indexes(TXi& ATable) {
  std::vector<TIndexComparaison_*> indexes;
  for (THookXi* hook : ATable.Hooks())
    if (auto* index = dynamic_cast<TIndexComparaison_*>(hook)) indexes.push_back(index);
  return indexes;
}

size_t Position(const std::vector<TIndexComparaison_*>& AIndexes, const THookXi* AHook) {
  return static_cast<size_t>(std::find(AIndexes.begin(), AIndexes.end(), AHook) - AIndexes.begin());
}

// Each index's rows by ident, in index order.
std::vector<std::vector<uint32_t>> Contenu(TXiFiches& ATable) {
  std::vector<std::vector<uint32_t>> contenu;
  for (TIndexComparaison_* index : Indexes(ATable)) {
    TDynArray<uint32_t> numeros;
    index->GetNumeros(numeros);
    std::vector<uint32_t> idents;
    for (int32_t i = 0; i < numeros.Length(); ++i) idents.push_back(ATable.GetIdentDeNumero(numeros[i]));
    contenu.push_back(idents);
  }
  return contenu;
}

struct TCas {
  const char* Nom;
  uint32_t Graine;
  int32_t Lignes;
  int32_t Noms;      // distinct names drawn from
  int32_t Idents;    // distinct idents drawn from (0: each row its own, ascending)
  bool EnOrdre;      // names in ascending order of creation
  int32_t Recherche; // a search every so many rows (0: none)
};

const TCas kCas[] = {
    {"cles distinctes en ordre", 1, 3000, 0, 0, true, 0},
    {"cles distinctes dans le desordre", 2, 3000, 0, 0, false, 0},
    {"noms repetes", 3, 2000, 300, 0, false, 0},
    {"idents repetes", 4, 2000, 0, 1500, false, 0},
    {"noms et idents repetes", 5, 2000, 400, 1200, false, 0},
    {"recherches au milieu", 6, 1500, 500, 1300, false, 7},
    {"une seule ligne", 7, 1, 0, 0, true, 0},
};

std::vector<TypeFiche> Fiches(const TCas& ACas) {
  std::mt19937 alea(ACas.Graine);
  std::vector<TypeFiche> fiches;
  for (int32_t i = 0; i < ACas.Lignes; ++i) {
    TypeFiche fiche{};
    fiche.Ident = ACas.Idents == 0 ? static_cast<uint32_t>(i + 1)
                                   : 1 + static_cast<uint32_t>(alea() % static_cast<uint32_t>(ACas.Idents));
    const int32_t nom = ACas.Noms == 0 ? (ACas.EnOrdre ? i : static_cast<int32_t>(alea() % 1000000))
                                       : static_cast<int32_t>(alea() % static_cast<uint32_t>(ACas.Noms));
    // Zero-padded, so that the French order is the numbers' order; the
    // case, which the comparison holds equal, varies.
    Chaine texte = u"nom ";
    std::string chiffres = std::to_string(nom);
    chiffres.insert(0, 8 - chiffres.size(), '0');
    for (char c : chiffres) texte += static_cast<char16_t>(c);
    texte += static_cast<char16_t>(u'a' + nom % 3);
    if (alea() % 4 == 0) texte[0] = u'N';
    fiche.Nom = texte;
    fiche.Rang = static_cast<int32_t>(alea() % 40);
    fiche.Code = static_cast<int32_t>(alea() % 120);
    fiche.Actif = Boolean(alea() % 2 == 0);
    fiches.push_back(fiche);
  }
  return fiches;
}

}  // namespace

TEST(CreationsEnBloc, MemesLignesEtMemesRefusQuUneAUne) {
  for (const TCas& cas : kCas) {
    const std::vector<TypeFiche> fiches = Fiches(cas);
    TXiFiches uneAUne;
    const std::vector<TIndexComparaison_*> indexesUneAUne = Indexes(uneAUne);
    std::vector<std::pair<uint32_t, size_t>> refusUneAUne;
    for (const TypeFiche& fiche : fiches) {
      TypeFiche copie = fiche;
      if (uneAUne.TXiCourant::Creer(&copie) == 0)
        refusUneAUne.push_back({fiche.Ident, Position(indexesUneAUne, uneAUne.HookRefusant())});
    }

    TXiFiches enBloc;
    const std::vector<TIndexComparaison_*> indexesEnBloc = Indexes(enBloc);
    std::vector<std::pair<uint32_t, size_t>> refusEnBloc;
    {
      TCreationsEnBloc creations(&enBloc, static_cast<uint32_t>(fiches.size()));
      EXPECT_TRUE(creations.Actif()) << cas.Nom;
      int32_t i = 0;
      for (const TypeFiche& fiche : fiches) {
        TypeFiche copie = fiche;
        EXPECT_NE(enBloc.TXiCourant::Creer(&copie), 0u) << cas.Nom;
        // A search reads the index in the middle of the load.
        if (cas.Recherche != 0 && ++i % cas.Recherche == 0) {
          bool trouve = false;
          indexesEnBloc[1]->TrouverRang(&copie, 0, trouve);
          EXPECT_TRUE(trouve) << cas.Nom;
        }
      }
      creations.Terminer([&](uint32_t ANumero, THookXi* AIndex) {
        refusEnBloc.push_back({enBloc.GetIdentDeNumero(ANumero), Position(indexesEnBloc, AIndex)});
      });
    }
    EXPECT_EQ(refusEnBloc, refusUneAUne) << cas.Nom;
    EXPECT_EQ(enBloc.NbArticles(), uneAUne.NbArticles()) << cas.Nom;
    EXPECT_EQ(Contenu(enBloc), Contenu(uneAUne)) << cas.Nom;
    for (TIndexComparaison_* index : indexesEnBloc) EXPECT_NO_THROW(index->VerifierTri()) << cas.Nom;
    // One at a time again afterwards: a duplicate is refused at once.
    if (!fiches.empty()) {
      TypeFiche copie = fiches.front();
      EXPECT_EQ(enBloc.TXiCourant::Creer(&copie), 0u) << cas.Nom;
    }
  }
}

// A row refused by one index is kept by none: a later row that shares a
// key with it in another index is not refused.
TEST(CreationsEnBloc, UnRefusNeRetientRienDansLesAutresIndex) {
  TXiFiches table;
  std::vector<uint32_t> refuses;
  {
    TCreationsEnBloc creations(&table, 3);
    TypeFiche a{1, u"A", 0, 10, Boolean(false)};
    TypeFiche b{2, u"A", 0, 20, Boolean(false)};  // refused on the name
    TypeFiche c{3, u"C", 0, 20, Boolean(false)};  // kept: b held no code 20
    for (TypeFiche* fiche : {&a, &b, &c}) table.TXiCourant::Creer(fiche);
    creations.Terminer([&](uint32_t ANumero, THookXi*) { refuses.push_back(table.GetIdentDeNumero(ANumero)); });
  }
  EXPECT_EQ(refuses, std::vector<uint32_t>{2});
  EXPECT_EQ(table.NbArticles(), 2u);
  EXPECT_NE(table.GetNumeroDIdent(3), 0u);
}

// The ident index's direct array holds the rows created in bulk, as it
// holds rows created one at a time: an ident is found without a search.
TEST(CreationsEnBloc, LesIdentsCreesEnBlocSontDansLAccesDirect) {
  TXiFiches table;
  {
    TCreationsEnBloc creations(&table, 3);
    ASSERT_TRUE(creations.Actif());
    TypeFiche a{7, u"A", 0, 0, Boolean(false)};
    TypeFiche b{3, u"B", 0, 0, Boolean(false)};
    TypeFiche c{5, u"C", 0, 0, Boolean(false)};
    for (TypeFiche* fiche : {&a, &b, &c}) table.TXiCourant::Creer(fiche);
    creations.Terminer([](uint32_t, THookXi*) {});
  }
  for (uint32_t ident : {3u, 5u, 7u}) {
    const uint32_t numero = table.IndexIdent()->NumeroParAccesDirect(ident);
    ASSERT_NE(numero, 0u) << ident;
    EXPECT_EQ(table.GetIdentDeNumero(numero), ident);
  }
}

TEST(CreationsEnBloc, SeulementDansUneTableVideHorsTransaction) {
  TXiFiches pleine;
  TypeFiche fiche{1, u"A", 0, 0, Boolean(false)};
  pleine.TXiCourant::Creer(&fiche);
  EXPECT_FALSE(TCreationsEnBloc(&pleine, 10).Actif());
  TXiFiches enTransaction;
  enTransaction.DebuterTransaction();
  EXPECT_FALSE(TCreationsEnBloc(&enTransaction, 10).Actif());
  enTransaction.Rollback();
  EXPECT_FALSE(TCreationsEnBloc(nullptr, 10).Actif());
}

// A load that stops on an error leaves its indexes built and the rows a
// unique index refuses taken out.
TEST(CreationsEnBloc, InterrompuLaisseDesIndexConstruits) {
  TXiFiches table;
  {
    TCreationsEnBloc creations(&table, 3);
    for (const char16_t* nom : {u"B", u"A", u"B"}) {
      TypeFiche fiche{table.NbArticles() + 1, nom, 0, 0, Boolean(false)};
      table.TXiCourant::Creer(&fiche);
    }
  }
  EXPECT_EQ(table.NbArticles(), 2u);
  EXPECT_EQ(Contenu(table)[1], (std::vector<uint32_t>{2, 1}));
}

namespace {

using TypeCouple = TypeCoupleEnBlocT;

// A unique key of two integers and the same two the other way round (not
// unique), a unique key descending on its first field, and one whose first
// field is a signed integer.
class TXiCouples : public TXiClientServeur<TypeCouple> {
 public:
  TXiCouples() {
    DeclarerIndex(true, {u"Groupe", u"Membre"});
    DeclarerIndex(false, {u"Membre", u"Groupe"});
    DeclarerIndex(true, {u"!Groupe", u"Membre", u"Valeur"});
    DeclarerIndex(false, {u"Valeur", u"Membre"});
  }
};

std::vector<std::vector<uint32_t>> ContenuCouples(TXiCouples& ATable) {
  std::vector<std::vector<uint32_t>> contenu;
  for (TIndexComparaison_* index : Indexes(ATable)) {
    TDynArray<uint32_t> numeros;
    index->GetNumeros(numeros);
    std::vector<uint32_t> idents;
    for (int32_t i = 0; i < numeros.Length(); ++i) idents.push_back(ATable.GetIdentDeNumero(numeros[i]));
    contenu.push_back(idents);
  }
  return contenu;
}

struct TCasCouples {
  const char* Nom;
  uint32_t Graine;
  int32_t Groupes;
  int32_t Membres;   // per group, drawn from a wider range
  bool GroupesEnOrdre;
  int32_t Repetes;   // one row in this many repeats a member of its group (0: none)
  int32_t Desordre;  // one group in this many comes before the previous one (0: none)
};

const TCasCouples kCasCouples[] = {
    {"groupes en ordre, membres dans le desordre", 11, 300, 25, true, 0, 0},
    {"groupes en ordre, membres en ordre", 12, 200, 30, true, 0, 0},
    {"groupes en ordre, membres repetes", 13, 300, 25, true, 20, 0},
    {"grands groupes", 14, 3, 500, true, 50, 0},
    {"un groupe revient en arriere", 15, 300, 20, true, 0, 40},
    {"groupes dans le desordre", 16, 200, 20, false, 30, 0},
};

std::vector<TypeCouple> Couples(const TCasCouples& ACas) {
  std::mt19937 alea(ACas.Graine);
  std::vector<TypeCouple> couples;
  uint32_t ident = 0;
  uint32_t groupe = 0;
  for (int32_t g = 0; g < ACas.Groupes; ++g) {
    groupe = ACas.GroupesEnOrdre ? groupe + 1 + alea() % 3 : 1 + alea() % 100000;
    uint32_t groupeLigne = groupe;
    if (ACas.Desordre != 0 && g > 0 && alea() % static_cast<uint32_t>(ACas.Desordre) == 0) groupeLigne = groupe - 2;
    std::vector<uint32_t> membres;
    for (int32_t m = 0; m < ACas.Membres; ++m) membres.push_back(1 + alea() % 5000);
    if (ACas.Groupes == 200 && ACas.Membres == 30) std::sort(membres.begin(), membres.end());
    for (size_t m = 0; m < membres.size(); ++m) {
      TypeCouple couple{++ident, groupeLigne, membres[m], static_cast<int32_t>(alea() % 7) - 3};
      if (ACas.Repetes != 0 && m > 0 && alea() % static_cast<uint32_t>(ACas.Repetes) == 0)
        couple.Membre = membres[alea() % m];
      couples.push_back(couple);
    }
  }
  return couples;
}

}  // namespace

// Keys of two integers, coming group after group with the members of a
// group out of order (the marks of an assessment, pupil after pupil in the
// class's order), or in other orders: the same rows, indexes and refusals
// as creations one at a time.
TEST(CreationsEnBloc, ClesDeDeuxEntiersCommeUneAUne) {
  for (const TCasCouples& cas : kCasCouples) {
    const std::vector<TypeCouple> couples = Couples(cas);
    TXiCouples uneAUne;
    const std::vector<TIndexComparaison_*> indexesUneAUne = Indexes(uneAUne);
    std::vector<std::pair<uint32_t, size_t>> refusUneAUne;
    TXiCouples enBloc;
    const std::vector<TIndexComparaison_*> indexesEnBloc = Indexes(enBloc);
    std::vector<std::pair<uint32_t, size_t>> refusEnBloc;
    // Only a row whose key no other row shares is deleted during the load:
    // a bulk load decides its refusals at the end, among the rows still
    // there.
    std::map<std::pair<uint32_t, uint32_t>, int32_t> cles;
    for (const TypeCouple& couple : couples) ++cles[{couple.Groupe, couple.Membre}];
    auto seul = [&](const TypeCouple& ACouple) { return cles[{ACouple.Groupe, ACouple.Membre}] == 1; };
    const uint64_t modifications = CompteurModificationsBases::Valeur();
    {
      // Every hook is a plain index: the rows skip the hooks.
      TCreationsEnBloc creations(&enBloc, static_cast<uint32_t>(couples.size()));
      int32_t i = 0;
      for (const TypeCouple& couple : couples) {
        TypeCouple copie = couple;
        const uint32_t numero = uneAUne.TXiCourant::Creer(&copie);
        if (numero == 0)
          refusUneAUne.push_back({couple.Ident, Position(indexesUneAUne, uneAUne.HookRefusant())});
        copie = couple;
        const uint32_t numeroEnBloc = creations.Creer(&copie);
        EXPECT_NE(numeroEnBloc, 0u) << cas.Nom;
        ++i;
        // A search reads the indexes in the middle of the load; the row
        // just created is sometimes deleted again from both (the next one
        // takes its number again, as a new one).
        if (i % 97 == 0) {
          bool trouve = false;
          indexesEnBloc[1]->TrouverRang(&copie, 0, trouve);
          EXPECT_TRUE(trouve) << cas.Nom;
        }
        if (i % 151 == 0 && numero != 0 && seul(couple)) {
          EXPECT_TRUE(uneAUne.TXiCourant::Supprimer(numero)) << cas.Nom;
          EXPECT_TRUE(enBloc.TXiCourant::Supprimer(numeroEnBloc)) << cas.Nom;
        }
      }
      creations.Terminer([&](uint32_t ANumero, THookXi* AIndex) {
        refusEnBloc.push_back({enBloc.GetIdentDeNumero(ANumero), Position(indexesEnBloc, AIndex)});
      });
    }
    EXPECT_NE(CompteurModificationsBases::Valeur(), modifications) << cas.Nom;
    EXPECT_EQ(refusEnBloc, refusUneAUne) << cas.Nom;
    EXPECT_EQ(enBloc.NbArticles(), uneAUne.NbArticles()) << cas.Nom;
    EXPECT_EQ(ContenuCouples(enBloc), ContenuCouples(uneAUne)) << cas.Nom;
    for (const TypeCouple& couple : couples)
      EXPECT_EQ(enBloc.GetNumeroDIdent(couple.Ident) != 0, uneAUne.GetNumeroDIdent(couple.Ident) != 0) << cas.Nom;
    for (TIndexComparaison_* index : indexesEnBloc) {
      EXPECT_NO_THROW(index->VerifierTri()) << cas.Nom;
      EXPECT_STREQ(index->ListeTriee().VerifierStructure(), "") << cas.Nom;
    }
    // Searches find every kept row by its key, as one at a time.
    for (const TypeCouple& couple : couples) {
      bool trouveEnBloc = false;
      bool trouveUneAUne = false;
      TypeCouple cle = couple;
      indexesEnBloc[1]->TrouverRang(&cle, 0, trouveEnBloc);
      indexesUneAUne[1]->TrouverRang(&cle, 0, trouveUneAUne);
      ASSERT_EQ(trouveEnBloc, trouveUneAUne) << cas.Nom;
    }
  }
}

// Rows deleted in the middle of a load that skips the hooks: the highest
// (its number given again as a new one) and others (their numbers given
// again from the free ones, through the hooks), keys all distinct: every
// row is in every index, as one at a time.
TEST(CreationsEnBloc, SuppressionsAuMilieuDUnChargementSansHooks) {
  TXiCouples uneAUne;
  TXiCouples enBloc;
  {
    TCreationsEnBloc creations(&enBloc, 100);
    ASSERT_TRUE(creations.Actif());
    uint32_t ident = 0;
    auto creer = [&] {
      ++ident;
      TypeCouple a{ident, ident % 7, ident, 0};
      TypeCouple b = a;
      EXPECT_NE(uneAUne.TXiCourant::Creer(&a), 0u);
      EXPECT_NE(creations.Creer(&b), 0u);
    };
    auto supprimer = [&](uint32_t AIdent) {
      EXPECT_TRUE(uneAUne.TXiCourant::Supprimer(uneAUne.GetNumeroDIdent(AIdent)));
      EXPECT_TRUE(enBloc.TXiCourant::Supprimer(enBloc.GetNumeroDIdent(AIdent)));
    };
    for (int32_t i = 0; i < 20; ++i) creer();
    supprimer(20);  // the highest
    supprimer(19);  // the highest again
    creer();
    creer();
    supprimer(5);  // in the middle: a free number
    supprimer(9);
    for (int32_t i = 0; i < 10; ++i) creer();
    supprimer(ident);
    creer();
    creations.Terminer(nullptr);
  }
  EXPECT_EQ(enBloc.NbArticles(), uneAUne.NbArticles());
  EXPECT_EQ(ContenuCouples(enBloc), ContenuCouples(uneAUne));
  for (TIndexComparaison_* index : Indexes(enBloc)) EXPECT_EQ(index->NbArticles(), static_cast<int32_t>(enBloc.NbArticles()));
}

// A load that skips the hooks and stops on an error (the bulk set left
// unbuilt): its rows are in every index all the same, a duplicate key taken
// out.
TEST(CreationsEnBloc, InterrompuSansHooksLaisseDesIndexConstruits) {
  TXiCouples table;
  {
    TCreationsEnBloc creations(&table, 3);
    for (uint32_t membre : {5u, 3u, 5u}) {
      TypeCouple couple{table.PlusGrandNumero() + 1, 1, membre, 0};
      EXPECT_NE(creations.Creer(&couple), 0u);
    }
  }
  EXPECT_EQ(table.NbArticles(), 2u);
  for (TIndexComparaison_* index : Indexes(table)) {
    EXPECT_EQ(index->NbArticles(), 2);
    EXPECT_NO_THROW(index->VerifierTri());
  }
  EXPECT_EQ(ContenuCouples(table)[1], (std::vector<uint32_t>{2, 1}));
}

}  // namespace CreationsEnBlocTest
