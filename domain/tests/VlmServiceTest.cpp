#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmService.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/BaseCourante.h"
#include "foundation/OutilDuree.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace VlmServiceTest {

using OutilsCurseur::NumeroCourant;

// A group subject service with class parts for two classes, the group's
// sub-subject service with class parts for the first and a third class,
// and whole-class services, one attached to another.
struct TServicesEssai {
  TServicesEssai() : B(0) {
    P1 = B.Professeur(u"Dupont");
    P2 = B.Professeur(u"Durand");
    C1 = B.Classe(u"6A");
    C2 = B.Classe(u"6B");
    C3 = B.Classe(u"6C");
    G1 = B.Groupe(u"Latin");
    S1 = B.Service(GS_Matiere, 1, C1, 0, P1, 0);
    SS1 = B.Service(GS_SousMatiere, 1, C1, 0, P2, S1);
    SG = B.Service(GS_Matiere, 2, 0, G1, P1, 0);
    SP1 = B.Service(GS_Matiere, 2, C1, G1, P1, SG);
    SP2 = B.Service(GS_Matiere, 2, C2, G1, P1, SG);
    SGS = B.Service(GS_SousMatiere, 2, 0, G1, P1, SG);
    SGSP1 = B.Service(GS_SousMatiere, 2, C1, G1, P1, SGS);
    SGSP3 = B.Service(GS_SousMatiere, 2, C3, G1, P1, SGS);
    Orphelin = B.Service(GS_SousMatiere, 3, C1, G1, P1, 0, 99999);
    Rattache = B.Service(GS_Matiere, 4, C1, 0, P2, 0);
    RattacheAbsent = B.Service(GS_Matiere, 5, C1, 0, P2, 0);
    Rattacher(Rattache, B->XiService()->GetIdentDeNumero(S1));
    Rattacher(RattacheAbsent, 88888);
  }

  void Rattacher(uint32_t AService, uint32_t AIdent) {
    TypeService service;
    B->XiService()->LireArticle(AService, service);
    service.IdentServiceRattachement = AIdent;
    B->XiService()->ModifierArticle(AService, service);
  }
  void Courant(uint32_t AService) { B->XiService()->GestionCourant()->Acceder(AService); }
  uint32_t Courant() const { return NumeroCourant(B->XiService()); }

  TBaseCouranteEssai B;
  uint32_t P1, P2, C1, C2, C3, G1, S1, SS1, SG, SP1, SP2, SGS, SGSP1, SGSP3, Orphelin, Rattache, RattacheAbsent;
};

TEST(TService, ProfesseursDuServiceCourant) {
  TServicesEssai s;
  s.Courant(s.S1);
  EXPECT_TRUE(TService::EstProfesseurDuServiceCourant(s.P1));
  EXPECT_FALSE(TService::EstProfesseurDuServiceCourant(s.P2));
  // A sub-subject service: its teacher and its parent's.
  s.Courant(s.SS1);
  EXPECT_TRUE(TService::EstProfesseurDuServiceCourant(s.P2));
  EXPECT_TRUE(TService::EstProfesseurDuServiceCourant(s.P1));
  s.Courant(0);
  EXPECT_FALSE(TService::EstProfesseurDuServiceCourant(s.P1));
}

TEST(TService, ServiceMatiereDUnePartie) {
  TServicesEssai s;
  const struct {
    const char* Nom;
    uint32_t TServicesEssai::*Depart;
    bool Reponse;
    uint32_t TServicesEssai::*Arrivee;
  } cas[] = {
      {"partie de sous-service: la partie du service de groupe", &TServicesEssai::SGSP1, true, &TServicesEssai::SP1},
      {"sans partie pour la classe: le service de groupe", &TServicesEssai::SGSP3, false, &TServicesEssai::SG},
      {"pere absent: le service reste", &TServicesEssai::Orphelin, false, &TServicesEssai::Orphelin},
      {"service de classe: rien ne bouge", &TServicesEssai::S1, true, &TServicesEssai::S1},
      {"sous-service de classe: rien ne bouge", &TServicesEssai::SS1, true, &TServicesEssai::SS1},
      {"partie de service de matiere: rien ne bouge", &TServicesEssai::SP2, true, &TServicesEssai::SP2},
  };
  for (const auto& k : cas) {
    s.Courant(s.*k.Depart);
    EXPECT_EQ(TService::AccederServiceMatiereDePartie(), k.Reponse) << k.Nom;
    EXPECT_EQ(s.Courant(), s.*k.Arrivee) << k.Nom;
  }
}

TEST(TService, ServiceDeRattachement) {
  TServicesEssai s;
  s.Courant(s.S1);
  EXPECT_TRUE(TService::AccederServiceRattachement());
  EXPECT_EQ(s.Courant(), s.S1);
  s.Courant(s.Rattache);
  EXPECT_TRUE(TService::AccederServiceRattachement());
  EXPECT_EQ(s.Courant(), s.S1);
  s.Courant(s.RattacheAbsent);
  EXPECT_FALSE(TService::AccederServiceRattachement());
  EXPECT_EQ(s.Courant(), s.RattacheAbsent);
}

std::vector<uint32_t> Vecteur(const TDynArray<uint32_t>& ATableau) {
  return std::vector<uint32_t>(ATableau.begin(), ATableau.end());
}
std::vector<uint32_t> Vecteur(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AListe.Count(); ++i) v.push_back(AListe.Element(i));
  return v;
}

// A co-taught subject service of class C1 taught by A, with sub-subject
// services taught by A, B and nobody; a co-taught group subject service of
// teacher A with class parts for C1 and C2 and sub-subject services of A and
// B; a whole-class service of A to which a service of C is attached.
struct TCoEnseignementEssai {
  TCoEnseignementEssai() : B(0) {
    A = B.Professeur(u"Arnaud");
    Bp = B.Professeur(u"Bernard");
    C = B.Professeur(u"Cadet");
    C1 = B.Classe(u"6A");
    C2 = B.Classe(u"6B");
    G = B.Groupe(u"Latin");
    TypeMatiere matiere{};
    matiere.Libelle = u"Mathématiques";
    Matiere = CreerLigne(*B->XiMatiere(), matiere);
    TypeSousMatiere sousMatiere{};
    sousMatiere.NumeroMatiereMere = Matiere;
    sousMatiere.Libelle = u"Géométrie";
    SousMatiere = CreerLigne(*B->XiSousMatiere(), sousMatiere);
    N = B.Service(GS_Matiere, Matiere, C1, 0, A, 0);
    CoEnseigner(N);
    SA = B.Service(GS_SousMatiere, SousMatiere, C1, 0, A, N);
    SB = B.Service(GS_SousMatiere, SousMatiere, C1, 0, Bp, N);
    S0 = B.Service(GS_SousMatiere, SousMatiere, C1, 0, 0, N);
    SG = B.Service(GS_Matiere, Matiere, 0, G, A, 0);
    CoEnseigner(SG);
    SP1 = B.Service(GS_Matiere, Matiere, C1, G, A, SG);
    SP2 = B.Service(GS_Matiere, Matiere, C2, G, A, SG);
    SGA = B.Service(GS_SousMatiere, SousMatiere, 0, G, A, SG);
    SGB = B.Service(GS_SousMatiere, SousMatiere, 0, G, Bp, SG);
    S2 = B.Service(GS_Matiere, Matiere + 1, C2, 0, A, 0);
    R = B.Service(GS_Matiere, Matiere + 2, C2, 0, C, 0);
    TypeService service;
    B->XiService()->LireArticle(R, service);
    service.IdentServiceRattachement = B->XiService()->GetIdentDeNumero(S2);
    B->XiService()->ModifierArticle(R, service);
  }
  void CoEnseigner(uint32_t AService) {
    TypeService service;
    B->XiService()->LireArticle(AService, service);
    service.EstEnCoEnseignement = true;
    B->XiService()->ModifierArticle(AService, service);
  }
  void Courant(uint32_t AService) { B->XiService()->GestionCourant()->Acceder(AService); }
  uint32_t Courant() const { return NumeroCourant(B->XiService()); }

  TBaseCouranteEssai B;
  uint32_t A, Bp, C, C1, C2, G, Matiere, SousMatiere, N, SA, SB, S0, SG, SP1, SP2, SGA, SGB, S2, R;
};

TEST(TService, ServiceZeroPartout) {
  TCoEnseignementEssai s;
  s.Courant(s.N);
  EXPECT_TRUE(Vecteur(TService::GetTableauProfesseursDuService(0, true)).empty());
  EXPECT_TRUE(Vecteur(TService::GetTableauSousServices(0)).empty());
  EXPECT_TRUE(Vecteur(TService::GetListeDesServicesDuProfesseur(0)).empty());
  EXPECT_EQ(TService::StrLibelleMatiere(0), u"");
  EXPECT_EQ(TService::StrMatiere(0), u"");
  EXPECT_EQ(TService::StrSousMatiere(0), u"");
  EXPECT_EQ(TService::StrProfesseursDuService(0, true, MNP_Nom, u"/"), u"");
  EXPECT_EQ(TService::StrInfosProfesseurEtMatiere(0, u" - ", MNP_Nom), u"");
  EXPECT_FALSE(TService::EstProfesseurDuServiceNumero(0, s.A));
  EXPECT_FALSE(TService::EstProfesseurDuService(s.A, 0));
  // Nothing moved.
  EXPECT_EQ(s.Courant(), s.N);
  // With no current service either.
  s.Courant(0);
  EXPECT_FALSE(TService::EstEnseignePar(s.A));
  EXPECT_EQ(TService::NumeroCoEnseignant(), 0u);
  EXPECT_EQ(TService::NbSousServices(), 0);
  EXPECT_EQ(TService::StrLibelleMatiereCourant(), u"");
}

TEST(TService, ProfesseursDUnServiceCoEnseigne) {
  TCoEnseignementEssai s;
  std::vector<uint32_t> avec{0, s.A, s.Bp};
  std::vector<uint32_t> sans{0, s.Bp};
  EXPECT_EQ(Vecteur(TService::GetTableauProfesseursDuService(s.N, true)), avec);
  EXPECT_EQ(Vecteur(TService::GetTableauProfesseursDuService(s.N, false)), sans);
  s.Courant(s.N);
  EXPECT_EQ(TService::NumeroCoEnseignant(), s.Bp);
  EXPECT_EQ(TService::NbProfesseursDesSousServices(), 3);
  EXPECT_EQ(TService::NbSousServices(), 3);
  // A service that is not co-taught has no co-teacher.
  s.Courant(s.S2);
  EXPECT_EQ(TService::NumeroCoEnseignant(), 0u);
  EXPECT_EQ(Vecteur(TService::GetTableauProfesseursDuService(s.S2, true)), std::vector<uint32_t>{s.A});
}

TEST(TService, ServicesDuProfesseurDUnSousService) {
  TCoEnseignementEssai s;
  // The sub-subject teacher of the co-taught group service gets every class
  // part and sub-subject service of it, not the subject service itself.
  std::vector<uint32_t> attendus{s.SP1, s.SP2, s.SGA, s.SGB};
  // ...and, through the whole-class service N, its sub-subject services.
  attendus.push_back(s.SA);
  attendus.push_back(s.SB);
  attendus.push_back(s.S0);
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(Vecteur(TService::GetListeDesServicesDuProfesseur(s.Bp)), attendus);
  EXPECT_EQ(s.Courant(), 0u);
}

TEST(TService, EnseignePar) {
  TCoEnseignementEssai s;
  s.Courant(s.SG);
  EXPECT_TRUE(TService::EstEnseignePar(s.Bp));
  EXPECT_TRUE(TService::EstEnseigneParDansSousService(s.Bp));
  EXPECT_FALSE(TService::EstEnseignePar(s.C));
  // A whole-class subject service is taught by the teacher of a service
  // attached to it; the attached one is not taught by the first's teacher.
  s.Courant(s.S2);
  EXPECT_TRUE(TService::EstEnseignePar(s.C));
  EXPECT_FALSE(TService::EstEnseigneParDansSousService(s.C));
  EXPECT_EQ(s.Courant(), s.S2);
  EXPECT_EQ(TService::NbServicesRattaches(), 1);
  s.Courant(s.R);
  EXPECT_FALSE(TService::EstEnseignePar(s.A));
  uint32_t ident = 0;
  EXPECT_TRUE(TService::EstRattache(ident));
  EXPECT_EQ(ident, s.B->XiService()->GetIdentDeNumero(s.S2));
  EXPECT_EQ(TService::NumeroServiceDeRattachement(), s.S2);
  EXPECT_FALSE(TService::EstServiceFacultatif());
  EXPECT_EQ(s.Courant(), s.R);
}

TEST(TService, LibellesEtProfesseurs) {
  TCoEnseignementEssai s;
  EXPECT_EQ(TService::StrLibelleMatiere(s.N), u"Mathématiques");
  EXPECT_EQ(TService::StrLibelleMatiere(s.SB), u"Géométrie");
  EXPECT_EQ(TService::StrMatiere(s.SB), u"Mathématiques");
  EXPECT_EQ(TService::StrSousMatiere(s.SB), u"Géométrie");
  EXPECT_EQ(TService::StrSousMatiere(s.N), u"");
  // The group service's own teacher left out: its co-teacher alone.
  EXPECT_EQ(TService::StrProfesseursDuService(s.SG, false, MNP_Nom, u"/"), u"Bernard");
}

// The base stays the current one, and so does the service, after a test
// asked on another base.
TEST(TService, TestsSurUneAutreBase) {
  TCoEnseignementEssai s;
  s.Courant(s.S2);
  TBaseCouranteEssai autre(3, true);
  const uint32_t p = autre.Professeur(u"Autre");
  const uint32_t c = autre.Classe(u"5A");
  const uint32_t n = autre.Service(GS_Matiere, 1, c, 0, p, 0);
  autre.Service(GS_SousMatiere, 1, c, 0, p, n);
  Stockage::ChangerBaseCourante(0);
  TNetBase* netBase = ListeNetBases::ListeNetBases()->GetNetBase(3, IPtr<IInstanciateurBase>());
  ASSERT_NE(netBase, nullptr);
  autre->XiService()->GestionCourant()->Acceder(n);
  EXPECT_TRUE(TService::EstProfesseurDuServiceDansBase(netBase, p, n));
  EXPECT_TRUE(TService::EstEnseigneParDansSousServiceDansBase(netBase, p, n));
  EXPECT_FALSE(TService::EstEnseigneParDansSousServiceDansBase(netBase, p + 1, n));
  EXPECT_EQ(Stockage::BaseCourante, 0);
  EXPECT_EQ(s.Courant(), s.S2);
  EXPECT_EQ(NumeroCourant(autre->XiService()), n);
  Stockage::ChangerBaseCourante(3);
}

// A base in conversion: a group service whose part for C2 lost its pupils,
// whose pupils are in C1 and C3 (C3 without part), and a school-life
// subject service whose sub-subject services have one teacher.
struct TConversionServicesEssai {
  TConversionServicesEssai() : B(0, true), Services(B.Base) {
    A = B.Professeur(u"Arnaud");
    C1 = B.Classe(u"6A");
    C2 = B.Classe(u"6B");
    C3 = B.Classe(u"6C");
    G = B.Groupe(u"Latin");
    const TDateTime debut = EncodeDate(2025, 9, 1), fin = EncodeDate(2026, 7, 3);
    const uint32_t e1 = B.Eleve(u"Un"), e3 = B.Eleve(u"Trois");
    B.Appartenance(TypeGenreRessource::Groupe, G, e1, debut, fin);
    B.Appartenance(TypeGenreRessource::Groupe, G, e3, debut, fin);
    B.Appartenance(TypeGenreRessource::Classe, C1, e1, debut, fin);
    B.Appartenance(TypeGenreRessource::Classe, C3, e3, debut, fin);
    TypeMatiere matiere{};
    matiere.Libelle = u"Latin";
    Latin = CreerLigne(*B->XiMatiere(), matiere);
    matiere.Libelle = u"Vie scolaire";
    VieScolaire = CreerLigne(*B->XiMatiere(), matiere);
    SG = B.Service(GS_Matiere, Latin, 0, G, A, 0);
    SP1 = B.Service(GS_Matiere, Latin, C1, G, A, SG);
    SP2 = B.Service(GS_Matiere, Latin, C2, G, A, SG);
    SV = B.Service(GS_Matiere, VieScolaire, C1, 0, A, 0);
  }
  void Convertir(TOpenArray<uint8_t> AVersion) {
    NetBase()->DebuterOperation(onb_ConversionDonnees);
    TService::ConvertirServicesApresChargement(Type_ProduitMorvaneKelsa::CreerVersion(AVersion));
    NetBase()->TerminerOperation(onb_ConversionDonnees);
  }
  TNetBase* NetBase() { return ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>()); }

  TBaseCouranteEssai B;
  TServicesDomaineEssai Services;
  TJournauxDomaineInscrits Journaux;
  uint32_t A, C1, C2, C3, G, Latin, VieScolaire, SG, SP1, SP2, SV;
};

TEST(TService, ConversionDesPartiesDeGroupe) {
  TConversionServicesEssai s;
  s.Convertir({11, 0, 0, 0});
  const std::string n = std::to_string(s.A);
  // The part of C2 goes, the group service gets parts for C1 (refused: it
  // exists) and C3, in the order of the classes.
  EXPECT_EQ(s.Services.Appels(),
            (std::vector<std::string>{
                "Service.Supprimer " + std::to_string(s.SP2),
                "Service.Creer 1 " + std::to_string(s.Latin) + " " + std::to_string(s.C1) + " " + std::to_string(s.G) +
                    " " + n + " pere " + std::to_string(s.B->XiService()->GetIdentDeNumero(s.SG)),
                "Service.Creer 1 " + std::to_string(s.Latin) + " " + std::to_string(s.C3) + " " + std::to_string(s.G) +
                    " " + n + " pere " + std::to_string(s.B->XiService()->GetIdentDeNumero(s.SG))}));
  EXPECT_EQ(s.B->XiService()->NumeroService(GS_Matiere, s.Latin, s.C2, s.G, s.A), 0u);
  EXPECT_NE(s.B->XiService()->NumeroService(GS_Matiere, s.Latin, s.C3, s.G, s.A), 0u);
  // Each deletion and creation is journaled with its ident and reason, the
  // refused creation as not made.
  const std::vector<std::string> lignes = s.Journaux.Lignes();
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_NE(lignes[0].find("Suppression après le chargement de la base|Service d'ident "), std::string::npos)
      << lignes[0];
  EXPECT_NE(lignes[0].find("sans élève"), std::string::npos) << lignes[0];
  EXPECT_NE(lignes[1].find("Création après le chargement de la base non faite"), std::string::npos) << lignes[1];
  EXPECT_NE(lignes[2].find("Création après le chargement de la base|"), std::string::npos) << lignes[2];
}

TEST(TService, ConversionVieScolaireSelonLaVersion) {
  const struct {
    uint8_t Dernier;
    bool Attendu;
  } cas[] = {{11, true}, {12, false}};
  for (const auto& k : cas) {
    TConversionServicesEssai s;
    TService::ConvertirAffichageProfVieScolaire(Type_ProduitMorvaneKelsa::CreerVersion({8, 0, 0, k.Dernier}));
    TypeService service;
    s.B->XiService()->LireArticle(s.SV, service);
    EXPECT_EQ(static_cast<bool>(service.AfficherProfResponsable), k.Attendu) << int(k.Dernier);
  }
}

TEST(TService, ConversionRefuseeContinue) {
  TConversionServicesEssai s;
  s.Services.Journal.Refus.insert("Service.Supprimer " + std::to_string(s.SP2));
  s.Convertir({8, 0, 0, 11});
  // The refused deletion leaves the row; the conversion goes on to the
  // school-life service.
  EXPECT_TRUE(s.B->XiService()->ArticleExiste(s.SP2));
  TypeService service;
  s.B->XiService()->LireArticle(s.SV, service);
  EXPECT_TRUE(service.AfficherProfResponsable);
  EXPECT_NE(s.Journaux.Lignes()[0].find("non faite"), std::string::npos);
}

// Two weekly courses of 2 places identical but for their rooms count once;
// a fortnightly course of 3 places counts 1; a course of another teacher
// and a course that is not a normal one count nothing.
TEST(TService, VolumeHoraireDesCours) {
  TBaseCouranteEssai B(0);
  const uint32_t a = B.Professeur(u"Arnaud"), autre = B.Professeur(u"Autre");
  const uint32_t c = B.Classe(u"6A");
  const uint32_t s = B.Service(GS_Matiere, 7, c, 0, a, 0);
  const uint32_t salle1 = 1, salle2 = 2;
  const auto cours = [&](uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode, uint32_t AProfesseur,
                         uint32_t ASalle, TypeStatutCours AStatut) {
    TypeCours ligne{};
    ligne.NumeroMatiere = 7;
    ligne.Place = APlace;
    ligne.Duree = ADuree;
    ligne.Periode = APeriode;
    ligne.StatutCours = AStatut;
    const uint32_t numero = CreerLigne(*B->XiCours(), ligne);
    for (const auto& [genre, ressource] :
         {std::pair{TypeGenreRessource::Classe, c}, std::pair{TypeGenreRessource::Professeur, AProfesseur},
          std::pair{TypeGenreRessource::Salle, ASalle}}) {
      TypeRelationCoursRessource lien{};
      lien.NumeroCours = numero;
      lien.GenreRessource = genre;
      lien.NumeroRessource = ressource;
      CreerLigne(*B->XiRelationCoursRessource(), lien);
    }
    return numero;
  };
  cours(10, 2, SemaineAB, a, salle1, EnseignementNormal);
  cours(10, 2, SemaineAB, a, salle2, EnseignementNormal);
  cours(20, 3, SemaineA, a, salle1, EnseignementNormal);
  cours(30, 2, SemaineAB, autre, salle1, EnseignementNormal);
  cours(40, 2, SemaineAB, a, salle1, ConseilDeClasse);
  EXPECT_EQ(TService::CalculVolumeHoraire(s), 3u);
  EXPECT_EQ(TService::CalculVolumeHoraire(0), 0u);
}

// A sub-subject service of "Maths" whose sub-subject belongs to "Physique",
// a "Géométrie" under each subject.
struct TSousMatiereEtrangereEssai {
  explicit TSousMatiereEtrangereEssai(bool AChargee) : B(0, AChargee), Services(B.Base) {
    TypeMatiere matiere{};
    matiere.Libelle = u"Maths";
    const uint32_t maths = CreerLigne(*B->XiMatiere(), matiere);
    matiere.Libelle = u"Physique";
    const uint32_t physique = CreerLigne(*B->XiMatiere(), matiere);
    TypeSousMatiere sousMatiere{};
    sousMatiere.Libelle = u"Géométrie";
    sousMatiere.NumeroMatiereMere = physique;
    DeLaPhysique = CreerLigne(*B->XiSousMatiere(), sousMatiere);
    sousMatiere.NumeroMatiereMere = maths;
    DesMaths = CreerLigne(*B->XiSousMatiere(), sousMatiere);
    P = B.Professeur(u"Arnaud");
    C = B.Classe(u"6A");
    G = B.Groupe(u"G");
    Maths = maths;
  }
  uint32_t SousMatiereDe(uint32_t AService) {
    TypeService service;
    B->XiService()->LireArticle(AService, service);
    return service.NumeroMatiere;
  }

  TBaseCouranteEssai B;
  TServicesDomaineEssai Services;
  uint32_t Maths, DeLaPhysique, DesMaths, P, C, G;
};

// The group's sub-subject service goes, with its class part, onto the
// "Géométrie" of "Maths".
TEST(TService, SousMatieresReaffectees) {
  TSousMatiereEtrangereEssai s(false);
  const uint32_t sg = s.B.Service(GS_Matiere, s.Maths, 0, s.G, s.P, 0);
  const uint32_t ssg = s.B.Service(GS_SousMatiere, s.DeLaPhysique, 0, s.G, s.P, sg);
  const uint32_t partie = s.B.Service(GS_SousMatiere, s.DeLaPhysique, s.C, s.G, s.P, ssg);
  EXPECT_EQ(TService::ReaffecterSousMatieresDesSousServices(), 2u);
  EXPECT_EQ(s.Services.Appels().size(), 2u);
  for (const uint32_t n : {ssg, partie}) EXPECT_EQ(s.SousMatiereDe(n), s.DesMaths) << n;
}

// The conversion of a converted base moves a whole-class sub-subject
// service so through the services' interface.
TEST(TService, ConversionDeplaceLaSousMatiere) {
  TSousMatiereEtrangereEssai s(true);
  const uint32_t sm = s.B.Service(GS_Matiere, s.Maths, s.C, 0, s.P, 0);
  const uint32_t ss = s.B.Service(GS_SousMatiere, s.DeLaPhysique, s.C, 0, s.P, sm);
  TNetBase* netBase = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
  netBase->DebuterOperation(onb_ConversionDonnees);
  TService::ConvertirServicesApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 9}));
  netBase->TerminerOperation(onb_ConversionDonnees);
  std::vector<std::string> deplacements;
  for (const std::string& appel : s.Services.Appels())
    if (appel.rfind("Service.ModifierMatiere", 0) == 0) deplacements.push_back(appel);
  EXPECT_EQ(deplacements, (std::vector<std::string>{"Service.ModifierMatiere " + std::to_string(ss) + " 0 " +
                                                    std::to_string(s.DesMaths)}));
  EXPECT_EQ(s.SousMatiereDe(ss), s.DesMaths);
}

void GenreDeClasse(TBaseCouranteEssai& B, uint32_t AClasse, TypeGenreNotation AGenre) {
  TypeClasse classe;
  B->XiClasse()->LireArticle(AClasse, classe);
  classe.GenreNotation = AGenre;
  B->XiClasse()->ModifierArticle(AClasse, classe);
}

uint32_t Bit(TypeGenreNotation AGenre) { return 1u << static_cast<uint32_t>(AGenre); }

// C1 quarterly, C2 half-yearly, C3 yearly; a whole-class service of C2
// attached to S1.
struct TGenresEssai : TServicesEssai {
  TGenresEssai() {
    GenreDeClasse(B, C1, TypeGenreNotation::Trimestrielle);
    GenreDeClasse(B, C2, TypeGenreNotation::Semestrielle);
    GenreDeClasse(B, C3, TypeGenreNotation::Annuelle);
    RattacheC2 = B.Service(GS_Matiere, 6, C2, 0, P2, 0);
    Rattacher(RattacheC2, B->XiService()->GetIdentDeNumero(S1));
  }
  uint32_t RattacheC2;
};

TEST(TService, DeGenreNotationCourant) {
  TGenresEssai s;
  VlmPeriodeNotation::TGardeSelection gardeSelection;
  TypePeriodeNotationCalcul& selection = VlmPeriodeNotation::PeriodeNotationCalcul();
  const struct {
    TypeChoixNotation Choix;
    TypeGenreNotation Genre;
    uint32_t TServicesEssai::*Service;
    bool Attendu;
  } cas[] = {
      // Every kind but the default periods keeps every service.
      {TypeChoixNotation::TousLesDevoirs, TypeGenreNotation::Aucun, &TServicesEssai::SP1, true},
      {TypeChoixNotation::AnneeComplete, TypeGenreNotation::Aucun, &TServicesEssai::SP1, true},
      {TypeChoixNotation::EntreDates, TypeGenreNotation::Aucun, &TServicesEssai::SP1, true},
      {TypeChoixNotation::ParPeriode, TypeGenreNotation::Aucun, &TServicesEssai::SP1, true},
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Trimestrielle, &TServicesEssai::S1, true},
      // Through the service of C2 attached to it.
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Semestrielle, &TServicesEssai::S1, true},
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Annuelle, &TServicesEssai::S1, false},
      // A class part: its own class only.
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Semestrielle, &TServicesEssai::SP1, false},
      // Without class: through its class parts.
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Semestrielle, &TServicesEssai::SG, true},
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Annuelle, &TServicesEssai::SG, false},
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Annuelle, &TServicesEssai::SGS, true},
  };
  for (const auto& k : cas) {
    selection.ChoixNotation = k.Choix;
    selection.InfosPeriodeNotation.GenreNotation = k.Genre;
    s.Courant(s.*k.Service);
    EXPECT_EQ(TService::EstDeGenreNotationCourant(), k.Attendu)
        << static_cast<int>(k.Choix) << " " << static_cast<int>(k.Genre) << " " << s.*k.Service;
    EXPECT_EQ(s.Courant(), s.*k.Service);
  }
  s.Courant(0);
  selection.ChoixNotation = TypeChoixNotation::TousLesDevoirs;
  EXPECT_FALSE(TService::EstDeGenreNotationCourant());
}

TEST(TService, ClassesDuService) {
  TGenresEssai s;
  s.B->XiClasse()->GestionCourant()->Acceder(s.C3);
  const struct {
    uint32_t TServicesEssai::*Service;
    uint32_t Attendus;
  } cas[] = {
      {&TServicesEssai::S1, Bit(TypeGenreNotation::Trimestrielle) | Bit(TypeGenreNotation::Semestrielle)},
      {&TServicesEssai::SP2, Bit(TypeGenreNotation::Semestrielle)},
      {&TServicesEssai::SG, Bit(TypeGenreNotation::Trimestrielle) | Bit(TypeGenreNotation::Semestrielle)},
      {&TServicesEssai::SGS, Bit(TypeGenreNotation::Trimestrielle) | Bit(TypeGenreNotation::Annuelle)},
  };
  for (const auto& k : cas) {
    s.Courant(s.*k.Service);
    uint32_t genres = 0;
    TService::ParcourirClassesDuService(genres);
    EXPECT_EQ(genres, k.Attendus) << s.*k.Service;
    EXPECT_EQ(s.Courant(), s.*k.Service);
    EXPECT_EQ(NumeroCourant(s.B->XiClasse()), s.C3);
  }
  s.Courant(0);
  uint32_t aucun = 0;
  TService::ParcourirClassesDuService(aucun);
  EXPECT_EQ(aucun, 0u);
}

TEST(TService, ServicesMatiereDeLaClasseRetenus) {
  TBaseCouranteEssai B(0);
  const uint32_t p = B.Professeur(u"Dupont");
  const uint32_t c = B.Classe(u"6A"), g = B.Groupe(u"Latin");
  GenreDeClasse(B, c, TypeGenreNotation::Trimestrielle);
  const uint32_t a = B.Service(GS_Matiere, 1, c, 0, p, 0);
  const uint32_t sousService = B.Service(GS_SousMatiere, 1, c, 0, p, a);
  const uint32_t b = B.Service(GS_Matiere, 2, c, 0, p, 0);
  const uint32_t inactif = B.Service(GS_Matiere, 3, c, 0, p, 0);
  const uint32_t sg = B.Service(GS_Matiere, 4, 0, g, p, 0);
  const uint32_t partie = B.Service(GS_Matiere, 4, c, g, p, sg);
  const auto periode = [&](uint32_t AService, uint32_t APeriode, bool AActive) {
    TypeRelationPeriodeNotationService lien{};
    lien.NumeroService = AService;
    lien.NumeroPeriodeNotation = APeriode;
    lien.PeriodeActive = AActive;
    CreerLigne(*B->XiRelationPeriodeNotationService(), lien);
  };
  for (const uint32_t service : {b, a, sousService, sg, partie}) periode(service, 2, true);
  periode(inactif, 2, false);
  const auto visites = [&] {
    std::vector<uint32_t> v;
    TService::ParcourirServicesMatiereDeLaClasse([&] {
      v.push_back(NumeroCourant(B->XiService()));
      return false;
    });
    return v;
  };
  B->XiService()->GestionCourant()->Acceder(b);
  EXPECT_EQ(visites(), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(TService::NbServicesMatiereDeLaClasse(), 2);
  EXPECT_EQ(NumeroCourant(B->XiService()), b);
  // Only a subject service with a class collects anything.
  for (const uint32_t service : {sousService, sg, 0u}) {
    B->XiService()->GestionCourant()->Acceder(service);
    EXPECT_TRUE(visites().empty()) << service;
    EXPECT_EQ(TService::NbServicesMatiereDeLaClasse(), 0) << service;
  }
}

TEST(TService, ServiceDeLElevePourLeDevoir) {
  TBaseCouranteEssai B(0);
  const uint32_t p = B.Professeur(u"Dupont");
  const uint32_t c1 = B.Classe(u"6A"), c2 = B.Classe(u"6B"), c3 = B.Classe(u"6C");
  const uint32_t e = B.Eleve(u"Eleve");
  B.Appartenance(TypeGenreRessource::Classe, c1, e, EncodeDate(2025, 9, 1), EncodeDate(2025, 12, 31));
  B.Appartenance(TypeGenreRessource::Classe, c2, e, EncodeDate(2026, 1, 1), EncodeDate(2026, 7, 3));
  const uint32_t s1 = B.Service(GS_Matiere, 1, c1, 0, p, 0);
  const uint32_t s2 = B.Service(GS_Matiere, 1, c2, 0, p, 0);
  const uint32_t s3 = B.Service(GS_Matiere, 1, c3, 0, p, 0);
  TypePeriodeNotation trimestre{};
  trimestre.Libelle = u"Trimestre 1";
  const uint32_t periode = CreerLigne(*B->XiPeriodeNotation(), trimestre);
  const auto devoir = [&](TDateTime ADate, std::initializer_list<uint32_t> AServices) {
    TypeDevoir d{};
    d.NumeroService = *AServices.begin();
    d.DateDevoir = ADate;
    d.DateCreation = ADate + 0.5;
    d.IdentifiantGUID.D1 = B->XiDevoir()->PlusGrandNumero() + 1;
    const uint32_t numero = CreerLigne(*B->XiDevoir(), d);
    for (const uint32_t service : AServices) {
      TypeRelationDevoirService lien{};
      lien.NumeroDevoir = numero;
      lien.NumeroService = service;
      lien.NumeroPeriodeNotationPrincipale = periode;
      CreerLigne(*B->XiRelationDevoirService(), lien);
    }
    return numero;
  };
  const uint32_t automne = devoir(EncodeDate(2025, 10, 1), {s2, s1, s3});
  const uint32_t hiver = devoir(EncodeDate(2026, 2, 1), {s1, s2});
  const uint32_t ailleurs = devoir(EncodeDate(2026, 2, 2), {s3, s1});
  const uint32_t ete = devoir(EncodeDate(2026, 8, 1), {s1});
  TypeService service{};
  TypeRelationDevoirService lien{};
  EXPECT_TRUE(TService::GetServiceDeLElevePourLeDevoir(e, automne, service, lien));
  EXPECT_EQ(service.NumeroClasse, c1);
  EXPECT_EQ(lien.NumeroService, s1);
  EXPECT_EQ(lien.NumeroDevoir, automne);
  EXPECT_TRUE(TService::GetServiceDeLElevePourLeDevoir(e, hiver, service, lien));
  EXPECT_EQ(lien.NumeroService, s2);
  // No service of the pupil's class: the last link read stays.
  EXPECT_FALSE(TService::GetServiceDeLElevePourLeDevoir(e, ailleurs, service, lien));
  EXPECT_EQ(lien.NumeroDevoir, ailleurs);
  EXPECT_NE(service.NumeroClasse, c2);
  // No class on the test's date: both records untouched.
  lien = TypeRelationDevoirService{};
  lien.NumeroService = 777;
  EXPECT_FALSE(TService::GetServiceDeLElevePourLeDevoir(e, ete, service, lien));
  EXPECT_EQ(lien.NumeroService, 777u);
  EXPECT_ANY_THROW(TService::GetServiceDeLElevePourLeDevoir(e, 999, service, lien));
}

TEST(TService, VolumeHoraireEnTexte) {
  TServicesEssai s;
  const auto volume = [&](uint32_t AService, uint32_t AVolume) {
    TypeService service;
    s.B->XiService()->LireArticle(AService, service);
    service.VolumeHoraire = AVolume;
    s.B->XiService()->ModifierArticle(AService, service);
  };
  volume(s.S1, 3);
  volume(s.SG, 2);
  volume(s.SP1, 5);
  const TypeDuree place = s.B->ParametresGrille()->GetDureePlace();
  const Chaine trois = TOutilDuree::DureeEnChaine(place * 3.0);
  EXPECT_FALSE(trois.empty());
  EXPECT_EQ(VersUtf8(TService::StrVolumeHoraire(s.S1)), VersUtf8(trois));
  // A class part shows its group service's volume, not its own.
  EXPECT_EQ(VersUtf8(TService::StrVolumeHoraire(s.SP1)), VersUtf8(TOutilDuree::DureeEnChaine(place * 2.0)));
  EXPECT_EQ(VersUtf8(TService::StrVolumeHoraire(s.SS1)), "");
  // The orphan class part has no parent.
  volume(s.Orphelin, 4);
  EXPECT_EQ(VersUtf8(TService::StrVolumeHoraire(s.Orphelin)), "");
  EXPECT_ANY_THROW(TService::StrVolumeHoraire(99999));
}

}  // namespace VlmServiceTest
