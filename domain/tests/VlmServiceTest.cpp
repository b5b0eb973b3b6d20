#include <gtest/gtest.h>

#include "domain/OutilsCurseur.h"
#include "domain/VlmService.h"
#include "domain/tests/DomaineEssai.h"
#include "tables/teaching/TableTrv_Service.h"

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

}  // namespace VlmServiceTest
