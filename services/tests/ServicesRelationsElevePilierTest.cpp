// The pupils' validations of competence pillars, the service real on a small
// school base, its callees doubles that do to the rows what the real ones
// do: the national-exam record made, pointed and deleted with the links, the
// deletion's cascade called in full even with nothing to delete, the
// class-change and modern-language flag changes, and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "link/ServicesBase.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/s19-relations/ImplServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_PilierDeCompetence.h"
#include "tables/teaching/TableTrv_InfosBrevetEleve.h"
#include "tables/teaching/TableTrv_Palier.h"
#include "tables/teaching/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/teaching/TableTrv_RelationEleveCompetence.h"
#include "tables/teaching/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/teaching/TableTrv_Service.h"

namespace ServicesRelationsElevePilierTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
uint32_t Arg(void* const* A, int32_t AIndice) { return *static_cast<const uint32_t*>(A[AIndice]); }

class RelationsElevePilier : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    FixerHorloge(EncodeDate(2026, 12, 29));
    CreerService<TServiceRelationElevePilierDeCompetence>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceRelationElevePilierDeCompetence>(B.Liste());
    Doubles();
    Pilier = NouveauPilier(u"MATH");
    Palier1 = NouveauPalier(u"P2", 101);
    Palier2 = NouveauPalier(u"P3", 102);
    Eleve = B.CreerEleve(u"DUPONT", 0);
  }
  void TearDown() override {
    S.reset();
    LibererHorloge();
  }

  void Doubles() {
    D.Simuler(DescriptionServiceInfosBrevetEleve, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceInfosBrevetEleve, ASlot, u"Creer")) {
        TypeInfosBrevetEleve infos{};
        infos.NumeroEleve = Arg(A, 0);
        infos.NumeroPalier = Arg(A, 1);
        infos.NumeroRelationElevePilier = Arg(A, 2);
        *static_cast<uint32_t*>(A[3]) = LigneBrute(Infos(), infos);
      } else if (Methode(DescriptionServiceInfosBrevetEleve, ASlot, u"ModifierRelationElevePilier")) {
        TypeInfosBrevetEleve infos = Lire(Infos(), Arg(A, 0));
        infos.NumeroRelationElevePilier = Arg(A, 1);
        ASSERT_TRUE(Infos().ModifierArticle(Arg(A, 0), infos));
      } else if (Methode(DescriptionServiceInfosBrevetEleve, ASlot, u"Supprimer")) {
        ASSERT_TRUE(Infos().Supprimer(Arg(A, 0)));
      }
    });
    D.Simuler(DescriptionServiceRelationEleveElementPilier);
    D.Simuler(DescriptionServiceRelationEleveSousItem);
    D.Simuler(DescriptionServiceRelationClassePilierDeCompetence);
    D.Simuler(DescriptionServiceRelationEleveCompetence, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceRelationEleveCompetence, ASlot, u"SupprimerTableau"))
        for (const uint32_t numero : Tableau(A, 1)) ASSERT_TRUE(Base().XiRelationEleveCompetence()->Supprimer(numero));
    });
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationElevePilierDeCompetence& Liens() const { return *Base().XiRelationElevePilierDeCompetence(); }
  TXiInfosBrevetEleve& Infos() const { return *Base().XiInfosBrevetEleve(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Liens(), &Infos()}); }
  const std::vector<std::string>& Journal() const { return D.Journal(); }

  uint32_t NouveauPilier(const Chaine& ACode) {
    TypePilierDeCompetence pilier{};
    pilier.Code = ACode;
    pilier.Ordre = 100 + static_cast<int32_t>(Base().XiPilierDeCompetence()->NbArticles());
    return LigneBrute(*Base().XiPilierDeCompetence(), pilier);
  }
  uint32_t NouveauPalier(const Chaine& ACode, int32_t AOrdre) {
    TypePalier palier{};
    palier.Code = ACode;
    palier.Libelle = ACode;
    palier.Ordre = AOrdre;
    return LigneBrute(*Base().XiPalier(), palier);
  }
  uint32_t Lien(uint32_t APilier, uint32_t APalier, uint32_t AService = 0, uint32_t ANiveau = 0) {
    return LigneBrute(Liens(), TypeRelationElevePilierDeCompetence{0, Eleve, APilier, APalier, AService, ANiveau, u"", 0});
  }
  uint32_t Record(uint32_t APalier, uint32_t ALien) {
    TypeInfosBrevetEleve infos{};
    infos.NumeroEleve = Eleve;
    infos.NumeroPalier = APalier;
    infos.NumeroRelationElevePilier = ALien;
    return LigneBrute(Infos(), infos);
  }
  uint32_t Creer(uint32_t APilier, uint32_t APalier, uint32_t AService = 0) {
    uint32_t cree = 0;
    S->Creer(Eleve, APilier, APalier, AService, cree);
    return cree;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceRelationElevePilierDeCompetence> S;
  uint32_t Pilier = 0;
  uint32_t Palier1 = 0;
  uint32_t Palier2 = 0;
  uint32_t Eleve = 0;
};

// The record made for the first link of a level points at it only for the
// modern-language pillar; a record already there is pointed at the
// modern-language link only when it has none.
TEST_F(RelationsElevePilier, CreerTientLaFicheDuBrevet) {
  const uint32_t lve = NouveauPilier(u"LVE-A2");
  struct TCas {
    const char* Nom;
    bool PilierLVE;
    int Existante;  // -1: no record; else 0 or another link of the pupil
    bool Pointee;   // the record points at the new link afterwards
    bool CreeeOuModifiee;
    const char16_t* Eleve;
  };
  const TCas cas[] = {
      {"première, autre pilier", false, -1, false, true, u"ALPHA"},
      {"première, pilier LVE", true, -1, true, true, u"BRAVO"},
      {"fiche vide, pilier LVE", true, 0, true, true, u"CHARLIE"},
      {"fiche vide, autre pilier", false, 0, false, false, u"DELTA"},
      {"fiche pointant ailleurs", true, 1, false, false, u"ECHO"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Eleve = B.CreerEleve(c.Eleve, 0);
    const uint32_t pilier = c.PilierLVE ? lve : Pilier;
    const uint32_t ailleurs = c.Existante == 1 ? Lien(Pilier, Palier2) : 0;
    if (c.Existante >= 0) Record(Palier1, ailleurs);
    const size_t avant = Journal().size();
    const uint32_t cree = Creer(pilier, Palier1);
    ASSERT_NE(cree, 0u);
    const TypeRelationElevePilierDeCompetence lien = Lire(Liens(), cree);
    EXPECT_EQ(lien.NumeroPilierDeCompetence, pilier);
    const uint32_t fiche = Infos().NumeroInfosBrevet(Eleve, Palier1);
    ASSERT_NE(fiche, 0u);
    EXPECT_EQ(Lire(Infos(), fiche).NumeroRelationElevePilier, c.Pointee ? cree : ailleurs);
    EXPECT_EQ(Journal().size() - avant, c.CreeeOuModifiee ? 1u : 0u);
  }
}

// An absent pupil, pillar or level, or a non-zero absent service: nothing
// created, no record touched.
TEST_F(RelationsElevePilier, CreerRefuseLesReferencesAbsentes) {
  struct TCas {
    const char* Nom;
    uint32_t Eleve, Pilier, Palier, Service;
  };
  const TCas cas[] = {
      {"élève absent", Eleve + 50, Pilier, Palier1, 0},
      {"élève 0", 0, Pilier, Palier1, 0},
      {"pilier absent", Eleve, Pilier + 50, Palier1, 0},
      {"palier 0", Eleve, Pilier, 0, 0},
      {"service absent", Eleve, Pilier, Palier1, 777},
  };
  const std::string avant = Etat();
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t cree = 0;
    EXPECT_THROW(S->Creer(c.Eleve, c.Pilier, c.Palier, c.Service, cree), EExceptionArticleInexistant);
    EXPECT_EQ(Etat(), avant);
  }
  EXPECT_TRUE(Journal().empty());
}

// The deletion's cascade, in order, the three array calls made even empty;
// the record of the level goes with the pupil's last link there.
TEST_F(RelationsElevePilier, SupprimerLeDernierLienSupprimeLaFiche) {
  const uint32_t lien = Lien(Pilier, Palier1);
  const uint32_t fiche = Record(Palier1, lien);
  TypeRelationEleveCompetence evaluation{};
  evaluation.NumeroEleve = Eleve;
  evaluation.NumeroRelationElevePilier = lien;
  const uint32_t resultat = LigneBrute(*Base().XiRelationEleveCompetence(), evaluation);
  S->Supprimer(lien);
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "IServiceRelationEleveElementPilier.SupprimerTableau([],0)",
                           "IServiceRelationEleveCompetence.SupprimerTableau([" + N(resultat) + "],0)",
                           "IServiceRelationEleveSousItem.SupprimerTableau([],0)",
                           "IServiceInfosBrevetEleve.ModifierRelationElevePilier(" + N(fiche) + ",0)",
                           "IServiceInfosBrevetEleve.Supprimer(" + N(fiche) + ")",
                       }));
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_FALSE(Infos().ArticleExiste(fiche));
}

TEST_F(RelationsElevePilier, SupprimerUnDeDeuxLiensGardeLaFiche) {
  const uint32_t lien = Lien(Pilier, Palier1);
  Lien(NouveauPilier(u"AUTRE"), Palier1);
  const uint32_t fiche = Record(Palier1, 0);
  S->Supprimer(lien);
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "IServiceRelationEleveElementPilier.SupprimerTableau([],0)",
                           "IServiceRelationEleveCompetence.SupprimerTableau([],0)",
                           "IServiceRelationEleveSousItem.SupprimerTableau([],0)",
                       }));
  EXPECT_TRUE(Infos().ArticleExiste(fiche));
  EXPECT_FALSE(Liens().ArticleExiste(lien));
}

// A failing cascade or an absent link: nothing deleted.
TEST_F(RelationsElevePilier, SupprimerAnnuleSurErreur) {
  const uint32_t lien = Lien(Pilier, Palier1);
  Record(Palier1, lien);
  const std::string avant = Etat();
  EXPECT_THROW(S->Supprimer(lien + 50), EExceptionArticleInexistant);
  D.EchouerAuAppel(5, [] { throw Exception(u"refusé"); });
  EXPECT_ANY_THROW(S->Supprimer(lien));
  EXPECT_EQ(Etat(), avant);
}

// Leaving for class 0: every link of the pupil goes, whatever the former
// class, each link through the full deletion.
TEST_F(RelationsElevePilier, SansClasseToutLienSupprime) {
  const std::pair<uint32_t, const char16_t*> cas[] = {{0, u"PARTANT"}, {3, u"SORTANT"}};
  for (const auto& [ancienne, nom] : cas) {
    SCOPED_TRACE(ancienne);
    Eleve = B.CreerEleve(nom, 0);
    Lien(Pilier, Palier1);
    Lien(Pilier, Palier2);
    S->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Eleve, 0, ancienne);
    EXPECT_EQ(Liens().NumerosRelationsDEleve(Eleve).Count(), 0);
  }
}

// Entering a class: the links its pillars call for (a pillar not assessed
// per service gets its link of service 0), a link already there kept.
TEST_F(RelationsElevePilier, EntreeEnClasseCreeLesLiensDeSesPiliers) {
  TypeClasse classe{};
  classe.Nom = u"3A";
  const uint32_t numeroClasse = LigneBrute(*Base().XiClasse(), classe);
  LigneBrute(*Base().XiRelationClassePilierDeCompetence(),
             TypeRelationClassePilierDeCompetence{0, numeroClasse, Pilier, Palier1});
  LigneBrute(*Base().XiRelationClassePilierDeCompetence(),
             TypeRelationClassePilierDeCompetence{0, numeroClasse, Pilier, Palier2});
  const uint32_t existant = Lien(Pilier, Palier2);
  S->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Eleve, numeroClasse, 0);
  EXPECT_NE(Liens().NumeroRelation(Eleve, Pilier, Palier1, 0), 0u);
  EXPECT_EQ(Liens().NumeroRelation(Eleve, Pilier, Palier2, 0), existant);
  EXPECT_EQ(Liens().NumerosRelationsDEleve(Eleve).Count(), 2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"IServiceInfosBrevetEleve.Creer(" + N(Eleve) + "," + N(Palier1) +
                                                 ",0)"}));
}

// Nothing without the modern-language pillar, nothing for an unchanged flag.
TEST_F(RelationsElevePilier, LVESansEffet) {
  Lien(Pilier, Palier1);
  const std::string avant = Etat();
  S->AjouterLVE(Eleve);
  for (const bool valeur : {false, true}) S->AjouterLVESurChangementStickerLVE(1, valeur, valeur);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Journal().empty());
}

// A subject losing its flag: a service of it with one evaluated link keeps
// all its links; another whose links are all empty loses them.
TEST_F(RelationsElevePilier, RetraitLVEGardeLesServicesEvalues) {
  const uint32_t lve = NouveauPilier(u"LVE-A2");
  TypeClasse classe{};
  classe.Nom = u"3A";
  const uint32_t numeroClasse = LigneBrute(*Base().XiClasse(), classe);
  LigneBrute(*Base().XiRelationClassePilierDeCompetence(),
             TypeRelationClassePilierDeCompetence{0, numeroClasse, lve, Palier1});
  const uint32_t matiere = 4;
  const auto service = [&](uint32_t AProfesseur) {
    TypeService s{};
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = matiere;
    s.NumeroClasse = numeroClasse;
    s.NumeroProfesseur = AProfesseur;
    return LigneBrute(*Base().XiService(), s);
  };
  const uint32_t evalue = service(1);
  const uint32_t vide = service(2);
  const uint32_t e1 = Lien(lve, Palier1, evalue, 0);
  const uint32_t e2 = Lien(lve, Palier2, evalue, 3);
  const uint32_t v1 = Lien(lve, Palier1, vide, 0);
  S->AjouterLVESurChangementStickerLVE(matiere, true, false);
  EXPECT_TRUE(Liens().ArticleExiste(e1));
  EXPECT_TRUE(Liens().ArticleExiste(e2));
  EXPECT_FALSE(Liens().ArticleExiste(v1));
  EXPECT_EQ(Journal().size(), 3u);  // the deletion's three array calls
}

}  // namespace ServicesRelationsElevePilierTest
