// The forecast teacher entries' service on a small school base, with the
// real level and subject links of the teachers (their rows must follow the
// entries) and a recording double of the grouping links' service that does
// to the links' table what the real one would: the wished teacher's links
// made and dropped, the durations climbing to every ancestor, the
// distribution undone by a change of duration, the three ways two entries
// come to share a group, and the rollback of a deletion whose cascade fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/forecast/ImplServiceTrv_ProfesseurPrevisionnel.h"
#include "services/forecast/ImplServiceTrv_RelationProfesseurPrevisionnel.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurPrevisionnel.h"
#include "services/people/ImplServiceTrv_RelationProfMatiere.h"
#include "services/people/ImplServiceTrv_RelationProfNiveau.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

namespace ServicesProfesseurPrevisionnelTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
TypeDuree Heures(double AHeures) { return TypeDuree{AHeures / 24}; }
double EnHeures(const TypeDuree& ADuree) { return ADuree.FValeur * 24; }

class ProfesseursPrevisionnels : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceProfesseurPrevisionnel>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationProfNiveau>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationProfMatiere>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceProfesseurPrevisionnel>(B.Liste());
    // The grouping links' double makes and deletes the links as the real
    // service does; the deletion of an emptied parent is that service's own
    // business and is left out here.
    D.Simuler(DescriptionServiceRelationProfesseurPrevisionnel, [this](int32_t ASlot, void* const* A) {
      const TDescriptionService& d = DescriptionServiceRelationProfesseurPrevisionnel;
      if (Methode(d, ASlot, u"Creer")) {
        TypeRelationProfesseurPrevisionnel lien{};
        lien.NumeroPere = ArgumentService<uint32_t>(A, 0);
        lien.NumeroFils = ArgumentService<uint32_t>(A, 1);
        ArgumentService<uint32_t>(A, 2) = LigneBrute(Liens(), lien);
      } else if (Methode(d, ASlot, u"Supprimer")) {
        ASSERT_TRUE(Liens().Supprimer(ArgumentService<uint32_t>(A, 0)));
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t l : Tableau(A, 1)) ASSERT_TRUE(Liens().Supprimer(l));
      }
    });
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiProfesseurPrevisionnel& Entrees() const { return *Base().XiProfesseurPrevisionnel(); }
  TXiRelationProfesseurPrevisionnel& Liens() const { return *Base().XiRelationProfesseurPrevisionnel(); }
  TXiRelationProfNiveau& Niveaux() const { return *Base().XiRelationProfNiveau(); }

  uint32_t Niveau(const Chaine& ALibelle) {
    const uint32_t n = CreerLigne<TypeNiveau>(*Base().XiNiveau(), [&](TypeNiveau& R) { R.Libelle = ALibelle; });
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Discipline(const Chaine& ALibelle) {
    TypeDiscipline discipline{};
    discipline.Libelle = ALibelle;
    return LigneBrute(*Base().XiDiscipline(), discipline);
  }
  uint32_t Matiere(const Chaine& ACode, uint32_t ADiscipline = 0) {
    const uint32_t n = CreerLigne<TypeMatiere>(*Base().XiMatiere(), [&](TypeMatiere& M) {
      M.Libelle = ACode;
      M.Code = ACode;
      M.NumeroDiscipline = ADiscipline;
    });
    EXPECT_NE(n, 0u);
    return n;
  }
  // The first teacher brings the rows one needs; the others are its copies
  // under their own name and logins.
  uint32_t Professeur(const Chaine& ANom, uint32_t ADiscipline = 0) {
    uint32_t n = 0;
    if (FProfesseur == 0) {
      n = FProfesseur = B.CreerProfesseur(ANom);
    } else {
      TypeProfesseur professeur = Lire(*Base().XiProfesseur(), FProfesseur);
      professeur.Nom = ANom;
      professeur.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".prof");
      professeur.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
      professeur.NumeroAuthentifiantTessarin = B.CreerAuthentifiant(ANom + u".carnet");
      n = Base().XiProfesseur()->Creer(professeur);
    }
    EXPECT_NE(n, 0u);
    Changer(*Base().XiProfesseur(), n, [&](TypeProfesseur& P) { P.NumeroDiscipline = ADiscipline; });
    return n;
  }
  // A subject alignment row of the subject, taught by a forecast service in
  // a forecast class of each level.
  uint32_t AlignementMatiere(uint32_t AMatiere, std::initializer_list<uint32_t> ANiveaux) {
    TypeAlignementMatierePrevisionnel alignement{};
    alignement.NumeroMatiere = AMatiere;
    const uint32_t a = LigneBrute(*Base().XiAlignementMatierePrevisionnel(), alignement);
    for (const uint32_t niveau : ANiveaux) {
      TypeClassePrev classe{};
      classe.Nom = u"C" + IntToStr(++FClasses);
      classe.NumeroNiveau = niveau;
      TypeServicePrevisionnel service{};
      service.NumeroClassePrev = LigneBrute(*Base().XiClassePrev(), classe);
      service.NumeroMatiere = AMatiere;
      service.NumeroAlignementMatiere = a;
      LigneBrute(*Base().XiServicePrevisionnel(), service);
    }
    return a;
  }
  uint32_t LienNiveau(uint32_t AProf, uint32_t ANiveau, int32_t AOrdre, bool AManuel) {
    return CreerLigne<TypeRelationProfNiveau>(Niveaux(), [&](TypeRelationProfNiveau& R) {
      R.NumeroProf = AProf;
      R.NumeroNiveau = ANiveau;
      R.Ordre = AOrdre;
      R.CreationManuelle = AManuel;
    });
  }
  int32_t Ordre(uint32_t AProf, uint32_t ANiveau) {
    const uint32_t lien = Niveaux().NumeroRelation(AProf, ANiveau);
    return lien == 0 ? -1 : Lire(Niveaux(), lien).Ordre;
  }
  // An entry of the table as given (alignment 0: a grouping).
  uint32_t Entree(uint32_t AAlignement, double AHeures, uint32_t ASouhaite = 0, uint32_t APropose = 0,
                  TypeEtatServiceRepart AEtat = TypeEtatServiceRepart::Attribue) {
    TypeProfesseurPrevisionnel entree{};
    entree.NumeroAlignementMatiere = AAlignement;
    entree.Duree = Heures(AHeures);
    entree.NumeroProfSouhaite = ASouhaite;
    entree.NumeroProfPropose = APropose;
    entree.EtatService = AEtat;
    entree.CauseEchec = ceHSMaxProfAtteint;
    entree.EstRattache = true;
    return LigneBrute(Entrees(), entree);
  }
  uint32_t Lier(uint32_t APere, uint32_t AFils) {
    TypeRelationProfesseurPrevisionnel lien{};
    lien.NumeroPere = APere;
    lien.NumeroFils = AFils;
    return LigneBrute(Liens(), lien);
  }
  double Duree(uint32_t AEntree) { return EnHeures(Lire(Entrees(), AEntree).Duree); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Entrees(), &Liens(), &Niveaux()}); }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceProfesseurPrevisionnel> S;

 private:
  uint32_t FProfesseur = 0;
  int32_t FClasses = 0;
};

TEST_F(ProfesseursPrevisionnels, EnregistreSousSonGuidAvecLeMasque10) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceProfesseurPrevisionnel::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 10);
  EXPECT_TRUE(dynamic_cast<TServiceProfesseurPrevisionnel*>(S.get()));
}

// ---- creation

TEST_F(ProfesseursPrevisionnels, CreerLieLeProfesseurSouhaiteASesNiveauxEtASaMatiere) {
  const uint32_t sixieme = Niveau(u"6e");
  const uint32_t cinquieme = Niveau(u"5e");
  const uint32_t quatrieme = Niveau(u"4e");
  const uint32_t lettres = Discipline(u"Lettres");
  const uint32_t prof = Professeur(u"DURAND", lettres);
  const uint32_t francais = Matiere(u"FRANC");
  const uint32_t alignement = AlignementMatiere(francais, {sixieme, cinquieme, quatrieme});
  LienNiveau(prof, cinquieme, 3, false);
  LienNiveau(prof, quatrieme, 3, true);
  TypeCoursPrevisionnel cours{};
  cours.ListeCompositions.Ajouter(TypeCompositionCoursPrev{2, Heures(1.5), false, false});
  const uint32_t k = LigneBrute(*Base().XiCoursPrevisionnel(), cours);

  uint32_t cree = 0;
  S->Creer(alignement, k, prof, cree);
  const TypeProfesseurPrevisionnel entree = Lire(Entrees(), cree);
  EXPECT_EQ(entree.NumeroAlignementMatiere, alignement);
  EXPECT_EQ(entree.NumeroProfSouhaite, prof);
  EXPECT_DOUBLE_EQ(EnHeures(entree.Duree), 3.0);
  EXPECT_EQ(entree.NumeroDiscipline, lettres);
  EXPECT_TRUE(entree.ProfDeLaDiscipline);
  // A missing level link made at order 1, a generated one brought to
  // order 1, one made by hand left alone.
  EXPECT_EQ(Ordre(prof, sixieme), 1);
  EXPECT_FALSE(Lire(Niveaux(), Niveaux().NumeroRelation(prof, sixieme)).CreationManuelle);
  EXPECT_EQ(Ordre(prof, cinquieme), 1);
  EXPECT_EQ(Ordre(prof, quatrieme), 3);
  const uint32_t lienMatiere = Base().XiRelationProfMatiere()->NumeroRelation(prof, francais);
  ASSERT_NE(lienMatiere, 0u);
  EXPECT_FALSE(Lire(*Base().XiRelationProfMatiere(), lienMatiere).CreationManuelle);
}

TEST_F(ProfesseursPrevisionnels, CreerSansProfesseurPrendLaDisciplineDesServices) {
  const uint32_t sixieme = Niveau(u"6e");
  const uint32_t sciences = Discipline(u"Sciences");
  const uint32_t svt = Matiere(u"SVT", sciences);
  const uint32_t alignement = AlignementMatiere(svt, {sixieme});
  const std::string liensAvant = TBaseServicesEssai::Etat({&Niveaux(), Base().XiRelationProfMatiere()});

  uint32_t cree = 0;
  S->Creer(alignement, 0, 0, cree);
  const TypeProfesseurPrevisionnel entree = Lire(Entrees(), cree);
  EXPECT_EQ(entree.NumeroProfSouhaite, 0u);
  EXPECT_EQ(entree.NumeroDiscipline, sciences);
  EXPECT_TRUE(entree.ProfDeLaDiscipline);
  EXPECT_DOUBLE_EQ(EnHeures(entree.Duree), 0.0);
  EXPECT_EQ(TBaseServicesEssai::Etat({&Niveaux(), Base().XiRelationProfMatiere()}), liensAvant);
}

// ---- deletion

TEST_F(ProfesseursPrevisionnels, DerniereEntreeDuNiveauSupprimeeMetLeLienALOrdre2) {
  const uint32_t sixieme = Niveau(u"6e");
  const uint32_t cinquieme = Niveau(u"5e");
  const uint32_t prof = Professeur(u"MARTIN");
  const uint32_t a1 = AlignementMatiere(Matiere(u"MATHS"), {sixieme, cinquieme});
  const uint32_t a2 = AlignementMatiere(Matiere(u"PHYS"), {sixieme});
  LienNiveau(prof, sixieme, 1, false);
  LienNiveau(prof, cinquieme, 1, true);
  const uint32_t e1 = Entree(a1, 2, prof);
  const uint32_t e2 = Entree(a2, 1, prof);
  const uint32_t groupe = Entree(0, 3);
  const uint32_t lien = Lier(groupe, e1);
  const uint32_t lien2 = Lier(groupe, e2);

  S->Supprimer(e1);
  EXPECT_FALSE(Entrees().ArticleExiste(e1));
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  // Still wished on the sixth form by the other entry; the fifth form's
  // link is one made by hand.
  EXPECT_EQ(Ordre(prof, sixieme), 1);
  EXPECT_EQ(Ordre(prof, cinquieme), 1);
  S->Supprimer(e2);
  EXPECT_EQ(Ordre(prof, sixieme), 2);
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationProfesseurPrevisionnel.SupprimerTableau([" + N(lien) + "],0,0)",
                            "IServiceRelationProfesseurPrevisionnel.SupprimerTableau([" + N(lien2) + "],0,0)"}));
}

TEST_F(ProfesseursPrevisionnels, GroupementSupprimeAvecTousSesLiensEnUnAppel) {
  const uint32_t haut = Entree(0, 3);
  const uint32_t milieu = Entree(0, 2);
  const uint32_t a = Entree(1, 1);
  const uint32_t b = Entree(1, 1);
  const uint32_t c = Entree(1, 1);
  const uint32_t l1 = Lier(haut, milieu);
  const uint32_t l2 = Lier(milieu, a);
  const uint32_t l3 = Lier(milieu, b);
  const uint32_t l4 = Lier(haut, c);
  S->Supprimer(haut);
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationProfesseurPrevisionnel.SupprimerTableau([" + N(l1) + "," + N(l2) + "," +
                            N(l3) + "," + N(l4) + "],0,0)"}));
  EXPECT_EQ(Liens().NbArticles(), 0u);
  EXPECT_TRUE(Entrees().ArticleExiste(milieu));
}

TEST_F(ProfesseursPrevisionnels, SuppressionRefuseeOuAnnuleeSansRienChanger) {
  const uint32_t sixieme = Niveau(u"6e");
  const uint32_t prof = Professeur(u"PETIT");
  const uint32_t e = Entree(AlignementMatiere(Matiere(u"HG"), {sixieme}), 2, prof);
  LienNiveau(prof, sixieme, 1, false);
  Lier(Entree(0, 2), e);
  const std::string avant = Etat();
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(e + 100), EExceptionArticleInexistant);
  D.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(VersUtf8(MessageDe([&] { S->Supprimer(e); })), "refusé");
  EXPECT_EQ(Etat(), avant);
}

// ---- durations

TEST_F(ProfesseursPrevisionnels, DureeDUnFilsAjouteeASesAncetresNegatifGardeAZero) {
  const uint32_t grandPere = Entree(0, 6);
  const uint32_t pere = Entree(0, 4);
  const uint32_t fils = Entree(1, 2);
  const uint32_t frere = Entree(1, 2);
  Lier(grandPere, pere);
  Lier(pere, fils);
  Lier(pere, frere);
  Lier(grandPere, Entree(1, 2));
  S->ModifierDuree(fils, Heures(1));
  EXPECT_DOUBLE_EQ(Duree(fils), 3);
  EXPECT_DOUBLE_EQ(Duree(pere), 5);
  EXPECT_DOUBLE_EQ(Duree(grandPere), 7);
  EXPECT_DOUBLE_EQ(Duree(frere), 2);
  S->ModifierDuree(fils, Heures(-6));
  EXPECT_DOUBLE_EQ(Duree(fils), 0);
  EXPECT_DOUBLE_EQ(Duree(pere), 0);
  EXPECT_DOUBLE_EQ(Duree(grandPere), 1);
  // A zero change changes nothing, not even the state.
  const std::string avant = Etat();
  S->ModifierDuree(grandPere, Heures(0));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ProfesseursPrevisionnels, DureeChangeeDefaitLaRepartitionSaufVerrouillee) {
  const uint32_t prof = Professeur(u"ROBERT");
  const uint32_t verrouillee = Entree(1, 2, 0, prof, TypeEtatServiceRepart::VerrouilleRepart);
  const uint32_t attribuee = Entree(1, 2, 0, prof, TypeEtatServiceRepart::Attribue);
  S->ModifierDuree(verrouillee, Heures(1));
  S->ModifierDuree(attribuee, Heures(1));
  const TypeProfesseurPrevisionnel v = Lire(Entrees(), verrouillee);
  EXPECT_EQ(v.EtatService, TypeEtatServiceRepart::VerrouilleRepart);
  EXPECT_EQ(v.NumeroProfPropose, prof);
  EXPECT_TRUE(v.EstRattache);
  const TypeProfesseurPrevisionnel a = Lire(Entrees(), attribuee);
  EXPECT_EQ(a.EtatService, TypeEtatServiceRepart::NonAttribue);
  EXPECT_EQ(a.NumeroProfPropose, 0u);
  EXPECT_FALSE(a.EstRattache);
  EXPECT_EQ(a.CauseEchec, ceHSMaxProfAtteint);
  EXPECT_DOUBLE_EQ(EnHeures(a.Duree), 3);
}

TEST_F(ProfesseursPrevisionnels, InitialiserDureeChangeLesPeresDeLaDifference) {
  const uint32_t pere = Entree(0, 5);
  const uint32_t fils = Entree(1, 2);
  Lier(pere, fils);
  S->InitialiserDuree(fils, Heures(3));
  EXPECT_DOUBLE_EQ(Duree(fils), 3);
  EXPECT_DOUBLE_EQ(Duree(pere), 6);
  const IPtr<IResultat> r = S->InitialiserDureeTableau({fils, fils + 100}, Heures(1), OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(ResultatsServicesEssai::Partiel(r));
  EXPECT_EQ(ResultatsServicesEssai::Partiel(r)->NombreReussites(), 1);
  EXPECT_EQ(ResultatsServicesEssai::Partiel(r)->NombreErreurs(), 1);
  EXPECT_DOUBLE_EQ(Duree(pere), 4);
}

// ---- grouping

TEST_F(ProfesseursPrevisionnels, RegroupementDeDeuxEntreesDuMemeGroupeNeChangeRien) {
  const uint32_t groupe = Entree(0, 4);
  const uint32_t a = Entree(1, 2);
  const uint32_t b = Entree(1, 2);
  Lier(groupe, a);
  Lier(groupe, b);
  const std::string avant = Etat();
  S->Regroupement(a, b);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(ProfesseursPrevisionnels, RegroupementDUneEntreeIsoleeQuiRejointLeGroupe) {
  const uint32_t prof = Professeur(u"BLANC");
  const uint32_t groupe = Entree(0, 4, 0, prof);
  const uint32_t a = Entree(1, 4, 0, prof);
  const uint32_t b = Entree(1, 1.5, 0, prof);
  Lier(groupe, a);
  // Either order: the isolated entry joins the other's group.
  S->Regroupement(b, a);
  EXPECT_EQ(Liens().NumeroPereDe(b), groupe);
  EXPECT_DOUBLE_EQ(Duree(groupe), 5.5);
  const TypeProfesseurPrevisionnel g = Lire(Entrees(), groupe);
  EXPECT_EQ(g.EtatService, TypeEtatServiceRepart::NonAttribue);
  EXPECT_EQ(g.CauseEchec, ceInconnu);
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationProfesseurPrevisionnel.Creer(" + N(groupe) + "," + N(b) + ")"}));
}

TEST_F(ProfesseursPrevisionnels, RegroupementDeDeuxEntreesIsoleesFaitUnNouveauGroupe) {
  const uint32_t prof = Professeur(u"NOIR");
  const uint32_t autre = Professeur(u"GRIS");
  const uint32_t discipline = Discipline(u"Arts");
  const uint32_t a = Entree(1, 2, prof, prof);
  const uint32_t b = Entree(1, 1, prof, autre);
  Changer(Entrees(), a, [&](TypeProfesseurPrevisionnel& E) { E.NumeroDiscipline = discipline; });
  Changer(Entrees(), b, [&](TypeProfesseurPrevisionnel& E) { E.NumeroDiscipline = discipline; });
  S->Regroupement(a, b);
  const uint32_t groupe = Liens().NumeroPereDe(a);
  ASSERT_NE(groupe, a);
  EXPECT_EQ(Liens().NumeroPereDe(b), groupe);
  const TypeProfesseurPrevisionnel g = Lire(Entrees(), groupe);
  EXPECT_EQ(g.NumeroAlignementMatiere, 0u);
  EXPECT_DOUBLE_EQ(EnHeures(g.Duree), 3);
  EXPECT_EQ(g.NumeroProfSouhaite, prof);
  EXPECT_EQ(g.NumeroProfPropose, 0u);
  EXPECT_EQ(g.NumeroDiscipline, discipline);
  EXPECT_TRUE(g.ProfDeLaDiscipline);
  // The members are reset, each keeping its proposed teacher.
  EXPECT_EQ(Lire(Entrees(), a).EtatService, TypeEtatServiceRepart::NonAttribue);
  EXPECT_EQ(Lire(Entrees(), a).NumeroProfPropose, prof);
  EXPECT_EQ(Lire(Entrees(), b).NumeroProfPropose, autre);
  EXPECT_FALSE(Lire(Entrees(), b).EstRattache);
}

TEST_F(ProfesseursPrevisionnels, RegroupementDeDeuxGroupesDifferents) {
  const uint32_t g1 = Entree(0, 2);
  const uint32_t g2 = Entree(0, 2);
  const uint32_t a = Entree(1, 2);
  const uint32_t b = Entree(1, 2);
  const uint32_t la = Lier(g1, a);
  const uint32_t lb = Lier(g2, b);
  S->Regroupement(a, b);
  const uint32_t nouveau = Liens().NumeroPereDe(a);
  EXPECT_NE(nouveau, g1);
  EXPECT_EQ(Liens().NumeroPereDe(b), nouveau);
  EXPECT_DOUBLE_EQ(Duree(nouveau), 4);
  ASSERT_GE(D.Journal().size(), 2u);
  EXPECT_EQ(D.Journal()[0], "IServiceRelationProfesseurPrevisionnel.Supprimer(" + N(la) + ",1)");
  EXPECT_EQ(D.Journal()[1], "IServiceRelationProfesseurPrevisionnel.Supprimer(" + N(lb) + ",1)");
}

TEST_F(ProfesseursPrevisionnels, RegroupementDUnGroupementLeDissoutEtRegroupeSesMembres) {
  const uint32_t groupe = Entree(0, 3);
  const uint32_t a = Entree(1, 1);
  const uint32_t b = Entree(1, 2);
  const uint32_t c = Entree(1, 4);
  Lier(groupe, a);
  Lier(groupe, b);
  S->Regroupement(groupe, c);
  // The old grouping gone (its number may serve again): a and c make a new
  // group, which b then joins.
  EXPECT_EQ(Entrees().NbArticles(), 4u);
  const uint32_t nouveau = Liens().NumeroPereDe(c);
  ASSERT_NE(nouveau, c);
  EXPECT_EQ(Liens().NumeroPereDe(a), nouveau);
  EXPECT_EQ(Liens().NumeroPereDe(b), nouveau);
  EXPECT_DOUBLE_EQ(Duree(nouveau), 7);
}

TEST_F(ProfesseursPrevisionnels, RegroupementAvecUneEntreeAbsenteRefuse) {
  const uint32_t a = Entree(1, 1);
  const std::string avant = Etat();
  EXPECT_THROW(S->Regroupement(a, a + 100), EExceptionArticleInexistant);
  EXPECT_THROW(S->Regroupement(a + 100, a), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// ---- teachers

TEST_F(ProfesseursPrevisionnels, ProfProposeDUnGroupementPourToutLeGroupe) {
  const uint32_t prof = Professeur(u"VERT");
  const uint32_t haut = Entree(0, 3);
  const uint32_t milieu = Entree(0, 2);
  const uint32_t a = Entree(1, 1);
  const uint32_t b = Entree(1, 1);
  const uint32_t c = Entree(1, 1);
  const uint32_t dehors = Entree(1, 1);
  Lier(haut, milieu);
  Lier(milieu, a);
  Lier(milieu, b);
  Lier(haut, c);
  S->ModifierProfPropose(haut, prof);
  for (const uint32_t e : {haut, milieu, a, b, c}) EXPECT_EQ(Lire(Entrees(), e).NumeroProfPropose, prof) << e;
  EXPECT_EQ(Lire(Entrees(), dehors).NumeroProfPropose, 0u);
  // A child alone changes alone.
  S->ModifierProfPropose(a, 0);
  EXPECT_EQ(Lire(Entrees(), a).NumeroProfPropose, 0u);
  EXPECT_EQ(Lire(Entrees(), b).NumeroProfPropose, prof);
}

// Groupings whose links loop back (a base from outside): the handing ends,
// each entry of the loop given the teacher once.
TEST_F(ProfesseursPrevisionnels, ProfProposeSurDesLiensEnBoucle) {
  const uint32_t prof = Professeur(u"VERT");
  const uint32_t g1 = Entree(0, 2);
  const uint32_t g2 = Entree(0, 2);
  const uint32_t a = Entree(1, 1);
  Lier(g1, g2);
  Lier(g2, g1);
  Lier(g2, a);
  S->ModifierProfPropose(g1, prof);
  for (const uint32_t e : {g1, g2, a}) EXPECT_EQ(Lire(Entrees(), e).NumeroProfPropose, prof) << e;
  // The next handing starts afresh.
  S->ModifierProfPropose(g2, 0);
  for (const uint32_t e : {g1, g2, a}) EXPECT_EQ(Lire(Entrees(), e).NumeroProfPropose, 0u) << e;
}

TEST_F(ProfesseursPrevisionnels, ProfesseurAbsentRefuseSansRienChanger) {
  const uint32_t e = Entree(1, 1);
  const uint32_t absent = 999;
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierProfPropose(e, absent), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierProfSouhaite(e, absent), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierEtatServiceEtProfs(e, TypeEtatServiceRepart::Attribue, ceInconnu, absent, 0),
               EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierChangementEtatProfSouhaite(e, false, TypeEtatServiceRepart::Attribue, ceInconnu, absent),
               EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ProfesseursPrevisionnels, EtatsEtProfesseursEcrits) {
  const uint32_t souhaite = Professeur(u"ROSE");
  const uint32_t propose = Professeur(u"BRUN");
  const uint32_t e = Entree(1, 1);
  S->ModifierEtatServiceEtProfs(e, TypeEtatServiceRepart::EnEchecRepart, ceProfsIncompatibles, souhaite, propose);
  TypeProfesseurPrevisionnel r = Lire(Entrees(), e);
  EXPECT_EQ(r.EtatService, TypeEtatServiceRepart::EnEchecRepart);
  EXPECT_EQ(r.CauseEchec, ceProfsIncompatibles);
  EXPECT_EQ(r.NumeroProfSouhaite, souhaite);
  EXPECT_EQ(r.NumeroProfPropose, propose);
  S->ModifierChangementEtatProfSouhaite(e, true, TypeEtatServiceRepart::Attribue, ceInconnu, 0);
  r = Lire(Entrees(), e);
  EXPECT_TRUE(r.EstRattache);
  EXPECT_EQ(r.NumeroProfSouhaite, 0u);
  EXPECT_EQ(r.NumeroProfPropose, propose);
  S->ModifierChangementEtatProfPrevisionnel(e, false, TypeEtatServiceRepart::VerrouilleRepart, ceInconnu, 0);
  r = Lire(Entrees(), e);
  EXPECT_EQ(r.EtatService, TypeEtatServiceRepart::VerrouilleRepart);
  EXPECT_EQ(r.NumeroProfPropose, 0u);
  TypeProfesseurPrevisionnel modele = r;
  modele.Ident = 0;
  modele.Desactive = true;
  S->ModifierSurModele(e, modele);
  EXPECT_TRUE(Lire(Entrees(), e).Desactive);
  EXPECT_EQ(Lire(Entrees(), e).Ident, r.Ident);
}

// ---- the grouping links' own service, over the entries' real service

class LiensProfesseursPrevisionnels : public ProfesseursPrevisionnels {
 protected:
  void SetUp() override {
    ProfesseursPrevisionnels::SetUp();
    // Registered after the double, in its place.
    CreerService<TServiceRelationProfesseurPrevisionnel>(B.Liste(), &B.Base(), B.NetBase());
    L = ServicesInvocables::Service<IServiceRelationProfesseurPrevisionnel>(B.Liste());
  }
  void TearDown() override {
    L.reset();
    ProfesseursPrevisionnels::TearDown();
  }

  IPtr<IServiceRelationProfesseurPrevisionnel> L;
};

TEST_F(LiensProfesseursPrevisionnels, EnregistreSousSonGuidAvecLeMasque10) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceRelationProfesseurPrevisionnel::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 10);
  EXPECT_TRUE(dynamic_cast<TServiceRelationProfesseurPrevisionnel*>(L.get()));
}

TEST_F(LiensProfesseursPrevisionnels, DernierLienSupprimeSupprimeLePereSiDemande) {
  for (const bool supprimerPere : {true, false}) {
    const uint32_t pere = Entree(0, 2);
    const uint32_t fils = Entree(1, 2);
    const uint32_t lien = Lier(pere, fils);
    L->Supprimer(lien, supprimerPere);
    EXPECT_FALSE(Liens().ArticleExiste(lien));
    EXPECT_TRUE(Entrees().ArticleExiste(fils));
    EXPECT_EQ(Entrees().ArticleExiste(pere), !supprimerPere) << supprimerPere;
    if (!supprimerPere) EXPECT_DOUBLE_EQ(Duree(pere), 2);
  }
}

TEST_F(LiensProfesseursPrevisionnels, UnLienSurDeuxRecalculeLaDureeDuPereEtEfface) {
  const uint32_t prof = Professeur(u"LEROY");
  const uint32_t pere = Entree(0, 5, prof, prof, TypeEtatServiceRepart::VerrouilleRepart);
  const uint32_t a = Entree(1, 2);
  const uint32_t b = Entree(1, 3);
  const uint32_t lienA = Lier(pere, a);
  Lier(pere, b);
  L->Supprimer(lienA, true);
  const TypeProfesseurPrevisionnel p = Lire(Entrees(), pere);
  EXPECT_DOUBLE_EQ(EnHeures(p.Duree), 3);
  EXPECT_EQ(p.NumeroProfPropose, 0u);
  EXPECT_EQ(p.NumeroProfSouhaite, prof);
  EXPECT_EQ(p.EtatService, TypeEtatServiceRepart::NonAttribue);
  EXPECT_EQ(p.CauseEchec, ceInconnu);
  EXPECT_FALSE(p.EstRattache);
}

TEST_F(LiensProfesseursPrevisionnels, SuppressionRefuseeEtTableauSansSucces) {
  EXPECT_THROW(L->Supprimer(0, true), EExceptionArticleInexistant);
  const uint32_t pere = Entree(0, 2);
  const uint32_t l1 = Lier(pere, Entree(1, 1));
  const uint32_t l2 = Lier(pere, Entree(1, 1));
  const IPtr<IResultat> r = L->SupprimerTableau({l1, l2, 9999}, false, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(ResultatsServicesEssai::Partiel(r));
  EXPECT_EQ(ResultatsServicesEssai::Partiel(r)->NombreReussites(), 0);
  EXPECT_EQ(ResultatsServicesEssai::Partiel(r)->NombreErreurs(), 1);
  EXPECT_EQ(Liens().NbArticles(), 0u);
  EXPECT_TRUE(Entrees().ArticleExiste(pere));
}

// Two entries of two groups of one member each: both groups emptied and
// gone, one new group holds both.
TEST_F(LiensProfesseursPrevisionnels, RegroupementDeDeuxGroupesLesVide) {
  const uint32_t a = Entree(1, 2);
  const uint32_t b = Entree(1, 1);
  Lier(Entree(0, 2), a);
  Lier(Entree(0, 1), b);
  S->Regroupement(a, b);
  EXPECT_EQ(Entrees().NbArticles(), 3u);
  const uint32_t groupe = Liens().NumeroPereDe(a);
  ASSERT_NE(groupe, a);
  EXPECT_EQ(Liens().NumeroPereDe(b), groupe);
  EXPECT_DOUBLE_EQ(Duree(groupe), 3);
  EXPECT_EQ(Liens().NbArticles(), 2u);
}

}  // namespace ServicesProfesseurPrevisionnelTest
