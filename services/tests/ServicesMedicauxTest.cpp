// The medical files', medical information's and medical acts' services on a
// small school base, with recording doubles for the services their
// deletions call (the links between files and information, the pupils, the
// infirmary visits), each doing to its table what the real one would: the
// creations and one-field changes, the built-in information refused by the
// checked changes and the deletion (as the initial-rows manager protects
// it), the deletions' cascades in their order, what a failing callee
// undoes, and the array forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ActeMedical.h"
#include "services/interfaces/ServiceTrv_DossierMedical.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_InfoMedicale.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "services/interfaces/ServiceTrv_RelationDossierInfoMedical.h"
#include "services/interfaces/TypesServices.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/school-life/ImplServiceTrv_ActeMedical.h"
#include "services/school-life/ImplServiceTrv_DossierMedical.h"
#include "services/school-life/ImplServiceTrv_InfoMedicale.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "storage/school-life/NetTableTrv_InfoMedicale.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_ActeMedical.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"

namespace ServicesMedicauxTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

const Chaine cArticleParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class Medical : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceDossierMedical>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInfoMedicale>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceActeMedical>(B.Liste(), &B.Base(), B.NetBase());
    Dossiers = ServicesInvocables::Service<IServiceDossierMedical>(B.Liste());
    Infos = ServicesInvocables::Service<IServiceInfoMedicale>(B.Liste());
    Actes = ServicesInvocables::Service<IServiceActeMedical>(B.Liste());
    D.Simuler(DescriptionServiceRelationDossierInfoMedical, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceRelationDossierInfoMedical, ASlot, u"SupprimerTableau"))
        for (const uint32_t r : Tableau(A, 1)) ASSERT_TRUE(Relations().Supprimer(r));
    });
    D.Simuler(DescriptionServiceEleve, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceEleve, ASlot, u"ModifierDossierMedical")) return;
      const uint32_t dossier = ArgumentService<uint32_t>(A, 1);
      Changer(*Base().XiEleve(), ArgumentService<uint32_t>(A, 0),
              [&](TypeEleve& AEleve) { AEleve.NumeroDossierMedical = dossier; });
    });
    D.Simuler(DescriptionServicePassageInfirmerie, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServicePassageInfirmerie, ASlot, u"ModifierActeMedical")) return;
      const uint32_t acte = ArgumentService<uint32_t>(A, 1);
      Changer(Passages(), ArgumentService<uint32_t>(A, 0),
              [&](TypePassageInfirmerie& APassage) { APassage.NumeroActeMedical = acte; });
    });
  }
  void TearDown() override {
    Dossiers.reset();
    Infos.reset();
    Actes.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiDossierMedical& XiDossiers() const { return *Base().XiDossierMedical(); }
  TXiInfoMedicale& XiInfos() const { return *Base().XiInfoMedicale(); }
  TXiActeMedical& XiActes() const { return *Base().XiActeMedical(); }
  TXiRelationDossierInfoMedical& Relations() const { return *Base().XiRelationDossierInfoMedical(); }
  TXiPassageInfirmerie& Passages() const { return *Base().XiPassageInfirmerie(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat(
        {&XiDossiers(), &XiInfos(), &XiActes(), &Relations(), &Passages(), Base().XiEleve()});
  }

  uint32_t Dossier(const Chaine& AMedecin) {
    uint32_t numero = 0;
    Dossiers->Creer(AMedecin, numero);
    return numero;
  }
  uint32_t Info(TypeGenreInfoMedicale AType, const Chaine& ALibelle) {
    uint32_t numero = 0;
    Infos->Creer(AType, ALibelle, false, numero);
    return numero;
  }
  uint32_t Acte(const Chaine& ALibelle) {
    uint32_t numero = 0;
    Actes->Creer(ALibelle, numero);
    return numero;
  }
  uint32_t Relation(uint32_t ADossier, uint32_t AInfo) {
    return CreerLigne<TypeRelationDossierInfoMedical>(Relations(), [&](TypeRelationDossierInfoMedical& R) {
      R.NumeroDossierMedical = ADossier;
      R.NumeroInfoMedicale = AInfo;
    });
  }
  uint32_t EleveDeDossier(const Chaine& ANom, uint32_t ADossier) {
    const uint32_t eleve = B.CreerEleve(ANom, 0);
    Changer(*Base().XiEleve(), eleve, [&](TypeEleve& AEleve) { AEleve.NumeroDossierMedical = ADossier; });
    return eleve;
  }
  // A visit of the pupil, leaving at a time of its own (the table keeps a
  // pupil's departures unique).
  uint32_t Passage(uint32_t AEleve, uint32_t AActe) {
    const TDateTime depart = 46000 + Passages().NbArticles() * 0.01;
    return CreerLigne<TypePassageInfirmerie>(Passages(), [&](TypePassageInfirmerie& P) {
      P.NumeroEleve = AEleve;
      P.HeureDepart = depart;
      P.HeureRetour = depart + 0.005;
      P.NumeroActeMedical = AActe;
    });
  }
  // The built-in information as the initial-rows manager puts them in
  // place, through the service under test.
  void InformationsPredefinies() {
    const std::unique_ptr<TGestionnaireArticlesInitiauxInfoMedicale> gestionnaire(
        new TGestionnaireArticlesInitiauxInfoMedicale(&Base(), false));
    gestionnaire->InitialiserArticlesPredefinis(false);
  }
  uint32_t Predefinie(TypeOrigineCreationInfoMedicale AOrigine) const {
    return NumeroDeCle(XiInfos().FIndexOrigineCreation, {AOrigine});
  }
  std::vector<uint32_t> RelationsDeDossier(uint32_t ADossier) const {
    TCardinalDynArray relations;
    Relations().NumerosRelationsDeDossierMedical(ADossier, relations);
    return Numeros(relations);
  }
  std::vector<uint32_t> RelationsDInfo(uint32_t AInfo) const {
    TCardinalDynArray relations;
    Relations().NumerosRelationsDInfoMedicale(AInfo, relations);
    return Numeros(relations);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceDossierMedical> Dossiers;
  IPtr<IServiceInfoMedicale> Infos;
  IPtr<IServiceActeMedical> Actes;
};

// ---- creations and one-field changes

TEST_F(Medical, CreationsDepuisLesDefautsOuLeModele) {
  const uint32_t dossier = Dossier(u"Dr Martin");
  ASSERT_NE(dossier, 0u);
  const TypeDossierMedical lu = Lire(XiDossiers(), dossier);
  EXPECT_EQ(lu.NomMedecin, u"Dr Martin");
  EXPECT_EQ(lu.TelephoneMedecin, u"");
  EXPECT_FALSE(lu.HospitatlisationAutorise);

  uint32_t info = 0;
  Infos->Creer(IFM_Allergie, u"Kiwi", true, info);
  const TypeInfoMedicale kiwi = Lire(XiInfos(), info);
  EXPECT_EQ(kiwi.OrigineCreation, OCIFM_Utilisateur);
  EXPECT_EQ(kiwi.TypeInfo, IFM_Allergie);
  EXPECT_EQ(kiwi.Libelle, u"Kiwi");
  EXPECT_TRUE(kiwi.Alimentaire);

  const uint32_t acte = Acte(u"Pansement");
  EXPECT_EQ(Lire(XiActes(), acte).Libelle, u"Pansement");

  // The models are created as given.
  TypeDossierMedical modele{};
  modele.NomMedecin = u"Dr Petit";
  modele.Commentaire = u"asthme";
  uint32_t numero = 0;
  Dossiers->CreerSurModele(modele, numero);
  EXPECT_EQ(Lire(XiDossiers(), numero).Commentaire, u"asthme");
  TypeActeMedical soin{};
  soin.Libelle = u"Glace";
  Actes->CreerSurModele(soin, numero);
  EXPECT_EQ(Lire(XiActes(), numero).Libelle, u"Glace");
  // A whole-row creation does not look at the origin: a row it creates
  // with a built-in origin is not protected.
  TypeInfoMedicale tetanos{};
  tetanos.OrigineCreation = OCIFM_Pre_Vaccin_Tetanos;
  tetanos.TypeInfo = IFM_Vaccination;
  tetanos.Libelle = u"Tétanos";
  Infos->CreerSurModele(tetanos, numero);
  ASSERT_NE(numero, 0u);
  Infos->ModifierLibelle(numero, u"Tétanos (rappel)");
  EXPECT_EQ(Lire(XiInfos(), numero).Libelle, u"Tétanos (rappel)");
  Infos->Supprimer(numero);
  EXPECT_FALSE(XiInfos().ArticleExiste(numero));
  // The acts' labels are unique: the table refuses a second "Glace".
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Actes->Creer(u"Glace", numero));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Medical, ChangementsDUnChamp) {
  const uint32_t dossier = Dossier(u"Dr Martin");
  const uint32_t info = Info(IFM_Restriction, u"Sans porc");
  const uint32_t acte = Acte(u"Pansement");
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Changer;
    std::function<bool()> Verifier;
    uint32_t Numero;
  };
  const TCas cas[] = {
      {"NomMedecin", [&](uint32_t n) { Dossiers->ModifierNomMedecin(n, u"Dr Roux"); },
       [&] { return Lire(XiDossiers(), dossier).NomMedecin == u"Dr Roux"; }, dossier},
      {"TelephoneMedecin", [&](uint32_t n) { Dossiers->ModifierTelephoneMedecin(n, u"0102030405"); },
       [&] { return Lire(XiDossiers(), dossier).TelephoneMedecin == u"0102030405"; }, dossier},
      {"HospitalisationAutorise", [&](uint32_t n) { Dossiers->ModifierHospitalisationAutorise(n, true); },
       [&] { return bool(Lire(XiDossiers(), dossier).HospitatlisationAutorise); }, dossier},
      {"Commentaire", [&](uint32_t n) { Dossiers->ModifierCommentaire(n, u"lunettes"); },
       [&] { return Lire(XiDossiers(), dossier).Commentaire == u"lunettes"; }, dossier},
      {"CommentaireParent", [&](uint32_t n) { Dossiers->ModifierCommentaireParent(n, u"prévenir"); },
       [&] { return Lire(XiDossiers(), dossier).CommentaireParent == u"prévenir"; }, dossier},
      {"Libelle", [&](uint32_t n) { Infos->ModifierLibelle(n, u"Sans viande"); },
       [&] { return Lire(XiInfos(), info).Libelle == u"Sans viande"; }, info},
      {"OrigineCreation", [&](uint32_t n) { Infos->ModifierOrigineCreation(n, OCIFM_Pre_Restriction_Halal); },
       [&] { return Lire(XiInfos(), info).OrigineCreation == OCIFM_Pre_Restriction_Halal; }, info},
      {"Alimentaire", [&](uint32_t n) { Infos->ModifierAlimentaire(n, true); },
       [&] { return bool(Lire(XiInfos(), info).Alimentaire); }, info},
      {"LibelleActe", [&](uint32_t n) { Actes->ModifierLibelle(n, u"Bandage"); },
       [&] { return Lire(XiActes(), acte).Libelle == u"Bandage"; }, acte},
  };
  for (const TCas& c : cas) {
    // A missing row raises and changes nothing; number 0 too.
    const std::string avant = Etat();
    EXPECT_THROW(c.Changer(c.Numero + 50), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Changer(0), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
    c.Changer(c.Numero);
    EXPECT_TRUE(c.Verifier()) << c.Nom;
  }
  EXPECT_EQ(D.NombreAppels(), 0);
}

// ---- the built-in medical information

TEST_F(Medical, InformationPredefinieProtegee) {
  InformationsPredefinies();
  ASSERT_EQ(XiInfos().NbArticles(), 23u);
  const uint32_t bcg = Predefinie(OCIFM_Pre_Vaccin_BCG);
  ASSERT_NE(bcg, 0u);
  EXPECT_EQ(Lire(XiInfos(), bcg).Libelle, u"BCG");
  const uint32_t dossier = Dossier(u"Dr Martin");
  const uint32_t relation = Relation(dossier, bcg);

  const std::string avant = Etat();
  const std::function<void()> refusees[] = {
      [&] { Infos->ModifierLibelle(bcg, u"Vaccin BCG"); },
      [&] { Infos->ModifierOrigineCreation(bcg, OCIFM_Utilisateur); },
      [&] { Infos->ModifierAlimentaire(bcg, true); },
      [&] { Infos->Supprimer(bcg); },
  };
  for (const auto& refusee : refusees) {
    EXPECT_THROW(refusee(), EResultat);
    EXPECT_EQ(MessageDe(refusee), cArticleParDefaut);
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(RelationsDInfo(bcg), std::vector<uint32_t>{relation});
  EXPECT_EQ(D.NombreAppels(), 0);

  // In an array deletion the built-in row fails and the option decides the
  // rest.
  const uint32_t kiwi = Info(IFM_Allergie, u"Kiwi");
  const uint32_t mangue = Info(IFM_Allergie, u"Mangue");
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Infos->SupprimerTableau({kiwi, bcg, mangue}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{bcg});
  EXPECT_FALSE(XiInfos().ArticleExiste(kiwi));
  EXPECT_FALSE(XiInfos().ArticleExiste(mangue));
  EXPECT_TRUE(XiInfos().ArticleExiste(bcg));
  EXPECT_EQ(RelationsDInfo(bcg), std::vector<uint32_t>{relation});
}

TEST_F(Medical, SuppressionDUneInformationEtDeSesLiens) {
  const uint32_t kiwi = Info(IFM_Allergie, u"Kiwi");
  const uint32_t lait = Info(IFM_Allergie, u"Lactose");
  const uint32_t a = Dossier(u"Dr A");
  const uint32_t b = Dossier(u"Dr B");
  const uint32_t ra = Relation(a, kiwi);
  const uint32_t rb = Relation(b, kiwi);
  const uint32_t autre = Relation(a, lait);

  Infos->Supprimer(kiwi);
  EXPECT_FALSE(XiInfos().ArticleExiste(kiwi));
  EXPECT_EQ(D.Journal(), V{"IServiceRelationDossierInfoMedical.SupprimerTableau(" + Liste({ra, rb}) + ",0)"});
  // The files and the other information's link stay.
  EXPECT_TRUE(XiDossiers().ArticleExiste(a));
  EXPECT_TRUE(XiDossiers().ArticleExiste(b));
  EXPECT_EQ(RelationsDeDossier(a), std::vector<uint32_t>{autre});

  // The links' service refusing undoes the deletion.
  const std::string avant = Etat();
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"liens refusés"); });
  EXPECT_EQ(MessageDe([&] { Infos->Supprimer(lait); }), u"liens refusés");
  EXPECT_EQ(Etat(), avant);
  EXPECT_THROW(Infos->Supprimer(0), EExceptionArticleInexistant);
}

// ---- the medical files

TEST_F(Medical, SuppressionDUnDossierDeDeuxEleves) {
  const uint32_t dossier = Dossier(u"Dr Martin");
  const uint32_t autre = Dossier(u"Dr Roux");
  const uint32_t vaccin = Info(IFM_Vaccination, u"Grippe");
  const uint32_t allergie = Info(IFM_Allergie, u"Kiwi");
  const uint32_t r1 = Relation(dossier, vaccin);
  const uint32_t r2 = Relation(dossier, allergie);
  const uint32_t rAutre = Relation(autre, allergie);
  const uint32_t e1 = EleveDeDossier(u"DUPONT", dossier);
  const uint32_t e2 = EleveDeDossier(u"DURAND", dossier);
  const uint32_t e3 = EleveDeDossier(u"MARTIN", autre);

  Dossiers->Supprimer(dossier);
  // The links first (their service asked once), then each pupil.
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationDossierInfoMedical.SupprimerTableau(" + Liste({r1, r2}) + ",0)",
                            "IServiceEleve.ModifierDossierMedical(" + N(e1) + ",0)",
                            "IServiceEleve.ModifierDossierMedical(" + N(e2) + ",0)"}));
  EXPECT_FALSE(XiDossiers().ArticleExiste(dossier));
  EXPECT_EQ(Lire(*Base().XiEleve(), e1).NumeroDossierMedical, 0u);
  EXPECT_EQ(Lire(*Base().XiEleve(), e2).NumeroDossierMedical, 0u);
  EXPECT_TRUE(RelationsDeDossier(dossier).empty());
  // The information, the other file, its pupil and its link stay.
  EXPECT_TRUE(XiInfos().ArticleExiste(vaccin));
  EXPECT_TRUE(XiInfos().ArticleExiste(allergie));
  EXPECT_EQ(Lire(*Base().XiEleve(), e3).NumeroDossierMedical, autre);
  EXPECT_EQ(RelationsDeDossier(autre), std::vector<uint32_t>{rAutre});

  // A file without link or pupil: the links' service is asked all the same.
  const uint32_t seul = Dossier(u"Dr Seul");
  const int32_t appels = D.NombreAppels();
  Dossiers->Supprimer(seul);
  EXPECT_EQ(D.NombreAppels(), appels + 1);
  EXPECT_EQ(D.Journal().back(), "IServiceRelationDossierInfoMedical.SupprimerTableau([],0)");
  EXPECT_FALSE(XiDossiers().ArticleExiste(seul));
}

TEST_F(Medical, SuppressionDUnDossierDefaiteParUnAppele) {
  const uint32_t dossier = Dossier(u"Dr Martin");
  Relation(dossier, Info(IFM_Allergie, u"Kiwi"));
  EleveDeDossier(u"DUPONT", dossier);
  EleveDeDossier(u"DURAND", dossier);
  const std::string avant = Etat();
  // Failing at each of the three calls in turn: the links, the first pupil
  // (the links already gone), the second pupil (the first already changed).
  for (int32_t k = 1; k <= 3; ++k) {
    D.EchouerAuAppel(D.NombreAppels() + k, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Dossiers->Supprimer(dossier); }), u"refusé") << k;
    EXPECT_EQ(Etat(), avant) << k;
  }
  D.EchouerAuAppel(0, {});
  // A missing file raises before anything is called.
  const int32_t appels = D.NombreAppels();
  EXPECT_THROW(Dossiers->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Dossiers->Supprimer(dossier + 10), EExceptionArticleInexistant);
  EXPECT_THROW(Dossiers->ModifierHospitalisationAutorise(dossier + 10, true), EExceptionArticleInexistant);
  EXPECT_EQ(D.NombreAppels(), appels);
}

TEST_F(Medical, SuppressionDUnDossierParLeServiceDesEleves) {
  // The real pupils' service in place of its double.
  CreerService<TServiceEleve>(B.Liste(), &B.Base(), B.NetBase());
  const uint32_t dossier = Dossier(u"Dr Martin");
  const uint32_t e1 = EleveDeDossier(u"DUPONT", dossier);
  const uint32_t e2 = EleveDeDossier(u"DURAND", dossier);
  Dossiers->Supprimer(dossier);
  EXPECT_FALSE(XiDossiers().ArticleExiste(dossier));
  EXPECT_EQ(Lire(*Base().XiEleve(), e1).NumeroDossierMedical, 0u);
  EXPECT_EQ(Lire(*Base().XiEleve(), e2).NumeroDossierMedical, 0u);
}

TEST_F(Medical, SuppressionDeDossiersEnTableau) {
  const uint32_t a = Dossier(u"Dr A");
  const uint32_t b = Dossier(u"Dr B");
  const uint32_t c = Dossier(u"Dr C");
  XiDossiers().Supprimer(b);
  // The second of three missing: each option.
  IPtr<IResultatOperationTableau> partiel = Partiel(Dossiers->SupprimerTableau({a, b, c}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(partiel->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{b});
  EXPECT_EQ(XiDossiers().NbArticles(), 0u);

  // Numbers are given again once free: one past every row is surely missing.
  const uint32_t d = Dossier(u"Dr D");
  const uint32_t e = Dossier(u"Dr E");
  const uint32_t manquant = std::max(d, e) + 1;
  EXPECT_THROW(Dossiers->SupprimerTableau({d, manquant, e}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(XiDossiers().ArticleExiste(d));
  EXPECT_TRUE(XiDossiers().ArticleExiste(e));
  EXPECT_EQ(Dossiers->SupprimerTableau({e}, OOT_ContinuerSiErreur), nullptr);
  partiel = Partiel(Dossiers->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
}

// ---- the medical acts

TEST_F(Medical, SuppressionDUnActeGardeSesPassages) {
  const uint32_t acte = Acte(u"Pansement");
  const uint32_t autre = Acte(u"Glace");
  const uint32_t eleve = B.CreerEleve(u"DUPONT", 0);
  const uint32_t p1 = Passage(eleve, acte);
  const uint32_t p2 = Passage(eleve, autre);
  const uint32_t p3 = Passage(eleve, acte);

  // A callee failing at the second visit undoes the first.
  const std::string avant = Etat();
  D.EchouerAuAppel(2, [] { throw Exception(u"passage refusé"); });
  EXPECT_EQ(MessageDe([&] { Actes->Supprimer(acte); }), u"passage refusé");
  EXPECT_EQ(Etat(), avant);
  D.EchouerAuAppel(0, {});

  Actes->Supprimer(acte);
  EXPECT_EQ(D.Journal().size(), 4u);
  EXPECT_EQ(D.Journal()[2], "IServicePassageInfirmerie.ModifierActeMedical(" + N(p1) + ",0)");
  EXPECT_EQ(D.Journal()[3], "IServicePassageInfirmerie.ModifierActeMedical(" + N(p3) + ",0)");
  EXPECT_FALSE(XiActes().ArticleExiste(acte));
  // The visits stay, without an act; the other act's visit keeps its own.
  ASSERT_TRUE(Passages().ArticleExiste(p1));
  ASSERT_TRUE(Passages().ArticleExiste(p3));
  EXPECT_EQ(Lire(Passages(), p1).NumeroActeMedical, 0u);
  EXPECT_EQ(Lire(Passages(), p3).NumeroActeMedical, 0u);
  EXPECT_EQ(Lire(Passages(), p2).NumeroActeMedical, autre);

  // An act no visit names: nothing called.
  const uint32_t libre = Acte(u"Repos");
  Actes->Supprimer(libre);
  EXPECT_EQ(D.NombreAppels(), 4);
  EXPECT_THROW(Actes->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Actes->Supprimer(libre), EExceptionArticleInexistant);

  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Actes->SupprimerTableau({libre, autre}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{libre});
  EXPECT_EQ(Lire(Passages(), p2).NumeroActeMedical, 0u);
  EXPECT_EQ(XiActes().NbArticles(), 0u);
}

}  // namespace ServicesMedicauxTest
