// The services of the guardians' professions, the pupils' provenances, the
// discipline poles, the competence pillars and the weightings on a small
// school base. The services their cascades call are recording doubles that
// do to their tables what the real ones would: the cascades' calls in their
// order, no call for an empty list, the checks before anything changes, the
// rollback of the whole deletion when a callee refuses, the pillars' order
// (unique at every write, renumbered after a deletion, -99 kept out) and the
// weightings' zero denominator.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_PoleDisciplinaire.h"
#include "services/interfaces/ServiceTrv_Ponderation.h"
#include "services/interfaces/ServiceTrv_Profession.h"
#include "services/interfaces/ServiceTrv_Provenance.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationProfPoleDisciplinaire.h"
#include "services/interfaces/ServiceTrv_RelationProfessionSituation.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/interfaces/Types_TraitementEmploiDuTemps.h"
#include "services/marks/ImplServiceTrv_PilierDeCompetence.h"
#include "services/people/ImplServiceTrv_Profession.h"
#include "services/people/ImplServiceTrv_Provenance.h"
#include "services/structure/ImplServiceTrv_PoleDisciplinaire.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EcrituresOrdreEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Ponderation.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Provenance.h"
#include "tables/people/TableTrv_RelationProfessionSituation.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/structure/TableTrv_PoleDisciplinaire.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace ServicesProfessionsPolesPiliersPonderationsTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The row of ATable changed in place by AChangement, without the table's
// reference checks (the rows of these tests are made raw).
template <class T, class TChangement>
void ChangerBrut(TXiClientServeur<T>& ATable, uint32_t ANumero, TChangement&& AChangement) {
  T record = Lire(ATable, ANumero);
  AChangement(record);
  ASSERT_TRUE(ATable.ModifierArticle(ANumero, record));
}

const Chaine cArticleParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
const Chaine cModificationImpossible = u"Modification impossible";

using TEcrituresPiliers = TEcrituresOrdre<TypePilierDeCompetence>;

class ReferentielsPonderations : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceProfession>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceProvenance>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePoleDisciplinaire>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePilierDeCompetence>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePonderation>(B.Liste(), &B.Base(), B.NetBase());
    Professions = ServicesInvocables::Service<IServiceProfession>(B.Liste());
    Provenances = ServicesInvocables::Service<IServiceProvenance>(B.Liste());
    Poles = ServicesInvocables::Service<IServicePoleDisciplinaire>(B.Liste());
    Piliers = ServicesInvocables::Service<IServicePilierDeCompetence>(B.Liste());
    Ponderations = ServicesInvocables::Service<IServicePonderation>(B.Liste());
  }
  void TearDown() override {
    Professions.reset();
    Provenances.reset();
    Poles.reset();
    Piliers.reset();
    Ponderations.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }

  // A double whose array operation of name AMethode (its array at 1) runs
  // AEffet on each number; other methods do nothing.
  void SimulerTableau(const TDescriptionService& ADescription, const char16_t* AMethode,
                      std::function<void(uint32_t)> AEffet) {
    D.Simuler(ADescription, [&ADescription, AMethode, AEffet](int32_t ASlot, void* const* A) {
      if (Methode(ADescription, ASlot, AMethode))
        for (const uint32_t n : Tableau(A, 1)) AEffet(n);
    });
  }
  void SimulerSuppressionTableau(const TDescriptionService& ADescription, TXiClientServeur_* ATable) {
    SimulerTableau(ADescription, u"SupprimerTableau", [ATable](uint32_t n) { ASSERT_TRUE(ATable->Supprimer(n)); });
  }

  // Each call in turn refuses once; the deletion then raises that refusal,
  // stops at it, and leaves the tables of AEtat as they were; at last the
  // deletion runs whole and the calls it made are answered.
  void RefusAChaqueEtape(const std::function<void()>& ASuppression, const std::function<std::string()>& AEtat,
                         size_t ANombreAppels) {
    const std::string avant = AEtat();
    for (int32_t k = 1; k <= static_cast<int32_t>(ANombreAppels); ++k) {
      SCOPED_TRACE("refus à l'appel " + std::to_string(k));
      const int32_t debut = D.NombreAppels();
      D.EchouerAuAppel(debut + k, [] { throw Exception(u"refusé"); });
      EXPECT_EQ(MessageDe(ASuppression), u"refusé");
      EXPECT_EQ(D.NombreAppels() - debut, k);
      EXPECT_EQ(AEtat(), avant);
    }
    D.EchouerAuAppel(0, {});
  }
  V JournalDepuis(int32_t ADebut) const { return V(D.Journal().begin() + ADebut, D.Journal().end()); }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceProfession> Professions;
  IPtr<IServiceProvenance> Provenances;
  IPtr<IServicePoleDisciplinaire> Poles;
  IPtr<IServicePilierDeCompetence> Piliers;
  IPtr<IServicePonderation> Ponderations;
};

// ---- professions and provenances

class Professions_ : public ReferentielsPonderations {};

TEST_F(Professions_, CreationEtTextesSansControle) {
  uint32_t p = 0;
  Professions->Creer(u"Agriculteur", u"10", p);
  uint32_t q = 0;
  Provenances->Creer(u"Même établissement", q);
  Professions->ModifierLibelleCourt(p, u"Agri.");
  Professions->ModifierCodeSconet(p, u"11");
  Professions->ModifierLibelleLong(p, u"Agriculteur exploitant");
  Provenances->ModifierLibelleCourt(q, u"Même");
  Provenances->ModifierCodeSconet(q, u"1");
  Provenances->ModifierLibelleLong(q, u"Même établissement, même cycle");
  const TypeProfession profession = Lire(*Base().XiProfession(), p);
  EXPECT_EQ(profession.LibelleLong, u"Agriculteur exploitant");
  EXPECT_EQ(profession.LibelleCourt, u"Agri.");
  EXPECT_EQ(profession.CodeSconet, u"11");
  const TypeProvenance provenance = Lire(*Base().XiProvenance(), q);
  EXPECT_EQ(provenance.LibelleLong, u"Même établissement, même cycle");
  EXPECT_EQ(provenance.LibelleCourt, u"Même");
  EXPECT_EQ(provenance.CodeSconet, u"1");

  TypeProfession modele{};
  modele.LibelleLong = u"Artisan";
  uint32_t r = 0;
  Professions->CreerSurModele(modele, r);
  EXPECT_EQ(Lire(*Base().XiProfession(), r).LibelleLong, u"Artisan");
  TypeProvenance autre{};
  autre.LibelleLong = u"Autre académie";
  Provenances->CreerSurModele(autre, r);
  EXPECT_EQ(Lire(*Base().XiProvenance(), r).LibelleLong, u"Autre académie");

  for (const std::function<void()>& appel : std::vector<std::function<void()>>{
           [&] { Professions->ModifierLibelleLong(99, u"x"); }, [&] { Professions->ModifierCodeSconet(0, u"x"); },
           [&] { Provenances->ModifierLibelleCourt(99, u"x"); }, [&] { Professions->Supprimer(0); },
           [&] { Professions->Supprimer(99); }, [&] { Provenances->Supprimer(0); },
           [&] { Provenances->Supprimer(99); }})
    EXPECT_THROW(appel(), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Professions_, SuppressionVideLesResponsablesEtEnCascade) {
  TBaseXiTrv& base = Base();
  uint32_t p = 0;
  Professions->Creer(u"Employé", u"50", p);
  uint32_t autre = 0;
  Professions->Creer(u"Cadre", u"30", autre);
  TypeRelationProfessionSituation lien{};
  lien.NumeroProfession = p;
  lien.NumeroSituation = 4;
  const uint32_t l1 = LigneBrute(*base.XiRelationProfessionSituation(), lien);
  const auto responsable = [&](const Chaine& ANom, uint32_t AProfession) {
    TypeResponsable r{};
    r.Nom = ANom;
    r.IdPrv = cIdPrvResponsableAucun;
    r.NumeroProfession = AProfession;
    return LigneBrute(*base.XiResponsable(), r);
  };
  const uint32_t r1 = responsable(u"Durand", p);
  const uint32_t r2 = responsable(u"Martin", p);
  const uint32_t r3 = responsable(u"Petit", autre);
  const auto responsableGEP = [&](const Chaine& ANom, uint32_t AProfession) {
    return CreerLigne<TypeResponsableGEP>(*base.XiResponsableGEP(), [&](TypeResponsableGEP& R) {
      R.Nom = ANom;
      R.NumeroProfession = AProfession;
    });
  };
  const uint32_t g1 = responsableGEP(u"Durand", p);
  const uint32_t g2 = responsableGEP(u"Petit", autre);
  ASSERT_NE(l1 * r1 * r2 * r3 * g1 * g2, 0u);

  SimulerSuppressionTableau(DescriptionServiceRelationProfessionSituation, base.XiRelationProfessionSituation());
  SimulerTableau(DescriptionServiceResponsable, u"ModifierProfessionTableau", [&](uint32_t n) {
    ChangerBrut(*base.XiResponsable(), n, [](TypeResponsable& R) { R.NumeroProfession = 0; });
  });
  SimulerTableau(DescriptionServiceResponsableGEP, u"ModifierProfessionTableau", [&](uint32_t n) {
    Changer(*base.XiResponsableGEP(), n, [](TypeResponsableGEP& R) { R.NumeroProfession = 0; });
  });
  const V attendu{
      "IServiceRelationProfessionSituation.SupprimerTableau([" + N(l1) + "],0)",
      "IServiceResponsable.ModifierProfessionTableau([" + N(r1) + "," + N(r2) + "],0,0)",
      "IServiceResponsableGEP.ModifierProfessionTableau([" + N(g1) + "],0,0)",
  };
  const auto etat = [&] {
    return TBaseServicesEssai::Etat({base.XiProfession(), base.XiRelationProfessionSituation(), base.XiResponsable(),
                                     base.XiResponsableGEP()});
  };
  RefusAChaqueEtape([&] { Professions->Supprimer(p); }, etat, attendu.size());
  const int32_t debut = D.NombreAppels();
  Professions->Supprimer(p);
  EXPECT_EQ(JournalDepuis(debut), attendu);
  EXPECT_FALSE(base.XiProfession()->ArticleExiste(p));
  EXPECT_EQ(Lire(*base.XiResponsable(), r1).NumeroProfession, 0u);
  EXPECT_EQ(Lire(*base.XiResponsable(), r2).NumeroProfession, 0u);
  EXPECT_EQ(Lire(*base.XiResponsable(), r3).NumeroProfession, autre);
  EXPECT_EQ(Lire(*base.XiResponsableGEP(), g1).NumeroProfession, 0u);
  EXPECT_EQ(Lire(*base.XiResponsableGEP(), g2).NumeroProfession, autre);

  // A profession nobody has: no call.
  uint32_t seule = 0;
  Professions->Creer(u"Retraité", u"70", seule);
  const int32_t avant = D.NombreAppels();
  Professions->Supprimer(seule);
  EXPECT_EQ(D.NombreAppels(), avant);
  EXPECT_FALSE(base.XiProfession()->ArticleExiste(seule));
}

TEST_F(Professions_, SuppressionProvenanceVideElevesEtElevesGEP) {
  TBaseXiTrv& base = Base();
  uint32_t p = 0;
  Provenances->Creer(u"Collège public", p);
  uint32_t autre = 0;
  Provenances->Creer(u"Collège privé", autre);
  const auto eleve = [&](const Chaine& ANom, uint32_t AProvenance) {
    TypeEleve e{};
    e.Nom = ANom;
    e.NumeroProvenance = AProvenance;
    return LigneBrute(*base.XiEleve(), e);
  };
  const uint32_t e1 = eleve(u"Bernard", p);
  const uint32_t e2 = eleve(u"Robert", autre);
  const auto eleveGEP = [&](const Chaine& ANom, uint32_t AProvenance) {
    TypeEleveGEP e{};
    e.Nom = ANom;
    e.NumeroProvenance = AProvenance;
    return LigneBrute(*base.XiEleveGEP(), e);
  };
  const uint32_t g1 = eleveGEP(u"Bernard", p);
  const uint32_t g2 = eleveGEP(u"Richard", p);
  const uint32_t g3 = eleveGEP(u"Robert", autre);
  ASSERT_NE(e1 * e2 * g1 * g2 * g3, 0u);

  SimulerTableau(DescriptionServiceEleve, u"ModifierProvenanceTableau", [&](uint32_t n) {
    ChangerBrut(*base.XiEleve(), n, [](TypeEleve& E) { E.NumeroProvenance = 0; });
  });
  // The row arrives whole, its provenance already cleared.
  D.Simuler(DescriptionServiceEleveGEPDirect, [&](int32_t, void* const* A) {
    const TypeEleveGEP& recu = ArgumentService<TypeEleveGEP>(A, 1);
    EXPECT_EQ(recu.NumeroProvenance, 0u);
    EXPECT_FALSE(recu.Nom.empty());
    ASSERT_TRUE(base.XiEleveGEP()->ModifierArticle(ArgumentService<uint32_t>(A, 0), recu));
  });
  const V attendu{
      "IServiceEleve.ModifierProvenanceTableau([" + N(e1) + "],0,0)",
      "IServiceEleveGEPDirect.ModifierSurModele(" + N(g1) + ",",
      "IServiceEleveGEPDirect.ModifierSurModele(" + N(g2) + ",",
  };
  const auto etat = [&] {
    return TBaseServicesEssai::Etat({base.XiProvenance(), base.XiEleve(), base.XiEleveGEP()});
  };
  RefusAChaqueEtape([&] { Provenances->Supprimer(p); }, etat, attendu.size());
  const int32_t debut = D.NombreAppels();
  Provenances->Supprimer(p);
  const V journal = JournalDepuis(debut);
  ASSERT_EQ(journal.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i)
    EXPECT_EQ(journal[i].rfind(attendu[i], 0), 0u) << journal[i] << " / " << attendu[i];
  EXPECT_FALSE(base.XiProvenance()->ArticleExiste(p));
  EXPECT_EQ(Lire(*base.XiEleve(), e1).NumeroProvenance, 0u);
  EXPECT_EQ(Lire(*base.XiEleve(), e2).NumeroProvenance, autre);
  EXPECT_EQ(Lire(*base.XiEleveGEP(), g1).NumeroProvenance, 0u);
  EXPECT_EQ(Lire(*base.XiEleveGEP(), g2).NumeroProvenance, 0u);
  EXPECT_EQ(Lire(*base.XiEleveGEP(), g2).Nom, u"Richard");
  EXPECT_EQ(Lire(*base.XiEleveGEP(), g3).NumeroProvenance, autre);
}

// ---- discipline poles

class Poles_ : public ReferentielsPonderations {
 protected:
  uint32_t Pole(const Chaine& ALibelle) {
    uint32_t numero = 0;
    Poles->Creer(ALibelle, numero);
    return numero;
  }
  uint32_t Coordinateur(uint32_t APole) { return Lire(*Base().XiPoleDisciplinaire(), APole).NumeroCoordinateur; }
};

TEST_F(Poles_, CoordinateurProfesseurOuAucun) {
  const uint32_t p = Pole(u"Sciences");
  const uint32_t professeur = B.CreerProfesseur(u"Curie");
  Poles->ModifierLibelle(p, u"Sciences expérimentales");
  Poles->ModifierCoordinateur(p, professeur);
  EXPECT_EQ(Coordinateur(p), professeur);
  EXPECT_EQ(Lire(*Base().XiPoleDisciplinaire(), p).Libelle, u"Sciences expérimentales");
  EXPECT_EQ(Lire(*Base().XiPoleDisciplinaire(), p).OrigineCreation, OCPD_Utilisateur);
  // A number that designates no teacher: refused, the pole as it was.
  EXPECT_THROW(Poles->ModifierCoordinateur(p, 999), EExceptionArticleInexistant);
  EXPECT_EQ(Coordinateur(p), professeur);
  Poles->ModifierCoordinateur(p, 0);
  EXPECT_EQ(Coordinateur(p), 0u);
  EXPECT_THROW(Poles->ModifierCoordinateur(99, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Poles->ModifierLibelle(0, u"x"), EExceptionArticleInexistant);

  TypePoleDisciplinaire modele{};
  modele.Libelle = u"Lettres";
  modele.NumeroCoordinateur = professeur;
  uint32_t q = 0;
  Poles->CreerSurModele(modele, q);
  EXPECT_EQ(Coordinateur(q), professeur);
}

TEST_F(Poles_, PoleVideProtege) {
  const uint32_t vide = Pole(u"");
  Base().XiPoleDisciplinaire()->SetNumeroPoleVide(vide);
  const std::string avant = TBaseServicesEssai::Etat({Base().XiPoleDisciplinaire()});
  EXPECT_EQ(MessageDe([&] { Poles->ModifierLibelle(vide, u"x"); }), cArticleParDefaut);
  EXPECT_EQ(MessageDe([&] { Poles->ModifierCoordinateur(vide, 0); }), cArticleParDefaut);
  EXPECT_EQ(MessageDe([&] { Poles->Supprimer(vide); }), cArticleParDefaut);
  EXPECT_EQ(TBaseServicesEssai::Etat({Base().XiPoleDisciplinaire()}), avant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Poles_, CoordinateurTableauSansSuccesCompte) {
  const uint32_t a = Pole(u"Arts");
  const uint32_t b = Pole(u"Langues");
  const uint32_t professeur = B.CreerProfesseur(u"Monet");
  const IPtr<IResultat> resultat =
      Poles->ModifierCoordinateurTableau({a, 99, b}, professeur, OOT_ContinuerSiErreurRetourSucces);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{99}));
  EXPECT_EQ(Coordinateur(a), professeur);
  EXPECT_EQ(Coordinateur(b), professeur);
  // Nothing went wrong: nil under OOT_ContinuerSiErreur.
  EXPECT_FALSE(Poles->ModifierCoordinateurTableau({a, b}, 0, OOT_ContinuerSiErreur));
  EXPECT_EQ(Coordinateur(a), 0u);
}

TEST_F(Poles_, SuppressionAvecLiensProfesseurs) {
  TBaseXiTrv& base = Base();
  const uint32_t p = Pole(u"Histoire");
  const uint32_t autre = Pole(u"Géographie");
  TypeRelationProfPoleDisciplinaire lien{};
  lien.NumeroPole = p;
  lien.NumeroProf = 3;
  const uint32_t l1 = LigneBrute(*base.XiRelationProfPoleDisciplinaire(), lien);
  lien.NumeroProf = 4;
  const uint32_t l2 = LigneBrute(*base.XiRelationProfPoleDisciplinaire(), lien);
  lien.NumeroPole = autre;
  ASSERT_NE(l1 * l2 * LigneBrute(*base.XiRelationProfPoleDisciplinaire(), lien), 0u);
  SimulerSuppressionTableau(DescriptionServiceRelationProfPoleDisciplinaire, base.XiRelationProfPoleDisciplinaire());
  const auto etat = [&] {
    return TBaseServicesEssai::Etat({base.XiPoleDisciplinaire(), base.XiRelationProfPoleDisciplinaire()});
  };
  RefusAChaqueEtape([&] { Poles->Supprimer(p); }, etat, 1);
  const int32_t debut = D.NombreAppels();
  Poles->Supprimer(p);
  EXPECT_EQ(JournalDepuis(debut),
            (V{"IServiceRelationProfPoleDisciplinaire.SupprimerTableau([" + N(l1) + "," + N(l2) + "],0)"}));
  EXPECT_FALSE(base.XiPoleDisciplinaire()->ArticleExiste(p));
  EXPECT_EQ(base.XiRelationProfPoleDisciplinaire()->NbArticles(), 1);
  EXPECT_THROW(Poles->Supprimer(p), EExceptionArticleInexistant);
}

// ---- competence pillars

class Piliers_ : public ReferentielsPonderations {
 protected:
  uint32_t Pilier(const Chaine& ACode, int32_t AOrdre) {
    uint32_t numero = 0;
    Piliers->Creer(u"Pilier " + ACode, ACode, ACode, AOrdre, OCPIL_Utilisateur, false, numero);
    return numero;
  }
  int32_t Ordre(uint32_t APilier) { return Lire(*Base().XiPilierDeCompetence(), APilier).Ordre; }
  TEcrituresPiliers& Observer() {
    auto* ecritures = new TEcrituresPiliers(Base().XiPilierDeCompetence());
    Base().XiPilierDeCompetence()->AjouterHook(ecritures);
    return *ecritures;
  }
  void Retirer(TEcrituresPiliers& AEcritures) {
    Base().XiPilierDeCompetence()->RetirerHook(&AEcritures);
    delete &AEcritures;
  }
};

TEST_F(Piliers_, OrdreDeCreationVerifieDAbord) {
  struct Cas {
    int32_t Ordre;
    bool Cree;
  };
  const Cas cas[] = {{0, false}, {-1, false}, {-98, false}, {-100, false}, {-99, true}, {5, true}, {1, true}};
  int32_t rang = 0;
  for (const Cas c : cas) {
    SCOPED_TRACE("ordre " + std::to_string(c.Ordre));
    const Chaine code = u"C" + IntToStr(++rang);
    const int32_t avant = Base().XiPilierDeCompetence()->NbArticles();
    uint32_t numero = 0;
    try {
      Piliers->Creer(u"Pilier", u"P", code, c.Ordre, OCPIL_MATH, true, numero);
      EXPECT_TRUE(c.Cree);
    } catch (const EOrdrePlusPetitQueUn& e) {
      EXPECT_FALSE(c.Cree);
      EXPECT_EQ(e.Message(), u"");
    }
    EXPECT_EQ(Base().XiPilierDeCompetence()->NbArticles(), avant + (c.Cree ? 1 : 0));
    if (!c.Cree) continue;
    // Order 5 with no pillar at 4: kept as given.
    const TypePilierDeCompetence lu = Lire(*Base().XiPilierDeCompetence(), numero);
    EXPECT_EQ(lu.Ordre, c.Ordre);
    EXPECT_EQ(lu.Code, code);
    EXPECT_EQ(lu.LibelleCourt, u"P");
    EXPECT_EQ(lu.OrigineCreation, OCPIL_MATH);
    EXPECT_TRUE(lu.DepuisXML);
  }
  // The whole row is checked the same way.
  TypePilierDeCompetence modele{};
  modele.Code = u"M";
  modele.Ordre = 0;
  uint32_t numero = 0;
  EXPECT_THROW(Piliers->CreerSurModele(modele, numero), EOrdrePlusPetitQueUn);
  modele.Ordre = 7;
  Piliers->CreerSurModele(modele, numero);
  EXPECT_EQ(Ordre(numero), 7);
  // The changes of the order are not checked so.
  Piliers->ModifierOrdre(numero, 0);
  EXPECT_EQ(Ordre(numero), 0);
}

TEST_F(Piliers_, EchangerOrdreSansJamaisDeuxOrdresEgaux) {
  const uint32_t a = Pilier(u"A", 1);
  const uint32_t b = Pilier(u"B", 3);
  const uint32_t autre = Pilier(u"C", 2);
  TEcrituresPiliers& ecritures = Observer();
  Piliers->EchangerOrdre(a, b);
  EXPECT_EQ(Ordre(a), 3);
  EXPECT_EQ(Ordre(b), 1);
  EXPECT_EQ(Ordre(autre), 2);
  // B parked at the smallest Integer, A given B's order, then B A's.
  EXPECT_EQ(ecritures.Ecritures, (V{N(b) + ":" + std::to_string(std::numeric_limits<int32_t>::min()), N(a) + ":3",
                                    N(b) + ":1"}));
  EXPECT_TRUE(ecritures.Doublons.empty()) << ecritures.Doublons.front();
  // An absent pillar: nothing written, the transaction undone.
  ecritures.Ecritures.clear();
  EXPECT_THROW(Piliers->EchangerOrdre(a, 99), EExceptionArticleInexistant);
  EXPECT_TRUE(ecritures.Ecritures.empty());
  EXPECT_EQ(Ordre(a), 3);
  Retirer(ecritures);
}

TEST_F(Piliers_, ChangementsGardesEtTableau) {
  const uint32_t a = Pilier(u"A", 1);
  Piliers->ModifierCode(a, u"A1");
  Piliers->ModifierLibelle(a, u"Premier");
  Piliers->ModifierLibelleCourt(a, u"1er");
  Piliers->ModifierOrdre(a, 4);
  const TypePilierDeCompetence lu = Lire(*Base().XiPilierDeCompetence(), a);
  EXPECT_EQ(lu.Code, u"A1");
  EXPECT_EQ(lu.Libelle, u"Premier");
  EXPECT_EQ(lu.LibelleCourt, u"1er");
  EXPECT_EQ(lu.Ordre, 4);
  for (const std::function<void()>& appel : std::vector<std::function<void()>>{
           [&] { Piliers->ModifierCode(0, u"x"); }, [&] { Piliers->ModifierLibelle(99, u"x"); },
           [&] { Piliers->ModifierLibelleCourt(99, u"x"); }, [&] { Piliers->ModifierOrdre(99, 1); },
           [&] { Piliers->Supprimer(0); }, [&] { Piliers->Supprimer(99); }})
    EXPECT_THROW(appel(), EExceptionArticleInexistant);

  // The array deletion counts its successes; no call for a pillar without
  // links.
  const uint32_t b = Pilier(u"B", 2);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Piliers->SupprimerTableau({a, 99, b}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{99}));
  EXPECT_EQ(Base().XiPilierDeCompetence()->NbArticles(), 0);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Piliers_, SuppressionEnCascadeEtOrdresRenumerotes) {
  TBaseXiTrv& base = Base();
  const uint32_t p1 = Pilier(u"P1", 1);
  const uint32_t p2 = Pilier(u"P2", 2);
  const uint32_t p3 = Pilier(u"P3", 3);
  const uint32_t hors = Pilier(u"HORS", -99);
  TypeRelationClassePilierDeCompetence classe{};
  classe.NumeroPilierDeCompetence = p2;
  classe.NumeroClasse = 3;
  const uint32_t c1 = LigneBrute(*base.XiRelationClassePilierDeCompetence(), classe);
  TypeRelationElevePilierDeCompetence eleve{};
  eleve.NumeroPilierDeCompetence = p2;
  eleve.NumeroEleve = 4;
  const uint32_t r1 = LigneBrute(*base.XiRelationElevePilierDeCompetence(), eleve);
  TypeElementPilierDeCompetence element{};
  element.NumeroPilierDeCompetence = p2;
  element.NumeroPalier = 5;
  const uint32_t e1 = LigneBrute(*base.XiElementPilierDeCompetence(), element);
  element.Ordre = 1;
  const uint32_t e2 = LigneBrute(*base.XiElementPilierDeCompetence(), element);
  TypeMetaMatiere meta{};
  meta.Libelle = u"Sciences";
  meta.NumeroPilierDeCompetence = p2;
  const uint32_t m1 = LigneBrute(*base.XiMetaMatiere(), meta);
  meta.Libelle = u"Lettres";
  meta.NumeroPilierDeCompetence = p1;
  const uint32_t m2 = LigneBrute(*base.XiMetaMatiere(), meta);
  TypeRelationPalierPilierDeCompetence lien{};
  lien.NumeroPilierDeCompetence = p2;
  lien.NumeroPalier = 5;
  const uint32_t l1 = LigneBrute(*base.XiRelationPalierPilierDeCompetence(), lien);
  ASSERT_NE(c1 * r1 * e1 * e2 * m1 * m2 * l1, 0u);

  SimulerSuppressionTableau(DescriptionServiceRelationClassePilierDeCompetence,
                            base.XiRelationClassePilierDeCompetence());
  SimulerSuppressionTableau(DescriptionServiceRelationElevePilierDeCompetence,
                            base.XiRelationElevePilierDeCompetence());
  SimulerSuppressionTableau(DescriptionServiceElementPilierDeCompetence, base.XiElementPilierDeCompetence());
  D.Simuler(DescriptionServiceMetaMatiere, [&](int32_t ASlot, void* const* A) {
    ASSERT_TRUE(Methode(DescriptionServiceMetaMatiere, ASlot, u"ModifierPilierDeCompetence"));
    const uint32_t pilier = ArgumentService<uint32_t>(A, 1);
    ChangerBrut(*base.XiMetaMatiere(), ArgumentService<uint32_t>(A, 0),
                [&](TypeMetaMatiere& M) { M.NumeroPilierDeCompetence = pilier; });
  });
  D.Simuler(DescriptionServiceRelationPalierPilierDeCompetence, [&](int32_t ASlot, void* const* A) {
    ASSERT_TRUE(Methode(DescriptionServiceRelationPalierPilierDeCompetence, ASlot, u"Supprimer"));
    ASSERT_TRUE(base.XiRelationPalierPilierDeCompetence()->Supprimer(ArgumentService<uint32_t>(A, 0)));
  });
  const V attendu{
      "IServiceRelationClassePilierDeCompetence.SupprimerTableau([" + N(c1) + "],0)",
      "IServiceRelationElevePilierDeCompetence.SupprimerTableau([" + N(r1) + "],0)",
      "IServiceElementPilierDeCompetence.SupprimerTableau([" + N(e1) + "," + N(e2) + "],0)",
      "IServiceMetaMatiere.ModifierPilierDeCompetence(" + N(m1) + ",0)",
      "IServiceRelationPalierPilierDeCompetence.Supprimer(" + N(l1) + ")",
  };
  const auto etat = [&] {
    return TBaseServicesEssai::Etat({base.XiPilierDeCompetence(), base.XiRelationClassePilierDeCompetence(),
                                     base.XiRelationElevePilierDeCompetence(), base.XiElementPilierDeCompetence(),
                                     base.XiMetaMatiere(), base.XiRelationPalierPilierDeCompetence()});
  };
  RefusAChaqueEtape([&] { Piliers->Supprimer(p2); }, etat, attendu.size());

  TEcrituresPiliers& ecritures = Observer();
  const int32_t debut = D.NombreAppels();
  Piliers->Supprimer(p2);
  EXPECT_EQ(JournalDepuis(debut), attendu);
  EXPECT_FALSE(base.XiPilierDeCompetence()->ArticleExiste(p2));
  // 1, 2, 3 and -99 less the 2: 1, 2 (the former 3) and -99; only the
  // former 3 is written.
  EXPECT_EQ(Ordre(p1), 1);
  EXPECT_EQ(Ordre(p3), 2);
  EXPECT_EQ(Ordre(hors), -99);
  EXPECT_EQ(ecritures.Ecritures, (V{N(p3) + ":2"}));
  EXPECT_TRUE(ecritures.Doublons.empty());
  EXPECT_EQ(Lire(*base.XiMetaMatiere(), m1).NumeroPilierDeCompetence, 0u);
  EXPECT_EQ(Lire(*base.XiMetaMatiere(), m2).NumeroPilierDeCompetence, p1);
  EXPECT_EQ(base.XiElementPilierDeCompetence()->NbArticles(), 0);
  Retirer(ecritures);
}

TEST_F(Piliers_, RenumerotationSautLesOrdresNonPositifs) {
  // Orders with gaps and a pillar at 0 (set by a change, which is not
  // checked): the positive ones close up in their order, the others stay.
  const uint32_t a = Pilier(u"A", 2);
  const uint32_t b = Pilier(u"B", 5);
  const uint32_t c = Pilier(u"C", 9);
  const uint32_t hors = Pilier(u"H", -99);
  const uint32_t zero = Pilier(u"Z", 7);
  Piliers->ModifierOrdre(zero, 0);
  auto* service = dynamic_cast<TServicePilierDeCompetence*>(Piliers.get());
  ASSERT_NE(service, nullptr);
  TEcrituresPiliers& ecritures = Observer();
  service->RenumeroterOrdres();
  EXPECT_EQ(ecritures.Ecritures, (V{N(a) + ":1", N(b) + ":2", N(c) + ":3"}));
  EXPECT_TRUE(ecritures.Doublons.empty());
  EXPECT_EQ(Ordre(hors), -99);
  EXPECT_EQ(Ordre(zero), 0);
  // Already continuous: nothing written.
  ecritures.Ecritures.clear();
  service->RenumeroterOrdres();
  EXPECT_TRUE(ecritures.Ecritures.empty());
  Retirer(ecritures);
}

// ---- weightings

class Ponderations_ : public ReferentielsPonderations {
 protected:
  uint32_t Ponderation(double ANumerateur, double ADenominateur) {
    uint32_t numero = 0;
    Ponderations->Creer(ANumerateur, ADenominateur, false, numero);
    return numero;
  }
  TypePonderation Lue(uint32_t APonderation) { return Lire(*Base().XiPonderation(), APonderation); }
};

TEST_F(Ponderations_, DenominateurNulRefuse) {
  const uint32_t n = Ponderation(1, 2);
  // Creation takes a zero denominator.
  const uint32_t zero = Ponderation(1, 0);
  EXPECT_EQ(Lue(zero).Denominateur, 0.0);
  const auto etat = [&] { return TBaseServicesEssai::Etat({Base().XiPonderation()}); };
  const std::string avant = etat();
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
  };
  const Cas refus[] = {
      {"ModifierDenominateur (n, 0)", [&] { Ponderations->ModifierDenominateur(n, 0); }},
      {"ModifierNumerateurDenominateur (n, 3, 0)", [&] { Ponderations->ModifierNumerateurDenominateur(n, 3, 0); }},
      {"ModifierNumerateur d'un dénominateur nul", [&] { Ponderations->ModifierNumerateur(zero, 3); }},
  };
  for (const Cas& c : refus) {
    SCOPED_TRACE(c.Nom);
    try {
      c.Appel();
      ADD_FAILURE() << "accepté";
    } catch (const EResultat& e) {
      EXPECT_EQ(e.Message(), cModificationImpossible);
    }
    EXPECT_EQ(etat(), avant);
  }
  Ponderations->ModifierNumerateur(n, 3);
  Ponderations->ModifierDenominateur(zero, 4);
  EXPECT_EQ(Lue(n).Numerateur, 3.0);
  EXPECT_EQ(Lue(zero).Denominateur, 4.0);
  Ponderations->ModifierNumerateurDenominateur(n, 5, 6);
  EXPECT_EQ(Lue(n).Numerateur, 5.0);
  EXPECT_EQ(Lue(n).Denominateur, 6.0);
  EXPECT_THROW(Ponderations->ModifierDenominateur(99, 0), EExceptionArticleInexistant);

  TypePonderation modele{};
  modele.Numerateur = 7;
  modele.Denominateur = 0;
  uint32_t cree = 0;
  Ponderations->CreerSurModele(modele, cree);
  EXPECT_EQ(Lue(cree).Numerateur, 7.0);
}

TEST_F(Ponderations_, ParDefautProtegeeSaufDrapeau) {
  const uint32_t defaut = Ponderation(1, 1);
  Base().XiPonderation()->SetNumeroPonderationParDefaut(defaut);
  const uint32_t autre = Ponderation(1, 2);
  for (const std::function<void()>& appel : std::vector<std::function<void()>>{
           [&] { Ponderations->ModifierNumerateur(defaut, 2); }, [&] { Ponderations->ModifierDenominateur(defaut, 2); },
           [&] { Ponderations->ModifierNumerateurDenominateur(defaut, 2, 3); },
           [&] { Ponderations->Supprimer(defaut); }})
    EXPECT_EQ(MessageDe(appel), cArticleParDefaut);
  EXPECT_EQ(Lue(defaut).Numerateur, 1.0);
  EXPECT_TRUE(D.Journal().empty());
  // The import flag is changed without that check; its array form counts
  // each success.
  Ponderations->ModifierDepuisSTSWEB(defaut, true);
  EXPECT_TRUE(Lue(defaut).DepuisSTSWEB);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Ponderations->ModifierDepuisSTSWEBTableau({defaut, 99, autre}, false, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{99}));
  EXPECT_FALSE(Lue(defaut).DepuisSTSWEB);
  EXPECT_FALSE(Lue(autre).DepuisSTSWEB);
  EXPECT_THROW(Ponderations->ModifierDepuisSTSWEB(99, true), EExceptionArticleInexistant);
  EXPECT_THROW(Ponderations->Supprimer(0), EExceptionArticleInexistant);
}

class PonderationsSuppression : public Ponderations_ {
 protected:
  void SetUp() override {
    Ponderations_::SetUp();
    TBaseXiTrv& base = Base();
    Defaut = Ponderation(1, 1);
    base.XiPonderation()->SetNumeroPonderationParDefaut(Defaut);
    W = Ponderation(1, 2);
    Autre = Ponderation(3, 4);
    TypeCours cours{};
    cours.NumeroPonderation = W;
    C1 = LigneBrute(*base.XiCours(), cours);
    C2 = LigneBrute(*base.XiCours(), cours);
    cours.NumeroPonderation = Autre;
    C3 = LigneBrute(*base.XiCours(), cours);
    TypeRelationMatiereMEF mef{};
    mef.NumeroPonderation = W;
    Mef = LigneBrute(*base.XiRelationMatiereMEF(), mef);
    TypeServicePrevisionnel prevision{};
    prevision.NumeroPonderation = W;
    Prev = LigneBrute(*base.XiServicePrevisionnel(), prevision);
    TypeStructurePRV structure{};
    structure.NumeroPonderation = W;
    Structure = LigneBrute(*base.XiStructurePRV(), structure);
    TypeSaisiePrecision precision{};
    precision.NumeroPonderationPrecisee = W;
    Precision = LigneBrute(*base.XiSaisiePrecision(), precision);
    ASSERT_NE(C1 * C2 * C3 * Mef * Prev * Structure * Precision, 0u);

    // Each double moves its rows to the weighting it is given; the course
    // service checks the domain and refuses when asked.
    D.Simuler(DescriptionServiceCours, [&](int32_t ASlot, void* const* A) {
      ASSERT_TRUE(Methode(DescriptionServiceCours, ASlot, u"ModifierPonderation"));
      Domaines.push_back(ArgumentService<TypeDomaine>(A, 3) == DomaineComplet);
      if (RefuserCours) {
        ArgumentService<TypeRefusMultiple>(A, 0) = TypeRefusMultiple{TypeEntreeRefus{CODE_REFUS_ANORMAL, 1}};
        return;
      }
      const uint32_t vers = ArgumentService<uint32_t>(A, 2);
      for (const uint32_t n : Tableau(A, 1))
        ChangerBrut(*base.XiCours(), n, [&](TypeCours& X) { X.NumeroPonderation = vers; });
    });
    const auto deplacer = [&](const TDescriptionService& ADescription, auto* ATable, auto AChamp) {
      D.Simuler(ADescription, [&ADescription, ATable, AChamp](int32_t ASlot, void* const* A) {
        ASSERT_TRUE(Methode(ADescription, ASlot, u"ModifierPonderationTableau"));
        const uint32_t vers = ArgumentService<uint32_t>(A, 2);
        for (const uint32_t n : Tableau(A, 1)) ChangerBrut(*ATable, n, [&](auto& X) { X.*AChamp = vers; });
      });
    };
    deplacer(DescriptionServiceRelationMatiereMEF, base.XiRelationMatiereMEF(),
             &TypeRelationMatiereMEF::NumeroPonderation);
    deplacer(DescriptionServiceServicePrevisionnel, base.XiServicePrevisionnel(),
             &TypeServicePrevisionnel::NumeroPonderation);
    deplacer(DescriptionServiceStructurePRV, base.XiStructurePRV(), &TypeStructurePRV::NumeroPonderation);
    deplacer(DescriptionServiceSaisiePrecision, base.XiSaisiePrecision(),
             &TypeSaisiePrecision::NumeroPonderationPrecisee);
  }

  std::string Etat() const {
    TBaseXiTrv& base = Base();
    return TBaseServicesEssai::Etat({base.XiPonderation(), base.XiCours(), base.XiRelationMatiereMEF(),
                                     base.XiServicePrevisionnel(), base.XiStructurePRV(), base.XiSaisiePrecision()});
  }

  uint32_t Defaut = 0, W = 0, Autre = 0;
  uint32_t C1 = 0, C2 = 0, C3 = 0, Mef = 0, Prev = 0, Structure = 0, Precision = 0;
  bool RefuserCours = false;
  std::vector<bool> Domaines;
};

TEST_F(PonderationsSuppression, UtilisateursVersLaPonderationParDefaut) {
  TBaseXiTrv& base = Base();
  const std::string d = N(Defaut);
  const V attendu{
      "IServiceCours.ModifierPonderation([" + N(C1) + "," + N(C2) + "]," + d + ",",
      "IServiceRelationMatiereMEF.ModifierPonderationTableau([" + N(Mef) + "]," + d + ",0)",
      "IServiceServicePrevisionnel.ModifierPonderationTableau([" + N(Prev) + "]," + d + ",0)",
      "IServiceStructurePRV.ModifierPonderationTableau([" + N(Structure) + "]," + d + ",0)",
      "IServiceSaisiePrecision.ModifierPonderationTableau([" + N(Precision) + "]," + d + ",0)",
  };
  RefusAChaqueEtape([&] { Ponderations->Supprimer(W); }, [&] { return Etat(); }, attendu.size());
  const int32_t debut = D.NombreAppels();
  Domaines.clear();
  Ponderations->Supprimer(W);
  const V journal = JournalDepuis(debut);
  ASSERT_EQ(journal.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i)
    EXPECT_EQ(journal[i].rfind(attendu[i], 0), 0u) << journal[i] << " / " << attendu[i];
  // Over weeks 1 to 52.
  EXPECT_EQ(Domaines, (std::vector<bool>{true}));
  EXPECT_FALSE(base.XiPonderation()->ArticleExiste(W));
  EXPECT_EQ(Lire(*base.XiCours(), C1).NumeroPonderation, Defaut);
  EXPECT_EQ(Lire(*base.XiCours(), C2).NumeroPonderation, Defaut);
  EXPECT_EQ(Lire(*base.XiCours(), C3).NumeroPonderation, Autre);
  EXPECT_EQ(Lire(*base.XiRelationMatiereMEF(), Mef).NumeroPonderation, Defaut);
  EXPECT_EQ(Lire(*base.XiServicePrevisionnel(), Prev).NumeroPonderation, Defaut);
  EXPECT_EQ(Lire(*base.XiStructurePRV(), Structure).NumeroPonderation, Defaut);
  EXPECT_EQ(Lire(*base.XiSaisiePrecision(), Precision).NumeroPonderationPrecisee, Defaut);

  // A weighting nobody uses: no call.
  const int32_t avant = D.NombreAppels();
  Ponderations->Supprimer(Ponderation(5, 6));
  EXPECT_EQ(D.NombreAppels(), avant);
}

TEST_F(PonderationsSuppression, RefusDuServiceDesCoursAnnuleTout) {
  RefuserCours = true;
  const std::string avant = Etat();
  const int32_t debut = D.NombreAppels();
  try {
    Ponderations->Supprimer(W);
    ADD_FAILURE() << "suppression acceptée";
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), cModificationImpossible);
  }
  // The refusal stops the deletion at the courses.
  EXPECT_EQ(D.NombreAppels() - debut, 1);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Base().XiPonderation()->ArticleExiste(W));
}

}  // namespace ServicesProfessionsPolesPiliersPonderationsTest
