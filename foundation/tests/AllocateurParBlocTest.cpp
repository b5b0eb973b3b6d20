#include "foundation/AllocateurParBloc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/GrandesPages.h"

namespace AllocateurParBlocTest {

namespace {

std::vector<int32_t> TaillesDesBlocs(const TAllocateurParBloc& AAllocateur) {
  std::vector<int32_t> tailles;  // newest first
  for (TypePtrBlocMemoire b = AAllocateur.DernierBloc(); b != nullptr; b = b->BlocPrecedent)
    tailles.push_back(b->NbElems);
  return tailles;
}

TEST(AllocateurParBloc, BlocsDe10_16_25_38) {
  TAllocateurParBloc a(12, 10);
  std::vector<void*> elements;
  for (int i = 0; i < 10; ++i) elements.push_back(a.Allouer());
  EXPECT_EQ(TaillesDesBlocs(a), (std::vector<int32_t>{10}));
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 16);
  EXPECT_EQ(a.NbElemsAvantNouvelleAlloc(), 0);
  elements.push_back(a.Allouer());
  EXPECT_EQ(TaillesDesBlocs(a), (std::vector<int32_t>{16, 10}));
  EXPECT_EQ(a.NbElemsAvantNouvelleAlloc(), 15);
  while (elements.size() < 10 + 16 + 25 + 1) elements.push_back(a.Allouer());
  EXPECT_EQ(TaillesDesBlocs(a), (std::vector<int32_t>{38, 25, 16, 10}));
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 58);
  EXPECT_EQ(a.NbElemsAlloues(), 52);
  EXPECT_EQ(std::set<void*>(elements.begin(), elements.end()).size(), elements.size());
}

// Blocks grow by half up to a mebibyte of elements, then by a sixteenth:
// the never-used tail of the newest block stays a small part of the whole.
TEST(AllocateurParBloc, CroissanceRalentieAuDelaDUnMebioctet) {
  TAllocateurParBloc a(4096, 10);
  ASSERT_EQ(TAllocateurParBloc::kOctetsCroissanceLente / a.Pas(), 256u);
  std::vector<int32_t> tailles;
  for (int i = 0; i < 11; ++i) {
    tailles.push_back(a.NbElementsProchaineAlloc());
    for (int32_t n = a.NbElementsProchaineAlloc(); n > 0; --n) a.Allouer();
  }
  EXPECT_EQ(tailles, (std::vector<int32_t>{10, 16, 25, 38, 58, 88, 133, 200, 256, 273, 291}));
  // Rows announced still come in one block, however many.
  a.PrevoirElements(1000);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 1000);
  a.Allouer();
  EXPECT_EQ(a.DernierBloc()->NbElems, 1000);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 1063);
}

// A block of two mebibytes or more is taken in huge pages, on a 2 MiB
// boundary, counted while it is held and given back by Clear; a smaller one
// comes from the heap. Its elements keep their stride and their bytes.
TEST(AllocateurParBloc, GrandsBlocsEnGrandesPages) {
  struct Cas {
    const char* nom;
    int32_t tailleElement;
    int32_t nombre;
    bool grandesPages;
  };
  const Cas kCas[] = {
      {"un mebioctet", 1024, 1024, false},
      {"juste sous deux mebioctets", 4096, 511, false},
      {"deux mebioctets", 4096, 512, true},
      {"six mebioctets d'elements de 24 octets", 24, 262144, true},
  };
  for (const Cas& c : kCas) {
    const size_t avant = OctetsGrandesPagesTenus();
    {
      TAllocateurParBloc a(c.tailleElement, 1);
      a.PrevoirElements(c.nombre);
      auto* premier = static_cast<uint8_t*>(a.Allouer());
      TypePtrBlocMemoire bloc = a.DernierBloc();
      ASSERT_EQ(bloc->NbElems, c.nombre) << c.nom;
      EXPECT_EQ(bloc->GrandesPages, c.grandesPages) << c.nom;
      const size_t octets = c.grandesPages ? OctetsGrandesPagesTenus() - avant : 0;
      if (c.grandesPages) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(bloc) % kTailleGrandePage, 0u) << c.nom;
        EXPECT_GE(octets, a.Pas() * static_cast<size_t>(c.nombre)) << c.nom;
        EXPECT_LT(octets, a.Pas() * static_cast<size_t>(c.nombre) + 8192) << c.nom;
      } else {
        EXPECT_EQ(OctetsGrandesPagesTenus(), avant) << c.nom;
      }
      std::vector<uint8_t*> elements{premier};
      for (int32_t i = 1; i < c.nombre; ++i) elements.push_back(static_cast<uint8_t*>(a.Allouer()));
      EXPECT_EQ(a.DernierBloc(), bloc) << c.nom;
      EXPECT_EQ(static_cast<size_t>(elements.back() - premier), a.Pas() * static_cast<size_t>(c.nombre - 1)) << c.nom;
      for (int32_t i = 0; i < c.nombre; ++i) std::memset(elements[static_cast<size_t>(i)], i & 0x7F, a.Pas());
      int32_t differents = 0;
      for (int32_t i = 0; i < c.nombre; ++i)
        differents += elements[static_cast<size_t>(i)][a.Pas() - 1] != (i & 0x7F);
      EXPECT_EQ(differents, 0) << c.nom;
      a.Clear();
      EXPECT_EQ(OctetsGrandesPagesTenus(), avant) << c.nom;
      // The next block, in huge pages again when large, is given back with
      // the allocator.
      a.PrevoirElements(c.nombre);
      a.Allouer();
    }
    EXPECT_EQ(OctetsGrandesPagesTenus(), avant) << c.nom;
  }
}

// Elements read at random: blocks grow as the plain ones until they reach a
// huge page's worth, and stay at that worth, in huge pages; rows announced
// still come in one block.
TEST(AllocateurParBloc, CroissanceEnGrandesPages) {
  TAllocateurParBloc simple(4096, 10);
  TAllocateurParBloc a(4096, 10);
  a.GrandirEnGrandesPages();
  const int32_t uneGrandePage = 512;  // 24 bytes of header and 512 elements pass 2 MiB
  bool atteinte = false;
  int32_t grandes = 0;
  for (int i = 0; i < 30; ++i) {
    const int32_t attendu = atteinte ? uneGrandePage : std::min(simple.NbElementsProchaineAlloc(), uneGrandePage);
    ASSERT_EQ(a.NbElementsProchaineAlloc(), attendu) << "block " << i;
    for (int32_t n = a.NbElementsProchaineAlloc(); n > 0; --n) a.Allouer();
    for (int32_t n = simple.NbElementsProchaineAlloc(); n > 0; --n) simple.Allouer();
    atteinte = atteinte || attendu == uneGrandePage;
    EXPECT_EQ(a.DernierBloc()->GrandesPages, attendu == uneGrandePage) << "block " << i;
    grandes += a.DernierBloc()->GrandesPages;
  }
  EXPECT_GE(grandes, 5);
  a.PrevoirElements(3000);
  a.Allouer();
  EXPECT_EQ(a.DernierBloc()->NbElems, 3000);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), uneGrandePage);
}

// Rows announced: what the current block cannot hold comes in one block,
// and blocks grow on from it.
TEST(AllocateurParBloc, PrevoirElementsEnUnBloc) {
  TAllocateurParBloc a(12, 10);
  a.PrevoirElements(5);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 10);
  a.PrevoirElements(1000);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 1000);
  for (int i = 0; i < 1000; ++i) a.Allouer();
  EXPECT_EQ(TaillesDesBlocs(a), (std::vector<int32_t>{1000}));
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 1501);
  a.Allouer();
  a.PrevoirElements(1000);
  for (int i = 0; i < 1000; ++i) a.Allouer();
  EXPECT_EQ(TaillesDesBlocs(a), (std::vector<int32_t>{1501, 1000}));
  // Room left in the current block: nothing changes.
  a.PrevoirElements(500);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 2252);
}

TEST(AllocateurParBloc, EnTeteEtElementsDansUneAllocation) {
  TAllocateurParBloc a(12, 4);
  void* premier = a.Allouer();
  void* second = a.Allouer();
  TypePtrBlocMemoire bloc = a.DernierBloc();
  ASSERT_NE(bloc, nullptr);
  EXPECT_EQ(bloc->Adresse, premier);
  EXPECT_EQ(bloc->BlocPrecedent, nullptr);
  // The elements follow the header directly, at the element stride.
  const auto* debut = reinterpret_cast<const uint8_t*>(bloc);
  EXPECT_GE(static_cast<const uint8_t*>(premier) - debut, static_cast<ptrdiff_t>(sizeof(TypeBlocMemoire)));
  EXPECT_LT(static_cast<const uint8_t*>(premier) - debut, static_cast<ptrdiff_t>(sizeof(TypeBlocMemoire) + alignof(void*)));
  EXPECT_EQ(a.Pas(), 16u);
  EXPECT_EQ(static_cast<uint8_t*>(second) - static_cast<uint8_t*>(premier), 16);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(premier) % alignof(void*), 0u);
}

TEST(AllocateurParBloc, ElementRenduEstLeProchainDonne) {
  TAllocateurParBloc a(24, 10);
  void* e1 = a.Allouer();
  void* e2 = a.Allouer();
  void* e3 = a.Allouer();
  EXPECT_EQ(a.NbElemsAlloues(), 3);
  a.Restituer(e2);
  EXPECT_EQ(a.NbElemsAlloues(), 2);
  a.Restituer(e1);
  EXPECT_EQ(a.Allouer(), e1);
  EXPECT_EQ(a.Allouer(), e2);
  void* e4 = a.Allouer();
  EXPECT_EQ(static_cast<uint8_t*>(e4) - static_cast<uint8_t*>(e3), 24);
  EXPECT_EQ(a.NbElemsAlloues(), 4);
}

TEST(AllocateurParBloc, ClearRevientAuPremierBloc) {
  TAllocateurParBloc a(8, 10);
  for (int i = 0; i < 30; ++i) a.Allouer();
  a.Clear();
  EXPECT_EQ(a.DernierBloc(), nullptr);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  EXPECT_EQ(a.NbElemsAvantNouvelleAlloc(), 0);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 10);
  a.Allouer();
  EXPECT_EQ(TaillesDesBlocs(a), (std::vector<int32_t>{10}));
}

TEST(AllocateurParBloc, AgrandirElementAvantLaPremiereAllocation) {
  TAllocateurParBloc a(8, 2);
  EXPECT_EQ(a.AgrandirElement(4), 8);
  EXPECT_EQ(a.TailleElement(), 12);
  a.Allouer();
  EXPECT_THROW(a.AgrandirElement(4), EInvalidOperation);
  EXPECT_EQ(a.TailleElement(), 12);
  a.Clear();
  EXPECT_EQ(a.AgrandirElement(4), 12);
  EXPECT_THROW(a.AgrandirElement(-100), EArgumentException);
}

TEST(AllocateurParBloc, ParametresInvalides) {
  struct Cas {
    int32_t taille, nombre;
  };
  for (const Cas& c : {Cas{0, 10}, Cas{-4, 10}, Cas{8, 0}, Cas{8, -1}})
    EXPECT_THROW(TAllocateurParBloc(c.taille, c.nombre), EArgumentException) << c.taille << " " << c.nombre;
  try {
    TAllocateurParBloc(0, 10);
  } catch (const EArgumentException& e) {
    EXPECT_EQ(e.Message(), u"Taille d'élément invalide pour un allocateur par bloc");
  }
}

TEST(AllocateurParBloc, RestituerNulEstRefuse) {
  TAllocateurParBloc a(8, 2);
  EXPECT_THROW(a.Restituer(nullptr), EArgumentException);
}

TEST(AllocateurParBloc, PetitElementContientLeChainage) {
  // A 1-byte element still holds the given-back chain.
  TAllocateurParBloc a(1, 3);
  void* e1 = a.Allouer();
  void* e2 = a.Allouer();
  a.Restituer(e1);
  a.Restituer(e2);
  EXPECT_EQ(a.Allouer(), e2);
  EXPECT_EQ(a.Allouer(), e1);
}

// ---- Raw objects ----

int gDestructions = 0;

struct TSimple {
  int32_t A;
  double B;
};

struct TAvecTexte {
  int32_t Numero;
  Chaine Texte;
  ~TAvecTexte() { ++gDestructions; }
};

int gRendus = 0;

// Gives its memory back to its allocator through the owner word, as the
// article classes do.
struct TArticle {
  int32_t Numero;
  Chaine Texte;
  ~TArticle() { ++gDestructions; }
  static void operator delete(void* AInstance, std::size_t ATaille) {
    ++gRendus;
    TAllocateurRawObjects::RendreMemoireInstance(AInstance, ATaille);
  }
};

// One byte: its owner word still sits on a word boundary after it.
struct TPetit {
  char C;
  ~TPetit() { ++gDestructions; }
  static void operator delete(void* AInstance, std::size_t ATaille) {
    ++gRendus;
    TAllocateurRawObjects::RendreMemoireInstance(AInstance, ATaille);
  }
};

struct alignas(32) TAligne {
  char C[40];
  Chaine Texte;
};

const Chaine kLong = u"un texte assez long pour être alloué sur le tas";

TEST(AllocateurRawObjects, ClasseTrivialeSansMotProprietaire) {
  TAllocateurRawObjects a(DecrireInstance<TSimple>(), false, 10);
  EXPECT_FALSE(a.CleanupNecessaire());
  EXPECT_EQ(a.OffsetOwner(), 0);
  EXPECT_EQ(a.TailleElement(), static_cast<int32_t>(sizeof(TSimple)));
  void* o = a.AllouerObjet();
  a.DetruireObjet(o);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  EXPECT_EQ(a.AllouerObjet(), o);
}

TEST(AllocateurRawObjects, MotProprietaireApresLInstance) {
  TAllocateurRawObjects a(DecrireInstance<TAvecTexte>(), false, 10);
  EXPECT_TRUE(a.CleanupNecessaire());
  EXPECT_EQ(a.OffsetOwner(), static_cast<int32_t>(sizeof(TAvecTexte)));
  EXPECT_EQ(a.TailleElement(), static_cast<int32_t>(sizeof(TAvecTexte) + sizeof(void*)));
  void* o = a.AllouerObjet();
  EXPECT_EQ(TAllocateurParBloc::Proprietaire(o, a.OffsetOwner()), &a);
  new (o) TAvecTexte{1, kLong};
  gDestructions = 0;
  a.DetruireObjet(o);
  EXPECT_EQ(gDestructions, 1);
  EXPECT_EQ(TAllocateurParBloc::Proprietaire(o, a.OffsetOwner()), nullptr);
  // Given back twice: refused, the given-back list stays sound.
  EXPECT_THROW(a.Restituer(o), EInvalidOperation);
  EXPECT_EQ(a.AllouerObjet(), o);
  a.DetruireObjet(o);
}

TEST(AllocateurRawObjects, AllouerObjetDonneUneInstanceAZero) {
  TAllocateurRawObjects a(DecrireInstance<TSimple>(), false, 4);
  void* o = a.AllouerObjet();
  std::memset(o, 0xAB, sizeof(TSimple));
  a.DetruireObjet(o);
  void* p = a.AllouerObjet();
  ASSERT_EQ(p, o);
  const auto* octets = static_cast<const uint8_t*>(p);
  for (size_t i = 0; i < sizeof(TSimple); ++i) EXPECT_EQ(octets[i], 0) << i;
}

TEST(AllocateurRawObjects, DestructeurNecessaireLaClasseRendSaMemoire) {
  TAllocateurRawObjects a(DecrireInstance<TArticle>(), true, 10);
  gDestructions = 0;
  gRendus = 0;
  void* o = a.AllouerObjet();
  new (o) TArticle{7, kLong};
  a.DetruireObjet(o);
  EXPECT_EQ(gDestructions, 1);
  EXPECT_EQ(gRendus, 1);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  EXPECT_EQ(a.AllouerObjet(), o);
  a.DetruireObjet(o);
  EXPECT_EQ(gRendus, 2);
}

TEST(AllocateurRawObjects, PetiteClasseRendSaMemoire) {
  TAllocateurRawObjects a(DecrireInstance<TPetit>(), true, 4);
  EXPECT_EQ(a.OffsetOwner(), static_cast<int32_t>(sizeof(void*)));
  gDestructions = 0;
  gRendus = 0;
  void* o1 = new (a.AllouerObjet()) TPetit{'a'};
  void* o2 = new (a.AllouerObjet()) TPetit{'b'};
  EXPECT_EQ(static_cast<uint8_t*>(o2) - static_cast<uint8_t*>(o1), static_cast<ptrdiff_t>(2 * sizeof(void*)));
  a.DetruireObjet(o1);
  EXPECT_EQ(gRendus, 1);
  EXPECT_EQ(a.NbElemsAlloues(), 1);
  EXPECT_EQ(a.AllouerObjet(), o1);
}

TEST(AllocateurRawObjects, DestructeurNecessaireSansRetourParLaClasse) {
  TAllocateurRawObjects a(DecrireInstance<TAvecTexte>(), true, 10);
  EXPECT_GT(a.OffsetOwner(), 0);
  gDestructions = 0;
  void* o = a.AllouerObjet();
  new (o) TAvecTexte{7, kLong};
  a.DetruireObjet(o);
  EXPECT_EQ(gDestructions, 1);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
}

TEST(AllocateurRawObjects, ClearDetruitLesInstancesRestantes) {
  for (bool destructeur : {false, true}) {
    gDestructions = 0;
    gRendus = 0;
    TAllocateurRawObjects a(DecrireInstance<TArticle>(), destructeur, 10);
    std::vector<void*> objets;
    for (int i = 0; i < 30; ++i) objets.push_back(new (a.AllouerObjet()) TArticle{i, kLong});
    a.DetruireObjet(objets[3]);
    a.DetruireObjet(objets[29]);  // in the newest block, partly used
    EXPECT_EQ(gDestructions, 2);
    a.Clear();
    EXPECT_EQ(gDestructions, 30) << destructeur;
    EXPECT_EQ(gRendus, destructeur ? 30 : 0);
    EXPECT_EQ(a.NbElemsAlloues(), 0);
    EXPECT_EQ(a.DernierBloc(), nullptr);
  }
}

TEST(AllocateurRawObjects, DestructionDeLAllocateurFinaliseLesInstances) {
  gDestructions = 0;
  {
    TAllocateurRawObjects a(DecrireInstance<TAvecTexte>(), false, 2);
    for (int i = 0; i < 5; ++i) new (a.AllouerObjet()) TAvecTexte{i, kLong};
  }
  // The texts were freed too (the leak checker would see them otherwise).
  EXPECT_EQ(gDestructions, 5);
}

TEST(AllocateurRawObjects, DetruireTousLesObjetsPuisReutilisation) {
  gDestructions = 0;
  TAllocateurRawObjects a(DecrireInstance<TAvecTexte>(), false, 3);
  std::vector<void*> objets;
  for (int i = 0; i < 4; ++i) objets.push_back(new (a.AllouerObjet()) TAvecTexte{i, kLong});
  a.DetruireTousLesObjets();
  EXPECT_EQ(gDestructions, 4);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  // Every element went back to the given-back list.
  std::set<void*> recycles;
  for (int i = 0; i < 4; ++i) recycles.insert(new (a.AllouerObjet()) TAvecTexte{i, kLong});
  EXPECT_EQ(recycles, std::set<void*>(objets.begin(), objets.end()));
  for (void* o : recycles) a.DetruireObjet(o);
  EXPECT_EQ(gDestructions, 8);
}

TEST(AllocateurRawObjects, InstancesAlignees) {
  TAllocateurRawObjects a(DecrireInstance<TAligne>(), false, 3);
  for (int i = 0; i < 7; ++i) {
    void* o = a.AllouerObjet();
    EXPECT_EQ(reinterpret_cast<uintptr_t>(o) % 32, 0u);
    new (o) TAligne{{}, kLong};
  }
}

TEST(AllocateurRawObjects, DetruireObjetNulEstRefuse) {
  TAllocateurRawObjects a(DecrireInstance<TSimple>(), false, 3);
  EXPECT_THROW(a.DetruireObjet(nullptr), EArgumentException);
}

TEST(AllocateurRawObjects, DescriptionDeClasse) {
  const TDescriptionInstance d = DecrireInstance<TAllocateurParBloc>();
  EXPECT_EQ(d.Classe, TAllocateurParBloc::StaticClass());
  EXPECT_TRUE(d.CleanupNecessaire);
  EXPECT_EQ(DecrireInstance<TSimple>().Classe, nullptr);
  EXPECT_FALSE(DecrireInstance<TSimple>().CleanupNecessaire);
}

}  // namespace

}  // namespace AllocateurParBlocTest
