// The services over the structure of next year's forecast (its classes,
// courses, alignments and the alignments' subjects) on a small school base
// whose forecast services, forecast teachers and forecast module links are
// recording doubles doing what the real services would where a test needs
// it: the forecast classes made from the classes, a class's new level
// carried to its services' courses, the courses' compositions, the
// deletions' cascades in their order and their rollback, and the
// regrouping of one alignment into another.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/forecast/ImplServiceTrv_StructuresPrevisionnelles.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AlignementMatierePrevisionnel.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_ClassePrev.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationClassePrevMEF.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

namespace ServicesPrevisionnelTest {

using DoublesServicesEssai::Tableau;
using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

const Chaine cParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
const TypeDuree cUneHeure{1.0 / 24};

TypeDuree Heures(double AHeures) { return TypeDuree{AHeures / 24}; }

// A composition as "2x60 Q D" (lessons, minutes, fortnight, split).
std::string Compositions(const TypeCoursPrevisionnel& ACours) {
  std::string texte;
  for (int32_t i = 0; i < ACours.ListeCompositions.Count(); ++i) {
    const TypeCompositionCoursPrev c = ACours.ListeCompositions.Element(i);
    texte += (i != 0 ? ", " : "") + std::to_string(c.NombreCours) + "x" +
             std::to_string(static_cast<int>(c.DureeCours.FValeur * 24 * 60 + 0.5)) + (c.Quinzaine ? " Q" : "") +
             (c.Dedoublement ? " D" : "");
  }
  return texte;
}

// The helpers are public: the fixtures built on the base use them.
class Previsionnel : public ::testing::Test {
 public:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Base().ParametresGrille()->SetDureeSequence(cUneHeure);
    CreerService<TServiceClassePrev>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCoursPrevisionnel>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceAlignementPrevisionnel>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceAlignementMatierePrevisionnel>(B.Liste(), &B.Base(), B.NetBase());
    Classes = ServicesInvocables::Service<IServiceClassePrev>(B.Liste());
    Cours = ServicesInvocables::Service<IServiceCoursPrevisionnel>(B.Liste());
    Alignements = ServicesInvocables::Service<IServiceAlignementPrevisionnel>(B.Liste());
    Liens = ServicesInvocables::Service<IServiceAlignementMatierePrevisionnel>(B.Liste());
    SimulerServicesEtProfesseurs();
    SimulerModules();
  }
  void TearDown() override {
    Classes.reset();
    Cours.reset();
    Alignements.reset();
    Liens.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiClassePrev& XiClassesPrev() const { return *Base().XiClassePrev(); }
  TXiCoursPrevisionnel& XiCours() const { return *Base().XiCoursPrevisionnel(); }
  TXiAlignementPrevisionnel& XiAlignements() const { return *Base().XiAlignementPrevisionnel(); }
  TXiAlignementMatierePrevisionnel& XiLiens() const { return *Base().XiAlignementMatierePrevisionnel(); }
  TXiServicePrevisionnel& XiServices() const { return *Base().XiServicePrevisionnel(); }
  TXiProfesseurPrevisionnel& XiProfesseurs() const { return *Base().XiProfesseurPrevisionnel(); }
  TXiRelationClassePrevMEF& XiModules() const { return *Base().XiRelationClassePrevMEF(); }

  // The doubles of the forecast services and teachers do to the tables
  // what the real services would.
  void SimulerServicesEtProfesseurs() {
    D.Simuler(DescriptionServiceServicePrevisionnel, [this](int32_t ASlot, void* const* A) {
      const TDescriptionService& d = DescriptionServiceServicePrevisionnel;
      if (Methode(d, ASlot, u"ModifierAlignementMatierePrevisionnelTableau")) {
        for (const uint32_t s : Tableau(A, 1))
          Changer(XiServices(), s,
                  [&](TypeServicePrevisionnel& S) { S.NumeroAlignementMatiere = ArgumentService<uint32_t>(A, 2); });
      } else if (Methode(d, ASlot, u"DetacherDAlignement")) {
        Changer(XiServices(), ArgumentService<uint32_t>(A, 0),
                [](TypeServicePrevisionnel& S) { S.NumeroAlignementMatiere = 0; });
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t s : Tableau(A, 1)) ASSERT_TRUE(XiServices().Supprimer(s));
      }
    });
    D.Simuler(DescriptionServiceProfesseurPrevisionnel, [this](int32_t ASlot, void* const* A) {
      const TDescriptionService& d = DescriptionServiceProfesseurPrevisionnel;
      if (Methode(d, ASlot, u"Creer")) {
        ArgumentService<uint32_t>(A, 3) =
            ProfesseurPrev(ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 2));
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t p : Tableau(A, 1)) ASSERT_TRUE(XiProfesseurs().Supprimer(p));
      }
    });
  }
  void SimulerModules() {
    D.Simuler(DescriptionServiceRelationClassePrevMEF, [this](int32_t ASlot, void* const* A) {
      const TDescriptionService& d = DescriptionServiceRelationClassePrevMEF;
      if (Methode(d, ASlot, u"Creer")) {
        TypeRelationClassePrevMEF lien{};
        lien.NumeroClassePrev = ArgumentService<uint32_t>(A, 0);
        lien.NumeroMEF = ArgumentService<uint32_t>(A, 1);
        lien.Effectif = ArgumentService<uint32_t>(A, 2);
        ArgumentService<uint32_t>(A, 3) = LigneBrute(XiModules(), lien);
      } else if (Methode(d, ASlot, u"ModifierEffectif")) {
        Changer(XiModules(), ArgumentService<uint32_t>(A, 0),
                [&](TypeRelationClassePrevMEF& R) { R.Effectif = ArgumentService<uint32_t>(A, 1); });
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t r : Tableau(A, 1)) ASSERT_TRUE(XiModules().Supprimer(r));
      }
    });
  }

  uint32_t Niveau(const Chaine& ALibelle) {
    const uint32_t n = CreerLigne<TypeNiveau>(*Base().XiNiveau(), [&](TypeNiveau& N) { N.Libelle = ALibelle; });
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Matiere(const Chaine& ACode) {
    const uint32_t n = CreerLigne<TypeMatiere>(*Base().XiMatiere(), [&](TypeMatiere& M) {
      M.Libelle = ACode;
      M.Code = ACode;
    });
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t MEF(const Chaine& ACode) {
    const uint32_t n = CreerLigne<TypeMEF>(*Base().XiMEF(), [&](TypeMEF& M) { M.Code = ACode; });
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t ClassePrev(const Chaine& ANom, uint32_t ANiveau) {
    TypeClassePrev classe{};
    classe.Nom = ANom;
    classe.NumeroNiveau = ANiveau;
    return LigneBrute(XiClassesPrev(), classe);
  }
  uint32_t ServicePrev(uint32_t AClassePrev, uint32_t AMatiere, uint32_t ALien, TypeDuree AClasse,
                       TypeDuree ADedoublee = {}, TypeDuree AReduite = {}, bool APere = false) {
    TypeServicePrevisionnel service{};
    service.NumeroClassePrev = AClassePrev;
    service.NumeroMatiere = AMatiere;
    service.NumeroAlignementMatiere = ALien;
    service.DureeClasse = AClasse;
    service.DureeDedoublee = ADedoublee;
    service.DureeReduite = AReduite;
    service.EstPere = APere;
    return LigneBrute(XiServices(), service);
  }
  uint32_t Alignement(uint32_t AMatiere, int32_t ACouleur = 0) {
    TypeAlignementPrevisionnel alignement{};
    alignement.NumeroMatiere = AMatiere;
    alignement.Couleur = ACouleur;
    return LigneBrute(XiAlignements(), alignement);
  }
  uint32_t Lien(uint32_t AMatiere, uint32_t AAlignement) {
    TypeAlignementMatierePrevisionnel lien{};
    lien.NumeroMatiere = AMatiere;
    lien.NumeroAlignementPrev = AAlignement;
    return LigneBrute(XiLiens(), lien);
  }
  uint32_t CoursPrev(uint32_t ANiveau, uint32_t AService, uint32_t AAlignement) {
    TypeCoursPrevisionnel cours{};
    cours.NumeroNiveau = ANiveau;
    cours.NumeroServicePrev = AService;
    cours.NumeroAlignementPrev = AAlignement;
    return LigneBrute(XiCours(), cours);
  }
  uint32_t ProfesseurPrev(uint32_t ALien, uint32_t ASouhaite) {
    TypeProfesseurPrevisionnel professeur{};
    professeur.NumeroAlignementMatiere = ALien;
    professeur.NumeroProfSouhaite = ASouhaite;
    return LigneBrute(XiProfesseurs(), professeur);
  }
  // The first teacher brings the rows one needs; the others are its copies
  // under their own name and logins.
  uint32_t Professeur(const Chaine& ANom) {
    if (FProfesseur == 0) return FProfesseur = B.CreerProfesseur(ANom);
    TypeProfesseur professeur = Lire(*Base().XiProfesseur(), FProfesseur);
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".prof");
    professeur.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    professeur.NumeroAuthentifiantTessarin = B.CreerAuthentifiant(ANom + u".carnet");
    const uint32_t n = Base().XiProfesseur()->Creer(professeur);
    EXPECT_NE(n, 0u);
    return n;
  }
  // The wished teachers of the subject row's forecast teachers, in row
  // order (0: none).
  std::vector<uint32_t> Souhaites(uint32_t ALien) {
    std::vector<uint32_t> souhaites;
    for (const uint32_t p : XiProfesseurs().NumerosProfesseursDAlignementMatiere(ALien).VersTableau())
      souhaites.push_back(Lire(XiProfesseurs(), p).NumeroProfSouhaite);
    std::sort(souhaites.begin(), souhaites.end());
    return souhaites;
  }
  // Each of the next ANombreAppels calls fails in turn: the operation
  // raises the refusal (wrapped in the partial result of an array operation
  // that made the call) and leaves the whole base as it was.
  void VerifierAnnulations(int32_t ANombreAppels, const std::function<void()>& AOperation) {
    const std::string avant = B.EtatComplet();
    for (int32_t appel = 1; appel <= ANombreAppels; ++appel) {
      D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refusé"); });
      const Chaine message = MessageDe(AOperation);
      EXPECT_TRUE(message == u"refusé" || message == u"Erreur(s) lors de la suppression d'un tableau d'articles")
          << appel << " " << VersUtf8(message);
      EXPECT_EQ(B.EtatComplet(), avant) << appel;
    }
    D.EchouerAuAppel(0, {});
  }
  // The calls journaled from ADepuis on.
  V JournalDepuis(size_t ADepuis) const {
    return V(D.Journal().begin() + static_cast<std::ptrdiff_t>(ADepuis), D.Journal().end());
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceClassePrev> Classes;
  IPtr<IServiceCoursPrevisionnel> Cours;
  IPtr<IServiceAlignementPrevisionnel> Alignements;
  IPtr<IServiceAlignementMatierePrevisionnel> Liens;

 private:
  uint32_t FProfesseur = 0;
};

// ---- registration

TEST_F(Previsionnel, ChaqueServiceEnregistreSousSonGuidAvecLeMasque10) {
  for (const TGUID& guid : {IServiceClassePrev::IID, IServiceCoursPrevisionnel::IID,
                            IServiceAlignementPrevisionnel::IID, IServiceAlignementMatierePrevisionnel::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 10);
  }
  EXPECT_TRUE(dynamic_cast<TServiceLocal*>(Classes.get()));
  EXPECT_TRUE(dynamic_cast<TServiceLocal*>(Liens.get()));
}

// ---- forecast classes

TEST_F(Previsionnel, ClassesPrevFaitesDesClassesUneSeuleFois) {
  TXiClasse& classes = *Base().XiClasse();
  const uint32_t troisieme = Niveau(u"3e");
  const uint32_t m1 = MEF(u"3GEN");
  const uint32_t m2 = MEF(u"3LAT");
  const auto classe = [&](const Chaine& ANom, uint32_t ANiveau, uint32_t AEffectif) {
    TypeClasse c{};
    c.Nom = ANom;
    c.NumeroNiveau = ANiveau;
    c.Effectif = AEffectif;
    return LigneBrute(classes, c);
  };
  const auto module = [&](uint32_t AClasse, uint32_t AMEF) {
    TypeRelationClasseMEF lien{};
    lien.NumeroClasse = AClasse;
    lien.NumeroMEF = AMEF;
    return LigneBrute(*Base().XiRelationClasseMEF(), lien);
  };
  classes.SetNumeroClasseVide(classe(u"", 0, 0));
  const uint32_t a = classe(u"3A", troisieme, 25);
  module(a, m1);
  module(a, m2);
  // Its headcount holds every bit: none.
  const uint32_t b = classe(u"3B", troisieme, 0xFFFFFFFFu);
  module(b, m1);
  // A forecast class has its name already, whatever the case.
  const uint32_t c = classe(u"3C", troisieme, 20);
  module(c, m2);
  const uint32_t dejaLa = ClassePrev(u"3c", 0);

  VerifierAnnulations(3, [&] { Classes->CreerAPartirDesClasses(); });
  const size_t depuis = D.Journal().size();
  Classes->CreerAPartirDesClasses();
  const uint32_t prevA = XiClassesPrev().NumeroClassePrevDeNom(u"3A");
  const uint32_t prevB = XiClassesPrev().NumeroClassePrevDeNom(u"3B");
  ASSERT_NE(prevA, 0u);
  ASSERT_NE(prevB, 0u);
  EXPECT_EQ(XiClassesPrev().NumeroClassePrevDeNom(u"3C"), dejaLa);
  EXPECT_EQ(XiClassesPrev().NbArticles(), 3);
  EXPECT_EQ(Lire(XiClassesPrev(), prevA).NumeroNiveau, troisieme);
  EXPECT_EQ(Lire(XiClassesPrev(), prevB).NumeroNiveau, troisieme);
  EXPECT_EQ(JournalDepuis(depuis), (V{
                                       "IServiceRelationClassePrevMEF.Creer(" + N(prevA) + "," + N(m1) + ",25)",
                                       "IServiceRelationClassePrevMEF.Creer(" + N(prevA) + "," + N(m2) + ",25)",
                                       "IServiceRelationClassePrevMEF.Creer(" + N(prevB) + "," + N(m1) + ",0)",
                                   }));
  EXPECT_EQ(XiModules().EffectifDeRelation(prevB, m1), 0u);

  // Run again, every class has its forecast class: nothing new.
  const std::string apres = B.EtatComplet();
  const size_t ensuite = D.Journal().size();
  Classes->CreerAPartirDesClasses();
  EXPECT_EQ(B.EtatComplet(), apres);
  EXPECT_EQ(D.Journal().size(), ensuite);
}

TEST_F(Previsionnel, NiveauDeClassePrevReporteSurLesCoursDeSesServices) {
  const uint32_t n1 = Niveau(u"4e");
  const uint32_t n2 = Niveau(u"3e");
  const uint32_t m = Matiere(u"MATHS");
  const uint32_t classe = ClassePrev(u"4A", n1);
  const uint32_t alignement = Alignement(m);
  const uint32_t lien = Lien(m, alignement);
  const uint32_t aligne = ServicePrev(classe, m, lien, cUneHeure);
  const uint32_t seul = ServicePrev(classe, Matiere(u"FRANCAIS"), 0, cUneHeure);
  const uint32_t dejaAuNiveau = ServicePrev(classe, Matiere(u"ANGLAIS"), 0, cUneHeure);
  const uint32_t coursAlignement = CoursPrev(n1, 0, alignement);
  const uint32_t coursSeul = CoursPrev(n1, seul, 0);
  const uint32_t coursDejaAuNiveau = CoursPrev(n2, dejaAuNiveau, 0);

  EXPECT_THROW(Classes->ModifierNiveau(classe, 9999), EExceptionArticleInexistant);
  EXPECT_THROW(Classes->ModifierNiveau(9999, n2), EExceptionArticleInexistant);
  // Refused on the second forecast service: nothing changed.
  const std::string avant = B.EtatComplet();
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Classes->ModifierNiveau(classe, n2); }), u"refusé");
  EXPECT_EQ(B.EtatComplet(), avant);
  D.EchouerAuAppel(0, {});

  const size_t depuis = D.Journal().size();
  Classes->ModifierNiveau(classe, n2);
  EXPECT_EQ(Lire(XiClassesPrev(), classe).NumeroNiveau, n2);
  // The services are taken out of their alignments (their teachers not
  // kept); each course of its own not at the new level gets it.
  EXPECT_EQ(JournalDepuis(depuis), (V{"IServiceServicePrevisionnel.DetacherDAlignement(" + N(aligne) + ",0)",
                                      "IServiceServicePrevisionnel.DetacherDAlignement(" + N(seul) + ",0)",
                                      "IServiceServicePrevisionnel.DetacherDAlignement(" + N(dejaAuNiveau) + ",0)"}));
  EXPECT_EQ(Lire(XiCours(), coursSeul).NumeroNiveau, n2);
  EXPECT_EQ(Lire(XiCours(), coursDejaAuNiveau).NumeroNiveau, n2);
  EXPECT_EQ(Lire(XiCours(), coursAlignement).NumeroNiveau, n1);

  // The same level again: the row is written, nothing else.
  const size_t ensuite = D.Journal().size();
  const std::string apres = B.EtatComplet();
  Classes->ModifierNiveau(classe, n2);
  EXPECT_EQ(D.Journal().size(), ensuite);
  EXPECT_EQ(B.EtatComplet(), apres);
}

TEST_F(Previsionnel, ClassePrevVideNiModifiableNiSupprimable) {
  const uint32_t vide = ClassePrev(u"", 0);
  XiClassesPrev().SetNumeroClassePrevVide(vide);
  const uint32_t niveau = Niveau(u"6e");
  EXPECT_EQ(MessageDe([&] { Classes->ModifierNom(vide, u"6A"); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { Classes->ModifierNiveau(vide, niveau); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { Classes->Supprimer(vide); }), cParDefaut);
  EXPECT_THROW(Classes->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());

  uint32_t creee = 0;
  Classes->Creer(u"6A", creee);
  Classes->ModifierNom(creee, u"6B");
  EXPECT_EQ(Lire(XiClassesPrev(), creee).Nom, u"6B");
  // The array form counts the classes handled without error.
  const IPtr<IResultat> resultat =
      Classes->ModifierNiveauTableau({creee, vide}, niveau, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{vide}));
  EXPECT_EQ(Lire(XiClassesPrev(), creee).NumeroNiveau, niveau);
}

// The services of the forecast services and module links are asked for only
// when there is something to hand them.
TEST_F(Previsionnel, ServicesDesCascadesDemandesSeulementAuBesoin) {
  B.Liste()->SetProxy(IServiceServicePrevisionnel::IID, nullptr);
  B.Liste()->SetProxy(IServiceRelationClassePrevMEF::IID, nullptr);
  const uint32_t niveau = Niveau(u"5e");
  const uint32_t classePrev = ClassePrev(u"5A", 0);
  Classes->ModifierNiveau(classePrev, niveau);
  EXPECT_EQ(Lire(XiClassesPrev(), classePrev).NumeroNiveau, niveau);

  TypeClasse classe{};
  classe.Nom = u"5B";
  const uint32_t sansModule = LigneBrute(*Base().XiClasse(), classe);
  ASSERT_NE(sansModule, 0u);
  Classes->CreerAPartirDesClasses();
  EXPECT_NE(XiClassesPrev().NumeroClassePrevDeNom(u"5B"), 0u);
  // A class with a module needs the module links' service: without it the
  // whole run is refused and undone.
  classe.Nom = u"5C";
  TypeRelationClasseMEF lien{};
  lien.NumeroClasse = LigneBrute(*Base().XiClasse(), classe);
  lien.NumeroMEF = MEF(u"5GEN");
  LigneBrute(*Base().XiRelationClasseMEF(), lien);
  const std::string avant = B.EtatComplet();
  EXPECT_TRUE(VersUtf8(MessageDe([&] { Classes->CreerAPartirDesClasses(); })).starts_with("Service non recensé"));
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(Previsionnel, SuppressionDeClassePrevSesModulesPuisSesServices) {
  const uint32_t m = Matiere(u"MATHS");
  const uint32_t classe = ClassePrev(u"5A", 0);
  const uint32_t autre = ClassePrev(u"5B", 0);
  TypeRelationClassePrevMEF module{};
  module.NumeroClassePrev = classe;
  module.NumeroMEF = MEF(u"5GEN");
  const uint32_t p1 = LigneBrute(XiModules(), module);
  module.NumeroClassePrev = autre;
  const uint32_t p2 = LigneBrute(XiModules(), module);
  const uint32_t s1 = ServicePrev(classe, m, 0, cUneHeure);
  const uint32_t s2 = ServicePrev(autre, m, 0, cUneHeure);

  VerifierAnnulations(2, [&] { Classes->Supprimer(classe); });
  const size_t depuis = D.Journal().size();
  Classes->Supprimer(classe);
  EXPECT_FALSE(XiClassesPrev().ArticleExiste(classe));
  EXPECT_EQ(JournalDepuis(depuis), (V{"IServiceRelationClassePrevMEF.SupprimerTableau([" + N(p1) + "],0)",
                                      "IServiceServicePrevisionnel.SupprimerTableau([" + N(s1) + "],0)"}));
  EXPECT_TRUE(XiModules().ArticleExiste(p2));
  EXPECT_TRUE(XiServices().ArticleExiste(s2));
}

// ---- forecast courses

TEST_F(Previsionnel, CoursPourServiceSelonSesDurees) {
  const uint32_t niveau = Niveau(u"2nde");
  const uint32_t m = Matiere(u"SVT");
  const uint32_t classe = ClassePrev(u"2A", niveau);
  // Three hours whole class and one split hour: the split lesson first.
  const uint32_t service = ServicePrev(classe, m, 0, Heures(3), cUneHeure);
  uint32_t cree = 0;
  Cours->CreerPourService(service, 0, cree);
  ASSERT_NE(cree, 0u);
  TypeCoursPrevisionnel cours = Lire(XiCours(), cree);
  EXPECT_EQ(cours.NumeroNiveau, niveau);
  EXPECT_EQ(cours.NumeroServicePrev, service);
  EXPECT_EQ(cours.NumeroAlignementPrev, 0u);
  EXPECT_EQ(Compositions(cours), "1x60 D, 3x60");

  // A reduced and a whole-class hour are lessons of one kind.
  const uint32_t melange = ServicePrev(classe, Matiere(u"EPS"), 0, cUneHeure, {}, cUneHeure);
  Cours->CreerPourService(melange, 0, cree);
  EXPECT_EQ(Compositions(Lire(XiCours(), cree)), "2x60");

  // On an alignment: the alignment's course at its classes' level.
  const uint32_t alignement = Alignement(m);
  const uint32_t lien = Lien(m, alignement);
  const uint32_t aligne = ServicePrev(classe, m, lien, cUneHeure);
  ServicePrev(ClassePrev(u"2B", niveau), m, lien, cUneHeure);
  Cours->CreerPourService(aligne, alignement, cree);
  cours = Lire(XiCours(), cree);
  EXPECT_EQ(cours.NumeroNiveau, niveau);
  EXPECT_EQ(cours.NumeroServicePrev, 0u);
  EXPECT_EQ(cours.NumeroAlignementPrev, alignement);
  EXPECT_EQ(Compositions(cours), "1x60");

  // A father service, or one without durations: no course, no number.
  for (const uint32_t sansCours : {ServicePrev(classe, Matiere(u"PERE"), 0, Heures(2), {}, {}, true),
                                   ServicePrev(classe, Matiere(u"RIEN"), 0, {})}) {
    cree = 77;
    const std::string etat = B.EtatComplet();
    Cours->CreerPourService(sansCours, 0, cree);
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(B.EtatComplet(), etat);
  }
  EXPECT_THROW(Cours->CreerPourService(9999, 0, cree), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
}

// The services of an alignment whose forecast classes cannot be read give
// no common level: the alignment's course has none.
TEST_F(Previsionnel, CoursDAlignementSansClasseLisibleSansNiveau) {
  const uint32_t m = Matiere(u"LATIN");
  const uint32_t alignement = Alignement(m);
  const uint32_t lien = Lien(m, alignement);
  const uint32_t service = ServicePrev(9999, m, lien, cUneHeure);
  ASSERT_NE(service, 0u);
  uint32_t cree = 0;
  Cours->CreerPourService(service, alignement, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Lire(XiCours(), cree).NumeroNiveau, 0u);
  EXPECT_EQ(Lire(XiCours(), cree).NumeroAlignementPrev, alignement);
}

TEST_F(Previsionnel, CoursReinitialiseNiveauModeleEtSuppression) {
  const uint32_t niveau = Niveau(u"1ere");
  uint32_t cours = 0;
  Cours->Creer(niveau, 0, 0, cours);
  Cours->ReInitialiserSuivantDuree(cours, Heures(2), cUneHeure, {});
  EXPECT_EQ(Compositions(Lire(XiCours(), cours)), "1x60 D, 2x60");
  Cours->ReInitialiserSuivantDuree(cours, {}, {}, {});
  EXPECT_EQ(Compositions(Lire(XiCours(), cours)), "");
  EXPECT_THROW(Cours->ReInitialiserSuivantDuree(9999, cUneHeure, {}, {}), EExceptionArticleInexistant);

  EXPECT_THROW(Cours->ModifierNiveau(cours, 9999), EExceptionArticleInexistant);
  Cours->ModifierNiveau(cours, 0);
  EXPECT_EQ(Lire(XiCours(), cours).NumeroNiveau, 0u);

  // The stored ident stays.
  TypeCoursPrevisionnel modele = Lire(XiCours(), cours);
  const uint32_t ident = modele.Ident;
  modele.Ident = 4242;
  modele.NumeroNiveau = niveau;
  Cours->ModifierSurModele(cours, modele);
  EXPECT_EQ(Lire(XiCours(), cours).Ident, ident);
  EXPECT_EQ(Lire(XiCours(), cours).NumeroNiveau, niveau);

  // The array forms count no successes.
  const IPtr<IResultat> resultat = Cours->ModifierNiveauTableau({cours, 9999}, 0, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{9999}));
  EXPECT_EQ(Lire(XiCours(), cours).NumeroNiveau, 0u);

  EXPECT_THROW(Cours->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_FALSE(Cours->SupprimerTableau({cours}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(XiCours().ArticleExiste(cours));
}

// ---- alignments and their subjects

TEST_F(Previsionnel, SuppressionDAlignementSesMatieresPuisSesCours) {
  const uint32_t m1 = Matiere(u"LV2A");
  const uint32_t m2 = Matiere(u"LV2E");
  const uint32_t classe = ClassePrev(u"4A", 0);
  const uint32_t alignement = Alignement(m1);
  const uint32_t l1 = Lien(m1, alignement);
  const uint32_t l2 = Lien(m2, alignement);
  const uint32_t s1 = ServicePrev(classe, m1, l1, cUneHeure);
  const uint32_t s2 = ServicePrev(classe, m2, l2, cUneHeure);
  const uint32_t t1 = ProfesseurPrev(l1, 0);
  const uint32_t cours = CoursPrev(0, 0, alignement);

  VerifierAnnulations(4, [&] { Alignements->Supprimer(alignement); });
  EXPECT_THROW(Alignements->Supprimer(0), EExceptionArticleInexistant);
  const size_t depuis = D.Journal().size();
  Alignements->Supprimer(alignement);
  EXPECT_EQ(JournalDepuis(depuis),
            (V{
                "IServiceServicePrevisionnel.ModifierAlignementMatierePrevisionnelTableau([" + N(s1) + "],0,0)",
                "IServiceProfesseurPrevisionnel.SupprimerTableau([" + N(t1) + "],0)",
                "IServiceServicePrevisionnel.ModifierAlignementMatierePrevisionnelTableau([" + N(s2) + "],0,0)",
                "IServiceProfesseurPrevisionnel.SupprimerTableau([],0)",
            }));
  for (const uint32_t l : {l1, l2}) EXPECT_FALSE(XiLiens().ArticleExiste(l));
  EXPECT_FALSE(XiCours().ArticleExiste(cours));
  EXPECT_FALSE(XiAlignements().ArticleExiste(alignement));
  EXPECT_EQ(Lire(XiServices(), s1).NumeroAlignementMatiere, 0u);
}

TEST_F(Previsionnel, AlignementMatiereEtCouleur) {
  const uint32_t m = Matiere(u"HG");
  uint32_t alignement = 0;
  Alignements->Creer(m, 0x00FF00, alignement);
  EXPECT_THROW(Alignements->ModifierMatiere(alignement, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Alignements->ModifierMatiere(alignement, 9999), EExceptionArticleInexistant);
  const uint32_t autre = Matiere(u"GEO");
  Alignements->ModifierMatiere(alignement, autre);
  Alignements->ModifierCouleur(alignement, 0x0000FF);
  EXPECT_EQ(Lire(XiAlignements(), alignement).NumeroMatiere, autre);
  EXPECT_EQ(Lire(XiAlignements(), alignement).Couleur, 0x0000FF);

  // A subject row replaced keeps its ident; a record naming no alignment is
  // refused before the row is looked up.
  uint32_t lien = 0;
  Liens->Creer(m, alignement, lien);
  TypeAlignementMatierePrevisionnel modele = Lire(XiLiens(), lien);
  const uint32_t ident = modele.Ident;
  modele.Ident = 4242;
  modele.NumeroMatiere = autre;
  Liens->ModifierSurModele(lien, modele);
  EXPECT_EQ(Lire(XiLiens(), lien).Ident, ident);
  EXPECT_EQ(Lire(XiLiens(), lien).NumeroMatiere, autre);
  modele.NumeroAlignementPrev = 9999;
  EXPECT_THROW(Liens->ModifierSurModele(8888, modele), EExceptionReferencementInvalide);
  EXPECT_EQ(Lire(XiLiens(), lien).NumeroAlignementPrev, alignement);
}

// ---- regrouping

struct Regroupement {
  explicit Regroupement(Previsionnel& P) {
    Niveau = P.Niveau(u"3e");
    M1 = P.Matiere(u"LV2A");
    M2 = P.Matiere(u"LV2E");
    Nouvelle = P.Matiere(u"LV2");
    const uint32_t c1 = P.ClassePrev(u"3A", Niveau);
    const uint32_t c2 = P.ClassePrev(u"3B", Niveau);
    P1 = P.Professeur(u"Un");
    P2 = P.Professeur(u"Deux");
    Source = P.Alignement(M1);
    Cible = P.Alignement(M1);
    LS1 = P.Lien(M1, Source);
    LS2 = P.Lien(M2, Source);
    LT1 = P.Lien(M1, Cible);
    S1 = P.ServicePrev(c1, M1, LS1, cUneHeure);
    S2 = P.ServicePrev(c1, M2, LS2, cUneHeure);
    T1 = P.ServicePrev(c2, M1, LT1, cUneHeure);
    // Two teacher-less forecast teachers and one wishing P1 in the source,
    // one teacher-less and two wished in the target.
    ProfsLS1 = {P.ProfesseurPrev(LS1, 0), P.ProfesseurPrev(LS1, 0), P.ProfesseurPrev(LS1, P1)};
    ProfsLT1 = {P.ProfesseurPrev(LT1, 0), P.ProfesseurPrev(LT1, P1), P.ProfesseurPrev(LT1, P2)};
    CoursSource = P.CoursPrev(0, 0, Source);
    CoursCible = P.CoursPrev(0, 0, Cible);
  }
  uint32_t Niveau, M1, M2, Nouvelle, P1, P2, Source, Cible, LS1, LS2, LT1, S1, S2, T1, CoursSource, CoursCible;
  std::vector<uint32_t> ProfsLS1, ProfsLT1;
};

TEST_F(Previsionnel, RegroupementDansLaCible) {
  const Regroupement r(*this);
  const size_t depuis = D.Journal().size();
  Alignements->RegrouperAvecCible(r.Source, r.Cible, r.Nouvelle, 0x123456);

  const uint32_t lt2 = XiLiens().NumeroAlignementMatiere(r.M2, r.Cible);
  ASSERT_NE(lt2, 0u);
  // Two without wished teacher (the larger side), then each wished teacher
  // once.
  EXPECT_EQ(Souhaites(r.LT1), (std::vector<uint32_t>{0, 0, r.P1, r.P2}));
  EXPECT_EQ(Souhaites(lt2), (std::vector<uint32_t>{}));
  const std::string cours = N(r.CoursCible);
  EXPECT_EQ(JournalDepuis(depuis),
            (V{
                "IServiceProfesseurPrevisionnel.SupprimerTableau(" + Liste(r.ProfsLT1) + ",0)",
                "IServiceProfesseurPrevisionnel.Creer(" + N(r.LT1) + "," + cours + ",0)",
                "IServiceProfesseurPrevisionnel.Creer(" + N(r.LT1) + "," + cours + ",0)",
                "IServiceProfesseurPrevisionnel.Creer(" + N(r.LT1) + "," + cours + "," + N(r.P1) + ")",
                "IServiceProfesseurPrevisionnel.Creer(" + N(r.LT1) + "," + cours + "," + N(r.P2) + ")",
                "IServiceServicePrevisionnel.ModifierAlignementMatierePrevisionnelTableau([" + N(r.S1) + "]," +
                    N(r.LT1) + ",0)",
                "IServiceProfesseurPrevisionnel.SupprimerTableau([],0)",
                "IServiceServicePrevisionnel.ModifierAlignementMatierePrevisionnelTableau([" + N(r.S2) + "]," + N(lt2) +
                    ",0)",
                // The source's deletion: its subject rows' services are gone
                // already, their teachers go.
                "IServiceServicePrevisionnel.ModifierAlignementMatierePrevisionnelTableau([],0,0)",
                "IServiceProfesseurPrevisionnel.SupprimerTableau(" + Liste(r.ProfsLS1) + ",0)",
                "IServiceServicePrevisionnel.ModifierAlignementMatierePrevisionnelTableau([],0,0)",
                "IServiceProfesseurPrevisionnel.SupprimerTableau([],0)",
            }));
  EXPECT_FALSE(XiAlignements().ArticleExiste(r.Source));
  EXPECT_FALSE(XiCours().ArticleExiste(r.CoursSource));
  for (const uint32_t l : {r.LS1, r.LS2}) EXPECT_FALSE(XiLiens().ArticleExiste(l));
  EXPECT_EQ(Lire(XiServices(), r.S1).NumeroAlignementMatiere, r.LT1);
  EXPECT_EQ(Lire(XiServices(), r.S2).NumeroAlignementMatiere, lt2);
  EXPECT_EQ(Lire(XiCours(), r.CoursCible).NumeroNiveau, r.Niveau);
  const TypeAlignementPrevisionnel cible = Lire(XiAlignements(), r.Cible);
  EXPECT_EQ(cible.NumeroMatiere, r.Nouvelle);
  EXPECT_EQ(cible.Couleur, 0x123456);
}

TEST_F(Previsionnel, RegroupementRefuseOuAnnule) {
  const Regroupement r(*this);
  // Each side must have its course, and the subject must exist: refused
  // before anything is called.
  const uint32_t sansCours = Alignement(r.M1);
  EXPECT_THROW(Alignements->RegrouperAvecCible(sansCours, r.Cible, r.M1, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Alignements->RegrouperAvecCible(r.Source, sansCours, r.M1, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Alignements->RegrouperAvecCible(r.Source, r.Cible, 0, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Alignements->RegrouperAvecCible(r.Source, 9999, r.M1, 0), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
  // An alignment regrouped into itself would lose its course: refused,
  // nothing changed.
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Alignements->RegrouperAvecCible(r.Source, r.Source, r.M1, 0), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
  // A refusal at any step leaves everything as it was.
  VerifierAnnulations(12, [&] { Alignements->RegrouperAvecCible(r.Source, r.Cible, r.Nouvelle, 0); });

  // The array form: one source regrouped, one refused.
  const IPtr<IResultat> resultat =
      Alignements->RegrouperTableauAvecCible({r.Source, sansCours}, r.Cible, r.Nouvelle, 7, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{sansCours}));
  EXPECT_FALSE(XiAlignements().ArticleExiste(r.Source));
  EXPECT_EQ(Lire(XiAlignements(), r.Cible).Couleur, 7);
}

}  // namespace ServicesPrevisionnelTest
