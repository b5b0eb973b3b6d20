// The internships' follow-up events, subjects and kinds, their services on a
// small school base: the events' creation and field changes (each referred
// row checked before anything is read or written, 0 accepted where the
// field is optional), their array forms counting their successes and their
// plain deletion; the subjects and kinds whose deletion hands the offers
// (the real offers' service), the internships and the internship sessions
// (recording doubles that act on the rows) to their services in one
// transaction, a refusal at any step undoing it all; the built-in kinds
// refusing a new label and deletion.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"
#include "services/interfaces/ServiceTrv_SessionDeStage.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "services/interfaces/ServiceTrv_SujetDeStage.h"
#include "services/interfaces/ServiceTrv_TypeDeStage.h"
#include "services/internships/ImplServiceTrv_OffreDeStage.h"
#include "services/internships/ImplServiceTrv_SuiviStage.h"
#include "services/internships/ImplServiceTrv_SujetDeStage.h"
#include "services/internships/ImplServiceTrv_TypeDeStage.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/communication/TableCP_LettreType.h"
#include "tables/communication/TableCP_SMSType.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SuiviStage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

namespace ServicesSuiviSujetTypeStageTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using namespace ResultatsServicesEssai;
using V = std::vector<std::string>;

const char16_t cArticleParDefaut[] = u"Le traitement n'est pas autorisé sur un article par défaut";

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class SuivisSujetsTypesDeStage : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TListeProxiesServicesInvocables* liste = B.Liste();
    CreerService<TServiceSuiviStage>(liste, &Base(), B.NetBase());
    CreerService<TServiceSujetDeStage>(liste, &Base(), B.NetBase());
    CreerService<TServiceTypeDeStage>(liste, &Base(), B.NetBase());
    CreerService<TServiceOffreDeStage>(liste, &Base(), B.NetBase());
    Suivis = ServicesInvocables::Service<IServiceSuiviStage>(liste);
    Sujets = ServicesInvocables::Service<IServiceSujetDeStage>(liste);
    Types = ServicesInvocables::Service<IServiceTypeDeStage>(liste);
    // The internships' and sessions' doubles act on the rows as their
    // services would.
    D.Simuler(DescriptionServiceStage, [this](int32_t ASlot, void* const* A) {
      TXiStage& stages = *Base().XiStage();
      if (Methode(DescriptionServiceStage, ASlot, u"ModifierOffreDeStage")) {
        const uint32_t offre = ArgumentService<uint32_t>(A, 1);
        Changer(stages, ArgumentService<uint32_t>(A, 0), [&](TypeStage& S) { S.NumeroOffreDeStage = offre; });
      } else if (Methode(DescriptionServiceStage, ASlot, u"SupprimerTableau")) {
        for (const uint32_t s : Tableau(A, 1)) ASSERT_TRUE(stages.Supprimer(s));
      }
    });
    D.Simuler(DescriptionServiceSessionDeStage, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceSessionDeStage, ASlot, u"SupprimerTableau")) return;
      for (const uint32_t s : Tableau(A, 1)) ASSERT_TRUE(Base().XiSessionDeStage()->Supprimer(s));
    });

    TBaseXiTrv& base = Base();
    TypeEntreprise entreprise{};
    entreprise.RaisonSociale = u"Atelier";
    Entreprise = LigneBrute(*base.XiEntreprise(), entreprise);
    Type = TypeNomme(u"Observation");
    Sujet = SujetNomme(u"Menuiserie");
    Eleve = B.CreerEleve(u"Stagiaire", 0);
    TypeObjetDossier objet{};
    objet.Libelle = u"Visite";
    Objet = LigneBrute(*base.XiObjetDossier(), objet);
    objet.Libelle = u"Appel";
    Objet2 = LigneBrute(*base.XiObjetDossier(), objet);
    TypeLieuDossier lieu{};
    lieu.Nom = u"Entreprise";
    Lieu = LigneBrute(*base.XiLieuDossier(), lieu);
    TypeLettreTypeCP lettre{};
    lettre.Libelle = u"Convocation";
    Lettre = LigneBrute(*base.XiLettreType(), lettre);
    TypeSMSTypeCP sms{};
    sms.Libelle = u"Rappel";
    sms.Texte = u"Rappel";
    Sms = LigneBrute(*base.XiSMSType(), sms);
    TypeMaitreDeStage maitre{};
    maitre.Nom = u"Tuteur";
    maitre.NumeroEntreprise = Entreprise;
    Maitre = LigneBrute(*base.XiMaitreDeStage(), maitre);
  }
  void TearDown() override {
    Suivis.reset();
    Sujets.reset();
    Types.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }

  uint32_t TypeNomme(const Chaine& ALibelle) const {
    TypeTypeDeStage type{};
    type.Libelle = ALibelle;
    return LigneBrute(*Base().XiTypeDeStage(), type);
  }
  uint32_t SujetNomme(const Chaine& ALibelle) const {
    TypeSujetDeStage sujet{};
    sujet.Libelle = ALibelle;
    return LigneBrute(*Base().XiSujetDeStage(), sujet);
  }
  uint32_t Offre(uint32_t AType, uint32_t ASujet) const {
    return LigneBrute(*Base().XiOffreDeStage(), TypeOffreDeStage{0, Entreprise, AType, ASujet, u"", u"", 1});
  }
  uint32_t Session(uint32_t AType) const {
    TypeSessionDeStage session{};
    session.Libelle = u"Session " + IntToStr(Base().XiSessionDeStage()->NbArticles() + 1);
    session.NumeroTypeDeStage = AType;
    return LigneBrute(*Base().XiSessionDeStage(), session);
  }
  uint32_t Stage(uint32_t ASession, uint32_t AOffre, uint32_t ASujet) const {
    TypeStage stage{};
    stage.NumeroEleve = Eleve;
    stage.NumeroSessionDeStage = ASession;
    stage.NumeroOffreDeStage = AOffre;
    stage.NumeroEntreprise = Entreprise;
    stage.NumeroSujetDeStage = ASujet;
    return LigneBrute(*Base().XiStage(), stage);
  }
  std::string Lignes() const {
    TBaseXiTrv& base = Base();
    return TBaseServicesEssai::Etat({base.XiSuiviStage(), base.XiSujetDeStage(), base.XiTypeDeStage(),
                                     base.XiOffreDeStage(), base.XiSessionDeStage(), base.XiStage()});
  }
  V JournalDepuis(int32_t ADepuis) const { return V(D.Journal().begin() + ADepuis, D.Journal().end()); }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceSuiviStage> Suivis;
  IPtr<IServiceSujetDeStage> Sujets;
  IPtr<IServiceTypeDeStage> Types;
  uint32_t Entreprise = 0, Type = 0, Sujet = 0, Eleve = 0;
  uint32_t Objet = 0, Objet2 = 0, Lieu = 0, Lettre = 0, Sms = 0, Maitre = 0;
};

TEST_F(SuivisSujetsTypesDeStage, ChaqueServiceEnregistreSousSonGuidAvecLeMasqueDix) {
  for (const TGUID& guid : {IServiceSuiviStage::IID, IServiceSujetDeStage::IID, IServiceTypeDeStage::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 10);
  }
}

// ---- follow-up events

TEST_F(SuivisSujetsTypesDeStage, SuiviCreeSurUnStageEtUnObjetExistants) {
  const uint32_t stage = Stage(Session(Type), 0, Sujet);
  const TDateTime date = EncodeDate(2027, 2, 3) + 0.375;
  const std::string avant = Lignes();
  uint32_t numero = 0;
  const std::pair<const char*, std::function<void()>> refus[] = {
      {"stage 0", [&] { Suivis->Creer(0, Objet, date, numero); }},
      {"stage absent", [&] { Suivis->Creer(999, Objet, date, numero); }},
      {"objet 0", [&] { Suivis->Creer(stage, 0, date, numero); }},
      {"objet absent", [&] { Suivis->Creer(stage, 999, date, numero); }},
  };
  for (const auto& [nom, appel] : refus) {
    EXPECT_THROW(appel(), EExceptionArticleInexistant) << nom;
    EXPECT_EQ(Lignes(), avant) << nom;
  }
  Suivis->Creer(stage, Objet, date, numero);
  const TypeSuiviStage lu = Lire(*Base().XiSuiviStage(), numero);
  EXPECT_EQ(lu.NumeroStage, stage);
  EXPECT_EQ(lu.NumeroObjetDossier, Objet);
  EXPECT_EQ(lu.Date, date);
  EXPECT_EQ(lu.NumeroLieuDossier, 0u);
  EXPECT_NE(lu.Ident, 0u);
  TypeSuiviStage modele = lu;
  modele.Commentaire = u"Copie";
  uint32_t copie = 0;
  Suivis->CreerSurModele(modele, copie);
  EXPECT_EQ(Lire(*Base().XiSuiviStage(), copie).Commentaire, u"Copie");
  EXPECT_NE(modele.Ident, lu.Ident);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(SuivisSujetsTypesDeStage, SuiviChampsModifiesApresLeControleDeLaLigneDonnee) {
  const uint32_t stage = Stage(Session(Type), 0, Sujet);
  uint32_t suivi = 0;
  Suivis->Creer(stage, Objet, EncodeDate(2027, 2, 3), suivi);
  const TDateTime date = EncodeDate(2027, 2, 10);
  TXiSuiviStage& table = *Base().XiSuiviStage();
  struct Cas {
    const char* nom;
    std::function<void(uint32_t, uint32_t)> modifier;  // event, value
    uint32_t valeur;
    bool zeroAccepte;  // false: 0 refused; true: 0 clears
    std::function<uint32_t(const TypeSuiviStage&)> lu;
  };
  const Cas cas[] = {
      {"ModifierObjetDossier", [&](uint32_t S, uint32_t X) { Suivis->ModifierObjetDossier(S, X); }, Objet2, false,
       [](const TypeSuiviStage& A) { return A.NumeroObjetDossier; }},
      {"ModifierLieuDossier", [&](uint32_t S, uint32_t X) { Suivis->ModifierLieuDossier(S, X); }, Lieu, true,
       [](const TypeSuiviStage& A) { return A.NumeroLieuDossier; }},
      {"ModifierLettreType", [&](uint32_t S, uint32_t X) { Suivis->ModifierLettreType(S, X); }, Lettre, true,
       [](const TypeSuiviStage& A) { return A.NumeroLettreType; }},
      {"ModifierSMSType", [&](uint32_t S, uint32_t X) { Suivis->ModifierSMSType(S, X); }, Sms, true,
       [](const TypeSuiviStage& A) { return A.NumeroSMSType; }},
      {"ModifierMaitreDeStage", [&](uint32_t S, uint32_t X) { Suivis->ModifierMaitreDeStage(S, X); }, Maitre, true,
       [](const TypeSuiviStage& A) { return A.NumeroMaitreDeStage; }},
  };
  for (const Cas& c : cas) {
    c.modifier(suivi, c.valeur);
    EXPECT_EQ(c.lu(Lire(table, suivi)), c.valeur) << c.nom;
    const std::string avant = Lignes();
    // The referred row is checked first: even for an event of no row.
    EXPECT_THROW(c.modifier(suivi, 999), EExceptionArticleInexistant) << c.nom;
    EXPECT_THROW(c.modifier(0, c.valeur), EExceptionArticleInexistant) << c.nom;
    EXPECT_THROW(c.modifier(999, c.valeur), EExceptionArticleInexistant) << c.nom;
    EXPECT_EQ(Lignes(), avant) << c.nom;
    if (c.zeroAccepte) {
      c.modifier(suivi, 0);
      EXPECT_EQ(c.lu(Lire(table, suivi)), 0u) << c.nom;
    } else {
      EXPECT_THROW(c.modifier(suivi, 0), EExceptionArticleInexistant) << c.nom;
      EXPECT_EQ(Lignes(), avant) << c.nom;
    }
  }
  Suivis->ModifierDate(suivi, date);
  Suivis->ModifierCommentaire(suivi, u"Bon accueil");
  EXPECT_EQ(Lire(table, suivi).Date, date);
  EXPECT_EQ(Lire(table, suivi).Commentaire, u"Bon accueil");
  EXPECT_THROW(Suivis->ModifierDate(999, date), EExceptionArticleInexistant);
  EXPECT_THROW(Suivis->ModifierCommentaire(0, u"x"), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(SuivisSujetsTypesDeStage, SuivisTableauxComptentLeursSuccesEtSuppressionSansCascade) {
  const uint32_t stage = Stage(Session(Type), 0, Sujet);
  uint32_t a = 0, b = 0;
  Suivis->Creer(stage, Objet, EncodeDate(2027, 2, 3), a);
  Suivis->Creer(stage, Objet, EncodeDate(2027, 2, 4), b);
  TXiSuiviStage& table = *Base().XiSuiviStage();

  const IPtr<IResultatOperationTableau> lettres =
      Partiel(Suivis->ModifierLettreTypeTableau({a, 999, b}, Lettre, OOT_ContinuerSiErreur));
  ASSERT_TRUE(lettres);
  EXPECT_EQ(lettres->NombreReussites(), 2);
  EXPECT_EQ(Numeros(lettres->NumerosEnErreur()), (std::vector<uint32_t>{999}));
  EXPECT_EQ(Lire(table, b).NumeroLettreType, Lettre);
  const IPtr<IResultatOperationTableau> sms =
      Partiel(Suivis->ModifierSMSTypeTableau({a, b}, Sms, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(sms);
  EXPECT_EQ(sms->NombreReussites(), 2);
  EXPECT_EQ(Lire(table, a).NumeroSMSType, Sms);
  EXPECT_FALSE(Suivis->ModifierSMSTypeTableau({a, b}, 0, OOT_ContinuerSiErreur));
  EXPECT_EQ(Lire(table, b).NumeroSMSType, 0u);
  // Stopping at the first failure: the first stays done, the third untouched.
  EXPECT_THROW(Suivis->ModifierLettreTypeTableau({a, 999, b}, 0, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Lire(table, a).NumeroLettreType, 0u);
  EXPECT_EQ(Lire(table, b).NumeroLettreType, Lettre);

  EXPECT_THROW(Suivis->Supprimer(0), EExceptionArticleInexistant);
  const IPtr<IResultatOperationTableau> suppression =
      Partiel(Suivis->SupprimerTableau({a, b}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(suppression);
  EXPECT_EQ(suppression->NombreReussites(), 2);
  EXPECT_EQ(table.NbArticles(), 0);
  EXPECT_FALSE(Suivis->SupprimerTableau({}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(D.Journal().empty());
}

// ---- subjects

TEST_F(SuivisSujetsTypesDeStage, SujetsCreesEtRenommesSansControle) {
  uint32_t numero = 0;
  Sujets->Creer(u"Mécanique", numero);
  EXPECT_EQ(Lire(*Base().XiSujetDeStage(), numero).Libelle, u"Mécanique");
  TypeSujetDeStage modele{0, u"Soudure"};
  uint32_t surModele = 0;
  Sujets->CreerSurModele(modele, surModele);
  EXPECT_EQ(Lire(*Base().XiSujetDeStage(), surModele).Libelle, u"Soudure");
  EXPECT_NE(modele.Ident, 0u);
  for (const uint32_t s : {Sujet, numero, surModele}) {
    Sujets->ModifierLibelle(s, u"Sujet " + IntToStr(s));
    EXPECT_EQ(Lire(*Base().XiSujetDeStage(), s).Libelle, u"Sujet " + IntToStr(s));
  }
  EXPECT_THROW(Sujets->ModifierLibelle(0, u"x"), EExceptionArticleInexistant);
  EXPECT_THROW(Sujets->ModifierLibelle(999, u"x"), EExceptionArticleInexistant);
}

TEST_F(SuivisSujetsTypesDeStage, SujetSupprimeAvecSesOffresPuisSesStages) {
  const uint32_t offre1 = Offre(Type, Sujet);
  const uint32_t offre2 = Offre(Type, Sujet);
  const uint32_t autreSujet = SujetNomme(u"Cuisine");
  const uint32_t autreOffre = Offre(Type, autreSujet);
  const uint32_t stage = Stage(Session(Type), offre1, Sujet);
  const uint32_t autreStage = Stage(Session(Type), autreOffre, autreSujet);
  const V attendu = {
      "IServiceStage.ModifierOffreDeStage(" + N(stage) + ",0)",
      "IServiceStage.SupprimerTableau([" + N(stage) + "],0)",
  };
  // The internship cannot go: the offers stay too, the internship keeps its
  // offer.
  const std::string avant = Lignes();
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Sujets->Supprimer(Sujet); }), u"refusé");
  EXPECT_EQ(D.Journal(), attendu);
  EXPECT_EQ(Lignes(), avant);
  // The offer's detachment refused: the offers' service answers its
  // partial result, and nothing changes either.
  D.EchouerAuAppel(3, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(Sujets->Supprimer(Sujet), EResultat);
  EXPECT_EQ(JournalDepuis(2), V{attendu[0]});
  EXPECT_EQ(Lignes(), avant);

  D.EchouerAuAppel(0, {});
  Sujets->Supprimer(Sujet);
  EXPECT_EQ(JournalDepuis(3), attendu);
  TBaseXiTrv& base = Base();
  EXPECT_FALSE(base.XiSujetDeStage()->ArticleExiste(Sujet));
  EXPECT_FALSE(base.XiOffreDeStage()->ArticleExiste(offre1));
  EXPECT_FALSE(base.XiOffreDeStage()->ArticleExiste(offre2));
  EXPECT_FALSE(base.XiStage()->ArticleExiste(stage));
  EXPECT_TRUE(base.XiOffreDeStage()->ArticleExiste(autreOffre));
  EXPECT_TRUE(base.XiStage()->ArticleExiste(autreStage));

  // A subject nothing uses calls nothing; one of no row is refused.
  const int32_t deja = D.NombreAppels();
  const uint32_t seul = SujetNomme(u"Seul");
  Sujets->Supprimer(seul);
  EXPECT_FALSE(base.XiSujetDeStage()->ArticleExiste(seul));
  EXPECT_THROW(Sujets->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Sujets->Supprimer(seul), EExceptionArticleInexistant);
  EXPECT_EQ(D.NombreAppels(), deja);
}

// ---- kinds

TEST_F(SuivisSujetsTypesDeStage, TypeSupprimeAvecSaSessionPuisSonOffre) {
  const uint32_t session = Session(Type);
  const uint32_t offre = Offre(Type, Sujet);
  // An internship of another kind's session on the offer: the offer's
  // deletion detaches it, after the session went.
  const uint32_t autreType = TypeNomme(u"Découverte");
  const uint32_t stage = Stage(Session(autreType), offre, Sujet);
  const V attendu = {
      "IServiceSessionDeStage.SupprimerTableau([" + N(session) + "],0)",
      "IServiceStage.ModifierOffreDeStage(" + N(stage) + ",0)",
  };
  const std::string avant = Lignes();
  for (int32_t appel = 1; appel <= 2; ++appel) {
    const int32_t deja = D.NombreAppels();
    D.EchouerAuAppel(deja + appel, [] { throw Exception(u"refusé"); });
    // The session's double raises itself; the offers' service wraps the
    // detachment's refusal in its partial result.
    EXPECT_ANY_THROW(Types->Supprimer(Type)) << appel;
    EXPECT_EQ(JournalDepuis(deja), V(attendu.begin(), attendu.begin() + appel)) << appel;
    EXPECT_EQ(Lignes(), avant) << appel;
  }
  D.EchouerAuAppel(0, {});
  const int32_t deja = D.NombreAppels();
  Types->Supprimer(Type);
  EXPECT_EQ(JournalDepuis(deja), attendu);
  TBaseXiTrv& base = Base();
  EXPECT_FALSE(base.XiTypeDeStage()->ArticleExiste(Type));
  EXPECT_FALSE(base.XiSessionDeStage()->ArticleExiste(session));
  EXPECT_FALSE(base.XiOffreDeStage()->ArticleExiste(offre));
  EXPECT_EQ(Lire(*base.XiStage(), stage).NumeroOffreDeStage, 0u);
  EXPECT_TRUE(base.XiTypeDeStage()->ArticleExiste(autreType));
}

TEST_F(SuivisSujetsTypesDeStage, TypesPredefinisRefusentLibelleEtSuppression) {
  TXiTypeDeStage& types = *Base().XiTypeDeStage();
  TypeTypeDeStage predefini{};
  predefini.Libelle = u"En entreprise";
  predefini.OrigineCreation = OCTDS_Pre_EnEntreprise;
  const uint32_t protege = LigneBrute(types, predefini);
  ASSERT_TRUE(types.AjouterTypePredefini(protege));
  Session(protege);
  Offre(protege, Sujet);
  const std::string avant = Lignes();
  const std::pair<const char*, std::function<void()>> refus[] = {
      {"ModifierLibelle", [&] { Types->ModifierLibelle(protege, u"Autre"); }},
      {"Supprimer", [&] { Types->Supprimer(protege); }},
  };
  for (const auto& [nom, appel] : refus) {
    try {
      appel();
      ADD_FAILURE() << nom << " accepté";
    } catch (const EResultat& e) {
      EXPECT_EQ(e.Message(), cArticleParDefaut) << nom;
    }
    EXPECT_EQ(Lignes(), avant) << nom;
  }
  const IPtr<IResultatOperationTableau> tableau = Partiel(Types->SupprimerTableau({protege}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(tableau);
  EXPECT_EQ(Numeros(tableau->NumerosEnErreur()), (std::vector<uint32_t>{protege}));
  EXPECT_EQ(Lignes(), avant);
  EXPECT_TRUE(D.Journal().empty());

  // A user's kind takes a new label; numbers of no row are refused.
  Types->ModifierLibelle(Type, u"Observation longue");
  EXPECT_EQ(Lire(types, Type).Libelle, u"Observation longue");
  EXPECT_THROW(Types->ModifierLibelle(999, u"x"), EExceptionArticleInexistant);
  EXPECT_THROW(Types->Supprimer(0), EExceptionArticleInexistant);
  // Creer starts from the table's defaults: a user's kind.
  uint32_t numero = 0;
  Types->Creer(u"Alternance", numero);
  EXPECT_EQ(Lire(types, numero).OrigineCreation, OCTDS_Utilisateur);
  EXPECT_EQ(Lire(types, numero).Libelle, u"Alternance");
  TypeTypeDeStage modele{0, OCTDS_Utilisateur, u"Stage long"};
  uint32_t surModele = 0;
  Types->CreerSurModele(modele, surModele);
  EXPECT_EQ(Lire(types, surModele).Libelle, u"Stage long");
}

TEST_F(SuivisSujetsTypesDeStage, SuppressionsTableauxDeSujetsEtDeTypesComptentLeursSucces) {
  const uint32_t s1 = SujetNomme(u"Un");
  const uint32_t s2 = SujetNomme(u"Deux");
  const IPtr<IResultatOperationTableau> sujets =
      Partiel(Sujets->SupprimerTableau({s1, 999, s2}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(sujets);
  EXPECT_EQ(sujets->NombreReussites(), 2);
  EXPECT_EQ(Numeros(sujets->NumerosEnErreur()), (std::vector<uint32_t>{999}));
  EXPECT_FALSE(Base().XiSujetDeStage()->ArticleExiste(s2));
  const uint32_t t1 = TypeNomme(u"Un");
  const uint32_t t2 = TypeNomme(u"Deux");
  const IPtr<IResultatOperationTableau> types =
      Partiel(Types->SupprimerTableau({t1, t2}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(types);
  EXPECT_EQ(types->NombreReussites(), 2);
  EXPECT_EQ(types->NombreErreurs(), 0);
  EXPECT_FALSE(Base().XiTypeDeStage()->ArticleExiste(t2));
  EXPECT_FALSE(Sujets->SupprimerTableau({}, OOT_ContinuerSiErreur));
  EXPECT_TRUE(D.Journal().empty());
}

}  // namespace ServicesSuiviSujetTypeStageTest
