// The progressions' service on a small school base: a level, a subject,
// classes, teachers and subject services, some co-taught through
// sub-subject services. The teachers' links and the progression folders
// are the program's own services, seen through recording doubles that
// journal each call and hand it on (so that a call can be made to fail);
// the folders' tree links, lesson contents and homework are doubles only.
// The default progression of a service for exactly its teachers, the
// creators' and the copy's single transaction, the loop over the subject
// services that keeps what it did before a failure, the deletion's
// cascade and its rollback.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgression.h"
#include "services/interfaces/ServiceTrv_RelationProgressionProfesseur.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "services/lesson-book/ImplServiceTrv_DossierProgression.h"
#include "services/lesson-book/ImplServiceTrv_Progression.h"
#include "services/lesson-book/ImplServiceTrv_RelationProgressionProfesseur.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServicesProgressionTest {

using CalendriersEssai::N;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
using VN = std::vector<uint32_t>;

const std::string cLien = "IServiceRelationProgressionProfesseur.Creer(";
const std::string cDossiers = "IServiceDossierProgression.";

class Progressions : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    auto* liens = CreerService<TServiceRelationProgressionProfesseur>(B.Liste(), &B.Base(), B.NetBase());
    Simuler(DescriptionServiceRelationProgressionProfesseur, IPtr<IInterface>(liens->CommeInterface()));
    auto* dossiers = CreerService<TServiceDossierProgression>(B.Liste(), &B.Base(), B.NetBase());
    Simuler(DescriptionServiceDossierProgression, IPtr<IInterface>(dossiers->CommeInterface()));
    Simuler(DescriptionServiceContenuDeCours);
    Simuler(DescriptionServiceTravailAFaire);
    Simuler(DescriptionServiceRelationDossierProgression);
    // A copied sub-folder is hung under its copied parent.
    Agir("IServiceRelationDossierProgression.Creer", [this](void* const* A) {
      const uint32_t pere = ArgumentService<uint32_t>(A, 0);
      ArgumentService<uint32_t>(A, 2) =
          LigneBrute(Arbre(), TypeRelationDossierProgression{0, pere, ArgumentService<uint32_t>(A, 1),
                                                             Arbre().DernierOrdreDeFils(pere) + 1});
    });
    CreerService<TServiceProgression>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceProgression>(B.Liste());

    TypeNiveau niveau{};
    niveau.Libelle = u"6ème";
    Niveau = LigneBrute(*Base().XiNiveau(), niveau);
    niveau.Libelle = u"5ème";
    AutreNiveau = LigneBrute(*Base().XiNiveau(), niveau);
    TypeMatiere matiere{};
    matiere.Code = u"FRANC";
    matiere.Libelle = u"Français";
    Matiere = LigneBrute(*Base().XiMatiere(), matiere);
    matiere.Code = u"MATHS";
    matiere.Libelle = u"Mathématiques";
    AutreMatiere = LigneBrute(*Base().XiMatiere(), matiere);
    Classe6 = Classe(u"6A", Niveau);
    Classe5 = Classe(u"5A", AutreNiveau);
    // Numbered as they are made: P4 below P7 below P9.
    P4 = Professeur(u"QUATRE");
    P7 = Professeur(u"SEPT");
    P9 = Professeur(u"NEUF");
    ASSERT_LT(P4, P7);
    ASSERT_LT(P7, P9);
  }
  void TearDown() override { S.reset(); }

  TXiProgression& Xi() const { return *Base().XiProgression(); }
  TXiRelationProgressionProfesseur& Liens() const { return *Base().XiRelationProgressionProfesseur(); }
  TXiDossierProgression& Dossiers() const { return *Base().XiDossierProgression(); }
  TXiRelationDossierProgression& Arbre() const { return *Base().XiRelationDossierProgression(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), &Liens(), &Dossiers(), &Arbre()}); }

  uint32_t Classe(const Chaine& ANom, uint32_t ANiveau) const {
    TypeClasse classe{};
    classe.Nom = ANom;
    classe.NumeroNiveau = ANiveau;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t Professeur(const Chaine& ANom) const {
    TypeProfesseur professeur{};
    professeur.Nom = ANom;
    return LigneBrute(*Base().XiProfesseur(), professeur);
  }
  // A subject service of the class; each co-teacher teaches a sub-subject
  // service under it.
  uint32_t ServiceMatiere(uint32_t AClasse, uint32_t AProfesseur, const VN& ACoEnseignants = {},
                          uint32_t AMatiere = 0) {
    TypeService service{};
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere != 0 ? AMatiere : Matiere;
    service.NumeroClasse = AClasse;
    service.NumeroProfesseur = AProfesseur;
    service.EstEnCoEnseignement = Boolean(!ACoEnseignants.empty());
    const uint32_t numero = LigneBrute(*Base().XiService(), service);
    const uint32_t ident = Lire(*Base().XiService(), numero).Ident;
    for (const uint32_t coEnseignant : ACoEnseignants) {
      TypeService sousService{};
      sousService.GenreService = GS_SousMatiere;
      sousService.NumeroMatiere = ++FSousMatieres;
      sousService.NumeroClasse = AClasse;
      sousService.NumeroProfesseur = coEnseignant;
      sousService.IdentServicePere = ident;
      LigneBrute(*Base().XiService(), sousService);
    }
    return numero;
  }
  uint32_t Progression(const Chaine& ATitre, const VN& AProfesseurs, uint32_t ANiveau = 0, uint32_t AMatiere = 0) {
    const uint32_t numero = LigneBrute(
        Xi(), TypeProgression{0, ATitre, ANiveau != 0 ? ANiveau : Niveau, AMatiere != 0 ? AMatiere : Matiere, u""});
    for (const uint32_t professeur : AProfesseurs)
      LigneBrute(Liens(), TypeRelationProgressionProfesseur{0, numero, professeur});
    return numero;
  }
  uint32_t Dossier(uint32_t AProgression, const Chaine& ATitre, int32_t AOrdre, uint32_t APere = 0) {
    const uint32_t numero = LigneBrute(Dossiers(), TypeDossierProgression{0, AProgression, ATitre, AOrdre});
    if (APere != 0) LigneBrute(Arbre(), TypeRelationDossierProgression{0, APere, numero, 1});
    return numero;
  }

  VN Professeurs(uint32_t AProgression) const { return Numeros(Liens().NumerosProfesseursDeProgression(AProgression)); }
  VN ProgressionsDe(uint32_t ANiveau) const {
    return Numeros(Xi().NumerosProgressionsDeNiveauEtMatiere(ANiveau, Matiere));
  }
  // The progression's folders listed in it (Ordre above 0), by title.
  std::vector<Chaine> Titres(uint32_t AProgression) const {
    std::vector<Chaine> titres;
    for (const uint32_t dossier : Dossiers().NumerosDossiersDeProgression(AProgression))
      titres.push_back(Lire(Dossiers(), dossier).Titre);
    return titres;
  }
  V AppelsDepuis(size_t ADebut) const {
    return V(D.Journal().begin() + static_cast<std::ptrdiff_t>(ADebut), D.Journal().end());
  }
  // The call of the doubles of rank ARang from now fails with "refusé".
  void Echouer(int32_t ARang) {
    D.EchouerAuAppel(D.NombreAppels() + ARang, [] { throw Exception(u"refusé"); });
  }

  IPtr<IServiceProgression> S;
  uint32_t Niveau = 0;
  uint32_t AutreNiveau = 0;
  uint32_t Matiere = 0;
  uint32_t AutreMatiere = 0;
  uint32_t Classe6 = 0;
  uint32_t Classe5 = 0;
  uint32_t P4 = 0;
  uint32_t P7 = 0;
  uint32_t P9 = 0;

 private:
  uint32_t FSousMatieres = 0;
};

TEST_F(Progressions, Enregistrement) {
  EnregistrementServicesEssai::VerifierEnregistrement<TServiceProgression, IServiceProgression>(*B.Liste());
}

// ---- The default progression of a subject service

TEST_F(Progressions, ParDefautDeServicePourSesProfesseurs) {
  // The service's own teacher is 9, his co-teacher 4: the progression is
  // the lowest-numbered teacher's, and shared with the other.
  const uint32_t service = ServiceMatiere(Classe6, P9, {P4});
  uint32_t cree = 0;
  S->CreerParDefautDeService(service, cree);
  ASSERT_EQ(ProgressionsDe(Niveau), (VN{cree}));
  const TypeProgression progression = Lire(Xi(), cree);
  EXPECT_EQ(progression.Titre, u"6ème - Français");
  EXPECT_EQ(progression.ReferenceBO, u"");
  EXPECT_EQ(Professeurs(cree), (VN{P4, P9}));
  // No folder asked for; the creator's link first, then the other's.
  EXPECT_EQ(D.Journal(), (V{cLien + N(cree) + "," + N(P4) + ")", cLien + N(cree) + "," + N(P9) + ")"}));
  EXPECT_TRUE(Titres(cree).empty());

  // The second time, a progression of exactly these teachers exists.
  const std::string avant = Etat();
  uint32_t second = 12345;
  S->CreerParDefautDeService(service, second);
  EXPECT_EQ(second, 12345u);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 2);
}

// Which existing progressions count as the service's: the same level and
// subject, and exactly its teachers. Each case on a subject of its own.
TEST_F(Progressions, ParDefautDeServiceSelonLesProgressionsExistantes) {
  enum Prof : uint8_t { Quatre, Sept, Neuf };
  struct Cas {
    const char* nom;
    bool coEnseigne;              // the service: 4 alone, or 9 with co-teacher 4
    std::vector<Prof> existante;  // the teachers of an existing progression
    bool autreNiveau;             // that progression of the other level
    bool creee;
  };
  const Cas cas[] = {
      {"partagée par 4 et 9, service de 4 seul", false, {Quatre, Neuf}, false, true},
      {"de 4 seul, service de 4 seul", false, {Quatre}, false, false},
      {"de 4 seul d'un autre niveau", false, {Quatre}, true, true},
      {"de 9 seul, service de 4 et 9", true, {Neuf}, false, true},
      {"de 4 seul, service de 4 et 9", true, {Quatre}, false, true},
      {"partagée par 4 et 9, service de 4 et 9", true, {Quatre, Neuf}, false, false},
      {"partagée par 4, 7 et 9, service de 4 et 9", true, {Quatre, Sept, Neuf}, false, true},
  };
  int32_t rang = 0;
  for (const Cas& c : cas) {
    TypeMatiere ligne{};
    ligne.Code = u"M" + IntToStr(++rang);
    ligne.Libelle = u"Matière " + IntToStr(rang);
    const uint32_t matiere = LigneBrute(*Base().XiMatiere(), ligne);
    VN membres;
    for (const Prof p : c.existante) membres.push_back(p == Quatre ? P4 : p == Sept ? P7 : P9);
    const uint32_t existante = Progression(u"Existante", membres, c.autreNiveau ? AutreNiveau : Niveau, matiere);
    const uint32_t service =
        c.coEnseigne ? ServiceMatiere(Classe6, P9, {P4}, matiere) : ServiceMatiere(Classe6, P4, {}, matiere);
    uint32_t cree = 0;
    S->CreerParDefautDeService(service, cree);
    const VN progressions = Numeros(Xi().NumerosProgressionsDeMatiere(matiere));
    if (c.creee) {
      ASSERT_NE(cree, 0u) << c.nom;
      EXPECT_EQ(progressions, (VN{existante, cree})) << c.nom;
      EXPECT_EQ(Lire(Xi(), cree).Titre, u"6ème - Matière " + IntToStr(rang)) << c.nom;
      EXPECT_EQ(Lire(Xi(), cree).NumeroNiveau, Niveau) << c.nom;
      EXPECT_EQ(Professeurs(cree), c.coEnseigne ? (VN{P4, P9}) : (VN{P4})) << c.nom;
    } else {
      EXPECT_EQ(cree, 0u) << c.nom;
      EXPECT_EQ(progressions, (VN{existante})) << c.nom;
    }
    EXPECT_EQ(Professeurs(existante), membres) << c.nom;
  }
}

TEST_F(Progressions, ParDefautDeServiceSansProfesseurNiNiveau) {
  TypeService groupeSeul{};
  groupeSeul.GenreService = GS_Matiere;
  groupeSeul.NumeroMatiere = Matiere;
  groupeSeul.NumeroProfesseur = P4;
  struct Cas {
    const char* nom;
    uint32_t service;
  };
  const Cas cas[] = {
      {"sans professeur", ServiceMatiere(Classe6, 0)},
      {"sans professeur, ni le sien ni de co-enseignant", ServiceMatiere(Classe6, 0, {0}, AutreMatiere)},
      {"sans classe ni groupe", LigneBrute(*Base().XiService(), groupeSeul)},
      {"classe sans niveau", ServiceMatiere(Classe(u"SN", 0), P4)},
  };
  for (const Cas& c : cas) {
    ASSERT_NE(c.service, 0u) << c.nom;
    uint32_t cree = 77;
    S->CreerParDefautDeService(c.service, cree);
    EXPECT_EQ(cree, 77u) << c.nom;
    EXPECT_EQ(Xi().NbArticles(), 0u) << c.nom;
    EXPECT_TRUE(D.Journal().empty()) << c.nom;
  }
}

TEST_F(Progressions, ParDefautDeServiceInexistant) {
  for (const uint32_t service : {0u, 999u}) {
    uint32_t cree = 0;
    EXPECT_THROW(S->CreerParDefautDeService(service, cree), EExceptionArticleInexistant) << service;
  }
  EXPECT_EQ(Xi().NbArticles(), 0u);
}

// The second teacher's link refused: the progression made for the first
// goes with it.
TEST_F(Progressions, ParDefautDeServiceAnnuleEnEntier) {
  const uint32_t service = ServiceMatiere(Classe6, P9, {P4});
  const std::string avant = Etat();
  Echouer(2);
  uint32_t cree = 0;
  EXPECT_EQ(MessageDe([&] { S->CreerParDefautDeService(service, cree); }), u"refusé");
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Progressions, ParDefautDeChaqueServiceMatiere) {
  ServiceMatiere(Classe6, P4);
  ServiceMatiere(Classe5, P9, {P7});
  ServiceMatiere(Classe6, P7, {}, AutreMatiere);
  S->CreerParDefaut();
  // One per subject service (the sub-subject service has none), made once.
  ASSERT_EQ(Xi().NbArticles(), 3u);
  ASSERT_EQ(ProgressionsDe(Niveau).size(), 1u);
  EXPECT_EQ(Professeurs(ProgressionsDe(Niveau)[0]), (VN{P4}));
  ASSERT_EQ(ProgressionsDe(AutreNiveau).size(), 1u);
  EXPECT_EQ(Professeurs(ProgressionsDe(AutreNiveau)[0]), (VN{P7, P9}));
  const VN maths = Numeros(Xi().NumerosProgressionsDeNiveauEtMatiere(Niveau, AutreMatiere));
  ASSERT_EQ(maths.size(), 1u);
  EXPECT_EQ(Lire(Xi(), maths[0]).Titre, u"6ème - Mathématiques");
  const std::string apres = Etat();
  S->CreerParDefaut();
  EXPECT_EQ(Etat(), apres);
}

// A failing service stops the loop; those before keep their progressions,
// the failing one has none, those after are not tried.
TEST_F(Progressions, ParDefautArreteALaPremiereErreur) {
  ServiceMatiere(Classe6, P4);
  ServiceMatiere(Classe5, P9, {P7});
  ServiceMatiere(Classe6, P7, {}, AutreMatiere);
  // The first service links one teacher, the second two: its second link
  // fails.
  Echouer(3);
  EXPECT_EQ(MessageDe([&] { S->CreerParDefaut(); }), u"refusé");
  D.EchouerAuAppel(0, {});
  ASSERT_EQ(Xi().NbArticles(), 1u);
  EXPECT_EQ(ProgressionsDe(Niveau).size(), 1u);
  EXPECT_EQ(Liens().NbArticles(), 1u);
  EXPECT_EQ(D.NombreAppels(), 3);
}

// ---- Creation

TEST_F(Progressions, CreerAvecOuSansArborescence) {
  uint32_t sans = 0;
  S->Creer(u"Les fables", Niveau, Matiere, u"BO n°1", false, sans);
  const TypeProgression progression = Lire(Xi(), sans);
  EXPECT_EQ(progression.Titre, u"Les fables");
  EXPECT_EQ(progression.NumeroNiveau, Niveau);
  EXPECT_EQ(progression.NumeroMatiere, Matiere);
  EXPECT_EQ(progression.ReferenceBO, u"BO n°1");
  EXPECT_EQ(Dossiers().NbArticles(), 0u);
  EXPECT_TRUE(D.Journal().empty());

  uint32_t avec = 0;
  S->Creer(u"Romans", Niveau, Matiere, u"", true, avec);
  EXPECT_EQ(Titres(avec), (std::vector<Chaine>{u"Dossier 1", u"Dossier 2"}));
  ASSERT_FALSE(D.Journal().empty());
  EXPECT_EQ(D.Journal()[0], cDossiers + "CreerParDefaut(" + N(avec) + ")");
  EXPECT_TRUE(Titres(sans).empty());
}

TEST_F(Progressions, CreerAnnuleSiLesDossiersEchouent) {
  const std::string avant = Etat();
  Echouer(1);
  uint32_t cree = 0;
  EXPECT_EQ(MessageDe([&] { S->Creer(u"Romans", Niveau, Matiere, u"", true, cree); }), u"refusé");
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Progressions, CreerSurModele) {
  TypeProgression progression{0, u"Modèle", Niveau, Matiere, u"BO"};
  uint32_t cree = 0;
  S->CreerSurModele(progression, cree);
  EXPECT_EQ(Lire(Xi(), cree).Titre, u"Modèle");
  EXPECT_NE(progression.Ident, 0u);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Progressions, CreerDeProfesseur) {
  uint32_t cree = 0;
  S->CreerDeProfesseur(P7, u"Poésie", Niveau, Matiere, u"", false, cree);
  EXPECT_EQ(Lire(Xi(), cree).Titre, u"Poésie");
  EXPECT_EQ(Professeurs(cree), (VN{P7}));
  EXPECT_EQ(D.Journal(), (V{cLien + N(cree) + "," + N(P7) + ")"}));
}

TEST_F(Progressions, CreerDeProfesseurInexistantRefuse) {
  for (const uint32_t professeur : {0u, 999u}) {
    uint32_t cree = 55;
    EXPECT_THROW(S->CreerDeProfesseur(professeur, u"Poésie", Niveau, Matiere, u"", true, cree),
                 EExceptionArticleInexistant)
        << professeur;
    EXPECT_EQ(cree, 55u);
  }
  EXPECT_EQ(Xi().NbArticles(), 0u);
  EXPECT_TRUE(D.Journal().empty());
}

// The link refused after the folders were made: progression and folders go.
TEST_F(Progressions, CreerDeProfesseurAnnuleEnEntier) {
  const std::string avant = Etat();
  // The folder service's call, its two contents, then the link.
  Echouer(4);
  uint32_t cree = 0;
  EXPECT_EQ(MessageDe([&] { S->CreerDeProfesseur(P4, u"Poésie", Niveau, Matiere, u"", true, cree); }), u"refusé");
  ASSERT_EQ(D.NombreAppels(), 4);
  EXPECT_EQ(D.Journal().back().rfind(cLien, 0), 0u) << D.Journal().back();
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Etat(), avant);
}

// ---- Copy

TEST_F(Progressions, CopieDesDossiersRacinesListes) {
  const uint32_t source = Progression(u"Source", {P4});
  const uint32_t cible = Progression(u"Cible", {P4});
  const uint32_t r1 = Dossier(source, u"R1", 1);
  Dossier(source, u"Sous R1", 0, r1);
  // Listed (Ordre above 0) but under R1: copied with it, not on its own.
  Dossier(source, u"Sous R1 ordonné", 3, r1);
  const uint32_t r2 = Dossier(source, u"R2", 2);
  // A root folder out of the listings.
  Dossier(source, u"Caché", 0);
  Dossier(cible, u"Déjà là", 1);
  const size_t debut = D.Journal().size();
  S->CopierProgressionSrceSurDest(source, cible);
  V copies;
  for (const std::string& appel : AppelsDepuis(debut))
    if (appel.rfind(cDossiers, 0) == 0) copies.push_back(appel);
  EXPECT_EQ(copies, (V{cDossiers + "CopierSurProgression(" + N(r1) + ",0," + N(cible) + ")",
                       cDossiers + "CopierSurProgression(" + N(r2) + ",0," + N(cible) + ")"}));
  EXPECT_EQ(Titres(cible), (std::vector<Chaine>{u"Déjà là", u"R1", u"R2"}));
  EXPECT_EQ(Titres(source), (std::vector<Chaine>{u"R1", u"R2", u"Sous R1 ordonné"}));
}

// Onto itself: each root folder copied once, the copies not copied again.
TEST_F(Progressions, CopieSurElleMeme) {
  const uint32_t progression = Progression(u"P", {P4});
  Dossier(progression, u"R1", 1);
  Dossier(progression, u"R2", 2);
  S->CopierProgressionSrceSurDest(progression, progression);
  EXPECT_EQ(Titres(progression), (std::vector<Chaine>{u"R1", u"R1", u"R2", u"R2"}));
}

TEST_F(Progressions, CopieAnnuleeEnEntier) {
  const uint32_t source = Progression(u"Source", {P4});
  const uint32_t cible = Progression(u"Cible", {P4});
  Dossier(source, u"R1", 1);
  Dossier(source, u"R2", 2);
  Dossier(cible, u"Déjà là", 1);
  const std::string avant = Etat();
  Echouer(2);
  EXPECT_EQ(MessageDe([&] { S->CopierProgressionSrceSurDest(source, cible); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Progressions, CopieDUneProgressionInexistante) {
  const uint32_t progression = Progression(u"P", {P4});
  Dossier(progression, u"R1", 1);
  EXPECT_THROW(S->CopierProgressionSrceSurDest(999, progression), EExceptionArticleInexistant);
  EXPECT_THROW(S->CopierProgressionSrceSurDest(progression, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->CopierProgressionSrceSurDest(0, progression), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
}

// ---- Changes

TEST_F(Progressions, ModificateursGardes) {
  const uint32_t progression = Progression(u"Avant", {P4});
  S->ModifierTitre(progression, u"Après");
  S->ModifierReferenceBO(progression, u"BO 2024");
  EXPECT_EQ(Lire(Xi(), progression).Titre, u"Après");
  EXPECT_EQ(Lire(Xi(), progression).ReferenceBO, u"BO 2024");
  EXPECT_THROW(S->ModifierTitre(0, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierReferenceBO(999, u"X"), EExceptionArticleInexistant);
}

// ---- Deletion

TEST_F(Progressions, SuppressionAvecDossiersEtLiens) {
  const uint32_t progression = Progression(u"P", {P4, P9});
  const uint32_t autre = Progression(u"Autre", {P4});
  const uint32_t r1 = Dossier(progression, u"R1", 1);
  const uint32_t r2 = Dossier(progression, u"R2", 2);
  Dossier(autre, u"A1", 1);
  const VN liens = Numeros(Liens().NumerosRelationsDeProgression(progression));
  for (const bool fichiers : {true, false}) {
    SCOPED_TRACE(fichiers);
    const uint32_t p = fichiers ? progression : Progression(u"Q", {P7});
    const VN dossiers = fichiers ? VN{r1, r2} : VN{Dossier(p, u"Q1", 1)};
    const VN l = fichiers ? liens : Numeros(Liens().NumerosRelationsDeProgression(p));
    const size_t debut = D.Journal().size();
    S->Supprimer(p, fichiers);
    const V appels = AppelsDepuis(debut);
    ASSERT_FALSE(appels.empty());
    EXPECT_EQ(appels.front(), cDossiers + "SupprimerTableau(" + DoublesServicesEssai::Liste(dossiers) + "," +
                                  (fichiers ? "1" : "0") + ",0)");
    EXPECT_EQ(appels.back(),
              "IServiceRelationProgressionProfesseur.SupprimerTableau(" + DoublesServicesEssai::Liste(l) + ",0)");
    EXPECT_FALSE(Xi().ArticleExiste(p));
    EXPECT_TRUE(Numeros(Dossiers().NumerosTousDossiersDeProgression(p)).empty());
    EXPECT_TRUE(Numeros(Liens().NumerosRelationsDeProgression(p)).empty());
  }
  EXPECT_EQ(Titres(autre), (std::vector<Chaine>{u"A1"}));
  EXPECT_EQ(Professeurs(autre), (VN{P4}));
}

TEST_F(Progressions, SuppressionSansDossierNiLien) {
  const uint32_t progression = Progression(u"P", {});
  S->Supprimer(progression, true);
  EXPECT_FALSE(Xi().ArticleExiste(progression));
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Progressions, SuppressionAnnuleeSiLesLiensEchouent) {
  const uint32_t progression = Progression(u"P", {P4, P9});
  Dossier(progression, u"R1", 1);
  const std::string avant = Etat();
  // The folders' deletion, then the links'.
  Echouer(2);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(progression, true); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Progressions, SuppressionInexistante) {
  EXPECT_THROW(S->Supprimer(0, true), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(999, false), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Progressions, SuppressionTableau) {
  const uint32_t a = Progression(u"A", {P4});
  const uint32_t b = Progression(u"B", {P9});
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(S->SupprimerTableau({a, 999, b}, false, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{999}));
  EXPECT_EQ(Xi().NbArticles(), 0u);
  EXPECT_EQ(Liens().NbArticles(), 0u);

  const uint32_t c = Progression(u"C", {P4});
  const uint32_t d = Progression(u"D", {P4});
  EXPECT_THROW(S->SupprimerTableau({c, 999, d}, false, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Xi().ArticleExiste(c));
  EXPECT_TRUE(Xi().ArticleExiste(d));
  EXPECT_EQ(S->SupprimerTableau({d}, false, OOT_ContinuerSiErreur), nullptr);
  EXPECT_FALSE(Xi().ArticleExiste(d));
}

}  // namespace ServicesProgressionTest
