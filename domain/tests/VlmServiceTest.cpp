#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmService.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/BaseCourante.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "tables/reference/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/teaching/TableTrv_Service.h"
#include "tables/teaching/TableTrv_SousMatiere.h"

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
            (std::vector<std::string>{"Service.Supprimer " + std::to_string(s.SP2),
                                      "Service.Creer 1 " + std::to_string(s.Latin) + " " + std::to_string(s.C1) +
                                          " " + std::to_string(s.G) + " " + n + " pere " +
                                          std::to_string(s.B->XiService()->GetIdentDeNumero(s.SG)),
                                      "Service.Creer 1 " + std::to_string(s.Latin) + " " + std::to_string(s.C3) +
                                          " " + std::to_string(s.G) + " " + n + " pere " +
                                          std::to_string(s.B->XiService()->GetIdentDeNumero(s.SG))}));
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

}  // namespace VlmServiceTest
