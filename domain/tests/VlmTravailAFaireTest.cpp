#include "domain/VlmTravailAFaire.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "domain/VlmRelationTravailAFaireEleve.h"
#include "domain/tests/DomaineEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace VlmTravailAFaireTest {

// A class of two pupils, one of whom leaves before the homework is due,
// and a pupil of another class.
struct TEcoleTravaux {
  TEcoleTravaux() {
    Classe = B.Classe(u"6A");
    AutreClasse = B.Classe(u"6B");
    Reste = B.Eleve(u"RESTE");
    Parti = B.Eleve(u"PARTI");
    Autre = B.Eleve(u"AUTRE");
    B.Appartenance(TypeGenreRessource::Classe, Classe, Reste, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    B.Appartenance(TypeGenreRessource::Classe, Classe, Parti, EncodeDate(2025, 9, 1), EncodeDate(2025, 10, 1));
    B.Appartenance(TypeGenreRessource::Classe, AutreClasse, Autre, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
  }
  uint32_t Travail() {
    TypeTravailAFaire travail{};
    travail.Date = EncodeDate(2025, 10, 20) + 8.0 / 24;
    travail.Libelle = u"<p>Exercices</p>";
    return CreerLigne(*B->XiTravailAFaire(), travail);
  }
  void PourEleve(uint32_t ATravail, uint32_t AEleve) {
    TypeRelationTravailAFaireEleve relation{};
    relation.NumeroTravailAFaire = ATravail;
    relation.NumeroEleve = AEleve;
    CreerLigne(*B->XiRelationTravailAFaireEleve(), relation);
  }
  TBaseCouranteEssai B;
  uint32_t Classe, AutreClasse, Reste, Parti, Autre;
};

TEST(VlmTravailAFaire, UnEleveDeLaClasseALaDateDuTravail) {
  TEcoleTravaux e;
  const uint32_t pourTous = e.Travail();
  const uint32_t pourParti = e.Travail();
  e.PourEleve(pourParti, e.Parti);
  const uint32_t pourAutre = e.Travail();
  e.PourEleve(pourAutre, e.Autre);
  struct Cas {
    uint32_t Classe;
    uint32_t Travail;
    bool Attendu;
  };
  // The pupil who left the class before the due date does not count for it.
  const Cas cas[] = {{e.Classe, pourTous, true},       {e.AutreClasse, pourTous, true}, {e.Classe, pourParti, false},
                     {e.Classe, pourAutre, false},     {e.AutreClasse, pourAutre, true}, {e.Classe, 999, false}};
  for (const Cas& c : cas)
    EXPECT_EQ(TTravailAFaire::AuMoinsUnEleveDeLaClasseATaf(c.Classe, c.Travail), c.Attendu) << c.Classe << " " << c.Travail;
  EXPECT_TRUE(TTravailAFaire::EstPourTousLesEleves(pourTous));
  EXPECT_FALSE(TTravailAFaire::EstPourTousLesEleves(pourAutre));
}

TEST(VlmRelationTravailAFaireEleve, LigneDUnEleveEtDUnTravail) {
  TEcoleTravaux e;
  const uint32_t travail = e.Travail();
  EXPECT_FALSE(TRelationTravailAFaireEleve::ExisteListeDesEleves(travail));
  e.PourEleve(travail, e.Reste);
  EXPECT_TRUE(TRelationTravailAFaireEleve::ExisteListeDesEleves(travail));
  EXPECT_TRUE(TRelationTravailAFaireEleve::Existe(e.Reste, travail));
  EXPECT_FALSE(TRelationTravailAFaireEleve::Existe(e.Parti, travail));
  EXPECT_NE(TRelationTravailAFaireEleve::GetArticleNumero(e.Reste, travail), 0u);
  EXPECT_EQ(TRelationTravailAFaireEleve::GetArticleNumero(0, travail), 0u);
  EXPECT_EQ(TRelationTravailAFaireEleve::GetArticleNumero(e.Reste, 0), 0u);
}

}  // namespace VlmTravailAFaireTest
