// The zones, the infirmary's symptoms and the subject groupings on a small
// school base: their registration, creations and changes (the built-in zones
// and symptoms refusing every change and deletion, the groupings protecting
// nothing), the deletions that take the row off the establishments and
// orientation wishes, the infirmary visits or the teaching services first,
// in one transaction (the call log, each failing step undoing the whole),
// and their array deletions.
//
// The establishments', wishes' and visits' services are the real ones where
// the rows after the call are checked, and recording doubles acting as the
// real ones where the call log is; the teaching services' service is a
// double acting on the rows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/forecast/ImplServiceTrv_OrientationEleve.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/marks/ImplServiceTrv_SurMatiere.h"
#include "services/school-life/ImplServiceTrv_PassageInfirmerie.h"
#include "services/school-life/ImplServiceTrv_SymptomeMedical.h"
#include "services/structure/ImplServiceTrv_Etablissement.h"
#include "services/structure/ImplServiceTrv_Zone.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Zone.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_SurMatiere.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"

namespace ServicesZonesSymptomesSurMatieresTest {

using DoublesServicesEssai::Methode;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using namespace ResultatsServicesEssai;
using V = std::vector<std::string>;

const char16_t cArticleParDefaut[] = u"Le traitement n'est pas autorisé sur un article par défaut";

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class ListesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceZone>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceSymptomeMedical>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceSurMatiere>(B.Liste(), &Base(), B.NetBase());
    Zones = ServicesInvocables::Service<IServiceZone>(B.Liste());
    Symptomes = ServicesInvocables::Service<IServiceSymptomeMedical>(B.Liste());
    SurMatieres = ServicesInvocables::Service<IServiceSurMatiere>(B.Liste());
  }
  void TearDown() override {
    Zones.reset();
    Symptomes.reset();
    SurMatieres.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiZone& XiZones() const { return *Base().XiZone(); }
  TXiSymptomeMedical& XiSymptomes() const { return *Base().XiSymptomeMedical(); }
  TXiSurMatiere& XiSurMatieres() const { return *Base().XiSurMatiere(); }

  // ---- rows
  uint32_t Zone(TypeOrigineCreationZone AOrigine, const Chaine& ALibelle) {
    TypeZone zone{};
    zone.OrigineCreation = AOrigine;
    zone.Ordre = 3;
    zone.Libelle = ALibelle;
    return LigneBrute(XiZones(), zone);
  }
  uint32_t Symptome(TypeOrigineCreationSymptomeMedical AOrigine, const Chaine& ALibelle) {
    return LigneBrute(XiSymptomes(), TypeSymptomeMedical{0, AOrigine, ALibelle});
  }
  uint32_t Etablissement(const Chaine& ANom, uint32_t AZone) {
    TypeEtablissement etablissement{};
    etablissement.Nom = ANom;
    etablissement.NumeroZone = AZone;
    return LigneBrute(*Base().XiEtablissement(), etablissement);
  }
  uint32_t Eleve() {
    if (FEleve == 0) FEleve = B.CreerEleve(u"ANDRE", 0);
    return FEleve;
  }
  uint32_t Voeu(uint32_t AZone) {
    TypeOrientationEleve voeu{};
    voeu.NumeroEleve = Eleve();
    voeu.Ordre = ++FOrdre;
    voeu.NumeroZone = AZone;
    return LigneBrute(*Base().XiOrientationEleve(), voeu);
  }
  uint32_t Passage(uint32_t ASymptome) {
    TypePassageInfirmerie passage{};
    passage.NumeroEleve = Eleve();
    // A pupil's visits are told apart by their time of departure.
    passage.HeureDepart = 46000 + ++FPassages;
    passage.NumeroSymptomeMedical = ASymptome;
    return LigneBrute(*Base().XiPassageInfirmerie(), passage);
  }
  // A subject service of one teacher, of a subject of its own (the key of
  // a service holds it), in the grouping.
  uint32_t ServiceDe(uint32_t ASurMatiere) {
    if (FProfesseur == 0) FProfesseur = B.CreerProfesseur(u"PROF");
    TypeMatiere matiere;
    Base().XiMatiere()->InitialiserArticle(matiere);
    matiere.Code = u"M" + IntToStr(++FMatieres);
    matiere.Libelle = matiere.Code;
    TypeService service{};
    service.GenreService = GS_Matiere;
    service.NumeroProfesseur = FProfesseur;
    service.NumeroMatiere = Base().XiMatiere()->Creer(matiere);
    service.NumeroSurMatiere = ASurMatiere;
    return LigneBrute(*Base().XiService(), service);
  }

  // ---- services
  void ServicesReels() {
    CreerService<TServiceEtablissement>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceOrientationEleve>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServicePassageInfirmerie>(B.Liste(), &Base(), B.NetBase());
  }
  // Doubles of the services the deletions call, acting as the real ones
  // on the reference they change.
  std::unique_ptr<TDoublesServices> Doubles() {
    auto d = std::make_unique<TDoublesServices>(B.Liste());
    TBaseXiTrv* base = &Base();
    d->Simuler(DescriptionServiceEtablissement, [base](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceEtablissement, ASlot, u"ModifierZone")) return;
      Changer(*base->XiEtablissement(), ArgumentService<uint32_t>(A, 0),
              [&](TypeEtablissement& E) { E.NumeroZone = ArgumentService<uint32_t>(A, 1); });
    });
    d->Simuler(DescriptionServiceOrientationEleve, [base](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceOrientationEleve, ASlot, u"ModifierZone")) return;
      Changer(*base->XiOrientationEleve(), ArgumentService<uint32_t>(A, 0),
              [&](TypeOrientationEleve& O) { O.NumeroZone = ArgumentService<uint32_t>(A, 1); });
    });
    d->Simuler(DescriptionServicePassageInfirmerie, [base](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServicePassageInfirmerie, ASlot, u"ModifierSymptomeMedical")) return;
      Changer(*base->XiPassageInfirmerie(), ArgumentService<uint32_t>(A, 0),
              [&](TypePassageInfirmerie& P) { P.NumeroSymptomeMedical = ArgumentService<uint32_t>(A, 1); });
    });
    d->Simuler(DescriptionServiceService, [base](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceService, ASlot, u"ModifierSurMatiere")) return;
      Changer(*base->XiService(), ArgumentService<uint32_t>(A, 0),
              [&](TypeService& S) { S.NumeroSurMatiere = ArgumentService<uint32_t>(A, 1); });
    });
    return d;
  }

  TBaseServicesEssai B;
  IPtr<IServiceZone> Zones;
  IPtr<IServiceSymptomeMedical> Symptomes;
  IPtr<IServiceSurMatiere> SurMatieres;

 private:
  uint32_t FEleve = 0;
  uint32_t FOrdre = 0;
  int32_t FPassages = 0;
  uint32_t FProfesseur = 0;
  int32_t FMatieres = 0;
};

// ---- registration

TEST_F(ListesEssai, LesTroisServicesRecensesAvecLeMasqueDix) {
  for (const TGUID& guid : {IServiceZone::IID, IServiceSymptomeMedical::IID, IServiceSurMatiere::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 10);
  }
  EXPECT_TRUE(dynamic_cast<TServiceZone*>(Zones.get()));
  EXPECT_TRUE(dynamic_cast<TServiceSymptomeMedical*>(Symptomes.get()));
  EXPECT_TRUE(dynamic_cast<TServiceSurMatiere*>(SurMatieres.get()));
}

// ---- creations and changes

TEST_F(ListesEssai, CreationsDesTroisListes) {
  TypeZone defauts;
  XiZones().InitialiserArticle(defauts);
  uint32_t zone = 0;
  Zones->Creer(u"Secteur nord", zone);
  const TypeZone z = Lire(XiZones(), zone);
  EXPECT_EQ(z.Libelle, u"Secteur nord");
  EXPECT_EQ(z.OrigineCreation, OCZ_Utilisateur);
  EXPECT_EQ(z.Ordre, defauts.Ordre);
  EXPECT_NE(z.Ident, 0u);

  uint32_t symptome = 0;
  Symptomes->Creer(u"Nausée", symptome);
  EXPECT_EQ(Lire(XiSymptomes(), symptome).Libelle, u"Nausée");
  EXPECT_EQ(Lire(XiSymptomes(), symptome).OrigineCreation, OCSM_Utilisateur);

  uint32_t surMatiere = 0;
  SurMatieres->Creer(u"Sciences", surMatiere);
  EXPECT_EQ(Lire(XiSurMatieres(), surMatiere).Libelle, u"Sciences");

  // From whole records: created as given, the ident the table's.
  TypeZone modeleZone{0, OCZ_Utilisateur, 7, u"Hors secteur"};
  uint32_t cree = 0;
  Zones->CreerSurModele(modeleZone, cree);
  EXPECT_EQ(Lire(XiZones(), cree).Ordre, 7u);
  EXPECT_EQ(Lire(XiZones(), cree).Ident, modeleZone.Ident);
  TypeSymptomeMedical modeleSymptome{0, OCSM_Utilisateur, u"Vertige"};
  Symptomes->CreerSurModele(modeleSymptome, cree);
  EXPECT_EQ(Lire(XiSymptomes(), cree).Libelle, u"Vertige");
  TypeSurMatiere modeleSurMatiere{0, u"Langues"};
  SurMatieres->CreerSurModele(modeleSurMatiere, cree);
  EXPECT_EQ(Lire(XiSurMatieres(), cree).Libelle, u"Langues");

  // Each table refuses a label already taken; nothing is created.
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Zones->Creer(u"Secteur nord", cree), Exception);
  EXPECT_THROW(Symptomes->Creer(u"Nausée", cree), Exception);
  EXPECT_THROW(SurMatieres->Creer(u"Sciences", cree), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(ListesEssai, ModificationsGardeesOuLibres) {
  const uint32_t zone = Zone(OCZ_Utilisateur, u"Nord");
  const uint32_t symptome = Symptome(OCSM_Utilisateur, u"Toux");
  const uint32_t surMatiere = LigneBrute(XiSurMatieres(), TypeSurMatiere{0, u"Arts"});
  const uint32_t identZone = Lire(XiZones(), zone).Ident;

  // The caller's record with another Ident: the stored one stays, and the
  // caller's record gets it.
  TypeZone nouvelle{identZone + 40, OCZ_Utilisateur, 9, u"Nord-Est"};
  Zones->Modifier(zone, nouvelle);
  const TypeZone z = Lire(XiZones(), zone);
  EXPECT_EQ(z.Ident, identZone);
  EXPECT_EQ(nouvelle.Ident, identZone);
  EXPECT_EQ(z.Libelle, u"Nord-Est");
  EXPECT_EQ(z.Ordre, 9u);

  Symptomes->ModifierLibelle(symptome, u"Toux sèche");
  EXPECT_EQ(Lire(XiSymptomes(), symptome).Libelle, u"Toux sèche");
  SurMatieres->ModifierLibelle(surMatiere, u"Arts et musique");
  EXPECT_EQ(Lire(XiSurMatieres(), surMatiere).Libelle, u"Arts et musique");

  // Numbers without row, and 0.
  const std::string avant = B.EtatComplet();
  TypeZone quelconque{};
  for (const uint32_t numero : {0u, 999u}) {
    EXPECT_THROW(Zones->Modifier(numero, quelconque), EExceptionArticleInexistant) << numero;
    EXPECT_THROW(Symptomes->ModifierLibelle(numero, u"X"), EExceptionArticleInexistant) << numero;
    EXPECT_THROW(SurMatieres->ModifierLibelle(numero, u"X"), EExceptionArticleInexistant) << numero;
  }
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(ListesEssai, LesLignesIntegreesRefusentToutChangement) {
  ServicesReels();
  const uint32_t etranger = Zone(OCZ_Pre_Etranger, u"Etranger");
  const uint32_t fievre = Symptome(OCSM_Pre_Fievre, u"Fièvre");
  const uint32_t etablissement = Etablissement(u"Lycée de Rome", etranger);
  const uint32_t voeu = Voeu(etranger);
  const uint32_t passage = Passage(fievre);
  auto doubles = Doubles();
  const std::string avant = B.EtatComplet();
  struct Cas {
    const char* nom;
    std::function<void()> appel;
  };
  TypeZone zone{0, OCZ_Utilisateur, 1, u"Ailleurs"};
  const Cas cas[] = {
      {"Zone.Modifier", [&] { Zones->Modifier(etranger, zone); }},
      {"Zone.Supprimer", [&] { Zones->Supprimer(etranger, false); }},
      // Forcing changes nothing: the table's permission alone decides.
      {"Zone.Supprimer forcé", [&] { Zones->Supprimer(etranger, true); }},
      {"Symptome.ModifierLibelle", [&] { Symptomes->ModifierLibelle(fievre, u"Fièvre forte"); }},
      {"Symptome.Supprimer", [&] { Symptomes->Supprimer(fievre); }},
  };
  for (const Cas& c : cas) {
    try {
      c.appel();
      ADD_FAILURE() << c.nom << " : aucune exception";
    } catch (EResultat& e) {
      EXPECT_EQ(e.Message(), cArticleParDefaut) << c.nom;
      EXPECT_EQ(e.GetResultat()->GetMessage(), cArticleParDefaut) << c.nom;
    }
    EXPECT_EQ(B.EtatComplet(), avant) << c.nom;
  }
  EXPECT_EQ(doubles->NombreAppels(), 0);
  EXPECT_EQ(Lire(*Base().XiEtablissement(), etablissement).NumeroZone, etranger);
  EXPECT_EQ(Lire(*Base().XiOrientationEleve(), voeu).NumeroZone, etranger);
  EXPECT_EQ(Lire(*Base().XiPassageInfirmerie(), passage).NumeroSymptomeMedical, fievre);
  // The school's own rows change and go freely.
  const uint32_t nord = Zone(OCZ_Utilisateur, u"Nord");
  const uint32_t toux = Symptome(OCSM_Utilisateur, u"Toux");
  Zones->Modifier(nord, zone);
  Symptomes->ModifierLibelle(toux, u"Toux grasse");
  Zones->Supprimer(nord, false);
  Symptomes->Supprimer(toux);
  EXPECT_FALSE(XiZones().ArticleExiste(nord));
  EXPECT_FALSE(XiSymptomes().ArticleExiste(toux));
}

// ---- zones: deletion

TEST_F(ListesEssai, ZoneSupprimeeOteeAuxEtablissementsEtAuxVoeux) {
  ServicesReels();
  const uint32_t nord = Zone(OCZ_Utilisateur, u"Nord");
  const uint32_t sud = Zone(OCZ_Utilisateur, u"Sud");
  const uint32_t e1 = Etablissement(u"Collège A", nord);
  const uint32_t e2 = Etablissement(u"Collège B", nord);
  const uint32_t e3 = Etablissement(u"Collège C", sud);
  const uint32_t voeu = Voeu(nord);
  const uint32_t autreVoeu = Voeu(sud);

  Zones->Supprimer(nord, false);

  EXPECT_FALSE(XiZones().ArticleExiste(nord));
  EXPECT_EQ(Lire(*Base().XiEtablissement(), e1).NumeroZone, 0u);
  EXPECT_EQ(Lire(*Base().XiEtablissement(), e2).NumeroZone, 0u);
  EXPECT_EQ(Lire(*Base().XiEtablissement(), e3).NumeroZone, sud);
  EXPECT_EQ(Lire(*Base().XiOrientationEleve(), voeu).NumeroZone, 0u);
  EXPECT_EQ(Lire(*Base().XiOrientationEleve(), autreVoeu).NumeroZone, sud);
}

TEST_F(ListesEssai, SuppressionDUneZoneJournalEtEchecs) {
  const uint32_t nord = Zone(OCZ_Utilisateur, u"Nord");
  const uint32_t e1 = Etablissement(u"Collège A", nord);
  const uint32_t e2 = Etablissement(u"Collège B", nord);
  const uint32_t voeu = Voeu(nord);
  const std::string avant = B.EtatComplet();
  // Each of the three clearings raising in turn: those before it come back.
  for (int32_t appel = 1; appel <= 3; ++appel) {
    auto doubles = Doubles();
    doubles->EchouerAuAppel(appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Zones->Supprimer(nord, false); }), u"refusé") << appel;
    EXPECT_EQ(doubles->NombreAppels(), appel) << appel;
    EXPECT_EQ(B.EtatComplet(), avant) << appel;
  }
  // A row the cascade leaves holding the zone: the table refuses the
  // deletion, and the rows cleared come back.
  {
    auto doubles = std::make_unique<TDoublesServices>(B.Liste());
    doubles->Simuler(DescriptionServiceEtablissement);
    doubles->Simuler(DescriptionServiceOrientationEleve);
    EXPECT_THROW(Zones->Supprimer(nord, false), Exception);
    EXPECT_EQ(B.EtatComplet(), avant);
  }
  auto doubles = Doubles();
  Zones->Supprimer(nord, false);
  EXPECT_EQ(doubles->Journal(), (V{"IServiceEtablissement.ModifierZone(" + N(e1) + ",0)",
                                   "IServiceEtablissement.ModifierZone(" + N(e2) + ",0)",
                                   "IServiceOrientationEleve.ModifierZone(" + N(voeu) + ",0)"}));
  EXPECT_FALSE(XiZones().ArticleExiste(nord));
  // A zone nobody uses calls nothing.
  const uint32_t libre = Zone(OCZ_Utilisateur, u"Libre");
  Zones->Supprimer(libre, false);
  EXPECT_EQ(doubles->NombreAppels(), 3);
  EXPECT_FALSE(XiZones().ArticleExiste(libre));
  EXPECT_THROW(Zones->Supprimer(0, false), EExceptionArticleInexistant);
  EXPECT_THROW(Zones->Supprimer(999, true), EExceptionArticleInexistant);
}

// ---- symptoms and groupings: deletion

TEST_F(ListesEssai, SymptomeSupprimeOteAuxPassages) {
  ServicesReels();
  const uint32_t toux = Symptome(OCSM_Utilisateur, u"Toux");
  const uint32_t autre = Symptome(OCSM_Utilisateur, u"Rhume");
  const uint32_t p1 = Passage(toux);
  const uint32_t p2 = Passage(toux);
  const uint32_t p3 = Passage(autre);
  Symptomes->Supprimer(toux);
  EXPECT_FALSE(XiSymptomes().ArticleExiste(toux));
  EXPECT_EQ(Lire(*Base().XiPassageInfirmerie(), p1).NumeroSymptomeMedical, 0u);
  EXPECT_EQ(Lire(*Base().XiPassageInfirmerie(), p2).NumeroSymptomeMedical, 0u);
  EXPECT_EQ(Lire(*Base().XiPassageInfirmerie(), p3).NumeroSymptomeMedical, autre);
}

TEST_F(ListesEssai, SuppressionsDeSymptomeEtDeRegroupementJournalEtEchecs) {
  const uint32_t toux = Symptome(OCSM_Utilisateur, u"Toux");
  const uint32_t p1 = Passage(toux);
  const uint32_t p2 = Passage(toux);
  const uint32_t sciences = LigneBrute(XiSurMatieres(), TypeSurMatiere{0, u"Sciences"});
  const uint32_t s1 = ServiceDe(sciences);
  const uint32_t s2 = ServiceDe(sciences);
  const std::string avant = B.EtatComplet();
  struct Cas {
    const char* nom;
    std::function<void()> supprimer;
    V journal;
  };
  const Cas cas[] = {
      {"symptome",
       [&] { Symptomes->Supprimer(toux); },
       {"IServicePassageInfirmerie.ModifierSymptomeMedical(" + N(p1) + ",0)",
        "IServicePassageInfirmerie.ModifierSymptomeMedical(" + N(p2) + ",0)"}},
      {"regroupement",
       [&] { SurMatieres->Supprimer(sciences); },
       {"IServiceService.ModifierSurMatiere(" + N(s1) + ",0)", "IServiceService.ModifierSurMatiere(" + N(s2) + ",0)"}},
  };
  for (const Cas& c : cas) {
    for (int32_t appel = 1; appel <= 2; ++appel) {
      auto doubles = Doubles();
      doubles->EchouerAuAppel(appel, [] { throw Exception(u"refusé"); });
      EXPECT_EQ(MessageDe(c.supprimer), u"refusé") << c.nom << " " << appel;
      EXPECT_EQ(B.EtatComplet(), avant) << c.nom << " " << appel;
    }
  }
  std::string etat = avant;
  for (const Cas& c : cas) {
    auto doubles = Doubles();
    c.supprimer();
    EXPECT_EQ(doubles->Journal(), c.journal) << c.nom;
    EXPECT_NE(B.EtatComplet(), etat) << c.nom;
    etat = B.EtatComplet();
  }
  EXPECT_FALSE(XiSymptomes().ArticleExiste(toux));
  EXPECT_FALSE(XiSurMatieres().ArticleExiste(sciences));
  EXPECT_EQ(Lire(*Base().XiService(), s1).NumeroSurMatiere, 0u);
  EXPECT_EQ(Lire(*Base().XiService(), s2).NumeroSurMatiere, 0u);
  EXPECT_EQ(Lire(*Base().XiPassageInfirmerie(), p1).NumeroSymptomeMedical, 0u);
  // The rows must exist; nothing is called before.
  auto doubles = Doubles();
  for (const uint32_t numero : {0u, 999u}) {
    EXPECT_THROW(Symptomes->Supprimer(numero), EExceptionArticleInexistant) << numero;
    EXPECT_THROW(SurMatieres->Supprimer(numero), EExceptionArticleInexistant) << numero;
  }
  EXPECT_EQ(doubles->NombreAppels(), 0);
}

// ---- array deletions

TEST_F(ListesEssai, SuppressionsTableauComptentChaqueLigne) {
  struct Cas {
    const char* nom;
    // A row the deletion refuses (0: none refused) and two it deletes.
    uint32_t refusee;
    std::vector<uint32_t> supprimees;
    std::function<IPtr<IResultat>(const std::vector<uint32_t>&, TypeOptionOperationTableau)> supprimer;
    TXiClientServeur_* table;
  };
  const Cas cas[] = {
      {"zones",
       Zone(OCZ_Pre_PUSecteur, u"Secteur"),
       {Zone(OCZ_Utilisateur, u"A"), Zone(OCZ_Utilisateur, u"B")},
       [&](const std::vector<uint32_t>& T, TypeOptionOperationTableau O) { return Zones->SupprimerTableau(T, O); },
       &XiZones()},
      {"symptomes",
       Symptome(OCSM_Pre_Brulure, u"Brûlure"),
       {Symptome(OCSM_Utilisateur, u"A"), Symptome(OCSM_Utilisateur, u"B")},
       [&](const std::vector<uint32_t>& T, TypeOptionOperationTableau O) { return Symptomes->SupprimerTableau(T, O); },
       &XiSymptomes()},
      {"regroupements",
       999,
       {LigneBrute(XiSurMatieres(), TypeSurMatiere{0, u"A"}), LigneBrute(XiSurMatieres(), TypeSurMatiere{0, u"B"})},
       [&](const std::vector<uint32_t>& T, TypeOptionOperationTableau O) {
         return SurMatieres->SupprimerTableau(T, O);
       },
       &XiSurMatieres()},
  };
  for (const Cas& c : cas) {
    // The refused row second of three under option 1: the two others go,
    // both counted.
    const IPtr<IResultat> resultat = c.supprimer({c.supprimees[0], c.refusee, c.supprimees[1]}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(Partiel(resultat)) << c.nom;
    EXPECT_TRUE(resultat->EstErreur()) << c.nom;
    EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles") << c.nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2) << c.nom;
    EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{c.refusee}) << c.nom;
    EXPECT_EQ(resultat->NombreResultats(), 1) << c.nom;
    for (const uint32_t numero : c.supprimees) EXPECT_FALSE(c.table->ArticleExiste(numero)) << c.nom;
    // Under option 0 the refusal goes to the caller; under option 2 an
    // empty array answers an empty partial result.
    EXPECT_THROW(c.supprimer({c.refusee}, OOT_AnnulerSiErreur), EResultat) << c.nom;
    EXPECT_FALSE(c.supprimer({}, OOT_AnnulerSiErreur)) << c.nom;
    const IPtr<IResultat> vide = c.supprimer({}, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(Partiel(vide)) << c.nom;
    EXPECT_EQ(Partiel(vide)->NombreReussites(), 0) << c.nom;
  }
  EXPECT_EQ(Lire(XiZones(), cas[0].refusee).OrigineCreation, OCZ_Pre_PUSecteur);
  EXPECT_EQ(Lire(XiSymptomes(), cas[1].refusee).OrigineCreation, OCSM_Pre_Brulure);
}

}  // namespace ServicesZonesSymptomesSurMatieresTest
