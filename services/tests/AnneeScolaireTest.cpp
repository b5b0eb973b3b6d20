// The renumbering of a week set when the school year's bounds move: one
// table of shifts and sets, each with the set and the answer expected.
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/Texte.h"
#include "services/timetable/UtilitaireTrv_AnneeScolaire.h"

namespace AnneeScolaireTest {

TypeDomaine Semaines(const char16_t* ATexte) {
  TypeDomaine domaine;
  EXPECT_TRUE(domaine.DepuisChaineCourte(ATexte)) << VersUtf8(Chaine(ATexte));
  return domaine;
}

struct Cas {
  const char* nom;
  bool actif;
  int32_t ancienNb;
  int32_t decalage;
  int32_t nouvelleDerniere;
  const char16_t* domaine;
  // Bits beyond weeks 1 to 52 added to the set given (week 0, weeks 53 to
  // 55, the FEmpty byte).
  uint64_t horsSemaines;
  bool completer;
  bool anneeComplete;
  const char16_t* attendu;
  // The image expected is the set given, unchanged, bits beyond included.
  bool inchange;
  bool resultat;
};

constexpr uint64_t cSemaine0 = 1ull;
constexpr uint64_t cSemaines53A55 = 0x00E0000000000000ull;
constexpr uint64_t cOctetVide = 0xFF00000000000000ull;

const Cas kCas[] = {
    // The worked example: a year of 36 weeks now from old week 3 to 38.
    {"deux semaines décalées, la fin complétée", true, 36, 2, 38, u"[5,6,36]", 0, true, false, u"[3,4,34..36]", false,
     true},
    {"avant la nouvelle première semaine", true, 36, 2, 38, u"[1,2]", 0, true, false, u"[]", false, false},
    {"toute l'ancienne année", true, 36, 2, 38, u"[1..36]", 0, true, false, u"[1..36]", false, true},
    {"toute l'ancienne année, plus longue", true, 36, 2, 40, u"[1..36]", 0, false, false, u"[1..38]", false, true},
    {"toute l'ancienne année en année complète", true, 36, 2, 38, u"[1..36]", 0, true, true, u"[1..52]", false, true},
    {"une semaine de moins que l'année: semaine par semaine", true, 36, 2, 38, u"[1..35]", 0, true, false,
     u"[1..33]", false, true},
    {"hors semaines ignorées à la comparaison et enlevées", true, 36, 2, 38, u"[1..36]",
     cSemaine0 | cSemaines53A55 | cOctetVide, true, false, u"[1..36]", false, true},
    // Every week: never renumbered, even for a shorter year.
    {"toutes les semaines, année plus courte", true, 36, 2, 20, u"[1..52]", 0, true, false, u"[1..52]", true, true},
    {"toutes les semaines, bits hors semaines gardés", true, 36, -3, 33, u"[1..52]", cSemaine0 | cOctetVide, true,
     true, u"[1..52]", true, true},
    // The empty set: nothing lies in the new year when it starts on or after
    // week 1; an earlier start lets it through, still empty.
    {"vide, décalage positif", true, 36, 2, 38, u"[]", 0, true, false, u"[]", false, false},
    {"vide, décalage nul", true, 36, 0, 36, u"[]", 0, true, false, u"[]", false, false},
    {"vide, décalage négatif", true, 36, -3, 33, u"[]", 0, true, false, u"[]", false, true},
    // Three weeks earlier: a set from old week 1 gains new weeks 1 to 3
    // with completion only.
    {"trois semaines plus tôt, début complété", true, 36, -3, 33, u"[1,5]", 0, true, false, u"[1..4,8]", false, true},
    {"trois semaines plus tôt, sans complément", true, 36, -3, 33, u"[1,5]", 0, false, false, u"[4,8]", false, true},
    {"trois semaines plus tôt, pas depuis la semaine 1", true, 36, -3, 33, u"[2,5]", 0, true, false, u"[5,8]", false,
     true},
    // Weeks whose new number leaves 1 to 52 or the new year are dropped.
    {"au-delà de 52", true, 52, -3, 52, u"[40,49..51]", 0, true, false, u"[43,52]", false, true},
    {"à 0 et avant", true, 36, 2, 38, u"[1,2,5]", 0, true, false, u"[3]", false, true},
    {"décalage nul: au-delà de l'année", true, 36, 0, 36, u"[3,20,40]", 0, true, false, u"[3,20]", false, true},
    {"après la nouvelle dernière semaine", true, 36, 0, 30, u"[10,31..35]", 0, true, false, u"[10]", false, true},
    {"tout après la nouvelle année", true, 36, 0, 30, u"[31..35]", 0, true, false, u"[]", false, false},
    // The end completion: weeks L to N, L new number of the old last week.
    {"fin complétée sans que L soit atteinte", true, 30, 2, 36, u"[4,30]", 0, true, false, u"[2,28..34]", false,
     true},
    {"fin non complétée sans complément", true, 30, 2, 36, u"[4,30]", 0, false, false, u"[2,28]", false, true},
    {"fin: L au-delà de 52, rien ajouté", true, 50, -5, 52, u"[40,50]", 0, true, false, u"[45]", false, true},
    // L = old last week - shift is 0 or below only when that week lies
    // before the new first week: the set then leaves the year first.
    {"fin: L nulle, hors de la nouvelle année", true, 2, 2, 30, u"[2]", 0, true, false, u"[]", false, false},
    {"fin: année pas plus longue, rien ajouté", true, 36, 2, 36, u"[36]", 0, true, false, u"[34]", false, true},
    // A result that covers the new year is every week on demand.
    {"résultat égal à la nouvelle année", true, 40, 4, 40, u"[5..40]", 0, true, false, u"[1..36]", false, true},
    {"résultat égal à la nouvelle année, année complète", true, 40, 4, 40, u"[5..40]", 0, true, true, u"[1..52]",
     false, true},
    // The inactive object changes nothing.
    {"inactif", false, 36, 2, 38, u"[1,2]", cOctetVide, true, true, u"[1,2]", true, true},
    {"inactif, vide", false, 36, 2, 38, u"[]", 0, true, false, u"[]", true, true},
};

TEST(AnneeScolaire, DecalerDomaineSiPossible) {
  for (const Cas& c : kCas) {
    const TUtilitaireAnneeScolaire utilitaire(c.actif, c.ancienNb, c.decalage, c.nouvelleDerniere);
    const TypeDomaine donne = TypeDomaine::DepuisImage(Semaines(c.domaine).Image() | c.horsSemaines);
    TypeDomaine domaine = donne;
    EXPECT_EQ(utilitaire.DecalerDomaineSiPossible(domaine, c.completer, c.anneeComplete), c.resultat) << c.nom;
    const TypeDomaine attendu = c.inchange ? donne : Semaines(c.attendu);
    EXPECT_EQ(domaine.Image(), attendu.Image())
        << c.nom << ": " << VersUtf8(domaine.VersChaineCourte()) << " au lieu de " << VersUtf8(Chaine(c.attendu));
  }
}

}  // namespace AnneeScolaireTest
