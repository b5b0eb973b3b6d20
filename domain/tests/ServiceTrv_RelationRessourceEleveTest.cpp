#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_RelationRessourceEleve.h"
#include "domain/VlmRappels.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "platform/DateHeure.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

namespace ServiceTrv_RelationRessourceEleveTest {

using namespace ServiceTrv_RelationRessourceEleve;
using G = TypeGenreRessource;
using V = std::vector<std::string>;

const TDateTime cPremiere = EncodeDate(2025, 9, 1);
const TDateTime cDerniere = EncodeDate(2026, 7, 3);

std::string Jour(TDateTime ADate) { return std::to_string(static_cast<int64_t>(ADate)); }

TNetBase* NetBaseCorrection() { return ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>()); }

// A loaded base 0 being converted, with the stand-in services (which apply
// the changes): group memberships starting before the year, ending after
// it, starting after their end, lying wholly before the year; memberships
// of the reserved group, of group 0 and of pupil 0; a class membership
// beyond the year on both sides.
struct TBaseGroupes {
  TBaseGroupes() : B(0, true), Services(B.Base) {
    NetBaseCorrection()->DebuterOperation(onb_ConversionDonnees);
    G1 = B.Groupe(u"Latin");
    GV = B.Groupe(u"");
    B->XiGroupe()->SetNumeroGroupeVide(GV);
    C1 = B.Classe(u"4A");
    for (const char16_t* nom : {u"E1", u"E2", u"E3", u"E4", u"E5"}) E.push_back(B.Eleve(nom));
    AvantAnnee = B.Appartenance(G::Groupe, G1, E[0], cPremiere - 1, cDerniere);
    ApresAnnee = B.Appartenance(G::Groupe, G1, E[1], cPremiere, cDerniere + 1);
    Inversee = B.Appartenance(G::Groupe, G1, E[2], cDerniere - 5, cDerniere - 10);
    HorsAnnee = B.Appartenance(G::Groupe, G1, E[3], cPremiere - 30, cPremiere - 10);
    Classe = B.Appartenance(G::Classe, C1, E[0], cPremiere - 1, cDerniere + 1);
    GroupeReserve = B.Appartenance(G::Groupe, GV, E[4], cPremiere, cDerniere);
    GroupeZero = B.Appartenance(G::Groupe, 0, E[4], cPremiere, cDerniere);
    EleveZero = B.Appartenance(G::Groupe, G1, 0, cPremiere, cDerniere);
  }
  TypeRelationRessourceEleve Relation(uint32_t ANumero) {
    TypeRelationRessourceEleve relation;
    B->XiRelationRessourceEleve()->LireArticle(ANumero, relation);
    return relation;
  }
  bool Existe(uint32_t ANumero) { return B->XiRelationRessourceEleve()->ArticleExiste(ANumero); }
  TBaseCouranteEssai B;
  TServicesDomaineEssai Services;
  uint32_t G1, GV, C1;
  std::vector<uint32_t> E;
  uint32_t AvantAnnee, ApresAnnee, Inversee, HorsAnnee, Classe, GroupeReserve, GroupeZero, EleveZero;
};

TEST(ServiceTrv_RelationRessourceEleve, CorrectionDesGroupesApresConversion) {
  TJournauxDomaineInscrits journaux;
  TBaseGroupes e;
  const uint32_t identReserve = e.B->XiRelationRessourceEleve()->GetIdentDeNumero(e.GroupeReserve);
  TraitementApresChargementBase();
  EXPECT_EQ(e.Services.Appels(),
            (V{"RelationRessourceEleve.SupprimerTableau " +
                   TexteTableauEssai({e.GroupeReserve, e.GroupeZero, e.EleveZero}) + " 000 1",
               "RelationRessourceEleve.ModifierDateDebutTableau " + TexteTableauEssai({e.HorsAnnee, e.AvantAnnee}) +
                   " " + Jour(cPremiere) + " 1",
               "RelationRessourceEleve.ModifierDateFinTableau " + TexteTableauEssai({e.ApresAnnee}) + " " +
                   Jour(cDerniere) + " 1",
               "RelationRessourceEleve.SupprimerTableau " + TexteTableauEssai({e.Inversee, e.HorsAnnee}) +
                   " 000 1"}));
  // A day before the year to its last date: the whole year; a day after
  // it: ends on its last date.
  EXPECT_EQ(e.Relation(e.AvantAnnee).DateDebut, cPremiere);
  EXPECT_EQ(e.Relation(e.AvantAnnee).DateFin, cDerniere);
  EXPECT_EQ(e.Relation(e.ApresAnnee).DateDebut, cPremiere);
  EXPECT_EQ(e.Relation(e.ApresAnnee).DateFin, cDerniere);
  for (uint32_t supprimee : {e.Inversee, e.HorsAnnee, e.GroupeReserve, e.GroupeZero, e.EleveZero})
    EXPECT_FALSE(e.Existe(supprimee)) << supprimee;
  // The class membership is left as it was.
  EXPECT_EQ(e.Relation(e.Classe).DateDebut, cPremiere - 1);
  EXPECT_EQ(e.Relation(e.Classe).DateFin, cDerniere + 1);
  // Each deletion journaled with the membership's ident and its reason.
  const V lignes = journaux.Lignes();
  ASSERT_EQ(lignes.size(), 5u);
  EXPECT_EQ(lignes[0],
            "Base|Informations|Suppression après le chargement de la base|Appartenance d'un élève à une classe ou un "
            "groupe d'ident " +
                std::to_string(identReserve) + " : appartenance au groupe réservé, qui n'a pas d'élèves");
  EXPECT_NE(lignes[1].find(" : appartenance à un groupe 0"), std::string::npos) << lignes[1];
  EXPECT_NE(lignes[2].find(" : appartenance d'un élève 0"), std::string::npos) << lignes[2];
  EXPECT_NE(lignes[4].find(" : appartenance qui commence après sa fin"), std::string::npos) << lignes[4];
}

TEST(ServiceTrv_RelationRessourceEleve, SansConversionRienNeChange) {
  TBaseGroupes e;
  NetBaseCorrection()->TerminerOperation(onb_ConversionDonnees);
  TraitementApresChargementBase();
  EXPECT_TRUE(e.Services.Appels().empty());
  EXPECT_TRUE(e.Existe(e.Inversee));
  EXPECT_EQ(e.Relation(e.AvantAnnee).DateDebut, cPremiere - 1);
}

TEST(ServiceTrv_RelationRessourceEleve, EtapeRefuseeLesSuivantesPassent) {
  TJournauxDomaineInscrits journaux;
  TBaseGroupes e;
  e.Services.Journal.Refus = {"RelationRessourceEleve.SupprimerTableau " +
                              TexteTableauEssai({e.GroupeReserve, e.GroupeZero, e.EleveZero}) + " 000 1"};
  EXPECT_EQ(SupprimerRelationsGroupesInvalides(), 3);
  EXPECT_EQ(BornerRelationsGroupesALAnnee(), 2 + 1 + 2);
  EXPECT_EQ(e.Services.Appels().size(), 4u);
  EXPECT_TRUE(e.Existe(e.GroupeReserve));
  // The refused deletions are journaled as not made.
  const V lignes = journaux.Lignes();
  ASSERT_EQ(lignes.size(), 5u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(lignes[i].rfind("Base|Avertissement|Suppression après le chargement de la base non faite|", 0), 0u)
        << lignes[i];
  EXPECT_EQ(lignes[3].rfind("Base|Informations|", 0), 0u) << lignes[3];
}

TEST(ServiceTrv_RelationRessourceEleve, AidesDesParcours) {
  TBaseCouranteEssai base(0);
  const uint32_t g = base.Groupe(u"Latin");
  const uint32_t c1 = base.Classe(u"4A");
  const uint32_t c2 = base.Classe(u"4B");
  const uint32_t a = base.Eleve(u"A");
  const uint32_t b = base.Eleve(u"B");
  // A leaves the group and comes back: counted once.
  base.Appartenance(G::Groupe, g, b, cPremiere, cDerniere);
  base.Appartenance(G::Groupe, g, a, cPremiere, EncodeDate(2025, 12, 31));
  base.Appartenance(G::Groupe, g, a, EncodeDate(2026, 2, 1), cDerniere);
  base.Appartenance(G::Classe, c1, a, cPremiere, EncodeDate(2026, 1, 31));
  base.Appartenance(G::Classe, c2, a, EncodeDate(2026, 2, 1), cDerniere);
  base->XiGroupe()->GestionCourant()->Acceder(g);
  EXPECT_EQ(NombreElevesDuGroupeCourant(cPremiere, cDerniere), 2);
  EXPECT_EQ(NombreElevesDuGroupeCourant(EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 20)), 1);
  TCardinalDynArray eleves;
  ElevesDuGroupeCourant(eleves, cPremiere, cDerniere);
  EXPECT_EQ(TexteTableauEssai(eleves), TexteTableauEssai({a, b}));
  EXPECT_EQ(OutilsCurseur::NumeroCourant(base->XiGroupe()), g);

  base->XiEleve()->GestionCourant()->Acceder(a);
  TypeEnsembleCardinal classes;
  ClassesDeLEleveCourantSurPeriode(classes, EncodeDate(2026, 3, 1), cDerniere);
  EXPECT_EQ(TexteTableauEssai(classes.VersTableau()), TexteTableauEssai({c2}));
  const TypeFonctionParcours rappel = RappelAjouterClasses(classes, cPremiere, cDerniere);
  EXPECT_FALSE(rappel());
  EXPECT_EQ(TexteTableauEssai(classes.VersTableau()), TexteTableauEssai({c1, c2}));
  TypeEnsembleCardinal ensemble;
  EXPECT_FALSE(RappelAjouterEleve(ensemble)());
  EXPECT_EQ(TexteTableauEssai(ensemble.VersTableau()), TexteTableauEssai({a}));

  int32_t compte = 0;
  const TypeFonctionParcours compter = VlmRappels::Compter(compte);
  EXPECT_FALSE(compter());
  EXPECT_FALSE(compter());
  EXPECT_EQ(compte, 2);
  EXPECT_TRUE(VlmRappels::ArreterAuPremier()());
  EXPECT_TRUE(VlmOutilsBase::ParcourirEleves(VlmRappels::ArreterAuPremier()));
}

}  // namespace ServiceTrv_RelationRessourceEleveTest
