// The services of the incident objects, internship offers, common-base
// levels, infirmary visits and countries on a small school base. The
// services their cascades call are recording doubles that do to their
// tables what the real ones would, except where a test checks what a real
// service leaves (the pupils and contact details of a deleted country): the
// cascades' calls in their order, no call for an empty list, the existence
// checks before anything changes, the rollback of the whole deletion when a
// callee refuses, and the order of the levels, unique at every write.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_CoordonneesMemoire.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_ObjetDossier.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"
#include "services/interfaces/ServiceTrv_Palier.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "services/interfaces/ServiceTrv_Pays.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/school-life/ImplServiceTrv_ObjetDossier.h"
#include "services/internships/ImplServiceTrv_OffreDeStage.h"
#include "services/marks/ImplServiceTrv_Palier.h"
#include "services/school-life/ImplServiceTrv_PassageInfirmerie.h"
#include "services/structure/ImplServiceTrv_Pays.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EcrituresOrdreEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/school-life/TableTrv_ActeMedical.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SuiviStage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

namespace ServicesObjetsOffresPaliersPaysTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

using TEcrituresPaliers = TEcrituresOrdre<TypePalier>;

class ObjetsOffresPaliersPays : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceObjetDossier>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceOffreDeStage>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePalier>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePassageInfirmerie>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePays>(B.Liste(), &B.Base(), B.NetBase());
    Objets = ServicesInvocables::Service<IServiceObjetDossier>(B.Liste());
    Offres = ServicesInvocables::Service<IServiceOffreDeStage>(B.Liste());
    Paliers = ServicesInvocables::Service<IServicePalier>(B.Liste());
    Passages = ServicesInvocables::Service<IServicePassageInfirmerie>(B.Liste());
    Pays = ServicesInvocables::Service<IServicePays>(B.Liste());
  }
  void TearDown() override {
    Objets.reset();
    Offres.reset();
    Paliers.reset();
    Passages.reset();
    Pays.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }

  // A double whose array deletion (the array at AIndice) removes the rows
  // from ATable.
  void SimulerSuppressionTableau(const TDescriptionService& ADescription, TXiClientServeur_* ATable,
                                 const char16_t* AMethode = u"SupprimerTableau") {
    D.Simuler(ADescription, [&ADescription, ATable, AMethode](int32_t ASlot, void* const* A) {
      if (Methode(ADescription, ASlot, AMethode))
        for (const uint32_t n : Tableau(A, 1)) ASSERT_TRUE(ATable->Supprimer(n));
    });
  }
  // A double whose single deletion removes the row from ATable.
  void SimulerSuppression(const TDescriptionService& ADescription, TXiClientServeur_* ATable) {
    D.Simuler(ADescription, [&ADescription, ATable](int32_t ASlot, void* const* A) {
      if (Methode(ADescription, ASlot, u"Supprimer")) ASSERT_TRUE(ATable->Supprimer(ArgumentService<uint32_t>(A, 0)));
    });
  }

  // The call of rank AAppel refuses; the call raises that refusal.
  void EchouerAuAppel(int32_t AAppel) {
    D.EchouerAuAppel(AAppel, [] { throw Exception(u"refusé"); });
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceObjetDossier> Objets;
  IPtr<IServiceOffreDeStage> Offres;
  IPtr<IServicePalier> Paliers;
  IPtr<IServicePassageInfirmerie> Passages;
  IPtr<IServicePays> Pays;
};

// ---- levels

class Paliers_ : public ObjetsOffresPaliersPays {
 protected:
  uint32_t Palier(const Chaine& ACode, int32_t AOrdre) {
    uint32_t numero = 0;
    Paliers->Creer(u"Palier " + ACode, ACode, AOrdre, u"", false, numero);
    return numero;
  }
  int32_t Ordre(uint32_t APalier) { return Lire(*Base().XiPalier(), APalier).Ordre; }
  TEcrituresPaliers& Observer() {
    auto* ecritures = new TEcrituresPaliers(Base().XiPalier());
    Base().XiPalier()->AjouterHook(ecritures);
    return *ecritures;
  }
};

TEST_F(Paliers_, EchangerOrdreSansJamaisDeuxOrdresEgaux) {
  struct Cas {
    int32_t OrdreA;
    int32_t OrdreB;
  };
  for (const Cas c : {Cas{2, 5}, Cas{5, 2}, Cas{1, 3}}) {
    SCOPED_TRACE(std::to_string(c.OrdreA) + " et " + std::to_string(c.OrdreB));
    TBaseXiTrv& base = Base();
    const uint32_t a = Palier(u"A", c.OrdreA);
    const uint32_t b = Palier(u"B", c.OrdreB);
    const uint32_t autre = Palier(u"C", 4);
    TEcrituresPaliers& ecritures = Observer();
    Paliers->EchangerOrdre(a, b);
    EXPECT_EQ(Ordre(a), c.OrdreB);
    EXPECT_EQ(Ordre(b), c.OrdreA);
    EXPECT_EQ(Ordre(autre), 4);
    // B parked at -1, A given B's order, then B A's.
    EXPECT_EQ(ecritures.Ecritures, (V{N(b) + ":-1", N(a) + ":" + std::to_string(c.OrdreB),
                                      N(b) + ":" + std::to_string(c.OrdreA)}));
    EXPECT_TRUE(ecritures.Doublons.empty()) << ecritures.Doublons.front();
    base.XiPalier()->RetirerHook(&ecritures);
    delete &ecritures;
    for (const uint32_t palier : {a, b, autre}) Paliers->Supprimer(palier);
  }
}

TEST_F(Paliers_, ModifierALOrdreDUnAutreEchangeDAbord) {
  const uint32_t a = Palier(u"A", 2);
  const uint32_t b = Palier(u"B", 5);
  TEcrituresPaliers& ecritures = Observer();
  TypePalier nouveau = Lire(*Base().XiPalier(), a);
  nouveau.Ident = 0;
  nouveau.Libelle = u"Palier A, nouveau";
  nouveau.Ordre = 5;
  Paliers->Modifier(a, nouveau);
  EXPECT_EQ(ecritures.Ecritures, (V{N(b) + ":-1", N(a) + ":5", N(b) + ":2", N(a) + ":5"}));
  EXPECT_TRUE(ecritures.Doublons.empty());
  const TypePalier lu = Lire(*Base().XiPalier(), a);
  EXPECT_EQ(lu.Libelle, u"Palier A, nouveau");
  EXPECT_EQ(lu.Ordre, 5);
  EXPECT_NE(lu.Ident, 0u);
  EXPECT_EQ(Ordre(b), 2);
  // The caller's record is a model: it keeps its own Ident.
  EXPECT_EQ(nouveau.Ident, 0u);

  // Its own order: no exchange.
  ecritures.Ecritures.clear();
  nouveau.Libelle = u"Palier A";
  Paliers->Modifier(a, nouveau);
  EXPECT_EQ(ecritures.Ecritures, (V{N(a) + ":5"}));
}

TEST_F(Paliers_, ModifierRefuseDefaitLEchange) {
  const uint32_t a = Palier(u"A", 2);
  const uint32_t b = Palier(u"B", 5);
  // B's label is unique: the row is refused after the exchange, which is
  // undone with it.
  TypePalier nouveau = Lire(*Base().XiPalier(), a);
  nouveau.Libelle = u"Palier B";
  nouveau.Ordre = 5;
  const std::string avant = TBaseServicesEssai::Etat({Base().XiPalier()});
  EXPECT_ANY_THROW(Paliers->Modifier(a, nouveau));
  EXPECT_EQ(TBaseServicesEssai::Etat({Base().XiPalier()}), avant);
  EXPECT_EQ(Ordre(a), 2);
  EXPECT_EQ(Ordre(b), 5);
  EXPECT_THROW(Paliers->Modifier(99, nouveau), EExceptionArticleInexistant);
}

TEST_F(Paliers_, SuppressionEnCascadeDansLOrdre) {
  TBaseXiTrv& base = Base();
  const uint32_t p = Palier(u"P3", 3);
  const uint32_t autre = Palier(u"P4", 4);
  TypeRelationPalierPilierDeCompetence lien{};
  lien.NumeroPalier = p;
  lien.NumeroPilierDeCompetence = 7;
  lien.OrdreDansPalier = 1;
  const uint32_t l1 = LigneBrute(*base.XiRelationPalierPilierDeCompetence(), lien);
  lien.NumeroPilierDeCompetence = 8;
  lien.OrdreDansPalier = 2;
  const uint32_t l2 = LigneBrute(*base.XiRelationPalierPilierDeCompetence(), lien);
  lien.NumeroPalier = autre;
  LigneBrute(*base.XiRelationPalierPilierDeCompetence(), lien);
  TypeElementPilierDeCompetence element{};
  element.NumeroPalier = p;
  element.NumeroPilierDeCompetence = 7;
  const uint32_t e1 = LigneBrute(*base.XiElementPilierDeCompetence(), element);
  TypeRelationClassePilierDeCompetence classe{};
  classe.NumeroPalier = p;
  classe.NumeroClasse = 3;
  classe.NumeroPilierDeCompetence = 7;
  const uint32_t c1 = LigneBrute(*base.XiRelationClassePilierDeCompetence(), classe);
  TypeRelationElevePilierDeCompetence eleve{};
  eleve.NumeroPalier = p;
  eleve.NumeroEleve = 4;
  eleve.NumeroPilierDeCompetence = 7;
  const uint32_t r1 = LigneBrute(*base.XiRelationElevePilierDeCompetence(), eleve);
  TypeInfosBrevetEleve brevet{};
  brevet.NumeroPalier = p;
  brevet.NumeroEleve = 4;
  const uint32_t i1 = LigneBrute(*base.XiInfosBrevetEleve(), brevet);

  SimulerSuppression(DescriptionServiceRelationPalierPilierDeCompetence, base.XiRelationPalierPilierDeCompetence());
  SimulerSuppression(DescriptionServiceElementPilierDeCompetence, base.XiElementPilierDeCompetence());
  SimulerSuppressionTableau(DescriptionServiceRelationClassePilierDeCompetence,
                            base.XiRelationClassePilierDeCompetence());
  SimulerSuppressionTableau(DescriptionServiceRelationElevePilierDeCompetence,
                            base.XiRelationElevePilierDeCompetence());
  SimulerSuppression(DescriptionServiceInfosBrevetEleve, base.XiInfosBrevetEleve());
  const V attendu{
      "IServiceRelationPalierPilierDeCompetence.Supprimer(" + N(l1) + ")",
      "IServiceRelationPalierPilierDeCompetence.Supprimer(" + N(l2) + ")",
      "IServiceElementPilierDeCompetence.Supprimer(" + N(e1) + ")",
      "IServiceRelationClassePilierDeCompetence.SupprimerTableau([" + N(c1) + "],0)",
      "IServiceRelationElevePilierDeCompetence.SupprimerTableau([" + N(r1) + "],0)",
      "IServiceInfosBrevetEleve.Supprimer(" + N(i1) + ")",
  };
  const auto etat = [&] {
    return TBaseServicesEssai::Etat({base.XiPalier(), base.XiRelationPalierPilierDeCompetence(),
                                     base.XiElementPilierDeCompetence(), base.XiRelationClassePilierDeCompetence(),
                                     base.XiRelationElevePilierDeCompetence(), base.XiInfosBrevetEleve()});
  };
  // A refusal at any step undoes the deletion whole.
  const std::string avant = etat();
  for (int32_t k = 1; k <= static_cast<int32_t>(attendu.size()); ++k) {
    SCOPED_TRACE("refus à l'appel " + std::to_string(k));
    const int32_t debut = D.NombreAppels();
    EchouerAuAppel(debut + k);
    EXPECT_EQ(MessageDe([&] { Paliers->Supprimer(p); }), u"refusé");
    EXPECT_EQ(D.NombreAppels() - debut, k);
    EXPECT_EQ(etat(), avant);
  }
  EchouerAuAppel(0);
  const int32_t debut = D.NombreAppels();
  Paliers->Supprimer(p);
  EXPECT_EQ(V(D.Journal().begin() + debut, D.Journal().end()), attendu);
  EXPECT_FALSE(base.XiPalier()->ArticleExiste(p));
  EXPECT_TRUE(base.XiPalier()->ArticleExiste(autre));
  EXPECT_EQ(base.XiRelationPalierPilierDeCompetence()->NbArticles(), 1);
}

TEST_F(Paliers_, ChangementsGardesEtTableau) {
  const uint32_t a = Palier(u"A", 1);
  Paliers->ModifierLibelle(a, u"Premier");
  Paliers->ModifierCode(a, u"P1");
  Paliers->ModifierEquivalenceCadreEuropeen(a, u"A1");
  const TypePalier lu = Lire(*Base().XiPalier(), a);
  EXPECT_EQ(lu.Libelle, u"Premier");
  EXPECT_EQ(lu.Code, u"P1");
  EXPECT_EQ(lu.EquivalenceCadreEuropeen, u"A1");
  for (const std::function<void()>& appel : std::vector<std::function<void()>>{
           [&] { Paliers->ModifierLibelle(0, u"x"); }, [&] { Paliers->ModifierCode(99, u"x"); },
           [&] { Paliers->ModifierEquivalenceCadreEuropeen(99, u"x"); }, [&] { Paliers->EchangerOrdre(a, 99); }})
    EXPECT_THROW(appel(), EExceptionArticleInexistant);
  EXPECT_EQ(Ordre(a), 1);

  // The array deletion counts its successes; no call for a level without
  // competence rows.
  const uint32_t b = Palier(u"B", 2);
  const IPtr<IResultat> resultat =
      Paliers->SupprimerTableauPiliersDeCompetence({a, 99, b}, OOT_ContinuerSiErreurRetourSucces);
  const IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(resultat.get());
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Base().XiPalier()->NbArticles(), 0);
  EXPECT_TRUE(D.Journal().empty());
}

// ---- incident objects

class Objets_ : public ObjetsOffresPaliersPays {
 protected:
  uint32_t Objet(const Chaine& ALibelle) {
    TypeObjetDossier objet;
    Base().XiObjetDossier()->InitialiserArticle(objet);
    objet.Libelle = ALibelle;
    objet.GenreCategorieDossier = CD_Comportement;
    uint32_t numero = 0;
    Objets->Creer(objet, numero);
    return numero;
  }
};

TEST_F(Objets_, CreationModificationCouleur) {
  const uint32_t o = Objet(u"Retards");
  TypeObjetDossier objet = Lire(*Base().XiObjetDossier(), o);
  EXPECT_EQ(objet.Couleur, TXiObjetDossier::cCouleurBlanche);
  const uint32_t ident = objet.Ident;
  objet.Ident = 0;
  objet.Libelle = u"Retards répétés";
  Objets->Modifier(o, objet);
  // The caller's record takes the stored Ident.
  EXPECT_EQ(objet.Ident, ident);
  Objets->ModifierCouleur(o, 0x000000FF);
  const TypeObjetDossier lu = Lire(*Base().XiObjetDossier(), o);
  EXPECT_EQ(lu.Libelle, u"Retards répétés");
  EXPECT_EQ(lu.Couleur, 0x000000FF);
  EXPECT_THROW(Objets->Modifier(99, objet), EExceptionArticleInexistant);
  EXPECT_THROW(Objets->ModifierCouleur(0, 1), EExceptionArticleInexistant);
}

TEST_F(Objets_, SuppressionEnCascadeEtRefus) {
  TBaseXiTrv& base = Base();
  const uint32_t o = Objet(u"Violence");
  const uint32_t vide = Objet(u"Autre");
  TypeDossier dossier{};
  dossier.NumeroObjetDossier = o;
  const uint32_t d1 = LigneBrute(*base.XiDossier(), dossier);
  TypePunition punition{};
  punition.NumeroObjetDossier = o;
  const uint32_t p1 = LigneBrute(*base.XiPunition(), punition);
  TypeSanction sanction{};
  sanction.NumeroObjetDossier = o;
  const uint32_t s1 = LigneBrute(*base.XiSanction(), sanction);
  TypeSuiviStage suivi{};
  suivi.NumeroObjetDossier = o;
  const uint32_t f1 = LigneBrute(*base.XiSuiviStage(), suivi);
  SimulerSuppressionTableau(DescriptionServiceDossier, base.XiDossier());
  SimulerSuppressionTableau(DescriptionServicePunition, base.XiPunition());
  SimulerSuppressionTableau(DescriptionServiceSanction, base.XiSanction());
  SimulerSuppressionTableau(DescriptionServiceSuiviStage, base.XiSuiviStage());
  const V attendu{
      "IServiceDossier.SupprimerTableau([" + N(d1) + "],0)",
      "IServicePunition.SupprimerTableau([" + N(p1) + "],0)",
      "IServiceSanction.SupprimerTableau([" + N(s1) + "],0)",
      "IServiceSuiviStage.SupprimerTableau([" + N(f1) + "],0)",
  };
  const auto etat = [&] {
    return TBaseServicesEssai::Etat(
        {base.XiObjetDossier(), base.XiDossier(), base.XiPunition(), base.XiSanction(), base.XiSuiviStage()});
  };
  const std::string avant = etat();
  for (int32_t k = 1; k <= static_cast<int32_t>(attendu.size()); ++k) {
    SCOPED_TRACE("refus à l'appel " + std::to_string(k));
    const int32_t debut = D.NombreAppels();
    EchouerAuAppel(debut + k);
    EXPECT_EQ(MessageDe([&] { Objets->Supprimer(o); }), u"refusé");
    EXPECT_EQ(D.NombreAppels() - debut, k);
    EXPECT_EQ(etat(), avant);
  }
  EchouerAuAppel(0);
  int32_t debut = D.NombreAppels();
  Objets->Supprimer(o);
  EXPECT_EQ(V(D.Journal().begin() + debut, D.Journal().end()), attendu);
  EXPECT_FALSE(base.XiObjetDossier()->ArticleExiste(o));

  // An object nothing names: no call at all.
  debut = D.NombreAppels();
  const IPtr<IResultat> resultat = Objets->SupprimerTableau({vide}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(D.NombreAppels(), debut);
  EXPECT_FALSE(base.XiObjetDossier()->ArticleExiste(vide));
}

// ---- internship offers

class Offres_ : public ObjetsOffresPaliersPays {
 protected:
  void SetUp() override {
    ObjetsOffresPaliersPays::SetUp();
    TBaseXiTrv& base = Base();
    TypeEntreprise entreprise{};
    entreprise.RaisonSociale = u"Atelier";
    Entreprise = LigneBrute(*base.XiEntreprise(), entreprise);
    TypeTypeDeStage type{};
    type.Libelle = u"Observation";
    Type = LigneBrute(*base.XiTypeDeStage(), type);
    TypeSujetDeStage sujet{};
    sujet.Libelle = u"Menuiserie";
    Sujet = LigneBrute(*base.XiSujetDeStage(), sujet);
    sujet.Libelle = u"Ébénisterie";
    Sujet2 = LigneBrute(*base.XiSujetDeStage(), sujet);
    // The internships' double changes their rows as the real service would.
    D.Simuler(DescriptionServiceStage, [this](int32_t ASlot, void* const* A) {
      TXiStage& stages = *Base().XiStage();
      if (Methode(DescriptionServiceStage, ASlot, u"ModifierOffreDeStage")) {
        const uint32_t offre = ArgumentService<uint32_t>(A, 1);
        Changer(stages, ArgumentService<uint32_t>(A, 0), [&](TypeStage& S) { S.NumeroOffreDeStage = offre; });
      } else if (Methode(DescriptionServiceStage, ASlot, u"ModifierSujetDeStageTableau")) {
        const uint32_t sujet = ArgumentService<uint32_t>(A, 2);
        for (const uint32_t s : Tableau(A, 1))
          Changer(stages, s, [&](TypeStage& S) { S.NumeroSujetDeStage = sujet; });
      }
    });
  }
  uint32_t Offre() {
    uint32_t numero = 0;
    Offres->Creer(Entreprise, Type, Sujet, numero);
    return numero;
  }
  // An internship of the offer's pupil, each in a session of its own.
  uint32_t Stage(uint32_t AOffre) {
    if (Eleve == 0) Eleve = B.CreerEleve(u"Stagiaire", 0);
    TypeSessionDeStage session{};
    session.Libelle = u"Session " + IntToStr(Base().XiSessionDeStage()->NbArticles() + 1);
    TypeStage stage{};
    stage.NumeroSessionDeStage = LigneBrute(*Base().XiSessionDeStage(), session);
    stage.NumeroOffreDeStage = AOffre;
    stage.NumeroEntreprise = Entreprise;
    stage.NumeroSujetDeStage = Sujet;
    stage.NumeroEleve = Eleve;
    return LigneBrute(*Base().XiStage(), stage);
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({Base().XiOffreDeStage(), Base().XiStage()});
  }

  uint32_t Entreprise = 0;
  uint32_t Type = 0;
  uint32_t Sujet = 0;
  uint32_t Sujet2 = 0;
  uint32_t Eleve = 0;
};

TEST_F(Offres_, CreationAUnePlaceEtReferencesVerifiees) {
  const uint32_t f = Offre();
  const TypeOffreDeStage lu = Lire(*Base().XiOffreDeStage(), f);
  EXPECT_EQ(lu.Nombre, 1);
  EXPECT_EQ(lu.NumeroEntreprise, Entreprise);
  EXPECT_EQ(lu.NumeroTypeDeStage, Type);
  EXPECT_EQ(lu.NumeroSujetDeStage, Sujet);
  Offres->ModifierSujetDetaille(f, u"Tables");
  Offres->ModifierCommentaire(f, u"Le matin");
  Offres->ModifierNombre(f, 3);
  Offres->ModifierTypeDeStage(f, Type);
  const TypeOffreDeStage change = Lire(*Base().XiOffreDeStage(), f);
  EXPECT_EQ(change.SujetDetaille, u"Tables");
  EXPECT_EQ(change.Commentaire, u"Le matin");
  EXPECT_EQ(change.Nombre, 3);

  // Every reference is checked before anything changes, 0 refused.
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
  };
  uint32_t numero = 0;
  const std::vector<Cas> cas{
      {"entreprise 0", [&] { Offres->Creer(0, Type, Sujet, numero); }},
      {"type absent", [&] { Offres->Creer(Entreprise, 99, Sujet, numero); }},
      {"sujet 0", [&] { Offres->Creer(Entreprise, Type, 0, numero); }},
      {"nouveau sujet 0", [&] { Offres->ModifierSujetDeStage(f, 0); }},
      {"nouveau type absent", [&] { Offres->ModifierTypeDeStage(f, 99); }},
      {"offre absente", [&] { Offres->ModifierSujetDeStage(99, Sujet2); }},
      {"suppression de 0", [&] { Offres->Supprimer(0); }},
  };
  const std::string avant = Etat();
  for (const Cas& c : cas) {
    EXPECT_THROW(c.Appel(), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Offres_, SujetSuiviParLesStages) {
  const uint32_t f = Offre();
  const uint32_t seule = Offre();
  const uint32_t s1 = Stage(f);
  const uint32_t s2 = Stage(f);
  Offres->ModifierSujetDeStage(f, Sujet2);
  EXPECT_EQ(D.Journal(), (V{"IServiceStage.ModifierSujetDeStageTableau([" + N(s1) + "," + N(s2) + "]," + N(Sujet2) +
                            ",0)"}));
  EXPECT_EQ(Lire(*Base().XiOffreDeStage(), f).NumeroSujetDeStage, Sujet2);
  EXPECT_EQ(Lire(*Base().XiStage(), s2).NumeroSujetDeStage, Sujet2);
  // Without internships, no call.
  Offres->ModifierSujetDeStage(seule, Sujet2);
  EXPECT_EQ(D.NombreAppels(), 1);
  // A refusal undoes the offer's change too.
  EchouerAuAppel(2);
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Offres->ModifierSujetDeStage(f, Sujet));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Offres_, SuppressionGardeLesStagesDetaches) {
  const uint32_t f = Offre();
  const uint32_t autre = Offre();
  const uint32_t s1 = Stage(f);
  const uint32_t s2 = Stage(f);
  const uint32_t s3 = Stage(autre);
  // A refusal at the second detachment keeps the offer and the first one's
  // link.
  EchouerAuAppel(2);
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Offres->Supprimer(f));
  EXPECT_EQ(Etat(), avant);
  EchouerAuAppel(0);
  const int32_t debut = D.NombreAppels();
  Offres->Supprimer(f);
  EXPECT_EQ(V(D.Journal().begin() + debut, D.Journal().end()),
            (V{"IServiceStage.ModifierOffreDeStage(" + N(s1) + ",0)", "IServiceStage.ModifierOffreDeStage(" + N(s2) +
                                                                          ",0)"}));
  EXPECT_FALSE(Base().XiOffreDeStage()->ArticleExiste(f));
  for (const uint32_t s : {s1, s2}) {
    ASSERT_TRUE(Base().XiStage()->ArticleExiste(s));
    EXPECT_EQ(Lire(*Base().XiStage(), s).NumeroOffreDeStage, 0u);
  }
  EXPECT_EQ(Lire(*Base().XiStage(), s3).NumeroOffreDeStage, autre);
}

// ---- infirmary visits

class PassagesInfirmerie : public ObjetsOffresPaliersPays {};

TEST_F(PassagesInfirmerie, ReferencesZeroOuExistantes) {
  TBaseXiTrv& base = Base();
  const uint32_t eleve = B.CreerEleve(u"Durand", 0);
  const uint32_t camarade = B.CreerEleve(u"Martin", 0);
  TypeSymptomeMedical symptome{};
  symptome.Libelle = u"Fièvre";
  const uint32_t s = LigneBrute(*base.XiSymptomeMedical(), symptome);
  TypeActeMedical acte{};
  acte.Libelle = u"Repos";
  const uint32_t a = LigneBrute(*base.XiActeMedical(), acte);
  TypePassageInfirmerie passage;
  base.XiPassageInfirmerie()->InitialiserArticle(passage);
  passage.NumeroEleve = eleve;
  passage.HeureDepart = 46000.4;
  uint32_t p = 0;
  Passages->CreerSurModele(passage, p);
  ASSERT_NE(p, 0u);

  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Modifier;
    uint32_t TypePassageInfirmerie::*Champ;
    uint32_t Existant;
  };
  const std::vector<Cas> cas{
      {"accompagnateur", [&](uint32_t n) { Passages->ModifierAccompagnateur(p, n); },
       &TypePassageInfirmerie::NumeroAccompagnateur, camarade},
      {"symptôme", [&](uint32_t n) { Passages->ModifierSymptomeMedical(p, n); },
       &TypePassageInfirmerie::NumeroSymptomeMedical, s},
      {"acte", [&](uint32_t n) { Passages->ModifierActeMedical(p, n); }, &TypePassageInfirmerie::NumeroActeMedical,
       a},
  };
  for (const Cas& c : cas) {
    c.Modifier(c.Existant);
    EXPECT_EQ(Lire(*base.XiPassageInfirmerie(), p).*c.Champ, c.Existant) << c.Nom;
    EXPECT_THROW(c.Modifier(9999), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Lire(*base.XiPassageInfirmerie(), p).*c.Champ, c.Existant) << c.Nom;
    c.Modifier(0);
    EXPECT_EQ(Lire(*base.XiPassageInfirmerie(), p).*c.Champ, 0u) << c.Nom;
  }

  Passages->ModifierHeureRetour(p, 46000.5);
  Passages->ModifierCommentaire(p, u"Allongé");
  Passages->ModifierHorsCours(p, true);
  Passages->ModifierTypeIntervention(p, TII_Breve);
  Passages->ModifierIssueIntervention(p, III_RetourClasse);
  const TypePassageInfirmerie lu = Lire(*base.XiPassageInfirmerie(), p);
  EXPECT_EQ(lu.HeureRetour, 46000.5);
  EXPECT_EQ(lu.Commentaire, u"Allongé");
  EXPECT_TRUE(lu.HorsCours);
  EXPECT_EQ(lu.TypeIntervention, TII_Breve);
  EXPECT_EQ(lu.IssueIntervention, III_RetourClasse);

  EXPECT_THROW(Passages->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Passages->ModifierHeureDepart(99, 1.0), EExceptionArticleInexistant);
  Passages->Supprimer(p);
  EXPECT_FALSE(base.XiPassageInfirmerie()->ArticleExiste(p));
  EXPECT_TRUE(D.Journal().empty());
}

// ---- countries

class Pays_ : public ObjetsOffresPaliersPays {
 protected:
  uint32_t UnPays(const Chaine& ANom) {
    uint32_t numero = 0;
    Pays->Creer(ANom, ANom + u"ien", ANom.substr(0, 2), numero);
    return numero;
  }
  uint32_t Coordonnees(uint32_t APays) {
    TypeCoordonnees coordonnees;
    Base().XiCoordonnees()->InitialiserArticle(coordonnees);
    coordonnees.NumeroPays = APays;
    return Base().XiCoordonnees()->Creer(coordonnees);
  }
  uint32_t Professeur(const Chaine& ANom, uint32_t APays) {
    const uint32_t professeur = B.CreerProfesseur(ANom);
    const uint32_t coordonnees = Coordonnees(APays);
    Changer(*Base().XiProfesseur(), professeur, [&](TypeProfesseur& P) { P.NumeroCoordonnees = coordonnees; });
    return professeur;
  }
  uint32_t Eleve(const Chaine& ANom, uint32_t ANationalite, uint32_t ANaissance) {
    const uint32_t eleve = B.CreerEleve(ANom, 0);
    Changer(*Base().XiEleve(), eleve, [&](TypeEleve& E) {
      E.InfoNaissance.NumeroPaysNat = ANationalite;
      E.InfoNaissance.NumeroPaysNaissance = ANaissance;
    });
    return eleve;
  }
  // A pupil of the administrative import, with the establishment and exit
  // rule such a pupil needs (made once).
  uint32_t EleveGEP(const Chaine& ANom, uint32_t ANationalite, uint32_t ANaissance) {
    TBaseXiTrv& base = Base();
    if (EtablissementBase == 0) {
      const uint32_t entete = CreerLigne<TypeEnteteCP>(*base.XiEntete(), [](auto&) {});
      const uint32_t etablissement =
          CreerLigne<TypeEtablissement>(*base.XiEtablissement(), [](TypeEtablissement& E) { E.Nom = u"Base"; });
      EtablissementBase = CreerLigne<TypeEtablissementBase>(*base.XiEtablissementBase(), [&](auto& E) {
        E.Rang = Et_Secondaire;
        E.NumeroEnteteParDefaut = entete;
        E.NumeroEtablissement = etablissement;
      });
      RegimeSortie = CreerLigne<TypeRegimeSortie>(*base.XiRegimeSortie(), [](auto& R) { R.Code = u"GEP"; });
    }
    return CreerLigne<TypeEleveGEP>(*base.XiEleveGEP(), [&](TypeEleveGEP& E) {
      E.Nom = ANom;
      E.InfoNaissance.NumeroPaysNat = ANationalite;
      E.InfoNaissance.NumeroPaysNaissance = ANaissance;
      E.InfoAnneeEnCours.NumeroRegimeSortie = RegimeSortie;
      E.NumeroEtablissementBase = EtablissementBase;
    });
  }
  // The teachers' service, whose country is that of their contact details.
  void SimulerProfesseurs() { D.Simuler(DescriptionServiceProfesseur); }

  uint32_t EtablissementBase = 0;
  uint32_t RegimeSortie = 0;
};

TEST_F(Pays_, CreationEtTextes) {
  const uint32_t c = UnPays(u"Italie");
  Pays->ModifierNom(c, u"Italia");
  Pays->ModifierNationalite(c, u"italienne");
  Pays->ModifierCode(c, u"IT");
  const TypePays lu = Lire(*Base().XiPays(), c);
  EXPECT_EQ(lu.Nom, u"Italia");
  EXPECT_EQ(lu.Nationalite, u"italienne");
  EXPECT_EQ(lu.Code, u"IT");
  EXPECT_THROW(Pays->ModifierNom(99, u"x"), EExceptionArticleInexistant);
  EXPECT_THROW(Pays->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Pays->Supprimer(99), EExceptionArticleInexistant);
}

// The pupils' and the contact details' own services: the pupil and the
// teacher stay, without the country.
TEST_F(Pays_, SuppressionGardeEleveEtProfesseurSansPays) {
  CreerService<TServiceEleve>(B.Liste(), &Base(), B.NetBase());
  CreerService<TServiceCoordonnees>(B.Liste(), &Base(), B.NetBase());
  SimulerProfesseurs();
  const uint32_t c = UnPays(u"Espagne");
  const uint32_t garde = UnPays(u"Portugal");
  const uint32_t eleve = Eleve(u"Garcia", c, garde);
  const uint32_t professeur = Professeur(u"Lopez", c);
  Pays->Supprimer(c);
  EXPECT_FALSE(Base().XiPays()->ArticleExiste(c));
  ASSERT_TRUE(Base().XiEleve()->ArticleExiste(eleve));
  ASSERT_TRUE(Base().XiProfesseur()->ArticleExiste(professeur));
  EXPECT_EQ(Lire(*Base().XiEleve(), eleve).InfoNaissance.NumeroPaysNat, 0u);
  EXPECT_EQ(Lire(*Base().XiEleve(), eleve).InfoNaissance.NumeroPaysNaissance, garde);
  EXPECT_EQ(Base().XiProfesseur()->GetNumeroPays(professeur), 0u);
  EXPECT_EQ(D.Journal(), (V{"IServiceProfesseur.ModifierPaysTableau([" + N(professeur) + "],0,0)"}));
}

TEST_F(Pays_, SuppressionEnCascadeDansLOrdreEtRefus) {
  TBaseXiTrv& base = Base();
  const uint32_t c = UnPays(u"Grèce");
  const uint32_t professeur = Professeur(u"Pappas", c);
  const uint32_t contact = Lire(*base.XiProfesseur(), professeur).NumeroCoordonnees;
  const uint32_t national = Eleve(u"Nikos", c, 0);
  const uint32_t ne = Eleve(u"Eleni", 0, c);
  const uint32_t gNe = EleveGEP(u"Yannis", 0, c);
  const uint32_t gNational = EleveGEP(u"Sofia", c, 0);
  const uint32_t m =
      CreerLigne<TypeCoordonnees>(*base.XiCoordonneesMemoire(), [&](TypeCoordonnees& X) { X.NumeroPays = c; });
  const auto responsableGEP = [&](const Chaine& ANom) {
    return CreerLigne<TypeResponsableGEP>(*base.XiResponsableGEP(), [&](TypeResponsableGEP& R) {
      R.Nom = ANom;
      R.NumeroPays = c;
    });
  };
  const uint32_t r1 = responsableGEP(u"Pappas");
  const uint32_t r2 = responsableGEP(u"Kostas");

  // Each double clears the field in its table.
  const auto tableau = [](void* const* A, const std::function<void(uint32_t)>& AEffacer) {
    for (const uint32_t n : Tableau(A, 1)) AEffacer(n);
  };
  D.Simuler(DescriptionServiceCoordonnees, [&](int32_t, void* const* A) {
    tableau(A, [&](uint32_t n) { Changer(*base.XiCoordonnees(), n, [](TypeCoordonnees& X) { X.NumeroPays = 0; }); });
  });
  D.Simuler(DescriptionServiceEleve, [&](int32_t ASlot, void* const* A) {
    const bool nationalite = Methode(DescriptionServiceEleve, ASlot, u"ModifierPaysNationaliteTableau");
    tableau(A, [&](uint32_t n) {
      Changer(*base.XiEleve(), n, [&](TypeEleve& E) {
        (nationalite ? E.InfoNaissance.NumeroPaysNat : E.InfoNaissance.NumeroPaysNaissance) = 0;
      });
    });
  });
  D.Simuler(DescriptionServiceEleveGEPDirect, [&](int32_t, void* const* A) {
    TypeEleveGEP record = ArgumentService<TypeEleveGEP>(A, 1);
    ASSERT_TRUE(base.XiEleveGEP()->Modifier(ArgumentService<uint32_t>(A, 0), record));
  });
  D.Simuler(DescriptionServiceCoordonneesMemoire, [&](int32_t, void* const* A) {
    tableau(A,
            [&](uint32_t n) { Changer(*base.XiCoordonneesMemoire(), n, [](TypeCoordonnees& X) { X.NumeroPays = 0; }); });
  });
  SimulerProfesseurs();
  D.Simuler(DescriptionServiceResponsableGEP, [&](int32_t, void* const* A) {
    Changer(*base.XiResponsableGEP(), ArgumentService<uint32_t>(A, 0),
            [](TypeResponsableGEP& R) { R.NumeroPays = 0; });
  });
  const V attendu{
      "IServiceCoordonnees.ModifierNumeroPaysTableau([" + N(contact) + "],0,0)",
      "IServiceEleve.ModifierPaysNationaliteTableau([" + N(national) + "],0,0)",
      "IServiceEleve.ModifierPaysNaissanceTableau([" + N(ne) + "],0,0)",
      "IServiceEleveGEPDirect.ModifierSurModele(" + N(gNe) + ",",
      "IServiceEleveGEPDirect.ModifierSurModele(" + N(gNational) + ",",
      "IServiceCoordonneesMemoire.ModifierPaysTableauMemoire([" + N(m) + "],0,0)",
      "IServiceProfesseur.ModifierPaysTableau([" + N(professeur) + "],0,0)",
      "IServiceResponsableGEP.ModifierPays(" + N(r1) + ",0)",
      "IServiceResponsableGEP.ModifierPays(" + N(r2) + ",0)",
  };
  const auto etat = [&] {
    return TBaseServicesEssai::Etat({base.XiPays(), base.XiCoordonnees(), base.XiEleve(), base.XiEleveGEP(),
                                     base.XiCoordonneesMemoire(), base.XiResponsableGEP()});
  };
  const std::string avant = etat();
  for (int32_t k = 1; k <= static_cast<int32_t>(attendu.size()); ++k) {
    SCOPED_TRACE("refus à l'appel " + std::to_string(k));
    const int32_t debut = D.NombreAppels();
    EchouerAuAppel(debut + k);
    EXPECT_EQ(MessageDe([&] { Pays->Supprimer(c); }), u"refusé");
    EXPECT_EQ(D.NombreAppels() - debut, k);
    EXPECT_EQ(etat(), avant);
  }
  EchouerAuAppel(0);
  const int32_t debut = D.NombreAppels();
  Pays->Supprimer(c);
  const V journal(D.Journal().begin() + debut, D.Journal().end());
  ASSERT_EQ(journal.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i)
    EXPECT_EQ(journal[i].rfind(attendu[i], 0), 0u) << journal[i] << " / " << attendu[i];
  EXPECT_FALSE(base.XiPays()->ArticleExiste(c));
  EXPECT_EQ(Lire(*base.XiEleveGEP(), gNe).InfoNaissance.NumeroPaysNaissance, 0u);
  EXPECT_EQ(Lire(*base.XiEleveGEP(), gNational).InfoNaissance.NumeroPaysNat, 0u);
}

}  // namespace ServicesObjetsOffresPaliersPaysTest
