#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/OutilsCurseur.h"
#include "domain/VlmGlobales.h"
#include "domain/VlmOutilsBase.h"
#include "domain/tests/DomaineEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace VlmOutilsBaseTest {

using OutilsCurseur::NumeroCourant;
using TGenre = TypeGenreRessource;

// The window of the walks over memberships: from Tuesday 2025-10-14 to
// Sunday 2026-02-01.
const TDateTime cDebutParcours = EncodeDate(2025, 10, 14);
const TDateTime cFinParcours = EncodeDate(2026, 2, 1);

// A small school: two levels, three classes, a group, five pupils, two
// teachers, a course, an assessment, and the services of the classes and the
// group (a group service with its class parts, sub-subject services).
struct TEcoleParcours {
  TEcoleParcours() : B(0) {
    N1 = B.Niveau(u"Sixième");
    N2 = B.Niveau(u"Cinquième");
    P1 = B.Professeur(u"Dupont");
    P2 = B.Professeur(u"Durand");
    C1 = B.Classe(u"6A", N1, P1, P1);  // P1 is both principal teachers
    C2 = B.Classe(u"6B", N1, 0, P1);
    C3 = B.Classe(u"5A", N2);
    G1 = B.Groupe(u"Latin");
    E1 = B.Eleve(u"Eleve1");
    E2 = B.Eleve(u"Eleve2");
    E3 = B.Eleve(u"Eleve3");
    E4 = B.Eleve(u"Eleve4");
    E5 = B.Eleve(u"Eleve5");
    const TDateTime debutAnnee = EncodeDate(2025, 9, 1);
    const TDateTime finAnnee = EncodeDate(2026, 7, 3);
    // E1: two memberships of C1 in the window; E2 leaves C1 on the window's
    // first day for C2; E3 comes on its last day; E4 after it.
    E1aC1 = B.Appartenance(TGenre::Classe, C1, E1, debutAnnee, EncodeDate(2025, 12, 31));
    E1bC1 = B.Appartenance(TGenre::Classe, C1, E1, EncodeDate(2026, 1, 1), finAnnee);
    B.Appartenance(TGenre::Classe, C1, E2, debutAnnee, cDebutParcours);
    B.Appartenance(TGenre::Classe, C2, E2, cDebutParcours + 1, finAnnee);
    B.Appartenance(TGenre::Classe, C1, E3, cFinParcours, finAnnee);
    B.Appartenance(TGenre::Classe, C1, E4, EncodeDate(2026, 3, 1), finAnnee);
    B.Appartenance(TGenre::Groupe, G1, E1, debutAnnee, finAnnee);
    B.Appartenance(TGenre::Groupe, G1, E2, debutAnnee, finAnnee);
    B.Appartenance(TGenre::Groupe, G1, E5, debutAnnee, finAnnee);

    TypeMatiere matiere{};
    matiere.Libelle = u"Français";
    M1 = CreerLigne(*B->XiMatiere(), matiere);
    matiere.Libelle = u"Mathématiques";
    M2 = CreerLigne(*B->XiMatiere(), matiere);
    matiere.Libelle = u"Latin";
    M3 = CreerLigne(*B->XiMatiere(), matiere);
    TypeSousMatiere sousMatiere{};
    sousMatiere.NumeroMatiereMere = M1;
    sousMatiere.Libelle = u"Grammaire";
    SM1 = CreerLigne(*B->XiSousMatiere(), sousMatiere);
    sousMatiere.NumeroMatiereMere = M3;
    sousMatiere.Libelle = u"Version";
    SM3 = CreerLigne(*B->XiSousMatiere(), sousMatiere);

    S1 = B.Service(GS_Matiere, M1, C1, 0, P1, 0);
    S2 = B.Service(GS_Matiere, M2, C1, 0, P2, 0);
    SG = B.Service(GS_Matiere, M3, 0, G1, P1, 0);
    SP1 = B.Service(GS_Matiere, M3, C1, G1, P1, SG);
    SP2 = B.Service(GS_Matiere, M3, C2, G1, P1, SG);
    SS1 = B.Service(GS_SousMatiere, SM1, C1, 0, P2, S1);
    SS2 = B.Service(GS_SousMatiere, SM1, C1, 0, P1, S1);
    SGS = B.Service(GS_SousMatiere, SM3, 0, G1, P1, SG);
    SGSP1 = B.Service(GS_SousMatiere, SM3, C1, G1, P1, SGS);

    TypeCours cours{};
    K1 = CreerLigne(*B->XiCours(), cours);
    for (uint32_t ressource : {P2, 99u, P1}) Lien(TGenre::Professeur, ressource);
    Lien(TGenre::Classe, C1);
    TypeDevoir devoir{};
    D1 = CreerLigne(*B->XiDevoir(), devoir);
    for (uint32_t service : {S2, S1}) {
      TypeRelationDevoirService relation{};
      relation.NumeroDevoir = D1;
      relation.NumeroService = service;
      CreerLigne(*B->XiRelationDevoirService(), relation);
    }
  }

  void Lien(TGenre AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource lien{};
    lien.NumeroCours = K1;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    CreerLigne(*B->XiRelationCoursRessource(), lien);
  }

  // Every cursor a walk may move.
  std::vector<TXiCourant*> Curseurs() const {
    return {B->XiEleve(),
            B->XiClasse(),
            B->XiGroupe(),
            B->XiNiveau(),
            B->XiProfesseur(),
            B->XiMatiere(),
            B->XiCours(),
            B->XiDevoir(),
            B->XiService(),
            B->XiRelationRessourceEleve(),
            B->XiRelationCoursRessource(),
            B->XiRelationDevoirService()};
  }
  std::vector<uint32_t> Positions() const {
    std::vector<uint32_t> positions;
    for (TXiCourant* table : Curseurs()) positions.push_back(NumeroCourant(table));
    return positions;
  }

  TBaseCouranteEssai B;
  uint32_t N1, N2, P1, P2, C1, C2, C3, G1, E1, E2, E3, E4, E5, E1aC1, E1bC1;
  uint32_t M1, M2, M3, SM1, SM3, S1, S2, SG, SP1, SP2, SS1, SS2, SGS, SGSP1, K1, D1;
};

using TPositionnerParcours = std::function<void(TEcoleParcours&)>;
using TLancerParcours = std::function<bool(TEcoleParcours&, const TypeFonctionParcours&)>;
using TTableVisitee = std::function<TXiCourant*(TEcoleParcours&)>;

struct CasParcours {
  const char* Nom;
  TPositionnerParcours Positionner;  // the current articles the walk starts from
  TLancerParcours Lancer;
  TTableVisitee Visitee;
  std::function<std::vector<uint32_t>(TEcoleParcours&)> Attendus;
  // The table whose index the walk follows, when it is not the visited one.
  TTableVisitee Parcourue = nullptr;
};

void Acceder(TXiCourant* ATable, uint32_t ANumero) { ATable->GestionCourant()->Acceder(ANumero); }

TTableVisitee Eleves() {
  return [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiEleve(); };
}
TTableVisitee Classes() {
  return [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiClasse(); };
}
TTableVisitee Groupes() {
  return [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiGroupe(); };
}
TTableVisitee Services() {
  return [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiService(); };
}
TTableVisitee Professeurs() {
  return [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiProfesseur(); };
}

const CasParcours kCasParcours[] = {
    {"eleves", [](TEcoleParcours&) {},
     [](TEcoleParcours&, const TypeFonctionParcours& f) { return VlmOutilsBase::ParcourirEleves(f); }, Eleves(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.E1, e.E2, e.E3, e.E4, e.E5};
     }},
    {"eleves de la classe par appartenance", [](TEcoleParcours& e) { Acceder(e.B->XiClasse(), e.C1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirElevesDeLaClasse(f, cDebutParcours, cFinParcours, true);
     },
     Eleves(),
     // By end date: E2 (2025-10-14), E1 (2025-12-31), then E1 and E3 (2026-07-03).
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.E2, e.E1, e.E1, e.E3};
     },
     [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiRelationRessourceEleve(); }},
    {"eleves de la classe rassembles", [](TEcoleParcours& e) { Acceder(e.B->XiClasse(), e.C1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirElevesDeLaClasse(f, cDebutParcours, cFinParcours, false);
     },
     Eleves(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.E1, e.E2, e.E3};
     },
     [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiRelationRessourceEleve(); }},
    {"eleves du groupe", [](TEcoleParcours& e) { Acceder(e.B->XiGroupe(), e.G1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirElevesDuGroupe(f, cDebutParcours, cFinParcours, true);
     },
     Eleves(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.E1, e.E2, e.E5};
     },
     [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiRelationRessourceEleve(); }},
    {"classes de l'eleve par appartenance", [](TEcoleParcours&) {},
     [](TEcoleParcours& e, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirClassesDeLEleve(e.E1, f, true, cDebutParcours, cFinParcours);
     },
     Classes(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.C1, e.C1};
     },
     [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiRelationRessourceEleve(); }},
    {"classes de l'eleve rassemblees", [](TEcoleParcours&) {},
     [](TEcoleParcours& e, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirClassesDeLEleve(e.E2, f, false, cDebutParcours, cFinParcours);
     },
     Classes(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.C1, e.C2};
     },
     [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiRelationRessourceEleve(); }},
    {"groupes de l'eleve courant", [](TEcoleParcours& e) { Acceder(e.B->XiEleve(), e.E2); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirGroupesDeLEleveCourant(f, true, cDebutParcours, cFinParcours);
     },
     Groupes(), [](TEcoleParcours& e) { return std::vector<uint32_t>{e.G1}; },
     [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiRelationRessourceEleve(); }},
    {"classes du groupe", [](TEcoleParcours& e) { Acceder(e.B->XiGroupe(), e.G1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirClassesDuGroupe(f, cDebutParcours, cFinParcours);
     },
     Classes(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.C1, e.C2};
     }},
    {"professeurs du cours, un absent compris", [](TEcoleParcours& e) { Acceder(e.B->XiCours(), e.K1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) { return VlmOutilsBase::ParcourirProfesseursDuCours(f); },
     Professeurs(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.P1, e.P2, 0};
     },
     [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiRelationCoursRessource(); }},
    {"classes du professeur principal, deux fois la classe ou il est les deux",
     [](TEcoleParcours& e) { VlmGlobales::ProfesseurCourant().NumeroProfesseurCourant = e.P1; },
     [](TEcoleParcours&, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirClassesDuProfesseurPrincipalCourant(f);
     },
     Classes(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.C1, e.C1, e.C2};
     }},
    {"services de la classe sans les parties", [](TEcoleParcours& e) { Acceder(e.B->XiClasse(), e.C1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirServicesDeLaClasseCourante(f, false);
     },
     Services(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.S1, e.S2, e.SS1, e.SS2};
     }},
    {"services de la classe avec les parties", [](TEcoleParcours&) {},
     [](TEcoleParcours& e, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirServicesDeLaClasse(e.C1, f, true);
     },
     Services(), [](TEcoleParcours& e) { return std::vector<uint32_t>{e.S1, e.S2, e.SS1, e.SS2, e.SP1, e.SGSP1}; }},
    {"services du groupe", [](TEcoleParcours& e) { Acceder(e.B->XiGroupe(), e.G1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) { return VlmOutilsBase::ParcourirServicesDuGroupeCourant(f); },
     Services(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.SG, e.SGS, e.SP1, e.SGSP1, e.SP2};
     }},
    {"services du devoir", [](TEcoleParcours& e) { Acceder(e.B->XiDevoir(), e.D1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) { return VlmOutilsBase::ParcourirServicesDuDevoirCourant(f); },
     Services(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.S1, e.S2};
     },
     [](TEcoleParcours& e) -> TXiCourant* { return e.B->XiRelationDevoirService(); }},
    {"services de la matiere", [](TEcoleParcours& e) { Acceder(e.B->XiMatiere(), e.M3); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirServicesDeLaMatiereCourante(f);
     },
     Services(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.SG, e.SP1, e.SP2, e.SGS, e.SGSP1};
     }},
    {"services fils du service de groupe", [](TEcoleParcours& e) { Acceder(e.B->XiService(), e.SG); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) { return VlmOutilsBase::ParcourirServicesFils(f); }, Services(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.SP1, e.SP2};
     }},
    {"sous-services d'un service de classe", [](TEcoleParcours& e) { Acceder(e.B->XiService(), e.S1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) { return VlmOutilsBase::ParcourirSousServices(f); }, Services(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.SS1, e.SS2};
     }},
    {"sous-services d'une partie de classe", [](TEcoleParcours& e) { Acceder(e.B->XiService(), e.SP1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) { return VlmOutilsBase::ParcourirSousServices(f); }, Services(),
     [](TEcoleParcours& e) { return std::vector<uint32_t>{e.SGSP1}; }},
    {"services de l'eleve", [](TEcoleParcours& e) { Acceder(e.B->XiEleve(), e.E1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirServicesDeLEleveCourant(f, true, cDebutParcours, cFinParcours);
     },
     Services(), [](TEcoleParcours& e) { return std::vector<uint32_t>{e.S1, e.S2, e.SP1, e.SS1, e.SS2, e.SGSP1}; }},
    {"eleves d'une partie de classe", [](TEcoleParcours& e) { Acceder(e.B->XiService(), e.SP1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirElevesDuServiceCourant(f, cDebutParcours, cFinParcours);
     },
     Eleves(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.E1, e.E2};
     }},
    {"eleves d'un service de classe", [](TEcoleParcours& e) { Acceder(e.B->XiService(), e.S1); },
     [](TEcoleParcours&, const TypeFonctionParcours& f) {
       return VlmOutilsBase::ParcourirElevesDuServiceCourant(f, cDebutParcours, cFinParcours);
     },
     Eleves(),
     [](TEcoleParcours& e) {
       return std::vector<uint32_t>{e.E1, e.E2, e.E3};
     }},
};

// Puts every cursor on a known article before a walk (the walk's own
// starting points applied after).
void PositionnerTout(TEcoleParcours& e, const CasParcours& k) {
  Acceder(e.B->XiEleve(), e.E4);
  Acceder(e.B->XiClasse(), e.C3);
  Acceder(e.B->XiGroupe(), 0);
  Acceder(e.B->XiNiveau(), e.N2);
  Acceder(e.B->XiProfesseur(), e.P2);
  Acceder(e.B->XiMatiere(), e.M2);
  Acceder(e.B->XiCours(), e.K1);
  Acceder(e.B->XiDevoir(), e.D1);
  Acceder(e.B->XiService(), e.S2);
  Acceder(e.B->XiRelationRessourceEleve(), e.E1bC1);
  Acceder(e.B->XiRelationCoursRessource(), 1);
  Acceder(e.B->XiRelationDevoirService(), 2);
  k.Positionner(e);
}

// A callback's moves of the visited and the walked tables' cursors: to
// their first article, or to none.
void DeplacerCurseursParcourus(TEcoleParcours& e, const CasParcours& k, bool APremier) {
  std::vector<TXiCourant*> tables{k.Visitee(e)};
  if (k.Parcourue) tables.push_back(k.Parcourue(e));
  for (TXiCourant* table : tables) {
    if (APremier)
      table->GestionCourant()->AccederAuPremier(table->IndexCreation());
    else
      table->GestionCourant()->Acceder(0);
  }
}

TEST(VlmOutilsBase, ParcoursVisitesOrdreEtPositionsRendues) {
  for (const CasParcours& k : kCasParcours) {
    TEcoleParcours e;
    PositionnerTout(e, k);
    const std::vector<uint32_t> avant = e.Positions();
    std::vector<uint32_t> visites;
    const bool resultat = k.Lancer(e, [&] {
      visites.push_back(NumeroCourant(k.Visitee(e)));
      return false;
    });
    EXPECT_FALSE(resultat) << k.Nom;
    EXPECT_EQ(visites, k.Attendus(e)) << k.Nom;
    EXPECT_EQ(e.Positions(), avant) << k.Nom;
  }
}

TEST(VlmOutilsBase, UnRappelQuiRepondVraiArreteLeParcours) {
  for (const CasParcours& k : kCasParcours) {
    TEcoleParcours e;
    PositionnerTout(e, k);
    const std::vector<uint32_t> avant = e.Positions();
    const std::vector<uint32_t> attendus = k.Attendus(e);
    std::vector<uint32_t> visites;
    const bool resultat = k.Lancer(e, [&] {
      visites.push_back(NumeroCourant(k.Visitee(e)));
      return visites.size() == 1;
    });
    EXPECT_TRUE(resultat) << k.Nom;
    EXPECT_EQ(visites, std::vector<uint32_t>(attendus.begin(), attendus.begin() + 1)) << k.Nom;
    EXPECT_EQ(e.Positions(), avant) << k.Nom;
  }
}

TEST(VlmOutilsBase, UnRappelQuiDeplaceLesCurseursNeDerangePasLeParcours) {
  for (const CasParcours& k : kCasParcours) {
    TEcoleParcours e;
    PositionnerTout(e, k);
    const std::vector<uint32_t> avant = e.Positions();
    std::vector<uint32_t> visites;
    k.Lancer(e, [&] {
      visites.push_back(NumeroCourant(k.Visitee(e)));
      DeplacerCurseursParcourus(e, k, true);
      return false;
    });
    EXPECT_EQ(visites, k.Attendus(e)) << k.Nom;
    EXPECT_EQ(e.Positions(), avant) << k.Nom;
  }
}

TEST(VlmOutilsBase, UnRappelQuiLeveLaisseLesCurseursEnPlace) {
  for (const CasParcours& k : kCasParcours) {
    TEcoleParcours e;
    PositionnerTout(e, k);
    const std::vector<uint32_t> avant = e.Positions();
    EXPECT_THROW(k.Lancer(e,
                          [&]() -> bool {
                            DeplacerCurseursParcourus(e, k, false);
                            throw std::runtime_error("rappel");
                          }),
                 std::runtime_error)
        << k.Nom;
    EXPECT_EQ(e.Positions(), avant) << k.Nom;
  }
}

TEST(VlmOutilsBase, UnRappelQuiSupprimeLAppartenanceCourante) {
  TEcoleParcours e;
  Acceder(e.B->XiClasse(), e.C1);
  TXiRelationRessourceEleve* relations = e.B->XiRelationRessourceEleve();
  std::vector<uint32_t> visites;
  VlmOutilsBase::ParcourirElevesDeLaClasse(
      [&] {
        visites.push_back(NumeroCourant(e.B->XiEleve()));
        return !relations->Supprimer(NumeroCourant(relations));
      },
      cDebutParcours, cFinParcours, true);
  EXPECT_EQ(visites, (std::vector<uint32_t>{e.E2, e.E1, e.E1, e.E3}));
  EXPECT_EQ(relations->NbArticles(), 5u);
}

TEST(VlmOutilsBase, GenresSansEleves) {
  TEcoleParcours e;
  Acceder(e.B->XiClasse(), e.C1);
  Acceder(e.B->XiGroupe(), e.G1);
  for (TGenre genre : {TGenre::Professeur, TGenre::PartieDivision, TGenre::Salle}) {
    int appels = 0;
    EXPECT_FALSE(VlmOutilsBase::ParcourirElevesDeRessource(
        [&] {
          ++appels;
          return true;
        },
        genre, cDebutParcours, cFinParcours, true))
        << static_cast<int>(genre);
    EXPECT_EQ(appels, 0);
  }
}

TEST(VlmOutilsBase, ClassesDuNiveauToutesVisitees) {
  TEcoleParcours e;
  Acceder(e.B->XiNiveau(), e.N1);
  // The walk never stops; it answers the last callback's answer.
  for (const std::vector<bool>& reponses : {std::vector<bool>{true, false}, std::vector<bool>{false, true}}) {
    std::vector<uint32_t> visites;
    const bool resultat = VlmOutilsBase::ParcourirClassesDuNiveau([&] {
      visites.push_back(NumeroCourant(e.B->XiClasse()));
      return reponses[visites.size() - 1];
    });
    EXPECT_EQ(visites, (std::vector<uint32_t>{e.C1, e.C2}));
    EXPECT_EQ(resultat, reponses.back());
  }
  Acceder(e.B->XiNiveau(), e.N2);
  std::vector<uint32_t> visites;
  EXPECT_TRUE(VlmOutilsBase::ParcourirClassesDuNiveau([&] {
    visites.push_back(NumeroCourant(e.B->XiClasse()));
    return true;
  }));
  EXPECT_EQ(visites, (std::vector<uint32_t>{e.C3}));
}

TEST(VlmOutilsBase, AideDesParcours) {
  TEcoleParcours e;
  Acceder(e.B->XiService(), e.SP1);
  EXPECT_TRUE(VlmOutilsBase::AccederServicePere());
  EXPECT_EQ(NumeroCourant(e.B->XiService()), e.SG);
  TypeListeCardinal sousServices;
  Acceder(e.B->XiService(), e.S2);
  VlmOutilsBase::ListeSousServices(e.S1, sousServices);
  EXPECT_EQ(sousServices.Count(), 2);
  EXPECT_EQ(sousServices.Element(0), e.SS1);
  EXPECT_EQ(sousServices.Element(1), e.SS2);
  EXPECT_EQ(NumeroCourant(e.B->XiService()), e.S2);
  // A pupil outside the class over the window is filtered out.
  Acceder(e.B->XiEleve(), e.E4);
  int appels = 0;
  const TypeFonctionParcours compter = [&] {
    ++appels;
    return true;
  };
  EXPECT_FALSE(VlmOutilsBase::FiltrerEleveDeClasse(e.C1, cDebutParcours, cFinParcours, compter)());
  Acceder(e.B->XiEleve(), e.E3);
  EXPECT_TRUE(VlmOutilsBase::FiltrerEleveDeClasse(e.C1, cDebutParcours, cFinParcours, compter)());
  EXPECT_EQ(appels, 1);
}

}  // namespace VlmOutilsBaseTest
