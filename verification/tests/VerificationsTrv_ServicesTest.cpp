// The business checks of the teaching services over a generated base read
// anew for each case: each fault reported with its text under 12,
// repaired under 13 through the base's own services, then clean under 12.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "verification/VerificationsTrv_Services.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/ServiceRefuseEssai.h"

namespace VerificationsTrv_ServicesTest {

namespace {

using BaseScolaireVerifieeEssai::AvecNumero;
using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;

std::string U8(const Chaine& ATexte) { return VersUtf8(ATexte); }

// The report of the services' verifier: its heading, then the lines.
std::string Rapport(const std::string& ALignes) {
  return ALignes.empty() ? "" : "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurService)\r\n" + ALignes;
}

std::vector<uint32_t> Numeros(TXiClientServeur_* ATable) {
  TDynArray<uint32_t> numeros;
  ATable->GetNumerosArticles(numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

// A generated base with a subject of its own ("Essai", outside every
// subject group), the first class that has a level, the first group and
// the first three teachers in number order.
class TEcole {
 public:
  TEcole() : B(FVerifiee.Base()) {
    EnregistrerVerificationsServices();
    TypeMatiere matiere;
    B.XiMatiere()->InitialiserArticle(matiere);
    matiere.Code = u"ESS";
    matiere.Libelle = u"Essai";
    matiere.NumeroMetaMatiere = 0;
    Matiere = B.XiMatiere()->Creer(matiere);
    for (const uint32_t numero : Numeros(B.XiClasse())) {
      TypeClasse classe;
      B.XiClasse()->LireArticle(numero, classe);
      if (classe.NumeroNiveau == 0 || classe.Nom.empty()) continue;
      if (Classe == 0) {
        Classe = numero;
        NomClasse = U8(classe.Nom);
        Niveau = classe.NumeroNiveau;
      } else {
        AutreClasse = numero;
        break;
      }
    }
    const std::vector<uint32_t> groupes = Numeros(B.XiGroupe());
    for (const uint32_t numero : groupes) {
      TypeGroupe groupe;
      B.XiGroupe()->LireArticle(numero, groupe);
      if (groupe.NomVIRAMEL.empty()) continue;
      Groupe = numero;
      NomGroupe = U8(groupe.NomVIRAMEL);
      break;
    }
    const std::vector<uint32_t> professeurs = Numeros(B.XiProfesseur());
    for (size_t i = 0; i < 3 && i < professeurs.size(); ++i) P[i] = professeurs[i];
  }

  std::string Verifier(TypeOptionsVerification AOptions) {
    return BaseScolaireVerifieeEssai::VerifierTable(B, u"TXiService", AOptions);
  }

  IPtr<IServiceService> Services() {
    IPtr<IServiceService> service;
    ServiceTrv_Service::ServiceService(B.Services(), service);
    return service;
  }

  uint32_t SousMatiere(uint32_t AMatiere, const Chaine& ALibelle) {
    IPtr<IServiceSousMatiere> service;
    ServiceTrv_SousMatiere::ServiceSousMatiere(B.Services(), service);
    uint32_t numero = 0;
    service->Creer(AMatiere, ALibelle, numero);
    return numero;
  }

  // A subject service made through the service, as a person would.
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur, uint32_t AMatiere = 0) {
    TypeService service;
    B.XiService()->InitialiserArticle(service);
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere != 0 ? AMatiere : Matiere;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    service.NumeroProfesseur = AProfesseur;
    uint32_t numero = 0;
    Services()->Creer(service, TOpenArray<uint32_t>(), numero);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  uint32_t SousService(uint32_t APere, uint32_t ASousMatiere, uint32_t AProfesseur) {
    uint32_t numero = 0;
    Services()->CreerSousService(APere, ASousMatiere, 256, false, false, AProfesseur, numero);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  // The first class part of a group service (made for the class when the
  // group's pupils gave it none).
  uint32_t Partie(uint32_t AServiceGroupe) {
    const TypeListeCardinal fils = B.XiService()->NumerosServicesFils(AServiceGroupe);
    if (fils.Count() > 0) return fils.Element(0);
    uint32_t numero = 0;
    Services()->CreerServicePartieGroupePourClasse(AServiceGroupe, Classe, numero);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  // Below the services, as a damaged file would hold it.
  void Ecrire(uint32_t AService, const std::function<void(TypeService&)>& AChangement) {
    TypeService service;
    B.XiService()->LireArticle(AService, service);
    AChangement(service);
    ASSERT_TRUE(B.XiService()->TXiCourant::Modifier(AService, &service));
  }

  TypeService Lire(uint32_t AService) {
    TypeService service;
    B.XiService()->LireArticle(AService, service);
    return service;
  }

  std::string NomClasseDe(uint32_t AService) {
    TypeClasse classe;
    B.XiClasse()->LireArticle(Lire(AService).NumeroClasse, classe);
    return U8(classe.Nom);
  }

 private:
  TBaseScolaireVerifiee FVerifiee;

 public:
  TBaseXiVlm& B;
  uint32_t Matiere = 0, Classe = 0, AutreClasse = 0, Niveau = 0, Groupe = 0;
  uint32_t P[3] = {0, 0, 0};
  std::string NomClasse, NomGroupe;
};

// A grading-period service that answers every change without making it,
// in place of the base's own while it lasts.
class TServicePeriodesSansEffet : public TObjetInterfacable, public IServiceRelationPeriodeNotationService {
 public:
  TServicePeriodesSansEffet() : TObjetInterfacable(true) {}
  void CreerSurModele(TypeRelationPeriodeNotationService&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void ModifierPeriodeActive(uint32_t, bool) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePeriodesSansEffet, IServiceRelationPeriodeNotationService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// A teaching-service service that refuses every call (the interface's
// own answer), in place of the base's own while it lasts.
using TServicesRefuses = ServiceRefuseEssai::TRefus<IServiceService>;

class TPeriodesSansEffet {
 public:
  explicit TPeriodesSansEffet(TBaseXiVlm& ABase)
      : FBase(ABase), FAvant(ABase.Services()->GetProxy(IServiceRelationPeriodeNotationService::IID)) {
    auto* service = new TServicePeriodesSansEffet();
    FService = IPtr<IInterface>(static_cast<IServiceRelationPeriodeNotationService*>(service));
    FBase.Services()->SetProxy(IServiceRelationPeriodeNotationService::IID, FService.get());
  }
  ~TPeriodesSansEffet() { FBase.Services()->SetProxy(IServiceRelationPeriodeNotationService::IID, FAvant.get()); }

 private:
  TBaseXiVlm& FBase;
  IPtr<IInterface> FAvant;
  IPtr<IInterface> FService;
};

}  // namespace

TEST(Services, BaseGenereePropre) {
  TEcole e;
  ASSERT_NE(e.Classe, 0u);
  ASSERT_NE(e.Groupe, 0u);
  ASSERT_NE(e.P[2], 0u);
  EXPECT_EQ(e.Verifier(12), "");
  EXPECT_EQ(e.Verifier(13), "");
}

// The parent of a whole-class subject service is itself; that of a class
// part, the group service of its group and teacher. A service at fault is
// deleted, silently.
TEST(Services, ServicePere) {
  struct TCas {
    const char* Cas;
    // whole class: 0 itself, 1 none, 2 another service; class part: 3 its
    // group's, 4 another teacher's; sub-subject service: 5 its class's, 6
    // another class's
    int Pere;
    bool Faute;
  };
  const std::vector<TCas> cas = {{"classe entière, lui-même", 0, false},
                                 {"classe entière, sans père", 1, true},
                                 {"classe entière, un autre service", 2, true},
                                 {"partie, service du groupe", 3, false},
                                 {"partie, groupe d'un autre professeur", 4, true},
                                 {"sous-service, service de sa classe", 5, false},
                                 {"sous-service, service d'une autre classe", 6, true}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    TEcole e;
    uint32_t service = 0;
    std::string texte;
    // What the wrong parent says of its own: it has a child of another
    // teacher.
    std::string autreFaute;
    if (c.Pere <= 2) {
      service = e.Service(e.Classe, 0, e.P[0]);
      uint32_t ident = c.Pere == 0 ? e.Lire(service).Ident : 0;
      if (c.Pere == 2) {
        // Another subject's service of the same teacher: its children keep
        // their teacher.
        TypeMatiere autre;
        e.B.XiMatiere()->InitialiserArticle(autre);
        autre.Code = u"AUT";
        autre.Libelle = u"Autre";
        ident = e.Lire(e.Service(e.Classe, 0, e.P[0], e.B.XiMatiere()->Creer(autre))).Ident;
      }
      e.Ecrire(service, [&](TypeService& S) { S.IdentServicePere = ident; });
      texte =
          "Vérification : Erreur d'autoréférencement service père pour un service classe / groupe entier(e) "
          "Essai (Matière) > " +
          e.NomClasse;
    } else if (c.Pere >= 5) {
      service = e.SousService(e.Service(e.Classe, 0, e.P[0]), e.SousMatiere(e.Matiere, u"Oral"), e.P[0]);
      if (c.Pere == 6) {
        ASSERT_NE(e.AutreClasse, 0u);
        const uint32_t ident = e.Lire(e.Service(e.AutreClasse, 0, e.P[0])).Ident;
        e.Ecrire(service, [&](TypeService& S) { S.IdentServicePere = ident; });
      }
      texte =
          "Vérification : Erreur de référencement service père du sous-service en classe / groupe entier(e) "
          "Oral (Sous-Matière) > " +
          e.NomClasse;
    } else {
      service = e.Partie(e.Service(0, e.Groupe, e.P[0]));
      if (c.Pere == 4) {
        const uint32_t ident = e.Lire(e.Service(0, e.Groupe, e.P[1])).Ident;
        e.Ecrire(service, [&](TypeService& S) { S.IdentServicePere = ident; });
        autreFaute =
            "\r\nProfesseur différent du service en groupe pour le service partieEssai (Matière) > " + e.NomGroupe;
      }
      texte = "Vérification : Erreur de référencement service père du service partie Essai (Matière) > " +
              e.NomClasseDe(service) + " > " + e.NomGroupe;
    }
    EXPECT_EQ(e.Verifier(12), Rapport(c.Faute ? texte + autreFaute : ""));
    if (!c.Faute) continue;
    EXPECT_EQ(e.Verifier(13), Rapport(texte));
    EXPECT_FALSE(e.B.XiService()->ArticleExiste(service));
    EXPECT_EQ(e.Verifier(12), "");
  }
}

// A class's subject service needs the link of its subject group with the
// class's level; the correction makes it and the re-test passes.
TEST(Services, RelationNiveauMetaMatiere) {
  TEcole e;
  const std::vector<uint32_t> metas = Numeros(e.B.XiMetaMatiere());
  ASSERT_FALSE(metas.empty());
  const uint32_t meta = metas.front();
  const uint32_t service = e.Service(e.Classe, 0, e.P[0]);
  TypeMatiere matiere;
  e.B.XiMatiere()->LireArticle(e.Matiere, matiere);
  matiere.NumeroMetaMatiere = meta;
  ASSERT_TRUE(e.B.XiMatiere()->TXiCourant::Modifier(e.Matiere, &matiere));
  TXiRelationNiveauMetaMatiere* liens = e.B.XiRelationNiveauMetaMatiere();
  if (const uint32_t lien = liens->NumeroRelation(meta, e.Niveau)) liens->Supprimer(lien);
  const std::string faute =
      AvecNumero("RelationNiveauMetamatière manquante (Table TXiService ArticleNumero {n})", service);
  EXPECT_EQ(e.Verifier(12), Rapport(faute));
  EXPECT_EQ(e.Verifier(13), Rapport(faute));
  EXPECT_NE(liens->NumeroRelation(meta, e.Niveau), 0u);
  EXPECT_EQ(e.Verifier(12), "");
}

// Co-teaching: more than one teacher in the sub-subject services, the
// service's own among them.
TEST(Services, CoEnseignement) {
  struct TCas {
    const char* Cas;
    std::vector<int> Professeurs;  // of the sub-subject services, as ranks in P
    bool MonoEnseignant;
    int Responsable;  // after the correction
    bool ResteCoEnseigne;
  };
  const std::vector<TCas> cas = {
      {"sans sous-service", {}, true, 0, false},
      {"un seul autre professeur", {1, 1}, true, 1, false},
      {"deux autres professeurs", {1, 2}, false, 0, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    TEcole e;
    const uint32_t service = e.Service(e.Classe, 0, e.P[0]);
    const Chaine libelles[] = {u"Oral", u"Écrit"};
    for (size_t i = 0; i < c.Professeurs.size(); ++i)
      e.SousService(service, e.SousMatiere(e.Matiere, libelles[i]), e.P[c.Professeurs[i]]);
    e.Ecrire(service, [](TypeService& S) { S.EstEnCoEnseignement = true; });
    const std::string libelle = "Essai (Matière) > " + e.NomClasse;
    TypeProfesseur premier;
    e.B.XiProfesseur()->LireArticle(e.P[1], premier);
    const std::string faute = "Vérification : service en coenseignement incohérent " + libelle +
                              (c.MonoEnseignant ? std::string(" > Service Mono-enseignant")
                                                : " > Sous-service manquant pour le professeur " + U8(premier.Nom));
    EXPECT_EQ(e.Verifier(12), Rapport(faute));
    EXPECT_EQ(e.Verifier(13), Rapport(faute + "\r\nCorrection du service en co-enseignement " + libelle));
    const TypeService corrige = e.Lire(service);
    EXPECT_EQ(static_cast<bool>(corrige.EstEnCoEnseignement), c.ResteCoEnseigne);
    EXPECT_EQ(corrige.NumeroProfesseur, e.P[c.Responsable]);
    if (!c.Professeurs.empty()) EXPECT_EQ(e.B.XiService()->NumerosSousServicesDeProfesseur(service, e.P[0]).Count(), 1);
    EXPECT_EQ(e.Verifier(12), "");
  }
}

// The class parts of a group service have its teacher: the group service
// gives it to them (which also mends the part's parentage).
TEST(Services, ProfesseurDesPartiesDuServiceEnGroupe) {
  TEcole e;
  const uint32_t groupe = e.Service(0, e.Groupe, e.P[0]);
  const uint32_t partie = e.Partie(groupe);
  e.Ecrire(partie, [&](TypeService& S) { S.NumeroProfesseur = e.P[1]; });
  const std::string faute =
      "Professeur différent du service en groupe pour le service partieEssai (Matière) > " + e.NomGroupe;
  const std::string pere = "Vérification : Erreur de référencement service père du service partie Essai (Matière) > " +
                           e.NomClasseDe(partie) + " > " + e.NomGroupe;
  EXPECT_EQ(e.Verifier(12), Rapport(faute + "\r\n" + pere));
  EXPECT_EQ(e.Verifier(13), Rapport(faute));
  EXPECT_EQ(e.Lire(partie).NumeroProfesseur, e.P[0]);
  EXPECT_EQ(e.Verifier(12), "");
}

// A sub-subject service on a sub-subject of another subject moves to the
// sub-subject of the same label under its parent's subject, made when
// missing.
TEST(Services, MatiereMereDuSousService) {
  for (const bool existe : {true, false}) {
    SCOPED_TRACE(existe ? "libellé présent dans la matière" : "libellé absent de la matière");
    TEcole e;
    TypeMatiere autre;
    e.B.XiMatiere()->InitialiserArticle(autre);
    autre.Code = u"AUT";
    autre.Libelle = u"Autre";
    const uint32_t matiereAutre = e.B.XiMatiere()->Creer(autre);
    const uint32_t service = e.Service(e.Classe, 0, e.P[0]);
    const uint32_t oral = existe ? e.SousMatiere(e.Matiere, u"Oral") : 0;
    const uint32_t sous = e.SousService(service, e.SousMatiere(e.Matiere, u"Provisoire"), e.P[0]);
    const uint32_t ailleurs = e.SousMatiere(matiereAutre, u"Oral");
    e.Ecrire(sous, [&](TypeService& S) { S.NumeroMatiere = ailleurs; });
    const std::string faute =
        "La sous-matière n'existe pas dans la matière du serviceOral (Sous-Matière) > " + e.NomClasse;
    EXPECT_EQ(e.Verifier(12), Rapport(faute));
    EXPECT_EQ(e.Verifier(13), Rapport(faute));
    const uint32_t cible = e.B.XiSousMatiere()->NumeroSousMatiere(e.Matiere, u"Oral", false);
    ASSERT_NE(cible, 0u);
    if (existe) EXPECT_EQ(cible, oral);
    EXPECT_EQ(e.Lire(sous).NumeroMatiere, cible);
    EXPECT_EQ(e.Verifier(12), "");
  }
}

// Each grading period of a sub-subject service is one of its parent's,
// active there when it is here.
TEST(Services, PeriodesDuSousService) {
  struct TCas {
    const char* Cas;
    bool LienDuPereSupprime;  // else made inactive
    bool ServiceSansEffet;
  };
  const std::vector<TCas> cas = {{"période absente du père", true, false},
                                 {"période inactive chez le père", false, false},
                                 {"réparation sans effet", true, true}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    TEcole e;
    const uint32_t service = e.Service(e.Classe, 0, e.P[0]);
    const uint32_t sous = e.SousService(service, e.SousMatiere(e.Matiere, u"Oral"), e.P[0]);
    TXiRelationPeriodeNotationService* liens = e.B.XiRelationPeriodeNotationService();
    const TypeListeCardinal liensDuSous = liens->NumerosRelationsDeService(sous);
    ASSERT_GT(liensDuSous.Count(), 0);
    TypeRelationPeriodeNotationService lien;
    liens->LireArticle(liensDuSous.Element(0), lien);
    const uint32_t periode = lien.NumeroPeriodeNotation;
    const uint32_t lienDuPere = liens->NumeroRelation(periode, service);
    ASSERT_NE(lienDuPere, 0u);
    if (c.LienDuPereSupprime) {
      ASSERT_TRUE(liens->Supprimer(lienDuPere));
    } else {
      TypeRelationPeriodeNotationService lu;
      liens->LireArticle(lienDuPere, lu);
      lu.PeriodeActive = false;
      ASSERT_TRUE(liens->TXiCourant::Modifier(lienDuPere, &lu));
      liens->LireArticle(liensDuSous.Element(0), lu);
      lu.PeriodeActive = true;
      ASSERT_TRUE(liens->TXiCourant::Modifier(liensDuSous.Element(0), &lu));
    }
    const std::string faute =
        AvecNumero(c.LienDuPereSupprime ? "Période de notation éronnée pour le sous service (Table TXiService "
                                          "ArticleNumero {n})"
                                        : "Période active de notation differente de son service pour le sous "
                                          "service (Table TXiService ArticleNumero {n})",
                   sous);
    EXPECT_EQ(e.Verifier(12), Rapport(faute));
    if (c.ServiceSansEffet) {
      // A repair that changes nothing is made once: the re-test says the
      // fault again and the verification goes on.
      const TPeriodesSansEffet sansEffet(e.B);
      EXPECT_EQ(e.Verifier(13), Rapport(faute + "\r\n" + faute));
      EXPECT_EQ(e.Verifier(12), Rapport(faute));
      continue;
    }
    EXPECT_EQ(e.Verifier(13), Rapport(faute));
    const uint32_t apres = liens->NumeroRelation(periode, service);
    ASSERT_NE(apres, 0u);
    TypeRelationPeriodeNotationService lu;
    liens->LireArticle(apres, lu);
    EXPECT_TRUE(lu.PeriodeActive);
    EXPECT_EQ(e.Verifier(12), "");
  }
}

// Only a class part is attached, to a whole-class subject service: the
// attachment is cleared and the re-test passes.
TEST(Services, ServiceDeRattachement) {
  struct TCas {
    const char* Cas;
    int Service;   // 0 sub-subject service, 1 whole-class service, 2 class part
    int Rattache;  // 0 whole-class service, 1 sub-subject service, 2 group service
    const char* Faute;
  };
  const std::vector<TCas> cas = {
      {"sous-service", 0, 0, "Le service possède un service de rattachement alors qu'il est un sous service."},
      {"service en classe entière", 1, 0,
       "Le service possède un service de rattachement alors qu'il n'est pas un service partie."},
      {"partie rattachée à un sous-service", 2, 1, "Le service rattaché au service est un sous service."},
      {"partie rattachée à un service en groupe", 2, 2,
       "Le service rattaché au service n'est pas un service en classe entière."},
      {"partie rattachée à un service en classe", 2, 0, nullptr},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    TEcole e;
    const uint32_t classe = e.Service(e.Classe, 0, e.P[0]);
    const uint32_t sousService = e.SousService(classe, e.SousMatiere(e.Matiere, u"Oral"), e.P[0]);
    const uint32_t groupe = e.Service(0, e.Groupe, e.P[1]);
    const uint32_t partie = e.Partie(groupe);
    const uint32_t service = c.Service == 0 ? sousService : c.Service == 1 ? classe : partie;
    const uint32_t rattache = c.Rattache == 0 ? e.Service(e.Classe, 0, e.P[2]) : c.Rattache == 1 ? sousService : groupe;
    const uint32_t ident = e.Lire(rattache).Ident;
    e.Ecrire(service, [&](TypeService& S) { S.IdentServiceRattachement = ident; });
    if (c.Faute == nullptr) {
      EXPECT_EQ(e.Verifier(12), "");
      continue;
    }
    const std::string faute = AvecNumero(std::string(c.Faute) + " (Table TXiService ArticleNumero {n})", service);
    EXPECT_EQ(e.Verifier(12), Rapport(faute));
    EXPECT_EQ(e.Verifier(13), Rapport(faute + "\r\nModification article effectuée"));
    EXPECT_EQ(e.Lire(service).IdentServiceRattachement, 0u);
    EXPECT_EQ(e.Verifier(12), "");
  }
}

// A repair the teaching services refuse changes nothing and ends neither
// the verification nor the article's other checks: the next verification
// finds the fault again.
TEST(Services, ReparationsRefusees) {
  for (const bool pere : {true, false}) {
    SCOPED_TRACE(pere ? "service père" : "matière mère");
    TEcole e;
    const uint32_t service = e.Service(e.Classe, 0, e.P[0]);
    uint32_t fautif = service;
    std::string faute;
    if (pere) {
      e.Ecrire(service, [](TypeService& S) { S.IdentServicePere = 0; });
      faute =
          "Vérification : Erreur d'autoréférencement service père pour un service classe / groupe entier(e) "
          "Essai (Matière) > " +
          e.NomClasse;
    } else {
      TypeMatiere autre;
      e.B.XiMatiere()->InitialiserArticle(autre);
      autre.Code = u"AUT";
      autre.Libelle = u"Autre";
      const uint32_t ailleurs = e.SousMatiere(e.B.XiMatiere()->Creer(autre), u"Oral");
      fautif = e.SousService(service, e.SousMatiere(e.Matiere, u"Provisoire"), e.P[0]);
      e.Ecrire(fautif, [&](TypeService& S) { S.NumeroMatiere = ailleurs; });
      faute = "La sous-matière n'existe pas dans la matière du serviceOral (Sous-Matière) > " + e.NomClasse;
    }
    const TypeService avant = e.Lire(fautif);
    {
      const TServicesRefuses refus(e.B);
      EXPECT_EQ(e.Verifier(13), Rapport(faute));
    }
    ASSERT_TRUE(e.B.XiService()->ArticleExiste(fautif));
    EXPECT_EQ(e.Lire(fautif).NumeroMatiere, avant.NumeroMatiere);
    EXPECT_EQ(e.Verifier(12), Rapport(faute));
  }
}

// A service deleted for its parent first lets go of the assessments it
// shares with other services, so that their marks in its class stay.
TEST(Services, ServicePereDevoirPartage) {
  TEcole e;
  TXiRelationDevoirService* liens = e.B.XiRelationDevoirService();
  const auto notes = [&](uint32_t ADevoir) {
    int32_t nombre = 0;
    for (const uint32_t note : Numeros(e.B.XiNoteDEleve())) {
      TypeNoteDEleve lue;
      e.B.XiNoteDEleve()->LireArticle(note, lue);
      if (lue.NumeroDevoir == ADevoir) ++nombre;
    }
    return nombre;
  };
  TypeRelationDevoirService modele{};
  for (const uint32_t lien : Numeros(liens)) {
    liens->LireArticle(lien, modele);
    if (e.Lire(modele.NumeroService).NumeroClasse != 0 && notes(modele.NumeroDevoir) > 0) break;
    modele.NumeroDevoir = 0;
  }
  ASSERT_NE(modele.NumeroDevoir, 0u);
  const int32_t notesAvant = notes(modele.NumeroDevoir);
  const uint32_t service = e.Service(e.Lire(modele.NumeroService).NumeroClasse, 0, e.P[0]);
  const int32_t liensAvant = liens->NumerosRelationsDeDevoir(modele.NumeroDevoir).Count();
  TypeRelationDevoirService partage = modele;
  partage.NumeroService = service;
  ASSERT_NE(liens->Creer(&partage), 0u);
  e.Ecrire(service, [](TypeService& S) { S.IdentServicePere = 0; });
  const std::string faute =
      "Vérification : Erreur d'autoréférencement service père pour un service classe / groupe entier(e) Essai "
      "(Matière) > " +
      e.NomClasseDe(service);
  EXPECT_EQ(e.Verifier(13), Rapport(faute));
  EXPECT_FALSE(e.B.XiService()->ArticleExiste(service));
  EXPECT_EQ(liens->NumerosRelationsDeDevoir(modele.NumeroDevoir).Count(), liensAvant);
  EXPECT_EQ(notes(modele.NumeroDevoir), notesAvant);
  EXPECT_EQ(e.Verifier(12), "");
}

}  // namespace VerificationsTrv_ServicesTest
