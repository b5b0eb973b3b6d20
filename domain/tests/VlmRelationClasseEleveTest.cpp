#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmRelationClasseEleve.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "platform/DateHeure.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/tests/LignesEssai.h"

namespace VlmRelationClasseEleveTest {

using OutilsCurseur::NumeroCourant;
using G = TypeGenreRessource;
using V = std::vector<std::string>;

const TDateTime cPremiereDate = EncodeDate(2025, 9, 1);
const TDateTime cDerniereDate = EncodeDate(2026, 7, 3);

std::string TexteListe(const TypeListeCardinal& AListe) { return TexteTableauEssai(AListe.VersTableau()); }

// The pupils' index takes names without regard to case: homonyms need
// birth dates of their own.
uint32_t ElevePrenom(TBaseCouranteEssai& ABase, const char16_t* ANom, const char16_t* APrenom) {
  TypeEleve eleve{};
  eleve.Nom = ANom;
  eleve.Prenom = APrenom;
  eleve.InfoNaissance.Date = EncodeDate(2012, 1, 1) + ABase->XiEleve()->NbArticles();
  return CreerLigne(*ABase->XiEleve(), eleve);
}

TEST(TRelationClasseEleve, ElevesParNomEnOrdreDesCodes) {
  TBaseCouranteEssai base(0);
  const uint32_t classe = base.Classe(u"4A");
  const uint32_t minuscule = ElevePrenom(base, u"dupont", u"Luc");
  const uint32_t capitale = ElevePrenom(base, u"Dupont", u"Luc");
  const uint32_t majuscules = ElevePrenom(base, u"DUPONT", u"Luc");
  const uint32_t martin = ElevePrenom(base, u"Martin", u"Ana");
  const uint32_t ailleurs = ElevePrenom(base, u"Abel", u"Zoé");
  for (uint32_t eleve : {minuscule, capitale, majuscules})
    base.Appartenance(G::Classe, classe, eleve, cPremiereDate, cDerniereDate);
  // Martin left the class and came back.
  base.Appartenance(G::Classe, classe, martin, cPremiereDate, EncodeDate(2025, 11, 30));
  base.Appartenance(G::Classe, classe, martin, EncodeDate(2026, 1, 5), cDerniereDate);
  base.Appartenance(G::Classe, base.Classe(u"4B"), ailleurs, cPremiereDate, cDerniereDate);
  EXPECT_EQ(TexteListe(TRelationClasseEleve::ListeElevesDeLaClasseNumeroParNomEleve(classe, cPremiereDate,
                                                                                     cDerniereDate)),
            TexteTableauEssai({majuscules, capitale, martin, minuscule}));
  EXPECT_EQ(TRelationClasseEleve::NombreDElevesDeLaClasseNumero(classe, cPremiereDate, cDerniereDate), 4);
  EXPECT_EQ(TRelationClasseEleve::NombreDElevesDeLaClasseNumero(classe, EncodeDate(2025, 12, 1),
                                                                EncodeDate(2025, 12, 31)),
            3);
  EXPECT_EQ(VlmRelationClasseEleve::NombreElevesClasse(classe, cPremiereDate, cDerniereDate), 4);
}

TEST(TRelationClasseEleve, ClassesSansDoublonDansLOrdreDeLaDerniereFin) {
  TBaseCouranteEssai base(0);
  const uint32_t a = base.Classe(u"A");
  const uint32_t b = base.Classe(u"B");
  const uint32_t eleve = base.Eleve(u"E");
  base.Appartenance(G::Classe, a, eleve, cPremiereDate, EncodeDate(2025, 11, 30));
  base.Appartenance(G::Classe, b, eleve, EncodeDate(2025, 12, 1), EncodeDate(2026, 2, 28));
  base.Appartenance(G::Classe, a, eleve, EncodeDate(2026, 3, 1), cDerniereDate);
  base.Appartenance(G::Groupe, base.Groupe(u"G"), eleve, cPremiereDate, cDerniereDate);
  const struct {
    TDateTime Debut, Fin;
    std::string Attendu;
  } cas[] = {
      {cPremiereDate, cDerniereDate, TexteTableauEssai({b, a})},
      {cPremiereDate, EncodeDate(2025, 12, 15), TexteTableauEssai({a, b})},
      {EncodeDate(2026, 1, 1), EncodeDate(2026, 1, 31), TexteTableauEssai({b})},
      {EncodeDate(2026, 7, 4), EncodeDate(2026, 8, 1), "[]"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TexteListe(TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(eleve, c.Debut, c.Fin)),
              c.Attendu);
}

TEST(TRelationClasseEleve, TextesDUneAppartenance) {
  TBaseCouranteEssai base(0);
  const uint32_t classe = base.Classe(u"3B");
  const uint32_t eleve = base.Eleve(u"E");
  const uint32_t avant = base.Appartenance(G::Classe, classe, eleve, EncodeDate(2025, 8, 20), EncodeDate(2026, 2, 14));
  const uint32_t apres =
      base.Appartenance(G::Classe, classe, eleve, EncodeDate(2026, 2, 15), EncodeDate(2026, 9, 30));
  EXPECT_EQ(VersUtf8(TRelationClasseEleve::StrClasse(avant)), "3B");
  EXPECT_EQ(VersUtf8(TRelationClasseEleve::StrPeriode(avant, false)), "du 01/09 au 14/02");
  EXPECT_EQ(VersUtf8(TRelationClasseEleve::StrPeriode(avant, true)), "du 01/09/25 au 14/02/26");
  EXPECT_EQ(VersUtf8(TRelationClasseEleve::StrClasseEtPeriode(apres, true)), "3B du 15/02/26 au 03/07/26");
  EXPECT_THROW(TRelationClasseEleve::StrClasse(99), EExceptionArticleInexistant);
  EXPECT_THROW(TRelationClasseEleve::StrPeriode(99, false), EExceptionArticleInexistant);
  EXPECT_THROW(TRelationClasseEleve::StrClasseEtPeriode(99, false), EExceptionArticleInexistant);
}

TEST(VlmRelationClasseEleve, DerniereAppartenanceDeLEleveCourant) {
  TBaseCouranteEssai base(0);
  const uint32_t a = base.Classe(u"A");
  const uint32_t b = base.Classe(u"B");
  const uint32_t eleve = base.Eleve(u"E");
  base.Appartenance(G::Classe, a, eleve, cPremiereDate, EncodeDate(2025, 11, 30));
  base.Appartenance(G::Classe, b, eleve, EncodeDate(2025, 12, 1), EncodeDate(2026, 2, 28));
  const uint32_t derniereA = base.Appartenance(G::Classe, a, eleve, EncodeDate(2026, 3, 1), cDerniereDate);
  base->XiEleve()->GestionCourant()->Acceder(eleve);
  base->XiClasse()->GestionCourant()->Acceder(a);
  EXPECT_TRUE(VlmRelationClasseEleve::AccederDerniereRelationClasse());
  EXPECT_EQ(NumeroCourant(base->XiRelationRessourceEleve()), derniereA);
  EXPECT_TRUE(VlmRelationClasseEleve::EstDerniereClasseDeLEleveCourant());
  base->XiClasse()->GestionCourant()->Acceder(b);
  EXPECT_FALSE(VlmRelationClasseEleve::EstDerniereClasseDeLEleveCourant());
  base->XiClasse()->GestionCourant()->Acceder(base.Classe(u"C"));
  EXPECT_FALSE(VlmRelationClasseEleve::AccederDerniereRelationClasse());
  EXPECT_EQ(VlmRelationClasseEleve::NombreElevesClasseCourante(cPremiereDate, cDerniereDate), 0);
  base->XiClasse()->GestionCourant()->Acceder(a);
  EXPECT_EQ(VlmRelationClasseEleve::NombreElevesClasseCourante(cPremiereDate, cDerniereDate), 1);
}

TNetBase* NetBaseNettoyage() { return ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>()); }

TEST(VlmRelationClasseEleve, NettoyageSeulementEnConversion) {
  for (const bool conversion : {false, true}) {
    TJournauxDomaineInscrits journaux;
    TBaseCouranteEssai base(0, true);
    TServicesDomaineEssai services(base.Base);
    if (conversion) NetBaseNettoyage()->DebuterOperation(onb_ConversionDonnees);
    const uint32_t classe = base.Classe(u"A");
    const uint32_t eleve = base.Eleve(u"E");
    const uint32_t bonne = base.Appartenance(G::Classe, classe, eleve, cPremiereDate, cDerniereDate);
    const uint32_t sansClasse = base.Appartenance(G::Classe, 0, eleve, cPremiereDate, cDerniereDate);
    const uint32_t sansEleve = base.Appartenance(G::Classe, classe, 0, cPremiereDate, cDerniereDate);
    // Of class 0 and starting after its end: sent twice.
    const uint32_t double_ = base.Appartenance(G::Classe, 0, eleve, cDerniereDate, cPremiereDate);
    const uint32_t inverseeGroupe = base.Appartenance(G::Groupe, base.Groupe(u"G"), eleve, cDerniereDate, cPremiereDate);
    EXPECT_EQ(VlmRelationClasseEleve::NettoyerRelationsClasseInvalides(), 0);
    if (!conversion) {
      EXPECT_TRUE(services.Appels().empty());
      EXPECT_TRUE(journaux.Lignes().empty());
      continue;
    }
    // Class 0 (by end date), pupil 0, then those starting after their end.
    EXPECT_EQ(services.Appels(), (V{"RelationRessourceEleve.SupprimerTableau " +
                                    TexteTableauEssai({double_, sansClasse, sansEleve, double_}) + " 000 1"}));
    for (uint32_t numero : {sansClasse, sansEleve, double_}) EXPECT_FALSE(base->XiRelationRessourceEleve()->ArticleExiste(numero));
    EXPECT_TRUE(base->XiRelationRessourceEleve()->ArticleExiste(bonne));
    EXPECT_TRUE(base->XiRelationRessourceEleve()->ArticleExiste(inverseeGroupe));
    EXPECT_EQ(journaux.Lignes().size(), 4u);
  }
}

}  // namespace VlmRelationClasseEleveTest
