// The report-card layouts and the council's mentions on a small school base
// holding the built-in "Standard" layout: the protection of "Standard"
// (renaming and deletion refused, the whole row and the header taken), the
// tidying of the absence options, the ECTS management kept in step with the
// layouts (without the configuration's rewrite of the layouts asking for
// itself again), the deletion that moves the class-period links to
// "Standard" and fails whole when one of them is closed, and the deletion
// of a mention with the pupils' period links that carry it. The
// configuration and the period links' services are recording doubles that
// do to the rows what their services do.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"
#include "services/interfaces/ServiceTrv_Mention.h"
#include "services/interfaces/ServiceTrv_ParametresConfiguration.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/marks/ImplServiceTrv_Bulletin.h"
#include "services/marks/ImplServiceTrv_Mention.h"
#include "services/structure/ImplServiceTrv_ParametresConfiguration.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"

namespace ServicesBulletinsTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const Chaine cParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
const Chaine cInexistant = u"Article inexistant";
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class Bulletins : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceBulletin>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceMention>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceBulletin>(B.Liste());
    M = ServicesInvocables::Service<IServiceMention>(B.Liste());
    // The main letter head, which layouts require.
    TypeEnteteCP entete;
    Base().XiEntete()->InitialiserArticle(entete);
    entete.Libelle = u"Principal";
    entete.OrigineCreation = OCE_Pre_Principal;
    Entete = Base().XiEntete()->Creer(entete);
    Base().XiEntete()->SetNumeroEntetePrincipal(Entete);
    // "Standard", as a new base gets it.
    S->Creer(u"Standard", Standard);
    ASSERT_NE(Standard, 0u);
    LignesEssai::Changer(Xi(), Standard, [](TypeBulletin& R) { R.OrigineCreation = OCB_Pre_Standard; });
    Xi().AjouterBulletinProtege(Standard);
    Xi().SetNumeroBulletinParDefaut(Standard);

    // The configuration: the flag set first, then every layout showing
    // ECTS credits rewritten without them through the layouts' service.
    D.Simuler(DescriptionServiceParametresConfiguration, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceParametresConfiguration, ASlot, u"ModifierGestionECTS")) return;
      RetirerECTS(ArgumentService<Boolean>(A, 0));
    });
    // A class-period link closed for marks or appreciations keeps its
    // layout; another takes the one given.
    D.Simuler(DescriptionServiceRelationPeriodeNotationClasse, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceRelationPeriodeNotationClasse, ASlot, u"ModifierBulletin")) return;
      const uint32_t lien = ArgumentService<uint32_t>(A, 0);
      TypeRelationPeriodeNotationClasse relation = Lire(Liens(), lien);
      if (relation.NoteCloturee || relation.AppCloturee) return;
      relation.NumeroBulletin = ArgumentService<uint32_t>(A, 1);
      ASSERT_TRUE(Liens().ModifierArticle(lien, relation));
    });
    // The pupils' period links named are deleted.
    D.Simuler(DescriptionServiceRelationPeriodeNotationEleve, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceRelationPeriodeNotationEleve, ASlot, u"SupprimerTableau")) return;
      for (const uint32_t lien : Tableau(A, 1)) ASSERT_TRUE(Base().XiRelationPeriodeNotationEleve()->Supprimer(lien));
    });
  }
  void TearDown() override {
    S.reset();
    M.reset();
  }

  // What the configuration's ECTS change does (its own order: the flag
  // first).
  void RetirerECTS(bool AGestionECTS) {
    Config().SetGestionECTS(AGestionECTS);
    if (AGestionECTS) return;
    for (const uint32_t numero : NumerosArticles(Xi())) {
      TypeBulletin bulletin = Lire(Xi(), numero);
      if (!bulletin.AfficherECTS) continue;
      bulletin.AfficherECTS = false;
      ServicesInvocables::Service<IServiceBulletin>(B.Liste())->Modifier(numero, bulletin);
    }
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiBulletin& Xi() const { return *Base().XiBulletin(); }
  TXiRelationPeriodeNotationClasse& Liens() const { return *Base().XiRelationPeriodeNotationClasse(); }
  TParametresConfiguration& Config() const { return *Base().ParametresConfiguration(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Xi(), &Liens(), Base().XiMention(), Base().XiRelationPeriodeNotationEleve()});
  }

  uint32_t CreerBulletin(const Chaine& ANom, bool AAfficherECTS = false) {
    uint32_t numero = 0;
    S->Creer(ANom, numero);
    LignesEssai::Changer(Xi(), numero, [&](TypeBulletin& R) { R.AfficherECTS = AAfficherECTS; });
    return numero;
  }
  // A class-period link of the layout (class and period are plain numbers:
  // the services under test only find the link).
  uint32_t CreerLien(uint32_t ABulletin, uint32_t AClasse, bool ANoteCloturee = false) {
    TypeRelationPeriodeNotationClasse relation{};
    relation.NumeroClasse = AClasse;
    relation.NumeroPeriodeNotation = 1;
    relation.NumeroBulletin = ABulletin;
    relation.NoteCloturee = ANoteCloturee;
    return LigneBrute(Liens(), relation);
  }
  // The row as Modifier receives it, ECTS shown or not.
  TypeBulletin AvecECTS(uint32_t ANumero, bool AAfficherECTS) {
    TypeBulletin bulletin = Lire(Xi(), ANumero);
    bulletin.AfficherECTS = AAfficherECTS;
    return bulletin;
  }
  std::string AppelECTS(bool AGestionECTS) const {
    return std::string("IServiceParametresConfiguration.ModifierGestionECTS(") + (AGestionECTS ? "1" : "0") + ")";
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceBulletin> S;
  IPtr<IServiceMention> M;
  uint32_t Entete = 0;
  uint32_t Standard = 0;
};

TEST_F(Bulletins, CreationsEtStandardProtege) {
  // A user layout: the table's defaults under its name.
  const uint32_t trimestre = CreerBulletin(u"Trimestre");
  TypeBulletin defaut;
  Xi().InitialiserArticle(defaut);
  const TypeBulletin cree = Lire(Xi(), trimestre);
  EXPECT_EQ(cree.Nom, u"Trimestre");
  EXPECT_EQ(cree.OrigineCreation, OCB_Utilisateur);
  EXPECT_EQ(cree.Titre, defaut.Titre);
  EXPECT_EQ(cree.NumeroEntete, Entete);
  // On a model: the record as given; a name taken is refused.
  TypeBulletin modele = Lire(Xi(), trimestre);
  modele.Nom = u"Semestre";
  modele.AfficherPhotoEleve = true;
  uint32_t semestre = 0;
  S->CreerSurModele(modele, semestre);
  EXPECT_TRUE(Lire(Xi(), semestre).AfficherPhotoEleve);
  EXPECT_ANY_THROW(S->CreerSurModele(modele, semestre));

  // "Standard" is neither renamed nor deleted; its whole row and its
  // header change.
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->ModifierNom(Standard, u"Autre"); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(Standard); }), cParDefaut);
  EXPECT_EQ(Etat(), avant);
  TypeBulletin standard = Lire(Xi(), Standard);
  standard.AfficherPhotoEleve = true;
  S->Modifier(Standard, standard);
  EXPECT_TRUE(Lire(Xi(), Standard).AfficherPhotoEleve);
  TypeEnteteCP autreEntete;
  Base().XiEntete()->InitialiserArticle(autreEntete);
  autreEntete.Libelle = u"Annexe";
  const uint32_t annexe = Base().XiEntete()->Creer(autreEntete);
  S->ModifierNumeroEntete(Standard, annexe);
  EXPECT_EQ(Lire(Xi(), Standard).NumeroEntete, annexe);
  EXPECT_EQ(Lire(Xi(), Standard).Nom, u"Standard");

  // A user layout renamed.
  S->ModifierNom(trimestre, u"Trimestre 1");
  EXPECT_EQ(Lire(Xi(), trimestre).Nom, u"Trimestre 1");

  // No row: refused, nothing written.
  const std::string ensuite = Etat();
  const uint32_t absent = semestre + 50;
  TypeBulletin record = Lire(Xi(), trimestre);
  const std::vector<std::function<void()>> appels = {
      [&] { S->Modifier(absent, record); },
      [&] { S->ModifierNom(absent, u"X"); },
      [&] { S->ModifierNumeroEntete(absent, Entete); },
      [&] { S->Supprimer(absent); },
      [&] { S->Supprimer(0); },
  };
  for (size_t i = 0; i < appels.size(); ++i) EXPECT_EQ(MessageDe(appels[i]), cInexistant) << i;
  // A header without a row: the table refuses it.
  EXPECT_ANY_THROW(S->ModifierNumeroEntete(trimestre, annexe + 50));
  EXPECT_EQ(Etat(), ensuite);
  EXPECT_TRUE(D.Journal().empty());
}

// The refinements of an absence display that is off are cleared, in the
// row written and in the caller's record, which takes the stored Ident.
TEST_F(Bulletins, ModifierRangeLesOptionsDAbsence) {
  struct TCas {
    bool Absences, Preciser, Uniquement;
    bool AttenduPreciser, AttenduUniquement;
  };
  const TCas cas[] = {
      {false, true, true, false, false},
      {true, false, true, false, false},
      {true, true, true, true, true},
      {true, true, false, true, false},
  };
  const uint32_t numero = CreerBulletin(u"Trimestre");
  const uint32_t ident = Lire(Xi(), numero).Ident;
  for (size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    TypeBulletin bulletin = Lire(Xi(), numero);
    bulletin.Ident = ident + 99;
    bulletin.AffichageAbsenceBulletinClasse.AfficherAbsences = c.Absences;
    bulletin.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees = c.Preciser;
    bulletin.AffichageAbsenceBulletinClasse.AfficherUniquementInjustifiees = c.Uniquement;
    bulletin.AffichageAbsenceBulletinClasse.AfficherRetards = true;
    S->Modifier(numero, bulletin);
    for (const TypeBulletin& vu : {Lire(Xi(), numero), bulletin}) {
      const TypeAffichageAbsencePourBulletinClasse& a = vu.AffichageAbsenceBulletinClasse;
      EXPECT_EQ(bool(a.AfficherAbsences), c.Absences) << i;
      EXPECT_EQ(bool(a.PreciserAbsencesInjustifiees), c.AttenduPreciser) << i;
      EXPECT_EQ(bool(a.AfficherUniquementInjustifiees), c.AttenduUniquement) << i;
      EXPECT_TRUE(a.AfficherRetards) << i;
      EXPECT_EQ(vu.Ident, ident) << i;
    }
  }
}

// Saving the only layout that showed ECTS credits without them turns the
// management off (once: the configuration's rewrite of the layouts, which
// comes back here, finds it off already); saving any with them turns it on.
TEST_F(Bulletins, GestionECTSSuitLesBulletins) {
  const uint32_t a = CreerBulletin(u"A", true);
  const uint32_t b = CreerBulletin(u"B", true);
  Config().SetGestionECTS(true);

  // Another layout still shows them: nothing asked.
  TypeBulletin bulletin = AvecECTS(a, false);
  S->Modifier(a, bulletin);
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_TRUE(Config().GetGestionECTS());
  // The last one: off.
  bulletin = AvecECTS(b, false);
  S->Modifier(b, bulletin);
  EXPECT_EQ(D.Journal(), V{AppelECTS(false)});
  EXPECT_FALSE(Config().GetGestionECTS());
  // Without them while off, nothing; with them, on.
  bulletin = AvecECTS(Standard, false);
  S->Modifier(Standard, bulletin);
  EXPECT_EQ(D.Journal().size(), 1u);
  bulletin = AvecECTS(Standard, true);
  S->Modifier(Standard, bulletin);
  EXPECT_EQ(D.Journal(), (V{AppelECTS(false), AppelECTS(true)}));
  EXPECT_TRUE(Config().GetGestionECTS());
  // With them while on, nothing more.
  bulletin = AvecECTS(a, true);
  S->Modifier(a, bulletin);
  EXPECT_EQ(D.Journal().size(), 2u);
}

// The configuration's own service turning the management off rewrites
// every layout showing ECTS credits through this service: its flag is off
// before those calls come back, so none asks for the change again, and
// every layout ends without the credits.
TEST_F(Bulletins, RetraitECTSSansRecursion) {
  CreerService<TServiceParametresConfiguration>(B.Liste(), &B.Base(), B.NetBase());
  const IPtr<IServiceParametresConfiguration> config =
      ServicesInvocables::Service<IServiceParametresConfiguration>(B.Liste());
  // A double in front of it notes each call and hands it on.
  D.Simuler(DescriptionServiceParametresConfiguration, [config](int32_t ASlot, void* const* A) {
    if (Methode(DescriptionServiceParametresConfiguration, ASlot, u"ModifierGestionECTS"))
      config->ModifierGestionECTS(ArgumentService<Boolean>(A, 0));
  });
  const IPtr<IServiceParametresConfiguration> devant =
      ServicesInvocables::Service<IServiceParametresConfiguration>(B.Liste());
  const uint32_t a = CreerBulletin(u"A", true);
  const uint32_t b = CreerBulletin(u"B", true);
  Config().SetGestionECTS(true);

  devant->ModifierGestionECTS(false);
  EXPECT_EQ(D.Journal(), V{AppelECTS(false)});
  EXPECT_FALSE(Config().GetGestionECTS());
  for (const uint32_t n : {a, b, Standard}) EXPECT_FALSE(Lire(Xi(), n).AfficherECTS) << n;

  // Saving the last layout with credits without them asks it once too.
  TypeBulletin bulletin = AvecECTS(a, true);
  S->Modifier(a, bulletin);
  bulletin = AvecECTS(a, false);
  S->Modifier(a, bulletin);
  EXPECT_EQ(D.Journal(), (V{AppelECTS(false), AppelECTS(true), AppelECTS(false)}));
  EXPECT_FALSE(Config().GetGestionECTS());
}

// A layout used by two open class-period links: they move to "Standard",
// then it goes. When one of them has its marks closed it keeps the layout,
// the deletion fails and is undone whole.
TEST_F(Bulletins, SuppressionDeplaceLesLiensVersStandard) {
  const uint32_t ouvert = CreerBulletin(u"Ouvert");
  const uint32_t l1 = CreerLien(ouvert, 11);
  const uint32_t l2 = CreerLien(ouvert, 12);
  const uint32_t autre = CreerLien(Standard, 13);
  S->Supprimer(ouvert);
  EXPECT_FALSE(Xi().ArticleExiste(ouvert));
  for (const uint32_t l : {l1, l2, autre}) EXPECT_EQ(Lire(Liens(), l).NumeroBulletin, Standard) << l;
  const std::string modifier = "IServiceRelationPeriodeNotationClasse.ModifierBulletin(";
  EXPECT_EQ(D.Journal(), (V{modifier + N(l1) + "," + N(Standard) + ")", modifier + N(l2) + "," + N(Standard) + ")"}));

  const uint32_t clos = CreerBulletin(u"Clos");
  const uint32_t l3 = CreerLien(clos, 14);
  const uint32_t l4 = CreerLien(clos, 15, true);
  const std::string avant = Etat();
  EXPECT_NE(MessageDe([&] { S->Supprimer(clos); }), u"(aucune exception)");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Lire(Liens(), l3).NumeroBulletin, clos);
  EXPECT_EQ(Lire(Liens(), l4).NumeroBulletin, clos);

  // A double refusing the move undoes the deletion too.
  const uint32_t refuse = CreerBulletin(u"Refusé");
  CreerLien(refuse, 16);
  const std::string avantRefus = Etat();
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(refuse); }), u"refusé");
  EXPECT_EQ(Etat(), avantRefus);
}

// The array deletion: each element on its own, "Standard" failing.
TEST_F(Bulletins, SupprimerTableau) {
  const uint32_t a = CreerBulletin(u"A");
  const uint32_t b = CreerBulletin(u"B");
  const IPtr<IResultatOperationTableau> partiel = Partiel(S->SupprimerTableau({a, Standard, b}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{Standard});
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_FALSE(Xi().ArticleExiste(b));
  EXPECT_TRUE(Xi().ArticleExiste(Standard));
  EXPECT_FALSE(S->SupprimerTableau({}, OOT_AnnulerSiErreur));
}

// Mentions: created, relabelled; deleting one given to five pupils takes
// their five period links, comments and all, in one array deletion that
// may not fail part-way; a failure there keeps everything.
TEST_F(Bulletins, Mentions) {
  uint32_t felicitations = 0;
  M->Creer(u"Félicitations", felicitations);
  TypeMention modele = Lire(*Base().XiMention(), felicitations);
  modele.Libelle = u"Encouragements";
  modele.OrigineCreation = OCMent_Expl_Encouragements;
  uint32_t encouragements = 0;
  M->CreerSurModele(modele, encouragements);
  EXPECT_EQ(Lire(*Base().XiMention(), encouragements).OrigineCreation, OCMent_Expl_Encouragements);
  M->ModifierLibelle(encouragements, u"Encouragements du conseil");
  EXPECT_EQ(Lire(*Base().XiMention(), encouragements).Libelle, u"Encouragements du conseil");
  EXPECT_EQ(MessageDe([&] { M->ModifierLibelle(encouragements + 50, u"X"); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { M->Supprimer(0); }), cInexistant);

  TXiRelationPeriodeNotationEleve& liens = *Base().XiRelationPeriodeNotationEleve();
  std::vector<uint32_t> cinq;
  for (uint32_t eleve = 1; eleve <= 5; ++eleve)
    cinq.push_back(LigneBrute(liens, TypeRelationPeriodeNotationEleve{0, 1, eleve, felicitations, u"Bravo"}));
  const uint32_t autre = LigneBrute(liens, TypeRelationPeriodeNotationEleve{0, 1, 6, encouragements, u"Bien"});

  // The links' deletion refused: nothing changes.
  const std::string avant = Etat();
  D.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { M->Supprimer(felicitations); }), u"refusé");
  EXPECT_EQ(Etat(), avant);

  M->Supprimer(felicitations);
  const std::string suppression = "IServiceRelationPeriodeNotationEleve.SupprimerTableau(" + Liste(cinq) + ",";
  ASSERT_EQ(D.Journal().size(), 2u);
  EXPECT_EQ(D.Journal()[1], D.Journal()[0]);
  EXPECT_EQ(D.Journal()[1].rfind(suppression, 0), 0u) << D.Journal()[1];
  EXPECT_EQ(D.Journal()[1], suppression + N(OOT_AnnulerSiErreur) + ")");
  EXPECT_FALSE(Base().XiMention()->ArticleExiste(felicitations));
  for (const uint32_t l : cinq) EXPECT_FALSE(liens.ArticleExiste(l)) << l;
  EXPECT_TRUE(liens.ArticleExiste(autre));

  // The array form: each element on its own, the one gone failing.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(M->SupprimerTableau({encouragements, felicitations}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{felicitations});
  EXPECT_FALSE(Base().XiMention()->ArticleExiste(encouragements));
  EXPECT_FALSE(liens.ArticleExiste(autre));
}

}  // namespace ServicesBulletinsTest
