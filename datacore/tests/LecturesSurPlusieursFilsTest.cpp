// Tables read by several threads at once, as the request threads read the
// bases beside the main thread: cursors, searches by key through scratch
// records, walks of every kind of index, ident lookups. Between rounds of
// reading, the main thread changes the table under the exclusive side,
// leaving the indexes the work they keep for their next read (pending
// rows, prefixes not computed yet), which the readers then meet together.
#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "datacore/VerrouBase.h"
#include "datacore/tests/TablesEssai.h"
#include "platform/Conversions.h"
#include "platform/SlotsFils.h"

namespace LecturesSurPlusieursFilsTest {

namespace {

constexpr int32_t kNbFils = 4;
constexpr int32_t kNbLignes = 1500;
constexpr int32_t kNbTours = 4;

Chaine Nom(int32_t AI) {
  Chaine texte = u"Nom00000";
  for (size_t i = texte.size(); i-- > 3; AI /= 10) texte[i] = static_cast<char16_t>(u'0' + AI % 10);
  return texte;
}

const char16_t* const kVilles[] = {u"Lyon", u"Nantes", u"Arles", u"Brest", u"Dole"};

// What one reader saw in a round, through this thread's cursor and every
// kind of read.
struct TVu {
  std::vector<uint32_t> ParCurseur;  // the cursor from the first name on
  std::vector<uint32_t> ParVille;    // a walk of the non-unique town index
  std::vector<uint32_t> Actifs;      // the numbers of the index on a Boolean
  std::vector<uint32_t> ParCode;     // ranks in the conditional index, by row
  std::vector<uint32_t> ParIdent;    // the row of each ident
  std::vector<uint32_t> ParCle;      // each row found again by its key, through a scratch record
  std::vector<uint32_t> Cherches;    // cursor searches: the row, then the result code
  int32_t NbVille = 0;
  bool operator==(const TVu&) const = default;
};

TVu Lire(TXiEleveT& AXi, uint32_t AIdentMax) {
  TVu vu;
  TGestionCourant<TypeEleveT>* curseur = AXi.GestionCourant();
  for (bool ok = curseur->AccederAuPremier(AXi.FIndexNom); ok; ok = curseur->Avancer(AXi.FIndexNom))
    vu.ParCurseur.push_back(curseur->NumeroArticleCourant());
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, AXi.FIndexVille);
  while (ParcoursSuivant(parcours)) vu.ParVille.push_back(parcours.NumeroCourant);
  vu.NbVille = AXi.FIndexVille->NbArticles();
  TDynArray<uint32_t> actifs;
  AXi.FIndexActifs->GetNumeros(actifs);
  vu.Actifs.assign(actifs.begin(), actifs.end());
  for (uint32_t numero : AXi) vu.ParCode.push_back(static_cast<uint32_t>(AXi.FIndexCode->RangDeNumero(numero)));
  for (uint32_t ident = 1; ident <= AIdentMax; ++ident) vu.ParIdent.push_back(AXi.GetNumeroDIdent(ident));
  for (uint32_t numero : AXi) {
    auto* cle = static_cast<TypeEleveT*>(AXi.AllouerBufferTmp(true));
    const TypeEleveT& ligne = AXi.GetArticle(numero, 1)->Contenu;
    cle->Nom = ligne.Nom;
    cle->Prenom = ligne.Prenom;
    vu.ParCle.push_back(AXi.FIndexNom->NumeroPremierEgal(cle, 0));
    AXi.LibererBufferTmp(cle, true);
  }
  for (int32_t i = 0; i < kNbLignes; i += 97) {
    curseur->Contenu.Nom = Nom(i);
    curseur->Contenu.Prenom = u"B";
    curseur->Chercher(AXi.FIndexNom);
    vu.Cherches.push_back(curseur->NumeroArticleCourant());
    vu.Cherches.push_back(static_cast<uint32_t>(DernierResultat()));
  }
  return vu;
}

// Where a reader leaves its cursor at the end of a round, and what it finds
// there at the start of the next: the number, and the window's name.
struct TPosition {
  uint32_t Numero = 0;
  Chaine NomFenetre;
};

class TLecturesSurPlusieursFils : public ::testing::Test {
 protected:
  TLecturesSurPlusieursFils() : FClasses(), FEleves(&FClasses, true) {}

  TypeEleveT Ligne(int32_t AI, int32_t ATour) {
    const uint32_t ident = ++FDernierIdent;
    const int32_t code = AI % 3 == 0 ? 0 : (AI % 3 == 1 ? 10000 + AI : 60000 + AI % 5);
    return TypeEleveT{ident, Nom(AI), ATour % 2 == 0 ? u"A" : u"B", TypeAdresseT{kVilles[AI % 5], code}, 0,
                      Boolean(AI % 4 != 0)};
  }

  // The changes of a round, under the exclusive side: rows created in name
  // order (their text prefixes left for the next search), towns changed
  // (pending rows of the non-unique index), rows deleted, and the rows the
  // readers' cursors stand on renamed or deleted.
  void Changer(int32_t ATour, const std::vector<TPosition>& APositions) {
    const TGardeEcritureBase garde;
    if (ATour == 0) {
      for (int32_t i = 0; i < kNbLignes; ++i) ASSERT_NE(FEleves.CreerArticle(Ligne(i, 0)), 0u);
      return;
    }
    for (uint32_t numero = static_cast<uint32_t>(ATour); numero <= FEleves.PlusGrandNumero(); numero += 11) {
      if (!FEleves.ArticleExiste(numero)) continue;
      TypeEleveT ligne = FEleves.GetArticle(numero, 1)->Contenu;
      ligne.Adresse.Ville = kVilles[(numero + static_cast<uint32_t>(ATour)) % 5];
      ligne.Actif = Boolean(!ligne.Actif);
      ASSERT_TRUE(FEleves.ModifierArticle(numero, ligne));
    }
    for (uint32_t numero = static_cast<uint32_t>(ATour) + 5; numero <= FEleves.PlusGrandNumero(); numero += 53)
      if (FEleves.ArticleExiste(numero)) ASSERT_TRUE(FEleves.TXiCourant::Supprimer(numero));
    for (int32_t i = 0; i < 40; ++i)
      ASSERT_NE(FEleves.CreerArticle(Ligne(kNbLignes + (ATour - 1) * 40 + i, ATour)), 0u);
    // The first reader's row is deleted; the others' renamed.
    for (size_t fil = 0; fil < APositions.size(); ++fil) {
      const uint32_t numero = APositions[fil].Numero;
      if (numero == 0 || !FEleves.ArticleExiste(numero)) continue;
      if (fil == 0) {
        ASSERT_TRUE(FEleves.TXiCourant::Supprimer(numero));
        continue;
      }
      TypeEleveT ligne = FEleves.GetArticle(numero, 1)->Contenu;
      ligne.Nom += u" renommé";
      ASSERT_TRUE(FEleves.ModifierArticle(numero, ligne));
    }
  }

  TXiClasseT FClasses;
  TXiEleveT FEleves;
  uint32_t FDernierIdent = 0;
};

}  // namespace

TEST_F(TLecturesSurPlusieursFils, LesMemesReponsesSurChaqueFilEtChaqueCurseurSuitLesChangements) {
  std::vector<TSlotFil> slots(kNbFils);
  std::vector<TPosition> positions(kNbFils);
  std::vector<TPosition> retrouvees(kNbFils);
  std::vector<TVu> vus(kNbFils);
  std::vector<std::string> erreurs(kNbFils);
  // Every reader and the main thread start each round together, so that
  // the work left by the changes is met by several at once.
  std::barrier debut(kNbFils + 1);
  std::barrier fin(kNbFils + 1);
  std::vector<std::thread> fils;
  for (int32_t f = 0; f < kNbFils; ++f)
    fils.emplace_back([&, f] {
      const auto i = static_cast<size_t>(f);
      slots[i].Occuper();
      for (int32_t tour = 0; tour < kNbTours; ++tour) {
        debut.arrive_and_wait();
        try {
          const TGardeLectureBase lecture;
          TGestionCourant<TypeEleveT>* curseur = FEleves.GestionCourant();
          retrouvees[i] = TPosition{curseur->NumeroArticleCourant(), curseur->Contenu.Nom};
          vus[i] = Lire(FEleves, FDernierIdent);
          // A row of its own for the next round's changes to reach.
          const uint32_t numero = vus[i].ParCurseur[static_cast<size_t>(10 * f + tour)];
          curseur->Acceder(numero);
          positions[i] = TPosition{numero, curseur->Contenu.Nom};
        } catch (const std::exception& e) {
          erreurs[i] = e.what();
        }
        fin.arrive_and_wait();
      }
    });
  std::vector<TPosition> attendues(kNbFils);
  for (int32_t tour = 0; tour < kNbTours; ++tour) {
    Changer(tour, positions);
    // What each reader must find under its cursor after the changes.
    for (size_t f = 0; f < positions.size(); ++f) {
      const uint32_t numero = positions[f].Numero;
      attendues[f] = FEleves.ArticleExiste(numero)
                         ? TPosition{numero, FEleves.GetArticle(numero, 1)->Contenu.Nom}
                         : TPosition{};
    }
    debut.arrive_and_wait();
    // The main thread reads beside them, without the shared side.
    const TVu principal = Lire(FEleves, FDernierIdent);
    fin.arrive_and_wait();
    for (size_t f = 0; f < static_cast<size_t>(kNbFils); ++f) {
      EXPECT_EQ(erreurs[f], "") << "fil " << f << ", tour " << tour;
      EXPECT_TRUE(vus[f] == principal) << "fil " << f << ", tour " << tour;
      if (tour > 0) {
        EXPECT_EQ(retrouvees[f].Numero, attendues[f].Numero) << "fil " << f << ", tour " << tour;
        EXPECT_EQ(Utf8(retrouvees[f].NomFenetre), Utf8(attendues[f].NomFenetre)) << "fil " << f << ", tour " << tour;
      }
    }
    // Each reader's cursor stands where it left it, apart from the others'.
    std::map<uint32_t, size_t> places;
    for (size_t f = 0; f < positions.size(); ++f) places[positions[f].Numero] = f;
    EXPECT_EQ(places.size(), positions.size());
    // The answers themselves: names in order (their order as plain text,
    // the names being plain), each row found by its key and its ident.
    std::vector<std::pair<Chaine, uint32_t>> parNom;
    for (uint32_t numero : FEleves) {
      const TypeEleveT& ligne = FEleves.GetArticle(numero, 1)->Contenu;
      parNom.emplace_back(ligne.Nom, numero);
      EXPECT_EQ(ligne.Ident <= principal.ParIdent.size() ? principal.ParIdent[ligne.Ident - 1] : 0, numero);
    }
    std::sort(parNom.begin(), parNom.end());
    std::vector<uint32_t> ordreDesNoms;
    for (const auto& [nom, numero] : parNom) ordreDesNoms.push_back(numero);
    EXPECT_EQ(principal.ParCurseur, ordreDesNoms);
    std::vector<uint32_t> numeros;
    for (uint32_t numero : FEleves) numeros.push_back(numero);
    EXPECT_EQ(principal.ParCle, numeros);
    EXPECT_EQ(principal.ParVille.size(), parNom.size());
    EXPECT_EQ(principal.NbVille, static_cast<int32_t>(parNom.size()));
  }
  for (std::thread& fil : fils) fil.join();
}

}  // namespace LecturesSurPlusieursFilsTest
